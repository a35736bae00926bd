#include "payslip_engine/contesto/log_calcoli.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <fmt/format.h>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/descrizioni_campi_log.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/base/campi.hpp"
#include "platform/calctrace/archivio_log.hpp"
#include "platform/calctrace/area_lavoro_log.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/calctrace/record_log.hpp"
#include "platform/calctrace/righe_log_busta.hpp"
#include "platform/calctrace/stato_log_motore.hpp"
#include "platform/calctrace/testi_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustelog.hpp"
#include "platform/isam/isam.hpp"

namespace kal::payslip {

namespace {

calclog::StatoLogMotore& statoLog() {
    static calclog::StatoLogMotore s(calclog::CallbackLogMotore{
        sbImpostaFlagLog, fnLeggiFlagLog, fnDescrizioneCampoLog, fnCancellaRigheLogBusta,
        sbScriviRigaLog, fnBackupLogBusta, fnRipristinoLogBusta});
    return s;
}

void erroreArchivioLog(const char* formato) {
    sbErroreBusta(99, fmt::format(fmt::runtime(formato), isam::get_iserrno()).c_str());
}

}  // namespace

namespace {

// The binding of a payslip over the record table behind `tabella`: the log archives of the
// payslip's year, the module's work area and callbacks.
LogCalcoliBinding legamePerTabella(uint32_t tabella, const char* busta) {
    calclog::StatoLogMotore& s = statoLog();
    LogCalcoliBinding b{};
    b.tabellaRecord = tabella;
    std::snprintf(b.nomeArchivio, 9 + 1, "%s", "bustelog");
    const int anno = busta == nullptr ? 0 : pds::intero(busta, pds::buste::BU_ANNO);
    // At most twelve characters and the terminator: a year of more than four digits is cut, never
    // written past its slot.
    const std::string nomeAnno = fmt::format("bustelog{:04d}", anno);
    std::memcpy(b.nomeArchivioAnno, nomeAnno.data(), std::min<size_t>(nomeAnno.size(), 12));
    b.areaLavoro = s.hArea;
    core::salvaInt16(b.anno, static_cast<int16_t>(anno));
    b.sbImpostaFlagLog = s.hImpostaFlag;
    b.fnLeggiFlagLog = s.hLeggiFlag;
    b.fnDescrizioneCampoLog = s.hDescrivi;
    b.fnCancellaRigheLogBusta = s.hCancella;
    b.sbScriviRigaLog = s.hScrivi;
    b.fnBackupLogBusta = s.hBackup;
    b.fnRipristinoLogBusta = s.hRipristino;
    return b;
}

}  // namespace

LogCalcoliBinding fnCreaLogCalcoliBinding(char* busta, char* anagrafica, char* nuovoConguaglio,
                                          char* altriDati) {
    calclog::StatoLogMotore& s = statoLog();
    s.tabella.record[0] = busta;
    s.tabella.record[1] = anagrafica;
    s.tabella.record[2] = nuovoConguaglio;
    s.tabella.record[3] = altriDati;
    return legamePerTabella(s.hTabella, busta);
}

void sbImpostaLegameLogCalcoliBusta(LogCalcoliBinding* binding, calclog::TabellaRecordLog* tabella,
                                    char* busta, char* anagrafica) {
    *tabella = {};
    tabella->record[0] = busta;
    tabella->record[1] = anagrafica;
    *binding = legamePerTabella(core::registraHandle(tabella), busta);
}

void sbImpostaLogBustaArchiviata(LogCalcoliBinding* binding, calclog::TabellaRecordLog* tabella,
                                 const CalcoloBustaContext* ctx, char* busta, char* anagrafica) {
    if (ctx != nullptr) return;
    sbImpostaLegameLogCalcoliBusta(binding, tabella, busta, anagrafica);
}

LegameLogBusta::LegameLogBusta(char* busta, char* anagrafica) {
    sbImpostaLegameLogCalcoliBusta(&binding, &tabella, busta, anagrafica);
}

LegameLogBusta::~LegameLogBusta() {
    core::rilasciaHandle(binding.tabellaRecord);
}

void sbImpostaLogCalcoliBinding(CalcoloBustaContext* ctx) {
    const LogCalcoliBinding b = fnCreaLogCalcoliBinding(
        ctx->recordBusta, ctx->anagraficaDipendente, ctx->datiNuovoConguaglio, ctx->altriDatiBusta);
    static_assert(sizeof b == sizeof ctx->logCalcoli);
    std::memcpy(ctx->logCalcoli, &b, sizeof b);
}

LogCalcoliBinding fnLogCalcoliContesto(const CalcoloBustaContext* ctx) {
    LogCalcoliBinding b;
    std::memcpy(&b, ctx->logCalcoli, sizeof b);
    return b;
}

LogCalcoliArg fnLogArgNumero(LogCalcoliArg* descrittore, int valore) {
    *descrittore = {valore, 0, calclog::ARG_NUMERO};
    return *descrittore;
}

LogCalcoliArg fnLogArgTesto(LogCalcoliArg* descrittore, const char* testo) {
    *descrittore = {0, calclog::handleTesto(testo), calclog::ARG_TESTO};
    return *descrittore;
}

void sbImpostaFlagLog(int valore) {
    statoLog().flag = valore;
}

int fnLeggiFlagLog() {
    return statoLog().flag;
}

int fnDescrizioneCampoLog(LogCalcoliBinding binding, const char* record, int offset, char* testo) {
    auto* tabella = core::risolviHandle<calclog::TabellaRecordLog>(binding.tabellaRecord);
    if (tabella == nullptr || record == nullptr) return 0;
    for (int i = 0; i < 4; ++i) {
        if (tabella->record[i] != record) continue;
        std::string_view d = descrizioneCampoLog(static_cast<RecordLog>(i), offset);
        if (d.empty() || testo == nullptr) return 0;
        // Copied as a terminated text is: up to its first terminator, cut to the buffer.
        d = d.substr(0, std::min(d.find('\0'), size_t{calclog::LUNGHEZZA_DESCRIZIONE_LOG - 1}));
        std::memcpy(testo, d.data(), d.size());
        testo[d.size()] = '\0';
        return static_cast<int>(d.size());
    }
    return 0;
}

int fnCancellaRigheLogBusta(const char* chiaveBusta, int archivio, int sezione) {
    return calclog::fnCancellaRigheLog(chiaveBusta, archivio, sezione, erroreArchivioLog);
}

void sbScriviRigaLog(const char* chiaveBusta, int sezione, int riga, const char* testo,
                     int archivio) {
    calclog::sbScriviRigaLogArchivio(chiaveBusta, sezione, riga, testo, archivio,
                                     erroreArchivioLog);
}

int fnBackupLogBusta(const char* chiaveBusta, int sorgente, int destinazione) {
    return calclog::fnCopiaRigheLog(chiaveBusta, sorgente, destinazione,
                                    "Errore <{}> in scrittura backup log", erroreArchivioLog);
}

int fnRipristinoLogBusta(const char* chiaveBusta, int sorgente, int destinazione) {
    return calclog::fnCopiaRigheLog(chiaveBusta, sorgente, destinazione,
                                    "Errore <{}> in ripristino backup log", erroreArchivioLog);
}

void sbCancellaLogBusta(CalcoloBustaContext* ctx) {
    calclog::cancella_log(fnLogCalcoliContesto(ctx));
}

int fnRiportaLogBusta(CalcoloBustaContext* ctx, char* busta, int tipoMotore, int finale,
                      int ditta) {
    return calclog::riporta_db_log(fnLogCalcoliContesto(ctx), busta, tipoMotore, finale, ditta);
}

}  // namespace kal::payslip
