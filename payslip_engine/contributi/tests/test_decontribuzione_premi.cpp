// The decontribution of eligible bonus items: the relieved base within the year's 800 euro, the
// employee's contributions on it taken back from the withholding at his rate and the employer's
// rate lowered by 20 points, with the payslip's note; and the supplementary relief amounts.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/decontribuzione_premi.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace da = pds::dipa;
namespace sb = pds::sbuste;
using testing::dec;
using testing::importo;

constexpr int DIPENDENTE = 12;

class DecontribuzionePremi : public ::testing::Test {
  protected:
    DecontribuzionePremi() : sBuste_(4096, '\0') {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        for (const char* a : {"buste", "sbuste", "dipa"})
            testing::creaArchivio(a, "/usr/pag/0001/" + std::string(a));
        testing::creaArchivio("tabae", "/usr/pag/base/tabae");
        testing::creaArchivio("idsett", "/usr/pag/base/idsett");
        pds::Record t(pds::tabe::tracciato);
        t.setTesto(pds::tabe::TE_TIPO, "1");
        t.setIntero(pds::tabe::TE_NUMERO, 1);
        pds::setDec(t.dati(), pds::tabe::TE_ALIQUOTA_FONDO_PENSIONE, dec("0.20"));
        testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", t.immagine()), 0);
        char* an = ctx_->anagraficaDipendente;
        pds::setIntero(an, pds::dip::DIP_ANNO, 2024);
        pds::setIntero(an, pds::dip::DIP_NUMERO, DIPENDENTE);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setDec(b, bu::BU_ALIQUOTA, dec("9.19"));
        pds::setDec(b, bu::BU_ALIQUOTA_2, dec("33"));
        pds::setDec(b, bu::BU_IMPONIBILE_CONTRIBUTI, dec("2000"));
        std::memset(ctx_->righeNote, ' ', sizeof ctx_->righeNote);
        std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, "I1", 2);
        dec("100").salva(ctx_->tabelle.percentualeQualifica, 7);
    }
    ~DecontribuzionePremi() override { valoriModulo().flagValuta = 0; }
    // The decontributed base the employee already used this year, and he as the payslip's.
    void giaUsato(int dipendente, const char* numerica) {
        pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_NUMERO, dipendente);
        pds::setIntero(ctx_.busta(), bu::BU_DIPENDENTE, dipendente);
        pds::Record a(da::tracciato);
        a.setTesto(da::DA_TIPO, "A");
        a.setIntero(da::DA_NUMERO, dipendente);
        a.setIntero(da::DA_ANNO, 2024);
        pds::setDec(a.dati(), da::DA_IMPONIBILE_DECONTRIBUITO_NUMERICA, dec(numerica));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa", a.immagine()), 0);
    }
    std::string base(const char* eleggibili) {
        char t[7] = {};
        dec(eleggibili).salva(t, 7);
        sbImponibileDecontribuzionePremi(ctx_.get(), ctx_->anagraficaDipendente, ctx_.busta(),
                                         sBuste_.data(), t);
        return importo(sBuste_.data(), sb::SB_IMPONIBILE_SGRAVATO);
    }
    void aliquote(const char* eleggibili) {
        char t[7] = {};
        dec(eleggibili).salva(t, 7);
        sbAliquoteDecontribuzionePremi(ctx_.get(), ctx_->anagraficaDipendente, ctx_.busta(),
                                       ctx_->altriDatiBusta, ctx_->datiNuovoConguaglio,
                                       sBuste_.data(), t);
    }
    std::string nota(int n) {
        std::string r(ctx_->righeNote[n], sizeof ctx_->righeNote[n]);
        return r.substr(0, r.find_last_not_of(' ') + 1);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> sBuste_;
};

TEST_F(DecontribuzionePremi, BaseEntroGli800EuroDellAnno) {
    struct Caso {
        const char* usato;
        const char* eleggibili;
        const char* base;
    } casi[] = {
        {"0", "300", "300.00"},  // the whole eligible amount
        {"790", "50", "10.00"},  // what is left of the 800
        {"800", "50", "0.00"},   // the year's ceiling is reached
        {"0", "0", "0.00"},      // nothing eligible
    };
    int dipendente = DIPENDENTE;
    for (const Caso& c : casi) {
        giaUsato(++dipendente, c.usato);
        EXPECT_EQ(base(c.eleggibili), c.base) << c.usato << " " << c.eleggibili;
    }
}

TEST_F(DecontribuzionePremi, ContributiSullaBaseSgravataENota) {
    // 300.00 relieved: the employee's 9.19 % (27.57) comes off his 183.80 withholding; the
    // employer pays 33 - 9.19 - 20 = 3.81 % (11.43).
    pds::setDec(sBuste_.data(), sb::SB_IMPONIBILE_SGRAVATO, dec("300"));
    pds::setDec(ctx_.busta(), bu::BU_RITENUTE_INPS, dec("183.80"));
    aliquote("300");
    EXPECT_EQ(importo(sBuste_.data(), sb::SB_CONTRIBUTO_DIPENDENTE_SGRAVATO), "27.57");
    EXPECT_EQ(importo(sBuste_.data(), sb::SB_CONTRIBUTO_SGRAVATO), "11.43");
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_RITENUTE_INPS), "156.23");
    EXPECT_EQ(nota(0), "Su 300,00 euro non sono stati calcolati contributi c/dip.");
    // With the four note lines in use nothing more is written; the withholding never goes
    // below zero.
    for (auto& r : ctx_->righeNote)
        std::memset(r, 'x', sizeof r);
    pds::setDec(ctx_.busta(), bu::BU_RITENUTE_INPS, dec("10"));
    aliquote("300");
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_RITENUTE_INPS), "0.00");
    EXPECT_EQ(nota(3), std::string(sizeof ctx_->righeNote[3], 'x'));
}

TEST_F(DecontribuzionePremi, QuotaFondoPensioneSoloSeContribuzioneRidotta) {
    pds::setDec(sBuste_.data(), sb::SB_IMPONIBILE_SGRAVATO, dec("300"));
    char t[7] = {};
    dec("300").salva(t, 7);
    // Full contribution (100 %): no pension-fund share.
    sbFondoPensioneDecontribuzione(ctx_.get(), ctx_->anagraficaDipendente,
                                   ctx_->datiSupplementariDipendente, ctx_.busta(), sBuste_.data(),
                                   t);
    EXPECT_EQ(importo(sBuste_.data(), sb::SB_FONDO_PENSIONE_SGRAVATO), "0.00");
    // Half contribution: 0.20 % x 50 / 100 = 0.10 % of 300.00.
    dec("50").salva(ctx_->tabelle.percentualeQualifica, 7);
    sbFondoPensioneDecontribuzione(ctx_.get(), ctx_->anagraficaDipendente,
                                   ctx_->datiSupplementariDipendente, ctx_.busta(), sBuste_.data(),
                                   t);
    EXPECT_EQ(importo(sBuste_.data(), sb::SB_FONDO_PENSIONE_SGRAVATO), "0.30");
}

TEST_F(DecontribuzionePremi, RiduzioneSupplementareDaMarzo2019) {
    char* s = ctx_->datiSupplementariDipendente;
    pds::setLettera(s, da::DA_RIDUZIONE_CONTRIBUTI, 'S');
    pds::setDec(s, da::DA_PERCENTUALE_RIDUZIONE, dec("50"));
    sbImportiRiduzioneSupplementare(ctx_.get(), ctx_->anagraficaDipendente, s, ctx_.busta(),
                                    ctx_->datiNuovoConguaglio, sBuste_.data());
    // 2,000.00 x (9.19 x 50 %) = 91.90; the pension fund 2,000.00 x (0.20 x 50 %) = 2.00.
    EXPECT_EQ(importo(sBuste_.data(), sb::SB_IMPORTO_1), "91.90");
    EXPECT_EQ(importo(sBuste_.data(), sb::SB_IMPORTO_2), "2.00");
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2019);
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 2);
    sbImportiRiduzioneSupplementare(ctx_.get(), ctx_->anagraficaDipendente, s, ctx_.busta(),
                                    ctx_->datiNuovoConguaglio, sBuste_.data());
    EXPECT_EQ(importo(sBuste_.data(), sb::SB_IMPORTO_1), "0.00");
}

}  // namespace
}  // namespace kal::payslip
