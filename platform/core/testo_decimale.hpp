#pragma once
// Decimal amounts as text: the same digits for a plain number ("-1234.56") and for an amount
// written the Italian way ("-1.234,56").

#include <string>

#include "platform/core/decimale.hpp"

namespace kal::core {

// The value with `decimali` decimals (0 to 5), rounded half away from zero, `virgola` before the
// decimals and, when `migliaia` is not '\0', `migliaia` between the thousands of the whole part.
std::string testoDecimale(Dec valore, int decimali, char virgola, char migliaia);
// The same text appended to `testo`, for the callers that compose a line of several amounts.
void aggiungiDecimale(std::string& testo, Dec valore, int decimali, char virgola, char migliaia);

}  // namespace kal::core
