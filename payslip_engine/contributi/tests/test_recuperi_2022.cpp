// The 2022 recoveries: a payslip outside the months that carry them goes on at once, and so do
// the July, September and October 2022 payslips of an employee with nothing to recover.

#include <gtest/gtest.h>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contributi/arretrati_riduzione_50.hpp"
#include "payslip_engine/contributi/recuperi_2022.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;

TEST(Recuperi2022, SoloLeBusteDel2022CheLiPortano) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    testing::creaArchivio("dipf", "/usr/pag/0001/dipf");
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    prova::Contesto ctx;
    pds::setIntero(ctx->recordDitta, pds::ditte::DT_DITTA, 1);
    struct Caso {
        int anno, mese;
        const char* passo;  // the step named by the refusal, null when the payslip goes on
    } casi[] = {
        {2024, 3, nullptr}, {2023, 7, nullptr}, {2022, 6, nullptr},  {2022, 7, nullptr},
        {2022, 8, nullptr}, {2022, 9, nullptr}, {2022, 10, nullptr}, {2022, 11, nullptr},
    };
    for (const Caso& c : casi) {
        pds::setIntero(ctx.busta(), bu::BU_ANNO, c.anno);
        pds::setIntero(ctx.busta(), bu::BU_MESE, c.mese);
        testing::PromptScriptato prompt;
        if (c.passo != nullptr) prompt.atteso(base::GenereMessaggio::Errore, c.passo);
        EXPECT_EQ(sbRecuperoDifferenzeEsonero2022(ctx.get(), ctx.busta()), c.passo ? 1 : 0)
            << c.anno << "/" << c.mese;
        EXPECT_TRUE(prompt.esaurito());
        // Without a reduction period in the F data no arrears of the 50 % reduction are due.
        EXPECT_EQ(sbArretratiRiduzione50(ctx.get(), ctx->recordDitta, ctx->anagraficaDipendente,
                                         ctx.busta(), ctx->altriDatiBusta),
                  0);
    }
}

}  // namespace
}  // namespace kal::payslip
