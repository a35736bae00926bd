/*
 * Answers 1 only when the company flag is 'S', a timetable resumption is found for the employee's
 * month and its date is filled.
 */
#include "filing_engine/calendar/esclusione_settimane.hpp"

#include <string_view>
#include <vector>

#include "filing_engine/calendar/ripresa_orario.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/ripres.hpp"

namespace kal::filing {

namespace {
// Company payroll record: the attendance option.
}  // namespace

int fnEsclusioneCausaleSettimane(const char* recordAzienda, int dipendente, int anno, int mese) {
    if (*pds::posto(recordAzienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) != 'S') return 0;
    std::vector<char> ripresa(pds::ripres::tracciato.lunghezza, 0);
    // A result not above zero counts as no resumption, and the answer is 0.
    if (fnLeggiRipres(dipendente, anno, mese, ripresa.data()) <= 0) return 0;
    // A blank or zero date is no date.
    const char* data = pds::posto(ripresa.data(), pds::ripres::RP_DATA_358);
    // Blanks need their own test: four blank bytes read as a number are not zero.
    const bool vuota = std::string_view(data, 4) == "    ";
    return !vuota && core::caricaInt32(data) != 0 ? 1 : 0;
}

}  // namespace kal::filing
