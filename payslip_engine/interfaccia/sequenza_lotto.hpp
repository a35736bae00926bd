#pragma once
// The calculation sequences of the batch run: a new payslip made for an employee of the run, and
// an existing payslip of the month computed again, each recorded at its end with its calculation
// log.

namespace kal::payslip {

struct CalcoloBustaContext;

// What the host's payslip slot gives the whole run: the day count every payslip takes (0 none),
// the day-count option ('S' a payslip whose working days are set keeps them) and the no-tax-area
// option.
struct OpzioniLottoBusta {
    int giorniLotto = 0;
    char opzioneGiorni = ' ';
    char opzioneNoTax = ' ';
};

// The new payslip of the context's employee, computed and registered. 0 computed and recorded;
// 1 stopped (a check refused, the user cancelled, a step that is not built yet refused by name,
// or the payslip is marked not to be recorded): nothing is recorded; -99 the attendance step
// asks for the whole sequence again. `importoLavoro` is the run's 7-byte work amount (cleared by
// the caller before each employee).
int fnSequenzaCalcoloBusta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                           char* datiBusteCE, const OpzioniLottoBusta& opzioni,
                           char* importoLavoro);

// The context's existing payslip computed again from the employee data it was made with and
// recorded again. Answers 0 recalculated, 1 not (left as it was; a refusal says why).
int sbSequenzaRicalcoloBusta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                             char* datiBusteCE);

// Tells the host (action 36) that the payslip has been registered.
void sbAvvisaHostBustaRegistrata(CalcoloBustaContext* ctx);

// Clears the context's work area of the period tables before they are loaded again: the
// qualification's pay code and its rates and values of the period.
void sbAzzeraAreaTabellePeriodo(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
