// The row helpers of the statutory items: rows set by personalisation and sign or by code, free
// rows removed up to a locked one, the care-leave log fields and the detaxed items.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/causali/righe_voci_legge.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/regole_comuni/righe_voci_legge.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace f = prova::rcb;
namespace ca = pds::causa;
using testing::decimaleSalvato;

class VociLegge : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        pds::Record perc = prova::definizione(83, "MAGGIO", '+');
        pds::setDec(perc.dati(), ca::CA_PERCENTUALE_PROPOSTA, testing::dec("25"));
        prova::scriviDefinizioni(
            {prova::definizione(81, "INDEN2", '+'), prova::definizione(82, "INDEN2", '-'), perc});
    }
    void TearDown() override { valoriModulo().flagValuta = 0; }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(VociLegge, RighePerPersonalizzazioneSegnoECodice) {
    EXPECT_EQ(fnImpostaRigaPersonalizzazioneSegnoImporto(ctx_.get(), decimaleSalvato("120").data(),
                                                         "INDEN2", '-'),
              0);
    const char* r = riga(ctx_.get(), 0);
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 82);
    EXPECT_EQ(testing::importo(r, f::RCB_IMPORTO_UNITARIO), "120.00");
    EXPECT_EQ(testing::importo(r, f::RCB_IMPORTO), "-120.00");
    EXPECT_EQ(pds::lettera(r, f::RCB_BLOCCATA), 1);

    EXPECT_EQ(
        fnImpostaRigaPersonalizzazioneQuantita(ctx_.get(), decimaleSalvato("10").data(), "MAGGIO"),
        0);
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 83);
    EXPECT_EQ(testing::importo(riga(ctx_.get(), 1), f::RCB_PERCENTUALE), "25.00");

    EXPECT_EQ(fnImpostaRigaCodiceCausale(ctx_.get(), 81, nullptr, decimaleSalvato("5").data(),
                                         decimaleSalvato("50").data()),
              0);
    EXPECT_EQ(codiceRiga(ctx_.get(), 2), 81);
    EXPECT_EQ(testing::importo(riga(ctx_.get(), 2), f::RCB_IMPORTO), "50.00");
    EXPECT_EQ(fnEsisteRigaPersonalizzazione(ctx_.get(), "MAGG"), 1);
    EXPECT_EQ(fnIndiceRigaDaDefinizione(ctx_.get(), "MAGG"), 1);
    EXPECT_EQ(fnIndiceRigaDaDefinizione(ctx_.get(), "ZZZ"), -1);
}

TEST_F(VociLegge, LeRigheLibereSiTolgonoFinoAllaPrimaBloccata) {
    prova::riga(ctx_.get(), 0, 'C', 1, "INDEN2");
    prova::riga(ctx_.get(), 1, 'C', 2, "INDEN2");
    prova::riga(ctx_.get(), 2, 'C', 3, "ALTRA ");
    prova::riga(ctx_.get(), 3, 'C', 4, "INDEN2");
    pds::setLettera(riga(ctx_.get(), 3), f::RCB_BLOCCATA, 1);
    prova::riga(ctx_.get(), 4, 'C', 5, "INDEN2");
    sbEliminaRighePersonalizzazioneLibere(ctx_.get(), "INDEN2");
    const int attesi[] = {3, 4, 5, 0};
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(codiceRiga(ctx_.get(), n), attesi[n]) << n;
}

TEST_F(VociLegge, CampoDelRegistroDelleRigheDiAssistenzaEVociDetassate) {
    for (int n = 0; n < 22; ++n)
        prova::riga(ctx_.get(), n, 'C', 100 + n, n < 6 ? "CON151" : "ALCINX");
    EXPECT_EQ(fnIndiceCausaleHandicap(ctx_.get(), 0), 211);
    EXPECT_EQ(fnIndiceCausaleHandicap(ctx_.get(), 1), 393);
    EXPECT_EQ(fnIndiceCausaleHandicap(ctx_.get(), 5), 397);
    EXPECT_EQ(fnIndiceCausaleHandicap(ctx_.get(), 6), 134);
    EXPECT_EQ(fnIndiceCausaleHandicap(ctx_.get(), 16), 144);
    EXPECT_EQ(fnIndiceCausaleHandicap(ctx_.get(), 21), 149);  // the sixteenth ALCIN row
    prova::riga(ctx_.get(), 22, 'C', 200, "ALCINX");
    EXPECT_EQ(fnIndiceCausaleHandicap(ctx_.get(), 22), -1);  // the seventeenth ALCIN row

    struct Caso {
        const char* personalizzazione;
        char byte127, tipo;
        int anno, mese, atteso;
    };
    const Caso casi[] = {{"PAGBAS", 'D', 'T', 2008, 7, 1}, {"PAGBAS", 'D', 'T', 2009, 7, 0},
                         {"DETASS", ' ', 'C', 2008, 7, 1}, {"DETASS", ' ', 'T', 2010, 1, 0},
                         {"PRESOS", ' ', 'T', 2024, 3, 1}, {"PRESOS", ' ', 'T', 2008, 6, 0}};
    for (const Caso& c : casi) {
        pds::Record d = prova::definizione(1, c.personalizzazione);
        pds::setLettera(d.dati(), ca::CA_BYTE_127, c.byte127);
        pds::setIntero(ctx_.busta(), pds::buste::BU_ANNO, c.anno);
        pds::setIntero(ctx_.busta(), pds::buste::BU_MESE, c.mese);
        EXPECT_EQ(fnCausaleDetassazione(ctx_.busta(), d.dati(), c.tipo), c.atteso)
            << c.personalizzazione << " " << c.anno << "/" << c.mese;
    }
}

}  // namespace
}  // namespace kal::payslip
