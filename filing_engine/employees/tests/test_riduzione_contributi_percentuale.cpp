// The percentage reduction of the worker's rate and contributions due granted by the employee's
// supplementary data.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/riduzione_contributi_percentuale.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;
namespace tr = pds::tele_r;

// Checks a reduction that is applied in place to the worker's rate, further amount and
// contributions due. The constructor builds a case in which every condition is met, and riduci()
// supplies the percentage and the month and runs the routine. The tests then either follow the
// reduced figures or break one condition at a time and expect the figures untouched. Only the part
// left after the rates of the qualification and of the adjustment data is reducible.
class RiduzioneContributi : public ::testing::Test {
  protected:
    RiduzioneContributi() {
        radice.cartellaDati("/usr/lav/0001");
        kal::testing::creaArchivio("tele_s", "/usr/lav/0001/tele_s");
        *pds::posto(supplementari.data(), pds::dipa::DA_RIDUZIONE_CONTRIBUTI) = 'S';
        // A severance payslip carries its S amounts itself.
        pds::setTesto(busta.data(), pds::buste::BU_GENERE, "C");
        // Any amount other than zero would meet the condition; the last case of
        // CondizioniNonSoddisfatte sets it to 0 to turn the reduction off.
        imposta(busta, pds::buste::BU_IMPORTO_CIL_1, "100.00");
        // These two rates are kept out of the reduction. On the base of 1,000.00 they come to
        // 20.00 and 10.00, the 30.00 of contributions that remain even at 100 %.
        imposta(qualifica, pds::tabqu::TQ_ALIQUOTA_ADDIZIONALE, "2.00");
        imposta(nuovo, pds::abuste::AB_NC_ALIQUOTA, "1.00");
        imposta(teleR, tr::TR_IMPONIBILE, "1000.00");
        imposta(teleR, tr::TR_CONTRIBUTO, "100.00");
        imposta(teleR, tr::TR_ALIQUOTA, "9.19");
        imposta(teleR, tr::TR_IMPORTO_ULTERIORE_BUSTA, "20.00");
    }
    // The default month, March 2019, is the first in which the reduction applies. The figures in
    // teleR are overwritten, so a second call after a successful one would reduce what is already
    // reduced.
    void riduci(const char* percentuale, int anno = 2019, int mese = 3) {
        imposta(supplementari, pds::dipa::DA_PERCENTUALE_RIDUZIONE, percentuale);
        sbRiduzioneContributiPercentuale(parametri(anno, mese).data(), supplementari.data(),
                                         busta.data(), nuovo.data(), qualifica.data(), mtele.data(),
                                         teleR.data());
    }
    static void imposta(std::string& r, const pds::Campo& campo, const char* valore) {
        pds::setDec(r.data(), campo, kal::testing::dec(valore));
    }
    Dec campo(const pds::Campo& c) const { return pds::dec(teleR.data(), c); }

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
    EXPECT_EQ(campo(tr::TR_ALIQUOTA), *Dec::daTesto("6.09"));
    // The further amount is halved as a whole, with nothing set aside for the two excluded rates.
    EXPECT_EQ(campo(tr::TR_IMPORTO_ULTERIORE_BUSTA), *Dec::daTesto("10.00"));
    // 100.00 - 20.00 - 10.00 = 70.00 reducible: 35.00 off.
    EXPECT_EQ(campo(tr::TR_CONTRIBUTO), *Dec::daTesto("65.00"));
}

// The whole reducible part goes: 100.00 - 70.00 = 30.00.
TEST_F(RiduzioneContributi, CentoPerCentoLasciaLeParteNonRidotte) {
    riduci("100");
    EXPECT_EQ(campo(tr::TR_CONTRIBUTO), *Dec::daTesto("30.00"))
        << "the parts at the rates 405 and 1626";
}

// Each row differs from the valid case in a single value, so a failure points to one condition.
// The month is changed in the parameters only; the declaration record stays at March 2019.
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
    // The records are not rebuilt between cases: flag, amount and percentage are set each time,
    // while rate and contributions rely on the earlier cases having left them alone. One wrong
    // reduction would therefore make the later cases fail too.
    for (const Caso& c : casi) {
        *pds::posto(supplementari.data(), pds::dipa::DA_RIDUZIONE_CONTRIBUTI) = c.flag;
        imposta(busta, pds::buste::BU_IMPORTO_CIL_1, c.importoS);
        riduci(c.percentuale, c.anno, c.mese);
        EXPECT_EQ(campo(tr::TR_CONTRIBUTO), *Dec::daTesto("100.00")) << c.motivo;
        EXPECT_EQ(campo(tr::TR_ALIQUOTA), *Dec::daTesto("9.19")) << c.motivo;
    }
}

}  // namespace
}  // namespace kal::filing
