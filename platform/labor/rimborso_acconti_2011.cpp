#include "platform/labor/rimborso_acconti_2011.hpp"

namespace kal::labor {

using core::Dec;

Dec fnRimborsoAccontoIrpef2011(Dec primo, Dec secondo) {
    const Dec cento = Dec::daIntero(100);
    const Dec totale = Dec::dividi((primo + secondo) * cento, Dec::daIntero(99));
    const Dec ridotto = Dec::dividi(totale * Dec::daIntero(82), cento);
    return secondo - (ridotto - primo);
}

}  // namespace kal::labor
