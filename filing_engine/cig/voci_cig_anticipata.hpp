#pragma once
// The company declaration items of an authorised CIG event whose supplement the employer
// advanced in the payslip: the credit of the advanced amount ("39", "40", or the informative
// "G400"/"G600" before authorisation; from March 2017 the event-table code of the new system),
// the set-off of the employer's contributions of the new-adjustment data, and the recovery of the
// contributions on the supplement.

namespace kal::filing {

// Posts the items of `evento` (an "evcig" record) for the worker of `mtele`. `importoAnticipato`
// is the advanced amount (7-byte decimal, a credit: its sign is dropped), `causale` the pay-item
// record of the event's CIG class, `nuovoConguaglio` the payslip's new-adjustment data (may be
// null: no set-off). 1 when the payslip declares nothing of its events or the class posts
// nothing; the table reader's result (0 or -1) when the contract, qualification or event table
// record is missing; otherwise the posting engine's result of the last item.
int fnVociCigAnticipata(const char* parametri, const char* mtele, const char* azienda,
                        const char* dipendente, const char* busta, const char* nuovoConguaglio,
                        const char* importoAnticipato, const char* causale, const char* evento);

}  // namespace kal::filing
