#pragma once
// The unemployment allowance (pay items of class "DISINT") in the worker's tele_p record, the
// weeks of the attendance sheet that carry an item, and the pay items of the month's sickness and
// maternity statements (payslips of kinds 'M' and 'N').
//
// Records are the caller's images: company payroll record, employee record, payslip (2,048 bytes)
// and its pay-item record, tele_p work record, run parameters and worker record.

namespace kal::filing {

// Counts into `conteggio` (added to) the weeks of the payslip's employee whose days in the
// attendance archive "pres" of the current folder carry an event of a pay item of class `classe`.
// The month is the payslip's; with 'S' at 424 of the company record it is the month of the
// payslip's period start when the company has 'S' at 569, and the month before the payslip's when
// it has 'V' there (the walk then runs on through the payslip's month, and an event's month flag
// says which of the two months its days belong to). A day counts when its day of the month lies
// from the day of the payslip's period start to the day of its end; a day after the end marks its
// week. Each Saturday closes a week: with days counted it adds one week, unless the Saturday is
// after the end day and the week was marked; the walk stops after a Saturday past the end day.
// Days counted after the last Saturday add one week when the payslip has a termination date.
// 0; 1 when "pres" cannot be opened (shown).
int fnContaSabatiPresenze(const char* recordAzienda, const char* busta, const char* classe,
                          int* conteggio);

// The unemployment allowance into `teleP`: for kinds 'A' and 'B' the payslip's first "DISINT"
// item (amount rounded to the currency and added to 188, its weeks of the attendance sheet added
// to 182, its quantity over the contract table's weekly hours at 100, in percent, rounded to a
// whole number and added to 184); for the other kinds the amount and quantity of item slot
// `indice`. Section flag 51 when 188 is then not zero. A contract table without weekly hours
// gives a rate of 0.
void sbVoceDISINT(char* teleP, const char* dipendente, const char* recordAzienda,
                  const char* parametri, const char* busta, int indice, const char* causali);

// Maps into postings the pay items of the sickness and maternity statements (kinds 'M' and 'N')
// of the payslip's year, employee and month that belong to the payslip (their key at 58 is the
// payslip's) and carry a position number at 850. 0; 1 when "buste" cannot be opened (shown).
int sbMappaBusteMN(char* parametri, const char* recordAzienda, const char* dipendente,
                   const char* supplementari, const char* busta, char* recordLavoratore);

}  // namespace kal::filing
