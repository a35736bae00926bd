// The regional surtax of a collaborator's adjustment payslip on Lazio's table of 2024: brackets
// of 1.73 % up to 15,000.00 and 3.33 % above, the rate of 1.73 % on the whole income up to
// 28,000.00, and 60.00 less for an income above 28,000.00 and not above 35,000.00.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/tests/tabelle_prova_sub.hpp"
#include "collab_payslip/imposta/addizionale_regionale_sub.hpp"
#include "platform/descriptors/base/addreg.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace ar = pds::addreg;
using testing::dec;

constexpr int LAZIO = prova::LAZIO;
constexpr int ORDINARIO = 1;

class AddizionaleRegionale : public ::testing::Test {
  protected:
    void SetUp() override {
        prova::creaAddizionaleLazio2024();
        ctx_->busta = busta_.data();
        ctx_->altriDati = altriDati_.data();
        pds::setIntero(ctx_->busta, sb::SB_MESE, 12);
        pds::setIntero(ctx_->busta, sb::SB_CODICE_168, LAZIO);
        pds::setIntero(ctx_->busta, sb::SB_CODICE_1481, ORDINARIO);
    }
    Dec calcola(const char* reddito, int anno = 2024) {
        pds::setDec(ctx_->busta, sb::SB_REDDITO_ADDIZIONALI, dec(reddito));
        sbCalcolaAddizionaleRegionaleSub(ctx_.get(), anno);
        return pds::dec(ctx_->busta, sb::SB_ADDIZIONALE_REGIONALE_DOVUTA);
    }

    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
    std::unique_ptr<CalcoloBustaSubContext> ctx_ = std::make_unique<CalcoloBustaSubContext>();
    std::string busta_ = std::string(pds::sub_buste_lavoro::LUNGHEZZA_SLOT, '\0');
    std::string altriDati_ = std::string(LUNGHEZZA_RECORD, '\0');
};

// 20,000.00, within 28,000.00: 20,000.00 x 1.73 % = 346.00 (by the brackets it would be
//   15,000.00 x 1.73 % = 259.50 + 5,000.00 x 3.33 % = 166.50 = 426.00);
// 28,000.00, the threshold itself: 484.40;
// 30,000.00: 259.50 + 15,000.00 x 3.33 % = 499.50 -> 759.00, less 60.00 = 699.00;
// 35,000.00: 259.50 + 20,000.00 x 3.33 % = 666.00 -> 925.50, less 60.00 = 865.50;
// 40,000.00: 259.50 + 25,000.00 x 3.33 % = 832.50 -> 1,092.00, no reduction.
TEST_F(AddizionaleRegionale, Lazio2024) {
    struct Caso {
        const char *reddito, *attesa;
    } casi[] = {{"20000", "346"},
                {"28000", "484.40"},
                {"30000", "699"},
                {"35000", "865.50"},
                {"40000", "1092"}};
    for (const Caso& c : casi)
        EXPECT_EQ(calcola(c.reddito), dec(c.attesa)) << c.reddito;
    EXPECT_EQ(pds::intero(altriDati_.data(), pds::sub_abuste::SA_ANNO_SENZA_ALIQUOTA_REGIONALE), 0);
}

// A year without the region's table gives no surtax, and says so once while the library is
// loaded.
TEST_F(AddizionaleRegionale, TabellaAssenteDettaUnaVolta) {
    valoriModuloSub().avvisoTabellaRegionale = true;
    prompt_.atteso(base::GenereMessaggio::Avviso, "non \xe8 presente la Tabella Addiz. Regionale");
    EXPECT_EQ(calcola("30000", 2023), Dec{});
    EXPECT_EQ(calcola("30000", 2023), Dec{});
    EXPECT_TRUE(prompt_.esaurito());
}

}  // namespace
}  // namespace kal::collab
