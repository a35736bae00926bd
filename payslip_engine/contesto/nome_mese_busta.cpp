#include "payslip_engine/contesto/nome_mese_busta.hpp"

#include <cstring>

namespace kal::payslip {

void sbNomeMese(int mese, char* testo) {
    static constexpr const char* NOMI[] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                           "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                           "Settembre", "Ottobre",  "Novembre", "Dicembre"};
    if (testo == nullptr) return;
    testo[0] = '\0';
    if (mese < 1 || mese > 12) return;
    std::strcpy(testo, NOMI[mese - 1]);
}

}  // namespace kal::payslip
