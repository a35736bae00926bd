#pragma once
// The progressive totals of a worker's hiring exemption already reached before the record in
// work: those of the worker's records of the previous month and of his other records of the same
// month (tele_r 1637 quotas, 1644 available, 1658 applied, 1665 recovered; 7-byte decimals).

namespace kal::filing {

// Walks the worker's mtele "DC" records of the month before the worker record's month, then his
// records of that month other than the record itself (progressive 32), and copies the four totals
// of each tele_r that can be read into the outputs (any may be null; the last record wins). With
// a positive `tipo` only records whose exemption kind (tele_r 1692) is that kind count. 0.
int sbProgressiviEsoneroPrecedenti(int azienda, const char* recordLavoratore, char* quote,
                                   char* capienze, char* applicati, char* recuperi, int tipo);

}  // namespace kal::filing
