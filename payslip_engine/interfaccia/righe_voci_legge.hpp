#pragma once
// Helpers on the 40 pay-item rows that the statutory items share: rows set by personalisation,
// sign or item code, rows removed while they are not locked, searches, the log field of the
// care-leave rows, the detaxed-pay test, the host actions 38 to 40 and the check for base
// payslips of the month.
//
// Routines of causali/righe_voci_legge that apply the rules of the payslip's operations, so they
// sit in its folder, above the rules they call.

namespace kal::payslip {

struct CalcoloBustaContext;

// The rows the attendance sheet has just generated, up to `conteggio` (and the first free row):
// each one whose definition is read is refilled from it and goes through the entry window of
// its item, as the preparation of the rows opens it (the CIG item's window links the row to the
// authorised event that covers its period).
void sbRicaricaRigheCausali(CalcoloBustaContext* ctx, char* altriDati, int conteggio);

}  // namespace kal::payslip
