#include "collab_payslip/causali/voci_sospese_sub.hpp"

#include <vector>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace rcb = pds::riga_causale_busta;

// True while the suspension lasts: the payslip's month is not after the month of the master's end
// date (none: the suspension does not last).
bool sospensioneInCorso(const CalcoloBustaSubContext* ctx) {
    const int32_t data = pds::data(ctx->anagrafica, sd::SD_FINE_SOSPENSIONE);
    if (data == 0) return false;
    const core::DataCivile fine = core::dataDaNumero(data);
    const int anno = pds::intero(ctx->busta, sb::SB_ANNO);
    return anno < fine.anno ||
           (anno == fine.anno && pds::intero(ctx->busta, sb::SB_MESE) <= fine.mese);
}

}  // namespace

void fnInserisciCausaleSospesaSub(CalcoloBustaSubContext* ctx, std::string_view voce, Dec importo,
                                  int& riga, const pds::Campo& scelta) {
    if (!sospensioneInCorso(ctx)) return;
    if (importo.segno() <= 0 && voce != "ACCSOS") {
        // Only the suspended item goes: a '-' row of the same code recovers an earlier
        // suspension and stays.
        if (importo.zero()) sbEliminaRighePersonalizzazioneTipoSub(ctx, voce, '+');
        return;
    }
    std::vector<char> definizione(LUNGHEZZA_RECORD, '\0');
    if (fnLeggiCausaleSospesaSub(voce, pds::lettera(ctx->anagrafica, scelta) == 'X',
                                 definizione.data()) != 1)
        return;
    const int codice = pds::intero(definizione.data(), pds::causa::CA_CODICE);
    const Dec arrotondato = fnArrotondatoSub(importo, 0);
    for (int n = 0; n < NUMERO_RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        if (codiceRiga(ctx, n) != codice) continue;
        char* r = ctx->righe[n];
        if (*pds::posto(r, rcb::RCB_BLOCCATA) == 1) return;
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, arrotondato);
        pds::setDec(r, rcb::RCB_IMPORTO, arrotondato);
        return;
    }
    if (riga < 0 || riga >= NUMERO_RIGHE) return;
    const int n = riga++;
    fnEliminaRigaCausaleSub(ctx, n);
    sbIntestaRigaCausaleSub(ctx, n, definizione.data());
    pds::setDec(ctx->righe[n], rcb::RCB_IMPORTO_UNITARIO, arrotondato);
    pds::setDec(ctx->righe[n], rcb::RCB_IMPORTO, arrotondato);
}

void sbInserisciSospesaAddizionaleSub(CalcoloBustaSubContext* ctx,
                                      std::string_view personalizzazione, Dec importo, int& riga) {
    if (pds::lettera(ctx->anagrafica, sd::SD_IRPEF_SOSPESA) != 'S') return;
    const std::string_view voce = personalizzazione == "COMUN "   ? "COMSOS"
                                  : personalizzazione == "REGION" ? "REGSOS"
                                  : personalizzazione == "COMACC" ? "ACCSOS"
                                                                  : "";
    if (voce.empty()) return;
    fnInserisciCausaleSospesaSub(ctx, voce, importo, riga, sd::SD_SOSPESE_IMPOSTE_ALTERNATIVE);
}

}  // namespace kal::collab
