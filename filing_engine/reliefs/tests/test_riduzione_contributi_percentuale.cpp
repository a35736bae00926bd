// The percentage reduction of the worker's rate and contributions due granted by the employee's
// supplementary data.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/reliefs/riduzione_contributi_percentuale.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;

// Checks the percentage reduction on payroll records kept as raw byte buffers. The fixture fills
// the buffers with amounts at fixed offsets, riduci writes the percentage into the supplementary
// data and runs the function, and campo reads the changed amounts back from teleR. Because teleR
// is both input and output, a second effective reduction in the same test would start from already
// reduced amounts.
class RiduzioneContributi : public ::testing::Test {
  protected:
    RiduzioneContributi() {
        radice.cartellaDati("/usr/lav/0001");
        kal::testing::creaArchivio("tele_s", "/usr/lav/0001/tele_s");
        // The flag must be S for the reduction to apply; with N the amounts stay as they are.
        supplementari[1622] = 'S';
        // A severance payslip carries its S amounts itself.
        busta[7] = 'C';
        busta.replace(79, 7, dec7("100.00"));
        // The rates 2.00 here and 1.00 in nuovo are kept out of the reduction: on the 1000.00 at
        // 82 they are worth 20.00 and 10.00 of the contribution.
        qualifica.replace(405, 7, dec7("2.00"));
        nuovo.replace(1626, 7, dec7("1.00"));
        teleR.replace(82, 7, dec7("1000.00"));
        teleR.replace(811, 7, dec7("100.00"));
        teleR.replace(1301, 7, dec7("9.19"));
        teleR.replace(1308, 7, dec7("20.00"));
    }
    void riduci(const char* percentuale, int anno = 2019, int mese = 3) {
        supplementari.replace(1312, 7, dec7(percentuale));
        sbRiduzioneContributiPercentuale(parametri(anno, mese).data(), supplementari.data(),
                                         busta.data(), nuovo.data(), qualifica.data(), mtele.data(),
                                         teleR.data());
    }
    Dec campo(int offset) const { return Dec::carica(teleR.data() + offset, 7); }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string mtele = recordTele("mtele", "DC", 2019, 3, "1234567890", "RSSMRA80A01H501U");
    std::string supplementari = std::string(2048, ' ');
    std::string busta = std::string(2048, '\0');
    std::string qualifica = std::string(2048, '\0');
    std::string nuovo = std::string(2048, '\0');
    std::string teleR = std::string(2048, '\0');
};

TEST_F(RiduzioneContributi, MetaDellaParteRiducibile) {
    riduci("50");
    // (9.19 - 2.00 - 1.00) x 50 % = 3.095, 3.10 off the rate; 20.00 x 50 % off the amount.
    EXPECT_EQ(campo(1301), *Dec::daTesto("6.09"));
    EXPECT_EQ(campo(1308), *Dec::daTesto("10.00"));
    // 100.00 - 20.00 - 10.00 = 70.00 reducible: 35.00 off.
    EXPECT_EQ(campo(811), *Dec::daTesto("65.00"));
}

// At 100 % the whole reducible 70.00 goes, so 100.00 falls to the 20.00 + 10.00 that the two
// excluded rates produce.
TEST_F(RiduzioneContributi, CentoPerCentoLasciaLeParteNonRidotte) {
    riduci("100");
    EXPECT_EQ(campo(811), *Dec::daTesto("30.00")) << "the parts at the rates 405 and 1626";
}

TEST_F(RiduzioneContributi, CondizioniNonSoddisfatte) {
    struct Caso {
        const char* motivo;
        char flag;
        int anno, mese;
        const char* percentuale;
        const char* importoS;
    };
    const Caso casi[] = {{"before March 2019", 'S', 2019, 2, "50", "100.00"},
                         {"no flag", 'N', 2019, 3, "50", "100.00"},
                         {"no percentage", 'S', 2019, 3, "0", "100.00"},
                         {"no S amounts", 'S', 2019, 3, "50", "0"}};
    // Each case breaks one condition and keeps the others met. teleR is not refilled between
    // cases, which works because none of them may change it; a case that did reduce would also
    // make the later ones fail.
    for (const Caso& c : casi) {
        supplementari[1622] = c.flag;
        busta.replace(79, 7, dec7(c.importoS));
        riduci(c.percentuale, c.anno, c.mese);
        EXPECT_EQ(campo(811), *Dec::daTesto("100.00")) << c.motivo;
        EXPECT_EQ(campo(1301), *Dec::daTesto("9.19")) << c.motivo;
    }
}

}  // namespace
}  // namespace kal::filing
