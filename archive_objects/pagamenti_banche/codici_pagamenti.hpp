#pragma once
// The code tables of the payment terms and their instalments: the deadline type (a number 0 to 6
// stored for the values 1, 2, 4, ..., 64), the start of term ("0", "1", "2" for 1, 2, 4) and the
// tax charge ("S", "I", "N" for 1, 2, 4). A code outside a table reads as 0; a value outside it
// writes 0 (the deadline type) or the empty text.

#include <cstdint>
#include <string>
#include <string_view>

namespace kal::archivi {

int32_t fnEnumTipoScadenzaFromValue(int32_t codice);
// 2 gives 1 ... 64 gives 6; 1, and every value that is not one of them, gives 0.
int32_t fnValueTipoScadenzaFromEnum(int32_t valore);
int32_t fnEnumDecorrenzaFromValue(std::string_view codice);
std::string fnValueDecorrenzaFromEnum(int32_t valore);
int32_t fnEnumAddebitoImpostaFromValue(std::string_view codice);
std::string fnValueAddebitoImpostaFromEnum(int32_t valore);

}  // namespace kal::archivi
