// The NOTAX row of the No Tax Area (tax years 2003 to 2006): the month's deduction taken for the
// payslip's days, the row set, kept or removed by its mode, and the taxable income it lowers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/causali/righe_automatiche.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/righe_automatiche.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace f = prova::rcb;
namespace bu = pds::buste;
namespace di = pds::dip;
using testing::dec;

class RigaNoTax : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", testing::CostruttoreRecord("dip")
                                                                   .testo("DIP_TIPO", "N")
                                                                   .intero("DIP_NUMERO", 12)
                                                                   .intero("DIP_ANNO", 2005)
                                                                   .dati()),
                  0);
        prova::scriviDefinizioni({prova::definizione(410, "NOTAX ", '-', 'M')});
        char* a = ctx_->anagraficaDipendente;
        pds::setIntero(a, di::DIP_NUMERO, 12);
        pds::setIntero(a, di::DIP_ANNO, 2005);
        pds::setLettera(a, di::DIP_CATEGORIA_LAVORATORE, 'D');
        ctx_->datiBusta.tipoBusta = 'B';

        // March 2005, computed automatically: 31 days of deduction in the payslip, a deduction
        // of 3,650 euro over a period of 365 days (10 euro a day), 2,000 euro of taxable income.
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, 2005);
        pds::setIntero(b, bu::BU_ANNO_FISCALE, 2005);
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
        pds::setLettera(b, bu::BU_MODO_NOTAX, ' ');
        pds::setIntero(b, bu::BU_GIORNI_NOTAX, 365);
        pds::setIntero(b, bu::BU_GIORNI_DETRAZIONE, 31);
        pds::setDec(b, bu::BU_NOTAX_DEDUZIONE, dec("3650"));
        imponibile("2000");
        prova::riga(ctx_.get(), 0, 'T', 1, "RETRIB");
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void imponibile(const char* valore) {
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_IRPEF, dec(valore));
        dec(valore).salva(ctx_->datiBusta.importoNoTax, 7);
    }
    std::string importoBusta(const pds::Campo& c) { return testing::importo(ctx_.busta(), c); }
    int rigaNoTax() {
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
            if (pds::inizia(ctx_->righeCausali[n], f::RCB_PERSONALIZZAZIONE, "NOTAX")) return n;
        return -1;
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(RigaNoTax, LaRigaDelMesePerIGiorniDellaBusta) {
    ASSERT_EQ(fnCalcolaDeduzioneNOTAX(ctx_.get(), ctx_.busta()), 0);
    const int n = rigaNoTax();
    ASSERT_EQ(n, 1);
    const char* r = ctx_->righeCausali[n];
    EXPECT_EQ(testing::importo(r, f::RCB_IMPORTO_UNITARIO), "310.00");
    EXPECT_EQ(testing::importo(r, f::RCB_IMPORTO), "-310.00");
    EXPECT_EQ(importoBusta(bu::BU_IMPONIBILE_IRPEF), "1690.00");
    EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_MODO_NOTAX), 'S');
}

TEST_F(RigaNoTax, BaseSullAnnoEQuotaAggiuntivaSulPeriodo) {
    // A period of 200 days whose base is not proportioned: 3,000 / 365 + 2,465.75 / 200 a day,
    // 8.21918 + 12.32875 = 20.54793, for 31 days 636.99.
    char* b = ctx_.busta();
    pds::setIntero(b, bu::BU_GIORNI_NOTAX, 200);
    pds::setLettera(b, bu::BU_NOTAX_BASE_PER_GIORNI, 'S');
    pds::setDec(b, bu::BU_NOTAX_QUOTA_BASE, dec("3000"));
    pds::setDec(b, bu::BU_NOTAX_QUOTA_AGGIUNTIVA, dec("2465.75"));
    ASSERT_EQ(fnCalcolaDeduzioneNOTAX(ctx_.get(), b), 0);
    ASSERT_GE(rigaNoTax(), 0);
    EXPECT_EQ(testing::importo(ctx_->righeCausali[rigaNoTax()], f::RCB_IMPORTO_UNITARIO), "636.99");
}

TEST_F(RigaNoTax, ModiDellaRigaESuaRimozione) {
    struct Caso {
        const char* nome;
        char modo;
        const char* importoRiga;  // null: no row yet
        const char* imponibile;
        bool resta;
        const char* unitario;        // of the row after the step
        const char* imponibileDopo;  // payslip 838 after the step
    } casi[] = {
        // A smaller row is refreshed to the deduction of the month.
        {"refreshed", 'S', "100", "2000", true, "310.00", "1690.00"},
        // The operator's amount stays in mode 'M' and lowers the taxable income.
        {"typed amount", 'M', "100", "2000", true, "100.00", "1900.00"},
        // No taxable income: the row goes.
        {"nothing taxable", 'S', "100", "0", false, "", "0.00"},
        // Never above the payslip's taxable base.
        {"cut to the taxable base", 'N', nullptr, "200", true, "200.00", "0.00"},
    };
    for (const Caso& c : casi) {
        for (int n = 1; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        if (c.importoRiga != nullptr) {
            prova::riga(ctx_.get(), 1, 'C', 410, "NOTAX ");
            char* r = ctx_->righeCausali[1];
            pds::setLettera(r, f::RCB_SEGNO, '-');
            pds::setDec(r, f::RCB_IMPORTO_UNITARIO, dec(c.importoRiga));
            pds::setDec(r, f::RCB_IMPORTO, -dec(c.importoRiga));
        }
        pds::setLettera(ctx_.busta(), bu::BU_MODO_NOTAX, c.modo);
        imponibile(c.imponibile);
        ASSERT_EQ(fnCalcolaDeduzioneNOTAX(ctx_.get(), ctx_.busta()), 0) << c.nome;
        const int n = rigaNoTax();
        EXPECT_EQ(n >= 0, c.resta) << c.nome;
        if (n >= 0) {
            EXPECT_EQ(testing::importo(ctx_->righeCausali[n], f::RCB_IMPORTO_UNITARIO), c.unitario)
                << c.nome;
        }
        EXPECT_EQ(importoBusta(bu::BU_IMPONIBILE_IRPEF), c.imponibileDopo) << c.nome;
    }
}

TEST_F(RigaNoTax, AnniPrimaDel2003ENumericaMancante) {
    const std::string griglia = prova::griglia(ctx_.get());
    pds::setIntero(ctx_.busta(), bu::BU_ANNO_FISCALE, 2002);
    EXPECT_EQ(fnCalcolaDeduzioneNOTAX(ctx_.get(), ctx_.busta()), 0);
    EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_MODO_NOTAX), 'N');  // only the blank mode changes
    EXPECT_EQ(prova::griglia(ctx_.get()), griglia);
    EXPECT_EQ(importoBusta(bu::BU_IMPONIBILE_IRPEF), "2000.00");

    pds::setIntero(ctx_.busta(), bu::BU_ANNO_FISCALE, 2005);
    pds::setIntero(ctx_->anagraficaDipendente, di::DIP_NUMERO, 13);  // no numeric sheet
    EXPECT_EQ(fnCalcolaDeduzioneNOTAX(ctx_.get(), ctx_.busta()), 1);
    EXPECT_EQ(prova::griglia(ctx_.get()), griglia);
}

}  // namespace
}  // namespace kal::payslip
