// The previous year's deferred adjustment made ready again on a January or February payslip
// whose termination is withdrawn: only in the company's adjustment month of January or February.

#include <gtest/gtest.h>

#include <vector>

#include "payslip_engine/imposta/conguaglio_anno_precedente.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
using core::Dec;

// The 2023 adjustment of a payslip: 365 days of 2023, 4,860.00 gross tax of the year; beside it
// the termination's 1,250.00 of IRPEF of 2024.
TEST(ConguaglioAnnoPrecedente, SoloNelMeseDiConguaglioDiInizioAnno) {
    struct Caso {
        const char* nome;
        int mese, meseDitta;
        bool preparato;
    } casi[] = {
        {"gennaio", 1, 1, true},
        {"febbraio", 2, 2, true},
        // The company adjusts in January: a February payslip carries no deferred adjustment.
        {"febbraio con conguaglio in gennaio", 2, 1, false},
        {"marzo", 3, 3, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::Contesto ctx;
        std::vector<char> sbuste(4096, '\0');
        pds::setIntero(ctx.busta(), bu::BU_MESE, c.mese);
        pds::setIntero(ctx->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO, c.meseDitta);
        char* conguaglio = ctx->datiNuovoConguaglio;
        pds::setIntero(conguaglio, ab::AB_NC_GIORNI_CONGUAGLIO, 365);
        pds::setDec(conguaglio, ab::AB_NC_IMPOSTA_LORDA_ANNUA, Dec::daIntero(4860));
        pds::setDec(ctx->altriDatiBusta, ab::AB_FISCALE_1377_CESSAZIONE, Dec::daIntero(1250));
        sbPreparaConguaglioAnnoPrecedente(ctx.get(), conguaglio, sbuste.data());
        EXPECT_EQ(pds::intero(conguaglio, ab::AB_NC_GIORNI_CONGUAGLIO), 365);
        EXPECT_EQ(pds::dec(conguaglio, ab::AB_NC_IMPOSTA_LORDA_ANNUA).zero(), c.preparato);
        EXPECT_EQ(pds::dec(ctx->altriDatiBusta, ab::AB_FISCALE_1377_CESSAZIONE).zero(),
                  c.preparato);
    }
}

}  // namespace
}  // namespace kal::payslip
