#include "platform/labor/anno_contabile.hpp"

#include "platform/base/date.hpp"

namespace kal::labor {

int fnLeggiAnnoContabileLavW32(int32_t& anno) {
    char giorno[4] = {};
    base::oggi(giorno);
    anno = base::getanno(giorno);
    return 0;
}

}  // namespace kal::labor
