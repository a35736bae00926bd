#pragma once
// Linked payslips and waiting days. A sickness, maternity or injury event is paid through event
// payslips linked to the worker's base payslip, and may span several of them over several
// months: sickness and maternity payslips (kinds 'M' and 'N') lie in "buste", injury payslips
// (kind 'I') in "infor", both of the current company folder. The day events of an event payslip
// need the days the same event took in the other linked payslips, the unpaid waiting days of the
// month before and the event's daily amount.

namespace kal::filing {

// The archive of the event payslips.
constexpr int ARCHIVIO_BUSTE = 0;
constexpr int ARCHIVIO_INFORTUNI = 1;
// The linked payslips looked at: those after the payslip, those before it.
constexpr char COLLEGATE_SEGUENTI = 'N';
constexpr char COLLEGATE_PRECEDENTI = 'R';

// Days the event of the payslip `busta` took in its other linked payslips of `archivio`: with
// COLLEGATE_SEGUENTI those after it up to the declaration period of `parametri`, with
// COLLEGATE_PRECEDENTI those of its month and the month before up to it (for "buste" with the
// waiting days of the month before). 0 when the archive cannot be opened (shown).
int fnGiorniEventiCollegati(const char* busta, const char* parametri, int archivio, char modo);

// The waiting days (items of class "MCAREN" or "CARRIM", from their start to their end date) of
// the employee's base payslips of the month before the payslip's month; -1 when the payslips
// cannot be opened (shown).
int fnGiorniCarenzaMesePrecedente(const char* busta);

// Waiting and paid days of the employee's event payslips of the month (year and month of
// `busta`) of kind `genere` ('M': kinds 'M' and 'N' in "buste"; 'I': kind 'I' in "infor"), counted
// by the worker's calendar (`bustaBase` the base payslip, `flagClassi` and `classi` the day-class
// cache of sbContaGiorniCalendario), added to `carenza` and `pagati`. Returns the calendar days the
// payslips cover; 0 when the archive cannot be opened (shown).
int fnGiorniEventiMese(const char* ditta, const char* parametri, const char* dipendente,
                       const char* busta, const char* bustaBase, char genere, int& carenza,
                       int& pagati, int* flagClassi, char* classi);

// The daily amount of the event into `importo` (7-byte decimal) when the month's sickness,
// maternity and injury payslips cover the whole month: the base payslip's amount (517) less the
// waiting days at its daily rate (531), over the paid days. Otherwise, or without paid days, the
// amount is left as given.
void sbImportoGiornalieroEventiCollegati(const char* ditta, const char* parametri,
                                         const char* dipendente, const char* busta,
                                         const char* bustaBase, char* importo, int* flagClassi,
                                         char* classi);

// 1 when the period one of the two payslips covers (31 to 35) begins the day after the other's
// ends; else 0.
int fnIsBustePeriodiConsecutivi(const char* busta1, const char* busta2);

}  // namespace kal::filing
