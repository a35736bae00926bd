#include "filing_engine/employees/scansioni_tele_r_tipo_d.hpp"

#include <cstdio>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

constexpr int LUNGHEZZA_TELE_R = 2048;
constexpr char TIPO_D = 'D';
constexpr int ERRORE_APERTURA = 1;

}  // namespace

int fnLeggiTeleRTipoD(const char* parametri, const char* chiaveOrigine, char* record) {
    if (parametri == nullptr || chiaveOrigine == nullptr || record == nullptr) return -1;
    const int azienda = aziendaParametri(parametri);
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/lav/%04d/tele_r", azienda);
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    // An archive that cannot be opened is no record read: the caller must not take the buffer
    // for the worker's record.
    if (!archivio) return archivio.errore() != 0 ? archivio.errore() : ERRORE_APERTURA;
    fnAccessoRecordTeleR(azienda, chiaveOrigine, record, chiaveOrigine[1], ACCESSO_SOLO_CHIAVE);
    record[0] = TIPO_D;
    if (archivio.lunghezzaRecord() != LUNGHEZZA_TELE_R) return -1;
    return isam::isamrk(archivio.handle(), record, 0);
}

}  // namespace kal::filing
