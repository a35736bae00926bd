#pragma once
// The taxables a collaborator payslip's calculation starts from: the gross, the contribution
// taxable and the fiscal taxable, each set from "Compenso"; and the tests of the sports workers'
// treatments.

#include "platform/core/decimale.hpp"

namespace kal::collab {

struct CalcoloBustaSubContext;

void sbInizializzaImponibiliBustaSub(CalcoloBustaSubContext* ctx);
// A sports worker paid before 1 July 2023 (with the master's mark that the franchise reduces the
// contribution base, for the second).
int fnSportivoFranchigiaSub(const CalcoloBustaSubContext* ctx);
int fnSportivoFranchigiaContributiSub(const CalcoloBustaSubContext* ctx);
// 1 when the date (day number) is on or after 1 July 2023.
int fnDataRiformaSportSub(int data);
// A payment from 1 July 2023 of a collaborator moved to the sports regime of that day.
int fnSportivoRiformaSub(const CalcoloBustaSubContext* ctx);
// The contract's sports exemption from 1 July 2023 applies to the payslip.
int fnEsenzioneSportiviSub(const CalcoloBustaSubContext* ctx);
// The contribution exemption the collaborator's earlier payslips of the year used (their
// "ESECSP" items, made positive), into `usata`: 0, or 1 when the items of one of them cannot be
// read (the amount would then be short).
int fnEsenzioneSportiviUsataSub(const CalcoloBustaSubContext* ctx, core::Dec& usata);
// The exemption still available this year: the contribution table's threshold less what the
// earlier payslips and the master (exempt elsewhere) used, into `residuo`: 1 when it is
// positive; 0 when nothing is left (then 0), -1 when the earlier payslips cannot be read.
int fnResiduoEsenzioneSportiviSub(const CalcoloBustaSubContext* ctx, core::Dec& residuo);
// The payslip's "ESECSP" item set to the part of the unrounded contribution taxable the
// exemption still covers, which leaves that taxable; the exempt amount into `esente`. A payslip
// whose earlier payslips cannot be read is refused.
void sbEsenzioneSportiviSub(CalcoloBustaSubContext* ctx, core::Dec& esente);

}  // namespace kal::collab
