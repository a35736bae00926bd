#pragma once
// The INAIL insurance taxable base of the payslip (payslip decimal 691): the employee's own
// minimum, the cooperative member's base, the INPS or the social-security base, or, for
// part-timers, the paid hours at the better of the contract's tabellar hourly rate and the INAIL
// minimum hourly rate. Every step is written to the calculation log under its field 103.

namespace kal::payslip {

struct CalcoloBustaContext;

inline constexpr int CAMPO_LOG_IMPONIBILE_INAIL = 103;

// Sets payslip decimal 691 of the context's payslip.
void sbCalcolaImponibilePrevidenziale(CalcoloBustaContext* ctx);

// The paid hours times the hourly rate into `risultato` (7-byte decimal). Missing tables or
// calendar leave `risultato` as it is.
void sbImponibileINAILOrario(CalcoloBustaContext* ctx, char* busta, char* risultato);
// The employee's level record of the contract levels table (the master's contract, level letter
// and level progressive, employees' records 'N') into `record` (2,048 bytes): 1 read, 0 not.
int fnLeggiLivelloContratto(const CalcoloBustaContext* ctx, char* record);
// The pay `paga` (7-byte decimal) less the amount the employee's level takes off it; unchanged
// when the level is not in the table.
void fnPagaOrariaMenoLivello(const CalcoloBustaContext* ctx, char* paga);

// The paid hours of the month without the attendance module into `ore` (7-byte decimal): the paid
// quantity of the payslip, the paid hours of the rows, and the days of the payslip's injury,
// sickness and maternity statements. `calendario` is the calendar record of the year (its month
// view is the context's). Opens the log group of field 103, which the caller closes. 0.
int fnOreRetribuiteINAIL(CalcoloBustaContext* ctx, char* busta, const char* calendario,
                         char* ore);

// The paid hours of the month with the attendance module into `ore` (7-byte decimal): the hours
// worked on the sheet within the payslip period (with the events whose items pay them as work),
// the hours of the wage-supplement, solidarity and leave events, and the other absences of a week
// that was also worked. Opens the log group of field 103, which the caller closes. 0; -1 when
// "pres" cannot be opened (no hours, no group opened).
int fnOreRetribuiteINAILPresenze(CalcoloBustaContext* ctx, char* busta, char* ore);

// The days of the payslip's injury statements less their rest days (and their 'S' days with
// `conGiorniS`) into `giorni`. 0; -1 when "infor" cannot be opened (no days).
int fnGiorniProspettoInfortunio(CalcoloBustaContext* ctx, const char* busta,
                                const char* calendario, int conGiorniS, int* giorni);
// The day count of the payslip's maternity statement of type '2' into `giorni`. 0; -1 when
// "buste" cannot be opened (no days).
int fnGiorniProspettoMaternita(const char* busta, int* giorni);
// The three amounts of the payslip's sickness statements, summed into `importo` (7-byte
// decimal). An archive that cannot be opened gives 0.
void sbImportiProspettiMalattia(const char* busta, char* importo);

}  // namespace kal::payslip
