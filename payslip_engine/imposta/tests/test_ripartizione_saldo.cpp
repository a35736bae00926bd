// The balance of the year distributed over the payslip in the cases its edges reach: a balance
// the rounding brings to zero, a base payslip of a company that keeps the month's tax without the
// year-end flag.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/netto_conguaglio.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dt = pds::ditte;
using core::Dec;
using testing::dec;

class RipartizioneSaldo : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_MESE, 12);
        pds::setLettera(b, bu::BU_CONGUAGLIO_CESSAZIONE, ' ');
        pds::setLettera(b, bu::BU_LETTERA_CONGUAGLIO_2, ' ');
        for (const pds::Campo* c :
             {&bu::BU_FP_RETRIBUZIONE_CONVENZIONALE, &bu::BU_FP_RETRIBUZIONE_UTILE_TFR,
              &bu::BU_1132, &bu::BU_1560, &bu::BU_FISCALE_1377, &bu::BU_CONGUAGLIO_PORTATO})
            pds::setDec(b, *c, Dec{});
        pds::setIntero(ctx_->recordDitta, dt::DT_MESE_CONGUAGLIO, 12);
        pds::setLettera(ctx_->anagraficaDipendente, pds::dip::DIP_CREDITO_NON_RIMBORSATO, 'N');
        char* nc = ctx_->datiNuovoConguaglio;
        pds::setDec(nc, ab::AB_NC_IMPOSTA_LORDA_ANNUA, dec("7382.82"));
        pds::setDec(nc, ab::AB_NC_TOTALE_DETRAZIONI_ANNUE, dec("1741.03"));
        pds::setDec(nc, ab::AB_NC_IMPOSTA_NETTA, dec("480.00"));
        pds::setDec(nc, ab::AB_NC_NETTO, dec("1881.06"));
        pds::setDec(nc, ab::AB_NC_IMPOSTA_SOSTITUTIVA_CONGUAGLIO, Dec{});
    }
    void TearDown() override { valoriModulo().flagValuta = 0; }
    std::string get(const pds::Campo& c) { return pds::dec(ctx_.busta(), c).testo(2); }

    prova::Contesto ctx_;
};

// An additional payslip: 5,641.794 due against 5,641.79 withheld leaves 0.004 that the rounding
// takes to zero; the payslip withholds nothing and pays the net before any tax, 480.00 + 1,881.06
// = 2,361.06, with nothing carried.
TEST_F(RipartizioneSaldo, SaldoArrotondatoAZero) {
    char* b = ctx_.busta();
    pds::setLettera(b, bu::BU_GENERE, 'A');
    pds::setLettera(ctx_->recordDitta, dt::DT_CONGUAGLIO_AGGIUNTIVE, 'S');
    pds::setDec(b, bu::BU_IMPOSTA_DOVUTA, dec("480"));
    pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPOSTA_NETTA_ANNUA, dec("5641.794"));
    pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_RITENUTE_ANNUE, dec("5641.79"));
    ctx_->netto.conguaglioFineAnnoAttivo = 1;
    sbRipartisciSaldoConguaglio(ctx_.get(), ctx_->datiNuovoConguaglio);
    EXPECT_EQ(get(bu::BU_SALDO_CONGUAGLIO), "0.00");
    EXPECT_EQ(get(bu::BU_IMPOSTA_DOVUTA), "0.00");
    EXPECT_EQ(get(bu::BU_NETTO_LIRE), "2361.06");
    EXPECT_EQ(get(bu::BU_CONGUAGLIO_PORTATO), "0.00");
    EXPECT_EQ(get(bu::BU_1132), "0.00");
}

// A base payslip of a company that keeps the month's tax (option 'S') without the year-end flag:
// a 50.00 debit changes neither the tax nor the net the withholding step left (480.00, 1,881.06).
TEST_F(RipartizioneSaldo, BustaBaseSenzaConguaglioDiFineAnno) {
    char* b = ctx_.busta();
    pds::setLettera(b, bu::BU_GENERE, 'B');
    pds::setLettera(ctx_->recordDitta, dt::DT_CONGUAGLIO_AGGIUNTIVE, 'S');
    pds::setDec(b, bu::BU_IMPOSTA_DOVUTA, dec("480"));
    pds::setDec(b, bu::BU_NETTO_LIRE, dec("1881.06"));
    pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPOSTA_NETTA_ANNUA, dec("5650.00"));
    pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_RITENUTE_ANNUE, dec("5600.00"));
    ctx_->netto.conguaglioFineAnnoAttivo = 0;
    sbRipartisciSaldoConguaglio(ctx_.get(), ctx_->datiNuovoConguaglio);
    EXPECT_EQ(get(bu::BU_SALDO_CONGUAGLIO), "-50.00");
    EXPECT_EQ(get(bu::BU_IMPOSTA_DOVUTA), "480.00");
    EXPECT_EQ(get(bu::BU_NETTO_LIRE), "1881.06");
}

// A part-time clerk of a company that adjusts on the base payslip (option 'N'): 7,000.00 of
// annual taxable income bears 7,000.00 x 23 % = 1,610.00 of gross tax, below the year's employee
// deduction of 1,955.00, so nothing is due. With nothing withheld in the year the balance is nil:
// no tax, the net before tax (640.00 less INPS 9.19 % = 58.82: 581.18) paid whole, and the amount
// still to refund (+1560, 25.00 from an earlier calculation) cleared. The 40.00 a month withheld
// before the deduction applied come back in full: 581.18 + 40.00 = 621.18.
TEST_F(RipartizioneSaldo, DetrazioniOltreLImpostaLorda) {
    struct Caso {
        const char* nome;
        const char* trattenute;
        const char* saldo;
        const char* netto;
        const char* rimborsato;
    } casi[] = {
        {"nulla trattenuto", "0", "0.00", "581.18", "0.00"},
        {"trattenute da restituire", "40.00", "40.00", "621.18", "40.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        char* b = ctx_.busta();
        char* nc = ctx_->datiNuovoConguaglio;
        pds::setLettera(b, bu::BU_GENERE, 'B');
        pds::setLettera(ctx_->recordDitta, dt::DT_CONGUAGLIO_AGGIUNTIVE, 'N');
        pds::setDec(b, bu::BU_IMPOSTA_DOVUTA, Dec{});
        pds::setDec(b, bu::BU_NETTO_LIRE, dec("581.18"));
        pds::setDec(b, bu::BU_1560, dec("25.00"));
        pds::setDec(b, bu::BU_SALDO_CONGUAGLIO, Dec{});
        pds::setDec(nc, ab::AB_NC_IMPOSTA_LORDA_ANNUA, dec("1610.00"));
        pds::setDec(nc, ab::AB_NC_TOTALE_DETRAZIONI_ANNUE, dec("1955.00"));
        pds::setDec(nc, ab::AB_NC_IMPOSTA_NETTA_ANNUA, Dec{});
        pds::setDec(nc, ab::AB_NC_RITENUTE_ANNUE, dec(c.trattenute));
        pds::setDec(nc, ab::AB_NC_IMPOSTA_NETTA, Dec{});
        pds::setDec(nc, ab::AB_NC_NETTO, dec("581.18"));
        ctx_->netto.conguaglioFineAnnoAttivo = 1;
        sbRipartisciSaldoConguaglio(ctx_.get(), nc);
        EXPECT_EQ(get(bu::BU_SALDO_CONGUAGLIO), c.saldo);
        EXPECT_EQ(get(bu::BU_IMPOSTA_DOVUTA), "0.00");
        EXPECT_EQ(get(bu::BU_NETTO_LIRE), c.netto);
        EXPECT_EQ(get(bu::BU_CREDITO_RIMBORSATO), c.rimborsato);
        if (std::string(c.trattenute) == "0") {
            EXPECT_EQ(get(bu::BU_1560), "0.00");
        }
    }
}

}  // namespace
}  // namespace kal::payslip
