#pragma once
// A collaborator of a year found by tax code in a people archive.

namespace kal::filing {

// Reads the people archive `percorso` in code order from record kind 'A', code `primoNumero` and
// `anno`; the first record of kind 'A' of the year `anno` whose tax code (16 characters at 60)
// is `codiceFiscale` is copied into `record` (2,048 bytes), `trovato` set to 1 and its code
// returned. -1 when none or when the archive does not open (`trovato` then 0).
int fnCercaCollaboratorePerCodiceFiscale(int azienda, int anno, const char* codiceFiscale,
                                         int primoNumero, int* trovato, char* record,
                                         const char* percorso);

}  // namespace kal::filing
