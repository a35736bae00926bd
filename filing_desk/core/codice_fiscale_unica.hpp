#pragma once
// The tax code of a company from its record of the unified company register ("\base\unica").

#include <cstdint>
#include <string>

namespace kal::desk {

inline constexpr int32_t CF_UNICA_LEGGI = 0;       // the buffer holds the key: the record is read
inline constexpr int32_t CF_UNICA_DAL_RECORD = 1;  // the buffer already holds the record

// `codiceFiscale` receives the 16-character tax code: characters 1264-1279 of the record when its
// character 1280 is "X", else characters 4-19; 16 blanks when the register cannot be read (told
// in a box titled "Attenzione!!"; the buffer then keeps the key) or for another mode. A read
// record replaces the buffer.
void sbCodiceFiscaleDaUnica(std::string& buffer, std::string& codiceFiscale, int32_t modo);

}  // namespace kal::desk
