/*
 * Stores and retrieves numbered rows belonging to a payslip, as a thin layer over the generic
 * work-record functions. A row is addressed by the payslip's key plus a 16-bit row number, both
 * placed in a caller-supplied buffer before the read. A status byte starts as 'N' in a freshly
 * prepared row and becomes 'S' on confirmation.
 */
#include "payslip_engine/bus_causa.hpp"

#include <cstring>

#include "payslip_engine/archivi_lavoro.hpp"
#include "platform/core/codifiche.hpp"

namespace kal::payslip {

void sbChiaveBusCausa(const char* busta, char* record) {
    sbChiaveBusta(busta, record);
}

// The buffer must hold bus_causa::LUNGHEZZA bytes; it is cleared first, so nothing from a previous
// row survives beside the key.
int fnLeggiBusCausa(const char* percorso, const char* busta, int riga, char* record) {
    std::memset(record, 0, bus_causa::LUNGHEZZA);
    sbChiaveBusCausa(busta, record);
    core::salvaInt16(record + bus_causa::RIGA, static_cast<int16_t>(riga));
    return fnLeggiRecordLavoro(percorso, record);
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
    return fnConfermaOCancellaLavoroBusta(percorso, busta, bus_causa::STATO, cancella);
}

// A result of 0 also covers a row number of 0 or less and a row that was not read, so it does not
// prove a write.
int fnConfermaRecordBusCausa(const char* percorso, const char* busta, int riga) {
    if (riga <= 0) return 0;
    char record[bus_causa::LUNGHEZZA];
    if (fnLeggiBusCausa(percorso, busta, riga, record) != 1) return 0;
    record[bus_causa::STATO] = 'S';
    return fnScriviRecordBusCausa(percorso, record);
}

int fnCopiaRecordBusCausa(const char* sorgente, const char* destinazione, const char* busta) {
    return fnCopiaRecordLavoroBusta(sorgente, destinazione, busta);
}

int fnAzzeraRecordArchivioLavoro(char* record) {
    return fnAzzeraRecordLavoro(9, record, bus_causa::LUNGHEZZA);
}

// Only a read result of 0 prepares a blank row, in memory alone: the caller must write it. Any
// other result returns with the record as the read left it.
int fnLeggiAzzeraBusCausa(const char* percorso, const char* busta, int riga, char* record) {
    const int esito = fnLeggiBusCausa(percorso, busta, riga, record);
    if (esito != 0) return esito;
    fnAzzeraRecordArchivioLavoro(record);
    // Key, status and row number go in after the reset, which is given the whole record.
    sbChiaveBusCausa(busta, record);
    record[bus_causa::STATO] = 'N';
    core::salvaInt16(record + bus_causa::RIGA, static_cast<int16_t>(riga));
    return 0;
}

int fnLeggiCodiceBusCausa(int azienda, const char* percorso, const char* busta, int riga,
                          char* codice) {
    // Blanking first means any result but 1 leaves spaces. No terminator is added.
    std::memset(codice, ' ', bus_causa::LUNGHEZZA_CODICE);
    char proprio[LUNGHEZZA_PERCORSO];
    if (percorso == nullptr || *percorso == '\0') {
        if (fnPathArchivioBusCausa(azienda, proprio) <= 0) return 0;
        percorso = proprio;
    }
    char record[bus_causa::LUNGHEZZA];
    const int esito = fnLeggiBusCausa(percorso, busta, riga, record);
    if (esito == 1) std::memcpy(codice, record + bus_causa::CODICE, bus_causa::LUNGHEZZA_CODICE);
    return esito;
}

int fnLeggiBusCausaSuccessivo(const char* percorso, const char* busta, int* handle, char* record,
                              int chiave) {
    return fnLeggiLavoroSuccessivo(percorso, busta, handle, record, chiave, 24, 16);
}

}  // namespace kal::payslip
