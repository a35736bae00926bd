/*
 * Brackets one host operation on a company's archives: the constructor opens the change and notes
 * the count of archive failures, and concludi compares it with the present count to drop the held
 * writes or commit them.
 */
#include "payslip_engine/interfaccia/modifica_intera.hpp"

#include <cstdio>

#include "payslip_engine/contesto/busta_non_salvata.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/isam/blocco_azienda.hpp"
#include "platform/isam/isam.hpp"

namespace kal::payslip {

namespace bh = pds::busta_host;

ModificaIntera::ModificaIntera(const char* hostRecord, const char* operazione)
    : ambito_(isam::cartelleAzienda(hostRecord != nullptr ? leggiParola(hostRecord, bh::BH_AZIENDA)
                                                          : 0)),
      guasti_(isam::guastiArchivi()),
      operazione_(operazione) {
    sbChiudiAllineamentoBustaNonSalvata(true);
}

bool ModificaIntera::concludi() {
    char testo[200];
    // Comparing counts also catches a failure that a step met and went past: 4 at the start and 5
    // here drop the change.
    if (isam::guastiArchivi() != guasti_) {
        // Within a change that a caller holds, that caller drops or commits the whole.
        const bool proprio = ambito_.proprio();
        // Ownership is read before the drop, since the message and the closing call both depend on
        // it.
        ambito_.annulla();
        std::snprintf(testo, sizeof testo,
                      "Errore <%d> di un archivio durante %s: operazione non riuscita%s",
                      isam::ultimoGuastoArchivi(), operazione_,
                      proprio ? ", gli archivi restano come erano." : ".");
        sbErroreBusta(99, testo);
        sbChiudiAllineamentoBustaNonSalvata(!proprio);
        return false;
    }
    // The commit can fail even with an unchanged count, so it has its own message.
    if (const int e = ambito_.chiudi(); e != 0) {
        std::snprintf(testo, sizeof testo,
                      "Errore <%d> nella registrazione degli archivi durante %s: operazione non "
                      "riuscita.",
                      e, operazione_);
        sbErroreBusta(99, testo);
        sbChiudiAllineamentoBustaNonSalvata(false);
        return false;
    }
    sbChiudiAllineamentoBustaNonSalvata(true);
    return true;
}

}  // namespace kal::payslip
