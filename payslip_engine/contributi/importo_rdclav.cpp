/*
 * Computes the month's relief as the minimum of several limits and stores it in the SBuste record.
 * The calculation first fixes the days covered, then walks the month's earlier payslips with a
 * visitor that collects the relief already taken and the net contributions, and at last compares
 * the caps with the contributions. One function nets the contributions of both the current payslip
 * and the visited ones, so the two are measured alike. Relief already taken is subtracted after
 * the minimum is chosen, because the limits are monthly figures.
 */
#include "payslip_engine/contributi/importo_rdclav.hpp"

#include <optional>
#include <string>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/esoneri_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace da = pds::dipa;
namespace sb = pds::sbuste;
namespace tb = pds::tabae;

constexpr const char* ARCHIVIO_TABAE = "/usr/pag/base/tabae";
constexpr int RIGHE_ENTI = 10;
constexpr int TIPO_RDC = 18;
constexpr int TIPO_RDC_2022 = 36;

// The withholding of the payslip for the sector's entity "0001"; 0 without a sector record or
// such an entity.
Dec ritenutaEnte0001(const char* busta, const char* altriDati) {
    const int settore = pds::intero(busta, bu::BU_SETTORE);
    if (settore == 0 || altriDati == nullptr) return Dec{};
    char tabella[DIMENSIONE_RECORD] = {};
    if (labor::svc4::LeggiArchivioLire_Euro(settore, 0, 'A', ARCHIVIO_TABAE, tabella, 1) != 1)
        return Dec{};
    for (int i = 0; i < RIGHE_ENTI; ++i) {
        char codice[4];
        // Row `i` of the sector table and slot `i` of the payslip's entity withholdings belong
        // together, so the match on the remapped code gives the index of the amount. The code is
        // four characters with no terminator, hence the explicit length in the comparison.
        labor::svc5::fnRimappaCodiceEnteW32(pds::posto(tabella, tb::TB_CODICE_ENTE_MAPPATO, i),
                                            codice);
        if (std::string(codice, sizeof codice) == "0001")
            return pds::dec(altriDati, ab::AB_CONTRIBUTI_ENTI_1, i);
    }
    return Dec{};
}

struct BustePrecedentiMese {
    const char* anagrafica;
    Dec giaPreso;
    Dec contributiNetti;
};

int sommaBustaPrecedente(char* letta, void* dati) {
    auto* s = static_cast<BustePrecedentiMese*>(dati);
    char sBuste[4096] = {};
    // A payslip whose SBuste record cannot be read adds nothing to the relief already taken, but
    // its contributions are still counted below.
    if (labor::files::fnLAVAccessoDatiArchivioSBusteW32(letta, sBuste,
                                                        labor::files::MODO_LEGGI_ESTESO, 0) == 0)
        s->giaPreso += pds::dec(sBuste, sb::SB_IMPORTO_RDCLAV);
    char altri[DIMENSIONE_RECORD] = {};
    char conguaglio[DIMENSIONE_RECORD] = {};
    const bool altriLetti = labor::files::fnLAVAccessoAltriDatiBustaW32(letta, altri, 1, 0) == 0;
    const bool conguaglioLetto =
        labor::files::fnLAVAccessoDatiNuovoConguaglioW32(letta, conguaglio, 1, 0) == 0;
    char netti[7];
    // Null stands for a record that could not be read: the adjustment is then not deducted, and
    // the entity's withholding counts as 0.
    fnContributiNettiBusta(letta, altriLetti ? altri : nullptr,
                           conguaglioLetto ? conguaglio : nullptr, s->anagrafica, netti);
    s->contributiNetti += leggi(netti);
    return 1;
}

// amount / days of the month x days covered, at full precision.
Dec riproporzionato(Dec importo, int giorniMese, int giorni) {
    if (giorniMese == 0) return Dec{};
    // Multiplying before dividing keeps the rounding to one step: a cap of 300 with 21 days
    // covered out of 30 gives 6300 / 30 = 210.
    return Dec::dividi(importo * Dec::daIntero(giorni), Dec::daIntero(giorniMese));
}

}  // namespace

int fnContributiNettiBusta(const char* busta, const char* altriDati, const char* nuovoConguaglio,
                           const char* anagrafica, char* importo) {
    Dec netti =
        pds::dec(busta, bu::BU_RITENUTE_INPS) - pds::dec(busta, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE);
    if (nuovoConguaglio != nullptr)
        netti -= pds::dec(nuovoConguaglio, ab::AB_NC_IMPORTO_FONDO_BUSTA_LAVORATORE);
    if (pds::lettera(anagrafica, di::DIP_RITENUTA_ALTRO_ENTE) == 'S')
        netti += ritenutaEnte0001(busta, altriDati);
    scrivi(importo, netti);
    return 0;
}

void sbCalcolaImportoRDCLAV(CalcoloBustaContext* /*ctx*/, const char* anagrafica,
                            const char* supplementari, const char* busta, const char* altriDati,
                            const char* nuovoConguaglio, char* sBuste) {
    // Cleared first, so that each early return below leaves a relief of 0 and not an amount
    // already in the record.
    pds::setDec(sBuste, sb::SB_IMPORTO_RDCLAV, Dec{});
    const int tipo = fnTipoEsoneroDipendente(anagrafica, supplementari);
    if (tipo != TIPO_RDC && tipo != TIPO_RDC_2022) return;
    const int32_t riferimento = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const core::DataCivile mese = core::dataDaNumero(riferimento);
    if (mese.anno == 0) return;
    // Kind 36 is judged by the payslip's start: 30 September 2022 stops here, 1 October 2022 goes
    // on.
    if (tipo == TIPO_RDC_2022 && riferimento < core::numeroGiorno(2022, 10, 1)) return;

    // The days of the month the exemption covers: from the month's first day, or the hiring,
    // to the payslip's end, within the exemption's own dates.
    int32_t dal = core::numeroGiorno(mese.anno, mese.mese, 1);
    const int32_t assunzione = pds::data(anagrafica, di::DIP_DATA_ASSUNZIONE);
    if (assunzione > dal) dal = assunzione;
    int32_t al = pds::data(busta, bu::BU_PERIODO_FINE);
    const int32_t inizioEsonero = pds::data(supplementari, da::DA_DATA_ASSUNZIONE);
    const int32_t fineEsonero = pds::data(supplementari, da::DA_FINE_ESONERO);
    if (inizioEsonero > dal) dal = inizioEsonero;
    // An end date of 0 means that no end is set; without the test it would pull `al` before `dal`
    // and cancel the relief.
    if (fineEsonero != 0 && fineEsonero < al) al = fineEsonero;
    if (al < dal || fnEsoneroAttivoNelPeriodo(supplementari, dal, al) == 0) return;
    const int giorniMese = core::giorniNelMese(mese.anno, mese.mese);
    // Both ends count: from the 10th to the 30th is 30 - 10 + 1 = 21 days.
    const int giorni = al - dal + 1;

    // The month's earlier payslips: what they already took, and their net contributions.
    BustePrecedentiMese precedenti{anagrafica, Dec{}, Dec{}};
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), meseBusta, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        meseBusta, pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), 0,
        sommaBustaPrecedente, &precedenti);

    // Empty until a first limit turns up, which keeps "no limit found" distinct from a limit of 0.
    std::optional<Dec> minimo;
    auto candidato = [&](Dec valore) {
        if (!minimo || valore < *minimo) minimo = valore;
    };
    for (int k = 0; k < 2; ++k) {
        const Dec limite = pds::dec(supplementari, da::DA_LIMITE_MENSILE, k);
        // A cap of zero means not set; taken as a candidate it would bring the minimum down to 0.
        if (!limite.zero()) candidato(riproporzionato(limite, giorniMese, giorni));
    }
    const Dec annuo = pds::dec(supplementari, da::DA_IMPORTO_INCENTIVO);
    const int mesi = pds::intero(supplementari, da::DA_MESI_INCENTIVO);
    // An annual 6000 over 12 months gives 500 a month, and 21 covered days out of 30 bring it to
    // 350. The test on `mesi` also keeps zero out of the divisor.
    if (!annuo.zero() && mesi != 0)
        candidato(riproporzionato(Dec::dividi(annuo, Dec::daIntero(mesi)), giorniMese, giorni));
    char netti[7];
    fnContributiNettiBusta(busta, altriDati, nuovoConguaglio, anagrafica, netti);
    // The contributions are those of the month so far, earlier payslips included, and are not
    // prorated by days.
    const Dec contributi = leggi(netti) + precedenti.contributiNetti;
    if (!contributi.zero()) candidato(contributi);
    if (!minimo) return;
    // A minimum of 210 with 150 already taken leaves 60; with 250 taken the difference is -40 and
    // 0 is stored.
    const Dec spettante = *minimo - precedenti.giaPreso;
    pds::setDec(sBuste, sb::SB_IMPORTO_RDCLAV, spettante < Dec{} ? Dec{} : spettante);
}

}  // namespace kal::payslip
