// The notice of the additional pays that cannot be paid out for want of an accrued amount reaches
// the user whole, with the pay it names.

#include <gtest/gtest.h>

#include "payslip_engine/mensilita_tfr/valorizza_mensilita.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::payslip {
namespace {

TEST(AvvisoRateiNonMaturati, IlTestoArrivaIntero) {
    testing::PromptScriptato prompt;
    // The second additional pay is the 14th: the notice names it by its number.
    prompt.atteso(
        base::GenereMessaggio::Avviso,
        "Non \xe8 possibile erogare i ratei di 14^ mensilit\xe0 poich\xe8 in numerica non "
        "risulta alcun valore maturato.\nControllare ed eventualmente modificare quanto "
        "inserito in Numerica prima di proseguire con l'elaborazione.");
    sbAvvisoRateiNonMaturati(2);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
