#include "filing_engine/archives/nome_mese.hpp"

namespace kal::filing {

const char* nomeMese(int mese) {
    static constexpr const char* nomi[] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                           "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                           "Settembre", "Ottobre",  "Novembre", "Dicembre"};
    return mese >= 1 && mese <= 12 ? nomi[mese - 1] : "";
}

}  // namespace kal::filing
