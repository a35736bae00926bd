#pragma once
// The index check of the declaration archives: older archives gain the keys that the routines
// read by (mtele keys 2 to 4, tele_r keys 1 and 2, key 1 of the other tele archives), and a
// payroll archive missing a key is rebuilt against its template.

namespace kal::filing {

// Opens folder/archive read-only (1 when it cannot) and, when key `chiave` is missing, rebuilds
// it against modelli/archive. 0 otherwise.
int fnVerificaIndiceArchivio(int chiave, const char* archivio, const char* cartella,
                             const char* modelli);

// Adds key `chiave` (its description from the archive's layout) to the company's archive, opened
// exclusively; nothing is done (0) when the exclusive open fails or the key exists. -1 with
// "Errore in aggiunta nuova chiave: %s" when the addition fails.
int fnAggiungiChiaveArchivio(int azienda, const char* archivio, int chiave);

// The additions of one archive by its number of keys (nothing when it cannot be read): key 1 of
// tele_da, tele_cig, tele_p, tele_cg, tele_rv and tele_s that have one key.
int fnAggiungiIndiceArchivioTele(int azienda, const char* archivio);
// mtele keys 2, 3, 4 and tele_r keys 1, 2, each only after the previous one was added.
int fnAggiungiIndiceMteleTeleR(int azienda, const char* archivio);

// The number of keys of the company's archive; -1 when it cannot be opened or read.
int fnNumeroChiaviArchivio(int azienda, const char* archivio);

// The check of a company's declaration archives before its computation: the sum of the
// additions' results; negative means damaged indexes.
int fnVerificaIndiciArchiviTele(int azienda);

}  // namespace kal::filing
