#include "filing_engine/archives/tabella_settore.hpp"

#include "platform/descriptors/pag/tabae.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

bool fnLeggiTabellaSettore(int settore, std::vector<char>& tabae) {
    if (settore == 0) return false;
    tabae.assign(static_cast<std::size_t>(pds::tabae::tracciato.lunghezza), '\0');
    // The sector's records are of kind 'A', keyed by the sector's number.
    return labor::svc4::LeggiArchivioLire_Euro(settore, 0, 'A', "/usr/pag/base/tabae", tabae.data(),
                                               1) == 1;
}

}  // namespace kal::filing
