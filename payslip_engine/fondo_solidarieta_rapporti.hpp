#pragma once
// The solidarity-fund obligations settled over a set of months rather than payslip by payslip:
// the fund's base over the months and employment relations of the employee, and the settlement
// item 10452 of the codes settled in one month. This engine decides whether they concern the
// payslip; the walk over the months is not part of it yet, so a payslip they concern stops with
// a message naming the missing routine rather than being computed without them.

namespace kal::payslip {

struct CalcoloBustaContext;

// The base over the fund's months: the payslip's detail records of the months ('A', 'B' in
// busconfs) are deleted, then nothing more for a company without a fund table record or an
// employee left out of the fund (0). Otherwise 1, after the message.
int sbImponibileFondoSolidarietaRapporti(CalcoloBustaContext* ctx);

// 1 when the company's fund is of code 10018 or 10019 and the payslip's month is both the fund's
// item period and its settlement period; else 0.
int fnIsMeseRegolarizzazioneFondo(const char* ditta, const char* busta, int azienda);

// The driver's step of the settlement item: in such a month the payslip's 'C' detail records are
// deleted and rebuilt from its months under the fund (sbRiportaDettaglioCausale10452). 0.
int sbRigheFondoSolidarieta(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
