// The individual declaration of an entertainment worker: the worker shown from the month record
// and the sent flag kept as "S" or "N"; nothing is checked.

#include <gtest/gtest.h>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_enp_denunce.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_display.hpp"

namespace kal::desk::editor {
namespace {

TEST(DenunciaIndividualeEnpals, LavoratoreMostratoEInviatoSN) {
    prova::Ambiente a;
    auto mtele = a.vuoto(23);
    for (const auto& [n, v] : {std::pair{"MTTR_PER", "EC"},
                               {"MTANNO", "2024"},
                               {"MTMESE", "3"},
                               {"MTMATRINPS", prova::POSIZIONE},
                               {"MTCFDIP", prova::CF},
                               {"MTCOGN", "ROSSI"},
                               {"MTNOME", "MARIO"},
                               {"END_INVIATO", "N"}})
        ASSERT_TRUE(mtele->Campo(n)->ImpostaValore(v)) << n;
    auto s = fnNuovaSezioneEnpDenunce();
    a.ospita(*s, *mtele);
    EXPECT_EQ(s->KalDisplay(6)->text().toStdString(), prova::CF);
    EXPECT_EQ(s->KalDisplay(7)->text().toStdString(), "ROSSI");
    EXPECT_FALSE(s->KalCheck(0)->isChecked());
    s->KalCheck(0)->click();
    EXPECT_EQ(mtele->Campo("END_INVIATO")->Valore(), "S");
    cValidate v;
    EXPECT_TRUE(s->IUCGest_Validate(v));
    EXPECT_TRUE(v.Log().messaggi().empty());
}

}  // namespace
}  // namespace kal::desk::editor
