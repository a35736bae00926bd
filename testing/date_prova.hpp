#pragma once
// Dates of the fixtures as the engines hold them: the day number of a calendar date, its stored
// 4-byte form, and the three-letter name of its weekday that the attendance sheets show.

#include <cstdint>
#include <string>

#include "platform/core/codifiche.hpp"

namespace kal::testing {

// The day number of a date (the engines' date fields and working dates).
inline int32_t giorno(int anno, int mese, int g) {
    return core::numeroGiorno(anno, mese, g);
}

// The 4-byte stored form of a date, as a date field of a record image holds it.
inline std::string dataSalvata(int anno, int mese, int g) {
    std::string campo(4, '\0');
    core::salvaInt32(campo.data(), core::numeroGiorno(anno, mese, g));
    return campo;
}

// The weekday of a date as the attendance sheets name it: "LUN" for Monday to "DOM" for Sunday.
inline const char* nomeGiorno(int anno, int mese, int g) {
    static const char* const nomi[] = {"", "LUN", "MAR", "MER", "GIO", "VEN", "SAB", "DOM"};
    return nomi[core::giornoSettimana(core::numeroGiorno(anno, mese, g))];
}

}  // namespace kal::testing
