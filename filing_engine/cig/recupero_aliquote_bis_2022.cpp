/*
 * Posts, for apprentice payslips of the first half of 2022, the gap between two contribution
 * amounts when the pair of rates names the requested pay item. The entry point checks the run
 * payslip, takes the second amount from its pay-item rows and fixes one first rate for the whole
 * series; the callback then finds the second rate of each payslip it is handed. A Serie on the
 * entry point's stack carries this state through the reader's void pointer, with the flag that
 * stops the series. Rates travel as decimal fields of LD bytes and are matched exactly, so a pair
 * outside the table posts nothing.
 */
#include "filing_engine/cig/recupero_aliquote_bis_2022.hpp"

#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "filing_engine/cig/base_busta_recupero_2022.hpp"
#include "filing_engine/cig/rapporti_persona.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "filing_engine/tfr_funds/voce_recupero_2022.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace lf = labor::files;
using core::Dec;

constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
constexpr int NUMERO_VOCI = 40;
// Both the size of the number array and the limit passed with it; the two must stay equal so that
// the lookup cannot write past the array.
constexpr int MASSIMO_RAPPORTI = 100;
namespace ab = pds::abuste;
namespace dp = pds::dip;
namespace is = pds::idsett;
namespace tq = pds::tabqu;

// The text must be a valid decimal, since the parse result is dereferenced untested; the callers
// here pass literals.
Dec aliquota(const char* testo) {
    return *Dec::daTesto(testo);
}
Dec decimale(const char* importo) {
    return Dec::carica(importo, LD);
}
bool chiaveRinnovo(const char* nuovoConguaglio, int* primo, int* secondo) {
    // The sector and band of the payslip's dated rates.
    *primo = nuovoConguaglio != nullptr ? pds::intero(nuovoConguaglio, ab::AB_SETTORE) : 0;
    *secondo = nuovoConguaglio != nullptr ? pds::intero(nuovoConguaglio, ab::AB_FASCIA) : 0;
    // One non-zero half is enough to make a pair; absent data gives 0 and 0, which is no pair.
    return *primo != 0 || *secondo != 0;
}
// The dated rate record of the payslip's period for its renewal key pair; false without one.
bool elementoDatato(const char* busta, const char* nuovoConguaglio, std::vector<char>& elemento) {
    int primo = 0, secondo = 0;
    if (!chiaveRinnovo(nuovoConguaglio, &primo, &secondo)) return false;
    elemento.assign(lf::LUNGHEZZA_ELEMENTO_SETTORE, '\0');
    // A negative result means no record; 0 already counts as found.
    return lf::fnLAVTrovaDecorrenzaW32(primo, secondo, pds::posto(busta, bu::BU_DATA),
                                       elemento.data()) >= 0;
}

// What the walk of the person's payslips carries.
struct Serie {
    // The fields are filled by position, and the first three share a type, so reordering them
    // would still compile and swap their values.
    const char* parametri;
    const char* mtele;
    const char* codice;
    int azienda;
    int voce;
    // Set once before the walk from the run payslip and the employee's data, so the same first
    // rate meets the second rate of each payslip.
    Dec primaAliquota;
    // Points to a local buffer of sbRecuperoAliquoteBisSettOtt2022, valid because the walk ends
    // before that function returns.
    char* secondoImporto;
    bool fermo = false;
};

// `dati` must be a live Serie. The result is 1 on every path, whether the payslip is skipped,
// posted or fails; a failure is reported through `fermo`.
int visitaBusta(char* busta, void* dati) {
    auto* s = static_cast<Serie*>(dati);
    if (s->fermo) return 1;
    Dec base;
    std::vector<char> bustaBase;
    const char* riferimento = nullptr;
    // From here on `riferimento` is the payslip that supplies the date, renewal data and
    // qualification, while `busta` still gives the month to declare.
    if (!fnBaseBustaRecupero2022(s->azienda, busta, bustaBase, base, riferimento)) return 1;
    std::vector<char> nuovo(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    const bool conNuovo =
        lf::fnLAVAccessoDatiNuovoConguaglioW32(riferimento, nuovo.data(), lf::MODO_LEGGI, 0) == 0;
    const char* nuovoConguaglio = conNuovo ? nuovo.data() : nullptr;
    if (fnIsQualificaApprendista(riferimento, nuovoConguaglio) != 1) return 1;
    Dec seconda;
    std::vector<char> elemento;
    int primo = 0, secondo = 0;
    if (chiaveRinnovo(nuovoConguaglio, &primo, &secondo)) {
        // With a key pair, a missing dated record skips the payslip; the qualification's rate is
        // not tried instead.
        if (!elementoDatato(riferimento, nuovoConguaglio, elemento)) return 1;
        seconda = pds::dec(elemento.data(), is::IS_ALIQUOTA_126);
    } else {
        std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
        if (fnPreparaDatiQualifica(riferimento, nuovoConguaglio, qualifica.data()) != 1) return 1;
        seconda = pds::dec(qualifica.data(), tq::TQ_ALIQUOTA_APPRENDISTI);
    }
    char prima[LD], altra[LD];
    s->primaAliquota.salva(prima, LD);
    seconda.salva(altra, LD);
    int voce = 0;
    // A payslip whose pair names another item is left out, so one call posts for a single item.
    if (fnVoceDaCoppiaAliquoteBis(prima, altra, &voce) != 1 || voce != s->voce) return 1;
    const Dec cento = Dec::daIntero(100);
    // On a base of 1000 with rates 0.27 and 0.90 this is 2.70 - 9.00 = -6.30, posted as 6.30 once
    // the sign is dropped.
    Dec differenza =
        Dec::dividi(base * s->primaAliquota, cento) - Dec::dividi(base * seconda, cento);
    char importo[LD], campoBase[LD];
    differenza.salva(importo, LD);
    // Rounding comes after the subtraction, not on each amount, and before the zero test, so a
    // difference too small for the currency's decimals is not posted.
    labor::svc4::fnArrotondLire_EuroW32(importo, 0, statoCalcolo().gestioneEuro);
    differenza = Dec::carica(importo, LD);
    if (differenza.segno() < 0) differenza = -differenza;
    if (differenza.zero()) return 1;
    differenza.salva(importo, LD);
    base.salva(campoBase, LD);
    if (fnPostaVoceRecupero(s->parametri, s->mtele, s->secondoImporto, s->codice,
                            pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
                            campoBase, importo) < 1)
        s->fermo = true;
    return 1;
}

}  // namespace

// The order of the pair matters: 0 and 0.90 give 10505, 0.90 and 0 give 10507. Without a match, or
// with a null argument, `voce` keeps its old value.
int fnVoceDaCoppiaAliquoteBis(const char* primaAliquota, const char* secondaAliquota, int* voce) {
    if (primaAliquota == nullptr || secondaAliquota == nullptr || voce == nullptr) return 0;
    const Dec a = decimale(primaAliquota), b = decimale(secondaAliquota);
    struct Coppia {
        const char* prima;
        const char* seconda;
        int voce;
    };
    static constexpr Coppia coppie[] = {{"0.27", "0.90", 10504}, {"0.09", "0.30", 10504},
                                        {"0", "0.90", 10505},    {"0", "0.30", 10505},
                                        {"0.27", "0", 10506},    {"0.90", "0", 10507}};
    for (const Coppia& c : coppie)
        if (a == aliquota(c.prima) && b == aliquota(c.seconda)) {
            *voce = c.voce;
            return 1;
        }
    return 0;
}

// A qualification that cannot be prepared also gives 0, so the walk above skips such a payslip.
// The class is compared with its trailing blank, as the field is two characters wide.
int fnIsQualificaApprendista(const char* busta, const char* nuovoConguaglio) {
    if (busta == nullptr) return 0;
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
    if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) != 1) return 0;
    const std::string_view codice = pds::testo(qualifica.data(), tq::TQ_70);
    const std::string_view classe = pds::testo(qualifica.data(), tq::TQ_CLASSE);
    return codice == "A1" || codice == "A2" || classe == "D " || classe == "C " || classe == "R " ||
                   classe == "W "
               ? 1
               : 0;
}

// Absent renewal data gives 0, since there is no key pair to judge.
int fnIsContrattoOttobre2022(const char* dipendente, const char* busta,
                             const char* nuovoConguaglio) {
    if (dipendente == nullptr || busta == nullptr || nuovoConguaglio == nullptr) return 0;
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
    if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) != 1) return 0;
    const std::string_view codice = pds::testo(qualifica.data(), tq::TQ_70);
    const std::string_view categoria = pds::testo(dipendente, dp::DIP_CATEGORIA);
    if ((codice != "A1" && codice != "A2") || (categoria != "PB" && categoria != "M1")) return 0;
    const int primo = pds::intero(nuovoConguaglio, ab::AB_SETTORE);
    const int secondo = pds::intero(nuovoConguaglio, ab::AB_FASCIA);
    auto tra = [](int v, std::initializer_list<int> valori) {
        for (int x : valori)
            if (x == v) return true;
        return false;
    };
    // The first key chooses the second keys accepted: 93 with 12 passes, 93 with 11 does not,
    // while 94 with 11 does. For 98 the range 10 to 14 includes both ends.
    if (tra(primo, {93, 95, 96, 105, 106})) return tra(secondo, {12, 13}) ? 1 : 0;
    if (tra(primo, {94, 107, 108})) return tra(secondo, {6, 11}) ? 1 : 0;
    if (primo == 98) return secondo >= 10 && secondo <= 14 ? 1 : 0;
    return 0;
}

// Picks a rate by class, then lets the solidarity fund override it. `aliquotaOut` needs room for
// LD bytes and is written only when the result is 1.
int fnAliquotaDaTipoDipcBis(const char* parametri, const char* recordAzienda,
                            const char* dipendente, const char* busta, const char* altriDati,
                            const char* nuovoConguaglio, char* aliquotaOut) {
    if (parametri == nullptr || recordAzienda == nullptr || dipendente == nullptr ||
        busta == nullptr || aliquotaOut == nullptr)
        return 0;
    std::vector<char> dipc(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    if (lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            dipc.data(), pds::intero(dipendente, dp::DIP_ANNO),
            pds::intero(dipendente, dp::DIP_NUMERO), lf::MODO_LEGGI, 0) != 0)
        return 0;
    int classe = pds::intero(dipc.data(), pds::dipc::DC_CLASSE);
    if (classe == 0) {
        const bool ottobre =
            pds::intero(busta, bu::BU_ANNO) == 2022 && pds::intero(busta, bu::BU_MESE) == 10;
        // Class 0 is accepted in October alone; a September payslip with class 0 ends here, and so
        // does the series built on it.
        if (!ottobre || fnIsContrattoOttobre2022(dipendente, busta, nuovoConguaglio) != 1) return 0;
        classe = 11;
    }
    if (classe == 9) return 0;
    // Stays zero for a class that neither branch below names, which is a usable rate and not a
    // failure.
    Dec valore;
    if (classe == 2 || classe == 3 || classe == 5 || classe == 7 || classe == 11) {
        valore = aliquota("0.90");
    } else if (classe == 8) {
        valore = aliquota("0.27");
        Dec prima, seconda;
        std::vector<char> elemento;
        // Unlike in visitaBusta, the qualification is read both without a key pair and when the
        // pair has no dated record.
        if (elementoDatato(busta, nuovoConguaglio, elemento)) {
            prima = pds::dec(elemento.data(), is::IS_ALIQUOTA_126);
            seconda = pds::dec(elemento.data(), is::IS_ALIQUOTA_CIGS_DIPENDENTE);
        } else {
            std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
            if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) == 1) {
                prima = pds::dec(qualifica.data(), tq::TQ_ALIQUOTA_2);
                seconda = pds::dec(qualifica.data(), tq::TQ_ALIQUOTA_FONDO);
            }
        }
        // If neither source could be read, both rates are still zero, the test fails and 0.27
        // stands. With 0.30 and 0.30 the result is 0.09, the partner of 0.30 under item 10504.
        if (prima == aliquota("0.30") && seconda == aliquota("0.30")) valore = aliquota("0.09");
    }
    std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, '\0');
    // The rate is cleared only when a fund was read and is of another type; without a fund the
    // class rate stands. This must follow the class choice, which it overrides.
    if (fnLeggiFondoSolidarietaDaDati(
            aziendaParametri(parametri), pds::intero(recordAzienda, pds::ditte::DT_CAMPO_FONDO),
            pds::intero(busta, bu::BU_POSIZIONE_INPS), fondo.data(), busta, altriDati) == 1 &&
        !pds::inizia(fondo.data(), pds::fonsol::FS_TIPO_FONDO, "11"))
        valore = Dec{};
    valore.salva(aliquotaOut, LD);
    return 1;
}

// A null `recordAzienda` is not tested here because fnAliquotaDaTipoDipcBis refuses it, which ends
// the call before any payslip is read.
void sbRecuperoAliquoteBisSettOtt2022(const char* parametri, const char* recordAzienda,
                                      const char* dipendente, const char* busta,
                                      const char* causali, const char* altriDati,
                                      const char* nuovoConguaglio, const char* mtele, int voce,
                                      const char* codice) {
    if (parametri == nullptr || dipendente == nullptr || busta == nullptr || causali == nullptr ||
        mtele == nullptr || codice == nullptr)
        return;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (anno != 2022 || (mese != 9 && mese != 10)) return;
    char secondo[LD];
    bool trovata = false;
    for (int i = 0; i < NUMERO_VOCI && !trovata; ++i) {
        const int codiceVoce = pds::intero(causali, pds::cbuste::CB_CODICE, i);
        // Code 0 marks the end of the filled rows, so a row after it is never seen.
        if (codiceVoce == 0) break;
        if (codiceVoce != voce) continue;
        trovata = true;
        Dec importo = pds::dec(causali, pds::cbuste::CB_IMPORTO, i);
        if (importo.segno() < 0) importo = -importo;
        importo.salva(secondo, LD);
    }
    // `secondo` is filled only when the item was found, so nothing below may run without it.
    if (!trovata) return;
    char prima[LD];
    if (fnAliquotaDaTipoDipcBis(parametri, recordAzienda, dipendente, busta, altriDati,
                                nuovoConguaglio, prima) != 1)
        return;
    const int azienda = aziendaParametri(parametri);
    Serie serie{parametri, mtele, codice, azienda, voce, decimale(prima), secondo};
    int numeri[MASSIMO_RAPPORTI];
    const int rapporti = fnRapportiStessaPersona(azienda, dipendente, numeri, MASSIMO_RAPPORTI);
    // `fermo` is tested between employee records too, so a failed posting under one number also
    // keeps the following numbers from being read. With no numbers found, nothing is posted.
    for (int k = 0; k < rapporti && !serie.fermo; ++k)
        lf::fnLAVFunzioneStandardLetturaBusteW32(pds::intero(dipendente, dp::DIP_ANNO), 1,
                                                 numeri[k], "ABCIL", 0, 6, ' ', 0, 0, visitaBusta,
                                                 &serie);
}

}  // namespace kal::filing
