#pragma once
// The maintenance exports of the declaration engine that the desk runs on the selected companies:
// the adaptation of older tele_rv data and the index additions done when a job starts.

#include <cstdint>

#include "filing_engine/driver/esportazioni.hpp"

extern "C" {

// For each selected company (its code stored at 111 of the parameters) moves the period's
// tele_rv "BC" records without a collaborator to the payees; stops at the first company that
// fails. Always 0; the progress window is not used.
KAL_FILING_ESPORTA int32_t fnAdeguaArchivioTele_RVW32(int32_t numeroDitte,
                                                      const char* pathListaDitte, char* parametri,
                                                      uint32_t finestraProgresso);

// Adds the missing keys of mtele and tele_r of each selected company that has a labour-area
// company record. The sum of the additions' results: 0 when nothing was needed or all succeeded.
KAL_FILING_ESPORTA int32_t
fnArchiviUniemens_AggiungiNuovoIndiceToolbarNavW32(int32_t numeroDitte, const char* pathListaDitte);

// Adds key 2 of the company's tele_rv when it is the key asked for and is missing. 0, or 1 when
// the addition failed (shown).
KAL_FILING_ESPORTA int32_t fnArchiviUniemens_TeleRV_AggiungiNuovoIndiceW32(int32_t azienda,
                                                                           int32_t indice);

}  // extern "C"
