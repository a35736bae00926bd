#include "collab_payslip/interfaccia/conguaglio_precedente_sub.hpp"

#include <vector>

#include <fmt/format.h>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::collab {

namespace sb = pds::sub_buste;

int fnBustaPrecedenteConConguaglioSub(const CalcoloBustaSubContext* ctx) {
    const char* b = ctx->busta;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: buste", buste.errore()));
        return -1;
    }
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), sb::SB_TIPO, 'B');
    for (const pds::Campo* c : {&sb::SB_ANNO, &sb::SB_COLLABORATORE, &sb::SB_MESE})
        pds::setIntero(r.data(), *c, pds::intero(b, *c));
    pds::setLettera(r.data(), sb::SB_GENERE, 'B');
    const auto stessoMese = [&] {
        for (const pds::Campo* c : {&sb::SB_ANNO, &sb::SB_COLLABORATORE, &sb::SB_MESE})
            if (pds::intero(r.data(), *c) != pds::intero(b, *c)) return false;
        return pds::lettera(r.data(), sb::SB_TIPO) == 'B' &&
               pds::lettera(r.data(), sb::SB_GENERE) == 'B';
    };
    for (int rc = buste.leggiDaChiave(r); rc == 0 && stessoMese(); rc = buste.leggiSuccessivo(r)) {
        if (pds::intero(r.data(), sb::SB_NUMERO) >= pds::intero(b, sb::SB_NUMERO)) break;
        if (pds::lettera(r.data(), sb::SB_108) != 'S' &&
            pds::lettera(r.data(), sb::SB_CONGUAGLIO) == 'C')
            return 1;
    }
    return 0;
}

}  // namespace kal::collab
