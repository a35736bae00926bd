/*
 * Adds up the amounts of a payslip's items of class SPREC1 to SPREC5 and hands the total back
 * twice, as it is and with the sign reversed: 12.50 and 7.50 give 20.00 and -20.00.
 */
#include "filing_engine/declarants/causali_recupero_sprec.hpp"

#include <string_view>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/causa.hpp"

namespace kal::filing {

namespace {

using campi::decimale;
using campi::intero;

constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int NUMERO_VOCI = 40;
// The pay-item record: item code i at 10 + 2i, amount at 970 + 7i.
constexpr int CB_CODICE = 10;
constexpr int CB_IMPORTO = 970;

// Reads the sixth character directly, so the view must hold at least six.
bool isClasseSprec(std::string_view classe) {
    return classe.substr(0, 5) == "SPREC" && classe[5] >= '1' && classe[5] <= '5';
}

}  // namespace

int fnCausaliRecuperoSprec(const char* /*busta*/, const char* vociBusta, char* importo1,
                           char* importo2) {
    core::Dec totale;
    int esito = 1;
    // Without a pay-item record the total stays zero, zeros are still written and the result is 1.
    if (vociBusta != nullptr) {
        std::vector<char> causa(pds::causa::tracciato.lunghezza, 0);
        for (int i = 0; i < NUMERO_VOCI; ++i) {
            const int codice = intero(vociBusta, CB_CODICE + 2 * i);
            if (codice == 0) break;
            if (fnLeggiCausa(codice, causa.data()) != 1) {
                // An unreadable definition lowers the result to 0 but does not stop the sum, so
                // the amounts written then cover the other items only.
                esito = 0;
                continue;
            }
            const std::string_view classe(causa.data() + pds::causa::CA_CLASSE.offset, 6);
            if (isClasseSprec(classe))
                totale += decimale(vociBusta, CB_IMPORTO + LUNGHEZZA_DECIMALE * i);
        }
    }
    if (importo1 != nullptr) totale.salva(importo1, LUNGHEZZA_DECIMALE);
    if (importo2 != nullptr) (-totale).salva(importo2, LUNGHEZZA_DECIMALE);
    return esito;
}

}  // namespace kal::filing
