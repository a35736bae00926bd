#pragma once
// The municipalities' register for the municipal surtax: a municipality with its companion
// records, and the warning about a municipality merged into another.

namespace kal::collab {

// Reads into `comune` (the 1,635-byte municipality buffer, the 4-character code at its start) the
// municipality of "/usr/base/comuni" by key `chiave` (0 the code) and, by the bits 1, 2 and 4 of
// `parti`, its companion records of "/usr/base/alici1", "alici2" and "alici3". 0 found; 1 when
// a record is missing or an archive does not open (told).
int fnLeggiComuneSub(char* comune, int chiave, int parti);

// With the collaborator's master `anagrafica` and the payslip `busta`: when the municipality
// `codice` (4 characters) was merged into another before the payslip's payment date, one
// information box tells so, with the successor's resolution for the surtax looked for from year
// `anno` back to 2000.
void sbAvvisoComuneSoppressoSub(const char* anagrafica, const char* busta, const char* codice,
                                int anno);

}  // namespace kal::collab
