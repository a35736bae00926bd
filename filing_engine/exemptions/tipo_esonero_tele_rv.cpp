/*
 * Range test with both ends included: 27 and 41 give 1, 26 and 42 give 0.
 */
#include "filing_engine/exemptions/tipo_esonero_tele_rv.hpp"

namespace kal::filing {

int fnIsTipoEsonero27_41(int tipo) {
    return tipo >= 27 && tipo <= 41 ? 1 : 0;
}

}  // namespace kal::filing
