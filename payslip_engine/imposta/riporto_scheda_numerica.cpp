/*
 * Carries a payslip's figures onto the employee's own records: each record is read whole into a
 * zeroed buffer, a few of its fields are overwritten, and the buffer is written back, so the
 * fields not set here keep what was read. The three carrying functions share the test on
 * tax-adjustment payslips and one helper that puts the income on the employee master. The numeric
 * sheet is written before the master, and a failure there stops the master from being touched.
 * What was written before a failure is not undone here.
 */
#include "payslip_engine/imposta/riporto_scheda_numerica.hpp"

#include <vector>

#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/dipendente_idoneo.hpp"
#include "payslip_engine/imposta/bonus_irpef_mese.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace nu = pds::numerica;
namespace dp = pds::dip;
namespace lf = labor::files;

// Access codes for the record functions: 1 fills the buffer, 3 writes the same buffer back under
// the same key.
constexpr int LEGGI = 1;
constexpr int SCRIVI = 3;

using Buffer = std::vector<char>;

// The vector owns the record, so each early return releases it. It is never resized, so pointers
// taken from data() stay valid until the end of its block.
Buffer buffer() {
    return Buffer(static_cast<std::size_t>(DIMENSIONE_RECORD), 0);
}

// With the employee number this is the key of the records below: the payslip's own year picks the
// record, also when an older payslip is saved.
int anno(const char* busta) {
    return pds::intero(busta, bu::BU_ANNO);
}
int dipendente(const char* busta) {
    return pds::intero(busta, bu::BU_DIPENDENTE);
}

// A tax-adjustment payslip carries its figures onto the numeric sheet only when it is an
// early-year payslip of the previous tax year.
bool escluseConguaglio(const CalcoloBustaContext* ctx, const char* busta) {
    // A 'C' payslip of month 12 is left out. A 'C' payslip of month 2 passes when the company's
    // adjustment month is 2 and it is not a termination payslip.
    return pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C' &&
           !fnBustaInizioAnnoAnnoPrecedente(ctx, busta);
}

// The income the deductions were worked on into the master of the payslip's year, marked as
// carried: 0 written, else the failure code.
int riportaRedditoSuAnagrafica(CalcoloBustaContext* ctx, const char* busta, bool conCodice) {
    Buffer anagrafica = buffer();
    // Leaving here on a failed read keeps the zeroed buffer from being written over the master.
    if (const int rc = lf::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), anno(busta),
                                                               dipendente(busta), LEGGI, 1);
        rc != 0)
        return rc;
    // Without the code the sign is 'S' and the master's own deduction code is left alone.
    char segno = 'S';
    if (conCodice) {
        // The estimate code of the income: 'N' keeps the master from using it.
        const char codice = pds::lettera(busta, bu::BU_SGRAVIO_L);
        // The code is copied as it stands, blank included, and replaces the one on the master.
        pds::setLettera(anagrafica.data(), dp::DIP_CODICE_DETRAZIONI, codice);
        if (codice == 'N') segno = 'N';
    }
    // The income is stored with either sign. With 'N' the amount is on the master but marked as
    // not to be used.
    pds::setLettera(anagrafica.data(), dp::DIP_USA_REDDITO_PRESUNTO, segno);
    pds::setDec(anagrafica.data(), dp::DIP_REDDITO_PRESUNTO, pds::dec(busta, bu::BU_REDDITO_NOTAX));
    return fnAggiornaAnagraficaDipendente(ctx, anagrafica.data(), 1);
}

// Destination first, source second. Each side is read or written through its own field descriptor,
// so the two must not be swapped.
void copiaDec(char* verso, const pds::Campo& campoVerso, const char* da,
              const pds::Campo& campoDa) {
    pds::setDec(verso, campoVerso, pds::dec(da, campoDa));
}

}  // namespace

// Month 1 with adjustment month 1 gives true, month 1 with adjustment month 2 gives false. Month
// 12 is false whatever the company's setting.
bool fnBustaInizioAnnoAnnoPrecedente(const CalcoloBustaContext* ctx, const char* busta) {
    const int mese = pds::intero(busta, bu::BU_MESE);
    return (mese == 1 || mese == 2) &&
           mese == pds::intero(ctx->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO) &&
           pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S';
}

int fnRiportaBustaSchedaNumerica(CalcoloBustaContext* ctx, const char* busta) {
    // Tested before the first read, so an excluded payslip touches no record and still returns 0.
    if (ctx->modoCalcolo == 2 || escluseConguaglio(ctx, busta)) return 0;
    Buffer scheda = buffer();
    if (lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno(busta), dipendente(busta), LEGGI,
                                              1) != 0)
        return 1;
    char* s = scheda.data();
    pds::setIntero(s, nu::NU_GIORNI_DETRAZIONE, pds::intero(busta, bu::BU_GIORNI_NOTAX));
    copiaDec(s, nu::NU_NOTAX_PERCENTUALE, busta, bu::BU_NOTAX_PERCENTUALE);
    copiaDec(s, nu::NU_NOTAX_DEDUZIONE, busta, bu::BU_NOTAX_DEDUZIONE);
    copiaDec(s, nu::NU_NOTAX_QUOTA_BASE, busta, bu::BU_NOTAX_QUOTA_BASE);
    copiaDec(s, nu::NU_NOTAX_QUOTA_AGGIUNTIVA, busta, bu::BU_NOTAX_QUOTA_AGGIUNTIVA);
    // A blank or null letter means the payslip has no choice of its own, and the sheet keeps its
    // letter.
    if (const char c = pds::lettera(busta, bu::BU_NOTAX_BASE_PER_GIORNI); c != ' ' && c != '\0')
        pds::setLettera(s, nu::NU_CONGUAGLIO_SENZA_GIORNI, c);
    if (lf::fnLAVAccessoNumericaDipendentiW32(s, anno(busta), dipendente(busta), SCRIVI, 1) != 0)
        return 1;
    // The sheet is updated on each save, the master only for a non-zero income of a payslip not
    // yet carried. A failure code of the master is reduced to 1 here.
    if (!pds::dec(busta, bu::BU_REDDITO_NOTAX).zero() && fnIsBustaAggiornata(busta) == 0)
        return riportaRedditoSuAnagrafica(ctx, busta, false) != 0 ? 1 : 0;
    return 0;
}

int fnRiportaNoTaxFamilySuNumerica(CalcoloBustaContext* ctx) {
    // Payslip and amounts both come from the context, so its new-adjustment record must already
    // hold the figures of this payslip.
    const char* busta = ctx->recordBusta;
    if (escluseConguaglio(ctx, busta) || ctx->tipoConguaglio == 2) return 0;
    Buffer scheda = buffer();
    if (lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno(busta), dipendente(busta), LEGGI,
                                              1) != 0)
        return 1;
    char* s = scheda.data();
    const char* nc = ctx->datiNuovoConguaglio;
    copiaDec(s, nu::NU_NOTAX_FAMILY_PERCENTUALE, nc, ab::AB_NC_NOTAX_FAMILY_PERCENTUALE);
    copiaDec(s, nu::NU_NOTAX_FAMILY_TOTALE, nc, ab::AB_NC_NOTAX_FAMILY_TOTALE);
    // This amount and those for children, child in the spouse's place and other members are read
    // from the fields that fnRiportaDetrazioniSuDatiDipendente copies into the sheet's deduction
    // fields. Here they go into the no-tax family fields instead.
    copiaDec(s, nu::NU_NOTAX_FAMILY_CONIUGE, nc, ab::AB_NC_DETRAZIONE_CONIUGE_SPETTANTE);
    copiaDec(s, nu::NU_NOTAX_FAMILY_FIGLI, nc, ab::AB_NC_DETRAZIONE_FIGLI_SPETTANTE);
    copiaDec(s, nu::NU_NOTAX_FAMILY_FIGLI_M, nc, ab::AB_NC_NOTAX_FAMILY_FIGLI_M);
    copiaDec(s, nu::NU_NOTAX_FAMILY_ULTERIORE, nc,
             ab::AB_NC_DETRAZIONE_FIGLIO_SOSTITUZIONE_SPETTANTE);
    copiaDec(s, nu::NU_NOTAX_FAMILY_FIGLI_H, nc, ab::AB_NC_NOTAX_FAMILY_FIGLI_H);
    copiaDec(s, nu::NU_NOTAX_FAMILY_ALTRI, nc, ab::AB_NC_DETRAZIONE_ALTRI_FAMILIARI_SPETTANTE);
    if (lf::fnLAVAccessoNumericaDipendentiW32(s, anno(busta), dipendente(busta), SCRIVI, 1) != 0)
        return 1;
    if (!pds::dec(busta, bu::BU_REDDITO_NOTAX).zero() && fnIsBustaAggiornata(busta) == 0)
        return riportaRedditoSuAnagrafica(ctx, busta, false) != 0 ? 1 : 0;
    return 0;
}

int fnRiportaDetrazioniSuDatiDipendente(CalcoloBustaContext* ctx, const char* busta) {
    // Here an already carried payslip stops the whole function, whereas in the two functions above
    // it only stops the income from reaching the master.
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' || fnIsBustaAggiornata(busta) != 0) return 0;
    if (escluseConguaglio(ctx, busta) || ctx->modoCalcolo == 2) return 0;
    if (const char c = pds::lettera(busta, bu::BU_STATO_RAPPORTO); c == '2' || c == '4' || c == '7')
        return 0;
    if (fnOpzioneDittaDataDipendenteMese(ctx) != 0) return 0;
    const int a = anno(busta);
    const int d = dipendente(busta);
    // The family amounts, the bonus and the D.L. 3/2020 amounts come from the context, the rest
    // from the payslip passed in, so both must concern the same payslip.
    const char* nc = ctx->datiNuovoConguaglio;

    // The annual bonus due stays with the year's adjustment when that was made in another payslip.
    if (fnConguaglioInAltraBusta(ctx, ctx->recordDitta, busta, nc, nullptr, nullptr, nullptr) ==
        0) {
        Buffer supplementari = buffer();
        // A failed read skips only this record; the function goes on with the C data and the
        // sheet.
        if (lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(supplementari.data(), a, d, LEGGI,
                                                                 1) == 0) {
            copiaDec(supplementari.data(), pds::dipa::DA_BONUS_REGISTRATO, nc,
                     ab::AB_NC_BONUS_SPETTANTE);
            lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(supplementari.data(), a, d, SCRIVI,
                                                                 1);
        }
    }
    {
        Buffer datiC = buffer();
        if (lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(datiC.data(), a, d, LEGGI, 1) == 0) {
            // Both D.L. 3/2020 amounts come from the SBuste record, not from the new-adjustment
            // record.
            copiaDec(datiC.data(), pds::dipc::DC_CREDITO_DL32020, ctx->datiSBuste,
                     pds::sbuste::SB_CREDITO_DL32020_SPETTANTE);
            copiaDec(datiC.data(), pds::dipc::DC_ULTERIORE_DETRAZIONE, ctx->datiSBuste,
                     pds::sbuste::SB_ULTERIORE_SPETTANTE);
            lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(datiC.data(), a, d, SCRIVI, 1);
        }
    }

    Buffer scheda = buffer();
    char* s = scheda.data();
    // From here on a failure is returned with its own code. The supplementary data and the C data
    // may already have been written by then.
    if (const int rc = lf::fnLAVAccessoNumericaDipendentiW32(s, a, d, LEGGI, 1); rc != 0) return rc;
    pds::setIntero(s, nu::NU_GIORNI_DETRAZIONE, pds::intero(busta, bu::BU_GIORNI_NOTAX));
    // The employment deduction is taken from the payslip, the family deductions below from the
    // new-adjustment record.
    copiaDec(s, nu::NU_DETRAZIONE_LAVORO, busta, bu::BU_DETRAZIONE_LAVORO_SPETTANTE);
    copiaDec(s, nu::NU_DETRAZIONE_CONIUGE, nc, ab::AB_NC_DETRAZIONE_CONIUGE_SPETTANTE);
    copiaDec(s, nu::NU_DETRAZIONE_FIGLIO_CONIUGE, nc,
             ab::AB_NC_DETRAZIONE_FIGLIO_SOSTITUZIONE_SPETTANTE);
    copiaDec(s, nu::NU_DETRAZIONE_FIGLI, nc, ab::AB_NC_DETRAZIONE_FIGLI_SPETTANTE);
    copiaDec(s, nu::NU_DETRAZIONE_ALTRI, nc, ab::AB_NC_DETRAZIONE_ALTRI_FAMILIARI_SPETTANTE);
    if (const char c = pds::lettera(busta, bu::BU_MINIMO_DETRAZIONE); c != ' ' && c != '\0')
        pds::setLettera(s, nu::NU_MINIMO_DETRAZIONE, c);
    if (const int rc = lf::fnLAVAccessoNumericaDipendentiW32(s, a, d, SCRIVI, 1); rc != 0)
        return rc;

    // The master takes the income only when there is one, or when the estimate code says not to
    // use the master's.
    if (pds::dec(busta, bu::BU_REDDITO_NOTAX).zero() &&
        pds::lettera(busta, bu::BU_SGRAVIO_L) != 'N')
        return 0;
    // An income of zero with code 'N' still gets here: the master then receives income 0, code 'N'
    // and sign 'N', which clears an earlier estimate.
    return riportaRedditoSuAnagrafica(ctx, busta, true);
}

}  // namespace kal::payslip
