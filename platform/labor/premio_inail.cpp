#include "platform/labor/premio_inail.hpp"

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::labor::inail {

using core::Dec;

int fnCalcolaTotalePremioINAILSingolaBustaW32(int, const char* base, const char* busta, const char*,
                                              const char*, const char*, char* risultato, int) {
    Dec{}.salva(risultato, 7);
    const Dec tasso = pds::dec(busta, pds::buste::BU_TASSO_INAIL);
    if (tasso.zero()) return 1;
    const Dec cento = Dec::daIntero(100);
    Dec premio = Dec::dividi(Dec::carica(base, 7) * tasso, Dec::daIntero(1000));
    const Dec riduzione = pds::dec(busta, pds::buste::BU_SECONDO_ELEMENTO_INAIL);
    if (!riduzione.zero()) premio -= Dec::dividi(premio * riduzione, cento);
    // The 1 % surcharge.
    premio += Dec::dividi(premio, cento);
    premio.salva(risultato, 7);
    return 0;
}

}  // namespace kal::labor::inail
