/*
 * Finds the class of a pay item and searches a payslip's items by it. While a MemoriaCausali is
 * active the definition comes from there or through fnLeggiCausa; otherwise it is read from the
 * archive directly. fnCercaVoceClasse asks fnClasseVoce for one code after another, so a search
 * may need up to 40 definitions.
 */
#include "filing_engine/posting/voci_busta.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/isam/campi.hpp"
#include "platform/labor/svc4.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::filing {

namespace {
namespace ca = pds::causa;
// The record kind of the pay-item table: blank.
constexpr int CODICE_LAYOUT_CAUSA = 32;
}  // namespace

int fnClasseVoce(int codice, char* classe) {
    // Within a payslip's computation the item's definition may already be at hand; the class is
    // text, the same whatever currency the amounts are given in.
    if (const MemoriaCausali* memoria = MemoriaCausali::attiva(); memoria != nullptr) {
        if (const MemoriaCausali::Voce* v = memoria->trova(codice)) {
            // An item held as missing answers 0 at once, without another read; `classe` is then
            // left unwritten.
            if (!v->trovata) return 0;
            std::memcpy(classe, pds::posto(v->definizione.data(), ca::CA_CLASSE),
                        ca::CA_CLASSE.lunghezza);
            return 1;
        }
    }
    std::vector<char> causa(static_cast<std::size_t>(ca::tracciato.lunghezza), 0);
    if (MemoriaCausali::attiva() != nullptr) {
        // The memory is active but does not hold this code yet, so the definition is asked of
        // fnLeggiCausa.
        if (fnLeggiCausa(codice, causa.data()) != 1) return 0;
        std::memcpy(classe, pds::posto(causa.data(), ca::CA_CLASSE), ca::CA_CLASSE.lunghezza);
        return 1;
    }
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_LAYOUT_CAUSA, "/usr/pag/base/causa",
                                            causa.data(), 0) < 1)
        return 0;
    std::memcpy(classe, pds::posto(causa.data(), ca::CA_CLASSE), ca::CA_CLASSE.lunghezza);
    return 1;
}

int fnCercaVoceClasse(const char* causali, std::string_view classe) {
    char cercata[ca::CA_CLASSE.lunghezza];
    // Both sides are compared over the full 6 characters, so "PREAV" must become "PREAV " to
    // match.
    std::fill(std::begin(cercata), std::end(cercata), ' ');
    std::memcpy(cercata, classe.data(), std::min(classe.size(), sizeof cercata));
    for (int i = 0; i < NUMERO_VOCI_BUSTA; ++i) {
        const int codice = pds::intero(causali, pds::cbuste::CB_CODICE, i);
        if (codice <= 0) break;
        char trovata[ca::CA_CLASSE.lunghezza];
        // A code without a definition is passed over and the search goes on; `trovata` is compared
        // only after a result of 1.
        if (fnClasseVoce(codice, trovata) == 1 &&
            std::memcmp(trovata, cercata, sizeof cercata) == 0)
            return i;
    }
    return -1;
}

}  // namespace kal::filing
