#pragma once
// Integer and date fields of the record images. Integers are 2-byte and 4-byte two's complement,
// big-endian; all-zero bytes read as 0. A date is a 4-byte day number: day 1 is 1900-01-01,
// 0 means no date, and consecutive days differ by 1.

#include <cstdint>
#include <cstring>
#include <string_view>

namespace kal::core {

inline int16_t caricaInt16(const void* campo) {
    auto p = static_cast<const unsigned char*>(campo);
    return static_cast<int16_t>((p[0] << 8) | p[1]);
}
inline void salvaInt16(void* campo, int16_t v) {
    auto p = static_cast<unsigned char*>(campo);
    auto u = static_cast<uint16_t>(v);
    p[0] = static_cast<unsigned char>(u >> 8);
    p[1] = static_cast<unsigned char>(u);
}
inline int32_t caricaInt32(const void* campo) {
    auto p = static_cast<const unsigned char*>(campo);
    return static_cast<int32_t>((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) |
                                (uint32_t(p[2]) << 8) | uint32_t(p[3]));
}
inline void salvaInt32(void* campo, int32_t v) {
    auto p = static_cast<unsigned char*>(campo);
    auto u = static_cast<uint32_t>(v);
    p[0] = static_cast<unsigned char>(u >> 24);
    p[1] = static_cast<unsigned char>(u >> 16);
    p[2] = static_cast<unsigned char>(u >> 8);
    p[3] = static_cast<unsigned char>(u);
}

// Key bytes of a stored integer, date or decimal part: the stored big-endian two's complement with
// the sign bit flipped, so that comparing the bytes orders the values numerically.
inline void chiaveNumerica(const void* campo, int lunghezza, void* out) {
    std::memcpy(out, campo, static_cast<size_t>(lunghezza));
    if (lunghezza > 0) static_cast<unsigned char*>(out)[0] ^= 0x80;
}

struct DataCivile {
    int anno = 0;
    int mese = 0;
    int giorno = 0;
};

bool dataValida(int anno, int mese, int giorno);
// Day number of a calendar date; 0 when the date is not valid or before 1900-01-01.
int32_t numeroGiorno(int anno, int mese, int giorno);
// The calendar date of a day number; {0,0,0} for 0 or a negative number.
DataCivile dataDaNumero(int32_t numero);
// Weekday of a day number: 1 Monday ... 7 Sunday; 0 for no date.
int giornoSettimana(int32_t numero);
// The day number of the first Saturday on or after `numero`; for no date (0 or below) the first
// Saturday of the day numbers, 1900-01-06; past the last Saturday a day number holds, that last
// Saturday.
int32_t sabatoDaGiorno(int32_t numero);
int giorniNelMese(int anno, int mese);

// "YYYYMMDD" (8 digits) to a day number; 0 when the text is blank, all zeros or not a valid date.
int32_t numeroGiornoDaTesto(const char* testo8);
// The day number as "YYYYMMDD" into 8 characters (no terminator); "00000000" for no date.
void testoDaNumeroGiorno(int32_t numero, char* testo8);

// A date as the user types it, "g/m/aaaa" (day and month of one or two digits) or the eight
// digits "ggmmaaaa": its day number; 0 when it is no calendar date.
int32_t numeroGiornoDaTestoDigitato(std::string_view testo);

}  // namespace kal::core
