// The pays of an event of an earlier month: the item's share of the April 2024 base payslip of a
// full-time worker (base 1,500.00, cost-of-living allowance 530.00, personal supplement 100.00,
// 26 days and 168 hours a month), of a half-time payslip, and of a month without a payslip.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/paghe_evento.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dip = pds::dip;
using testing::dec;

class PagheEvento : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        // A company that keeps euro.
        valuta_ = valoriModulo().flagValuta;
        valoriModulo().flagValuta = 1;
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        // The item takes the three pay elements whole, and half of the seniority increments.
        pds::Record d = prova::definizione(510, "FEINFG", '+', 'G');
        for (int k = 0; k < 14; ++k)
            pds::setDec(d.dati(), ca::CA_PERCENTUALE, dec("100"), k);
        pds::setDec(d.dati(), ca::CA_PERCENTUALE, dec("50"), 3);
        prova::scriviDefinizioni({d});
        pds::Record m(dip::tracciato);
        pds::setTesto(m.dati(), dip::DIP_TIPO, "A");
        pds::setIntero(m.dati(), dip::DIP_NUMERO, 12);
        pds::setIntero(m.dati(), dip::DIP_ANNO, 2024);
        pds::setDec(m.dati(), dip::DIP_ORE_GIORNALIERE, dec("4"));
        pds::setDec(m.dati(), dip::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(m.dati(), dip::DIP_ORE_TEMPO_PIENO, dec("168"));
        pds::setDec(m.dati(), dip::DIP_ORE_MENSILI_PROPRIE, dec("84"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", m.immagine()), 0);
        // The May payslip in work and its own bases.
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_MESE, 5);
        pds::setDec(b, bu::BU_RETRIBUZIONE_MENSILE, dec("2000"));
        pds::setDec(b, bu::BU_PAGA_ORARIA, dec("11.9"));
        pds::setDec(b, bu::BU_PAGA_GIORNALIERA, dec("76.92"));
    }
    void TearDown() override {
        valoriModulo().flagValuta = valuta_;
        env::impostaCartellaCorrente("");
    }
    void aprile(char partTime) {
        pds::Record b(bu::tracciato);
        pds::setTesto(b.dati(), bu::BU_TIPO, "B");
        pds::setIntero(b.dati(), bu::BU_ANNO, 2024);
        pds::setIntero(b.dati(), bu::BU_DIPENDENTE, 12);
        pds::setIntero(b.dati(), bu::BU_MESE, 4);
        pds::setTesto(b.dati(), bu::BU_GENERE, "B");
        pds::setDec(b.dati(), bu::BU_PAGA_BASE, dec("1500"));
        pds::setDec(b.dati(), bu::BU_CONTINGENZA, dec("530"));
        pds::setDec(b.dati(), bu::BU_SUPERMINIMO, dec("100"));
        pds::setDec(b.dati(), bu::BU_SCATTI, dec("40"));
        pds::setLettera(b.dati(), bu::BU_PART_TIME, partTime);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
    }
    std::string paghe(int attesa) {
        char m[7], o[7], g[7];
        EXPECT_EQ(fnScorriBustePerEvento(ctx_.get(), m, o, g, 510), attesa);
        return core::Dec::carica(m, 7).testo(2) + " / " + core::Dec::carica(o, 7).testo(5) + " / " +
               core::Dec::carica(g, 7).testo(5);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    int valuta_ = 0;
};

TEST_F(PagheEvento, SenzaBustaDelMesePrima) {
    EXPECT_EQ(paghe(0), "2000.00 / 11.90000 / 76.92000");
}

TEST_F(PagheEvento, TempoPieno) {
    aprile(' ');
    // 1,500 + 530 + 100 + 40 at 50 %: 2,150.00 a month, over 168 hours and 26 days.
    EXPECT_EQ(paghe(1), "2150.00 / 12.79762 / 82.69231");
}

TEST_F(PagheEvento, TempoParziale) {
    aprile('P');
    // The month brought to his 84 hours, the day of 4 hours at its hourly share.
    EXPECT_EQ(paghe(1), "1075.00 / 12.79762 / 51.19000");
}

}  // namespace
}  // namespace kal::payslip
