#include "payslip_engine/contesto/quantita_personalizzazione.hpp"

#include <cstring>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"

namespace kal::payslip {

namespace rcb = pds::riga_causale_busta;

void sbTotaleQuantitaPersonalizzazione(CalcoloBustaContext* ctx, const char* personalizzazione,
                                       char* totale) {
    core::Dec t = core::Dec::carica(totale, 7);
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        const char* r = ctx->righeCausali[n];
        if (leggiParola(r, rcb::RCB_CODICE) == 0) break;
        if (std::memcmp(pds::posto(r, rcb::RCB_PERSONALIZZAZIONE), personalizzazione,
                        rcb::RCB_PERSONALIZZAZIONE.lunghezza) == 0)
            t += pds::dec(r, rcb::RCB_ORE);
    }
    t.salva(totale, 7);
}

}  // namespace kal::payslip
