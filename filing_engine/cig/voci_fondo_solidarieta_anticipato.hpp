#pragma once
// The company declaration items of a solidarity-fund benefit that the employer advanced in the
// payslip: the benefit's detail item "GF00" and the worker's own contribution to the fund.

namespace kal::filing {

struct VociEventoCig;

// Posts the items for the worker of `mtele`: with the payslip's pay-item record `vociBusta`
// (may be null: the event has no item in the payslip), "GF00" with the quantity of item `riga`
// as base and quantity x unit value as amount; then the worker's fund contribution.
// `nuovoConguaglio` is the payslip's new-adjustment data (may be null). 1 done (nothing for a
// payslip that declares no event items), 0 when the qualification record is missing.
int fnVociFondoSolidarietaAnticipato(const char* parametri, const char* mtele, const char* azienda,
                                     const char* dipendente, const char* busta,
                                     const char* nuovoConguaglio, const char* vociBusta, int riga);

// The worker's own contribution to the fund: the employee record's code (2034) with (the
// payslip's contribution base + its "AUTOTR" items) x the employee's rate (2038) / 100, rounded
// to the currency; in a month of Covid suspension also under the position's code, negated.
// Nothing when the employee has no fund code.
void sbPostaContributoFondoDipendente(const VociEventoCig& voci, const char* azienda,
                                      const char* dipendente, const char* busta);

}  // namespace kal::filing
