// The injury items of a building worker: INFED at the hourly pay subject to the additional pays
// times the fund's coefficient (and the item's rate when it has one), INFGA filling the first
// empty injury band, and the fund's values loaded from the payslip's Cassa Edile table.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/fondi/causali_infortunio_edile.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace rcb = pds::riga_causale_busta;
namespace di = pds::dip;
using core::Dec;
using testing::dec;
using testing::importo;

std::string cinque(const char* record, const pds::Campo& c) {
    return pds::dec(record, c).testo(5);
}
void scriviDec(char* valore7, const char* t) {
    dec(t).salva(valore7, 7);
}

// A qualified building worker of March 2024: base pay 1,750.00 and cost-of-living allowance
// 515.00 on a 173-hour month, hourly pay 13.09; the fund pays injury at 60% of that pay.
class InfortunioEdile : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        char* b = ctx_.busta();
        pds::setDec(b, bu::BU_PAGA_BASE, dec("1750.00"));
        pds::setDec(b, bu::BU_CONTINGENZA, dec("515.00"));
        pds::setDec(b, bu::BU_PAGA_ORARIA, dec("13.09"));
        pds::setDec(ctx_->anagraficaDipendente, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        scriviDec(ctx_->infortunioEdile.coefficienteInfed, "0.60");
    }
    void TearDown() override { valoriModulo().flagValuta = 0; }
    char* riga(int n, int codice, const char* personalizzazione, const char* ore) {
        prova::riga(ctx_.get(), n, 'C', codice, personalizzazione);
        char* r = ctx_->righeCausali[n];
        pds::setDec(r, rcb::RCB_ORE, dec(ore));
        pds::setTesto(r, rcb::RCB_DESCRIZIONE, std::string("Infortunio ") + personalizzazione);
        for (int i = 0; i < 4; ++i)
            pds::setDec(r, rcb::RCB_PERCENTUALI_PAGA, dec("100"), i);
        return r;
    }
    prova::Contesto ctx_;
};

TEST_F(InfortunioEdile, INFEDAllaPagaOrariaPerIlCoefficienteEAllAliquotaDellaVoce) {
    // 2,265.00 / 173 = 13.09 an hour; x 0.60 = 7.854. INFED2 has a rate of its own (0.50), which
    // becomes the row's percentage; INFED1 has none and keeps the percentage it had.
    scriviDec(ctx_->infortunioEdile.aliquoteInfed[1], "0.50");
    struct Caso {
        const char* voce;
        const char* ore;
        const char* unitario;
        const char* importo;
        const char* percentuale;
    } casi[] = {
        {"INFED1", "16", "7.85400", "125.66400", "80.00000"},
        {"INFED2", "16", "3.92700", "62.83200", "0.50000"},
        {"INFED3", "8", "7.85400", "62.83200", "80.00000"},
    };
    int n = 0;
    for (const Caso& c : casi) {
        char* r = riga(n, 10600 + n, c.voce, c.ore);
        pds::setDec(r, rcb::RCB_PERCENTUALE, dec("80"));
        sbValorizzaCausaleINFED(ctx_.get(), n);
        EXPECT_EQ(cinque(r, rcb::RCB_IMPORTO_UNITARIO), c.unitario) << c.voce;
        EXPECT_EQ(cinque(r, rcb::RCB_IMPORTO), c.importo) << c.voce;
        EXPECT_EQ(cinque(r, rcb::RCB_PERCENTUALE), c.percentuale) << c.voce;
        ++n;
    }
}

TEST_F(InfortunioEdile, INFEDContaSoloLeColonneDellaVoce) {
    // The cost-of-living allowance at 50% in its column: (1,750.00 + 257.50) / 173 = 11.60.
    char* r = riga(0, 10600, "INFED1", "10");
    pds::setDec(r, rcb::RCB_PERCENTUALI_PAGA, dec("50"), 1);
    sbValorizzaCausaleINFED(ctx_.get(), 0);
    EXPECT_EQ(cinque(r, rcb::RCB_IMPORTO_UNITARIO), "6.96000");
    EXPECT_EQ(cinque(r, rcb::RCB_IMPORTO), "69.60000");
}

TEST_F(InfortunioEdile, INFGARiempieLaPrimaFasciaLiberaENonTroppe) {
    InfortunioEdileContesto& ie = ctx_->infortunioEdile;
    scriviDec(ie.valoriInfga[0][0], "0.60");
    scriviDec(ie.valoriInfga[0][1], "1.25");
    scriviDec(ie.valoriInfga[1][0], "0.90");
    scriviDec(ie.valoriInfga[1][1], "2.50");
    char* b = ctx_.busta();
    char* r1 = riga(0, 10610, "INFGA1", "8");
    pds::setDec(r1, rcb::RCB_IMPORTO_UNITARIO, dec("4.00"));
    pds::setDec(r1, rcb::RCB_IMPORTO, dec("32.00"));
    riga(1, 10611, "INFGA2", "4");
    riga(2, 10612, "INFGA3", "6");

    sbValorizzaCausaleINFGA(ctx_.get(), 0);
    EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_CE_PRIMA_FASCIA), "104.72");  // 13.09 x 8
    EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_CE_SECONDA_FASCIA), "0.00");
    EXPECT_EQ(Dec::carica(ie.valoriFasce[0][0], 7).testo(2), "0.60");
    EXPECT_EQ(Dec::carica(ie.valoriFasce[0][1], 7).testo(2), "1.25");
    // The row keeps its own values.
    EXPECT_EQ(importo(r1, rcb::RCB_IMPORTO_UNITARIO), "4.00");
    EXPECT_EQ(importo(r1, rcb::RCB_IMPORTO), "32.00");

    sbValorizzaCausaleINFGA(ctx_.get(), 1);
    EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_CE_PRIMA_FASCIA), "104.72");
    EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_CE_SECONDA_FASCIA), "52.36");  // 13.09 x 4
    EXPECT_EQ(Dec::carica(ie.valoriFasce[1][0], 7).testo(2), "0.90");
    EXPECT_EQ(Dec::carica(ie.valoriFasce[1][1], 7).testo(2), "2.50");

    // Both bands filled: a third row changes nothing.
    const std::string prima(b, 2048);
    const std::string fasce(&ie.valoriFasce[0][0][0], sizeof ie.valoriFasce);
    sbValorizzaCausaleINFGA(ctx_.get(), 2);
    EXPECT_EQ(std::string(b, 2048), prima);
    EXPECT_EQ(std::string(&ie.valoriFasce[0][0][0], sizeof ie.valoriFasce), fasce);
}

TEST(InfortunioEdileTabella, CoefficienteEOpzioneDallaTabellaDellaBusta) {
    testing::RadiceTemporanea radice;
    testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
    pds::Record t(pds::tabcae::tracciato);
    pds::setLettera(t.dati(), pds::tabcae::TCE_TIPO, '2');
    pds::setIntero(t.dati(), pds::tabcae::TCE_CODICE, 21);
    pds::setDec(t.dati(), pds::tabcae::TCE_COEFFICIENTE_INFED, dec("0.60"));
    pds::setTesto(t.dati(), pds::tabcae::TCE_MENSILITA_IN_BUSTA, "S3");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t.immagine()), 0);

    prova::Contesto ctx;
    struct Caso {
        int tabella;
        const char* coefficiente;
        char opzione;
    } casi[] = {{21, "0.60", '3'}, {0, "0.00", ' '}, {22, "0.00", ' '}};
    for (const Caso& c : casi) {
        scriviDec(ctx->infortunioEdile.coefficienteInfed, "9.99");
        pds::setIntero(ctx.busta(), bu::BU_CODICE_CASSA_EDILE, c.tabella);
        sbCaricaValoriInfortunioEdile(ctx.get());
        EXPECT_EQ(Dec::carica(ctx->infortunioEdile.coefficienteInfed, 7).testo(2), c.coefficiente)
            << c.tabella;
        EXPECT_EQ(ctx->infortunioEdile.opzioneProspettoCassaEdile, c.opzione) << c.tabella;
    }
}

}  // namespace
}  // namespace kal::payslip
