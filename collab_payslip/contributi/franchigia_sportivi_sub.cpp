#include "collab_payslip/contributi/franchigia_sportivi_sub.hpp"

#include <vector>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/contesto/rapporti_persona_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace ns = pds::sub_numerica;
namespace sa = pds::sub_abuste;

constexpr int SEZIONE_FISCALE = 0;
constexpr int BUSTA_CONTATA = 1;
constexpr int BUSTA_SALTATA = 3;
// The franchise of a year, and the most of it left over that an adjustment carries.
const Dec FRANCHIGIA_ANNO = Dec::daIntero(10000);
const Dec LIMITE_ECCEDENZA = Dec::daIntero(5000);

Dec val(const char* r, const pds::Campo& c) {
    return pds::dec(r, c);
}

// The franchise left as the year's fees are taken off it.
struct Franchigia {
    bool lordo;
    Dec residuo;
};

// One earlier payslip of the year: a base payslip paid and not yet on the numeric sheet counts
// its gross (net of its withholdings unless the franchise counts gross fees).
int sommaBustaPrecedente(char* busta, void* dati) {
    auto& f = *static_cast<Franchigia*>(dati);
    if (pds::lettera(busta, sb::SB_AGGIORNATA) == 'S' ||
        pds::data(busta, sb::SB_DATA_PAGAMENTO) == 0)
        return BUSTA_SALTATA;
    Dec lordo = val(busta, sb::SB_TOTALE_LORDO);
    if (!f.lordo) {
        std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
        if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), 1, 1) != 0)
            altri.assign(LUNGHEZZA_RECORD, '\0');
        lordo -= val(busta, sb::SB_RITENUTE_INPS) + val(busta, sb::SB_RITENUTE_INAIL) +
                 val(altri.data(), sa::SA_RITENUTE_ALTRI_ENTI);
    }
    f.residuo -= lordo;
    return BUSTA_CONTATA;
}

}  // namespace

Dec fnFranchigiaSportiviSub(const CalcoloBustaSubContext* ctx) {
    const char* a = ctx->anagrafica;
    const char* b = ctx->busta;
    Franchigia f{pds::lettera(a, sd::SD_FRANCHIGIA_LORDA) == 'S',
                 FRANCHIGIA_ANNO - val(a, sd::SD_ALTRI_COMPENSI)};
    // The fees each of the person's collaborator codes carried onto its numeric sheet.
    sbScorriRapportiPersonaSub("dip", a, true, [&](const char* altro) {
        const int anno = pds::intero(altro, sd::SD_ANNO);
        const int codice = pds::intero(altro, sd::SD_CODICE);
        std::vector<char> scheda(LUNGHEZZA_RECORD, '\0');
        if (labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno, codice, 1, 1) != 0)
            return;
        const char* s = scheda.data();
        Dec compenso = val(s, ns::NS_COMPENSO);
        if (!f.lordo)
            compenso -= val(s, ns::NS_RITENUTE_INPS) + val(s, ns::NS_RITENUTE_COMPENSO_635) +
                        val(s, ns::NS_RITENUTE_COMPENSO_209);
        f.residuo -= compenso;
    });
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(b, sb::SB_ANNO), 1, pds::intero(b, sb::SB_COLLABORATORE), "B", -1,
        pds::intero(b, sb::SB_MESE), pds::lettera(b, sb::SB_GENERE), pds::intero(b, sb::SB_NUMERO),
        0, sommaBustaPrecedente, &f);
    return f.residuo;
}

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
    const Dec residuo = fnFranchigiaSportiviSub(ctx);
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
