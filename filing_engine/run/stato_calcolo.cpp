/*
 * Holds the one run state of the process, built on first use and shared by reference, so a value
 * set in one run stays until it is set again.
 */
#include "filing_engine/run/stato_calcolo.hpp"

namespace kal::filing {

StatoCalcolo& statoCalcolo() {
    static StatoCalcolo stato;
    return stato;
}

}  // namespace kal::filing
