#include "collab_payslip/imposta/busta_secondaria_sub.hpp"

#include <vector>

#include <fmt/format.h>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/mesi_detrazione_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::collab {

namespace sb = pds::sub_buste;
using core::Dec;

BustaPrecedenteMeseSub fnBustaPrecedenteMeseSub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    isam::ArchivioAperto buste("buste", 'u', 'a');
    if (!buste) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: buste", buste.errore()));
        return {};
    }
    const int numero = pds::intero(b, sb::SB_NUMERO);
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), sb::SB_TIPO, 'B');
    pds::setIntero(r.data(), sb::SB_ANNO, pds::intero(b, sb::SB_ANNO));
    pds::setIntero(r.data(), sb::SB_COLLABORATORE, pds::intero(b, sb::SB_COLLABORATORE));
    pds::setIntero(r.data(), sb::SB_MESE, pds::intero(b, sb::SB_MESE));
    pds::setLettera(r.data(), sb::SB_GENERE, 'B');
    pds::setIntero(r.data(), sb::SB_NUMERO, 0);
    char mesi[12];
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        const char* x = r.data();
        if (pds::lettera(x, sb::SB_TIPO) != 'B' ||
            pds::intero(x, sb::SB_ANNO) != pds::intero(b, sb::SB_ANNO) ||
            pds::intero(x, sb::SB_COLLABORATORE) != pds::intero(b, sb::SB_COLLABORATORE) ||
            pds::intero(x, sb::SB_MESE) != pds::intero(b, sb::SB_MESE) ||
            pds::lettera(x, sb::SB_GENERE) != 'B' || pds::intero(x, sb::SB_NUMERO) >= numero)
            break;
        if (pds::lettera(x, sb::SB_AGGIORNATA) == 'S') continue;
        sbMesiDetrazioneBustaSub(mesi, x);
        bool comune = false;
        for (int m = 0; m < 12 && !comune; ++m)
            comune = mesi[m] == 'X' && ctx->mesiDetrazione[m] == 'X';
        if (!comune) continue;
        const BustaPrecedenteMeseSub trovata{
            pds::dec(x, sb::SB_IMPONIBILE_FISCALE),
            pds::lettera(x, sb::SB_CONGUAGLIO) == 'C' ? Dec{} : pds::dec(x, sb::SB_IRPEF_LORDA)};
        pds::setLettera(r.data(), sb::SB_PRESA_IN_BUSTA_SUCCESSIVA, 'S');
        // Its taxable is now this payslip's: the month's other walks (the adjustment's, the
        // projection's) leave it out while it stays closed, and a deletion of this payslip
        // opens it again.
        pds::setLettera(r.data(), sb::SB_108, 'S');
        if (buste.riscrivi(r) != 0)
            sbErroreSub(
                fmt::format("Errore <{}> in aggiornamento archivio: buste", buste.errore()));
        return trovata;
    }
    return {};
}

}  // namespace kal::collab
