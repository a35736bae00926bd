#pragma once
// The tourism bonus of 2023 (item BONTUR): a supplement on the hours of night work and of work on
// Sundays and holidays done from 1 June to 21 September 2023 by the employees who asked for it
// and whose 2022 income did not pass 40,000.00 euro. The qualifying hours of the attendance sheets
// not yet paid become the quantity of the BONTUR row; its percentage comes from the item's
// definition and its amount from the ordinary valuation of the row.

namespace kal::payslip {

struct CalcoloBustaContext;

// On a base payslip of number 0 whose pay period lies between 1 June and 31 December 2023: the
// BONTUR row with the hours of the months from the one after the last bonus paid (June when
// none) up to the payslip's month, September at the latest. The two last arguments are not used.
void sbCalcolaBonusTurismo(CalcoloBustaContext* ctx, const char* busta, void* riservato1,
                           void* riservato2);

// Adds to `totale` (7-byte decimal) the qualifying hours of the employee's attendance days of
// the months (September only up to the 21st), counted the employee's way ('1' the hours of the
// event, '2' the day's worked hours; any other way counts no night work). Answers -1.
int fnOreBonusTurismo(int anno, int primoMese, int ultimoMese, char modo, const char* busta,
                      char* totale);

// 1 when an earlier base payslip of the employee in the months carries a BONTUR item, with the
// month of the last one into `mese`; 0 otherwise.
int fnMeseUltimoBonusTurismo(int anno, int primoMese, int ultimoMese, const char* busta, int* mese);

}  // namespace kal::payslip
