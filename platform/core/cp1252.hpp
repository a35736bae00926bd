#pragma once
// Texts in records are one byte per character in the Windows code page 1252. They are converted to
// UTF-8 only at the edges (windows, XML, terminal).

#include <string>
#include <string_view>

namespace kal::core {

std::string cp1252AUtf8(std::string_view testo);
// Characters that code page 1252 cannot hold become `sostituto`.
std::string utf8ACp1252(std::string_view testo, char sostituto = '?');

}  // namespace kal::core
