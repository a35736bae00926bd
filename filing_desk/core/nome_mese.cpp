#include "filing_desk/core/nome_mese.hpp"

#include <array>

namespace kal::desk {

std::string fnNomeMese(int mese) {
    static constexpr std::array<const char*, 12> nomi{
        "Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
        "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    if (mese < 1 || mese > 12) return {};
    return nomi[static_cast<std::size_t>(mese - 1)];
}

}  // namespace kal::desk
