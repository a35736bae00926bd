#include "filing_engine/posting/voce_dm10_gia_presente.hpp"

#include "filing_engine/posting/voce_dm10_archivio.hpp"

namespace kal::filing {

int fnVoceDM10GiaPresente(VoceDM10* voce) {
    return fnLeggiVoceDM10Archivio(voce) == 1 ? 1 : 0;
}

}  // namespace kal::filing
