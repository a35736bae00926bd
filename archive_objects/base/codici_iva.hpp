#pragma once
// The code converters of the VAT tables: the operation kinds of the flat-rate table. Every
// converter compares exactly and never fails: a code outside its table reads as 0, a value outside
// it gives the empty text.

#include <cstdint>
#include <string>
#include <string_view>

namespace kal::archivi {

// Operation kind of a flat-rate row, one bit per kind: "1" 1 (businesses under the flat-rate
// scheme), "2" 2 (professionals), "3" 4, "4" 8, "5" 16, "6" 32, "7" 64, "8" 128, "9" 256 (the
// flat-rate scheme of law 190/2014), "A" 512, "B" 1024.
int32_t fnEnumTipologiaOperazioneForfFromValue(std::string_view codice);
std::string fnValueTipologiaOperazioneForfFromEnum(int32_t valore);
std::string fnDescrizioneTipologiaOperazioneForf(int32_t valore);

}  // namespace kal::archivi
