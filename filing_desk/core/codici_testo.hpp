#pragma once
// Conversions between a text and the array of its character codes (one code per character, in
// the desk's single-byte code page), and the test that a file exists.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kal::desk {

// The codes of the first `lunghezza` characters of the text (the whole text for 0); a length
// beyond the text gives zero codes for the missing characters.
void sbTestoInCodici(std::vector<int16_t>& codici, std::string_view testo, int32_t lunghezza);
// A text of `lunghezza` characters (the whole array for 0) made of the codes; codes missing at
// the end of the array give zero characters.
std::string fnCodiciInTesto(const std::vector<int16_t>& codici, int32_t lunghezza);

// True when the file exists; false on any error.
bool fnEsisteFile(const std::string& percorso);

}  // namespace kal::desk
