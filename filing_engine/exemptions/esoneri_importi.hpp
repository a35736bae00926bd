#pragma once
// Amount rules of the hiring exemptions shared by the monthly and the company computations: the
// monthly ceiling of the exemption of kind 27 and the proportion of an amount by two quantities
// (the part-time share of a monthly quota). Amounts are 7-byte decimals.

namespace kal::filing {

// Kind 27 with an amount above 350.00: the amount becomes 350.00 and the result is 1. Otherwise
// the amount is left as it is and the result is 0.
int fnLimitaEsoneroTipo27(int tipo, char* importo);

// importo = importo / divisore x moltiplicatore, rounded to the cent. A zero divisor leaves the
// amount unchanged (result 0); otherwise the result is 1.
int fnProporzioneArrotondata(char* importo, const char* divisore, const char* moltiplicatore);

}  // namespace kal::filing
