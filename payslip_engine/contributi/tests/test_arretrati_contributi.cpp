// The contributions on arrears of earlier years subject to contributions: the INPS share at the
// employee rate, the shares of the sector's other entities and managers' funds whose base took
// the arrears, less the relief of the employee IVS rate, all returned to the ordinary IRPEF base.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/arretrati_contributi.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "payslip_engine/imposta/tassazione_separata.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace sb = pds::sbuste;
namespace tb = pds::tabae;
using core::Dec;
using testing::dec;
using testing::importo;

constexpr int SETTORE = 7;

class ArretratiContributi : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("tabae", "/usr/pag/base/tabae");
        // The sector's bodies: a health fund on the contribution base (0.40 % of 1.20 % from the
        // worker), a body on the pay base alone, a body taking 10 % of the INPS contribution, a
        // fixed monthly amount.
        pds::Record a(tb::tracciato);
        a.setTesto(tb::TB_TIPO, "A");
        a.setIntero(tb::TB_SETTORE, SETTORE);
        const struct {
            const char* nome;
            const char* totale;
            const char* lavoratore;
            char tipoImponibile;
            char tipoAliquota;
            bool pagaBase;
        } enti[] = {{"CASSA SANITARIA", "1.20", "0.40", ' ', 'P', false},
                    {"ENTE PAGA BASE", "0.50", "0.25", ' ', 'P', true},
                    {"QUOTA SU INPS", "20", "10", '1', 'P', false},
                    {"QUOTA FISSA", "12", "4", ' ', 'F', false}};
        for (int i = 0; i < 4; ++i) {
            a.setTesto(tb::TB_DESCRIZIONE_ENTE, enti[i].nome, i);
            a.setDec(tb::TB_ALIQUOTA_ENTE, dec(enti[i].totale), i);
            a.setDec(tb::TB_ALIQUOTA_LAVORATORE, dec(enti[i].lavoratore), i);
            a.setTesto(tb::TB_RIGA_TIPO_IMPONIBILE, std::string(1, enti[i].tipoImponibile), i);
            a.setTesto(tb::TB_RIGA_TIPO_ALIQUOTA, std::string(1, enti[i].tipoAliquota), i);
            a.setTesto(tb::TB_RIGA_PAGA_BASE, enti[i].pagaBase ? "1" : "0", i);
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabae", a.immagine()), 0);
        // The managers' funds: one on the band of the pay (1.00 % from the manager), one of
        // fixed amounts.
        pds::Record b(tb::tracciato);
        b.setTesto(tb::TB_TIPO, "B");
        b.setIntero(tb::TB_SETTORE, SETTORE);
        b.setTesto(tb::TB_B_DESCRIZIONE_RITENUTA, "PREV. DIRIGENTI", 0);
        b.setTesto(tb::TB_B_CARATTERE, "L", 0);
        b.setDec(tb::TB_IMPORTI_B[2], dec("1"), 0);
        b.setTesto(tb::TB_B_DESCRIZIONE_RITENUTA, "ASSIST. DIRIG.", 1);
        b.setTesto(tb::TB_B_CARATTERE, "F", 1);
        b.setDec(tb::TB_IMPORTI_B[2], dec("40"), 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabae", b.immagine()), 0);

        pds::recordVuoto(ab::tracciato, ctx_->altriDatiBusta);
        pds::recordVuoto(sb::tracciato, sBuste_);
        ctx_->datiSBuste = sBuste_;
        ctx_->testata.indiceEnte = -1;
        char* busta = ctx_.busta();
        pds::setDec(busta, bu::BU_ALIQUOTA, dec("9.19"));
        ctx_->valutazione.flagFiscale2[0] = 'S';
        // The month's rows as the contribution step left them: the arrears are in the bases.
        char* altri = ctx_->altriDatiBusta;
        pds::setDec(altri, ab::AB_IMPONIBILI_ENTI, dec("7150"), 0);
        pds::setDec(altri, ab::AB_IMPONIBILI_ENTI, dec("1500"), 1);
        pds::setDec(altri, ab::AB_IMPONIBILI_ENTI, dec("657.09"), 2);
        pds::setDec(altri, ab::AB_IMPONIBILI_ENTI, dec("7150"), 3);
        pds::setDec(altri, ab::AB_BASE_FONDO_DIRIGENTI, dec("3000"), 0);
        pds::setDec(altri, ab::AB_BASE_FONDO_DIRIGENTI, dec("7150"), 1);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    char sBuste_[4096] = {};
};

TEST_F(ArretratiContributi, QuoteDegliEntiEDeiFondi) {
    // 5,000.00 of arrears: INPS 459.50 (9.19 %); the health fund 20.00 (0.40 % of 5,000.00);
    // the body on the INPS contribution 45.95 (10 % of 459.50); the banded fund 30.00 (1.00 % of
    // the 3,000.00 its base holds); the body on the pay base and the fixed amounts nothing. The
    // relief of the IVS rate (6 points in 2024) takes 300.00 back.
    const struct {
        int settore;
        const char* riduzione;
        const char* baseEnte0;
        const char* contributi;
    } casi[] = {{SETTORE, "0", "7150", "555.45"},
                {SETTORE, "6", "7150", "255.45"},
                {0, "0", "7150", "459.50"},
                {SETTORE, "0", "0", "535.45"},
                {SETTORE, "0", "3000", "547.45"}};
    for (const auto& c : casi) {
        char* busta = ctx_.busta();
        pds::setIntero(busta, bu::BU_SETTORE, c.settore);
        pds::setDec(sBuste_, sb::SB_ALIQUOTA_TAGLIO_CUNEO, dec(c.riduzione));
        pds::setDec(ctx_->altriDatiBusta, ab::AB_IMPONIBILI_ENTI, dec(c.baseEnte0), 0);
        pds::setDec(busta, bu::BU_TOTALE_FISCALE_2, dec("5000"));
        pds::setDec(busta, bu::BU_IMPONIBILE_IRPEF, dec("2000"));
        dec("2000").salva(ctx_->imposta.imponibileIRPEFCalcolo, 7);
        ASSERT_EQ(sbTassazioneSeparataArretrati(ctx_.get(), ctx_->altriDatiBusta), 0);
        const std::string caso = std::to_string(c.settore) + " " + c.riduzione + " " + c.baseEnte0;
        EXPECT_EQ(importo(busta, bu::BU_CONTRIBUTI_TASSAZIONE_SEPARATA), c.contributi) << caso;
        const Dec atteso = dec("2000") + dec(c.contributi);
        EXPECT_EQ(importo(busta, bu::BU_IMPONIBILE_IRPEF), atteso.testo(2)) << caso;
        EXPECT_EQ(Dec::carica(ctx_->imposta.imponibileIRPEFCalcolo, 7).testo(2), atteso.testo(2))
            << caso;
        EXPECT_EQ(importo(busta, bu::BU_978), "5000.00") << caso;
    }
}

TEST_F(ArretratiContributi, SenzaContributiOBaseZero) {
    char* busta = ctx_.busta();
    pds::setIntero(busta, bu::BU_SETTORE, SETTORE);
    // Arrears not subject to contributions carry none.
    ctx_->valutazione.flagFiscale2[0] = ' ';
    pds::setDec(busta, bu::BU_TOTALE_FISCALE_2, dec("5000"));
    pds::setDec(busta, bu::BU_IMPONIBILE_IRPEF, dec("2000"));
    ASSERT_EQ(sbTassazioneSeparataArretrati(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_EQ(importo(busta, bu::BU_CONTRIBUTI_TASSAZIONE_SEPARATA), "0.00");
    // With an ordinary base of zero the contributions are worked out but not added to it.
    ctx_->valutazione.flagFiscale2[0] = 'S';
    pds::setDec(busta, bu::BU_TOTALE_FISCALE_2, dec("5000"));
    pds::setDec(busta, bu::BU_IMPONIBILE_IRPEF, Dec{});
    Dec{}.salva(ctx_->imposta.imponibileIRPEFCalcolo, 7);
    ASSERT_EQ(sbTassazioneSeparataArretrati(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_EQ(importo(busta, bu::BU_CONTRIBUTI_TASSAZIONE_SEPARATA), "555.45");
    EXPECT_EQ(importo(busta, bu::BU_IMPONIBILE_IRPEF), "0.00");
}

}  // namespace
}  // namespace kal::payslip
