#pragma once
// The temporary increase of the family allowance (July 2021 to February 2022) as INPS
// communicated it in the employee's F data: for a month, a pair of a monthly and a daily amount
// for the first increase (pay item 10445) and for the second (pay item 10446). The monthly amount
// is also the ceiling of the item in the month: a payslip never pays more of it in the month.

namespace kal::payslip {

// The first pair of the month (year, month, employee): July to December from the F data of the
// same year, January and February from those of the year before; other months have none. The
// amounts go to `mensile` and `giornaliero` (either may be null); 1 when both amounts of the pair
// are non-zero, else 0 (the outputs then cleared).
int fnImportiIncrementoDatiF(int anno, int mese, int dipendente, char* mensile, char* giornaliero);
// The same for the second pair.
int fnImportiIncrementoDatiFSecondaVoce(int anno, int mese, int dipendente, char* mensile,
                                        char* giornaliero);

}  // namespace kal::payslip
