// The October 2023 parental-leave steps of the immission: which payslips run them, and the
// collection of the leave, not built yet, that stops an October payslip by its name.

#include <gtest/gtest.h>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/eventi/congedo_ottobre_2023.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;

class Ottobre2023 : public ::testing::Test {
  protected:
    void SetUp() override {
        char percorso[LUNGHEZZA_PERCORSO];
        ASSERT_GT(fnPathArchivioBusRes30(0, percorso), 0);
        ASSERT_EQ(fnCreaArchivioBusRes30(percorso), 1);
        std::snprintf(ctx_->codiceDittaTesto, sizeof ctx_->codiceDittaTesto, "%4d", 1);
    }
    void busta(int mese, int anno, char genere, int numero) {
        pds::setIntero(ctx_.busta(), bu::BU_MESE, mese);
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, anno);
        pds::setLettera(ctx_.busta(), bu::BU_GENERE, genere);
        pds::setIntero(ctx_.busta(), bu::BU_NUMERO, numero);
    }

    testing::RadiceTemporanea radice_{true};
    prova::Contesto ctx_;
};

TEST_F(Ottobre2023, BusteIdonee) {
    struct Caso {
        int mese, anno;
        char genere;
        int numero;
        int atteso;
    };
    const Caso casi[] = {{10, 2023, 'B', 0, 1},
                         {10, 2023, 'B', 1, 0},
                         {11, 2023, 'B', 0, 0},
                         {10, 2024, 'B', 0, 0},
                         {10, 2023, 'A', 0, 0}};
    for (const Caso& c : casi) {
        busta(c.mese, c.anno, c.genere, c.numero);
        pds::setLettera(ctx_.busta(), bu::BU_SOTTOGENERE, 'T');
        EXPECT_EQ(fnBustaIdoneaOttobre2023(ctx_.get(), ctx_.busta()), c.atteso)
            << c.mese << "/" << c.anno << " " << c.genere << c.numero;
    }
}

TEST_F(Ottobre2023, RaccoltaELimiteDeiCongedi) {
    busta(3, 2024, 'B', 0);
    EXPECT_EQ(fnCongediOttobre2023Immissione(ctx_.get()), 0);
    busta(10, 2023, 'B', 0);
    {
        // The collection is not built yet: the October payslip is not calculated.
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Errore, "fnRaccogliCongediAl30_2023");
        EXPECT_EQ(fnCongediOttobre2023Immissione(ctx_.get()), 1);
    }
}

}  // namespace
}  // namespace kal::payslip
