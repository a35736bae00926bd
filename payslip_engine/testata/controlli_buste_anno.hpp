#pragma once
// The checks of a new payslip that look at the employee's other payslips of the year and at the
// numeric card: the closing payslips of a deceased worker, an arrears payslip for the heirs, the
// numeric card already brought past the payslip's month, and the offer to reopen the year-end
// tax adjustment on a January or February arrears payslip.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// The month names of the numeric-card messages, padded with blanks to nine characters; entry 0
// is empty.
extern const char* const NomiMesiNumerica[13];

// 1 when the employee has two or more base payslips closing the current employment from January
// to the payslip's month of its year; 0 otherwise; -1 "buste" cannot be opened (shown).
int fnEsistonoDueBusteCessazione(CalcoloBustaContext* ctx, const char* busta);
// 1 when, in a year from that of `data` to the payslip's (in the payslip's year up to its month),
// the employee has an additional payslip with option 'N' closing the current employment; 0
// otherwise; -1 "buste" cannot be opened (shown).
int fnEsisteBustaAggiuntivaAltroCessazione(CalcoloBustaContext* ctx, const char* busta,
                                           int32_t data);
// 1 when the employee has another payslip of the payslip's month of one of the kinds `generi`
// ("AB", "B") before the payslip itself; 0 otherwise.
int fnEsisteAltraBustaTipi(const char* busta, const char* generi);
// 1 refuses the payslip (the message has been shown), 0 lets it go on.
int fnRiaperturaConguaglioFiscale(CalcoloBustaContext* ctx);
int fnControlloNumericaAggiornata(CalcoloBustaContext* ctx);

// Visitors of the payslip walks (payslip read, the caller's int flag set to 1 where the walk
// stops; they answer 2 to stop, 1 to go on): the first payslip seen; an additional payslip of a
// reopened adjustment (kind 5) not yet posted; one already posted.
int fnCallbackPrimaBusta(char* busta, void* trovata);
int fnCallbackRiaperturaNonAggiornata(char* busta, void* trovata);
int fnCallbackRiaperturaAggiornata(char* busta, void* trovata);

}  // namespace kal::payslip
