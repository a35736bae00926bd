// The tax of the year-end adjustment: the annual gross tax by the income bands of the year, the
// net tax of the year with its threshold of 12.00, the balance against the tax withheld and its
// distribution over the December payslip, worked by hand on a clerk's 2024; and the steps of the
// adjustment that are not available stop the payslip by their name.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/imposta_conguaglio.hpp"
#include "payslip_engine/imposta/netto_conguaglio.hpp"
#include "payslip_engine/imposta/saldo_conguaglio.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/dipendente_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dd = pds::dipd;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace dz = pds::detraz;
namespace nu = pds::numerica;
namespace sb = pds::sbuste;
using base::GenereMessaggio;
using core::Dec;
using testing::dec;

constexpr int DIPENDENTE = 12;

class ImpostaConguaglio : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(931, "UDATT ", '+', 'M'),
                                  prova::definizione(932, "RIMDTL", '+', 'M')});
        for (const char* a : {"dip", "dipa", "dipd", "buste", "cbuste", "detrfam"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        testing::creaArchivio("detraz", "/usr/base/detraz");
        testing::creaArchivio("addreg", "/usr/base/addreg");
        ctx_->datiSBuste = sbuste_.data();
        ctx_->datiBusta.tipoBusta = 'B';
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, 2024);
        pds::setIntero(b, bu::BU_ANNO_FISCALE, 2024);
        pds::setIntero(b, bu::BU_MESE, 12);
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setLettera(b, bu::BU_CONGUAGLIO_FISCALE, 'C');
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
        pds::setLettera(b, bu::BU_STATO_RAPPORTO, '1');
        char* m = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, m);
        pds::setIntero(m, dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(m, dip::DIP_ANNO, 2024);
        pds::setTesto(m, dip::DIP_CODICE_LAVORATORE, "RSSMRA80A01H501U");
        // The company adjusts in December; its December payslips take the adjustment's tax in
        // place of the month's (option 'N').
        pds::setIntero(ctx_->recordDitta, dt::DT_MESE_CONGUAGLIO, 12);
        pds::setLettera(ctx_->recordDitta, dt::DT_CONGUAGLIO_AGGIUNTIVE, 'N');
        ctx_->netto.conguaglioFineAnnoAttivo = 1;
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // The deduction table of 2024: 23 % to 28,000, 35 % to 50,000, 43 % above (the bands as
    // widths).
    void tabella2024() {
        pds::Record t(dz::tracciato);
        t.setTesto(dz::DZ_TIPO, "I");
        t.setIntero(dz::DZ_ANNO, 2024);
        const char* ampiezze[] = {"28000", "22000", "999999999"};
        const char* aliquote[] = {"23", "35", "43"};
        for (int i = 0; i < 3; ++i) {
            pds::setDec(t.dati(), dz::DZ_AMPIEZZA_ANNUA, dec(ampiezze[i]), i);
            pds::setDec(t.dati(), dz::DZ_ALIQUOTA, dec(aliquote[i]), i);
        }
        // No IRPEF bonus in the year; the tax-wedge credit of 1,200.00 up to 15,000 of income,
        // what the deductions leave over the tax up to 28,000.
        t.setDec(dz::DZ_CREDITO_DL32020, dec("1200"));
        t.setDec(dz::DZ_CREDITO_LIMITE, dec("15000"));
        t.setDec(dz::DZ_CREDITO_LIMITE_SUPERIORE, dec("28000"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", t.immagine()), 0);
    }
    // The employee's numeric sheet of 2024, with a flat tax rate (zero: none).
    void numerica(const char* aliquota) {
        std::vector<char> n(2048, '\0');
        pds::setDec(n.data(), nu::NU_ALIQUOTA_FORFETARIA, dec(aliquota));
        ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(n.data(), 2024, DIPENDENTE, 3, 0),
                  0);
    }
    char* nc() { return ctx_->datiNuovoConguaglio; }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> sbuste_ = std::vector<char>(4096, '\0');
};

TEST_F(ImpostaConguaglio, ImpostaLordaAnnuaPerScaglioni) {
    tabella2024();
    struct Caso {
        const char* nome;
        const char* imponibile;
        char solo;        // master: flat rate only
        char seIndicata;  // master: the flat rate when the sheet gives one
        const char* aliquota;
        const char* lorda;
    };
    const Caso casi[] = {
        // 28,000 x 23 % = 6,440.00 + 2,693.78 x 35 % = 942.823: 7,382.823.
        {"impiegato", "30693.78", 'N', 'N', "0", "7382.82"},
        // The first band whole at its own rate.
        {"pari al primo scaglione", "28000", 'N', 'N', "0", "6440.00"},
        // 6,440.00 + 22,000 x 35 % = 7,700.00 + 10,000 x 43 % = 4,300.00.
        {"terzo scaglione", "60000", 'N', 'N', "0", "18440.00"},
        // 6,440.00 + 7,700.00 + 0.01 x 43 % = 0.0043: the top band begins past 50,000.
        {"un centesimo oltre il secondo scaglione", "50000.01", 'N', 'N', "0", "14140.00"},
        // 6,440.00 + 7,700.00 + 50,000 x 43 % = 21,500.00.
        {"reddito alto", "100000", 'N', 'N', "0", "35640.00"},
        {"solo aliquota forfetaria, nulla", "30693.78", 'S', 'N', "0", "0.00"},
        // 30,693.78 x 10 % = 3,069.378.
        {"solo aliquota forfetaria", "30693.78", 'S', 'N', "10", "3069.38"},
        {"forfetaria se indicata, indicata", "30693.78", 'N', 'S', "10", "3069.38"},
        {"forfetaria se indicata, non indicata", "28000", 'N', 'S', "0", "6440.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        numerica(c.aliquota);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_SOLO_ALIQUOTA_FORFETARIA, c.solo);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_ALIQUOTA_FORFETARIA_SE_INDICATA,
                        c.seIndicata);
        pds::setDec(nc(), ab::AB_NC_IMPONIBILE_CONGUAGLIO, dec(c.imponibile));
        pds::setDec(nc(), ab::AB_NC_IMPOSTA_LORDA_ANNUA, dec("1"));
        EXPECT_EQ(fnCalcolaImpostaLordaConguaglio(ctx_.get(), nc(), ctx_->altriDatiBusta, 2), 0);
        EXPECT_EQ(pds::dec(nc(), ab::AB_NC_IMPOSTA_LORDA_ANNUA).testo(2), c.lorda);
    }
}

TEST_F(ImpostaConguaglio, ImpostaLordaSenzaDati) {
    pds::setDec(nc(), ab::AB_NC_IMPONIBILE_CONGUAGLIO, dec("30693.78"));
    pds::setDec(nc(), ab::AB_NC_IMPOSTA_LORDA_ANNUA, dec("500"));
    // Without the numeric sheet the gross tax keeps its value; without the table of the year it
    // stays cleared.
    EXPECT_NE(fnCalcolaImpostaLordaConguaglio(ctx_.get(), nc(), ctx_->altriDatiBusta, 2), 0);
    EXPECT_EQ(pds::dec(nc(), ab::AB_NC_IMPOSTA_LORDA_ANNUA), dec("500"));
    numerica("0");
    EXPECT_EQ(fnCalcolaImpostaLordaConguaglio(ctx_.get(), nc(), ctx_->altriDatiBusta, 2), 0);
    EXPECT_TRUE(pds::dec(nc(), ab::AB_NC_IMPOSTA_LORDA_ANNUA).zero());
}

// The adjustment of 2023 made in February 2024 taxes the year's income over the 2023 table's
// monthly band widths times twelve: 1,250.00 (23 %), 1,083.33333 (25 %), 1,833.33333 (35 %), then
// 43 %. On 30,000.00: 15,000.00 x 23 % = 3,450.00; 12,999.99996 x 25 % = 3,249.99999;
// 2,000.00004 x 35 % = 700.00001; 7,400.00 rounded, as 15,000 x 23 % + 13,000 x 25 % + 2,000 x
// 35 % by hand. An income inside the first band: 9,000.00 x 23 % = 2,070.00.
TEST_F(ImpostaConguaglio, ConguaglioDifferitoScaglioniMensili) {
    pds::Record t(dz::tracciato);
    t.setTesto(dz::DZ_TIPO, "I");
    t.setIntero(dz::DZ_ANNO, 2023);
    const char* ampiezze[] = {"1250", "1083.33333", "1833.33333", "99999999"};
    const char* aliquote[] = {"23", "25", "35", "43"};
    for (int i = 0; i < 4; ++i) {
        pds::setDec(t.dati(), dz::DZ_AMPIEZZA, dec(ampiezze[i]), i);
        pds::setDec(t.dati(), dz::DZ_ALIQUOTA, dec(aliquote[i]), i);
    }
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", t.immagine()), 0);
    tabella2024();
    numerica("0");
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 2);
    pds::setIntero(ctx_->recordDitta, dt::DT_MESE_CONGUAGLIO, 2);
    for (const auto& [imponibile, lorda] :
         {std::pair{"30000.00", "7400.00"}, std::pair{"9000.00", "2070.00"}}) {
        SCOPED_TRACE(imponibile);
        pds::setDec(nc(), ab::AB_NC_IMPONIBILE_CONGUAGLIO, dec(imponibile));
        EXPECT_EQ(fnCalcolaImpostaLordaConguaglio(ctx_.get(), nc(), ctx_->altriDatiBusta, 2), 0);
        EXPECT_EQ(pds::dec(nc(), ab::AB_NC_IMPOSTA_LORDA_ANNUA).testo(2), lorda);
    }
}

TEST_F(ImpostaConguaglio, ImpostaNettaAnnuaESoglia) {
    struct Caso {
        const char* nome;
        const char* lorda;
        const char* detrazioni;
        const char* credito;      // the other data's credit
        const char* solidarieta;  // still due
        const char* netta;
        const char* nonAddebitata;
        const char* creditoAssorbito;
    };
    const Caso casi[] = {
        {"12,00 non si addebita", "1012.00", "1000", "0", "0", "0.00", "12.00", "0.00"},
        {"12,01 si addebita", "1012.01", "1000", "0", "0", "12.01", "0.00", "0.00"},
        // The contribution is charged even when the tax itself is not.
        {"solidarieta' sotto soglia", "1010.00", "1000", "0", "25", "25.00", "10.00", "0.00"},
        // 1,000.00 of tax: the credit of 100.00 is absorbed whole.
        {"credito assorbito", "3000.00", "2000", "100", "0", "900.00", "0.00", "100.00"},
        // Deductions equal to the gross tax: the credit is refunded whole (RIMDTL).
        {"detrazioni pari all'imposta", "2000.00", "2000", "100", "0", "0.00", "0.00", "0.00"},
        // Deductions above the gross tax: nothing due, the credit refunded.
        {"detrazioni oltre l'imposta", "1500.00", "2000", "100", "30", "30.00", "0.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setDec(nc(), ab::AB_NC_IMPOSTA_LORDA_ANNUA, dec(c.lorda));
        pds::setDec(nc(), ab::AB_NC_TOTALE_DETRAZIONI_ANNUE, dec(c.detrazioni));
        pds::setDec(nc(), ab::AB_NC_CREDITO_ALTRI_DATI, dec(c.credito));
        pds::setDec(nc(), ab::AB_NC_CONTRIBUTO_SOLIDARIETA_DOVUTO, dec(c.solidarieta));
        pds::setDec(nc(), ab::AB_NC_IMPOSTA_NON_ADDEBITATA, Dec{});
        sbCalcolaImpostaNettaAnnuaConguaglio(ctx_.busta(), nc(), ctx_.get());
        EXPECT_EQ(pds::dec(nc(), ab::AB_NC_IMPOSTA_NETTA_ANNUA).testo(2), c.netta);
        EXPECT_EQ(pds::dec(nc(), ab::AB_NC_IMPOSTA_NON_ADDEBITATA).testo(2), c.nonAddebitata);
        EXPECT_EQ(pds::dec(nc(), ab::AB_NC_CREDITO_ALTRI_DATI).testo(2), c.creditoAssorbito);
    }
}

// A clerk of 2024 on 2,600.00 a month and a 13th month: 33,800.00 gross less INPS 9.19 %
// (3,106.22) gives 30,693.78 of annual taxable income, which is also his total income.
// Gross tax: 28,000 x 23 % = 6,440.00 + 2,693.78 x 35 % = 942.82: 7,382.82.
// Employee deduction of 2024, income between 28,000 and 50,000: 1,910 x (50,000 - 30,693.78) /
// 22,000 = 1,910 x 0.8775 (19,306.22 / 22,000 = 0.87755..., four decimals) = 1,676.03, plus 65.00
// for an income between 25,000 and 35,000: 1,741.03, whole for 366 days of 366.
// Net tax of the year: 7,382.82 - 1,741.03 = 5,641.79.
// December: 2,600.00 less INPS 238.94 leaves 2,361.06 before tax (the month's own tax 480.00,
// its net 1,881.06).
TEST_F(ImpostaConguaglio, DicembreImpiegato2024) {
    tabella2024();
    numerica("0");
    std::vector<char> altri(2048, '\0'), supplementari(2048, '\0');
    struct Caso {
        const char* nome;
        const char* trattenute;  // withheld by the payslips of the year before December
        char rimborso;           // master: 'N' refunds a credit, 'S' sets it aside
        const char *saldo, *irpef, *netto, *rimborsato, *accantonato, *daRimborsare;
    };
    const Caso casi[] = {
        // 5,641.79 due against 5,600.00 withheld: December withholds 41.79.
        {"a debito", "5600.00", 'N', "-41.79", "41.79", "2319.27", "0.00", "0.00", "0.00"},
        // 5,800.00 withheld: 158.21 come back in December's net pay.
        {"a credito rimborsato", "5800.00", 'N', "158.21", "0.00", "2519.27", "158.21", "0.00",
         "158.21"},
        // The same credit set aside for the employee.
        {"a credito accantonato", "5800.00", 'S', "158.21", "0.00", "2361.06", "0.00", "158.21",
         "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setDec(nc(), ab::AB_NC_IMPONIBILE_CONGUAGLIO, dec("30693.78"));
        pds::setDec(nc(), ab::AB_NC_REDDITO_DETRAZIONI, dec("30693.78"));
        pds::setDec(nc(), bu::BU_DETRAZIONE_LAVORO_ANNUA, dec("1741.03"));
        pds::setDec(nc(), ab::AB_NC_RITENUTE_ANNUE, dec(c.trattenute));
        pds::setDec(nc(), ab::AB_NC_IMPOSTA_NETTA, dec("480.00"));
        pds::setDec(nc(), ab::AB_NC_NETTO, dec("1881.06"));
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CREDITO_NON_RIMBORSATO, c.rimborso);
        pds::setDec(ctx_.busta(), bu::BU_IMPOSTA_DOVUTA, dec("480.00"));

        ASSERT_EQ(fnCalcolaImpostaLordaConguaglio(ctx_.get(), nc(), ctx_->altriDatiBusta, 2), 0);
        sbDetrazioniECreditoConguaglio(nc(), sbuste_.data(), altri.data(), supplementari.data());
        sbCalcolaImpostaNettaAnnuaConguaglio(ctx_.busta(), nc(), ctx_.get());
        sbRipartisciSaldoConguaglio(ctx_.get(), nc());

        EXPECT_EQ(pds::dec(nc(), ab::AB_NC_IMPOSTA_LORDA_ANNUA).testo(2), "7382.82");
        EXPECT_EQ(pds::dec(nc(), ab::AB_NC_TOTALE_DETRAZIONI_ANNUE).testo(2), "1741.03");
        EXPECT_EQ(pds::dec(nc(), ab::AB_NC_IMPOSTA_NETTA_ANNUA).testo(2), "5641.79");
        const char* b = ctx_.busta();
        EXPECT_EQ(pds::dec(b, bu::BU_SALDO_CONGUAGLIO).testo(2), c.saldo);
        EXPECT_EQ(pds::dec(b, bu::BU_IMPOSTA_DOVUTA).testo(2), c.irpef);
        EXPECT_EQ(pds::dec(b, bu::BU_NETTO_LIRE).testo(2), c.netto);
        EXPECT_EQ(pds::dec(b, bu::BU_CREDITO_RIMBORSATO).testo(2), c.rimborsato);
        EXPECT_EQ(pds::dec(b, bu::BU_FISCALE_1377).testo(2), c.accantonato);
        EXPECT_EQ(pds::dec(b, bu::BU_1560).testo(2), c.daRimborsare);
    }
}

// The clerk's December from the driver's entry on a reopened payslip: the gross tax, the bonuses
// of the year, the deductions, the net tax and the balance, the surcharges of the year, up to the
// D.L. 3/2020 check of the adjustment month, not built yet.
// Entitled to both measures by his flags, he gets neither: the IRPEF bonus ended in June 2020
// (the table of 2024 holds none) and his 30,693.78 is above the credit's 28,000. The credit of
// 100.00 paid during the year on the income then foreseen comes back as a CUNIRP withholding.
TEST_F(ImpostaConguaglio, DicembreImpiegatoDalDriver) {
    prova::scriviDefinizioni(
        {prova::definizione(931, "UDATT ", '+', 'M'), prova::definizione(932, "RIMDTL", '+', 'M'),
         prova::definizione(600, "BONIRP", '+', 'M'), prova::definizione(700, "CUNIRP", '+', 'M'),
         prova::definizione(701, "CUNIRP", '-', 'M'), prova::definizione(702, "CUNRAT", '-', 'M')});
    for (const char* a : {"dipc", "dipprec"})
        testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    std::snprintf(ctx_->codiceDittaTesto, sizeof ctx_->codiceDittaTesto, "%4d", 1);
    tabella2024();
    numerica("0");
    std::vector<char> r(2048, '\0');
    ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiDipendentiW32(r.data(), 2024, DIPENDENTE, 3, 0),
              0);
    ASSERT_EQ(
        labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(r.data(), 2024, DIPENDENTE, 3, 0),
        0);
    struct Caso {
        const char* nome;
        const char* creditoPagato;
        const char* rigaCredito;
    };
    const Caso casi[] = {
        {"nulla pagato", "0", ""},
        {"credito pagato nell'anno", "100", "- 100.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string datiC = testing::recordDipendente(pds::dipc::tracciato, 'A', DIPENDENTE, 2024);
        datiC.resize(4096, '\0');
        pds::setDec(datiC.data(), pds::dipc::DC_CREDITO_EROGATO_MESI, dec(c.creditoPagato));
        ASSERT_EQ(labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(datiC.data(), 2024,
                                                                               DIPENDENTE, 3, 0),
                  0);
        std::memset(ctx_->righeCausali, 0, sizeof ctx_->righeCausali);
        ctx_->tipoConguaglio = 1;
        pds::setLettera(ctx_->datiSupplementariDipendente, da::DA_BONUS_IRPEF, 'S');
        pds::setLettera(ctx_->datiSupplementariDipendente, da::DA_CREDITO_DL32020, 'S');
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CREDITO_NON_RIMBORSATO, 'N');
        pds::setDec(nc(), ab::AB_NC_IMPONIBILE_CONGUAGLIO, dec("30693.78"));
        pds::setDec(nc(), ab::AB_NC_REDDITO_DETRAZIONI, dec("30693.78"));
        pds::setIntero(nc(), ab::AB_NC_GIORNI_CONGUAGLIO, 366);
        pds::setDec(nc(), bu::BU_DETRAZIONE_LAVORO_ANNUA, dec("1741.03"));
        pds::setDec(nc(), ab::AB_NC_RITENUTE_ANNUE, dec("5600.00"));
        pds::setDec(nc(), ab::AB_NC_IMPOSTA_NETTA, dec("480.00"));
        pds::setDec(nc(), ab::AB_NC_NETTO, dec("1881.06"));
        pds::setDec(nc(), ab::AB_NC_BONUS_RIPROPORZIONATO, dec("9"));
        pds::setDec(ctx_.busta(), bu::BU_IMPOSTA_LORDA, Dec{});

        testing::PromptScriptato prompt;
        // The fixture holds no regional surcharge table: the notice is given once per operation.
        if (&c == &casi[0])
            prompt.atteso(GenereMessaggio::Avviso,
                          "Tipologia di Calcolo per l'addizionale regionale");
        EXPECT_EQ(fnCalcolaDetrazioniBonusImpostaConguaglio(ctx_.get(), nc(), ctx_->altriDatiBusta,
                                                            sbuste_.data(), 2),
                  0);
        EXPECT_TRUE(prompt.esaurito());
        // 28,000 x 23 % + 2,693.78 x 35 % = 7,382.82; less 1,741.03: 5,641.79 due, 41.79 more
        // than withheld.
        EXPECT_EQ(pds::dec(nc(), ab::AB_NC_IMPOSTA_LORDA_ANNUA).testo(2), "7382.82");
        EXPECT_EQ(pds::dec(nc(), ab::AB_NC_TOTALE_DETRAZIONI_ANNUE).testo(2), "1741.03");
        EXPECT_EQ(pds::dec(nc(), ab::AB_NC_IMPOSTA_NETTA_ANNUA).testo(2), "5641.79");
        EXPECT_EQ(pds::dec(nc(), ab::AB_NC_BONUS_RIPROPORZIONATO).testo(2), "0.00");
        EXPECT_EQ(pds::dec(sbuste_.data(), sb::SB_CONGUAGLIO_719).testo(2), "0.00");
        const char* b = ctx_.busta();
        EXPECT_EQ(pds::dec(b, bu::BU_SALDO_CONGUAGLIO).testo(2), "-41.79");
        EXPECT_EQ(pds::dec(b, bu::BU_IMPOSTA_DOVUTA).testo(2), "41.79");
        // 480.00 + 1,881.06 before any tax, less 41.79; nothing suspended, and the net in lire
        // at 1,936.27: 4,490,732.92 rounded to the lira.
        EXPECT_EQ(pds::dec(b, bu::BU_NETTO_EURO).testo(2), "2319.27");
        EXPECT_EQ(pds::dec(b, bu::BU_NETTO_LIRE).testo(2), "4490733.00");
        EXPECT_EQ(pds::dec(b, bu::BU_IMPOSTA_ANNUA).testo(2), "5641.79");
        std::string voci;
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx_.get(), n) != 0; ++n) {
            const char* riga_ = riga(ctx_.get(), n);
            if (std::string(pds::testo(riga_, pds::riga_causale_busta::RCB_PERSONALIZZAZIONE)) ==
                "CUNIRP")
                voci += std::string(1, pds::lettera(riga_, pds::riga_causale_busta::RCB_SEGNO)) +
                        " " +
                        pds::dec(riga_, pds::riga_causale_busta::RCB_IMPORTO_UNITARIO).testo(2);
            EXPECT_NE(
                std::string(pds::testo(riga_, pds::riga_causale_busta::RCB_PERSONALIZZAZIONE)),
                "BONIRP");
        }
        EXPECT_EQ(voci, c.rigaCredito);
    }
}

TEST_F(ImpostaConguaglio, DetrazioniOltreImpostaSaldoZero) {
    // A part-timer of 2024: 7,800.00 of income, 1,794.00 of gross tax at 23 %, 1,955.00 of
    // employee deduction. Nothing is due; what the year withheld comes back.
    struct Caso {
        const char* nome;
        const char* trattenute;
        const char *saldo, *netto;
    };
    const Caso casi[] = {
        {"nulla trattenuto: saldo zero", "0", "0.00", "600.00"},
        {"trattenuto rimborsato", "40.00", "40.00", "640.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setDec(nc(), ab::AB_NC_IMPOSTA_LORDA_ANNUA, dec("1794.00"));
        pds::setDec(nc(), ab::AB_NC_TOTALE_DETRAZIONI_ANNUE, dec("1955.00"));
        pds::setDec(nc(), ab::AB_NC_IMPOSTA_NETTA_ANNUA, Dec{});
        pds::setDec(nc(), ab::AB_NC_RITENUTE_ANNUE, dec(c.trattenute));
        pds::setDec(nc(), ab::AB_NC_IMPOSTA_NETTA, Dec{});
        pds::setDec(nc(), ab::AB_NC_NETTO, dec("600.00"));
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CREDITO_NON_RIMBORSATO, 'N');
        pds::setDec(ctx_.busta(), bu::BU_1560, dec("9"));
        pds::setDec(ctx_.busta(), bu::BU_IMPOSTA_DOVUTA, Dec{});
        sbRipartisciSaldoConguaglio(ctx_.get(), nc());
        EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_SALDO_CONGUAGLIO).testo(2), c.saldo);
        EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_NETTO_LIRE).testo(2), c.netto);
        EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_1560).testo(2), c.saldo);
    }
}

TEST_F(ImpostaConguaglio, ImpostaAnnuaInBusta) {
    struct Caso {
        const char* nome;
        char cessazione;
        char rimborso;
        const char* dovuta;
        const char* imposta;
    };
    const Caso casi[] = {
        {"dicembre", ' ', 'S', "1000", "1000.00"},
        {"cessazione a debito", 'S', 'S', "1500", "1500.00"},
        // Withheld 1,200.00, due 1,000.00: the tax withheld less the credit set aside (150.00)
        // or to be refunded (200.00).
        {"cessazione a credito accantonato", 'S', 'S', "1000", "1050.00"},
        {"cessazione a credito rimborsato", 'S', 'N', "1000", "1000.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_CONGUAGLIO_CESSAZIONE, c.cessazione);
        pds::setDec(b, bu::BU_FISCALE_1377, dec("150"));
        pds::setDec(b, bu::BU_1560, dec("200"));
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CREDITO_NON_RIMBORSATO, c.rimborso);
        pds::setDec(nc(), ab::AB_NC_IMPOSTA_NETTA_ANNUA, dec(c.dovuta));
        pds::setDec(nc(), ab::AB_NC_RITENUTE_ANNUE, dec("1200"));
        sbRiportaImpostaAnnuaInBusta(b, nc(), ctx_->anagraficaDipendente);
        EXPECT_EQ(pds::dec(b, bu::BU_IMPOSTA_ANNUA).testo(2), c.imposta);
    }
}

TEST_F(ImpostaConguaglio, CreditoAltriDati) {
    // 730.00 a year for 200 days at 50 %: 730 / 365 = 2.00 a day x 200 = 400.00 x 50 % = 200.00.
    std::vector<char> altri(2048, '\0'), supplementari(2048, '\0');
    pds::setDec(altri.data(), dd::DD_CREDITO_ANNUO, dec("730"));
    pds::setIntero(supplementari.data(), da::DA_GIORNI_CREDITO, 200);
    pds::setDec(supplementari.data(), da::DA_PERCENTUALE_CREDITO, dec("50"));
    pds::setDec(nc(), bu::BU_DETRAZIONE_LAVORO_ANNUA, dec("1741.03"));
    pds::setDec(nc(), ab::AB_NC_DETRAZIONE_ONERI_DETRAIBILI, dec("228.00"));
    pds::setDec(sbuste_.data(), sb::SB_DETRAZIONI_ONERI, dec("57.00"), 1);
    sbDetrazioniECreditoConguaglio(nc(), sbuste_.data(), altri.data(), supplementari.data());
    EXPECT_EQ(pds::dec(nc(), ab::AB_NC_CREDITO_ALTRI_DATI).testo(2), "200.00");
    // 1,741.03 + 228.00 + 57.00.
    EXPECT_EQ(pds::dec(nc(), ab::AB_NC_TOTALE_DETRAZIONI_ANNUE).testo(2), "2026.03");
}

TEST_F(ImpostaConguaglio, PassiNonDisponibiliFermanoLaBusta) {
    tabella2024();
    numerica("0");
    std::vector<char> r(2048, '\0');
    ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiDipendentiW32(r.data(), 2024, DIPENDENTE, 3, 0),
              0);
    ASSERT_EQ(
        labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(r.data(), 2024, DIPENDENTE, 3, 0),
        0);
    pds::setDec(nc(), ab::AB_NC_IMPONIBILE_CONGUAGLIO, dec("-50"));
    pds::setIntero(ctx_->recordDitta, dt::DT_DITTA, 1);
    std::snprintf(ctx_->codiceDittaTesto, sizeof ctx_->codiceDittaTesto, "%4d", 1);
    testing::creaArchivio("dipprec", "/usr/pag/0001/dipprec");
    const std::string master(ctx_->anagraficaDipendente, 2048);
    struct Caso {
        const char* nome;
        int modo;
        const char* passo;
        const char* lorda;
    };
    const Caso casi[] = {
        // A new payslip goes the same way, past the surcharges of the other employments, to the
        // end of the adjustment.
        {"calcolo ordinario", 0, nullptr, "0.00"},
        // On a reopened payslip the tax, the bonuses, the balance, the surcharges, the D.L.
        // 3/2020 items and the suspended items of the year are worked out; the negative income is
        // cleared first.
        {"busta riaperta", 1, nullptr, "0.00"},
    };
    // The surcharges the earlier employment of the year withheld: Lombardy 1.23 % and Milan
    // 0.8 % of its 9,750.00 (119.93 and 78.00), which a new payslip's adjustment counts as
    // withheld; a reopened one keeps what the payslip holds.
    dec("119.93").salva(ctx_->testata.rapportiPrecedenti.addizionaleRegionale, 7);
    dec("78.00").salva(ctx_->testata.rapportiPrecedenti.addizionaleComunale, 7);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ctx_->tipoConguaglio = c.modo;
        pds::setDec(ctx_.busta(), bu::BU_ADDIZIONALE_REGIONALE_TRATTENUTA, Dec{});
        pds::setDec(ctx_.busta(), bu::BU_ADDIZIONALE_COMUNALE_TRATTENUTA, Dec{});
        pds::setDec(nc(), ab::AB_NC_IMPOSTA_LORDA_ANNUA, dec("9"));
        testing::PromptScriptato prompt;
        if (c.passo != nullptr) prompt.atteso(GenereMessaggio::Errore, c.passo);
        EXPECT_EQ(fnCalcolaDetrazioniBonusImpostaConguaglio(ctx_.get(), nc(), ctx_->altriDatiBusta,
                                                            sbuste_.data(), 2),
                  c.passo != nullptr ? CONGUAGLIO_PASSO_NON_DISPONIBILE : 0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(pds::dec(nc(), ab::AB_NC_IMPOSTA_LORDA_ANNUA).testo(2), c.lorda);
        EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_ADDIZIONALE_REGIONALE_TRATTENUTA).testo(2),
                  c.modo == 0 ? "119.93" : "0.00");
        EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_ADDIZIONALE_COMUNALE_TRATTENUTA).testo(2),
                  c.modo == 0 ? "78.00" : "0.00");
        EXPECT_EQ(std::string(ctx_->anagraficaDipendente, 2048), master);
    }
    // The employee's other data cannot be read: 1, nothing computed.
    testing::creaArchivio("dipd", "/usr/pag/0001/dipd");
    ctx_->tipoConguaglio = 1;
    EXPECT_EQ(fnCalcolaDetrazioniBonusImpostaConguaglio(ctx_.get(), nc(), ctx_->altriDatiBusta,
                                                        sbuste_.data(), 2),
              1);
}

// The recomputation of 2023 in January 2024: the municipal advance of 45.00 that 2023's other
// data give the payslip stays while December 2023's adjustment withheld a municipal surcharge (Rome
// 0.9 % of 25,000.00 = 225.00), and goes when that adjustment withheld none or there is none.
TEST_F(ImpostaConguaglio, RicalcoloAnnoPrecedenteAccontoComunale) {
    tabella2024();
    numerica("0");
    for (const int anno : {2023, 2024}) {
        std::vector<char> r(2048, '\0');
        // The municipal advance the year's other data hold for the payslip.
        if (anno == 2023) pds::setDec(r.data(), dd::DD_ACCONTO_RIFERIMENTO_MINIMO, dec("45.00"));
        ASSERT_EQ(
            labor::files::fnLAVAccessoAltriDatiDipendentiW32(r.data(), anno, DIPENDENTE, 3, 0), 0);
        pds::setDec(r.data(), dd::DD_ACCONTO_RIFERIMENTO_MINIMO, Dec{});
        ASSERT_EQ(labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(r.data(), anno,
                                                                           DIPENDENTE, 3, 0),
                  0);
        std::vector<char> m(ctx_->anagraficaDipendente, ctx_->anagraficaDipendente + 2048);
        pds::setIntero(m.data(), dip::DIP_ANNO, anno);
        ASSERT_EQ(
            labor::files::fnLAVAccessoAnagraficaDipendentiW32(m.data(), anno, DIPENDENTE, 3, 0), 0);
    }
    pds::setIntero(ctx_->recordDitta, dt::DT_DITTA, 1);
    std::snprintf(ctx_->codiceDittaTesto, sizeof ctx_->codiceDittaTesto, "%4d", 1);
    testing::creaArchivio("dipprec", "/usr/pag/0001/dipprec");
    struct Caso {
        const char* nome;
        bool dicembre;         // December 2023 carries the adjustment
        const char* comunale;  // its municipal surcharge
        const char* acconto;   // the advance after the recomputation
    } casi[] = {
        {"addizionale trattenuta a dicembre", true, "225.00", "45.00"},
        {"nessuna addizionale a dicembre", true, "0", "0.00"},
        {"nessun conguaglio a dicembre", false, "225.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        pds::Record d(bu::tracciato);
        d.setTesto(bu::BU_TIPO, "B");
        d.setIntero(bu::BU_ANNO, 2023);
        d.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        d.setIntero(bu::BU_MESE, 12);
        d.setTesto(bu::BU_GENERE, "B");
        d.setTesto(bu::BU_CONGUAGLIO_FISCALE, c.dicembre ? "C" : "N");
        d.setDec(bu::BU_ADDIZIONALE_COMUNALE, dec(c.comunale));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", d.immagine()), 0);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_MESE, 1);
        pds::setIntero(b, bu::BU_TIPO_CONGUAGLIO, 5);
        ctx_->tipoConguaglio = 5;
        std::memset(nc(), 0, static_cast<std::size_t>(ab::tracciato.lunghezza));
        testing::PromptScriptato prompt;
        EXPECT_EQ(fnCalcolaDetrazioniBonusImpostaConguaglio(ctx_.get(), nc(), ctx_->altriDatiBusta,
                                                            sbuste_.data(), 2),
                  0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(pds::dec(b, bu::BU_ACCONTO_COMUNALE_CESSAZIONE).testo(2), c.acconto);
    }
}

TEST_F(ImpostaConguaglio, SaldoAddizionaliEVociDL32020) {
    pds::setDec(nc(), ab::AB_NC_IMPOSTA_LORDA_ANNUA, dec("7382.82"));
    pds::setDec(nc(), ab::AB_NC_TOTALE_DETRAZIONI_ANNUE, dec("1741.03"));
    pds::setDec(nc(), ab::AB_NC_IMPOSTA_NETTA_ANNUA, dec("5641.79"));
    pds::setDec(nc(), ab::AB_NC_RITENUTE_ANNUE, dec("5600.00"));
    pds::setDec(nc(), ab::AB_NC_NETTO, dec("2361.06"));
    pds::setDec(ctx_.busta(), bu::BU_IMPOSTA_LORDA, Dec{});
    testing::PromptScriptato prompt;
    EXPECT_EQ(sbCalcolaImpostaConguaglio(ctx_.get(), nc(), ctx_->altriDatiBusta, sbuste_.data()),
              0);
    EXPECT_TRUE(prompt.esaurito());
    // The balance is distributed and the year's tax recorded; a December 2024 payslip has no
    // D.L. 3/2020 amount to recover.
    EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_IMPOSTA_DOVUTA).testo(2), "41.79");
    EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_IMPOSTA_ANNUA).testo(2), "5641.79");
    EXPECT_TRUE(pds::dec(sbuste_.data(), sb::SB_CONGUAGLIO_882).zero());
}

// After the surcharges: a payslip without pay of a worker not in service withholds no tax; the
// D.L. 3/2020 credit of the year is capped at the table's; the D.L. 3/2020 item amounts are
// cleared (nothing to recover here).
TEST_F(ImpostaConguaglio, DopoLeAddizionali) {
    struct Caso {
        const char* nome;
        int anno, mese;
        char stato;
        const char* lordo;
        const char *irpef, *credito;
    };
    const Caso casi[] = {
        {"in aspettativa senza paga", 2019, 12, '4', "0", "0.00", "700.00"},
        {"in servizio senza paga", 2019, 12, '1', "0", "50.00", "700.00"},
        {"in aspettativa con paga", 2019, 12, '4', "100", "50.00", "700.00"},
        // A termination in March 2020: 700.00 of credit against 500.00, the table's 600.00.
        {"credito oltre la tabella", 2020, 3, '1', "100", "50.00", "600.00"},
        {"dicembre 2024", 2024, 12, '1', "100", "50.00", "700.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("detraz", "/usr/base/detraz");
        pds::Record t(dz::tracciato);
        t.setTesto(dz::DZ_TIPO, "I");
        t.setIntero(dz::DZ_ANNO, 2020);
        t.setDec(dz::DZ_CREDITO_DL32020, dec("600"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", t.immagine()), 0);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, c.anno);
        pds::setIntero(b, bu::BU_ANNO_FISCALE, c.anno);
        pds::setIntero(b, bu::BU_MESE, c.mese);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_ANNO, c.anno);
        pds::setLettera(b, bu::BU_STATO_RAPPORTO, c.stato);
        pds::setDec(b, bu::BU_TOTALE_LORDO, dec(c.lordo));
        pds::setDec(b, bu::BU_IMPOSTA_DOVUTA, dec("50"));
        pds::setDec(sbuste_.data(), sb::SB_CREDITO_DA_RECUPERARE, dec("700"));
        pds::setDec(sbuste_.data(), sb::SB_CREDITO_EROGATO, dec("500"));
        pds::setDec(sbuste_.data(), sb::SB_CONGUAGLIO_882, dec("5"));
        testing::PromptScriptato prompt;
        EXPECT_EQ(sbChiusuraImpostaConguaglio(ctx_.get(), nc(), sbuste_.data()), 0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(pds::dec(b, bu::BU_IMPOSTA_DOVUTA).testo(2), c.irpef);
        EXPECT_EQ(pds::dec(sbuste_.data(), sb::SB_CREDITO_DA_RECUPERARE).testo(2), c.credito);
        EXPECT_TRUE(pds::dec(sbuste_.data(), sb::SB_CONGUAGLIO_882).zero());
    }
}

}  // namespace
}  // namespace kal::payslip
