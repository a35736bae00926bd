// The absence rows of an injury from 1 to 10 May 2024 (Labour Day on the 1st, seven working days
// on a five-day calendar): ASIFP for the event begun before the month, ASINF for the month's,
// in days or hours by the worker, accumulated during a calculation, capped at the worker's month,
// the whole month as the month's days less those worked, and no row for a window without a
// working day.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/eventi/assenze_infortunio.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace inf = pds::infor;
namespace rcb = pds::riga_causale_busta;
using testing::dec;
using testing::giorno;

class AssenzeInfortunio : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        char r[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, r), 0);
        pds::setIntero(r, pds::calenda::CA_CODICE, 5);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
        prova::scriviDefinizioni({prova::definizione(401, "ASINFG", '+', 'G'),
                                  prova::definizione(402, "ASINFH", '+', 'H'),
                                  prova::definizione(403, "ASIFPG", '+', 'G'),
                                  prova::definizione(404, "ASIFPH", '+', 'H')});
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_CODICE_ORARIO, 5);
        pds::setLettera(a, dip::DIP_CLASSE_LAVORATORE, '1');
        pds::setLettera(a, dip::DIP_CLASSE_ORARIO, '2');
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec("8"));
        pds::setDec(a, dip::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, dip::DIP_ORE_TEMPO_PIENO, dec("173.33"));
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        pds::setLettera(ctx_.busta(), bu::BU_TIPO, 'B');
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 5);
        ctx_->meseRiferimento = 5;
        std::memcpy(ctx_->tipoOperazione, "DIP1 ", 5);

        std::memset(prospetto_, 0, sizeof prospetto_);
        char* p = prospetto_;
        pds::setLettera(p, inf::IF_TIPO, 'B');
        pds::setLettera(p, inf::IF_GENERE, 'I');
        pds::setData(p, inf::IF_DATA_EVENTO, giorno(2024, 4, 19));
        periodo(giorno(2024, 5, 1), giorno(2024, 5, 10));
        pds::setIntero(p, inf::IF_MESE_CALENDARIO, 5);
        pds::setIntero(p, inf::IF_ANNO_CALENDARIO, 2024);
        pds::setLettera(p, inf::IF_REGIME_EVENTO, 'U');
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    void periodo(int32_t dal, int32_t al) {
        pds::setData(prospetto_, inf::IF_INIZIO, dal);
        pds::setData(prospetto_, inf::IF_FINE, al);
    }
    std::string quantita(const char* personalizzazione) {
        const int n = fnTrovaRigaPersonalizzazione(ctx_.get(), personalizzazione);
        return n < 0 ? "-" : pds::dec(ctx_->righeCausali[n], rcb::RCB_ORE).testo(2);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    char prospetto_[2048];
};

TEST_F(AssenzeInfortunio, PregressaInGiorniEInOre) {
    sbAssenzaInfortunioPregressa(ctx_.get(), prospetto_, nullptr);
    EXPECT_EQ(quantita("ASIFPG"), "7.00");
    // A second statement of the calculation adds to the row.
    sbAssenzaInfortunioPregressa(ctx_.get(), prospetto_, nullptr);
    EXPECT_EQ(quantita("ASIFPG"), "14.00");

    // An hourly worker: 7 days of 8 hours.
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CLASSE_ORARIO, '1');
    sbAssenzaInfortunioPregressa(ctx_.get(), prospetto_, nullptr);
    EXPECT_EQ(quantita("ASIFPH"), "56.00");
}

// Outside a calculation the row takes the quantity it held before when that differs.
TEST_F(AssenzeInfortunio, QuantitaDellUtente) {
    std::memset(ctx_->tipoOperazione, ' ', 5);
    char precedente[7];
    dec("5").salva(precedente, 7);
    sbAssenzaInfortunioPregressa(ctx_.get(), prospetto_, precedente);
    EXPECT_EQ(quantita("ASIFPG"), "5.00");
    sbAssenzaInfortunioPregressa(ctx_.get(), prospetto_, nullptr);
    EXPECT_EQ(quantita("ASIFPG"), "7.00");
}

TEST_F(AssenzeInfortunio, MeseInteroEDelMese) {
    sbAssenzaInfortunioMese(ctx_.get(), prospetto_, nullptr);
    EXPECT_EQ(quantita("ASINFG"), "7.00");
    // Absent the whole of May, 4 days worked: 26 - 4 days.
    for (int n = 0; n < 40; ++n) sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
    periodo(giorno(2024, 5, 1), giorno(2024, 5, 31));
    pds::setIntero(ctx_.busta(), bu::BU_GIORNI, 4);
    sbAssenzaInfortunioMese(ctx_.get(), prospetto_, nullptr);
    EXPECT_EQ(quantita("ASINFG"), "22.00");
}

TEST_F(AssenzeInfortunio, TettoEDFinestraSenzaLavoro) {
    pds::setDec(ctx_->anagraficaDipendente, dip::DIP_ORE_MENSILI, dec("10"));
    sbAssenzaInfortunioPregressa(ctx_.get(), prospetto_, nullptr);
    sbAssenzaInfortunioPregressa(ctx_.get(), prospetto_, nullptr);
    EXPECT_EQ(quantita("ASIFPG"), "10.00");
    for (int n = 0; n < 40; ++n) sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
    periodo(giorno(2024, 5, 4), giorno(2024, 5, 5));  // Saturday and Sunday
    sbAssenzaInfortunioPregressa(ctx_.get(), prospetto_, nullptr);
    EXPECT_EQ(quantita("ASIFPG"), "-");
}

}  // namespace
}  // namespace kal::payslip
