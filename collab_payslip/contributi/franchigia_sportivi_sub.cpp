#include "collab_payslip/contributi/franchigia_sportivi_sub.hpp"

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contributi/imponibili_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace sa = pds::sub_abuste;

constexpr int SEZIONE_FISCALE = 0;
// The most of a passed franchise that an adjustment carries.
const Dec LIMITE_ECCEDENZA = Dec::daIntero(5000);

Dec val(const char* r, const pds::Campo& c) {
    return pds::dec(r, c);
}

}  // namespace

void sbFranchigiaFiscaleSub(CalcoloBustaSubContext* ctx, char* altriDati) {
    char* b = ctx->busta;
    const char* a = ctx->anagrafica;
    ctx->franchigiaEccedente = Dec{};
    // A franchise on gross fees gives back what the withholdings took off the taxable.
    if (pds::lettera(a, sd::SD_FRANCHIGIA_LORDA) == 'S')
        sbSommaLog(ctx, SEZIONE_FISCALE, "&", b, sb::SB_IMPONIBILE_FISCALE,
                   val(b, sb::SB_RITENUTE_INAIL) + val(altriDati, sa::SA_RITENUTE_ALTRI_ENTI) +
                       val(b, sb::SB_RITENUTE_INPS),
                   "Ritenute precedentemente sottratte");
    if (pds::lettera(a, sd::SD_FRANCHIGIA) != 'S') return;
    Dec residuo;
    if (fnFranchigiaSportiviAnnoSub(ctx, residuo) != 0) {
        sbRifiutaCalcoloSub(ctx,
                            "Le schede numeriche o le buste precedenti dell'anno del "
                            "collaboratore sportivo non sono leggibili per la franchigia");
        return;
    }
    Dec usata = residuo;
    if (residuo.segno() < 0) {
        usata = Dec{};
        if (pds::lettera(b, sb::SB_CONGUAGLIO_RICHIESTO) == 'S')
            ctx->franchigiaEccedente = -residuo > LIMITE_ECCEDENZA ? LIMITE_ECCEDENZA : -residuo;
    }
    sbSottraiLog(ctx, SEZIONE_FISCALE, "&", b, sb::SB_IMPONIBILE_FISCALE, usata,
                 "Franchigia esenzione netta");
    if (val(b, sb::SB_IMPONIBILE_FISCALE).segno() <= 0)
        sbAzzeraLog(ctx, SEZIONE_FISCALE, "", b, sb::SB_IMPONIBILE_FISCALE);
}

}  // namespace kal::collab
