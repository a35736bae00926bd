// The seniority increments' share of a 13th-pay row: by the row's unit and quantity, at the
// row's pay-base column, turned into the 13th's month by the contract's hours when the pay
// accrues by months.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/causali/tredicesima_riga.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/regole_comuni/tredicesima_riga.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace tc = pds::tabco;
namespace f = prova::rcb;
using testing::dec;

constexpr int CONTRATTO = 7;

// A clerk with 60.00 of monthly seniority increments (173 hours, 26 days), paid by the month,
// whose contract reckons the 13th on 168 hours.
class TredicesimaRiga : public ::testing::Test {
  protected:
    TredicesimaRiga() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        char* a = ctx->anagraficaDipendente;
        pds::setIntero(a, di::DIP_CONTRATTO, CONTRATTO);
        pds::setLettera(a, di::DIP_LIVELLO, '3');
        pds::setDec(a, di::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setDec(ctx.busta(), bu::BU_SCATTI, dec("60"));
        ctx->mensilitaAggiuntive.tipoRetribuzione = 'M';
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        pds::Record c(tc::tracciato);
        c.setTesto(tc::TC_TIPO, "1");
        c.setIntero(tc::TC_CONTRATTO_NUMERO, CONTRATTO);
        c.setTesto(tc::TC_LIVELLO, "3");
        pds::setDec(c.dati(), tc::TC_MESI_TREDICESIMA, dec("168"));
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c.immagine()), 0);
    }
    ~TredicesimaRiga() override { valoriModulo().flagValuta = 0; }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(TredicesimaRiga, QuotaScattiDellaRiga) {
    struct Caso {
        const char* personalizzazione;
        char unita;
        const char* quantita;
        const char* colonna;  // the row's pay-base column of the increments
        char genere, opzione;
        const char* quota;
    };
    for (const Caso& c : {
             // Twelve twelfths of the monthly increments on the base payslip.
             Caso{"TREDI ", 'M', "12", "100", 'B', ' ', "60.00"},
             // Six twelfths at half the increments.
             Caso{"TREDI ", 'M', "6", "50", 'B', ' ', "15.00"},
             // By the hour: 60.00 / 173 x 173 hours.
             Caso{"TREDIH", 'H', "173", "100", 'B', ' ', "60.00"},
             // On the 13th's own payslip, and for an advance, the month is the contract's 168
             // hours: 60.00 / 173 x 168 = 58.27.
             Caso{"TREDI ", 'M', "12", "100", 'A', 'T', "58.27"},
             Caso{"ANTTRE", 'M', "12", "100", 'B', ' ', "58.27"},
             Caso{"TREDI ", 'M', "0", "100", 'B', ' ', "0.00"},
         }) {
        SCOPED_TRACE(std::string(c.personalizzazione) + " " + c.quantita);
        prova::riga(ctx.get(), 0, 'C', 50, c.personalizzazione);
        char* r = riga(ctx.get(), 0);
        pds::setLettera(r, f::RCB_UNITA, c.unita);
        pds::setDec(r, f::RCB_ORE, dec(c.quantita));
        pds::setDec(r, f::RCB_PERCENTUALI_PAGA, dec(c.colonna), 3);
        pds::setLettera(ctx.busta(), bu::BU_GENERE, c.genere);
        pds::setLettera(ctx.busta(), bu::BU_SOTTOGENERE, c.opzione);
        char quota[7] = {};
        EXPECT_EQ(fnValorizzaTredicesima(ctx.get(), 0, quota), 0);
        EXPECT_EQ(core::Dec::carica(quota, 7).testo(2), c.quota);
    }
}

// The 13th month paid on a payslip that accrues TFR by its days joins the month's TFR base: the
// leaver of March 2024 with three months of 2,050.00 accrued (512.50) on a month's base of
// 2,050.00 makes 2,562.50; a row at half its TFR (code '2', 50 %) adds 256.25; in 2020, under the
// 2018-2021 relief, the 12 months' 13th of a clerk with 60.00 of increments (2,110.00) adds
// 2,110.00 - 60.00 = 2,050.00. Nothing moves for another row, without TFR days (the pay items'
// own rule counts the row there) or for an employee paid otherwise ('4').
TEST_F(TredicesimaRiga, TredicesimaPagataNellImponibileTfr) {
    namespace dp = pds::dipa;
    struct Caso {
        const char* personalizzazione;
        const char* importo;
        char codiceTfr;
        const char* giorniTfr;
        char tipoPaga;
        bool agevolazione;
        const char* base;
    };
    for (const Caso& c : {
             Caso{"TREDI ", "512.50", '1', "26", '1', false, "2562.50"},
             Caso{"TREDIM", "512.50", '2', "26", '1', false, "2306.25"},
             Caso{"TREDI ", "2110.00", '1', "26", '1', true, "4100.00"},
             Caso{"TREDI ", "512.50", '1', "0", '1', false, "2050.00"},
             Caso{"QUATT ", "512.50", '1', "26", '1', false, "2050.00"},
             Caso{"TREDI ", "512.50", '0', "26", '1', false, "2050.00"},
             Caso{"TREDI ", "512.50", '1', "26", '4', false, "2050.00"},
         }) {
        SCOPED_TRACE(std::string(c.personalizzazione) + " " + c.importo + " " + c.codiceTfr + " " +
                     c.giorniTfr + " " + c.tipoPaga);
        prova::riga(ctx.get(), 0, 'C', 4, c.personalizzazione);
        char* r = riga(ctx.get(), 0);
        pds::setLettera(r, f::RCB_UNITA, 'M');
        pds::setDec(r, f::RCB_ORE, dec("12"));
        pds::setDec(r, f::RCB_PERCENTUALI_PAGA, dec("100"), 3);
        pds::setDec(r, f::RCB_IMPORTO, dec(c.importo));
        pds::setLettera(r, f::RCB_CODICE_TFR, c.codiceTfr);
        pds::setDec(r, f::RCB_VALORE_228, dec("50"));
        pds::setLettera(ctx.busta(), bu::BU_GENERE, 'B');
        pds::setIntero(ctx.busta(), bu::BU_ANNO, c.agevolazione ? 2020 : 2024);
        pds::setDec(ctx.busta(), bu::BU_GG_ORE_TFR, dec(c.giorniTfr));
        pds::setDec(ctx.busta(), bu::BU_IMPONIBILE_TFR_MESE, dec("2050"));
        pds::setLettera(ctx->datiSupplementariDipendente, dp::DA_AGEVOLAZIONE_2018_2021,
                        c.agevolazione ? 'S' : 'N');
        ctx->testata.tipoPaga = c.tipoPaga;
        sbImponibileTFRTredicesimaPagata(ctx.get(), 0);
        EXPECT_EQ(pds::dec(ctx.busta(), bu::BU_IMPONIBILE_TFR_MESE).testo(2), c.base);
    }
}

}  // namespace
}  // namespace kal::payslip
