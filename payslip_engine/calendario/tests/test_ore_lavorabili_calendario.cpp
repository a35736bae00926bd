// The workable hours of a month by the 2024 standard calendar of a five-day week at 8 hours a
// day: March 21 working days, April 20 working days and the two weekday holidays (Easter Monday,
// 25 April), less the hours of the notional-pay rows; no calendar record, no archive.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/ore_lavorabili_calendario.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
using testing::dec;

class OreLavorabiliCalendario : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        char r[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, r), 0);
        pds::setIntero(r, pds::calenda::CA_CODICE, 5);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
        prova::scriviDefinizioni({prova::definizione(430, "RETFIG", '+', 'H'),
                                  prova::definizione(431, "RETFIG", '+', 'G'),
                                  prova::definizione(1, "ORDIN ", '+', 'H')});
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_CODICE_ORARIO, 5);
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec("8"));
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    std::string ore(int mese) {
        pds::setIntero(ctx_.busta(), bu::BU_MESE, mese);
        ctx_->meseRiferimento = mese;
        char o[7];
        dec("99").salva(o, 7);
        risposta_ = fnOreLavorabiliMeseDaCalendario(ctx_.get(), o);
        return core::Dec::carica(o, 7).testo(2);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    int risposta_ = 99;
};

TEST_F(OreLavorabiliCalendario, OreDelMese) {
    EXPECT_EQ(ore(3), "168.00");
    EXPECT_EQ(risposta_, 0);
    EXPECT_EQ(ore(4), "176.00");
    // The notional-pay rows in hours and in days come off; another row does not.
    prova::riga(ctx_.get(), 0, 'C', 1, "ORDIN ");
    pds::setDec(ctx_->righeCausali[0], prova::rcb::RCB_ORE, dec("160"));
    prova::riga(ctx_.get(), 2, 'C', 430, "RETFIG");
    pds::setDec(ctx_->righeCausali[2], prova::rcb::RCB_ORE, dec("6"));
    pds::setLettera(ctx_->righeCausali[2], prova::rcb::RCB_UNITA, 'H');
    prova::riga(ctx_.get(), 3, 'C', 431, "RETFIG");
    pds::setDec(ctx_->righeCausali[3], prova::rcb::RCB_ORE, dec("1.5"));
    pds::setLettera(ctx_->righeCausali[3], prova::rcb::RCB_UNITA, 'G');
    EXPECT_EQ(ore(4), "158.00");
    // Another year has no record: no hours, and the rows are left out of it.
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2025);
    EXPECT_EQ(ore(4), "0.00");
    EXPECT_EQ(risposta_, 0);
    // No calendar archive at all.
    isam::rilasciaArchivio("/usr/pag/base/calenda");
    std::filesystem::remove_all(radice_.cartellaDati("/usr/pag/base"));
    EXPECT_EQ(ore(4), "0.00");
    EXPECT_EQ(risposta_, -1);
}

}  // namespace
}  // namespace kal::payslip
