#pragma once
// The company's severance-pay accrual record of a year.

namespace kal::filing {

// Reads 'A' + year of "/usr/pag/<company>/acctfr" into `record` (128 bytes). 0 found; 1 not
// found or not read (a read failure other than "no such record" is shown); -1 when the archive
// cannot be opened (shown).
int fnLeggiAccantonamentoTFR(int anno, char* record, int azienda);

}  // namespace kal::filing
