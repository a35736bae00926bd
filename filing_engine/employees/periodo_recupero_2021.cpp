/*
 * Yes/no tests that place a declaration month against the company's starting month or a fixed
 * cut-off; a missing record counts as 0.
 */
#include "filing_engine/employees/periodo_recupero_2021.hpp"

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::filing {

int fnPeriodoRecupero2021DaMeseAzienda(int mese, int anno, const char* recordAzienda) {
    if (recordAzienda == nullptr ||
        !pds::inizia(recordAzienda, pds::ditte::DT_RECUPERO_2021, "S") || anno != 2021)
        return 0;
    return mese >= pds::intero(recordAzienda, pds::ditte::DT_MESE_RECUPERO_2021) ? 1 : 0;
}

int fnPeriodoDopoMeseAzienda(int mese, int anno, const char* recordAzienda) {
    if (recordAzienda == nullptr) return 0;
    const int meseAzienda = pds::intero(recordAzienda, pds::ditte::DT_MESE_RECUPERO_2021);
    // With company month 10, September 2021 gives 0, October 2021 and January 2022 give 1, and
    // December 2020 gives 0; with month 0 even December 2020 gives 1.
    return meseAzienda == 0 || anno > 2021 || (anno == 2021 && mese >= meseAzienda) ? 1 : 0;
}

int fnPeriodoDopoGiugno2022(const char* parametri) {
    if (parametri == nullptr) return 0;
    const int anno = annoParametri(parametri);
    return anno > 2022 || (anno == 2022 && meseParametri(parametri) >= 7) ? 1 : 0;
}

}  // namespace kal::filing
