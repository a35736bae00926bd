#pragma once
// The period a computation may be asked for: a month of a year in which a declaration can exist,
// and a last month of the same year not before the first. The engine checks the parameters of
// each call, the desk job the options before its first call, so that a period out of range writes
// nothing.

#include <chrono>
#include <string>

#include <fmt/format.h>

namespace kal::filing {

// The first year of the monthly declarations the engine computes.
inline constexpr int ANNO_MINIMO_CALCOLO = 2000;

// The last year that can be computed: the next one, for the declarations prepared in December.
inline int annoMassimoCalcolo() {
    const auto oggi = std::chrono::year_month_day(
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    return static_cast<int>(oggi.year()) + 1;
}

// The message for a period out of range (CP1252), or empty when `anno`, `mese` and `ultimoMese`
// make a valid period. `ultimoMese` 0 means the first month alone, unless the last month is
// `obbligatorio` (the options of a run name both).
inline std::string fnErrorePeriodoCalcolo(int anno, int mese, int ultimoMese,
                                          bool obbligatorio = false) {
    if (anno < ANNO_MINIMO_CALCOLO || anno > annoMassimoCalcolo())
        return fmt::format(
            "Anno {} non valido: il calcolo della denuncia Uniemens vale per gli "
            "anni dal {} al {}.",
            anno, ANNO_MINIMO_CALCOLO, annoMassimoCalcolo());
    if (mese < 1 || mese > 12)
        return fmt::format("Mese {} non valido: indicare un mese da 1 a 12.", mese);
    if ((obbligatorio || ultimoMese != 0) && (ultimoMese < mese || ultimoMese > 12))
        return fmt::format("Mese finale {} non valido: indicare un mese da {} a 12.", ultimoMese,
                           mese);
    return {};
}

}  // namespace kal::filing
