// The contract level of the payslip from the level progressive: employees' and apprentices'
// levels, and a payslip whose contract or progressive names no level.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/testata/livello_contratto_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace tc = pds::tabco;
namespace tl = pds::tabcoliv;

constexpr int CONTRATTO = 12;

pds::Record livello(char genere, int progressivo, const char* codice) {
    pds::Record r(tl::tracciato);
    r.setTesto(tl::TL_TIPO, "2");
    r.setIntero(tl::TL_CONTRATTO, CONTRATTO);
    r.setTesto(tl::TL_VARIANTE, "M");
    r.setTesto(tl::TL_GENERE, std::string(1, genere));
    r.setIntero(tl::TL_PROGRESSIVO, progressivo);
    r.setTesto(tl::TL_LIVELLO, codice);
    return r;
}

class LivelloContrattoBusta : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        testing::creaArchivio("tabcoliv", "/usr/pag/base/tabcoliv");
        pds::Record c(tc::tracciato);
        c.setTesto(tc::TC_TIPO, "1");
        c.setIntero(tc::TC_CONTRATTO_NUMERO, CONTRATTO);
        c.setTesto(tc::TC_LIVELLO, "M");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c.immagine()), 0);
        for (const pds::Record& r : {livello('N', 3, "C2  "), livello('A', 3, "APP3")})
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcoliv", r.immagine()), 0);
        pds::setIntero(ctx_.busta(), bu::BU_CONTRATTO, CONTRATTO);
        pds::setTesto(ctx_.busta(), bu::BU_LIVELLO, "M");
    }
    std::string livelloBusta() {
        return std::string(pds::testo(ctx_.busta(), bu::BU_LIVELLO_QUALIFICA));
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(LivelloContrattoBusta, LivelloDelProgressivo) {
    const struct {
        int progressivo;
        const char* variante;
        char genere;
        int esito;
        const char* livello;
    } casi[] = {
        {3, "M", 'O', 1, "C2  "},  // an employee's level
        {3, "M", 'A', 1, "APP3"},  // an apprentice's
        {0, "M", 'O', 0, "XXXX"},  // no progressive: the copied level stays
        {4, "M", 'O', 0, "XXXX"},  // a progressive the contract does not have
        {3, "Z", 'O', 0, "XXXX"},  // a contract variant that does not exist
    };
    for (const auto& c : casi) {
        pds::setTesto(ctx_.busta(), bu::BU_LIVELLO_QUALIFICA, "XXXX");
        pds::setIntero(ctx_.busta(), bu::BU_PROGRESSIVO_LIVELLO, c.progressivo);
        pds::setTesto(ctx_.busta(), bu::BU_LIVELLO, c.variante);
        EXPECT_EQ(fnLivelloContrattoBusta(ctx_.busta(), c.genere), c.esito) << c.progressivo;
        EXPECT_EQ(livelloBusta(), c.livello) << c.progressivo << " " << c.genere;
    }
}

}  // namespace
}  // namespace kal::payslip
