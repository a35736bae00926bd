/*
 * Reads the three release numbers of the payroll program and either writes them into a payslip
 * record or packs them into one number. Both routines ask for the release anew at each call and
 * share no state.
 */
#include "payslip_engine/contesto/release_busta.hpp"

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/labor/release_programma.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

int fnReleaseMewCorrente(char* busta) {
    int principale = 0, secondaria = 0, revisione = 0;
    if (labor::svc5::fnReleaseMew_GetW32(FILE_RELEASE_PAGHE, &principale, &secondaria,
                                         &revisione) == 0)
        return 0;
    if (busta == nullptr) return 0;
    const pds::Campo& rilascio = pds::buste::BU_RILASCIO;
    // The numbers are elements 0, 1 and 2 of one field: release 7.4.2 is stored as 7, 4 and 2.
    pds::setIntero(busta, rilascio, principale, 0);
    pds::setIntero(busta, rilascio, secondaria, 1);
    pds::setIntero(busta, rilascio, revisione, 2);
    return 1;
}

long fnReleaseInstallata() {
    int principale = 0, secondaria = 0, revisione = 0;
    if (labor::svc5::fnReleaseMew_GetW32(FILE_RELEASE_PAGHE, &principale, &secondaria,
                                         &revisione) == 0)
        return 0;
    return labor::svc5::fnRelease_ToLongW32(principale, secondaria, revisione);
}

}  // namespace kal::payslip
