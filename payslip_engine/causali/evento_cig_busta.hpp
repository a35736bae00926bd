#pragma once
// The CIG event the user picks or types in a wage-supplement item's window, checked against the
// company's events before the window takes it: the event must match the item's type and kind, a
// closed event needs the user's confirmation, and an INPS ticket may serve one event of the
// period only. An accepted event's data are copied into the window.

namespace kal::pds {
struct Campo;
}

namespace kal::payslip {

// Checks the event whose number stands in the window record `finestra` at `campoEvento` (the
// key: the window's year, month and INPS position) against the current folder's "evcig", read
// into `evento`. `precedente` the event number the window held before (0 none); `riempi` non-zero
// copies the event into the window (or prepares the window for a new event). 0 accepted; 1
// refused, told, with the window's event number cleared.
int fnControllaEventoCigBusta(char* finestra, char* evento, const pds::Campo& campoEvento,
                              int precedente, int riempi, int azienda, int dipendente);

}  // namespace kal::payslip
