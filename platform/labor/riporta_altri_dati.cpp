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
    constexpr int inizio = bu::BU_ANNO.offset;
    constexpr int fine = bu::BU_NUMERO.offset + bu::BU_NUMERO.lunghezza;
    static_assert(ab::AB_ANNO.offset == inizio &&
                  ab::AB_NUMERO.offset + ab::AB_NUMERO.lunghezza == fine);
    pds::setLettera(altriDati, ab::AB_TIPO, 'D');
    std::memcpy(altriDati + inizio, busta + inizio, fine - inizio);
    return 0;
}

}  // namespace kal::labor::files
