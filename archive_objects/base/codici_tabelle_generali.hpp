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

// The general tables: 1 "RF" fiscal regimes, 2 "CP" pension funds, 3 "MP" payment modes, 4 "CM"
// payment causals, 5 "UM" units of measure, 6 "CD" document characteristics, 7 "TF" tax
// treatments, 8 "TP" payment types, 9 "SP" ancillary expenses.
std::string fnValueTipoTabellaFromEnum(int32_t tipo);
int32_t fnEnumTipoTabellaFromValue(std::string_view codice);
std::string fnDescrizioneTipoTabella(int32_t tipo);

}  // namespace kal::archivi
