#pragma once
// The absence rows a sickness statement leaves on a payslip: the days (or hours) of the event in
// the payslip's month for an employee paid a fixed monthly amount (ASMALG, ASMALH), and those of
// an earlier month the event began in (ASMMPG, ASMMPH), with the waiting days told apart.

namespace kal::payslip {

struct CalcoloBustaContext;

// The four absence quantities of a statement (7-byte decimals): after the waiting period in the
// payslip's month, the same in the earlier month the event began in, the waiting days in the
// payslip's month, the same in the earlier month. `unita` is the unit of the integration item,
// `forzatura` the employee's unit override (' ', 'H', 'G').
void sbQuantitaAssenzaMalattia(CalcoloBustaContext* ctx, const char* prospetto, char* dopoMese,
                               char* dopoPrecedente, char* carenzaMese, char* carenzaPrecedente,
                               char unita, char forzatura);

// Adds `quantita` (7-byte decimal) to the row of the personalisation (or a free row set up from
// its first definition), capped at the month's divisor: 1 the row stands, 0 nothing was made (no
// row, no definition, an item the payslip's kind may not carry, or a zero quantity).
int fnAggiungiRigaAssenzaMalattia(CalcoloBustaContext* ctx, const char* prospetto, char* lavoro,
                                  const char* personalizzazione, const char* quantita);

// The monthly absence rows of a statement; `lavoro` is a work area of three 7-byte decimals.
void sbRigheAssenzaMalattiaMensili(CalcoloBustaContext* ctx, const char* prospetto, char* lavoro,
                                   char unita, char forzatura);

}  // namespace kal::payslip
