#pragma once
// The window of a wage-supplement (CIG) item as the engine sees it: the work record prepared for
// the host from the payslip and the item's link to its event, the entry of the event the window
// confirmed, and the link and the item's cigsol record written back after the host answered.

namespace kal::payslip {

struct CalcoloBustaContext;

// Fills the window's work record `finestra` for row n (its item's link read from the payslip's
// work copy of evcigbs) and CIG kind `tipo` (1-8, 99 the absence not advanced): the payslip's
// year, month and employee, the event's fields cleared, the March 2017 mark by kind and period,
// the option's reference month and year when it asks ('X'), the entry flags from the option (or
// "3", "3" and, after 2021, the single ceiling), then the event's number and period from the
// link when it exists, with, for kinds 1 and 6, the mark of the attendance sheet's days of the
// period ('S' "Ao", 'T' "Ar"; left as it was when none). `opzioni` may be null.
void sbPreparaFinestraCig(CalcoloBustaContext* ctx, int n, char* finestra, char* altriDati,
                          int tipo, int dimensione, const char* opzioni);

// The entry of the event the window confirmed (an image of the event's record, 2,048 bytes) from
// the window's work record.
void sbVoceEventoDaFinestra(const char* finestra, char* voce);

// A window that names no event yet (a row the attendance sheet generated) is offered the
// authorised event of the payslip's month that covers its period with a compatible type: its
// number, authorisation and marks, while the period stays the row's. Nothing changes when no
// event covers it.
void sbEventoCheCopreFinestraCig(CalcoloBustaContext* ctx, char* finestra, const char* altriDati);

}  // namespace kal::payslip
