#pragma once
// The frames of the exported two-pointer operations: a context built over the caller's host
// record and pay-item rows, set up from the company and the collaborator, the operation run on it
// and the rows handed back.

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/impostazione_contesto_sub.hpp"
#include "collab_payslip/interfaccia/sequenza_busta_sub.hpp"
#include "collab_payslip/testata/caricamento_dati_sub.hpp"
#include "platform/calctrace/archivio_log.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/ditte.hpp"

namespace kal::collab {

// The two-pointer frame: a context over the caller's record and rows, the set-up (reading the
// company and the collaborator unless `leggi` is 0), the operation, the rows back. A set-up that
// fails leaves the rows as they were and answers `seFallisce`.
template <class Operazione>
int32_t conContesto(void** ambiente, char* hostRecord, int32_t seFallisce, Operazione operazione,
                    int leggi = 1) {
    if (hostRecord == nullptr) return seFallisce;
    auto ctx = std::make_unique<CalcoloBustaSubContext>();
    char* tabella = fnTabellaRigheHostSub(ambiente);
    if (tabella != nullptr) std::memcpy(ctx->righe, tabella, sizeof ctx->righe[0] * NUMERO_RIGHE);
    if (fnInizializzaContestoSub(ctx.get(), hostRecord, leggi) == 0) return seFallisce;
    const int32_t esito = operazione(ctx.get());
    if (tabella != nullptr) std::memcpy(tabella, ctx->righe, sizeof ctx->righe[0] * NUMERO_RIGHE);
    return esito;
}

// The frame of an operation that computes the open payslip again: the set-up (reading the company
// and the collaborator unless `leggi` is 0), the year's calculation data, the operation, the
// final completion (the data and the completion only with `completa`), the rows back and, when
// `registraLog`, the log carried into the year's archive. An operation that stopped gives the
// caller back its record and rows as they were: no payslip computed in part reaches it.
template <class Operazione>
void conRicalcolo(void** ambiente, char* hostRecord, bool registraLog, Operazione operazione,
                  bool completa = true, int leggi = 1) {
    if (hostRecord == nullptr) return;
    auto ctx = std::make_unique<CalcoloBustaSubContext>();
    char* tabella = fnTabellaRigheHostSub(ambiente);
    if (tabella != nullptr) std::memcpy(ctx->righe, tabella, sizeof ctx->righe[0] * NUMERO_RIGHE);
    const std::vector<char> copia(hostRecord, hostRecord + pds::host_busta::host::DIMENSIONE);
    if (fnInizializzaContestoSub(ctx.get(), hostRecord, leggi) == 0) return;
    const bool caricati =
        !completa ||
        fnCaricaDatiCalcoloSub(ctx.get(), pds::intero(ctx->busta, pds::sub_buste::SB_ANNO),
                               ctx->altriDati) == 0;
    if (caricati) operazione(ctx.get());
    if (!caricati || ctx->motivoRifiuto[0] != '\0') {
        std::memcpy(hostRecord, copia.data(), copia.size());
        return;
    }
    if (completa) sbRicalcoloFinaleBustaSub(ctx.get(), ctx->altriDati);
    if (tabella != nullptr) std::memcpy(tabella, ctx->righe, sizeof ctx->righe[0] * NUMERO_RIGHE);
    if (registraLog)
        calclog::riporta_db_log(ctx->log, ctx->busta, 1, 0,
                                pds::intero(ctx->ditta, pds::sub_ditte::DS_DITTA));
}

}  // namespace kal::collab
