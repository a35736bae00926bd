/*
 * Acts as the callback of a payslip walk: the termination date alone decides between going on and
 * stopping.
 */
#include "filing_engine/employees/busta_con_fine_rapporto.hpp"

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::filing {

namespace {

constexpr int CONTINUA = 1;
constexpr int FERMA = 2;

}  // namespace

int fnTrovaBustaConFineRapporto(char* busta, void* dati) {
    if (pds::data(busta, pds::buste::BU_DATA_CESSAZIONE) == 0) return CONTINUA;
    // A payslip without the date leaves the flag untouched, so the caller must clear it before the
    // walk.
    if (dati != nullptr) *static_cast<int*>(dati) = 1;
    return FERMA;
}

}  // namespace kal::filing
