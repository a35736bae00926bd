#pragma once
// Days of the attendance sheet ("pres", kind 'A') for the fixtures, built from the catalogue's
// fields: every byte the test does not name is zero.

#include <string>

namespace kal::testing {

// The sheet's day `giorno` of `mese`/`anno` for employee `dipendente`, with its weekday name
// (PR_GIORNO_SETTIMANA): the calendar's ("LUN" ... "DOM") unless `nome` gives another one.
std::string giornoPresenze(int anno, int mese, int giorno, int dipendente,
                           const char* nome = nullptr);

}  // namespace kal::testing
