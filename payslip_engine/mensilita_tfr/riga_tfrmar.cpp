#include "payslip_engine/mensilita_tfr/riga_tfrmar.hpp"

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace ca = pds::causa;
using core::Dec;

}  // namespace

int sbRigaTfrmar(CalcoloBustaContext* ctx, char* /*busta*/, Dec importo) {
    int n = 0;
    for (; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, "TFRMA") &&
            pds::lettera(r, rcb::RCB_SEGNO) == '-') {
            fnEliminaRigaCausale(ctx, n);
            break;
        }
    }
    if (!importo.zero() && n < riga_causale::NUMERO_RIGHE) {
        char* definizione = ctx->recordLavoro;
        if (fnLeggiCausalePersonalizzazioneTipo("TFRMAR", '-', definizione) == 1 &&
            fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione, ca::CA_CODICE)) == 0) {
            sbImpostaRigaDaDefinizione(ctx, n, definizione, 'C');
            char* r = riga(ctx, n);
            pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, importo);
            pds::setDec(r, rcb::RCB_IMPORTO, -importo);
        }
    }
    sbCompattaRigheCausali(ctx);
    return 0;
}

}  // namespace kal::payslip
