#pragma once
// The event groups of a worker's tele_r work record as the hiring exemptions use them: group g
// holds the exemption figures of month g (quota, available, applied, excess, carry). Groups 11
// and 12 do not fit the stored tele_r record: the work buffer keeps them at 2168-2251 and the
// worker's tele_r2 record stores them at 351-434. Amounts are 7-byte decimals.

#include <functional>

namespace kal::filing {

// Copies the twelve amounts of groups 11 and 12 from the tele_r work record into tele_r2.
void sbCopiaGruppiEvento11_12Da(const char* teleR, char* teleR2);

// Copies the twelve amounts of groups 11 and 12 from tele_r2 into the tele_r work record.
void sbCopiaGruppiEvento11_12In(char* teleR, const char* teleR2);

// For the groups 1 to n (at most 12) adds their first, second, third and fourth amounts into
// `totale1` to `totale4` and copies the fifth amount of the last of them into `quinto`; any
// output may be null. Returns n (0 for n below 1: nothing is added).
int fnSommaGruppiEvento(const char* teleR, int n, char* totale1, char* totale2, char* totale3,
                        char* totale4, char* quinto);

// Walks, month by month from `daMese` to `aMese` of `anno`, the worker's mtele "DC" records
// (worker code `lavoratore`) of company `azienda`, each with its tele_r work record holding all
// twelve event groups (groups 11 and 12 from its tele_r2): `visita` gets the month, the record and
// the work record. The walk of a month ends at its first record whose tele_r or tele_r2 cannot be
// read.
void sbVisitaRecordDCConGruppiEvento(
    int azienda, int anno, int daMese, int aMese, const char* lavoratore,
    const std::function<void(int mese, const char* record, const char* teleR)>& visita);

}  // namespace kal::filing
