/*
 * Accepts an exemption type only when one shared month check also holds, so type 29 in 10/2023
 * gives 1 while the same type in 11/2023 gives 0.
 */
#include "filing_engine/exemptions/tipi_esonero_settembre_2023.hpp"

namespace kal::filing {

namespace {

bool settembreOttobre2023(int mese, int anno) {
    return anno == 2023 && (mese == 9 || mese == 10);
}

}  // namespace

int fnIsTipo2930Settembre2023(int mese, int anno, int tipo) {
    return (tipo == 29 || tipo == 30) && settembreOttobre2023(mese, anno) ? 1 : 0;
}

int fnIsTipo3132Settembre2023(int mese, int anno, int tipo) {
    return (tipo == 31 || tipo == 32) && settembreOttobre2023(mese, anno) ? 1 : 0;
}

}  // namespace kal::filing
