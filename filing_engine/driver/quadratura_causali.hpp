#pragma once
// The exports of the reconciliation window by cause: the desk makes the work file when the
// window opens, fills it for each row it shows, asks for its two totals and deletes it when the
// window closes. Each passes its arguments unchanged to the routine of the same name without the
// ending "W32".

#include <cstdint>

#include "filing_engine/driver/esportazioni.hpp"

extern "C" {

KAL_FILING_ESPORTA int32_t QuadraturaAziCau_fnFileTempCreaW32(const char* percorso);

KAL_FILING_ESPORTA void QuadraturaAziCau_sbFileTempCancellaW32(const char* percorso);

// The sixth argument is the desk's and is not read.
KAL_FILING_ESPORTA int32_t QuadraturaAziCau_fnFileTempScriviW32(
    const char* percorso, int32_t azienda, int32_t anno, int32_t mese, const char* matricola,
    const char* riservato, const char* filtro, int32_t gruppo, int32_t collaboratori);

// The totals are 7-byte decimals.
KAL_FILING_ESPORTA int32_t QuadraturaAziCau_fnElaboraTotaliW32(const char* percorso, char* dare,
                                                               char* avere);

}  // extern "C"
