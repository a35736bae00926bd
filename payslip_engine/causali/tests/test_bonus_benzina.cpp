// The fuel bonus's yearly limit of 200.00 euro from 2023: this payslip's BONBEN rows, the
// worker's earlier payslips of the year, his other positions in the company hired not later, and
// the companies he came from by direct transfer.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/causali/bonus_benzina.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace f = prova::rcb;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace dp = pds::dipprec;
using testing::dec;

constexpr int BONBEN = 500;
constexpr const char* CODICE_FISCALE = "RSSMRA80A01H501U";

class BonusBenzina : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        radice_.cartellaDati("/usr/pag/0002");
        prova::scriviDefinizioni(
            {prova::definizione(1, "PAGBAS", '+', 'M'), prova::definizione(BONBEN, "BONBEN")});
        for (const char* ditta : {"0001", "0002"})
            for (const char* a : {"dip", "dipprec", "buste", "cbuste"})
                testing::creaArchivio(a, std::string("/usr/pag/") + ditta + "/" + a);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        posizione(12, core::numeroGiorno(2020, 3, 1));
        std::vector<char> scheda(8192, '\0');
        ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), 2023, 12, 3, 1),
                  0);
        char* m = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, m);
        pds::setIntero(m, dip::DIP_NUMERO, 12);
        pds::setIntero(m, dip::DIP_ANNO, 2023);
        pds::setTesto(m, dip::DIP_CODICE_LAVORATORE, CODICE_FISCALE);
        pds::setData(m, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2020, 3, 1));
        mese(2023, 4);
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    void mese(int anno, int m) {
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, anno);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, m);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_ANNO, anno);
    }
    // A position of the worker in company 0001.
    static void posizione(int numero, int32_t assunzione, int anno = 2023) {
        pds::Record d(dip::tracciato);
        d.setTesto(dip::DIP_TIPO, "A");
        d.setIntero(dip::DIP_NUMERO, numero);
        d.setIntero(dip::DIP_ANNO, anno);
        d.setTesto(dip::DIP_CODICE_LAVORATORE, CODICE_FISCALE);
        pds::setData(d.dati(), dip::DIP_DATA_ASSUNZIONE, assunzione);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", d.immagine()), 0);
    }
    // A stored base payslip paying `importo` of fuel bonus.
    static void bonusPagato(const char* ditta, int dipendente, int anno, int m,
                            const char* importo) {
        const std::string cartella = std::string("/usr/pag/") + ditta + "/";
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, anno);
        b.setIntero(bu::BU_DIPENDENTE, dipendente);
        b.setIntero(bu::BU_MESE, m);
        b.setTesto(bu::BU_GENERE, "B");
        ASSERT_EQ(testing::aggiungiRecord(cartella + "buste", b.immagine()), 0);
        pds::Record c(cb::tracciato);
        c.setTesto(cb::CB_TIPO, "C");
        c.setIntero(cb::CB_ANNO, anno);
        c.setIntero(cb::CB_DIPENDENTE, dipendente);
        c.setIntero(cb::CB_MESE, m);
        c.setTesto(cb::CB_GENERE, "B");
        pds::setIntero(c.dati(), cb::CB_CODICE, BONBEN, 0);
        pds::setDec(c.dati(), cb::CB_IMPORTO, dec(importo), 0);
        ASSERT_EQ(testing::aggiungiRecord(cartella + "cbuste", c.immagine()), 0);
    }
    void rigaBonus(const char* importo) {
        prova::riga(ctx_.get(), 0, 'C', BONBEN, "BONBEN");
        pds::setDec(ctx_->righeCausali[0], f::RCB_IMPORTO, dec(importo));
    }
    int controlla() {
        return fnControlloLimiteBonusBenzina(ctx_.get(), ctx_->anagraficaDipendente,
                                             core::Dec::daIntero(LIMITE_BONUS_BENZINA), "PAG");
    }

    testing::RadiceTemporanea radice_;
    testing::PromptScriptato prompt_;
    prova::Contesto ctx_;
};

TEST_F(BonusBenzina, AltraPosizioneDellaStessaPersona) {
    // Employee 30, the same worker hired earlier, was paid 100.00 in March: 120.00 + 100.00 =
    // 220.00 passes the limit.
    posizione(30, core::numeroGiorno(2019, 1, 1));
    bonusPagato("0001", 30, 2023, 3, "100");
    rigaBonus("120");
    EXPECT_EQ(controlla(), 1);
    // 100.00 + 100.00 is the limit itself, which is allowed.
    rigaBonus("100");
    EXPECT_EQ(controlla(), 0);
}

TEST_F(BonusBenzina, PosizioneAssuntaDopoNonConta) {
    posizione(31, core::numeroGiorno(2021, 6, 1));
    bonusPagato("0001", 31, 2023, 3, "150");
    rigaBonus("120");
    EXPECT_EQ(controlla(), 0);
}

TEST_F(BonusBenzina, BusteEPassaggioDirettoDellAnno) {
    // February 60.00 on his own earlier payslip, and 30.00 in January from company 0002, where he
    // was employee 40 until the direct transfer: 60.00 + 30.00 + 120.00 = 210.00.
    bonusPagato("0001", 12, 2023, 2, "60");
    bonusPagato("0002", 40, 2023, 1, "30");
    pds::Record p(dp::tracciato);
    p.setTesto(dp::DPR_TIPO, "N");
    p.setIntero(dp::DPR_ANNO, 2023);
    p.setIntero(dp::DPR_DIPENDENTE, 12);
    p.setIntero(dp::DPR_PROGRESSIVO, 1);
    p.setTesto(dp::DPR_PASSAGGIO_DIRETTO, "S");
    p.setIntero(dp::DPR_ALTRA_AZIENDA, 2);
    p.setIntero(dp::DPR_ALTRO_DIPENDENTE, 40);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipprec", p.immagine()), 0);
    rigaBonus("120");
    EXPECT_EQ(controlla(), 1);
    rigaBonus("110");
    EXPECT_EQ(controlla(), 0);
}

TEST_F(BonusBenzina, AnniDiversiNonSiSommano) {
    // Before 2023 the fuel bonus is a fringe benefit: nothing is read.
    rigaBonus("300");
    mese(2022, 12);
    EXPECT_EQ(controlla(), 0);
    // A payslip of 2024 counts the bonus of 2024, not the 150.00 paid in 2023.
    bonusPagato("0001", 12, 2023, 10, "150");
    std::vector<char> scheda(8192, '\0');
    ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), 2024, 12, 3, 1), 0);
    mese(2024, 2);
    rigaBonus("120");
    EXPECT_EQ(controlla(), 0);
}

TEST_F(BonusBenzina, AvvisoUnaVoltaNelCalcolo) {
    posizione(30, core::numeroGiorno(2019, 1, 1));
    bonusPagato("0001", 30, 2023, 3, "100");
    rigaBonus("120");
    prompt_.atteso(base::GenereMessaggio::Avviso, "superato il limite di 200,00 euro");
    sbAvvisoLimiteBonusBenzina(ctx_.get());
    sbAvvisoLimiteBonusBenzina(ctx_.get());
    EXPECT_TRUE(prompt_.esaurito());
}

}  // namespace
}  // namespace kal::payslip
