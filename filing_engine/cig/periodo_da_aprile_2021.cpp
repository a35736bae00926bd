/*
 * Compares the month only within 2021: March 2021 gives 0, April 2021 and January 2022 give 1.
 */
#include "filing_engine/cig/periodo_da_aprile_2021.hpp"

#include "filing_engine/archives/parametri_denuncia.hpp"

namespace kal::filing {

int fnIsDaAprile2021(const char* parametri) {
    const int anno = annoParametri(parametri);
    return anno > 2021 || (anno == 2021 && meseParametri(parametri) > 3) ? 1 : 0;
}

}  // namespace kal::filing
