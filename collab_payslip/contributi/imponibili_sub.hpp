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
// The sports franchise of the year still free before 1 July 2023, into `franchigia` (negative
// when the year's compensation passed it; 0 without the master's mark that the franchise
// applies): 10,000.00 less the other compensation of the master, less what the person's numeric
// sheets of the year carry (this collaborator's and his other codes' in the company), less the
// collaborator's earlier base payslips of the year paid and not on the sheet yet; amounts gross
// with the master's mark, else net of their withholdings. 1 when a sheet walk or an earlier
// payslip cannot be read (the franchise would be too large), else 0. The contribution and the tax
// franchise both start from it.
int fnFranchigiaSportiviAnnoSub(const CalcoloBustaSubContext* ctx, core::Dec& franchigia);
// The franchise of the contributions: the one above, not below 0; 1 when it cannot be read.
int fnFranchigiaContributiSub(const CalcoloBustaSubContext* ctx, core::Dec& franchigia);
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
