#include "payslip_engine/contributi/nuovo_conguaglio_contributi.hpp"

#include "payslip_engine/contributi/contributo_aspi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"

namespace kal::payslip {

void sbPreparaDatiNuovoConguaglio(const char* ditta, const char* anagrafica, const char* busta,
                                  char* datiNuovoConguaglio, int /*mese*/, int /*anno*/) {
    namespace ab = pds::abuste;
    if (datiNuovoConguaglio == nullptr) return;
    for (const pds::Campo* c : {&ab::AB_NC_FONDO_ESONERATO, &ab::AB_NC_CONTRIBUTI_ESONERATI,
                                &ab::AB_NC_CONTRIBUTI_ESONERATI_2})
        pds::setDec(datiNuovoConguaglio, *c, core::Dec{});
    // The end-of-employment ASpI contribution is figured afresh with the other figures; a
    // supplementary record that cannot be read leaves its rows at zero.
    sbContributoASpIFineRapporto(ditta, anagrafica, busta, datiNuovoConguaglio);
}

}  // namespace kal::payslip
