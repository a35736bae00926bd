#pragma once
// Small day-count routines that the payslip's day counts share, in this folder and in the
// family-allowance one that counts the worked and paid days: the day of a date within a month,
// whether the payslip is an additional 'N' one, the whole part of a decimal and the subtraction
// that never leaves a day count below zero.

#include <cstdint>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"

namespace kal::payslip {

// The day of a date when it falls in the given month of the given year, else 0.
int giornoNelMese(int32_t data, int anno, int mese);

// 1 for an additional payslip of sub-kind 'N'.
bool aggiuntivaN(const char* busta);

// The whole part of a decimal.
int intero(const core::Dec& d);

// A subtraction that never leaves a day count below zero; a count that was not above zero
// becomes zero.
void sottrai(char* busta, const pds::Campo& campo, int giorni);
// Subtracts the other payslips' days from a day count: a count that was not above zero, or would
// fall below it, becomes zero.
void sottraiAltreBuste(char* busta, const pds::Campo& campo, int altre);

}  // namespace kal::payslip
