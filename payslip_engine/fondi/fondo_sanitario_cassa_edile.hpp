#pragma once
// The construction workers' health fund of a payslip: the company share (SANICE) and the worker's
// share (SANICD), an hourly pay times the month's hours (with a monthly minimum of hours shared
// among the month's payslips) at the fund's rate, placed in their pay-item rows and, under the
// new fund calculation, on the payslip's fund rows.

namespace kal::payslip {

struct CalcoloBustaContext;

// The fund's amount for `lato` (1 company, 2 worker) into `risultato` (7-byte decimal) from the
// context's rows. 0 done; 1 stopped (message shown).
int sbCalcolaFondoSanitarioCassaEdile(CalcoloBustaContext* ctx, char* risultato, int lato);
// Places the amount into the row of the personalisation ("SANICE", "SANICD", "ARFSAE").
void sbImpostaRigaCausaleFondoSanitario(CalcoloBustaContext* ctx, const char* importo,
                                        const char* personalizzazione);
// The health-fund step of the pay-item computation's closing steps. 0 done; 1 stopped.
int sbFondoSanitarioCausali(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
