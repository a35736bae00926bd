/*
 * Sets to zero the tax amounts of a year-end adjustment on the payslip, on the adjustment record
 * and on its companion, then removes the matching entries from the calculation log. The full
 * clearing handles the payslip's own fields first, passes the context's two adjustment records to
 * the second routine, and ends with the log. The partial routines can also be called alone.
 * Decimal fields go through one helper driven by lists of field descriptors, so clearing a further
 * decimal field means adding it to the right list.
 */
#include "payslip_engine/testata/azzera_campi_fiscali.hpp"

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/gruppi_detrazioni.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace sb = pds::sbuste;
using core::Dec;

// The calculation-log fields of the adjustment, in the order they are cleared.
constexpr int LOG_CONGUAGLIO[] = {209, 34, 35, 36, 37, 38, 347, 39, 40, 41, 42, 43, 348};
// The group of deduction fields of the adjustment's second calculation.
constexpr int GRUPPO_CONGUAGLIO = 3;

// Writes a decimal zero into each repetition of each field: one with 3 repetitions is written at
// indexes 0, 1 and 2. It suits decimal fields only, so integers and letters are set by their own
// calls. A null record is skipped, which lets callers pass optional records untested.
void azzera(char* record, std::initializer_list<const pds::Campo*> campi) {
    if (record == nullptr) return;
    for (const pds::Campo* c : campi)
        for (int i = 0; i < c->ripetizioni; ++i)
            pds::setDec(record, *c, Dec{}, i);
}

}  // namespace

void sbAzzeraCampiConguaglio(CalcoloBustaContext* ctx, char* conguaglio, char* compagno) {
    if (conguaglio != nullptr) {
        // The month comes from the context's payslip and the adjustment month from its company
        // record, so both must be loaded when `conguaglio` is given.
        const int mese = pds::intero(ctx->recordBusta, bu::BU_MESE);
        const bool inizioAnno =
            (mese == 1 || mese == 2) &&
            mese == pds::intero(ctx->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO);
        // With payslip month 2 and adjustment month 2 the days stay; with 12 and 12, or with 1 and
        // 2, they are cleared.
        if (!inizioAnno) pds::setIntero(conguaglio, ab::AB_NC_GIORNI_CONGUAGLIO, 0);
        azzera(
            conguaglio,
            {&ab::AB_NC_RITENUTE_ALTRI_RAPPORTI, &ab::AB_NC_DETRAZIONE_ONERI_DETRAIBILI,
             &ab::AB_NC_DETRAZIONE_ONERI_DATI_SUPPLEMENTARI, &ab::AB_NC_TETTO_NOTAX,
             &ab::AB_NC_IMPONIBILE_ALTRI_RAPPORTI, &ab::AB_NC_ONERI_DEDUCIBILI_ANNUI,
             &ab::AB_NC_CONTRIBUTI_ASSISTENZA, &ab::AB_NC_IMPONIBILE_CONGUAGLIO,
             &ab::AB_NC_REDDITO_NETTO_ONERI, &ab::AB_NC_ONERI_DEDUCIBILI_NOTAX,
             &ab::AB_NC_REDDITO_ABITAZIONE_NOTAX, &ab::AB_NC_IMPOSTA_LORDA_ANNUA,
             &ab::AB_NC_RITENUTE_ANNUE, &ab::AB_NC_IMPOSTA_NETTA_ANNUA,
             &ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA, &ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA_UDATT,
             &ab::AB_NC_CONGUAGLIO_PORTATO, &ab::AB_NC_SALDO_CONGUAGLIO});
    }
    // Called outside the null test, so the group routine receives both pointers as they are, null
    // included.
    sbAzzeraCampiGruppoBusta(conguaglio, compagno, GRUPPO_CONGUAGLIO);
    // No null test is needed here or for the companion below, since the helper returns at once on
    // a null record.
    azzera(conguaglio,
           {&ab::AB_NC_TOTALE_DETRAZIONI_ANNUE, &ab::AB_NC_NOTAX_BASE, &ab::AB_NC_NOTAX_AGGIUNTIVA,
            &ab::AB_NC_DEDUZIONE_NOTAX, &ab::AB_NC_PERCENTUALE_NOTAX, &ab::AB_NC_ESENTE_CONGUAGLIO,
            &ab::AB_NC_REDDITO_CONTRIBUTO_SOLIDARIETA, &ab::AB_ONERI_DEDUCIBILI_PREC,
            &ab::AB_CONTRIBUTI_ASSISTENZA_PREC, &ab::AB_NC_ULTERIORE_DEDUZIONE,
            &ab::AB_NC_CONTRIBUTO_SOLIDARIETA_VERSATO, &ab::AB_NC_ONERI_DETRAIBILI_ANNUI,
            &ab::AB_NC_ONERI_DATI_SUPPLEMENTARI, &ab::AB_NC_CONGUAGLIO_2033,
            &ab::AB_NC_CONGUAGLIO_2014, &ab::AB_NC_BONUS_RIPROPORZIONATO});
    azzera(
        compagno,
        {&sb::SB_DETRAZIONI_ONERI, &sb::SB_IMPONIBILE_FISCALE_ANNO, &sb::SB_RITENUTE_ANNO,
         &sb::SB_CONGUAGLIO_719, &sb::SB_ULTERIORE_DETRAZIONE_ANNUA,
         &sb::SB_CREDITO_CUNEO_CONGUAGLIO, &sb::SB_CREDITO_EROGATO, &sb::SB_CREDITO_DA_RECUPERARE,
         &sb::SB_CONGUAGLIO_896, &sb::SB_CONGUAGLIO_882, &sb::SB_CREDITO_RESIDUO_RECUPERATO});
}

void sbAzzeraContributoAggiuntivoAnnuo(char* busta) {
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    // The kind is read from the record itself, so it must already be set when this is called.
    if (genere != 'A' && genere != 'B') return;
    azzera(busta, {&bu::BU_CONTRIBUTO_AGGIUNTIVO_ANNUO, &bu::BU_CONTRIBUTO_AGGIUNTIVO_TRATTENUTO});
}

void sbAzzeraCampiFiscaliBusta(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    azzera(busta, {&bu::BU_IMPONIBILE_ADDIZIONALI,
                   &bu::BU_IMPOSTA_ANNUA,
                   &bu::BU_1560,
                   &bu::BU_CREDITO_RIMBORSATO,
                   &bu::BU_SALDO_CONGUAGLIO,
                   &bu::BU_ECCEDENZA_FASCIA_ANNUA,
                   &bu::BU_FISCALE_2021,
                   &bu::BU_FISCALE_2014,
                   &bu::BU_CONGUAGLIO_DATI_INPS,
                   &bu::BU_ADDIZIONALE_REGIONALE_TRATTENUTA,
                   &bu::BU_ADDIZIONALE_REGIONALE,
                   &bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE,
                   &bu::BU_ADDIZIONALE_COMUNALE,
                   &bu::BU_ADDIZIONALE_COMUNALE_TRATTENUTA,
                   &bu::BU_ADDIZIONALE_COMUNALE_DA_TRATTENERE,
                   &bu::BU_ACCONTO_COMUNALE_CESSAZIONE,
                   &bu::BU_FISCALE_2055,
                   &bu::BU_FISCALE_2080,
                   &bu::BU_ADDIZIONALE_REGIONALE_SOSPESA,
                   &bu::BU_ADDIZIONALE_COMUNALE_SOSPESA,
                   &bu::BU_FISCALE_1377});
    // Kept apart from the list above because those fields may be cleared only for some kinds of
    // payslip.
    sbAzzeraContributoAggiuntivoAnnuo(busta);
    // The mark is a letter field, so its cleared state is a blank and not a zero.
    pds::setLettera(busta, bu::BU_SOSPENSIONE_220, ' ');
    // This amount lives in the context as a seven-byte decimal outside the records, so no field
    // list reaches it.
    Dec{}.salva(ctx->importoConguaglio, 7);
    sbAzzeraCampiConguaglio(ctx, ctx->datiNuovoConguaglio, ctx->datiSBuste);
    // The binding is taken once from the context and serves all the log fields of the loop.
    const LogCalcoliBinding log = fnLogCalcoliContesto(ctx);
    for (int campo : LOG_CONGUAGLIO)
        calclog::cancella_campo_log(log, campo);
}

}  // namespace kal::payslip
