// A solidarity-contract month of 2024: a metalworking clerk of 2,150.00 a month (173 contract
// hours, hourly pay 2,150.00 / 173 = 12.42775) works 64 hours less in December under a defensive
// solidarity contract. The contract's table pays 80 per cent of the lost pay (the 2024 rate of the
// extraordinary supplement for solidarity contracts) less the 5.84 per cent contribution, and
// integrates the 13th pay's accrual through the CDSR13 item paid in December.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/causali/solidarieta_causali.hpp"
#include "payslip_engine/cig/solidarieta_slot.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/interfaccia/gestione_causale.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/masscig.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace rb = pds::rbuste;
namespace rcb = pds::riga_causale_busta;
namespace te = pds::tabe;
using testing::dec;

constexpr int SOLID1 = 801;
constexpr int CDSR13 = 813;
constexpr int TABELLA = 7;

class Solidarieta : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        prova::scriviDefinizioni(
            {prova::definizione(SOLID1, "SOLID1"), prova::definizione(CDSR13, "CDSR13", '+', 'M')});
        // The contract's table: 80 % integration, no reduction, 5.84 % contribution; the
        // additional pays integrated, kind "2" (CDSR items), holidays not integrated.
        testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        std::string t(te::tracciato.lunghezza, '\0');
        pds::setLettera(t.data(), te::TE_TIPO, 83);
        pds::setIntero(t.data(), te::TE_NUMERO, TABELLA);
        pds::setDec(t.data(), te::TE_ALIQUOTA_SOLIDARIETA, dec("80"));
        pds::setDec(t.data(), te::TE_PERCENTUALE_RIDUZIONE, dec("5.84"));
        pds::setLettera(t.data(), te::TE_FERIE_INTEGRATE_SOLIDARIETA, 'N');
        pds::setLettera(t.data(), te::TE_MENSILITA_INTEGRATE_SOLIDARIETA, 'S');
        pds::setLettera(t.data(), te::TE_TIPO_SOLIDARIETA, '2');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", t), 0);
        // The 13th pay's integration of January to November still to be paid: 11 x 51.83.
        testing::creaArchivio("dipc", "/usr/pag/0001/dipc");
        std::string c(labor::files::LUNGHEZZA_RECORD_DIPC, '\0');
        pds::setLettera(c.data(), pds::dipc::DC_TIPO, 'A');
        pds::setIntero(c.data(), pds::dipc::DC_NUMERO, 12);
        pds::setIntero(c.data(), pds::dipc::DC_ANNO, 2024);
        pds::setDec(c.data(), pds::dipc::DC_SOLIDARIETA_MENSILITA, dec("570.13"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipc", c), 0);

        pds::setLettera(ctx_->recordDitta, dt::DT_TREDICESIMA, 'S');
        pds::setIntero(ctx_->recordDitta, dt::DT_FINE_MATURAZIONE_13, 12);
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, a);
        pds::setData(a, di::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        pds::setLettera(a, di::DIP_TREDICESIMA, 'S');
        pds::setDec(a, di::DIP_ORE_GIORNALIERE, dec("8"));
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_MESE, 12);
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
        pds::setDec(b, bu::BU_PAGA_ORARIA, dec("12.42775"));
        // Slot 1: event 4 of December, item SOLID1, the reference payslip the current one.
        rbuste_.assign(2048, '\0');
        ctx_->recordRBuste = rbuste_.data();
        pds::setIntero(rbuste_.data(), rb::RB_TABELLA_FONDO, TABELLA);
        pds::setIntero(rbuste_.data(), rb::RB_EVENTO_FONDO, 4, 0);
        pds::setIntero(rbuste_.data(), rb::RB_CAUSALE_FONDO, SOLID1, 0);
        pds::setIntero(rbuste_.data(), rb::RB_ANNO_SOLIDARIETA, 2024, 0);
        pds::setIntero(rbuste_.data(), rb::RB_MESE_SOLIDARIETA, 12, 0);
        prova::riga(ctx_.get(), 0, 'C', SOLID1, "SOLID1");
        pds::setDec(ctx_->righeCausali[0], rcb::RCB_ORE, dec("64"));
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    int righe(int codice) {
        int n = 0;
        for (int m = 0; m < riga_causale::NUMERO_RIGHE; ++m)
            if (codiceRiga(ctx_.get(), m) == codice) ++n;
        return n;
    }
    std::string importoDi(int codice) {
        for (int m = 0; m < riga_causale::NUMERO_RIGHE; ++m)
            if (codiceRiga(ctx_.get(), m) == codice)
                return pds::dec(ctx_->righeCausali[m], rcb::RCB_IMPORTO).testo(2);
        return "-";
    }
    std::string slot(const pds::Campo& c, int i = 0) {
        return pds::dec(rbuste_.data(), c, i).testo(5);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> rbuste_;
};

// Worked by hand:
//   gross rate G = 80; net rate N = 80 - 80 x 5.84 / 100 = 75.328
//   lost pay L = 64 x 12.42775 = 795.37600; gross integration 795.376 x 80 % = 636.30080,
//   net integration 795.376 x 75.328 % = 599.14083 (this fixture's tables hold no ceilings of
//   the year: none applies, see MassimaleInProporzioneAlleOreRidotte); the SOLID1 row pays
//   599.14.
//   13th quota per hour = 12.42775 x 173 / 2000 = 1.07500; 64 hours give 68.80000.
//   CDSR13 in December = 68.80 x 75.328 % = 51.83 + 570.13 carried = 621.96.
// A second valuation of the month replaces the CDSR13 row and gives the same figures.
TEST_F(Solidarieta, MeseContrattoSolidarietaDicembre2024) {
    for (int volta = 0; volta < 2; ++volta) {
        ASSERT_EQ(fnValorizzaRigaSolidarieta(ctx_.get(), 0, 0), 1) << volta;
        EXPECT_EQ(pds::dec(rbuste_.data(), rb::RB_PERCENTUALE_LORDA_SOLIDARIETA).testo(3),
                  "80.000");
        EXPECT_EQ(pds::dec(rbuste_.data(), rb::RB_PERCENTUALE_NETTA_SOLIDARIETA).testo(3),
                  "75.328");
        EXPECT_EQ(slot(rb::RB_RETRIBUZIONE_PERSA_SOLIDARIETA), "795.37600");
        EXPECT_EQ(slot(rb::RB_INTEGRAZIONE_LORDA_SOLIDARIETA), "636.30080");
        EXPECT_EQ(slot(rb::RB_INTEGRAZIONE_NETTA_SOLIDARIETA), "599.14083");
        EXPECT_EQ(slot(rb::RB_QUOTA_MENSILITA_SOLIDARIETA), "1.07500");
        EXPECT_EQ(slot(rb::RB_IMPORTO_MENSILITA_SOLIDARIETA), "68.80000");
        EXPECT_EQ(slot(rb::RB_TOTALE_INTEGRATO_SOLIDARIETA), "795.37600");
        EXPECT_EQ(importoDi(SOLID1), "599.14") << volta;
        EXPECT_EQ(righe(CDSR13), 1) << volta;
        EXPECT_EQ(importoDi(CDSR13), "621.96") << volta;
    }
}

// The SOLID1 row replaced by another item gives its slot back: event, item, reference payslip
// and figures cleared, and with no slot left the payslip's integration rates too. The December
// CDSR13 row is valued again on what is left: the 570.13 of January to November alone. A
// SOLFIG row gives back the fourth link only when it holds that row's item.
TEST_F(Solidarieta, SlotRestituitoAllAnnullo) {
    ASSERT_EQ(fnValorizzaRigaSolidarieta(ctx_.get(), 0, 0), 1);
    ASSERT_EQ(importoDi(CDSR13), "621.96");
    pds::setLettera(ctx_->datiNuovoConguaglio, pds::abuste::AB_NC_SOLIDARIETA_ESCLUSA, 'X', 0);
    pds::setDec(ctx_->datiNuovoConguaglio, pds::abuste::AB_NC_TOTALE_MANUALE_SOLIDARIETA,
                dec("10"));
    EXPECT_EQ(sbAnnullaCausalePrecedente(ctx_.get(), ctx_->altriDatiBusta, 0), 0);
    const char* r = rbuste_.data();
    EXPECT_EQ(pds::intero(r, rb::RB_EVENTO_FONDO, 0), 0);
    EXPECT_EQ(pds::intero(r, rb::RB_CAUSALE_FONDO, 0), 0);
    EXPECT_EQ(pds::intero(r, rb::RB_ANNO_SOLIDARIETA, 0), 0);
    EXPECT_EQ(pds::intero(r, rb::RB_MESE_SOLIDARIETA, 0), 0);
    for (const pds::Campo* c :
         {&rb::RB_PAGA_ORARIA_SOLIDARIETA, &rb::RB_RETRIBUZIONE_PERSA_SOLIDARIETA,
          &rb::RB_INTEGRAZIONE_NETTA_SOLIDARIETA, &rb::RB_TOTALE_INTEGRATO_SOLIDARIETA,
          &rb::RB_PERCENTUALE_LORDA_SOLIDARIETA, &rb::RB_PERCENTUALE_NETTA_SOLIDARIETA})
        EXPECT_EQ(slot(*c), "0.00000") << c->nome;
    EXPECT_EQ(slot(rb::RB_IMPORTO_MENSILITA_SOLIDARIETA), "0.00000");
    EXPECT_EQ(pds::lettera(ctx_->datiNuovoConguaglio, pds::abuste::AB_NC_SOLIDARIETA_ESCLUSA, 0),
              ' ');
    EXPECT_TRUE(
        pds::dec(ctx_->datiNuovoConguaglio, pds::abuste::AB_NC_TOTALE_MANUALE_SOLIDARIETA).zero());
    EXPECT_EQ(righe(CDSR13), 1);
    EXPECT_EQ(importoDi(CDSR13), "570.13");

    constexpr int SOLFIG = 805;
    struct Caso {
        int causaleLegame;
        int eventoAtteso;
    };
    for (const Caso& c : {Caso{SOLFIG, 0}, Caso{SOLFIG + 1, 9}}) {
        pds::setIntero(rbuste_.data(), rb::RB_EVENTO_SOLFIG, 9);
        pds::setIntero(rbuste_.data(), rb::RB_CAUSALE_SOLFIG, c.causaleLegame);
        prova::riga(ctx_.get(), 0, 'C', SOLFIG, "SOLFIG");
        EXPECT_EQ(sbAnnullaCausalePrecedente(ctx_.get(), ctx_->altriDatiBusta, 0), 0);
        EXPECT_EQ(pds::intero(r, rb::RB_EVENTO_SOLFIG), c.eventoAtteso) << c.causaleLegame;
    }
}

// Outside the 13th's month of payment only the supplement is paid; no CDSR13 row appears.
TEST_F(Solidarieta, NovembreSenzaCdsr) {
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 11);
    pds::setIntero(rbuste_.data(), rb::RB_MESE_SOLIDARIETA, 11, 0);
    ASSERT_EQ(fnValorizzaRigaSolidarieta(ctx_.get(), 0, 0), 1);
    EXPECT_EQ(importoDi(SOLID1), "599.14");
    EXPECT_EQ(righe(CDSR13), 0);
}

// A slot treated as wage supplement ("X") is valued by the supplement's own route; afterwards its
// amount makes the total of the manual slots, the same after a second pass.
TEST_F(Solidarieta, SlotManualeTotale) {
    pds::setLettera(ctx_->datiNuovoConguaglio, pds::abuste::AB_NC_SOLIDARIETA_ESCLUSA, 'X', 0);
    EXPECT_EQ(fnValorizzaRigaSolidarieta(ctx_.get(), 0, 0), 0);
    pds::setDec(ctx_->righeCausali[0], rcb::RCB_IMPORTO, dec("580.00"));
    for (int volta = 0; volta < 2; ++volta) {
        EXPECT_EQ(fnValorizzaRigaSolidarieta(ctx_.get(), 1, 0), 1);
        EXPECT_EQ(pds::dec(ctx_->datiNuovoConguaglio, pds::abuste::AB_NC_TOTALE_MANUALE_SOLIDARIETA)
                      .testo(2),
                  "580.00");
    }
}

// Annual hours: 2000, or 2000 / 12 x the months left in the year of hiring (the hiring month
// counts when at least 15 of its days remain).
TEST_F(Solidarieta, OreAnnue) {
    struct Caso {
        int anno, mese, giorno;
        const char* ore;
    };
    for (const Caso& c : {Caso{2019, 9, 2, "2000.00"}, Caso{2024, 4, 10, "1500.00"},
                          Caso{2024, 4, 17, "1333.33"}, Caso{2024, 1, 1, "2000.00"}}) {
        pds::setData(ctx_->anagraficaDipendente, di::DIP_DATA_ASSUNZIONE,
                     core::numeroGiorno(c.anno, c.mese, c.giorno));
        core::Dec ore;
        fnOreAnnueSolidarieta(ctx_.get(), ore);
        EXPECT_EQ(ore.testo(2), c.ore) << c.anno << "-" << c.mese << "-" << c.giorno;
    }
}

// The integration is held to the 2024 ceiling of the wage supplement, 1,392.89 a month gross
// (INPS circular 25 of 2024: one single ceiling, 1,311.56 net of the 5.84 %), in proportion to
// the hours reduced over the contract's 173 monthly hours: 1,392.89 / 173 = 8.05139 an hour.
//   12.42775 an hour (2,150.00 a month): 80 % of it, 9.94220, is above 8.05139; the 64 hours
//   reduced give at most 64 x 8.05139 = 515.28896 gross (not 64 x 12.42775 x 80 % = 636.30080),
//   515.28896 less 5.84 % = 485.19608 net; the row pays 64 x 8.05139 at 94.16 % = 485.20.
//   9.00000 an hour (1,557.00 a month): 80 % of it, 7.20000, is within the ceiling: 64 x 9.00 =
//   576.00 lost, 460.80000 gross, 576.00 x 75.328 % = 433.88928 net; the row pays 433.89 at
//   75.328 %.
TEST_F(Solidarieta, MassimaleInProporzioneAlleOreRidotte) {
    testing::creaArchivio("masscig", "/usr/pag/base/masscig");
    std::string m(pds::masscig::tracciato.lunghezza, '\0');
    pds::setLettera(m.data(), pds::masscig::MC_TIPO, 'A');
    pds::setIntero(m.data(), pds::masscig::MC_ANNO, 2024);
    pds::setDec(m.data(), pds::masscig::MC_SOGLIA_RETRIBUZIONE, dec("2159.48"));
    pds::setDec(m.data(), pds::masscig::MC_MASSIMALE_INFERIORE, dec("1392.89"));
    pds::setDec(m.data(), pds::masscig::MC_MASSIMALE_SUPERIORE, dec("1392.89"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/masscig", m), 0);
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2024);
    const struct {
        const char* paga;
        const char* lorda;
        const char* netta;
        const char* unitario;
        const char* percentuale;
        const char* importo;
    } casi[] = {
        {"12.42775", "515.28896", "485.19608", "8.05139", "94.160", "485.20"},
        {"9", "460.80000", "433.88928", "9.00000", "75.328", "433.89"},
    };
    for (const auto& c : casi) {
        pds::setDec(ctx_.busta(), bu::BU_PAGA_ORARIA, dec(c.paga));
        ASSERT_EQ(fnValorizzaRigaSolidarieta(ctx_.get(), 0, 0), 1) << c.paga;
        EXPECT_EQ(slot(rb::RB_INTEGRAZIONE_LORDA_SOLIDARIETA), c.lorda) << c.paga;
        EXPECT_EQ(slot(rb::RB_INTEGRAZIONE_NETTA_SOLIDARIETA), c.netta) << c.paga;
        // The contract's rates stay those of its table.
        EXPECT_EQ(pds::dec(rbuste_.data(), rb::RB_PERCENTUALE_NETTA_SOLIDARIETA).testo(3),
                  "75.328");
        const char* r = nullptr;
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
            if (codiceRiga(ctx_.get(), n) == SOLID1) r = ctx_->righeCausali[n];
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).testo(5), c.unitario) << c.paga;
        EXPECT_EQ(pds::dec(r, rcb::RCB_PERCENTUALE).testo(3), c.percentuale) << c.paga;
        EXPECT_EQ(importoDi(SOLID1), c.importo) << c.paga;
    }
}

// A slot whose reference payslip no longer exists keeps its reference.
TEST_F(Solidarieta, RiferimentoMancante) {
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    pds::setDec(rbuste_.data(), rb::RB_PAGA_ORARIA_SOLIDARIETA, dec("11.5"), 0);
    pds::setIntero(rbuste_.data(), rb::RB_MESE_SOLIDARIETA, 10, 0);
    std::vector<char> riferimento(2048, '\0');
    EXPECT_EQ(fnControllaBustaDiRifSOL("buste", rbuste_.data(), riferimento.data(), 1, 0), 0);
    EXPECT_EQ(slot(rb::RB_PAGA_ORARIA_SOLIDARIETA), "11.50000");
    EXPECT_EQ(pds::intero(rbuste_.data(), rb::RB_MESE_SOLIDARIETA, 0), 10);
}

}  // namespace
}  // namespace kal::payslip
