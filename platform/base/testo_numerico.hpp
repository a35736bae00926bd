#pragma once
// Number texts of the field routines: a decimal written right-aligned in a fixed width with "." as
// the decimal point, and the reading of such a text back into a decimal.

#include <optional>

#include "platform/core/decimale.hpp"

namespace kal::base {

// Writes `valore` right-aligned in `larghezza` characters with `decimali` decimals (rounded half
// away from zero; beyond five decimals the digits are zeros) and a terminator, so `testo` needs
// larghezza + 1 bytes. A width of 0 or less takes the characters the value needs (at most 48).
// A value that does not fit the width is written as the largest value of that width, with its
// sign, and the result is false.
bool scriviTestoNumerico(core::Dec valore, int larghezza, int decimali, char* testo);

// Reads the number at the start of a text: blanks, an optional sign, digits, one decimal point
// ("." or ","), digits; whatever follows the number is ignored. The text ends at its terminator
// or after `larghezza` characters other than the decimal point (no limit when 0 or less).
// A blank text is 0; a text with no digits gives nothing.
std::optional<core::Dec> leggiTestoNumerico(const char* testo, int larghezza);

}  // namespace kal::base
