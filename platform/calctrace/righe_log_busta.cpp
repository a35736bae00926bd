#include "platform/calctrace/righe_log_busta.hpp"

#include <cstdint>
#include <cstring>

#include "platform/base/campi.hpp"
#include "platform/calctrace/record_log.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/bustelog.hpp"
#include "platform/isam/isam.hpp"

namespace kal::calclog {

namespace {

namespace bl = pds::bustelog;
static_assert(bl::tracciato.lunghezza == LUNGHEZZA_RECORD_LOG);

// The search key of a payslip's log lines: the payslip key, the section, line 0.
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

}  // namespace

int fnCancellaRigheLog(const char* chiaveBusta, int archivio, int sezione,
                       SegnalaErroreLog segnala) {
    char record[LUNGHEZZA_RECORD_LOG];
    chiaveRicerca(record, chiaveBusta, sezione);
    int rc = isam::isamrg(archivio, record, 0);
    while (rc == 0 && stessaBusta(record, chiaveBusta) &&
           pds::intero(record, bl::BL_SEZIONE) == sezione) {
        if (isam::isamdr(archivio, record) != 0 && segnala != nullptr)
            segnala("Errore <{}> in cancellazione archivio log");
        rc = isam::isamrn(archivio, record, 0);
    }
    return rc;
}

int cancellaRigheBusta(const char* chiaveBusta, int archivio) {
    char record[LUNGHEZZA_RECORD_LOG];
    chiaveRicerca(record, chiaveBusta, 0);
    // The payslip key is the first part of the log's key.
    return isam::cancellaIntervallo(archivio, record, 1);
}

void sbScriviRigaLogArchivio(const char* chiaveBusta, int sezione, int riga, const char* testo,
                             int archivio, SegnalaErroreLog segnala) {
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
    if (isam::isamwa(archivio, record) != 0 && segnala != nullptr)
        segnala("Errore <{}> in scrittura file log");
}

// The walk starts below the lowest section, so that lines filed under a negative section are
// copied too.
int fnCopiaRigheLog(const char* chiaveBusta, int sorgente, int destinazione, const char* messaggio,
                    SegnalaErroreLog segnala) {
    char record[LUNGHEZZA_RECORD_LOG];
    chiaveRicerca(record, chiaveBusta, INT16_MIN);
    int copiato = 0;
    int rc = isam::isamrg(sorgente, record, 0);
    while (rc == 0 && stessaBusta(record, chiaveBusta)) {
        copiato = -1;
        if (isam::isamwa(destinazione, record) != 0) {
            if (segnala != nullptr) segnala(messaggio);
            break;
        }
        rc = isam::isamrn(sorgente, record, 0);
    }
    return copiato;
}

}  // namespace kal::calclog
