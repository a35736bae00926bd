// The subsidised part-time bonus item: on the main base payslip from the start month to the month
// in which the pension-age requirement is met, announced in that month.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contributi/bonus_part_time.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace f = prova::rcb;
namespace bu = pds::buste;
namespace da = pds::dipa;

class BonusPartTime : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(1, "PAGBAS", '+', 'M'),
                                  prova::definizione(950, "BONUSP", '+', 'M')});
        // Subsidised part-time from October 2023; the requirement is met on 14 May 2024.
        pds::setLettera(supplementari_, da::DA_VARIAZIONE_PART_TIME, 'S');
        pds::setIntero(supplementari_, da::DA_MESE_VARIAZIONE, 10);
        pds::setIntero(supplementari_, da::DA_ANNO_VARIAZIONE, 2023);
        pds::setData(supplementari_, da::DA_FINE_RAPPORTO, core::numeroGiorno(2024, 5, 14));
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    void busta(int anno, int mese, char genere = 'B', int numero = 0) {
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, anno);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, mese);
        pds::setLettera(ctx_.busta(), bu::BU_GENERE, genere);
        pds::setIntero(ctx_.busta(), bu::BU_NUMERO, numero);
    }
    testing::RadiceTemporanea radice_;
    testing::PromptScriptato prompt_;
    prova::Contesto ctx_;
    char supplementari_[2048] = {};
};

TEST_F(BonusPartTime, NelPeriodoSullaBustaBasePrincipale) {
    struct Caso {
        int anno, mese;
        char genere;
        int numero;
        bool atteso;
    } casi[] = {{2023, 9, 'B', 0, false}, {2023, 10, 'B', 0, true}, {2024, 3, 'B', 0, true},
                {2024, 6, 'B', 0, false}, {2024, 3, 'A', 0, false}, {2024, 3, 'B', 1, false}};
    for (const Caso& c : casi) {
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
        busta(c.anno, c.mese, c.genere, c.numero);
        sbInserisciCausaleBonusPartTime(ctx_.get(), supplementari_, ctx_.busta());
        EXPECT_EQ(codiceRiga(ctx_.get(), 1), c.atteso ? 950 : 0)
            << c.anno << "/" << c.mese << " " << c.genere << c.numero;
    }
    // An earlier BONUSP row is rebuilt in its place, not doubled.
    busta(2024, 3);
    sbInserisciCausaleBonusPartTime(ctx_.get(), supplementari_, ctx_.busta());
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 950);
    EXPECT_EQ(codiceRiga(ctx_.get(), 2), 0);
    EXPECT_EQ(pds::lettera(ctx_->righeCausali[1], f::RCB_BLOCCATA), 0);
}

TEST_F(BonusPartTime, AvvisoNelMeseDelRequisito) {
    busta(2024, 5);
    prompt_.atteso(base::GenereMessaggio::Avviso, "In data 14/05/2024 matura il requisito");
    sbInserisciCausaleBonusPartTime(ctx_.get(), supplementari_, ctx_.busta());
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 950);
}

TEST_F(BonusPartTime, GrigliaPienaNienteInserito) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
        prova::riga(ctx_.get(), n, 'T', 1, "PAGBAS");
    const std::string prima(&ctx_->righeCausali[0][0], sizeof ctx_->righeCausali);
    busta(2024, 3);
    sbInserisciCausaleBonusPartTime(ctx_.get(), supplementari_, ctx_.busta());
    EXPECT_EQ(std::string(&ctx_->righeCausali[0][0], sizeof ctx_->righeCausali), prima);
}

}  // namespace
}  // namespace kal::payslip
