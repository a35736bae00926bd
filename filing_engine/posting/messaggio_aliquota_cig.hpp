#pragma once
// The warning that the company's parameters lack the rate of the additional CIG contribution.

namespace kal::filing {

// Kinds of the missing rate.
constexpr int ALIQUOTA_CIG_STRAORDINARIA = 2;
constexpr int ALIQUOTA_CIG_DEROGA = 5;

// Shows the warning for the company of the payroll company record `azienda` (code at 1, name in
// two parts at 19 and 59) and the kind of rate; the answer of the message box.
int fnMessaggioAliquotaCIGMancante(const char* azienda, int tipo);

}  // namespace kal::filing
