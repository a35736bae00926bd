#pragma once
// Rounding of a decimal field in place, as the routines ask for it:
//   KalArrot(field, 0, d, 7, ., '*')  to d decimals (2 percentages, 3 holiday quantities, 4 rates)
//   KalArrot(field, 1, 0, 7, ., '+')  to whole units, away from zero (month counts)
//   KalArrot(field, 1, 0, 11, 6, '*') an 11-byte value to whole units
// `unita` 0 rounds to `decimali` decimals; any other positive unit rounds to a multiple of that
// many whole units. Mode '*' (42) to the nearest, half away from zero; '+' (43) away from zero;
// '-' (45) towards zero. The precision code (2 to 6 in the routines) has no effect: the field
// always keeps five decimals.

namespace kal::base {

constexpr int ARROTONDA_VICINO = '*';
constexpr int ARROTONDA_ECCESSO = '+';
constexpr int ARROTONDA_DIFETTO = '-';

// 0 done; 1 when the rounded value does not fit the field (the largest value that fits is stored,
// with a diagnostic); -1 for a refused mode, unit, decimals or length (nothing written).
int KalArrot(char* campo, int unita, int decimali, int lunghezza, int precisione, int modo);

}  // namespace kal::base
