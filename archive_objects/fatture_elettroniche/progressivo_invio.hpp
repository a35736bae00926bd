#pragma once
// The sending progressive of electronic invoices: a five-character code a transmitter hands out
// once a year for each sending, in a fixed sequence of three ranges compared on character codes:
// five digits "00000" to "99999"; upper-case letters before digits "A0000" to "ZZZZ9" (A9999 is
// followed by AA000, the letters growing as the digits are used up); the same with lower-case
// letters, "a0000" to "zzzz9", the last code.

#include <string>
#include <string_view>

namespace kal::archivi {

// The progressive that follows `progressivoInvio` in the sequence, or an empty text when the
// sequence is exhausted. A letter code with no digit in its five positions raises
// std::invalid_argument.
std::string GetNextProgressivoInvio(std::string_view progressivoInvio);

}  // namespace kal::archivi
