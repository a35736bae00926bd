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

}  // namespace kal::payslip
