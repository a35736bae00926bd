#include "filing_engine/calendar/calendario_cig_settimane.hpp"

#include "platform/core/codifiche.hpp"

namespace kal::filing {

void sbDateSettimana(int settimana, int anno, char* inizio, char* fine) {
    constexpr int DOMENICA = 7;
    const int32_t capodanno = core::numeroGiorno(anno, 1, 1);
    // Week 1, and any number below it, is the week that holds 1 January.
    const int32_t domenica = capodanno - core::giornoSettimana(capodanno) % DOMENICA +
                             (settimana > 1 ? 7 * (settimana - 1) : 0);
    core::salvaInt32(inizio, domenica);
    core::salvaInt32(fine, domenica + 6);
}

}  // namespace kal::filing
