#pragma once
// Whether an attendance event is paid through one of the items whose hours the month's TFR share
// of the attendance sheet counts: the parental, care and disability leaves, the waiting days of a
// sickness and the leave for gender violence.

namespace kal::payslip {

// 1 when the event's pay item (the event definition of "/usr/pag/base/eventi", then the item's
// definition) carries CONOR, CMCIN, ALCIN, DOSAN, DOSAH, MCAREN, HANDIC, ASHAND, FAHAN1, FAHAN2,
// FIHAN1, CDVVGG or CDVVHH; 0 otherwise, and when the event archive cannot be opened or read
// (the error shown) or the item's definition cannot be read.
int fnEventoPersonalizzazioneTfr(int evento);

}  // namespace kal::payslip
