/*
 * Gathers into one output block the deductions recomputed for a payslip, the amounts the payslip
 * holds and those recorded on the employee's yearly files. sbDatiRicalcoloDetrazioni serves the
 * host: it builds a temporary context from the host's row table and record, lets
 * fnDatiRicalcoloDetrazioni fill a buffer inside that record, and copies the rows back. The
 * deduction driver has to run before the copying, since it works on the same payslip and output.
 */
#include "payslip_engine/ricalcolo_detrazioni_host.hpp"

#include <cstring>
#include <memory>

#include "payslip_engine/aiuti_date_decimali.hpp"
#include "payslip_engine/calcolo_detrazioni.hpp"
#include "payslip_engine/causali_addizionali.hpp"
#include "payslip_engine/contesto_busta.hpp"
#include "payslip_engine/driver_detrazioni.hpp"
#include "payslip_engine/giorni_ore_busta.hpp"
#include "payslip_engine/griglia_host.hpp"
#include "payslip_engine/tracciato_host_busta.hpp"
#include "platform/base/memoria.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/ambiente_host.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/dati_ricalcolo_detrazioni.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace dr = pds::dati_ricalcolo_detrazioni;
namespace nu = pds::numerica;

bool vuoto(char c) {
    return c == ' ' || c == '\0';
}

}  // namespace

int fnDatiRicalcoloDetrazioni(CalcoloBustaContext* ctx, char* uscita, int ricalcola,
                              int contaGiorni) {
    if (ctx == nullptr || ctx->recordBusta == nullptr || uscita == nullptr) return 0;
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    // A secondary payslip passes this test even with '5', so the exclusion hits the main one
    // alone.
    if (pds::lettera(busta, bu::BU_218) == '5' && fnIsBustaSecondaria(busta) == 0) return 0;
    const char stato = pds::lettera(anagrafica, di::DIP_CLASSE_LAVORATORE);
    if (stato == '2' || stato == '4' || stato == '7') return 0;
    if (fnOpzioneDittaDataDipendenteMese(ctx) != 0) return 0;

    // A further payslip of the month whose other payslips already carry the deductions takes
    // the recorded amounts.
    int bustaUlteriore = 0;
    // Payslip number 0 skips the search and keeps bustaUlteriore at 0. The two day counts are
    // required by the call but not used afterwards.
    if (pds::intero(busta, bu::BU_NUMERO) != 0) {
        int giorni = 0, giorniAssegni = 0;
        fnGiorniAltreBusteMese(ctx, &giorni, &giorniAssegni, &bustaUlteriore);
    }
    // Runs before the fields below are copied, so that changes it makes to the payslip record are
    // picked up. Its result is kept and returned at the end.
    const int esito = sbCalcolaDetrazioniDipendenteFamiliari(
        ctx, busta, uscita, ctx->altriDatiBusta, pds::intero(busta, bu::BU_ANNO), ricalcola,
        bustaUlteriore, 0, DETRAZIONI_RICALCOLO, contaGiorni);

    // What the payslip holds and the employee's data record, beside the recomputed amounts.
    pds::setDec(uscita, dr::DRD_0, pds::dec(busta, bu::BU_REDDITO_NOTAX));
    const pds::Campo* spettanti[5] = {&bu::BU_RICALCOLO_LAVORO, &bu::BU_RICALCOLO_CONIUGE,
                                      &bu::BU_RICALCOLO_FIGLIO_CONIUGE, &bu::BU_RICALCOLO_FIGLI,
                                      &bu::BU_RICALCOLO_ALTRI};
    for (int k = 0; k < 5; ++k)
        pds::setDec(uscita, dr::DRD_44, pds::dec(busta, *spettanti[k]), k);
    // A blank or zero letter is not copied, which leaves in place whatever the output already
    // holds. The income code below follows the same rule.
    if (!vuoto(pds::lettera(busta, bu::BU_MINIMO_DETRAZIONE)))
        pds::setLettera(uscita, dr::DRD_CODICE_MINIMO,
                        pds::lettera(busta, bu::BU_MINIMO_DETRAZIONE));
    pds::setDec(uscita, dr::DRD_80, pds::dec(anagrafica, di::DIP_REDDITO_PRESUNTO));
    pds::setDec(uscita, dr::DRD_173, pds::dec(busta, bu::BU_RICALCOLO_BONUS));
    if (!vuoto(pds::lettera(busta, bu::BU_SGRAVIO_L)))
        pds::setLettera(uscita, dr::DRD_CODICE_REDDITO, pds::lettera(busta, bu::BU_SGRAVIO_L));
    pds::setDec(uscita, dr::DRD_189, pds::dec(busta, bu::BU_REDDITO_BONUS));
    pds::setDec(uscita, dr::DRD_196, pds::dec(busta, bu::BU_REDDITO_AGGIUNTO));
    pds::setDec(uscita, dr::DRD_217, pds::dec(busta, bu::BU_RICALCOLO_CREDITO));
    pds::setDec(uscita, dr::DRD_245, pds::dec(busta, bu::BU_RICALCOLO_ULTERIORE));

    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    namespace lf = labor::files;
    // One buffer serves three reads and is zeroed between them, so bytes of one record cannot show
    // up as amounts of the next. A read that does not return 0 leaves its output fields untouched
    // and does not change the final result.
    char record[4096] = {};
    if (lf::fnLAVAccessoNumericaDipendentiW32(record, anno, dipendente, 1, 0) == 0) {
        const pds::Campo* registrati[5] = {&nu::NU_DETRAZIONE_LAVORO, &nu::NU_DETRAZIONE_CONIUGE,
                                           &nu::NU_DETRAZIONE_FIGLIO_CONIUGE,
                                           &nu::NU_DETRAZIONE_FIGLI, &nu::NU_DETRAZIONE_ALTRI};
        for (int k = 0; k < 5; ++k)
            pds::setDec(uscita, dr::DRD_124, pds::dec(record, *registrati[k]), k);
    }
    std::memset(record, 0, sizeof record);
    if (lf::fnLAVAccessoDatiSupplementariDipendentiW32(record, anno, dipendente, 1, 0) == 0)
        pds::setDec(uscita, dr::DRD_180, pds::dec(record, pds::dipa::DA_BONUS_REGISTRATO));
    std::memset(record, 0, sizeof record);
    if (lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(record, anno, dipendente, 1, 0) == 0) {
        pds::setDec(uscita, dr::DRD_224, pds::dec(record, pds::dipc::DC_CREDITO_DL32020));
        pds::setDec(uscita, dr::DRD_252, pds::dec(record, pds::dipc::DC_ULTERIORE_DETRAZIONE));
    }
    // The early exits also return 0, so a caller cannot tell from the result alone that nothing
    // was filled in.
    return esito;
}

int sbDatiRicalcoloDetrazioni(void** ambiente, char* hostRecord) {
    if (ambiente == nullptr || *ambiente == nullptr || hostRecord == nullptr) return 1;
    char* tabella = fnTabellaRigheHost(ambiente);
    if (tabella == nullptr) return 1;
    ContestoBustaPosseduto contesto = fnNuovoContestoBusta();
    if (!contesto) return 1;
    CalcoloBustaContext* ctx = contesto.get();
    // The rows go into the context before it is initialised and come back after the calculation.
    // The host's table must hold at least DIMENSIONE_TABELLA bytes, since both copies move that
    // many.
    std::memcpy(ctx->righeCausali, tabella, riga_causale::DIMENSIONE_TABELLA);
    // A failure here returns before the copy back, so the host's table keeps its rows as they
    // were.
    if (fnInizializzaContestoBusta(ctx, hostRecord, 1) == 0) return 1;
    // Points into the host's own record, so the results survive when the temporary context is
    // released on return.
    char* uscita =
        pds::posto(host::operazione(hostRecord), pds::busta_host_operazione::BHO_BUFFER_1);
    // The driver's result is not passed on: the export returns 0 once the context has been made.
    fnDatiRicalcoloDetrazioni(ctx, uscita, leggiParola(hostRecord, pds::busta_host::BH_ARGOMENTO_1),
                              1);
    std::memcpy(tabella, ctx->righeCausali, riga_causale::DIMENSIONE_TABELLA);
    return 0;
}

}  // namespace kal::payslip
