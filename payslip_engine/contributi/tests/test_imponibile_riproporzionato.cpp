// The social-security base of the month with the fixed pay worked down to the time paid: the
// elements by the pay basis (hourly, daily, fixed-amount part-timer, monthly modes), the fixed
// rows of class 1, and what the other rows bring by their subjection class; the payslip itself
// is left as it was.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/imponibile_riproporzionato.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace f = prova::rcb;
using testing::dec;

// A clerk of 2,300.00 a month (1,500 base, 200 personal allowance, 500 cost-of-living
// allowance, 100 seniority), 26 days and 173 hours a month, who worked 20 days and 160 hours.
class ImponibileRiproporzionato : public ::testing::Test {
  protected:
    ImponibileRiproporzionato() {
        valoriModulo().flagValuta = 1;
        char* a = ctx->anagraficaDipendente;
        pds::setLettera(a, di::DIP_CLASSE_ORARIO, '3');
        pds::setLettera(a, di::DIP_MODO_RIPROPORZIONE, ' ');
        pds::setDec(a, di::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        char* b = ctx.busta();
        pds::setDec(b, bu::BU_PAGA_BASE, dec("1500"));
        pds::setDec(b, bu::BU_SUPERMINIMO, dec("200"));
        pds::setDec(b, bu::BU_CONTINGENZA, dec("500"));
        pds::setDec(b, bu::BU_SCATTI, dec("100"));
        pds::setIntero(b, bu::BU_GIORNI, 20);
        pds::setDec(b, bu::BU_ORE_LAVORATE, dec("160"));
        pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE, dec("2450.00"));
    }
    ~ImponibileRiproporzionato() override { valoriModulo().flagValuta = 0; }

    char* rigaCon(int n, char tipo, int codice, char classe, const char* importo) {
        prova::riga(ctx.get(), n, tipo, codice);
        char* r = riga(ctx.get(), n);
        pds::setLettera(r, f::RCB_CODICE_PREVIDENZIALE, classe);
        pds::setDec(r, f::RCB_IMPORTO, dec(importo));
        return r;
    }
    std::string calcola() {
        char r[7] = {};
        sbImponibileRiproporzionatoBusta(ctx.get(), r);
        return core::Dec::carica(r, 7).testo(2);
    }

    prova::Contesto ctx;
};

TEST_F(ImponibileRiproporzionato, ElementiPerBaseDiPaga) {
    struct Caso {
        const char* perche;
        char base, modoMese, modoFisso;
        const char* oreFisse;
        const char* atteso;
    };
    const Caso casi[] = {
        {"hourly: 2,300 / 173 x 160", '1', ' ', ' ', "0", "2127.17"},
        {"daily: 2,300 / 26 x 20", '2', ' ', ' ', "0", "1769.23"},
        {"monthly by days worked", '3', ' ', ' ', "0", "1769.23"},
        {"monthly, mode N as the blank", '3', 'N', ' ', "0", "1769.23"},
        {"monthly by the quantity of the month (15)", '3', 'R', ' ', "0", "1326.92"},
        {"monthly, the whole month", '3', 'S', ' ', "0", "2300.00"},
        {"monthly, an unknown mode", '3', 'X', ' ', "0", "0.00"},
        {"half-time part-timer on its own 86.5 hours", '3', ' ', 'I', "86.5", "1150.00"},
        {"part-timer on the hours worked", '3', ' ', 'R', "86.5", "2127.17"},
        {"part-timer without a mode", '3', ' ', ' ', "86.5", "0.00"},
        {"no pay basis", ' ', ' ', ' ', "0", "0.00"},
    };
    pds::setDec(ctx.busta(), bu::BU_GG_ORE_RETRIBUITE, dec("15"));
    for (const Caso& c : casi) {
        char* a = ctx->anagraficaDipendente;
        pds::setLettera(a, di::DIP_CLASSE_ORARIO, c.base);
        pds::setLettera(a, di::DIP_MODO_RIPROPORZIONE, c.modoMese);
        pds::setLettera(a, di::DIP_TIPO_PART_TIME, c.modoFisso);
        pds::setDec(a, di::DIP_ORE_MENSILI_PROPRIE, dec(c.oreFisse));
        pds::setLettera(a, di::DIP_FLAG_PART_TIME, std::string(c.oreFisse) == "0" ? 'N' : 'S');
        EXPECT_EQ(calcola(), c.atteso) << c.perche;
    }
    EXPECT_EQ(testing::importo(ctx.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE), "2450.00");
}

TEST_F(ImponibileRiproporzionato, RighePerClasseDiAssoggettamento) {
    // The elements give 1,769.23 for 20 of 26 days; each row adds what its class brings.
    struct Caso {
        const char* perche;
        char tipo, classe;
        const char* importo;
        const char* atteso;
    };
    const Caso casi[] = {
        {"fixed row of class 1: 260 / 26 x 20 = 200", 'T', '1', "260", "1969.23"},
        {"fixed row of class 0 stays out", 'T', '0', "260", "1769.23"},
        {"fixed row of class 2 stays out", 'T', '2', "260", "1769.23"},
        {"class 1: the whole amount", 'C', '1', "120.50", "1889.73"},
        {"class 9: the whole amount", 'C', '9', "-80", "1689.23"},
        {"class 2: half, to whole units (60.25 -> 60)", 'C', '2', "120.50", "1829.23"},
        {"class 0: nothing", 'C', '0', "120.50", "1769.23"},
        {"class 7: nothing", 'C', '7', "120.50", "1769.23"},
    };
    for (const Caso& c : casi) {
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        rigaCon(0, c.tipo, 5, c.classe, c.importo);
        EXPECT_EQ(calcola(), c.atteso) << c.perche;
    }
}

TEST_F(ImponibileRiproporzionato, QuotePerLimite) {
    // Travel allowance of 2 days at 60.00 with the tax-free limit of 46.48 a day (class 3);
    // meal vouchers of 8 days at 10.00 over a limit of 8.00 (class 8, 'E': the excess 16.00;
    // 'L': the limit 64.00); a bonus of 100 taxed at 70 % (class 4, 30 % out).
    char* trasferta = rigaCon(0, 'C', 5, '3', "120");
    pds::setDec(trasferta, f::RCB_ORE, dec("2"));
    pds::setDec(trasferta, f::RCB_LIMITE_PREVIDENZIALE, dec("46.48"));
    char* buoni = rigaCon(1, 'C', 6, '8', "80");
    pds::setDec(buoni, f::RCB_ORE, dec("8"));
    pds::setLettera(buoni, f::RCB_UNITA, 'G');
    pds::setLettera(buoni, f::RCB_TIPO_LIMITE_PREVIDENZIALE, 'E');
    pds::setDec(buoni, f::RCB_LIMITE_PREVIDENZIALE_8, dec("8"));
    char* premio = rigaCon(2, 'C', 7, '4', "100");
    pds::setDec(premio, f::RCB_PERCENTUALE_DETRATTA, dec("30"));
    // 1,769.23 + 27.04 + 16.00 + 70.00
    EXPECT_EQ(calcola(), "1882.27");
    pds::setLettera(buoni, f::RCB_TIPO_LIMITE_PREVIDENZIALE, 'L');
    EXPECT_EQ(calcola(), "1930.27");
    // Under the limit the travel allowance brings nothing; a class-4 row without its
    // percentage brings nothing either; a monthly limit is taken once.
    pds::setDec(trasferta, f::RCB_IMPORTO, dec("90"));
    pds::setDec(premio, f::RCB_PERCENTUALE_DETRATTA, dec("0"));
    pds::setLettera(buoni, f::RCB_UNITA, 'M');
    EXPECT_EQ(calcola(), "1777.23");
}

}  // namespace
}  // namespace kal::payslip
