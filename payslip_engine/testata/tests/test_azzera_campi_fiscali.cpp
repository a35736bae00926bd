// The clearing of a payslip's fiscal fields: the tax amounts of the payslip, the adjustment
// record and its SBuste record go to zero, the pay bases stay, and the adjustment's day count
// stays only for an adjustment made in January or February in the company's adjustment month.

#include <gtest/gtest.h>

#include <vector>

#include "payslip_engine/testata/azzera_campi_fiscali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace sb = pds::sbuste;

// The tax amounts the clearing sets to zero, each filled with a figure first.
const pds::Campo* const FISCALI_BUSTA[] = {&bu::BU_IMPONIBILE_ADDIZIONALI,
                                           &bu::BU_IMPOSTA_ANNUA,
                                           &bu::BU_1560,
                                           &bu::BU_CREDITO_RIMBORSATO,
                                           &bu::BU_SALDO_CONGUAGLIO,
                                           &bu::BU_ECCEDENZA_FASCIA_ANNUA,
                                           &bu::BU_FISCALE_2021,
                                           &bu::BU_FISCALE_2014,
                                           &bu::BU_CONGUAGLIO_DATI_INPS,
                                           &bu::BU_ADDIZIONALE_REGIONALE_TRATTENUTA,
                                           &bu::BU_ADDIZIONALE_REGIONALE,
                                           &bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE,
                                           &bu::BU_ADDIZIONALE_COMUNALE,
                                           &bu::BU_ADDIZIONALE_COMUNALE_TRATTENUTA,
                                           &bu::BU_ADDIZIONALE_COMUNALE_DA_TRATTENERE,
                                           &bu::BU_ACCONTO_COMUNALE_CESSAZIONE,
                                           &bu::BU_FISCALE_2055,
                                           &bu::BU_FISCALE_2080,
                                           &bu::BU_ADDIZIONALE_REGIONALE_SOSPESA,
                                           &bu::BU_ADDIZIONALE_COMUNALE_SOSPESA,
                                           &bu::BU_FISCALE_1377};
const pds::Campo* const TOTALI_CONGUAGLIO[] = {&ab::AB_NC_RITENUTE_ALTRI_RAPPORTI,
                                               &ab::AB_NC_TETTO_NOTAX,
                                               &ab::AB_NC_IMPONIBILE_CONGUAGLIO,
                                               &ab::AB_NC_REDDITO_ABITAZIONE_NOTAX,
                                               &ab::AB_NC_CONGUAGLIO_PORTATO,
                                               &ab::AB_NC_NOTAX_BASE,
                                               &ab::AB_NC_ESENTE_CONGUAGLIO,
                                               &ab::AB_NC_REDDITO_CONTRIBUTO_SOLIDARIETA,
                                               &ab::AB_NC_CONTRIBUTO_SOLIDARIETA_VERSATO,
                                               &ab::AB_NC_ONERI_DATI_SUPPLEMENTARI,
                                               &ab::AB_NC_CONGUAGLIO_2033,
                                               &ab::AB_NC_CONGUAGLIO_2014,
                                               &ab::AB_NC_BONUS_RIPROPORZIONATO};
const pds::Campo* const TOTALI_COMPAGNO[] = {
    &sb::SB_IMPONIBILE_FISCALE_ANNO, &sb::SB_RITENUTE_ANNO,
    &sb::SB_CONGUAGLIO_719,          &sb::SB_CREDITO_CUNEO_CONGUAGLIO,
    &sb::SB_CREDITO_EROGATO,         &sb::SB_CONGUAGLIO_896,
    &sb::SB_CONGUAGLIO_882,          &sb::SB_CREDITO_RESIDUO_RECUPERATO};

class AzzeraCampiFiscali : public ::testing::Test {
  protected:
    void SetUp() override {
        ctx_->datiSBuste = sbuste_.data();
        char* b = ctx_.busta();
        // A March 2024 payslip whose termination date is withdrawn: gross 2,150.00, IRPEF base
        // 2,081.41, the tax of its adjustment still on it.
        pds::setIntero(b, bu::BU_MESE, 3);
        pds::setDec(b, bu::BU_TOTALE_LORDO, testing::dec("2150.00"));
        pds::setDec(b, bu::BU_IMPONIBILE_IRPEF, testing::dec("2081.41"));
        for (const pds::Campo* c : FISCALI_BUSTA)
            pds::setDec(b, *c, testing::dec("478.72"));
        pds::setLettera(b, bu::BU_SOSPENSIONE_220, 'S');
        testing::dec("61.30").salva(ctx_->importoConguaglio, 7);
        char* nc = ctx_->datiNuovoConguaglio;
        pds::setIntero(nc, ab::AB_NC_GIORNI_CONGUAGLIO, 59);
        for (const pds::Campo* c : TOTALI_CONGUAGLIO)
            pds::setDec(nc, *c, testing::dec("25364.50"));
        for (const pds::Campo* c : TOTALI_COMPAGNO)
            pds::setDec(sbuste_.data(), *c, testing::dec("100.00"));
        for (int i = 0; i < sb::SB_DETRAZIONI_ONERI.ripetizioni; ++i)
            pds::setDec(sbuste_.data(), sb::SB_DETRAZIONI_ONERI, testing::dec("7.75"), i);
    }

    prova::Contesto ctx_;
    std::vector<char> sbuste_ = std::vector<char>(4096, '\0');
};

TEST_F(AzzeraCampiFiscali, ImportiFiscaliAZeroImponibiliRestano) {
    sbAzzeraCampiFiscaliBusta(ctx_.get());
    const char* b = ctx_.busta();
    for (const pds::Campo* c : FISCALI_BUSTA)
        EXPECT_EQ(testing::importo(b, *c), "0.00") << c->nome;
    for (const pds::Campo* c : TOTALI_CONGUAGLIO)
        EXPECT_EQ(testing::importo(ctx_->datiNuovoConguaglio, *c), "0.00") << c->nome;
    for (const pds::Campo* c : TOTALI_COMPAGNO)
        EXPECT_EQ(testing::importo(sbuste_.data(), *c), "0.00") << c->nome;
    for (int i = 0; i < sb::SB_DETRAZIONI_ONERI.ripetizioni; ++i)
        EXPECT_EQ(testing::importo(sbuste_.data(), sb::SB_DETRAZIONI_ONERI, i), "0.00") << i;
    EXPECT_EQ(pds::lettera(b, bu::BU_SOSPENSIONE_220), ' ');
    EXPECT_TRUE(core::Dec::carica(ctx_->importoConguaglio, 7).zero());
    EXPECT_EQ(pds::intero(ctx_->datiNuovoConguaglio, ab::AB_NC_GIORNI_CONGUAGLIO), 0);
    // The pay bases stay.
    EXPECT_EQ(testing::importo(b, bu::BU_TOTALE_LORDO), "2150.00");
    EXPECT_EQ(testing::importo(b, bu::BU_IMPONIBILE_IRPEF), "2081.41");
}

// The bytes 1979-1992 are the year's additional IVS contribution on a kind A or B payslip
// (60,000.00 over the 2024 band of 55,008.00 at 1 % = 49.92 due, 40.00 charged): a cleared
// payslip keeps neither. On the severance kinds the same bytes hold the fund amount at 1981.
TEST_F(AzzeraCampiFiscali, ContributoAggiuntivoDellAnnoSecondoIlGenere) {
    struct Caso {
        char genere;
        bool azzerato;
    };
    for (const Caso& c : {Caso{'B', true}, Caso{'A', true}, Caso{'L', false}, Caso{'I', false}}) {
        SCOPED_TRACE(c.genere);
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_GENERE, c.genere);
        if (c.azzerato) {
            pds::setDec(b, bu::BU_CONTRIBUTO_AGGIUNTIVO_ANNUO, testing::dec("49.92"));
            pds::setDec(b, bu::BU_CONTRIBUTO_AGGIUNTIVO_TRATTENUTO, testing::dec("40.00"));
        } else {
            pds::setDec(b, bu::BU_FONDO_1981, testing::dec("40.00"));
        }
        sbAzzeraCampiFiscaliBusta(ctx_.get());
        if (c.azzerato) {
            EXPECT_EQ(testing::importo(b, bu::BU_CONTRIBUTO_AGGIUNTIVO_ANNUO), "0.00");
            EXPECT_EQ(testing::importo(b, bu::BU_CONTRIBUTO_AGGIUNTIVO_TRATTENUTO), "0.00");
        } else {
            EXPECT_EQ(testing::importo(b, bu::BU_FONDO_1981), "40.00");
        }
    }
}

TEST_F(AzzeraCampiFiscali, GiorniDelConguaglioSecondoIlMese) {
    struct Caso {
        int mese;
        int meseConguaglio;
        int giorni;
    };
    for (const Caso& c : {Caso{3, 12, 0}, Caso{2, 2, 59}, Caso{2, 12, 0}, Caso{1, 1, 59}}) {
        SCOPED_TRACE(c.mese);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, c.mese);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO, c.meseConguaglio);
        pds::setIntero(ctx_->datiNuovoConguaglio, ab::AB_NC_GIORNI_CONGUAGLIO, 59);
        sbAzzeraCampiFiscaliBusta(ctx_.get());
        EXPECT_EQ(pds::intero(ctx_->datiNuovoConguaglio, ab::AB_NC_GIORNI_CONGUAGLIO), c.giorni);
    }
}

}  // namespace
}  // namespace kal::payslip
