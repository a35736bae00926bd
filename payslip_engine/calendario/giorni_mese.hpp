#pragma once
// Day counts of the accrual month that several computations share: the working days by the
// employee's calendar with hiring and termination inside the month, whether the month is partial
// for the monthly accruals, its ratio, the days outside the employment, and the hourly and daily
// pay of a monthly amount.

namespace kal::payslip {

struct CalcoloBustaContext;

// The working days of the period month by the employee's calendar into `giorni`: 0 counted, 1 the
// calendar archive could not be opened (told; `giorni` untouched).
int fnGiorniLavorativiCalendarioMese(CalcoloBustaContext* ctx, int* giorni);
// The same count for a payslip outside a calculation: the calendar of the master's code for
// `anno` with the company's patron saint, the payslip's hiring and termination in `mese`; the
// master's days of the month when the calendar has no record of the year. `giorni` is 0 when the
// calendar archive cannot be opened (told).
void sbGiorniLavorativiCalendarioMese(const char* ditta, const char* anagrafica, const char* busta,
                                      int anno, int mese, int* giorni);
// 1 when the month is partial for the monthly accruals (company and master set to accrue them by
// month) or for the accrual of holidays ('F') or leave ('P'); else 0.
int fnMeseParzialeRateiMensili(const CalcoloBustaContext* ctx);
int fnMeseParzialeMaturazione(const CalcoloBustaContext* ctx, char tipo);
// For a partial month: 1 and the month's days over the employment days into `rapporto` (7-byte
// decimal, rounded to the currency); 0 otherwise.
int fnRapportoGiorniMeseParziale(const CalcoloBustaContext* ctx, char* rapporto);
// The days of the period month outside the employment whose calendar kind is 'F', 'L', 'X' or
// 'Y', for a month partial for the accrual of that kind; 0 otherwise or when the calendar cannot
// be read.
int fnGiorniFuoriRapportoMese(CalcoloBustaContext* ctx, char tipo);
// Hourly and daily pay of a monthly amount (7-byte decimals) by the master's hours and days.
void sbPagaOrariaGiornaliera(const char* anagrafica, const char* riservato, char tipoPaga,
                             const char* importo, char* oraria, char* giornaliera);

}  // namespace kal::payslip
