#pragma once
// The amount of an authorised CIG event (an "evcig" record) that belongs to one worker: what the
// employee's payslips of the event's month paid on it, through the pay items that their CIG event
// rows (evcigbs) link to the event. The hourly events (types 15 to 18) are valued from their
// hours instead (sbImportoEventoCigBuste).

namespace kal::filing {

// `importo` (7-byte decimal, replaced) = the sum of the amounts of the pay items of the
// employee's base and additional payslips of the event's year and month, on the event's INPS
// position, that an evcigbs row of the payslip links to the event's number; each linked item
// counts once per payslip. `recordAzienda` and `mtele` are not read: the company is the run's
// and the employee that of `dipendente` (number at 2). 1 when a linked item was found, else 0
// (also when the payslips or the rows cannot be read).
int fnImportoEventoCig(const char* parametri, const char* recordAzienda, const char* dipendente,
                       const char* mtele, const char* evento, char* importo);

}  // namespace kal::filing
