// The one-off indemnities of 2022: INDEN2 (150.00) in the November base payslip when the month's
// social-security taxable pay, without the 13th-month items, stays within 1,538 euro, or, with
// the pay cleared, when a covered event and a theoretical pay under the limit stand; INDENN
// (200.00) in the July base payslip for a worker who had the contribution reduction of the first
// half-year in any of his positions; the warning of an additional payslip after a base payslip
// that paid INDEN2.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/causali/indennita_una_tantum_2022.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace rcb = pds::riga_causale_busta;
using testing::dec;

constexpr int DIPENDENTE = 12;
constexpr const char* CODICE_FISCALE = "RSSMRA80A01H501U";
constexpr const char* DIR = "/usr/pag/0001/";

class IndennitaUnaTantum : public ::testing::Test {
  protected:
    IndennitaUnaTantum() : sBuste_(4096, '\0') {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        prova::scriviDefinizioni({prova::definizione(1, "PAGBAS", '+', 'M'),
                                  prova::definizione(4, "TREDIG", '+', 'M'),
                                  prova::definizione(5, "CIGORH", '+', 'H'),
                                  prova::definizione(RIDUZIONE, "      ", '-', 'M'),
                                  prova::definizione(10498, "INDENN", '+', 'M'),
                                  prova::definizione(10508, "INDEN2", '+', 'M')});
        for (const char* a : {"buste", "abuste", "cbuste", "dip", "dipc", "dipf"})
            testing::creaArchivio(a, std::string(DIR) + a);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        char* an = ctx_->anagraficaDipendente;
        pds::setLettera(an, di::DIP_TIPO, 'A');
        pds::setIntero(an, di::DIP_ANNO, 2022);
        pds::setIntero(an, di::DIP_NUMERO, DIPENDENTE);
        pds::setTesto(an, di::DIP_CODICE_LAVORATORE, CODICE_FISCALE);
        pds::setLettera(an, di::DIP_CLASSE_LAVORATORE, '1');
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_ANNO, 2022);
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
        mese(11, 30);
        ctx_->datiSBuste = sBuste_.data();
        prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    }
    ~IndennitaUnaTantum() override { valoriModulo().flagValuta = 0; }

    static constexpr int RIDUZIONE = 10465;

    void mese(int m, int ultimoGiorno) {
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_MESE, m);
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2022, m, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2022, m, ultimoGiorno));
    }
    void importoRiga(int n, const char* importo) {
        pds::setDec(ctx_->righeCausali[n], rcb::RCB_IMPORTO, dec(importo));
    }
    // The employee's declaration of 2022 in his F data (November) or C data (July).
    void dichiarazioneNovembre() {
        pds::Record f(pds::dipf::tracciato);
        f.setTesto(pds::dipf::DF_TIPO, "A");
        f.setIntero(pds::dipf::DF_NUMERO, DIPENDENTE);
        f.setIntero(pds::dipf::DF_ANNO, 2022);
        pds::setLettera(f.dati(), pds::dipf::DF_INDENNITA_NOVEMBRE_2022, 'X');
        ASSERT_EQ(testing::aggiungiRecord(std::string(DIR) + "dipf", f.immagine()), 0);
    }
    void dichiarazioneLuglio() {
        pds::Record c(pds::dipc::tracciato);
        c.setTesto(pds::dipc::DC_TIPO, "A");
        c.setIntero(pds::dipc::DC_NUMERO, DIPENDENTE);
        c.setIntero(pds::dipc::DC_ANNO, 2022);
        pds::setLettera(c.dati(), pds::dipc::DC_INDENNITA_UNA_TANTUM, 'X');
        ASSERT_EQ(testing::aggiungiRecord(std::string(DIR) + "dipc", c.immagine()), 0);
    }
    // A position of the worker in the company's employees of 2022.
    void posizione(int numero) {
        pds::Record d(di::tracciato);
        d.setTesto(di::DIP_TIPO, "A");
        d.setIntero(di::DIP_NUMERO, numero);
        d.setIntero(di::DIP_ANNO, 2022);
        d.setTesto(di::DIP_CODICE_LAVORATORE, CODICE_FISCALE);
        ASSERT_EQ(testing::aggiungiRecord(std::string(DIR) + "dip", d.immagine()), 0);
    }
    // A stored payslip of 2022 with its pay items (code, amount) and its other and new-adjustment
    // data; `fine` the day its period ends.
    void bustaRegistrata(int dipendente, int m, char genere, int numero, const char* imponibile,
                         const std::vector<std::pair<int, const char*>>& causali, int fine = 0,
                         const char* teorica = "0") {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2022);
        b.setIntero(bu::BU_DIPENDENTE, dipendente);
        b.setIntero(bu::BU_MESE, m);
        b.setTesto(bu::BU_GENERE, std::string(1, genere));
        b.setIntero(bu::BU_NUMERO, numero);
        if (genere == 'A') b.setTesto(bu::BU_BASE_N, "N");
        pds::setDec(b.dati(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec(imponibile));
        if (fine != 0)
            pds::setData(b.dati(), bu::BU_PERIODO_FINE, core::numeroGiorno(2022, m, fine));
        ASSERT_EQ(testing::aggiungiRecord(std::string(DIR) + "buste", b.immagine()), 0);
        for (char lettera : {'D', 'E'}) {
            std::string a(2048, '\0');
            prova::copiaChiave(a.data(), b.dati(), lettera);
            if (lettera == 'E')
                pds::setDec(a.data(), pds::abuste::AB_NC_RETRIBUZIONE_TEORICA, dec(teorica));
            ASSERT_EQ(testing::aggiungiRecord(std::string(DIR) + "abuste", a), 0);
        }
        pds::Record c(cb::tracciato);
        c.setTesto(cb::CB_TIPO, "C");
        c.setIntero(cb::CB_ANNO, 2022);
        c.setIntero(cb::CB_DIPENDENTE, dipendente);
        c.setIntero(cb::CB_MESE, m);
        c.setTesto(cb::CB_GENERE, std::string(1, genere));
        c.setIntero(cb::CB_NUMERO, numero);
        for (std::size_t i = 0; i < causali.size(); ++i) {
            c.setIntero(cb::CB_CODICE, causali[i].first, static_cast<int>(i));
            pds::setDec(c.dati(), cb::CB_IMPORTO, dec(causali[i].second), static_cast<int>(i));
        }
        ASSERT_EQ(testing::aggiungiRecord(std::string(DIR) + "cbuste", c.immagine()), 0);
    }
    // The amount of the row of the personalisation and its lock, "-" when there is none.
    std::string voce(const char* personalizzazione) {
        const int n = fnTrovaRigaPersonalizzazione(ctx_.get(), personalizzazione);
        if (n < 0) return "-";
        const char* r = riga(ctx_.get(), n);
        return pds::dec(r, rcb::RCB_IMPORTO).testo(2) +
               (pds::lettera(r, rcb::RCB_BLOCCATA) == 1 ? " bloccata" : "");
    }
    std::string baseSBuste() {
        return pds::dec(sBuste_.data(), pds::sbuste::SB_BASE_INDEN2).testo(2);
    }
    int novembre(int messaggi = 0) {
        return fnIndennitaUnaTantumINDEN2(ctx_.get(), ctx_.busta(), ctx_->anagraficaDipendente,
                                          ctx_->recordDitta, messaggi);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> sBuste_;
};

TEST_F(IndennitaUnaTantum, NovembreSecondoImponibileEImponibileTeorico) {
    struct Caso {
        const char* nome;
        const char* imponibile;   // payslip +677
        const char* tredicesima;  // the TREDIG row, "" none
        bool evento;              // a CIGOR row
        const char* teorica;
        const char* inden2;  // the row expected
        const char* base;    // the S data's base expected
    };
    const Caso casi[] = {
        {"tredicesima esclusa", "1600.00", "100.00", false, "0", "150.00", "1500.00"},
        {"soglia esatta", "1538.00", "", false, "0", "150.00", "1538.00"},
        {"arrotondato all'euro sopra", "1538.50", "", false, "0", "-", "1539.00"},
        {"azzerata con evento, teorica sotto", "0", "", true, "1537.99", "150.00", "1537.99"},
        {"azzerata con evento, teorica alla soglia", "0", "", true, "1538.00", "-", "1538.00"},
        {"azzerata senza evento", "0", "", false, "900.00", "-", "900.00"},
    };
    dichiarazioneNovembre();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (int n = 1; n < riga_causale::NUMERO_RIGHE; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        int n = 1;
        if (*c.tredicesima != 0) {
            prova::riga(ctx_.get(), n, 'C', 4, "TREDIG");
            importoRiga(n++, c.tredicesima);
        }
        if (c.evento) prova::riga(ctx_.get(), n++, 'C', 5, "CIGORH");
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec(c.imponibile));
        pds::setDec(ctx_->datiNuovoConguaglio, pds::abuste::AB_NC_RETRIBUZIONE_TEORICA,
                    dec(c.teorica));
        pds::setDec(sBuste_.data(), pds::sbuste::SB_BASE_INDEN2, dec("0"));
        EXPECT_EQ(novembre(), 0);
        EXPECT_EQ(voce("INDEN2"), c.inden2);
        EXPECT_EQ(baseSBuste(), c.base);
    }
}

TEST_F(IndennitaUnaTantum, NovembreSommaLeAltreBusteDelMese) {
    // An additional payslip of November with 700.00 (its own 13th-month accrual 100.00 left out)
    // and the base payslip's 900.00: 1,500.00 in the month, due; with 800.00 more, not due.
    dichiarazioneNovembre();
    pds::setIntero(ctx_.busta(), bu::BU_DIPENDENTE, DIPENDENTE);
    bustaRegistrata(DIPENDENTE, 11, 'A', 1, "700.00", {{4, "100.00"}});
    pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec("900.00"));
    EXPECT_EQ(novembre(), 0);
    EXPECT_EQ(voce("INDEN2"), "150.00");
    EXPECT_EQ(baseSBuste(), "1500.00");

    bustaRegistrata(DIPENDENTE, 11, 'A', 2, "800.00", {});
    EXPECT_EQ(novembre(), 0);
    EXPECT_EQ(voce("INDEN2"), "-");
}

TEST_F(IndennitaUnaTantum, NovembreSoloABustaChiusaEConDichiarazione) {
    pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec("1200.00"));
    // Without the declaration nothing is done.
    EXPECT_EQ(novembre(), 0);
    EXPECT_EQ(voce("INDEN2"), "-");
    dichiarazioneNovembre();
    // A period ending on the 20th without termination: nothing.
    mese(11, 20);
    EXPECT_EQ(novembre(), 0);
    EXPECT_EQ(voce("INDEN2"), "-");
    EXPECT_EQ(baseSBuste(), "0.00");
    // Terminated on the 20th: the payslip closes the month.
    pds::setData(ctx_.busta(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2022, 11, 20));
    EXPECT_EQ(novembre(), 0);
    EXPECT_EQ(voce("INDEN2"), "150.00");
    // Another month or year: nothing.
    for (auto [anno, m] : {std::pair{2022, 10}, {2023, 11}}) {
        sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], 1);
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, anno);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, m);
        EXPECT_EQ(novembre(), 0);
        EXPECT_EQ(voce("INDEN2"), "-");
    }
}

TEST_F(IndennitaUnaTantum, NovembreRigaLiberaRifattaRigaBloccataLasciata) {
    dichiarazioneNovembre();
    pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec("2000.00"));
    // The engine's own row of an earlier run goes when the pay is above the limit.
    prova::riga(ctx_.get(), 1, 'C', 10508, "INDEN2");
    importoRiga(1, "150.00");
    EXPECT_EQ(novembre(), 0);
    EXPECT_EQ(voce("INDEN2"), "-");
    EXPECT_EQ(baseSBuste(), "2000.00");
    // The user's locked item stays, and the S data keep the base of the run that set it.
    prova::riga(ctx_.get(), 1, 'C', 10508, "INDEN2");
    importoRiga(1, "150.00");
    pds::setLettera(ctx_->righeCausali[1], rcb::RCB_BLOCCATA, 1);
    pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec("1000.00"));
    EXPECT_EQ(novembre(), 0);
    EXPECT_EQ(voce("INDEN2"), "150.00 bloccata");
    EXPECT_EQ(baseSBuste(), "2000.00");
}

TEST_F(IndennitaUnaTantum, NovembreAvvisiSoloConMessaggiEUnaVolta) {
    dichiarazioneNovembre();
    pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec("2000.00"));
    {
        // The INPS driver's call: no message.
        testing::PromptScriptato prompt;
        EXPECT_EQ(novembre(0), 0);
    }
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso,
                  "eccedente l'importo di 1.538 euro.\nSe si ritiene");
    EXPECT_EQ(novembre(1), 0);
    EXPECT_EQ(novembre(1), 0);
    // The pay cleared without covered events: the hint of the locked item only for an employee in
    // force.
    pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec("0"));
    pds::setLettera(ctx_->anagraficaDipendente, di::DIP_CLASSE_LAVORATORE, '2');
    prompt.atteso(base::GenereMessaggio::Avviso, "contribuzione figurativa da parte dell'INPS.");
    EXPECT_EQ(novembre(1), 0);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(prompt.mostrati().back().testo.find("10508"), std::string::npos);
}

TEST_F(IndennitaUnaTantum, LuglioConRiduzioneInAltraPosizione) {
    // The worker's other position 30 had item 10465 in March 2022.
    dichiarazioneLuglio();
    mese(7, 31);
    posizione(DIPENDENTE);
    posizione(30);
    bustaRegistrata(30, 3, 'B', 0, "1800.00", {{1, "1800.00"}, {RIDUZIONE, "-14.40"}});
    sbIndennitaUnaTantumINDENN(ctx_.get(), ctx_.busta(), ctx_->anagraficaDipendente,
                               ctx_->recordDitta);
    EXPECT_EQ(voce("INDENN"), "200.00 bloccata");
}

TEST_F(IndennitaUnaTantum, LuglioGiaPagataAGiugnoOSenzaRiduzione) {
    dichiarazioneLuglio();
    mese(7, 31);
    posizione(DIPENDENTE);
    auto luglio = [&] {
        sbIndennitaUnaTantumINDENN(ctx_.get(), ctx_.busta(), ctx_->anagraficaDipendente,
                                   ctx_->recordDitta);
    };
    {
        // Without a reduction in the half-year: the warning, once in the calculation.
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Avviso,
                      "inserire la causale blindata 10498 in busta.");
        luglio();
        luglio();
        EXPECT_EQ(voce("INDENN"), "-");
    }
    // Reduced in May, but June already paid INDENN: nothing set, nothing shown.
    bustaRegistrata(DIPENDENTE, 5, 'B', 0, "1500.00", {{RIDUZIONE, "-12.00"}});
    bustaRegistrata(DIPENDENTE, 6, 'B', 0, "1500.00", {{10498, "200.00"}});
    ctx_->indennitaUnaTantum = IndennitaUnaTantumContesto{};
    testing::PromptScriptato prompt;
    luglio();
    EXPECT_EQ(voce("INDENN"), "-");
}

TEST_F(IndennitaUnaTantum, LuglioRiduzioneDopoIl23GiugnoNonConta) {
    // A position hired on 24 June 2022 carries the reduction: it does not count.
    dichiarazioneLuglio();
    mese(7, 31);
    posizione(DIPENDENTE);
    bustaRegistrata(DIPENDENTE, 6, 'B', 0, "1500.00", {{RIDUZIONE, "-3.00"}});
    int giugno = 0;
    pds::Record d(di::tracciato);
    d.setIntero(di::DIP_NUMERO, DIPENDENTE);
    EXPECT_EQ(fnEsoneroPrimoSemestre2022(1, d.dati(), &giugno), 1);
    testing::creaArchivio("buste", std::string(DIR) + "buste");
    pds::Record b(bu::tracciato);
    b.setTesto(bu::BU_TIPO, "B");
    b.setIntero(bu::BU_ANNO, 2022);
    b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
    b.setIntero(bu::BU_MESE, 6);
    b.setTesto(bu::BU_GENERE, "B");
    pds::setData(b.dati(), bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2022, 6, 24));
    ASSERT_EQ(testing::aggiungiRecord(std::string(DIR) + "buste", b.immagine()), 0);
    EXPECT_EQ(fnEsoneroPrimoSemestre2022(1, d.dati(), &giugno), 0);
    EXPECT_EQ(giugno, 0);
}

TEST_F(IndennitaUnaTantum, AvvisoDallaBustaAggiuntiva) {
    // The base payslip of November paid INDEN2 and closed the month.
    bustaRegistrata(DIPENDENTE, 11, 'B', 0, "1400.00", {{1, "1400.00"}, {10508, "150.00"}}, 30);
    pds::Record a(bu::tracciato);
    a.setIntero(bu::BU_ANNO, 2022);
    a.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
    a.setIntero(bu::BU_MESE, 11);
    a.setTesto(bu::BU_GENERE, "A");
    a.setTesto(bu::BU_BASE_N, "N");
    {
        // An additional payslip without taxable pay: nothing.
        testing::PromptScriptato prompt;
        CausaleDL144_2022_sbEsisteCausale(1, a.dati());
    }
    pds::setDec(a.dati(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec("300.00"));
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso, "tasto \"Ricalcola busta\".");
    CausaleDL144_2022_sbEsisteCausale(1, a.dati());
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
