#pragma once
// The average daily pay of a worker of the categories "PM" and "MF" in a month, from the base and
// additional payslips of the month.

namespace kal::filing {

// For an employee of category "PM" or "MF" (the payslip's other data 508 when filled, else the
// employee's 618): over the employee's payslips of kind 'A' and 'B' of `anno` and `mese` in
// "buste" of the current folder whose pay-item record is read, that neither employee option N nor
// S excludes, whose INPS position (162) is the run's (run parameters 15) and whose other data hold
// an amount at 466, the sum of those amounts is divided by the sum of their days (48; divided by
// the hours divisor 1230 for a part-time payslip), the day sum first rounded to three decimals.
// The quotient, rounded to the currency, goes to tele_p 146; when it is not zero section flag 52
// is raised. A day sum of zero leaves 146 as it was. 0, or 1 when "buste" cannot be opened (shown).
int sbCalcolaRetribuzioneMediaGiornaliera(char* teleP, const char* parametri, int mese, int anno,
                                          const char* dipendente, const char* busta,
                                          const char* altriDati);

}  // namespace kal::filing
