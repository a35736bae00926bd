/*
 * Turns the end-of-employment type into its two-character code by a table lookup, then replaces
 * the result with "1R" in one special case. That case needs three things together: one of five
 * types, a contribution type of J9 or K9, and a qualification of kind '5'. The qualification table
 * is read last, when the cheaper tests have passed.
 */
#include "payslip_engine/contesto/codice_fine_rapporto.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabqu.hpp"

namespace kal::payslip {

namespace {

struct CodiceLettera {
    char lettera;
    // Exactly two characters, padded with a blank where needed, because two bytes are copied from
    // it.
    const char* codice;
};

// The end-of-employment types and the codes the declarations know them by.
constexpr CodiceLettera CODICI[] = {
    {'1', "1A"}, {'2', "1B"}, {'3', "1Z"}, {'4', "4 "}, {'5', "1D"}, {'6', "1C"}, {'7', "1Q"},
    {'8', "1Q"}, {'9', "1U"}, {'A', "1U"}, {'B', "2A"}, {'G', "1G"}, {'H', "1H"}, {'L', "1L"},
    {'M', "1M"}, {'N', "1N"}, {'P', "1P"}, {'R', "1R"}, {'S', "1S"}, {'T', "1T"}, {'V', "1V"},
    {'Z', "9 "},
};

// The employee's qualification is of kind '5' in the qualification table of the payslip's date.
bool qualificaDiTipoCinque(const char* anagrafica, const char* busta) {
    const int qualifica = pds::intero(anagrafica, pds::dip::DIP_QUALIFICA);
    if (qualifica == 0) return false;
    std::vector<char> record(DIMENSIONE_RECORD, 0);
    // The payslip's date goes into the record before the lookup as part of what is searched;
    // without a payslip it stays zeroed.
    if (busta != nullptr)
        pds::setData(record.data(), pds::tabqu::TQ_DATA_PERIODO,
                     pds::data(busta, pds::buste::BU_DATA));
    return fnLeggiTabellaBusta(qualifica, 1, '2', "/usr/pag/base/tabqu", record.data(), 0) == 1 &&
           pds::lettera(record.data(), pds::tabqu::TQ_TIPO_QUALIFICA) == '5';
}

}  // namespace

void fnCodiceFineRapportoDaTipo(const char* lettera, char* codice, const char* anagrafica,
                                const char* busta, const char* nuovoConguaglio) {
    if (codice == nullptr) return;
    // Blanked before anything else, so a null or unknown type leaves blanks and not an old code.
    std::memset(codice, ' ', pds::buste::BU_MOTIVO_CESSAZIONE.lunghezza);
    if (lettera == nullptr) return;
    const char tipo = *lettera;
    for (const CodiceLettera& c : CODICI) {
        if (c.lettera != tipo) continue;
        std::memcpy(codice, c.codice, 2);
        break;
    }
    // For the other types the table's code is final.
    if (std::string_view("1356Z").find(tipo) == std::string_view::npos || tipo == '\0') return;
    if (anagrafica == nullptr || nuovoConguaglio == nullptr) return;
    const std::string_view contribuzione =
        pds::testo(nuovoConguaglio, pds::abuste::AB_TIPO_CONTRIBUZIONE);
    if (contribuzione != "J9" && contribuzione != "K9") return;
    // For example, type '1' has given "1A"; with contribution type "J9" and a qualification of
    // kind '5' it becomes "1R".
    if (qualificaDiTipoCinque(anagrafica, busta)) std::memcpy(codice, "1R", 2);
}

}  // namespace kal::payslip
