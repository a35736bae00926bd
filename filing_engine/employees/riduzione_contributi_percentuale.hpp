#pragma once
// The percentage reduction of the worker's contributions that the employee's supplementary data
// grant from March 2019 ('S' at 1622, percentage at 1312): the worker's rate and second amount
// of the month and the reducible part of the contributions due are cut by that percentage.

namespace kal::filing {

// For a payslip with S-archive amounts: tele_r 1301 loses (1301 - qualification rate 405 -
// new-adjustment rate 1626) x P %, and 1308, when set, 1308 x P % (both rounded to two
// decimals); the contributions due (811) lose P % of what is left once the taxable amount (82)
// at the rates 405 and 1626 and the worker's tele_s "G " items are taken off, rounded to the
// currency, never going below zero. `nuovoConguaglio` may be null (rate 1626 zero).
void sbRiduzioneContributiPercentuale(const char* parametri, const char* supplementari,
                                      const char* busta, const char* nuovoConguaglio,
                                      const char* qualifica, const char* mtele, char* teleR);

}  // namespace kal::filing
