/*
 * Spreads fringe benefit amounts backwards over the months of 2022 and files each month's share.
 * Two entry points, one for the December 2022 run and one for the February 2023 run, each fix a
 * residue, then walk from the latest month to the earliest, taking at most what that month's
 * payslips gave until nothing is left. The monthly figures come from visitors that the payslip
 * reader calls with a shared accumulator, either a BenefitMese or a 7-byte decimal. The first path
 * writes pay variations with contributions, the second information items with an amount only.
 */
#include "filing_engine/employees/fringe_benefit.hpp"
#include "filing_engine/archives/tabella_settore.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/employees/variazioni_periodi.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace tb = pds::tabae;
namespace ab = pds::abuste;
namespace ca = pds::causa;
namespace rvv = pds::tele_rv_voce;
namespace lf = labor::files;

// Length in bytes of the decimals passed as raw buffers; a buffer given to `salva` or used as a
// visitor's total must have this size.
constexpr int LD = 7;

// Pay-item definitions (/usr/pag/base/causa).
constexpr int CODICE_TABELLA_CAUSALI = 32;

// The amount of this item is what the December 2022 run spreads; for the next one the mere
// presence counts, whatever its amount.
constexpr int CAUSALE_FRINGE_DA_RIPARTIRE = 10526;
constexpr int CAUSALE_FRINGE_LIQUIDATO = 10527;

// The sector's entity whose rate the benefits bear, and its size code.
constexpr const char* ENTE_INPS = "0001";
constexpr int ENTI_SETTORE = pds::tabae::TB_CODICE_ENTE.ripetizioni;

constexpr int LUNGHEZZA_TESTO_FRBI = pds::dipa::DA_TESTO_FRBI.lunghezza;

Dec positivo(Dec v) {
    return v < Dec() ? -v : v;
}

// Calls `f(codice, importo, definizione)` for each item of the pay-item record whose definition
// can be read.
template <typename F>
void perOgniVoce(const char* voci, F&& f) {
    // One buffer serves all the items, so a callback must not keep the definition pointer after it
    // returns.
    std::vector<char> definizione(ca::tracciato.lunghezza, ' ');
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(voci, cb::CB_CODICE, i);
        // A zero code ends the list, while an unreadable definition skips just that item, which
        // then enters no sum and no test.
        if (codice == 0) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                                "/usr/pag/base/causa", definizione.data(), 1) <= 0)
            continue;
        f(codice, pds::dec(voci, cb::CB_IMPORTO, i), definizione.data());
    }
}

bool diClasse(const char* definizione, const char* classe) {
    return pds::inizia(definizione, ca::CA_CLASSE, classe);
}

// Compares codes without reading definitions, so it also finds an item whose definition cannot be
// read. The first match wins, and `importo` is left as it was when the code is missing.
bool presente(const char* voci, int codice, Dec* importo = nullptr) {
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int c = pds::intero(voci, cb::CB_CODICE, i);
        if (c == 0) break;
        if (c != codice) continue;
        if (importo != nullptr) *importo = pds::dec(voci, cb::CB_IMPORTO, i);
        return true;
    }
    return false;
}

// The sector's rate of entity "0001" (tabae of the payslip's sector).
Dec aliquotaEnteSettore(const char* busta) {
    // Zero is returned when there is no sector, no readable table or no matching entity; the
    // caller adds the result to another rate, which then stays unchanged. Code and rate share the
    // index `k` in the table.
    const int settore = pds::intero(busta, bu::BU_SETTORE);
    if (settore == 0) return Dec();
    std::vector<char> tabae;
    if (!fnLeggiTabellaSettore(settore, tabae)) return Dec();
    for (int k = 0; k < ENTI_SETTORE; ++k)
        if (pds::inizia(tabae.data(), tb::TB_CODICE_ENTE, ENTE_INPS, k))
            return pds::dec(tabae.data(), tb::TB_ALIQUOTA_ENTE, k);
    return Dec();
}

// The month's benefits of the employee's payslips of `mese` of `anno`.
BenefitMese benefitMese(int anno, int mese, int dipendente) {
    // The visitor fills this one struct over all the payslips it is called for. A month without
    // benefits keeps `somma` at zero, which both callers use to skip it.
    BenefitMese m;
    lf::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, dipendente, nullptr, 0, mese, ' ', 0, 0,
                                             fnSommaBenefitMese, &m);
    return m;
}

}  // namespace

int fnIsFringeBenefitLiquidato(const char* voci) {
    if (voci == nullptr) return 0;
    // Settles the common code by presence alone, before any definition has to be read.
    if (presente(voci, CAUSALE_FRINGE_LIQUIDATO)) return 1;
    bool liquidato = false;
    perOgniVoce(voci, [&](int, Dec importo, const char* definizione) {
        if (diClasse(definizione, "FRBECO") && !importo.zero() &&
            pds::inizia(definizione, ca::CA_ASSOGGETTATA, "1"))
            liquidato = true;
    });
    return liquidato ? 1 : 0;
}

void sbAliquoteNuovoConguaglio(const char* busta, const char* nuovoConguaglio, char* risultato) {
    if (risultato == nullptr) return;
    Dec aliquota;
    const Dec base = busta != nullptr ? pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI) : Dec();
    // A zero base would be a zero divisor, so the rate stays zero and is still written to
    // `risultato`.
    if (!base.zero() && nuovoConguaglio != nullptr) {
        const Dec cento = Dec::daIntero(100);
        // The amount only decides whether its contribution counts. Each quotient is rounded before
        // the sum: with base 3000 and two contributions of 10 the rate is 0.33 + 0.33 = 0.66,
        // while rounding the total once would give 0.67.
        for (auto [importo, contributo] :
             {std::pair{&ab::AB_NC_IMPORTO_1, &ab::AB_NC_CONTRIBUTO_1},
              std::pair{&ab::AB_NC_IMPORTO_2, &ab::AB_NC_CONTRIBUTO_2}})
            if (!pds::dec(nuovoConguaglio, *importo).zero())
                aliquota += Dec::dividi(pds::dec(nuovoConguaglio, *contributo) * cento, base)
                                .arrotondato(2);
    }
    aliquota.salva(risultato, LD);
}

int fnSommaBenefitMese(char* busta, void* uscite) {
    auto* m = static_cast<BenefitMese*>(uscite);
    if (busta == nullptr || m == nullptr) return 1;
    Dec somma;
    std::vector<char> voci(cb::tracciato.lunghezza, 0);
    // The two sources are independent: when the pay items cannot be read, the benefit of the S
    // data still counts.
    if (lf::fnLAVLeggiRecordCausaleW32(busta, voci.data(), lf::MODO_LEGGI, 0) == 0)
        perOgniVoce(voci.data(), [&](int, Dec importo, const char* definizione) {
            if ((diClasse(definizione, "COMNAT") || diClasse(definizione, "BONBEN")) &&
                pds::inizia(definizione, ca::CA_ASSOGGETTATA, "1"))
                somma += importo;
        });
    std::vector<char> datiS(pds::sbuste::tracciato.lunghezza, 0);
    if (lf::fnLAVAccessoDatiArchivioSBusteW32(busta, datiS.data(), lf::MODO_LEGGI_ESTESO, 0) == 0)
        somma += pds::dec(datiS.data(), pds::sbuste::SB_BENEFIT);
    // Leaving here keeps a payslip without benefits from replacing the cap and rates set by an
    // earlier one, since those are overwritten below while `somma` adds up.
    if (somma.zero()) return 1;
    m->somma += somma;
    m->massimale = pds::dec(busta, bu::BU_ECCEDENZA_MASSIMALE_VOCI) +
                   pds::dec(busta, bu::BU_ECCEDENZA_MASSIMALE);
    m->aliquota2 = pds::dec(busta, bu::BU_ALIQUOTA_MASSIMALE);
    m->aliquota = pds::dec(busta, bu::BU_ALIQUOTA_2) + aliquotaEnteSettore(busta);
    std::vector<char> nuovo(ab::tracciato.lunghezza, 0);
    // Without new-adjustment data both rates stay as read from the payslip and the sector.
    if (lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, nuovo.data(), lf::MODO_LEGGI, 0) == 0) {
        char campo[LD];
        sbAliquoteNuovoConguaglio(busta, nuovo.data(), campo);
        const Dec aggiunta = Dec::carica(campo, LD);
        m->aliquota += aggiunta;
        m->aliquota2 += aggiunta;
    }
    return 1;
}

void sbRiattribuisciFringeBenefit2022(const char* parametri, const char* recordCorrente,
                                      const char* recordOrigine, const char* dipendente,
                                      const char* voci) {
    if (parametri == nullptr || dipendente == nullptr || voci == nullptr) return;
    if (annoParametri(parametri) != 2022 || meseParametri(parametri) != 12) return;
    if (fnIsFringeBenefitLiquidato(voci) != 1) return;
    Dec residuo;
    // Both conditions are needed: benefits shown as paid, and an item that says how much to
    // spread.
    if (!presente(voci, CAUSALE_FRINGE_DA_RIPARTIRE, &residuo)) return;
    // The sign is dropped because the loop runs only while the residue is above zero.
    residuo = positivo(residuo);
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    const Dec cento = Dec::daIntero(100);
    for (int mese = 11; mese >= 1 && residuo > Dec(); --mese) {
        const BenefitMese m = benefitMese(2022, mese, numero);
        if (m.somma.zero()) continue;
        // The rounded share is both written and taken off the residue, so the two agree. Should
        // rounding push it above the residue, the residue turns negative and the loop ends.
        const Dec quota = arrotondatoValuta(std::min(m.somma, residuo));
        Dec entroMassimale, restante = quota;
        // With a residue of 500, benefits of 300 and a cap of 120, 120 goes under the cap, 180 is
        // the rest, and 200 passes to the month before. A zero cap means no cap, so the whole
        // share is the rest.
        if (!m.massimale.zero()) {
            entroMassimale = std::min(quota, m.massimale);
            restante = quota - entroMassimale;
        }
        // Pairs each part with its own rate; an empty part writes no variation. A rest of 180 at a
        // rate of 10 carries contributions of 18.
        for (auto [nome, importo, aliquota] : {std::tuple{"FRIBEN", restante, m.aliquota},
                                               std::tuple{"FRBDIM", entroMassimale, m.aliquota2}}) {
            if (importo.zero()) continue;
            char campoImporto[LD];
            char campoContributi[LD];
            importo.salva(campoImporto, LD);
            arrotondatoValuta(Dec::dividi(importo * aliquota, cento)).salva(campoContributi, LD);
            sbScriviVariazioneRetributiva(parametri, recordCorrente, recordOrigine, dipendente,
                                          nullptr, nullptr, mese, 2022, nome, campoImporto,
                                          campoContributi);
        }
        residuo -= quota;
    }
}

int fnSommaFRBECODicembre(char* busta, void* totale) {
    if (busta == nullptr || totale == nullptr) return 1;
    std::vector<char> voci(cb::tracciato.lunghezza, 0);
    if (lf::fnLAVLeggiRecordCausaleW32(busta, voci.data(), lf::MODO_LEGGI, 0) != 0) return 1;
    // The running total lives in the caller's buffer, so it is loaded, increased and saved back at
    // each payslip.
    Dec somma = Dec::carica(totale, LD);
    perOgniVoce(voci.data(), [&](int, Dec importo, const char* definizione) {
        if (diClasse(definizione, "FRBECO") && pds::inizia(definizione, ca::CA_ASSOGGETTATA, "0"))
            somma += positivo(importo);
    });
    somma.salva(totale, LD);
    return 1;
}

int fnScriviVoceFRBI(const char* parametri, const char* recordCorrente, const char* codice,
                     const char* testo, int anno, int mese, const char* importo,
                     const char* importo2) {
    std::vector<char> voce(LUNGHEZZA_VOCE_INFORMATIVA, '\0');
    constexpr int LAYOUT_VOCE = 36;
    // Blanking must come before the fields are set, or it would wipe them.
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(voce.data(), LUNGHEZZA_VOCE_INFORMATIVA,
                                                   LAYOUT_VOCE) != 0)
        return 0;
    char* v = voce.data();
    // Copies at most the field's width and no terminator, so what follows a shorter code keeps its
    // blank value.
    if (codice != nullptr)
        std::memcpy(pds::posto(v, rvv::TRVKINFOCAUS), codice,
                    strnlen(codice, rvv::TRVKINFOCAUS.lunghezza));
    if (testo != nullptr)
        std::memcpy(pds::posto(v, rvv::TRVKINFOID), testo, strnlen(testo, LUNGHEZZA_TESTO_FRBI));
    pds::setIntero(v, rvv::TRVKINFOANNO, anno);
    pds::setIntero(v, rvv::TRVKINFOMESE, mese);
    // Amounts are copied as raw bytes, so the caller's buffer must hold at least the field's
    // length.
    if (importo != nullptr)
        std::memcpy(pds::posto(v, rvv::TRVKINFOBASE), importo, rvv::TRVKINFOBASE.lunghezza);
    if (importo2 != nullptr)
        std::memcpy(pds::posto(v, rvv::TRVKINFOIMP), importo2, rvv::TRVKINFOIMP.lunghezza);
    return fnAggiornaVoceTeleRV(parametri, v, recordCorrente);
}

int fnFringeBenefitFRBI2023(const char* parametri, const char* supplementari,
                            const char* dipendente, const char* recordCorrente) {
    if (parametri == nullptr || supplementari == nullptr || dipendente == nullptr) return 0;
    if (annoParametri(parametri) != 2023 || meseParametri(parametri) != 2) return 0;
    char testo[LUNGHEZZA_TESTO_FRBI + 1] = {};
    std::memcpy(testo, pds::posto(supplementari, pds::dipa::DA_TESTO_FRBI), LUNGHEZZA_TESTO_FRBI);
    // A text made only of spaces or null bytes counts as missing, and nothing is declared.
    bool pieno = false;
    for (int i = 0; i < LUNGHEZZA_TESTO_FRBI; ++i)
        pieno |= testo[i] != ' ' && testo[i] != '\0';
    if (!pieno) return 0;
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    char campo[LD] = {};
    lf::fnLAVFunzioneStandardLetturaBusteW32(2022, 12, numero, nullptr, 0, 12, ' ', 0, 0,
                                             fnSommaFRBECODicembre, campo);
    Dec residuo = Dec::carica(campo, LD);
    // December takes its share first here, unlike the other step, which starts from November. With
    // 400 to place and benefits of 250 in December, none in November and 200 in October, December
    // gets 250 and October 150.
    for (int mese = 12; mese >= 1 && residuo > Dec(); --mese) {
        const BenefitMese m = benefitMese(2022, mese, numero);
        if (m.somma.zero()) continue;
        // This share is not rounded to the currency, and of the month's figures only `somma` is
        // used.
        const Dec quota = std::min(m.somma, residuo);
        char importo[LD];
        quota.salva(importo, LD);
        fnScriviVoceFRBI(parametri, recordCorrente, "FRBI", testo, 2022, mese, importo, nullptr);
        residuo -= quota;
    }
    return 0;
}

}  // namespace kal::filing
