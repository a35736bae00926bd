#pragma once
// Section 12 items: amounts of an earlier period, kept in the 'A' records of tele_rv with the
// reference period, the cause of the variation and, when the worker was then under another INPS
// position, that position's data.

#include "filing_engine/posting/voce_dm10.hpp"

namespace kal::filing {

// Writes into the 'A' record the reference period (38 year, 40 month), the data of the earlier
// position (292-308) and the cause at 272; the amounts are the merge's.
void sbImpostaPeriodoPrecedenteVoce(const VoceDM10* voce, char* record);

}  // namespace kal::filing
