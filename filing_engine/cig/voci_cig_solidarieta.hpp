#pragma once
// The company declaration items of a solidarity-fund benefit tied to an authorised CIG event:
// the credit of the benefit (the fund's own code before March 2017, the credit and tele_cig codes
// of the new system from then on), the reduced-rate detail "G911", the Covid-suspension side
// items and the worker's own fund contribution.

namespace kal::filing {

// Posts the items of `evento` (an "evcig" record) for the worker of `mtele`. `tabellaFondo` is
// the fund's table record of "/usr/pag/base/tabe" (rates at 3 and 106 and the reduction
// percentage at 10, its own credit code at 102); `vociBusta` the payslip's pay-item record
// ("cbuste") and `riga` the index of the benefit's item in it (`vociBusta` null: no item, the
// benefit amount is zero); `nuovoConguaglio` the payslip's new-adjustment data (may be null).
// 0 when the event is not for this declaration (no authorisation, not paid directly nor of the
// new system, paid in another month, or the qualification or event table missing), 1 otherwise.
int fnVociCigSolidarieta(const char* parametri, const char* mtele, const char* azienda,
                         const char* dipendente, const char* busta, const char* nuovoConguaglio,
                         const char* tabellaFondo, const char* vociBusta, int riga,
                         const char* evento);

}  // namespace kal::filing
