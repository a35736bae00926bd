#pragma once
// The totals of a computed payslip: every amount of the payslip and of its two companion records
// rounded to the currency unit, the tax relief item SGRMAR and the suspended withholdings of an
// employee whose taxes are suspended.

namespace kal::payslip {

struct CalcoloBustaContext;

// Rounds the payslip's amounts, the new-adjustment amounts and the SBuste amounts of the context;
// a negative re-proportioned total without RETFIG items clears the contribution bases.
void sbArrotondaTotaliBusta(CalcoloBustaContext* ctx);
// The same rounding on the records given (nothing is cleared).
void sbArrotondaTotaliBustaRecord(CalcoloBustaContext* ctx, char* busta, char* datiNuovoConguaglio,
                                  char* datiSBuste);

// The SGRMAR relief of an employee whose supplementary master asks for it: 0 when it does not,
// else the answer of the last row setter.
int sbValorizzaCausaleSgrmar(CalcoloBustaContext* ctx);

// The suspended withholdings of an employee whose taxes are suspended: the month's income tax
// into IRPSOS, the regional and municipal surcharge rows into REGSOS and COMSOS.
void sbTotaliCausaliSospese(CalcoloBustaContext* ctx);

// The bases of the payslip cleared before an additional month paid in the month's payslip is
// valued again: TFR base, contribution base and IRPEF base through the calculation log, the other
// bases, the gross total and the month's work amount directly; the log section of the additional
// pays is emptied.
void sbAzzeraImponibiliMensilitaAggiuntive(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
