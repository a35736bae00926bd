#include "collab_payslip/testata/fine_collaborazione_sub.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::collab {

namespace sb = pds::sub_buste;

int fnLeggiBustaFineCollaborazioneSub(const char* busta, int collaboratore, char* trovata,
                                      const char* archivio) {
    isam::ArchivioAperto buste(archivio, 'r', 'm');
    if (!buste) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: buste", buste.errore()));
        return -1;
    }
    const int anno = pds::intero(busta, sb::SB_ANNO);
    const int mese = pds::intero(busta, sb::SB_MESE);
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), sb::SB_TIPO, 'B');
    pds::setIntero(r.data(), sb::SB_ANNO, anno);
    pds::setIntero(r.data(), sb::SB_COLLABORATORE, collaboratore);
    pds::setIntero(r.data(), sb::SB_MESE, 1);
    pds::setLettera(r.data(), sb::SB_GENERE, 'B');
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        const char* p = r.data();
        if (pds::lettera(p, sb::SB_TIPO) != 'B' || pds::intero(p, sb::SB_ANNO) != anno ||
            pds::intero(p, sb::SB_COLLABORATORE) != collaboratore ||
            pds::intero(p, sb::SB_MESE) > mese)
            break;
        if (pds::lettera(p, sb::SB_GENERE) == 'B' &&
            pds::lettera(p, sb::SB_FINE_COLLABORAZIONE) == 'S') {
            if (trovata != nullptr)
                std::memcpy(trovata, p, std::min<std::size_t>(r.size(), LUNGHEZZA_RECORD));
            return pds::intero(p, sb::SB_MESE);
        }
    }
    return 0;
}

int fnMeseBustaFineCollaborazioneSub(CalcoloBustaSubContext* ctx, int collaboratore) {
    std::vector<char> trovata(LUNGHEZZA_RECORD, '\0');
    const int mese = fnLeggiBustaFineCollaborazioneSub(ctx->busta, collaboratore, trovata.data());
    if (mese < 0) return 1;
    if (mese > 0 && pds::lettera(ctx->anagrafica, pds::sub_dip::SD_STATO) == '5') {
        pds::setLettera(ctx->busta, sb::SB_FINE_COLLABORAZIONE, 'S');
        pds::setData(ctx->busta, sb::SB_DATA_CESSAZIONE,
                     pds::data(trovata.data(), sb::SB_DATA_CESSAZIONE));
    }
    return mese;
}

}  // namespace kal::collab
