/*
 * Runs the hours-bank check on a temporary payslip context built from the host's record and row
 * table. The rows are copied into the context, the context and payslip header are loaded, the
 * check runs, and the rows are copied back to the host. The entry point wraps all this between
 * opening the log and showing it.
 */
#include "payslip_engine/interfaccia/banca_ore_host.hpp"

#include <cstring>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/griglia_host.hpp"
#include "payslip_engine/contesto/modalita_web.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/interfaccia/carica_contesto_busta.hpp"
#include "payslip_engine/presenze/banca_ore.hpp"
#include "payslip_engine/testata/testata_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/labor/commonsvc1.hpp"

namespace kal::payslip {

namespace {

namespace bh = pds::busta_host;
namespace bho = pds::busta_host_operazione;

int controllo(void** ambiente, char* hostRecord) {
    GuardiaModalitaWeb guardiaWeb;
    if (hostRecord == nullptr) return 0;
    char* tabella = fnTabellaRigheHost(ambiente);
    if (tabella == nullptr) return 0;
    ContestoBustaPosseduto contesto = fnNuovoContestoBusta();
    if (!contesto) return 0;
    CalcoloBustaContext* ctx = contesto.get();
    std::memcpy(ctx->righeCausali, tabella, riga_causale::DIMENSIONE_TABELLA);
    // The two loaders report in opposite ways: here 0 means failure, while the header loader below
    // returns 0 on success.
    if (fnCaricaContestoBusta(ctx, hostRecord) == 0) return 0;
    // Stays 0, the accepted result, when the header cannot be loaded and the check is skipped.
    int esito = 0;
    if (fnCaricaTestataBusta(ctx, ctx->altriDatiBusta,
                             pds::intero(ctx->recordBusta, pds::buste::BU_ANNO), 1) == 0) {
        const char* operazione = host::operazione(hostRecord);
        esito = fnControllaBancaOreInserimento(ctx, pds::posto(operazione, bho::BHO_BUFFER_1),
                                               pds::posto(operazione, bho::BHO_BUFFER_2),
                                               leggiParola(hostRecord, bh::BH_ARGOMENTO_1));
    }
    // The context ends with this function, so its rows go back now, even after a skipped check;
    // the earlier returns leave the host's table untouched.
    std::memcpy(tabella, ctx->righeCausali, riga_causale::DIMENSIONE_TABELLA);
    return esito;
}

}  // namespace

int fnCtrlBancaOreBusta(void** ambiente, char* hostRecord) {
    labor::commonsvc1::KalLog_Init();
    // Kept as a separate call so that every early return still reaches the showing of the log.
    const int esito = controllo(ambiente, hostRecord);
    labor::commonsvc1::KalLog_Show(0);
    return esito;
}

}  // namespace kal::payslip
