#pragma once
// Section 125 of the worker's tele_p record: five dated entries, each a DM10 code, a date and an
// amount. Items of the same code and date add up in one entry.

#include "filing_engine/posting/voce_dm10.hpp"

namespace kal::filing {

constexpr int NUMERO_VOCI_SEZIONE_125 = 5;

// Adds the posting's amount (`Importo`) to the entry of its code and date in `record`, the tele_p
// record held by the posting, or to the first free entry. The date is the last day of the month
// `Valore2` of year `Valore1` for the code "CF03", otherwise the employee's hiring date (56 of the
// employee record of `Anno` and `Dipendente`; no date when the record cannot be read).
// 1 recorded; 0 nothing to record (blank code or zero amount); -1 when the five entries all hold
// other items (the amount is not recorded).
int sbAccumulaVoceTeleP125(const VoceDM10* voce, char* record);

}  // namespace kal::filing
