/*
 * Plain list and date checks: the date gate comes first, so a listed code still gives 0 before
 * July 2020.
 */
#include "filing_engine/posting/esposizione_anf.hpp"

#include <cstring>

namespace kal::filing {

int fnIsCodiceNuovoANF(const char* codice) {
    static constexpr const char* codici[] = {"35  ", "0035", "L036", "H301", "F101", "F110", "F119",
                                             "L019", "L020", "L021", "L022", "L023", "L123"};
    for (const char* c : codici)
        if (std::memcmp(codice, c, 4) == 0) return 1;
    return 0;
}

int fnNuovaEsposizioneANF_DaLuglio2020(int anno, int mese, const char* codice) {
    // June 2020 stops here; July 2020 and January 2021 both go on.
    if (!(anno > 2020 || (anno == 2020 && mese > 6))) return 0;
    return codice == nullptr || fnIsCodiceNuovoANF(codice) ? 1 : 0;
}

}  // namespace kal::filing
