#pragma once
// The holidays, ex-holidays and leave not taken, paid out on the payslip: the rows NGOFEH/NGOFEG,
// NGOEXH/NGOEXG and NGOPER receive the balance left, an annual accrual is re-proportioned to the
// months worked when the employment ends in the year, and the ledger's takings of every row are
// written again.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The earlier residue and the residue a leaver's balances are paid out from, by kind: holidays,
// leave, other absences.
struct ResiduiNonGoduti {
    core::Dec residuoPrecedente[3];
    core::Dec residuo[3];
};

// The residues of the last payslip before the termination: of the employee's base payslips of
// the termination year up to its month (the month before, when the termination falls in the
// payslip's month), and of the additional payslips that pay no additional month, the current one
// left out, the last gives the residues into `valori` and its accrued holidays, leave and other
// absences to the work values of this calculation. All zero when there is none, or when "buste"
// cannot be opened (told).
void sbLeggiValoriUltimaBusta(CalcoloBustaContext* ctx, ResiduiNonGoduti* valori);

// The residue a paid-out row (row `n`) can pay, into the row beside its quantity: with the
// ledger in force the year's residue and the signed earlier residue of its kind (the row's own
// item left out); before it the carried-in residues with the month's accrual when the employee
// works 15 days of the month (ex-holidays: the payslip's). Nothing on a re-processed payslip,
// without the employee's numeric card of the year, or for a cooperative member who does not
// accrue like an employee.
void sbResiduiRigheNonGodute(CalcoloBustaContext* ctx, int n);

// Nothing for a payslip without automatic items (byte 106 "N") or the main payslip of a deceased
// employee (status "5"); the employee's numeric card, other data and C data of the payslip's year
// must be readable (else nothing is done). With `chiedi` set, the re-proportioning of an annual
// accrual at termination is asked ("0" yes). Each paid-out row not locked by the user gets as
// quantity the balance of its kind, and as residue the same before any reduction: with the
// ledger in force the year's residue and the signed earlier residue up to the month (the row's
// own item left out); otherwise the carried-in residues (those of the last payslip before a
// termination of an earlier month) with the month's accrual by the 15-day rule, less the
// re-proportioned reduction. A row whose quantity comes to 0 goes.
void sbPagamentoFeriePermessiNonGoduti(CalcoloBustaContext* ctx, char* altriDati, int chiedi);

// The holidays, leave and ex-holidays taken in the payslip subtracted from the paid-out rows, for
// a year the ledger is not in force (with the ledger the takings are the ledger's movements, and
// nothing is done here). With a row (`riga` above 0, or `modo` 2 or 3) only that taking row is
// applied: mode 2 (the row was removed) gives the paid-out row of its kind back its residue, the
// other modes take the row's quantity off it. Without: every paid-out row starts again from its
// residue less the kind's reduction and each taking row comes off it. 0 done; -1 when the
// employee's other data of the year cannot be read (told).
int sbFeriePermessiGodutiInBusta(CalcoloBustaContext* ctx, int riga, int modo);

// For a year the ledger is not in force: the last paid-out holiday row (NGOFEG, NGOFEH) and the
// last paid-out leave row (NGOPER) each pay their residue less the holidays, or the leave, the
// payslip's other rows take (each converted by the employee's timetable into the paid-out row's
// unit), never less than nothing.
void sbNettaCausaliGiorniNonGoduti(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
