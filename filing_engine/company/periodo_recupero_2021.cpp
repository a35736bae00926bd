#include "filing_engine/company/periodo_recupero_2021.hpp"

#include "platform/core/codifiche.hpp"

namespace kal::filing {

namespace {
constexpr int AZ_OPZIONE_RECUPERO = 445;
constexpr int AZ_MESE_RECUPERO = 443;
}  // namespace

int fnPeriodoRecupero2021DaMeseAzienda(int mese, int anno, const char* recordAzienda) {
    if (recordAzienda == nullptr || recordAzienda[AZ_OPZIONE_RECUPERO] != 'S' || anno != 2021)
        return 0;
    return mese >= core::caricaInt16(recordAzienda + AZ_MESE_RECUPERO) ? 1 : 0;
}

}  // namespace kal::filing
