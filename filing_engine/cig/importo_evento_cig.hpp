#pragma once
// The amount of an authorised CIG event (an "evcig" record) that belongs to one worker: the pay
// the worker lost because of it, which the declaration credits to his insurance (never the
// allowance paid). The hourly events (types 15 to 18) are valued from their hours instead
// (sbImportoEventoCigBuste).

namespace kal::filing {

// `importo` (7-byte decimal, replaced) = the pay lost to the event by the employee of
// `dipendente` (number at 2), over his base and additional payslips of the event's year and month
// on the event's INPS position: each pay item that stands for the event (for a solidarity event,
// types 11 and 12, the items its slots tie to the event's number; otherwise those an evcigbs row
// of the payslip links to it) counts once per payslip, its hours (days times the daily hours for
// an item in days) at the payslip's hourly pay, the contract's pay over its hourly divisor, times
// the contract's monthly pays over twelve (twelve when the payslip's new-adjustment data give
// none), rounded to the currency. `recordAzienda` and `mtele` are not read: the company is the
// run's. 1 when a lost pay was found, else 0 (also when the payslips or the rows cannot be read).
int fnImportoEventoCig(const char* parametri, const char* recordAzienda, const char* dipendente,
                       const char* mtele, const char* evento, char* importo);

}  // namespace kal::filing
