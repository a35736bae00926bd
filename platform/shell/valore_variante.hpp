#pragma once
// The values a host hands to a job's `Show` (`Param`, an array read by index): numbers, numeric
// texts, flags and texts, and the conversions the jobs apply to them.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kal::shell {

// An element of the array: absent, a flag, a 32-bit number or a text (CP1252 bytes).
using ValoreVariante = std::variant<std::monostate, bool, int32_t, std::string>;
using ParametriShow = std::vector<ValoreVariante>;

// True for a number, or for a text that holds a whole number (blanks around it allowed, an
// optional sign) within 32 bits.
bool fnIsNumerico(const ValoreVariante& valore);
// The number of a numeric element (a flag: True -1, False 0, as the host's conversions give);
// empty for an absent or non-numeric element.
std::optional<int32_t> fnComeIntero(const ValoreVariante& valore);
// The element as text: a number in decimal digits, a flag "True" or "False", absent empty.
std::string fnComeTesto(const ValoreVariante& valore);
// The element as a flag: a number is True when not 0; a text "True"/"False" (any case) or a
// number as text; empty otherwise.
std::optional<bool> fnComeBooleano(const ValoreVariante& valore);

// Element `indice` of the array, or an absent value past its end.
const ValoreVariante& elemento(const ParametriShow& parametri, std::size_t indice);

}  // namespace kal::shell
