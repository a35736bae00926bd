/*
 * Gives a fixed answer, without consulting any setting or archive.
 */
#include "platform/base/visualizzazione_euro.hpp"

namespace kal::base {

int KalTestVisualizzaEuro() {
    return 1;
}

}  // namespace kal::base
