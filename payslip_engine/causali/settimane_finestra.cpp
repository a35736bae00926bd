#include "payslip_engine/causali/settimane_finestra.hpp"

#include <cstdint>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/finestra_causale.hpp"

namespace kal::payslip {

namespace {

namespace fca = pds::finestra_causale;

constexpr int DOMENICA = 7;

int domenichePeriodo(const char* lavoro) {
    const int32_t inizio = pds::data(lavoro, fca::FCA_INIZIO);
    const int32_t fine = pds::data(lavoro, fca::FCA_FINE);
    if (inizio <= 0 || fine < inizio) return 0;
    // The first Sunday on or after the first day, then one every seven days.
    const int32_t primaDomenica = inizio + (DOMENICA - core::giornoSettimana(inizio));
    return primaDomenica > fine ? 0 : (fine - primaDomenica) / 7 + 1;
}

}  // namespace

void sbSettimaneRichiamo(char* lavoro) {
    pds::setIntero(lavoro, fca::FCA_SETTIMANE_RICHIAMO, domenichePeriodo(lavoro));
}

void sbSettimanePreavviso(char* lavoro) {
    pds::setIntero(lavoro, fca::FCA_SETTIMANE_PREAVVISO, domenichePeriodo(lavoro));
}

}  // namespace kal::payslip
