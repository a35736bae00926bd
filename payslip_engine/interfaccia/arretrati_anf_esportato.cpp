/*
 * Recomputes family-allowance arrears for a span of months, in a temporary context built around a
 * copy of the payslip. The exported function deletes the payslip's working records of kind 'S' and
 * then walks the months; ricalcolaMese handles one month, taking it from the company archive when
 * it is settled there or computing it. The results are left in the working archive: the return
 * value is 0 in every case, refused input included.
 */
#include "payslip_engine/interfaccia/arretrati_anf_esportato.hpp"

#include <cstring>
#include <vector>

#include "payslip_engine/assegni/arretrati_busta_precedente.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_anfp.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/griglia_host.hpp"
#include "payslip_engine/contesto/modalita_web.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/busanfp.hpp"

namespace kal::payslip {

namespace {

namespace ba = pds::busanfp;
namespace bh = pds::busta_host;

// The record of the month, keyed by the payslip, cleared with its flags set.
void recordNuovo(const char* busta, int mese, int anno, char* record) {
    // The clearing has to come first, as it would wipe the key, the period and the flags.
    fnAzzeraRecordBusAnfp(record);
    sbChiaveBusAnfp(busta, record);
    pds::setIntero(record, ba::BA_ANNO_PERIODO, anno);
    pds::setIntero(record, ba::BA_MESE_PERIODO, mese);
    for (const pds::Campo* flag : {&ba::BA_FLAG_72, &ba::BA_LETTERA, &ba::BA_FLAG_74})
        pds::setLettera(record, *flag, 'N');
}

void ricalcolaMese(CalcoloBustaContext* ctx, int azienda, const char* aziendale, const char* lavoro,
                   int mese, int anno) {
    const char* busta = ctx->recordBusta;
    std::vector<char> record(bus_anfp::LUNGHEZZA, '\0');
    std::vector<char> definitivo(bus_anfp::LUNGHEZZA, '\0');
    // A company record decides the month: with 'S' it is reused, with any other letter the month
    // is left out and nothing is written. Only a month without such a record is computed.
    if (fnScorriRecordBusAnfpChiave(aziendale, busta, anno, mese, definitivo.data()) == 1) {
        // A month an earlier payslip settled is shown as it was made final, not totalled again.
        if (pds::lettera(definitivo.data(), ba::BA_LETTERA) != 'S') return;
        std::memcpy(record.data(), definitivo.data(), record.size());
        // The copied record belongs to the payslip that settled the month, so the key is set again
        // for this one before writing.
        sbChiaveBusAnfp(busta, record.data());
        pds::setIntero(record.data(), ba::BA_ANNO_PERIODO, anno);
        pds::setIntero(record.data(), ba::BA_MESE_PERIODO, mese);
        pds::setLettera(record.data(), ba::BA_FLAG_72, 'S');
        fnScriviRecordLavoro(lavoro, record.data());
        return;
    }
    if (fnLeggiRecordBusAnfp(lavoro, busta, anno, mese, record.data()) != 1)
        recordNuovo(busta, mese, anno, record.data());
    const int contribuito =
        fnCalcoloAnfArretratoMese(ctx, azienda, busta, mese, anno, record.data());
    fnCalcoloIncrementoArretratoMese(ctx, azienda, busta, mese, anno, record.data());
    // The record is written only when the month's calculation answers 1; otherwise what was filled
    // in here is dropped.
    if (contribuito != 1) return;
    pds::setLettera(record.data(), ba::BA_FLAG_72, 'N');
    pds::setLettera(record.data(), ba::BA_LETTERA, 'S');
    fnScriviRecordLavoro(lavoro, record.data());
}

}  // namespace

int32_t fnCalcoloANFArretratoPeriodiPrecedentiEsportato(int32_t azienda, const char* busta,
                                                        char* altriDati, char* nuovoConguaglio,
                                                        char* rbuste, char* sbuste, char* busteCE,
                                                        int32_t primoMese, int32_t primoAnno,
                                                        int32_t ultimoMese, int32_t ultimoAnno) {
    GuardiaModalitaWeb guardiaWeb;
    if (busta == nullptr || primoMese < 1 || primoMese > 12 || ultimoMese < 1 || ultimoMese > 12)
        return 0;
    char aziendale[LUNGHEZZA_PERCORSO] = {}, lavoro[LUNGHEZZA_PERCORSO] = {};
    if (fnPathArchivioBusAnfp(azienda, aziendale) <= 0 || fnPathArchivioBusAnfp(0, lavoro) <= 0)
        return 0;
    ContestoBustaPosseduto contesto = fnNuovoContestoBusta();
    if (!contesto) return 0;
    CalcoloBustaContext* ctx = contesto.get();
    std::vector<char> host(host::DIMENSIONE, '\0');
    // Takes DIMENSIONE_RECORD bytes from the caller's payslip, and must be done before the context
    // is initialised from this block.
    std::memcpy(pds::posto(host.data(), bh::BH_SLOT_BUSTA), busta, DIMENSIONE_RECORD);
    scriviParola(host.data(), bh::BH_AZIENDA, azienda);
    fnInizializzaContestoBusta(ctx, host.data());
    if (!fnLeggiDittaContesto(ctx, azienda)) return 0;
    // A null companion leaves in place the pointer the initialisation set.
    if (altriDati != nullptr) ctx->altriDatiBusta = altriDati;
    if (nuovoConguaglio != nullptr) ctx->datiNuovoConguaglio = nuovoConguaglio;
    if (rbuste != nullptr) ctx->recordRBuste = rbuste;
    if (sbuste != nullptr) ctx->datiSBuste = sbuste;
    if (busteCE != nullptr) ctx->datiBusteCE = busteCE;

    fnCancellaRecordBusAnfpTipo(lavoro, ctx->recordBusta, 'S');
    int mese = primoMese, anno = primoAnno;
    // Year and month as one number keep their order across a year end: from 11/2023 to 2/2024 the
    // values run 202311, 202312, 202401, 202402. A span that ends before it starts runs no month,
    // though the 'S' records are already deleted.
    while (anno * 100 + mese <= ultimoAnno * 100 + ultimoMese) {
        ricalcolaMese(ctx, azienda, aziendale, lavoro, mese, anno);
        sbMeseSuccessivo(mese, anno, &mese, &anno);
    }
    return 0;
}

}  // namespace kal::payslip
