#include "payslip_engine/contributi/finestra_contributi.hpp"

#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace nu = pds::numerica;
using core::Dec;

constexpr int DIMENSIONE_SCHEDA = 2048;

// The numeric card's amount `nome` as the header load took it; zero when the card has none.
Dec figuraCaricata(const CalcoloBustaContext* ctx, std::string_view nome) {
    for (int k = 0; k < nu::NUMERO_PROGRESSIVI; ++k)
        if (nu::NU_PROGRESSIVI[k].nome == nome)
            return Dec::carica(ctx->testata.progressivi.scheda[k], 7);
    return Dec{};
}

// The additional contribution charged in the year up to this payslip: the card as it stands now
// and the year's kind A and B payslips before this one that it does not carry yet.
Dec contributoAggiuntivoTrattenutoAnno(CalcoloBustaContext* ctx) {
    const char* an = ctx->anagraficaDipendente;
    Dec trattenuto;
    std::vector<char> scheda(DIMENSIONE_SCHEDA, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            scheda.data(), pds::intero(an, pds::dip::DIP_ANNO),
            pds::intero(an, pds::dip::DIP_NUMERO), labor::files::MODO_LEGGI, 1) == 0)
        trattenuto = pds::dec(scheda.data(), nu::NU_CONTRIBUTO_AGGIUNTIVO_2) +
                     pds::dec(scheda.data(), nu::NU_CONTRIBUTO_AGGIUNTIVO);
    char imponibili[7], aggiuntivi[7];
    if (fnSommaImportiBusteAnno(ctx, ctx->recordBusta, imponibili, aggiuntivi, "AB") == 0)
        trattenuto += Dec::carica(aggiuntivi, 7);
    return trattenuto;
}

}  // namespace

void sbFigureFinestraContributi(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (genere != 'A' && genere != 'B') return;
    pds::setDec(busta, bu::BU_FISCALE_2021, figuraCaricata(ctx, "NU_PROGRESSIVO_1414"));
    pds::setDec(busta, bu::BU_CONTRIBUTO_AGGIUNTIVO_TRATTENUTO,
                contributoAggiuntivoTrattenutoAnno(ctx));
    pds::setDec(busta, bu::BU_FISCALE_2014, figuraCaricata(ctx, "NU_PROGRESSIVO_1421"));
}

int fnApriFinestraContributiBusta(CalcoloBustaContext* ctx) {
    sbFigureFinestraContributi(ctx);
    return 0;
}

}  // namespace kal::payslip
