#include "platform/labor/riporta_altri_dati.hpp"

#include <cstring>

#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::labor::files {

int fnLAVRiportaAltriDatiW32(const char* busta, char* altriDati) {
    namespace ab = pds::abuste;
    namespace bu = pds::buste;
    if (busta == nullptr || altriDati == nullptr) return -1;
    // The payslip's key, year to number, lies at the same bytes in both records.
    static_assert(ab::AB_ANNO.offset == bu::BU_ANNO.offset &&
                  ab::AB_NUMERO.fine() == bu::BU_NUMERO.fine());
    constexpr int lunghezzaChiave = bu::BU_NUMERO.fine() - bu::BU_ANNO.offset;
    pds::setLettera(altriDati, ab::AB_TIPO, 'D');
    std::memcpy(pds::posto(altriDati, ab::AB_ANNO), pds::posto(busta, bu::BU_ANNO),
                lunghezzaChiave);
    return 0;
}

}  // namespace kal::labor::files
