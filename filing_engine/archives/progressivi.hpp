#pragma once
// The next progressive number of a key in the declaration archives: each answers the highest
// progressive in use + 1, 1 when none, -1 when the archive does not open.

namespace kal::filing {

// Third progressive (36) under the key's kind, period, position, worker and first two progressives.
int fnProssimoProgressivoTele(const char* chiave, const char* archivio);
// Integer at 16 under kind, period and position (tele_da-style archives).
int fnProssimoProgressivoTeleDA(const char* chiave, const char* archivio);
// Integer at 18 under kind, period, position and integer at 16 (tele_cig-style archives).
int fnProssimoProgressivoTeleCig(const char* chiave, const char* archivio);
// As fnProssimoProgressivoTele on the company's tele_r, reusing the record of a 'C' key with the
// same integers at 93 and 95, or of an 'E' key with the event number at 110.
int fnProssimoProgressivoTeleR(const char* parametri, const char* chiave, int evento);
// The 2-byte integer right after the prefix in the last record whose key begins with the prefix,
// + 1; 1 when none; -1, without a message, when the archive does not open.
int fnCercaUltimo(const char* prefisso, const char* archivio, int lunghezzaPrefisso);

}  // namespace kal::filing
