#include "collab_payslip/contesto/busta_principale_sub.hpp"

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"

namespace kal::collab {

namespace sb = pds::sub_buste;

bool principaleDelMese(const char* busta) {
    return pds::lettera(busta, sb::SB_GENERE) == 'B' && pds::intero(busta, sb::SB_NUMERO) == 0;
}

bool principaleTipo5(const char* busta) {
    return pds::lettera(busta, sb::SB_TIPO_COLLABORATORE) == '5' && principaleDelMese(busta);
}

}  // namespace kal::collab
