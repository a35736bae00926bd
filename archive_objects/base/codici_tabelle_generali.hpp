#pragma once
// The code converters of the general tables: the currencies' record type and kind.

#include <cstdint>
#include <string>
#include <string_view>

namespace kal::archivi {

// Record type of a currency: "1" 1 (header), "2" 2.
int32_t fnEnumTipoRecordValutaFromValue(std::string_view codice);
std::string fnValueTipoRecordValutaFromEnum(int32_t valore);
// Kind of a currency: "E" 1 (euro), "L" 2 (lira), "U" 3 (other).
int32_t fnEnumTipoValutaFromValue(std::string_view codice);
std::string fnValueTipoValutaFromEnum(int32_t valore);

}  // namespace kal::archivi
