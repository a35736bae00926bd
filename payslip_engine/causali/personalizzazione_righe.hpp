#pragma once
// The rows the automatic sources add carry only the item's code, the row letter and the three
// values; what their definition says of them comes later, when the rows are refilled. A step that
// picks rows by their definition's personalisation or unit before then first takes those two
// from the definitions.

namespace kal::payslip {

struct CalcoloBustaContext;

// For each row up to the first free one, the personalisation and the unit of its item's
// definition ("/usr/pag/base/causa") into the row; a row whose definition cannot be read is left
// as it is.
void sbRiportaPersonalizzazioneRighe(CalcoloBustaContext* ctx);

}  // namespace kal::payslip
