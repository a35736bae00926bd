#pragma once
// The pay base of a pay-item row and its valuation from it: the four pay elements of the payslip
// and the header items, each counted at the row's percentage column, the hourly and daily pay
// drawn from that base, the row valued by its unit and the amount stored with the surcharge rule
// of the items whose percentage is added on top of the pay. The base is built in the context
// (`valutazione.baseRiga`), which the valuation clears before each row.

namespace kal::payslip {

struct CalcoloBustaContext;

// Adds the four pay elements, each at the row's columns 1-4 (the holiday items take the
// contract's holiday-pay base for the first one).
int fnBaseRetributivaCausale(CalcoloBustaContext* ctx, int n);
// Adds the header items at the row's columns 5-14 (the eleventh on whole), then the part-time
// and DISINT adjustments.
int fnBaseRetributivaCausaleElementi(CalcoloBustaContext* ctx, int n);
// The hourly and daily pay of row n from its base (7-byte decimals, both cleared first).
void sbPagaOrariaGiornalieraCausale(CalcoloBustaContext* ctx, int n, char* oraria,
                                    char* giornaliera);
// Values row n (entered with a zero unit value) from its base.
void sbValorizzaCausaleDaBase(CalcoloBustaContext* ctx, int n, char* altriDati, char* lavoro);
// Stores the working amount `lavoro` as the amount of row n, with the surcharge rule.
void sbRegistraImportoCausale(CalcoloBustaContext* ctx, int n, char* lavoro);

// The monthly increase MAGMEN of the employees who receive the share of the additional monthly
// pays month by month, from the pay base of the row (logged on its field when `log` is not 0).
// The result stays as the caller cleared it when the contract record cannot be read.
void sbCalcolaImportoMAGMEN(CalcoloBustaContext* ctx, char* risultato, int log);
// The monthly increase MAGFPA of the holidays, leave and other paid absences of the year at the
// row's hourly pay (logged on its field); the result stays as the caller cleared it when the
// contract record or the employee's numeric card cannot be read.
void sbCalcolaImportoMAGFPA(CalcoloBustaContext* ctx, const char* pagaOraria, char* risultato);
// The monthly TFR accrual MAGTFR, net of the pension-fund share that the employee's exemption
// leaves due, from the pay base of the row (logged on its field). The result stays as the caller
// cleared it when the contract or the general table cannot be read.
void sbCalcolaImportoMAGTFR(CalcoloBustaContext* ctx, char* risultato);
// Values row n when it is one of the MAGMEN, MAGFPA and MAGTFR header rows of an employee whose
// master asks for the accruals month by month: its pay base, then the increase of its kind set as
// the row's amount (a result that is not positive leaves the row as it is).
void sbImpostaRigheMaggiorazioni(CalcoloBustaContext* ctx, int n, const char* anagrafica);
// The MAGMEN, MAGFPA and MAGTFR header rows, without amount, of an employee whose master asks for
// the accruals month by month.
void sbPreparaRigheMaggiorazioni(CalcoloBustaContext* ctx, const char* anagrafica);

}  // namespace kal::payslip
