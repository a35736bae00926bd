// The regional surtax of a collaborator's adjustment payslip on Lazio's table of 2024: brackets
// of 1.73 % up to 15,000.00 and 3.33 % above, the rate of 1.73 % on the whole income up to
// 28,000.00, and 60.00 less for an income above 28,000.00 and not above 35,000.00.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/tests/tabelle_prova_sub.hpp"
#include "collab_payslip/imposta/addizionale_regionale_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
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

// The Province of Bolzano's table of 2024 (progressive: 1.23 % up to 50,000.00, 1.73 % above)
// with its reduction of 252.00 a year for each dependent child, by the months and share of
// dependency, up to an income of 70,000.00 (the general deductions of the province are left out
// of the table), and a collaborator of Bolzano with one child, a student of 21 (from March 2022
// the family archive gives children of 21 or more only, for the surtaxes too).
class AddizionaleRegionaleFamiliari : public AddizionaleRegionale {
  protected:
    static constexpr int BOLZANO = prova::BOLZANO;
    static constexpr int COLLABORATORE = 9;
    void SetUp() override {
        AddizionaleRegionale::SetUp();
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/sub/0001"));
        testing::creaArchivio("detrfam", "/usr/sub/0001/detrfam");
        prova::aggiungiAddizionaleBolzano2024();
        pds::setIntero(ctx_->busta, sb::SB_ANNO, 2024);
        pds::setIntero(ctx_->busta, sb::SB_COLLABORATORE, COLLABORATORE);
        pds::setLettera(ctx_->busta, sb::SB_CONGUAGLIO, 'C');
        pds::setIntero(ctx_->busta, sb::SB_CODICE_168, BOLZANO);
        pds::setIntero(ctx_->busta, sb::SB_NUMERO_FIGLI, 1);
        namespace sd = pds::sub_dip;
        pds::setIntero(ctx_->anagrafica, sd::SD_CODICE, COLLABORATORE);
        pds::setIntero(ctx_->anagrafica, sd::SD_ANNO, 2024);
        pds::setIntero(ctx_->anagrafica, sd::SD_ANNO_FAMILIARI, 2024);
        pds::setLettera(ctx_->anagrafica, sd::SD_DETRAZIONI_FAMILIARI, 'S');
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
};

// Worked by hand: 60,000.00 gives 50,000 x 1.23 % = 615.00 + 10,000 x 1.73 % = 173.00 = 788.00;
//   a child at 50 % all year: 252 / 12 = 21.00 a month x 50 % x 12 = 126.00 -> 662.00;
//   a child dependent from March (10 months) at 100 %: 210.00 -> 578.00;
// 80,000.00: 615.00 + 30,000 x 1.73 % = 519.00 = 1,134.00, above 70,000.00: no reduction;
// 12,000.00: 147.60, a child all year 252.00: nothing left, 0 (not negative).
TEST_F(AddizionaleRegionaleFamiliari, RiduzionePerFigliBolzano2024) {
    struct Caso {
        const char* reddito;
        int progressivo, dal;
        const char *quota, *attesa;
    } casi[] = {
        {"60000", 1, 1, "50", "662"},
        {"60000", 2, 3, "100", "578"},
        {"80000", 3, 1, "100", "1134"},
        {"12000", 4, 1, "100", "0"},
    };
    for (const Caso& c : casi) {
        testing::creaArchivio("detrfam", "/usr/sub/0001/detrfam");
        prova::aggiungiFamiliare(COLLABORATORE, 2024, c.progressivo, "F", "RSSLCU02E10A952P",
                                 core::numeroGiorno(2002, 5, 10), c.quota, c.dal);
        EXPECT_EQ(calcola(c.reddito), dec(c.attesa)) << c.reddito << " " << c.quota;
        EXPECT_STREQ(ctx_->motivoRifiuto, "");
    }
}

}  // namespace
}  // namespace kal::collab
