#pragma once
// The agricultural company blocks of the declaration (former DMAG): one record of the shared
// archive "/usr/lav/base/ateldmag" for every INPS position, user company (CIDA) and labour type
// that has agricultural workers in the month, rebuilt from the month's "MC" worker records of
// mtele; and the count of the fixed-term (OTD) and open-ended (OTI) agricultural workers of a
// position, with one line per worker for the desk's detail window.

#include <cstdint>

#include "filing_engine/run/esportazione.hpp"

namespace kal::filing {

// Deletes the company's blocks of the run's period (year 19, month 21, company 111 of the
// parameter record), only those of the position filter at 471 when it is set. A failed delete is
// shown and the walk goes on. 0 done (also when nothing was deleted); 1 when ateldmag does not
// open.
int fnRecordAziendaDmag_Cancella(const char* parametri);

// Writes one block for every "MC" worker record of the period (of the position filter when set),
// added or rewritten, so that workers sharing position, CIDA and labour type give one block. A
// failed write is shown and the walk goes on. 0 done; 1 when an archive does not open or a write
// failed.
int fnRecordAziendaDmag_Ricostruisci(const char* parametri);

// Writes the block of one "MC" worker record of the company (year, month, position, CIDA and
// labour type of the record). Nothing is deleted. 0 written; 1 when ateldmag does not open or the
// write fails.
int ExDmag_fnRecordAziendaDmag_RicostruisciSingolo(int azienda, const char* recordLavoratore);

// Counts the OTD (labour type "1") and OTI ("2") workers of the month's "MC" records of the
// 10-character position, each worker once, and writes one 512-byte line per worker (code 0,
// surname 16, first name 46, labour type 66, blanks after) into the work archive `archivioLavoro`.
// Both counts start at 0. 0 done, also when mtele does not open (shown, counts 0); 1 when a line
// could not be written (the walk stops there, the counts keep the workers counted so far).
int ExDmag_fnDettaglio_OtdOti_Elabora(const char* archivioLavoro, int azienda, int anno, int mese,
                                      const char* posizioneInps, int* contatoreOtd,
                                      int* contatoreOti);

}  // namespace kal::filing

extern "C" {

// The declaration editor's rebuild of the block of an agricultural worker it has just saved.
KAL_FILING_ESPORTA int32_t
ExDmag_fnRecordAziendaDmag_RicostruisciSingoloW32(int32_t azienda, const char* recordLavoratore);
// The OTD/OTI counts and detail lines of the agricultural company declaration section.
KAL_FILING_ESPORTA int32_t ExDmag_fnDettaglio_OtdOti_ElaboraW32(const char* archivioLavoro,
                                                                int32_t azienda, int32_t anno,
                                                                int32_t mese, const char* posizione,
                                                                int32_t* contatoreOtd,
                                                                int32_t* contatoreOti);
}
