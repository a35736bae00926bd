#pragma once
// The company declaration items of an authorised CIG event that INPS pays directly, in the month
// the payment is made: the credit of the supplement ("L039", "L040"), the special and new-system
// codes routed to the CIG section archive tele_cig under the link of the first item, the
// informative "G94x" items of the old system and the recovery of the contributions on the
// supplement; the in-derogation events (type 5) and the solidarity-fund events (types 9, 13) by
// their own codes.

namespace kal::filing {

// Posts the items of `evento` (an "evcig" record) for the worker of `mtele`. `importoEvento` is
// the event's amount (the CIG item's second-column amount, or the direct-payment amount),
// `secondoImporto` the CIG work record's amount (types 5: subtracted from the event's amount);
// `causale` is the pay-item record of the event's CIG class; `nuovoConguaglio` the payslip's
// new-adjustment data; `bustaCorrente` the payslip in work. 0 when the event is not for this
// declaration (no authorisation, not paid directly, paid in another month, or a table missing),
// 1 otherwise.
int fnVociCigPagamentoDiretto(const char* parametri, const char* mtele, const char* azienda,
                              const char* dipendente, const char* busta,
                              const char* nuovoConguaglio, const char* importoEvento,
                              const char* secondoImporto, const char* causale, const char* evento,
                              const char* bustaCorrente);

}  // namespace kal::filing
