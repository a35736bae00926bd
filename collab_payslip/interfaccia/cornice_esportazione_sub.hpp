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
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/labor/ambito_letture.hpp"

namespace kal::collab {

// The change of the company's archives an operation makes: the collaborators' folder of the
// host record's company and its labour folder (the company panel), held open and written as one
// set.
isam::AmbitoModifica ambitoOperazioneSub(const char* hostRecord);
// Tells that the archives could not be written (error `errore`) during `operazione` of the
// payslip, which was therefore not done.
void sbErroreRegistrazioneSub(int errore, const char* operazione);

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
    // The company's archives stay open for the whole recalculation and what it writes reaches
    // them together, or not at all when it stopped.
    isam::AmbitoModifica ambito = ambitoOperazioneSub(hostRecord);
    const labor::AmbitoLettureBusta letture;
    auto ctx = std::make_unique<CalcoloBustaSubContext>();
    char* tabella = fnTabellaRigheHostSub(ambiente);
    if (tabella != nullptr) std::memcpy(ctx->righe, tabella, sizeof ctx->righe[0] * NUMERO_RIGHE);
    const std::vector<char> copia(hostRecord, hostRecord + pds::host_busta::host::DIMENSIONE);
    const std::vector<char> righe(&ctx->righe[0][0], &ctx->righe[0][0] + sizeof ctx->righe);
    if (fnInizializzaContestoSub(ctx.get(), hostRecord, leggi) == 0) return;
    const bool caricati =
        !completa ||
        fnCaricaDatiCalcoloSub(ctx.get(), pds::intero(ctx->busta, pds::sub_buste::SB_ANNO),
                               ctx->altriDati) == 0;
    if (caricati) operazione(ctx.get());
    if (!caricati || ctx->motivoRifiuto[0] != '\0') {
        ambito.annulla();
        std::memcpy(hostRecord, copia.data(), copia.size());
        return;
    }
    if (completa) sbRicalcoloFinaleBustaSub(ctx.get(), ctx->altriDati);
    if (tabella != nullptr) std::memcpy(tabella, ctx->righe, sizeof ctx->righe[0] * NUMERO_RIGHE);
    if (registraLog)
        calclog::riporta_db_log(ctx->log, ctx->busta, 1, 0,
                                pds::intero(ctx->ditta, pds::sub_ditte::DS_DITTA));
    // Archives that could not be written leave the caller its record and rows as they were.
    if (const int e = ambito.chiudi(); e != 0) {
        sbErroreRegistrazioneSub(e, "il ricalcolo");
        std::memcpy(hostRecord, copia.data(), copia.size());
        if (tabella != nullptr) std::memcpy(tabella, righe.data(), righe.size());
    }
}

}  // namespace kal::collab
