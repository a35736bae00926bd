#pragma once
// The taxables a collaborator payslip's calculation starts from: the gross, the contribution
// taxable and the fiscal taxable, each set from "Compenso"; and the tests of the sports workers'
// treatments.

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

}  // namespace kal::collab
