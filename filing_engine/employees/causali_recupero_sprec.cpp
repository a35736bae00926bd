/*
 * Adds up a payslip's items of certain classes, looking up each item's definition by its code, and
 * hands the total back once as it is and once negated.
 */
#include "filing_engine/employees/causali_recupero_sprec.hpp"

#include <string_view>
#include <vector>

#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"

namespace kal::filing {

namespace {

namespace cb = pds::cbuste;

constexpr int NUMERO_VOCI = cb::CB_CODICE.ripetizioni;

// Reads the sixth character directly, so the view must hold at least six. "SPREC3" passes,
// "SPREC6" and "SPREC " do not.
bool isClasseSprec(std::string_view classe) {
    return classe.substr(0, 5) == "SPREC" && classe[5] >= '1' && classe[5] <= '5';
}

}  // namespace

int fnCausaliRecuperoSprec(const char* /*busta*/, const char* vociBusta, char* importo1,
                           char* importo2) {
    core::Dec totale;
    int esito = 1;
    // Without an item record the total stays zero, is still stored in the outputs, and the result
    // is 1.
    if (vociBusta != nullptr) {
        std::vector<char> causa(pds::causa::tracciato.lunghezza, 0);
        for (int i = 0; i < NUMERO_VOCI; ++i) {
            const int codice = pds::intero(vociBusta, cb::CB_CODICE, i);
            if (codice == 0) break;
            if (fnLeggiCausa(codice, causa.data()) != 1) {
                esito = 0;
                continue;
            }
            const std::string_view classe(pds::posto(causa.data(), pds::causa::CA_CLASSE), 6);
            if (isClasseSprec(classe)) totale += pds::dec(vociBusta, cb::CB_IMPORTO, i);
        }
    }
    // The totals are stored in the width of the pay items' amounts.
    if (importo1 != nullptr) totale.salva(importo1, cb::CB_IMPORTO.lunghezza);
    // Items of 10.00 and -4.00 give 6.00 in `importo1` and -6.00 here.
    if (importo2 != nullptr) (-totale).salva(importo2, cb::CB_IMPORTO.lunghezza);
    return esito;
}

}  // namespace kal::filing
