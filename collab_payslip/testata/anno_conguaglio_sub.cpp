#include "collab_payslip/testata/anno_conguaglio_sub.hpp"

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/ditte.hpp"

namespace kal::collab {

int fnConguaglioAnnoPrecedente(const char* busta, const char* ditta) {
    const int mese = pds::intero(busta, pds::sub_buste::SB_MESE);
    return (mese == 1 || mese == 2) &&
                   mese == pds::intero(ditta, pds::sub_ditte::DS_MESE_CONGUAGLIO)
               ? 1
               : 0;
}

}  // namespace kal::collab
