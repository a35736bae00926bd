// The December year-end tax adjustment run whole from its entry: a manager whose income of the
// year reaches the top band, and the year's taxable income and withholdings of the payslip's
// SBuste record, which stay only on the payslip of the month that carries the adjustment.

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/imponibile_annuo_conguaglio.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace dz = pds::detraz;
namespace nu = pds::numerica;
namespace sb = pds::sbuste;
namespace lf = labor::files;
using base::GenereMessaggio;
using testing::dec;

constexpr int DIPENDENTE = 21;

class ConguaglioDicembreIngresso : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"buste", "cbuste", "abuste", "sbuste", "dip", "dipa", "dipd", "dipc",
                              "dipprec", "detra", "detrfam"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        testing::creaArchivio("detraz", "/usr/base/detraz");
        testing::creaArchivio("addreg", "/usr/base/addreg");
        prova::scriviDefinizioni({prova::definizione(931, "UDATT ", '+', 'M'),
                                  prova::definizione(932, "RIMDTL", '+', 'M')});
        pds::Record t(pds::tabe::tracciato);
        t.setTesto(pds::tabe::TE_TIPO, "1");
        t.setIntero(pds::tabe::TE_NUMERO, 1);
        t.setDec(pds::tabe::TE_1_LIMITE_CONTRIBUTI_ASSISTENZA, dec("3615.20"));
        testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", t.immagine()), 0);
        tabellaImposta2024();
        std::snprintf(ctx_->codiceDittaTesto, sizeof ctx_->codiceDittaTesto, "%4d", 1);
        ctx_->datiSBuste = sbuste_.data();
        // The company adjusts in December; its December payslips take the adjustment's tax in
        // place of the month's (option 'N').
        pds::setIntero(ctx_->recordDitta, dt::DT_MESE_CONGUAGLIO, 12);
        pds::setLettera(ctx_->recordDitta, dt::DT_CONGUAGLIO_AGGIUNTIVE, 'N');
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // The 2024 income-tax table: 23 % to 28,000, 35 % to 50,000, 43 % above; the employee work
    // deduction 1,910 x (50,000 - R) / 22,000 from 28,000 to 50,000, nothing above.
    static void tabellaImposta2024() {
        pds::Record t(dz::tracciato);
        t.setTesto(dz::DZ_TIPO, "I");
        t.setIntero(dz::DZ_ANNO, 2024);
        const char* mensili[] = {"2333.33333", "1833.33333", "999999999"};
        const char* annue[] = {"28000", "22000", "999999999"};
        const char* aliquote[] = {"23", "35", "43"};
        for (int i = 0; i < 3; ++i) {
            pds::setDec(t.dati(), dz::DZ_AMPIEZZA, dec(mensili[i]), i);
            pds::setDec(t.dati(), dz::DZ_AMPIEZZA_ANNUA, dec(annue[i]), i);
            pds::setDec(t.dati(), dz::DZ_ALIQUOTA, dec(aliquote[i]), i);
        }
        t.setDec(dz::DZ_LAVORO_BASE, dec("1910"));
        t.setDec(dz::DZ_LAVORO_AGGIUNTIVA, dec("1190"));
        pds::setDec(t.dati(), dz::DZ_LAVORO_LIMITE, dec("15000"), 0);
        pds::setDec(t.dati(), dz::DZ_LAVORO_LIMITE, dec("28000"), 1);
        pds::setDec(t.dati(), dz::DZ_LAVORO_LIMITE, dec("50000"), 2);
        t.setDec(dz::DZ_LAVORO_MINIMA, dec("1955"));
        t.setDec(dz::DZ_ULTERIORE_DA, dec("25000.01"));
        t.setDec(dz::DZ_ULTERIORE_A, dec("35000"));
        t.setDec(dz::DZ_ULTERIORE_DETRAZIONE, dec("65"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", t.immagine()), 0);
    }
    // The manager's records of 2024: the card holds the taxable income, the tax withheld and the
    // days of January to November.
    static void dipendente2024(const char* imponibile, const char* ritenute, int giorni) {
        std::vector<char> m(2048, '\0');
        pds::recordVuoto(dip::tracciato, m.data());
        pds::setTesto(m.data(), dip::DIP_CODICE_LAVORATORE, "VRDLGU70B02F205X");
        pds::setLettera(m.data(), dip::DIP_CATEGORIA_LAVORATORE, 'D');
        pds::setLettera(m.data(), dip::DIP_DETRAZIONI_LAVORATORE, 'S');
        pds::setLettera(m.data(), dip::DIP_CREDITO_NON_RIMBORSATO, 'N');
        ASSERT_EQ(lf::fnLAVAccessoAnagraficaDipendentiW32(m.data(), 2024, DIPENDENTE, 3, 0), 0);
        std::vector<char> n(2048, '\0');
        pds::setDec(n.data(), nu::NU_IMPONIBILE_FISCALE, dec(imponibile));
        pds::setDec(n.data(), nu::NU_RITENUTE_IRPEF, dec(ritenute));
        pds::setIntero(n.data(), nu::NU_SECONDO_CONTEGGIO, giorni);
        ASSERT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(n.data(), 2024, DIPENDENTE, 3, 0), 0);
        std::vector<char> a(2048, '\0');
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipendentiW32(a.data(), 2024, DIPENDENTE, 3, 0),
                  0);
        std::vector<char> d(2048, '\0');
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiDipendentiW32(d.data(), 2024, DIPENDENTE, 3, 0), 0);
        std::vector<char> c(2048, '\0');
        ASSERT_EQ(
            lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(c.data(), 2024, DIPENDENTE, 3, 0),
            0);
    }
    // December's base payslip of 2024 with the year-end adjustment mark, nothing taxable of its
    // own.
    void bustaDicembre() {
        ASSERT_EQ(lf::fnLAVAccessoAnagraficaDipendentiW32(ctx_->anagraficaDipendente, 2024,
                                                          DIPENDENTE, 1, 0),
                  0);
        char* p = ctx_.busta();
        pds::setIntero(p, bu::BU_ANNO, 2024);
        pds::setIntero(p, bu::BU_ANNO_FISCALE, 2024);
        pds::setIntero(p, bu::BU_MESE, 12);
        pds::setIntero(p, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setLettera(p, bu::BU_GENERE, 'B');
        pds::setLettera(p, bu::BU_CONGUAGLIO_FISCALE, 'C');
        pds::setLettera(p, bu::BU_STATO_RAPPORTO, '1');
        pds::setLettera(p, bu::BU_FLAG_CALCOLO, 'S');
        pds::setDec(p, bu::BU_RITENUTA_ALIQUOTA_SCAGLIONE, dec("0"));
        prova::copiaChiave(ctx_->datiNuovoConguaglio, p, 'E');
        prova::copiaChiave(ctx_->altriDatiBusta, p, 'D');
        prova::copiaChiave(sbuste_.data(), p, 'S');
    }
    // `addizionali`: the run reaches the surcharges of the year.
    int conguaglio(bool addizionali = true) {
        // No regional surcharge is set up for the employee: the surcharges of the year say so
        // once in the calculation and are left out.
        testing::PromptScriptato prompt;
        if (addizionali && !avvisato_)
            prompt.atteso(GenereMessaggio::Avviso,
                          "Tipologia di Calcolo per l'addizionale regionale");
        avvisato_ = avvisato_ || addizionali;
        const int esito = sbImponibileAnnuoConguaglio(ctx_.get(), ctx_->altriDatiBusta, s());
        EXPECT_TRUE(prompt.esaurito());
        return esito;
    }
    char* r() { return ctx_->datiNuovoConguaglio; }
    char* s() { return sbuste_.data(); }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> sbuste_ = std::vector<char>(4096, '\0');
    bool avvisato_ = false;
};

// The manager's 2024, worked by hand: income 62,500.00; gross tax 28,000 x 23 % = 6,440.00 +
// 22,000 x 35 % = 7,700.00 + 12,500 x 43 % = 5,375.00: 19,515.00; no work deduction above
// 50,000; net tax 19,515.00 against 19,300.00 withheld: December withholds 215.00 more.
TEST_F(ConguaglioDicembreIngresso, DirigenteNelloScaglioneMassimo) {
    dipendente2024("62500.00", "19300.00", 335);
    bustaDicembre();
    ASSERT_EQ(conguaglio(), 0);
    EXPECT_EQ(pds::dec(r(), ab::AB_NC_IMPONIBILE_CONGUAGLIO).testo(2), "62500.00");
    EXPECT_EQ(pds::dec(r(), ab::AB_NC_IMPOSTA_LORDA_ANNUA).testo(2), "19515.00");
    EXPECT_EQ(pds::dec(r(), ab::AB_NC_TOTALE_DETRAZIONI_ANNUE).testo(2), "0.00");
    EXPECT_EQ(pds::dec(r(), ab::AB_NC_IMPOSTA_NETTA_ANNUA).testo(2), "19515.00");
    EXPECT_EQ(pds::dec(r(), ab::AB_NC_RITENUTE_ANNUE).testo(2), "19300.00");
    EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_SALDO_CONGUAGLIO).testo(2), "-215.00");
    EXPECT_EQ(pds::dec(s(), sb::SB_IMPONIBILE_FISCALE_ANNO).testo(2), "62500.00");
    EXPECT_EQ(pds::dec(s(), sb::SB_RITENUTE_ANNO).testo(2), "19300.00");
}

// The year's taxable income and withholdings of the SBuste record belong to the payslip of the
// month that carries the adjustment: a base payslip whose month's additional payslip carries it
// keeps none, as the additional payslip that hands it over keeps none.
TEST_F(ConguaglioDicembreIngresso, ImponibileAnnuoSoloSullaBustaDelConguaglio) {
    struct Caso {
        const char* nome;
        char aggiuntivaConConguaglio;  // the month's additional payslip carries the adjustment
        char genere;
        char baseN;  // an additional payslip's +12
        int modo;
        const char *imponibile, *ritenute;
    };
    const Caso casi[] = {
        {"busta base che porta il conguaglio", ' ', 'B', ' ', 0, "62500.00", "19300.00"},
        {"busta base, il conguaglio sull'aggiuntiva del mese", 'S', 'B', ' ', 0, "0.00", "0.00"},
        {"aggiuntiva che lo passa, riaperta", ' ', 'A', 'N', 1, "0.00", "0.00"},
    };
    dipendente2024("62500.00", "19300.00", 335);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        bustaDicembre();
        pds::setLettera(ctx_.busta(), bu::BU_GENERE, c.genere);
        pds::setLettera(ctx_.busta(), bu::BU_BASE_N, c.baseN);
        ctx_->terzoSegnoConguaglio = c.aggiuntivaConConguaglio;
        ctx_->tipoConguaglio = c.modo;
        ASSERT_EQ(conguaglio(), 0);
        EXPECT_EQ(pds::dec(s(), sb::SB_IMPONIBILE_FISCALE_ANNO).testo(2), c.imponibile);
        EXPECT_EQ(pds::dec(s(), sb::SB_RITENUTE_ANNO).testo(2), c.ritenute);
    }
}

// A leaver of June 2024 makes the adjustment of the year on his termination payslip unless the
// month's additional payslip carries it. Worked by hand: January to May 12,000.00 taxable and
// 2,000.00 withheld, nothing taxable in June; gross tax 12,000 x 23 % = 2,760.00; work deduction
// 1,955 x 152 / 365 = 814.14 (income under 15,000, the days of January to May); net tax
// 1,945.86, 54.14 given back. Where the additional payslip carries it, this one gathers nothing.
TEST_F(ConguaglioDicembreIngresso, CessazioneSenzaConguaglioSeLoPortaLAggiuntiva) {
    struct Caso {
        char aggiuntivaConConguaglio;
        const char *imponibile, *lorda, *saldo;
    };
    dipendente2024("12000.00", "2000.00", 152);
    for (const Caso& c :
         {Caso{' ', "12000.00", "2760.00", "54.14"}, Caso{'S', "0.00", "0.00", "0.00"}}) {
        SCOPED_TRACE(c.aggiuntivaConConguaglio);
        bustaDicembre();
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 6);
        pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_FISCALE, ' ');
        pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
        ctx_->terzoSegnoConguaglio = c.aggiuntivaConConguaglio;
        ASSERT_EQ(conguaglio(false), 0);
        EXPECT_EQ(pds::dec(r(), ab::AB_NC_IMPONIBILE_CONGUAGLIO).testo(2), c.imponibile);
        EXPECT_EQ(pds::dec(r(), ab::AB_NC_IMPOSTA_LORDA_ANNUA).testo(2), c.lorda);
        EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_SALDO_CONGUAGLIO).testo(2), c.saldo);
        EXPECT_EQ(pds::dec(s(), sb::SB_IMPONIBILE_FISCALE_ANNO).testo(2), c.imponibile);
    }
}

}  // namespace
}  // namespace kal::payslip
