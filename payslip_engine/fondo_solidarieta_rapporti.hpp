#pragma once
// The solidarity-fund obligations settled over a set of months rather than payslip by payslip:
// the fund's base over the months and employment relations of the employee, and the settlement
// item 10452 of the codes settled in one month. The walk over the months for the base is not
// part of this engine yet, so a payslip that carries that base stops with a message naming the
// missing routine rather than being computed without it.

namespace kal::payslip {

struct CalcoloBustaContext;

// The base over the fund's months: the payslip's detail records of the months ('A', 'B' in
// busconfs) are deleted, then nothing more for a company without a fund table record, an
// employee left out of the fund, a payslip outside the fund's settlement period or one that does
// not carry the computation (0). Otherwise 1, after the message.
int sbImponibileFondoSolidarietaRapporti(CalcoloBustaContext* ctx);

// 1 when the company's fund is of code 10018 or 10019 and the payslip's month is both the fund's
// item period and its settlement period; else 0.
int fnIsMeseRegolarizzazioneFondo(const char* ditta, const char* busta, int azienda);

// The driver's step of the settlement item: in such a month the payslip's 'C' detail records are
// deleted and rebuilt from its months under the fund (sbRiportaDettaglioCausale10452). 0.
int sbRigheFondoSolidarieta(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
