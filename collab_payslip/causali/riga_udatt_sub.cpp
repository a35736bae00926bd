#include "collab_payslip/causali/riga_udatt_sub.hpp"

#include <string_view>
#include <vector>

#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/sub/buste.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace rcb = pds::riga_causale_busta;

constexpr std::string_view UDATT = "UDATT";

}  // namespace

void sbImpostaRigaUDATTSub(CalcoloBustaSubContext* ctx, char* busta, Dec importo) {
    if (pds::lettera(busta, sb::SB_TIPO_COLLABORATORE) == '5' &&
        pds::lettera(busta, sb::SB_GENERE) == 'B' && pds::intero(busta, sb::SB_NUMERO) == 0)
        return;
    const char gestione = pds::lettera(busta, sb::SB_MARCA_ULTERIORE_DETRAZIONE);
    if (gestione == ' ' || gestione == '\0')
        pds::setLettera(busta, sb::SB_MARCA_ULTERIORE_DETRAZIONE, 'N');
    if (pds::lettera(busta, sb::SB_MARCA_ULTERIORE_DETRAZIONE) != 'N') return;
    sbEliminaRighePersonalizzazioneSub(ctx, UDATT);
    if (importo.zero()) return;
    std::vector<char> definizione(LUNGHEZZA_RECORD, '\0');
    if (fnLeggiCausalePersonalizzazioneTipoSub(UDATT, importo.segno() < 0 ? '-' : '+',
                                               definizione.data()) != 1) {
        sbRifiutaCalcoloSub(ctx,
                            "Manca la causale UDATT del rimborso dell'ulteriore detrazione "
                            "per famiglie numerose");
        return;
    }
    const int n = fnPrimaRigaLiberaSub(ctx);
    // A refund that finds no free row stops the payslip rather than go unpaid.
    if (n < 0) {
        sbRifiutaCalcoloSub(ctx, "Nessuna riga libera per la causale UDATT");
        return;
    }
    sbIntestaRigaCausaleSub(ctx, n, definizione.data());
    char* riga = ctx->righe[n];
    pds::setDec(riga, rcb::RCB_IMPORTO_UNITARIO, importo.segno() < 0 ? -importo : importo);
    pds::setDec(riga, rcb::RCB_IMPORTO, importo);
    *pds::posto(riga, rcb::RCB_BLOCCATA) = 1;
    sbCompattaRigheCausaliSub(ctx);
}

}  // namespace kal::collab
