#pragma once
// The October 2023 payslip settles the difference between 30 % and 80 % of pay for the parental
// leave of January to June 2023: at the immission the leave periods are collected per child into
// the work archive busres30 and limited to 30 days per child.

#include <cstdint>

#include "platform/core/decimale.hpp"

#include <vector>

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 for an October 2023 payslip that settles the difference: a base payslip numbered 0, or an
// additional one numbered 0 with option 'N' of an employee with a termination payslip in the last
// twelve months.
int fnBustaIdoneaOttobre2023(CalcoloBustaContext* ctx, const char* busta);

// The leave at 30 % of January to June 2023 collected from the employee's 2023 payslips of
// January to July (company record, busres30 path, October payslip): one record per leave item of
// a base payslip. 1 when some was collected, 0 none; -1 when a leave statement of kind 'N' of
// those months is met, whose leave rows this engine cannot read (the run stops with a message).
int fnRaccogliCongediAl30_2023(const char* ditta, const char* percorso, const char* busta);
// One collected record: the October payslip's key and next sequence, the leave's month and year,
// dates, child, daily amount and days, the source payslip's key, and the two amounts. 1.
int fnScriviRecordCongedoAl30(const char* percorso, const char* busta, int mese, int anno,
                              int32_t inizio, int32_t fine, const char* codice,
                              core::Dec giornaliero, core::Dec giorni, const char* chiaveSorgente,
                              char* record);
// Days x daily amount at 30 % and at 80 %, each rounded to the currency.
void sbCalcolaImportiCongedo(char* record);
// The 30-day limit per child less the days already paid at 80 % in July to September 2023, only
// for leave before the child's sixth birthday: records beyond it are cut or marked 'S' (to be
// deleted); a child of the family archive not marked for the 80 % month has all marked. 0, or -1
// when a statement of kind 'N' stops the run.
int fnLimitaCongediAl30Giorni(const char* ditta, const char* percorso, const char* busta);
// The days of the child (16-character tax code) already paid at 80 % in the 2023 base payslips
// of July (August for a company of the shifted month) to September, added to `giorni`. 0, or -1
// as above.
int sbGiorniCongedoAl80Pagati(const char* ditta, const char* busta, const char* codice,
                              core::Dec* giorni);

// The October payslip's records of the archive, in key order.
std::vector<std::vector<char>> recordBusta(const char* percorso, const char* busta);

}  // namespace kal::payslip
