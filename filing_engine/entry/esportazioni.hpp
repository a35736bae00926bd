#pragma once
// The exported routines of the declaration engine whose bodies are built, under the names its
// callers bind. Each forwards its arguments to one routine of the engine. Integers are 32-bit;
// texts and records are the caller's buffers; window handles are handles of the process-wide
// handle table.

#include <cstdint>

#include "filing_engine/archives/report.hpp"
#include "filing_engine/monthly/risultato_con_messaggi.hpp"

#define KAL_FILING_ESPORTA __attribute__((visibility("default")))

extern "C" {

KAL_FILING_ESPORTA int32_t fnGiorniNelMeseW32(int32_t mese, int32_t anno);
KAL_FILING_ESPORTA int32_t fnCercaUltimoW32(const char* prefisso, const char* archivio,
                                            int32_t lunghezzaPrefisso);
KAL_FILING_ESPORTA int32_t fnGetNomeGiornoW32(int32_t anno, int32_t mese, int32_t giorno,
                                              char* nome, int32_t lunghezza);
KAL_FILING_ESPORTA int32_t fnTipoLavoratoreSportSpettacoloW32(const char* recordMtele);
KAL_FILING_ESPORTA int32_t fnArchiviUniemens_CancellazioneW32(char* parametri, int32_t sezione,
                                                              uint32_t finestraProgresso,
                                                              int32_t tutti, int32_t datiAzienda,
                                                              const char* recordLavoratore);
KAL_FILING_ESPORTA kal::filing::RisultatoConMessaggi fnCalcoloMensilizzazioneW32(
    char* parametri, int32_t numeroDitte, const char* pathListaDitte, int32_t numeroDitte2,
    const char* pathListaDitte2, uint32_t hwndProgresso, int32_t* contatoreMessaggi,
    kal::filing::CallbackRigaReport callbackRiga, int32_t mascheraModuli);

// The description of a DM mapping: `lunghezza` bytes of the mapping record from its description
// (at most the 1,021 bytes the record holds) into `descrizione`; untouched when not found.
KAL_FILING_ESPORTA void sbSezioneUniEmens_DescrizioneMappatura(int32_t numero, char* descrizione,
                                                               int32_t lunghezza);

// One routine under two names: copies `lunghezza` bytes from `origine` to `destinazione`; the
// desk uses it to take the text of a report line into its own string.
KAL_FILING_ESPORTA void sbAddressToStringW32(const void* origine, void* destinazione,
                                             int32_t lunghezza);
KAL_FILING_ESPORTA void sbStringToAddressW32(const void* origine, void* destinazione,
                                             int32_t lunghezza);

}  // extern "C"
