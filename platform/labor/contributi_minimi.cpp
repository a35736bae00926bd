#include "platform/labor/contributi_minimi.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contrmin.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::labor {

int fnLeggiContributiMinimali(int codice, char* record) {
    namespace cm = pds::sub_contrmin;
    isam::ArchivioAperto a("/usr/sub/base/contrmin", 'r', 'm');
    if (!a) return -1;
    std::vector<char> r(
        static_cast<std::size_t>(std::max(a.lunghezzaRecord(), cm::tracciato.lunghezza)), '\0');
    pds::setTesto(r.data(), cm::CM_TIPO, "A");
    pds::setIntero(r.data(), cm::CM_CODICE, codice);
    if (a.leggiEsatto(r) != 0) return 0;
    if (record != nullptr) std::memcpy(record, r.data(), cm::tracciato.lunghezza);
    return 1;
}

int fnNumeroCodiciMinimali(const char* minimali) {
    namespace cm = pds::sub_contrmin;
    int n = 0;
    while (n < cm::NUMERO_CODICI) {
        const std::string_view codice = pds::testo(minimali, cm::CM_CODICE_CONTRIBUTO, n);
        if (codice.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos) break;
        ++n;
    }
    return n;
}

core::Dec fnBaseCodiceMinimali(const char* minimali, int i, const char* busta) {
    namespace sb = pds::sub_buste;
    switch (pds::lettera(minimali, pds::sub_contrmin::CM_BASE, i)) {
        case '1':
            return pds::dec(busta, sb::SB_IMPONIBILE_INPS);
        case '2':
            return pds::dec(busta, sb::SB_SECONDA_BASE_CONTRIBUTIVA);
        default:
            return {};
    }
}

}  // namespace kal::labor
