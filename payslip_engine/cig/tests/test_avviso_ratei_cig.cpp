// The warning on wage-supplement items with different accrual settings is shown once per run.

#include <gtest/gtest.h>

#include "payslip_engine/cig/avviso_ratei_cig.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::payslip {
namespace {

TEST(AvvisoRateiCig, UnaVoltaPerElaborazione) {
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso, "In base ai 15 giorni");
    int mostrato = 0;
    for (int mensilita = 13; mensilita <= 16; ++mensilita)
        sbAvvisoMaturazioneRateiCig(&mostrato);
    EXPECT_EQ(mostrato, 1);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
