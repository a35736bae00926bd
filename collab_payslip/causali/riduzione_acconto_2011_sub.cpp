#include "collab_payslip/causali/riduzione_acconto_2011_sub.hpp"

#include <string_view>
#include <vector>

#include "collab_payslip/causali/buste_precedenti_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/testata/assistenza_fiscale_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rimborso_acconti_2011.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace dd = pds::dipd;

constexpr int ANNO_ACCONTI_RIDOTTI = 2011;
constexpr int NOVEMBRE = 11, DICEMBRE = 12;

// The advances of one tax return in the other data and the item that refunds them.
struct Acconti730 {
    const pds::Campo &primo, &secondo;
    std::string_view voce;
};
const Acconti730 ACCONTI[] = {
    {dd::DD_PRIMO_ACCONTO_IRPEF, dd::DD_SECONDO_ACCONTO_IRPEF, "IRPAC2"},
    {dd::DD_PRIMO_ACCONTO_IRPEF_SECONDO_730, dd::DD_SECONDO_ACCONTO_IRPEF_SECONDO_730, "IRPAC4"},
};

// December refunds only what November did not: true when a November base payslip carries a
// refund item of the advances, or when its items cannot be read (the refund is not risked twice).
bool rimborsatoANovembre(const char* busta) {
    const std::string_view classi[] = {"IRPAC2", "IRPAC4"};
    bool rimborsato = false;
    sbScorriBustePrecedentiSub(busta, [&](const char* x) {
        if (pds::intero(x, sb::SB_MESE) != NOVEMBRE || pds::lettera(x, sb::SB_GENERE) != 'B')
            return true;
        Dec totale;
        rimborsato =
            !fnImportoCausaliBustaRegistrataSub(x, classi, true, totale, '+') || !totale.zero();
        return !rimborsato;
    });
    return rimborsato;
}

}  // namespace

int sbRiduzioneSecondoAcconto2011Sub(CalcoloBustaSubContext* ctx, int& riga) {
    if (pds::lettera(ctx->anagrafica, sd::SD_RIDUZIONE_ACCONTO_2011) != 'S') return -1;
    const char* b = ctx->busta;
    const int mese = pds::intero(b, sb::SB_MESE);
    if (pds::intero(b, sb::SB_ANNO) != ANNO_ACCONTI_RIDOTTI ||
        (mese != NOVEMBRE && mese != DICEMBRE) || pds::lettera(b, sb::SB_GENERE) != 'B' ||
        pds::intero(b, sb::SB_NUMERO) != 0 ||
        std::string_view("247").find(pds::lettera(b, sb::SB_TIPO_COLLABORATORE)) !=
            std::string_view::npos)
        return 0;
    if (mese == DICEMBRE && rimborsatoANovembre(b)) return 0;
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAltriDatiDipendentiW32(
            altri.data(), ANNO_ACCONTI_RIDOTTI, pds::intero(b, sb::SB_COLLABORATORE), 1, 1) != 0)
        return 0;
    for (const Acconti730& a : ACCONTI) {
        const Dec secondo = pds::dec(altri.data(), a.secondo);
        if (secondo.zero()) continue;
        const Dec riduzione =
            labor::fnRimborsoAccontoIrpef2011(pds::dec(altri.data(), a.primo), secondo);
        if (!riduzione.zero()) fnInserisciCausaleCredito730Sub(ctx, a.voce, riduzione, riga);
    }
    return 0;
}

}  // namespace kal::collab
