/*
 * Classifies two-character contribution codes by exact match against fixed lists, answering 1 or
 * 0; both public functions share one lookup, and one of them first looks at the worker type in the
 * qualification record.
 */
#include "filing_engine/posting/tipi_contribuzione_esonero.hpp"

#include <initializer_list>
#include <string_view>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/tabqu.hpp"

namespace kal::filing {

namespace {

constexpr std::size_t LUNGHEZZA_CODICE = 2;

// Reads exactly two bytes, so the code may sit inside a record without a terminator, but two bytes
// must be readable. A null code matches nothing.
bool inElenco(const char* codice, std::initializer_list<std::string_view> elenco) {
    if (codice == nullptr) return false;
    const std::string_view c(codice, LUNGHEZZA_CODICE);
    for (std::string_view e : elenco)
        if (e == c) return true;
    return false;
}

}  // namespace

int fnTipoContribuzioneEsonero(const char* codice) {
    return inElenco(codice, {"53", "54", "56", "57", "65", "69", "76", "78", "82", "83", "B3",
                             "B4", "C3", "C4", "D3", "D4", "E1", "E2", "E3", "E4", "F1", "F2",
                             "F3", "F4", "17", "F6", "M6", "P6", "S2", "S6", "V2", "V5"})
               ? 1
               : 0;
}

int fnQualificaTipoD(const char* qualifica, const char* codice) {
    // Worker type '5' rules the code out whatever it is; a null qualification skips this test and
    // leaves the decision to the list.
    if (qualifica != nullptr && pds::posto(qualifica, pds::tabqu::TQ_TIPO_LAVORATORE)[0] == '5')
        return 0;
    return inElenco(codice, {"A0", "B1", "B2", "C1", "C2", "D1", "D2"}) ? 1 : 0;
}

}  // namespace kal::filing
