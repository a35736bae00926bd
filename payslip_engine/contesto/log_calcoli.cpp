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
#include "platform/calctrace/testi_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustelog.hpp"
#include "platform/isam/isam.hpp"

namespace kal::payslip {

namespace {

using calclog::LUNGHEZZA_RECORD_LOG;
namespace bl = pds::bustelog;
static_assert(bl::tracciato.lunghezza == LUNGHEZZA_RECORD_LOG);

// Module-wide values of the log: rewritten by every operation, which come one at a time.
struct StatoLog {
    calclog::TabellaRecordLog tabella;
    calclog::AreaLavoroLog area;
    int flag = 0;
    // The callbacks as the binding names them: variables whose addresses are registered once.
    calclog::FnImpostaFlagLog impostaFlag = sbImpostaFlagLog;
    calclog::FnLeggiFlagLog leggiFlag = fnLeggiFlagLog;
    calclog::FnDescrizioneCampoLog descrivi = fnDescrizioneCampoLog;
    calclog::FnCancellaRigheLogBusta cancella = fnCancellaRigheLogBusta;
    calclog::FnScriviRigaLog scrivi = sbScriviRigaLog;
    calclog::FnCopiaLogBusta backup = fnBackupLogBusta;
    calclog::FnCopiaLogBusta ripristino = fnRipristinoLogBusta;
    uint32_t hTabella = 0, hArea = 0, hImpostaFlag = 0, hLeggiFlag = 0, hDescrivi = 0,
             hCancella = 0, hScrivi = 0, hBackup = 0, hRipristino = 0;

    StatoLog() {
        hTabella = core::registraHandle(&tabella);
        hArea = core::registraHandle(&area);
        hImpostaFlag = calclog::registraCallbackLog(&impostaFlag);
        hLeggiFlag = calclog::registraCallbackLog(&leggiFlag);
        hDescrivi = calclog::registraCallbackLog(&descrivi);
        hCancella = calclog::registraCallbackLog(&cancella);
        hScrivi = calclog::registraCallbackLog(&scrivi);
        hBackup = calclog::registraCallbackLog(&backup);
        hRipristino = calclog::registraCallbackLog(&ripristino);
    }
};

StatoLog& statoLog() {
    static StatoLog s;
    return s;
}

// The search key of a payslip's log records: the payslip key, the section, line 0.
void chiaveRicerca(char* record, const char* chiaveBusta, int sezione) {
    std::memset(record, 0, LUNGHEZZA_RECORD_LOG);
    std::memcpy(pds::posto(record, bl::BL_CHIAVE_BUSTA), chiaveBusta,
                bl::BL_CHIAVE_BUSTA.lunghezza);
    pds::setIntero(record, bl::BL_SEZIONE, sezione);
    pds::setIntero(record, bl::BL_RIGA, 0);
}

bool stessaBusta(const char* record, const char* chiaveBusta) {
    return std::memcmp(pds::posto(record, bl::BL_CHIAVE_BUSTA), chiaveBusta,
                       bl::BL_CHIAVE_BUSTA.lunghezza) == 0;
}

void erroreArchivioLog(const char* formato) {
    sbErroreBusta(99, fmt::format(fmt::runtime(formato), isam::get_iserrno()).c_str());
}

// Copies the payslip's log records from one archive to the other, every section included (the
// walk starts below the lowest section, so that lines filed under a negative section are kept
// too). -1 when at least one record was copied, 0 when none; a failed write stops the copy.
int fnCopiaRigheLogBusta(const char* chiaveBusta, int sorgente, int destinazione,
                         const char* messaggio) {
    char record[LUNGHEZZA_RECORD_LOG];
    chiaveRicerca(record, chiaveBusta, INT16_MIN);
    int copiato = 0;
    int rc = isam::isamrg(sorgente, record, 0);
    while (rc == 0 && stessaBusta(record, chiaveBusta)) {
        copiato = -1;
        if (isam::isamwa(destinazione, record) != 0) {
            erroreArchivioLog(messaggio);
            break;
        }
        rc = isam::isamrn(sorgente, record, 0);
    }
    return copiato;
}

}  // namespace

namespace {

// The binding of a payslip over the record table behind `tabella`: the log archives of the
// payslip's year, the module's work area and callbacks.
LogCalcoliBinding legamePerTabella(uint32_t tabella, const char* busta) {
    StatoLog& s = statoLog();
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
    StatoLog& s = statoLog();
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
        const std::string_view d = descrizioneCampoLog(static_cast<RecordLog>(i), offset);
        if (d.empty()) return 0;
        return calclog::astrcpy(testo, std::string(d).c_str());
    }
    return 0;
}

int fnCancellaRigheLogBusta(const char* chiaveBusta, int archivio, int sezione) {
    char record[LUNGHEZZA_RECORD_LOG];
    chiaveRicerca(record, chiaveBusta, sezione);
    int rc = isam::isamrg(archivio, record, 0);
    while (rc == 0 && stessaBusta(record, chiaveBusta) &&
           pds::intero(record, bl::BL_SEZIONE) == sezione) {
        if (isam::isamdr(archivio, record) != 0) {
            erroreArchivioLog("Errore <{}> in cancellazione archivio log");
        }
        rc = isam::isamrn(archivio, record, 0);
    }
    return rc;
}

void sbScriviRigaLog(const char* chiaveBusta, int sezione, int riga, const char* testo,
                     int archivio) {
    char record[LUNGHEZZA_RECORD_LOG] = {};
    std::memcpy(pds::posto(record, bl::BL_CHIAVE_BUSTA), chiaveBusta,
                bl::BL_CHIAVE_BUSTA.lunghezza);
    pds::setIntero(record, bl::BL_SEZIONE, sezione);
    pds::setIntero(record, bl::BL_RIGA, riga);
    base::cfinit(record, bl::BL_TESTO.offset, bl::BL_TESTO.lunghezza, base::TIPO_CARATTERI);
    if (testo != nullptr) {
        std::memcpy(pds::posto(record, bl::BL_TESTO), testo,
                    strnlen(testo, bl::BL_TESTO.lunghezza));
    }
    if (isam::isamwa(archivio, record) != 0) {
        erroreArchivioLog("Errore <{}> in scrittura file log");
    }
}

int fnBackupLogBusta(const char* chiaveBusta, int sorgente, int destinazione) {
    return fnCopiaRigheLogBusta(chiaveBusta, sorgente, destinazione,
                                "Errore <{}> in scrittura backup log");
}

int fnRipristinoLogBusta(const char* chiaveBusta, int sorgente, int destinazione) {
    return fnCopiaRigheLogBusta(chiaveBusta, sorgente, destinazione,
                                "Errore <{}> in ripristino backup log");
}

void sbCancellaLogBusta(CalcoloBustaContext* ctx) {
    calclog::cancella_log(fnLogCalcoliContesto(ctx));
}

int fnRiportaLogBusta(CalcoloBustaContext* ctx, char* busta, int tipoMotore, int finale,
                      int ditta) {
    return calclog::riporta_db_log(fnLogCalcoliContesto(ctx), busta, tipoMotore, finale, ditta);
}

}  // namespace kal::payslip
