#pragma once
// The average monthly pay of a leave statement for an employee paid a fixed monthly amount as a
// part-timer (the indemnity table's method '5'): the pay declared to INPS in the twelve months
// before the leave, the months counted and the additional pays, turned into the statement's
// gross pay, its daily divisor (26 or 30) and the daily pay.

#include "payslip_engine/contesto/contesto_busta.hpp"

namespace kal::payslip {

// The declared pay of the twelve months before the leave month (anno, mese) in the company's
// "tele_r", added to `importo` (7-byte decimal), with the months counted in `contatore`; a month
// that the worker's declaration does not count as a vertical or mixed part-time month resets both.
// `posizione` is the INPS position number of the statement. 1 when the last month read counted.
int fnRetribuzioneMesiDenunce(const char* anagrafica, char* importo, int anno, int mese,
                              int* contatore, int posizione, CalcoloBustaContext* ctx);

// The statement's gross pay, additional pays, divisors and daily pays of a fixed-amount
// part-timer under method '5'. Nothing is done for a statement whose days are taken as recorded.
void sbMediaAnnuaImportoFisso(char* prospetto, const char* anagrafica, CalcoloBustaContext* ctx,
                              const char* qualifica, const char* tabellaIndennita);

// The pay declared to INPS for the month of the payslip `busta` (the worker's "RC" records of the
// company's "tele_r" under the payslip's INPS position), added to `importo`. The fourth argument
// is not read. 1 when a declaration of the month was found, 0 otherwise or when "tele_r" cannot
// be opened.
int fnSommaRetribuzioneTeleR(const char* busta, const char* anagrafica, char* importo, int,
                             CalcoloBustaContext* ctx);

// The statement's gross pay under method '5' for an employee who is not a fixed-amount
// part-timer: over the base payslips of the month before the leave, the ordinary-pay items'
// amounts and the month's declared pay, or each payslip's theoretical monthly pay when the month
// was not declared; without a payslip that month, the theoretical pay of the reference month.
void sbRetribuzioneMesePrecedente(char* prospetto, const char* anagrafica,
                                  CalcoloBustaContext* ctx);

}  // namespace kal::payslip
