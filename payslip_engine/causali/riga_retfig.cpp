/*
 * Finds the row for the RETFIG item, fills it from the item's definition and then lays the
 * proposed percentage and the payslip's own quantity over it.
 */
#include "payslip_engine/causali/riga_retfig.hpp"

#include <cstring>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"

namespace kal::payslip {

namespace rcb = pds::riga_causale_busta;

void sbInserisciRigaRetfig(CalcoloBustaContext* ctx, int* contatore) {
    int n = -1;
    // One walk decides between reuse and insertion: a RETFIG row met before the first free one is
    // refilled in place, so a second run adds no second row.
    for (int i = 0; i < riga_causale::NUMERO_RIGHE; ++i) {
        if (codiceRiga(ctx, i) == 0) {
            n = *contatore;
            break;
        }
        if (std::memcmp(pds::posto(riga(ctx, i), rcb::RCB_PERSONALIZZAZIONE), "RETFIG", 6) == 0) {
            n = i;
            break;
        }
    }
    if (n < 0 || n >= riga_causale::NUMERO_RIGHE) return;
    char definizione[DIMENSIONE_RECORD] = {};
    if (fnLeggiCausalePersonalizzazione("RETFIG", definizione) != 1) return;
    // Taken before the fill puts the item's code in the row; afterwards a new row could not be
    // told from a refilled one, and the counter must advance for a new row only.
    const bool nuova = codiceRiga(ctx, n) == 0;
    sbImpostaRigaDaDefinizione(ctx, n, definizione, 'C');
    char* r = riga(ctx, n);
    std::memcpy(pds::posto(r, rcb::RCB_PERCENTUALE),
                pds::posto(definizione, pds::causa::CA_PERCENTUALE_PROPOSTA),
                rcb::RCB_PERCENTUALE.lunghezza);
    pds::setDec(r, rcb::RCB_ORE, pds::dec(ctx->recordBusta, pds::buste::BU_QUANTITA_RETFIG));
    if (nuova && n == *contatore) ++*contatore;
}

}  // namespace kal::payslip
