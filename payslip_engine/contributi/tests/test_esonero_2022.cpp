// The 2022 exemption with the occupational requirement leaves a payslip outside July 2022 to
// December 2023 as it is, and refuses one of that period by name instead of computing it wrong.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contributi/esonero_2022.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;

TEST(Esonero2022, FuoriDalPeriodoNullaNelPeriodoIlCalcoloSiFerma) {
    struct Caso {
        int anno, mese, esito;
    } casi[] = {{2022, 6, 0}, {2022, 7, -1}, {2023, 12, -1}, {2024, 1, 0}, {2024, 3, 0}};
    for (const Caso& c : casi) {
        prova::Contesto ctx;
        char* busta = ctx.busta();
        pds::setIntero(busta, bu::BU_ANNO, c.anno);
        pds::setIntero(busta, bu::BU_MESE, c.mese);
        pds::setDec(busta, bu::BU_ALIQUOTA, testing::dec("9.19"));
        testing::PromptScriptato prompt;
        if (c.esito != 0)
            prompt.atteso(base::GenereMessaggio::Errore, "fnEsonero2022RequisitoOccupazionale");
        EXPECT_EQ(fnEsonero2022RequisitoOccupazionale(ctx.get(), ctx->recordDitta,
                                                      ctx->anagraficaDipendente, busta,
                                                      ctx->datiNuovoConguaglio, 1),
                  c.esito)
            << c.mese << "/" << c.anno;
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(pds::dec(busta, bu::BU_ALIQUOTA).testo(2), "9.19");
    }
}

}  // namespace
}  // namespace kal::payslip
