#pragma once
// Company folders of an application area: data root, area, company code with four digits for the
// payroll, labour and allied areas ("pag", "sub", "bud", "com", "lav", any case) and with five
// digits for the others.

#include <cstdint>
#include <string>
#include <string_view>

namespace kal::desk {

// The real folder of the company in the area, under the data root (lower case on disk).
std::string fnCartellaAzienda(int32_t codiceAzienda, std::string_view area);

// Makes the company folder of the area the current company folder, where bare archive names are
// found. The process's working directory is never changed: every path is explicit. A code of 0
// or less changes nothing and answers true; a folder that does not exist answers false.
bool fnImpostaCartellaCorrenteAzienda(const int32_t& codiceAzienda, std::string_view area);

}  // namespace kal::desk
