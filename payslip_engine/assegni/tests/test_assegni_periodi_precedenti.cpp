// The family allowance of earlier periods and the arrears of its 2021-2022 increase: the payslips
// that take neither answer at once, clearing the statement record's two totals only where the
// scan would start.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/assegni/assegni_periodi_precedenti.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace sb = pds::sbuste;
using testing::dec;
using testing::importo;

class AssegniPeriodiPrecedenti : public ::testing::Test {
  protected:
    AssegniPeriodiPrecedenti() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        ctx->datiSBuste = sbuste.data();
        pds::setDec(sbuste.data(), sb::SB_TOTALE_TIPO_2, dec("12.50"));
        pds::setDec(sbuste.data(), sb::SB_TOTALE_TIPO_1, dec("7.25"));
    }
    void periodo(int anno, int mese, int numero = 0) {
        pds::setIntero(ctx.busta(), bu::BU_ANNO, anno);
        pds::setIntero(ctx.busta(), bu::BU_MESE, mese);
        pds::setIntero(ctx.busta(), bu::BU_NUMERO, numero);
    }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    std::string sbuste = std::string(4096, '\0');
};

TEST_F(AssegniPeriodiPrecedenti, LeBusteCheNonPrendonoPeriodiPrecedenti) {
    // A payslip whose calculation is off leaves the totals as they are.
    pds::setLettera(ctx.busta(), bu::BU_FLAG_CALCOLO, 'N');
    EXPECT_EQ(sbAssegniPeriodiPrecedentiDaBusAnfp(ctx.get()), 0);
    EXPECT_EQ(importo(sbuste.data(), sb::SB_TOTALE_TIPO_2), "12.50");

    pds::setLettera(ctx.busta(), bu::BU_FLAG_CALCOLO, ' ');
    struct Caso {
        int anno, mese, numero;
    };
    // A further payslip of the month, July 2019 and earlier, no allowance from the data C.
    for (const Caso c : {Caso{2024, 3, 1}, Caso{2019, 7, 0}, Caso{2018, 12, 0}, Caso{2024, 3, 0}}) {
        SCOPED_TRACE(std::to_string(c.anno) + "/" + std::to_string(c.mese));
        pds::setDec(sbuste.data(), sb::SB_TOTALE_TIPO_2, dec("12.50"));
        periodo(c.anno, c.mese, c.numero);
        EXPECT_EQ(sbAssegniPeriodiPrecedentiDaBusAnfp(ctx.get()), 0);
        EXPECT_EQ(importo(sbuste.data(), sb::SB_TOTALE_TIPO_2), "0.00");
        EXPECT_EQ(importo(sbuste.data(), sb::SB_TOTALE_TIPO_1), "0.00");
    }
}

TEST_F(AssegniPeriodiPrecedenti, GliArretratiDellIncrementoSoloNelSuoPeriodo) {
    struct Caso {
        int anno, mese, numero;
    };
    // Before August 2021, after June 2022, a further payslip, and a payslip of the period for an
    // employee without the allowance by qualification in July 2021 (no master of that year).
    for (const Caso c : {Caso{2021, 7, 0}, Caso{2022, 7, 0}, Caso{2024, 3, 0}, Caso{2021, 10, 1},
                         Caso{2021, 10, 0}}) {
        SCOPED_TRACE(std::to_string(c.anno) + "/" + std::to_string(c.mese));
        periodo(c.anno, c.mese, c.numero);
        EXPECT_EQ(sbCalcolaArretratiAssegniFamiliari(ctx.get()), 0);
    }
    // The totals belong to the allowance of earlier periods, not to the increase.
    EXPECT_EQ(importo(sbuste.data(), sb::SB_TOTALE_TIPO_1), "7.25");
}

}  // namespace
}  // namespace kal::payslip
