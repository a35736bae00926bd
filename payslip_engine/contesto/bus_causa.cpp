#include "payslip_engine/contesto/bus_causa.hpp"

#include <cstring>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"

namespace kal::payslip {

namespace bc = pds::buscausa;

int fnLeggiBusCausa(const char* percorso, const char* busta, int riga, char* record) {
    return labor::fnLeggiBusCausa(fnCanaleArchivioLavoroBusta(), percorso, busta, riga, record);
}

int fnScriviRecordBusCausa(const char* percorso, const char* record) {
    return fnScriviRecordLavoro(percorso, record);
}

int fnCancellaRecordBusCausaSingolo(const char* percorso, const char* record) {
    return fnCancellaRecordLavoroSingolo(percorso, record);
}

int fnCancellaRecordBusCausa(const char* percorso, const char* busta) {
    return fnCancellaRecordLavoroBusta(percorso, busta, -1, ' ');
}

int fnConfermaOCancellaBusCausaBusta(const char* percorso, const char* busta, int cancella) {
    return fnConfermaOCancellaLavoroBusta(percorso, busta, bc::BC_STATO.offset, cancella);
}

int fnConfermaRecordBusCausa(const char* percorso, const char* busta, int riga) {
    if (riga <= 0) return 0;
    char record[bus_causa::LUNGHEZZA];
    if (fnLeggiBusCausa(percorso, busta, riga, record) != 1) return 0;
    *pds::posto(record, bc::BC_STATO) = 'S';
    return fnScriviRecordBusCausa(percorso, record);
}

int fnCopiaRecordBusCausa(const char* sorgente, const char* destinazione, const char* busta) {
    return fnCopiaRecordLavoroBusta(sorgente, destinazione, busta);
}

int fnAzzeraRecordArchivioLavoro(char* record) {
    return fnAzzeraRecordLavoro(9, record, bus_causa::LUNGHEZZA);
}

int fnLeggiAzzeraBusCausa(const char* percorso, const char* busta, int riga, char* record) {
    const int esito = fnLeggiBusCausa(percorso, busta, riga, record);
    if (esito != 0) return esito;
    fnAzzeraRecordArchivioLavoro(record);
    sbChiaveBusCausa(busta, record);
    *pds::posto(record, bc::BC_STATO) = 'N';
    pds::setIntero(record, bc::BC_RIGA, riga);
    return 0;
}

int fnLeggiCodiceBusCausa(int azienda, const char* percorso, const char* busta, int riga,
                          char* codice) {
    std::memset(codice, ' ', bus_causa::LUNGHEZZA_CODICE);
    char proprio[LUNGHEZZA_PERCORSO];
    if (percorso == nullptr || *percorso == '\0') {
        if (fnPathArchivioBusCausa(azienda, proprio) <= 0) return 0;
        percorso = proprio;
    }
    char record[bus_causa::LUNGHEZZA];
    const int esito = fnLeggiBusCausa(percorso, busta, riga, record);
    if (esito == 1)
        std::memcpy(codice, pds::posto(record, bc::BC_CODICE), bus_causa::LUNGHEZZA_CODICE);
    return esito;
}

int fnLeggiBusCausaSuccessivo(const char* percorso, const char* busta, int* handle, char* record,
                              int chiave) {
    return fnLeggiLavoroSuccessivo(percorso, busta, handle, record, chiave, bc::BC_CHIAVE_24.offset,
                                   bc::BC_CHIAVE_24.lunghezza);
}

}  // namespace kal::payslip
