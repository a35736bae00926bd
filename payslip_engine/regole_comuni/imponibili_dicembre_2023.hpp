#pragma once
// The INPS base of a stored payslip (its own, else the sector entity's of its other data, else
// its alternative base) and the sums of those bases over months of the year, with the December
// 2023 supplement they give to the employees paid item 10624 in November; the existence of a
// payslip in the company's archive; the code of the employee's dipf data.
//
// Routines of contributi/imponibili_dicembre_2023 that stages below the contributions apply too, so
// they sit here, in the folder of the rules the stages share, where every stage that uses them can
// see them.

namespace kal::payslip {

// 1 when the company's payslip archive holds a payslip with the key of `chiave`; 0 when not or
// when the archive cannot be opened.
int fnLeggiBustaPagaAzienda(int ditta, const char* chiave);

}  // namespace kal::payslip
