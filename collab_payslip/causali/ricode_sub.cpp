#include "collab_payslip/causali/ricode_sub.hpp"

#include <vector>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/sub/buste.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

}  // namespace

void sbInserisciCausaleRICODESub(CalcoloBustaSubContext* ctx, char* busta) {
    const int n = fnPrimaRigaLiberaSub(ctx);
    if (n < 0) return;
    const Dec netto = pds::dec(busta, sb::SB_NETTO_EURO);
    const Dec riportato = pds::dec(busta, sb::SB_DA_RIPORTARE);
    char segno;
    Dec importo;
    if (netto.segno() > 0) {
        segno = '-';
        importo = netto;
    } else if (riportato.segno() > 0) {
        segno = '+';
        importo = riportato;
    } else {
        return;
    }
    std::vector<char> definizione(LUNGHEZZA_RECORD, '\0');
    if (fnLeggiCausalePersonalizzazioneTipoSub(PERSONALIZZAZIONE_RICODE, segno,
                                               definizione.data()) != 1) {
        sbRifiutaCalcoloSub(ctx, "Manca la causale RICODE del conguaglio riportato del "
                                 "collaboratore cessato");
        return;
    }
    if (segno == '-') {
        pds::setDec(busta, sb::SB_NETTO, Dec{});
        pds::setDec(busta, sb::SB_NETTO_EURO, Dec{});
    } else {
        pds::setDec(busta, sb::SB_DA_RIPORTARE, Dec{});
    }
    sbIntestaRigaCausaleSub(ctx, n, definizione.data());
    char* riga = ctx->righe[n];
    importo = fnArrotondatoSub(importo, 0);
    pds::setDec(riga, rcb::RCB_IMPORTO_UNITARIO, importo);
    pds::setDec(riga, rcb::RCB_IMPORTO,
                pds::lettera(definizione.data(), pds::causa::CA_SEGNO) == '-' ? -importo : importo);
    *pds::posto(riga, rcb::RCB_BLOCCATA) = 1;
    sbCompattaRigheCausaliSub(ctx);
}

}  // namespace kal::collab
