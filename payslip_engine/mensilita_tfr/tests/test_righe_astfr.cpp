// The TFR subjection rows of a worker hired or leaving in the month: ASTFR for the monthly worker,
// ASTFRP for the vertical part-timer paid by the month, in days or hours, and removed from a base
// payslip with no day outside the employment.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/mensilita_tfr/righe_astfr.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using core::Dec;
namespace dp = pds::dip;
namespace rcb = pds::riga_causale_busta;

class RigheAstfr : public ::testing::Test {
  public:
    void SetUp() override {
        prova::scriviDefinizioni({prova::definizione(301, "ASTFR ", '+', 'G'),
                                  prova::definizione(302, "ASTFRP", '+', 'H')});
        pds::recordVuoto(dp::tracciato, ctx_->anagraficaDipendente);
        pds::setLettera(ctx_->anagraficaDipendente, dp::DIP_CLASSE_ORARIO, '3');
        pds::setLettera(ctx_->anagraficaDipendente, dp::DIP_MODO_RIPROPORZIONE, 'S');
        pds::setDec(ctx_->anagraficaDipendente, dp::DIP_ORE_GIORNALIERE, Dec::daIntero(4));
        std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, "I1", 2);
    }
    std::string quantita(const char* personalizzazione) {
        const int n = fnTrovaRigaPersonalizzazione(ctx_.get(), personalizzazione);
        return n < 0 ? "-" : pds::dec(ctx_->righeCausali[n], rcb::RCB_ORE).testo(2);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(RigheAstfr, GiorniDopoLaCessazione) {
    ctx_->giorniCalendario.dopoCessazione = 11;
    sbAggiornaRigheASTFR(ctx_.get());
    EXPECT_EQ(quantita("ASTFR "), "11.00");
    EXPECT_EQ(quantita("ASTFRP"), "-");
}

// A vertical part-timer with monthly hours of his own, hired in the month: the days before the
// hiring, in hours of his day.
TEST_F(RigheAstfr, PartTimeVerticaleInOre) {
    pds::setLettera(ctx_->anagraficaDipendente, dp::DIP_MODO_RIPROPORZIONE, 'N');
    pds::setLettera(ctx_->anagraficaDipendente, dp::DIP_TIPO_PART_TIME, 'I');
    pds::setDec(ctx_->anagraficaDipendente, dp::DIP_ORE_MENSILI_PROPRIE, Dec::daIntero(80));
    ctx_->assuntoNelPeriodo = 1;
    ctx_->giorniCalendario.primaAssunzione = 6;
    ctx_->giorniCalendario.dopoCessazione = 3;
    sbAggiornaRigheASTFR(ctx_.get());
    EXPECT_EQ(quantita("ASTFRP"), "36.00");  // (6 + 3) x 4 hours, no termination in the month
    ctx_->tipoConguaglio = 1;
    sbAggiornaRigheASTFR(ctx_.get());
    EXPECT_EQ(quantita("ASTFRP"), "24.00");  // an adjustment payslip: the days before hiring
}

TEST_F(RigheAstfr, SenzaGiorniLeRigheVanno) {
    prova::riga(ctx_.get(), 0, 'T', 1);
    prova::riga(ctx_.get(), 1, 'C', 301, "ASTFR ");
    prova::riga(ctx_.get(), 2, 'C', 301, "ASTFR ");
    prova::riga(ctx_.get(), 3, 'C', 7);
    sbAggiornaRigheASTFR(ctx_.get());
    EXPECT_EQ(quantita("ASTFR "), "-");
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 1);
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 7);
    EXPECT_EQ(codiceRiga(ctx_.get(), 2), 0);
}

// A part-timer by the qualification's pay code is no ASTFR worker.
TEST_F(RigheAstfr, PartTimeDaCodice) {
    std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, "I2", 2);
    ctx_->giorniCalendario.dopoCessazione = 4;
    sbAggiornaRigheASTFR(ctx_.get());
    EXPECT_EQ(quantita("ASTFR "), "-");
}

}  // namespace
}  // namespace kal::payslip
