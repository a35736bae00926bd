// The care leave of a disabled relative (CON151) on a clerk's March 2024 payslip: leave from 4 to
// 15 March, 12 calendar days paid at 100 % of the daily pay of the last usable month before the
// leave. Daily pay = (gross pay of that month + the 13th and 14th accruals of the month) x 12 /
// 366 (2024 is a leap year), held to the daily ceiling of the leave, 55,839.00 / 366 = 152.56557.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/causali/causale_con151.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/prospetto_congedo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace rcb = pds::riga_causale_busta;
namespace tc = pds::tabco;
namespace te = pds::tabe;
namespace tq = pds::tabqu;
using core::Dec;
using testing::dec;

constexpr int DIPENDENTE = 12;
constexpr int TABELLA = 7;  // the employee's INPS indemnity table
constexpr int QUALIFICA = 2;
constexpr int CON151 = 151;
constexpr int PREAV = 60;
constexpr int CIGOR = 40;
constexpr int INAOMT = 70;

class CausaleCon151 : public ::testing::Test {
  protected:
    CausaleCon151() {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(CON151, "CON151", '+', 'G'),
                                  prova::definizione(PREAV, "PREAV ", '+', 'M'),
                                  prova::definizione(CIGOR, "CIGOR ", '+', 'H'),
                                  prova::definizione(INAOMT, "INAOMT", '+', 'G')});
        for (const char* a : {"buste", "cbuste", "dip"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"tabco", "tabe", "tabqu"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // The indemnity table: gross pay of the month (method '0'), additional pays counted.
        std::string t(2048, ' ');
        pds::setLettera(t, tc::TC_TIPO, '3');
        pds::setIntero(t, tc::TC_CONTRATTO_NUMERO, TABELLA);
        pds::setLettera(t, tc::TC_LIVELLO, 'I');
        pds::setLettera(t, tc::TC_METODO_PROSPETTO_CON151, '0');
        pds::setLettera(t, tc::TC_MENSILITA_CON151, 'S');
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", t), 0);
        std::string g(2048, '\0');
        pds::setLettera(g, te::TE_TIPO, te::TIPO_OPZIONI_GENERALI);
        pds::setIntero(g, te::TE_NUMERO, 1);
        pds::setDec(g, te::TE_IMPORTO_MC1, dec("55839.00"));
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", g), 0);
        std::string q(2048, '\0');
        pds::setLettera(q, tq::TQ_TIPO, '2');
        pds::setIntero(q, tq::TQ_CODICE, QUALIFICA);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q), 0);

        char* a = ctx->anagraficaDipendente;
        pds::setIntero(a, di::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(a, di::DIP_ANNO, 2024);
        pds::setIntero(a, di::DIP_TABELLA_INDENNITA, TABELLA);
        pds::setIntero(a, di::DIP_QUALIFICA, QUALIFICA);
        pds::setDec(a, di::DIP_ORE_GIORNALIERE, dec("8"));
        // The employee's master of each year the cases' payslips belong to.
        for (const int anno : {2023, 2024}) {
            pds::Record m(di::tracciato);
            m.setTesto(di::DIP_TIPO, "A");
            m.setIntero(di::DIP_NUMERO, DIPENDENTE);
            m.setIntero(di::DIP_ANNO, anno);
            m.setIntero(di::DIP_TABELLA_INDENNITA, TABELLA);
            m.setIntero(di::DIP_QUALIFICA, QUALIFICA);
            EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", m.immagine()), 0);
        }
        std::memcpy(ctx->tabelle.codiceRetribuzioneQualifica, "I1", 2);

        char* b = ctx.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setData(b, bu::BU_DATA, core::numeroGiorno(2024, 3, 31));
        pds::setDec(b, bu::BU_RETRIBUZIONE_MENSILE, dec("2150.00"));
        // The month's 13th and 14th accruals of the commerce contract: 2,150.00 / 12 each.
        pds::setDec(ctx->altriDatiBusta, ab::AB_IMPORTI_FSTA, dec("179.17"), 0);
        pds::setDec(ctx->altriDatiBusta, ab::AB_IMPORTI_FSTA, dec("179.17"), 1);
    }
    ~CausaleCon151() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }

    // A stored base payslip of the employee with its worked days, gross pay and stored items.
    void busta(int anno, int mese, int giorni, const char* lordo,
               const std::vector<std::pair<int, const char*>>& voci = {}) {
        pds::Record p(bu::tracciato);
        p.setTesto(bu::BU_TIPO, "B");
        p.setIntero(bu::BU_ANNO, anno);
        p.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        p.setIntero(bu::BU_MESE, mese);
        p.setTesto(bu::BU_GENERE, "B");
        p.setIntero(bu::BU_NUMERO, 0);
        p.setIntero(bu::BU_GIORNI, giorni);
        pds::setDec(p.dati(), bu::BU_TOTALE_LORDO, dec(lordo));
        pds::setLettera(p.dati(), bu::BU_MALATTIA, 'N');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", p.immagine()), 0);
        pds::Record c(cb::tracciato);
        prova::copiaChiave(c.dati(), p.dati(), 'C');
        for (std::size_t i = 0; i < voci.size(); ++i) {
            const int k = static_cast<int>(i);
            pds::setIntero(c.dati(), cb::CB_CODICE, voci[i].first, k);
            pds::setLettera(c.dati(), cb::CB_SEGNO, 'C', k);
            pds::setDec(c.dati(), cb::CB_IMPORTO, dec(voci[i].second), k);
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    }
    // The CON151 row of the leave, by the day or by the hour, at 100 %.
    char* rigaCongedo(char unita, const char* quantita) {
        prova::riga(ctx.get(), 0, 'C', CON151, "CON151");
        char* r = riga(ctx.get(), 0);
        pds::setLettera(r, rcb::RCB_UNITA, unita);
        pds::setDec(r, rcb::RCB_ORE, dec(quantita));
        pds::setDec(r, rcb::RCB_PERCENTUALE, dec("100"));
        pds::setData(r, rcb::RCB_DATA_INIZIO, core::numeroGiorno(2024, 3, 4));
        pds::setData(r, rcb::RCB_DATA_FINE, core::numeroGiorno(2024, 3, 15));
        return r;
    }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(CausaleCon151, GiornalieraDalMeseDiRiferimentoEMassimale) {
    struct Caso {
        const char* perche;
        std::vector<std::pair<int, int>> mesi;  // stored payslips: year, month
        const char* lordoFebbraio;
        char unita;
        const char* quantita;
        const char* unitaria;
        const char* importo;
        bool massimale;
        int anno = 2024;  // the year of the March payslip
    };
    const Caso casi[] = {
        // (2,150.00 + 358.34) x 12 / 366 = 82.24066; x 12 days = 986.88792.
        {"febbraio, a giorni", {{2024, 2}}, "2150.00", 'G', "12", "82.24066", "986.89", false},
        // 82.24066 / 8 hours = 10.28008; x 96 hours = 986.88768.
        {"febbraio, a ore", {{2024, 2}}, "2150.00", 'H', "96", "10.28008", "986.89", false},
        // (6,000.00 + 358.34) x 12 / 366 = 208.46984: over the ceiling, 12 x 152.56557.
        {"oltre il massimale", {{2024, 2}}, "6000.00", 'G', "12", "152.56557", "1830.79", true},
        // (4,294.91 + 358.34) x 12 / 366 = 55,839.00 / 366 = 152.56557: equal to the ceiling, which
        // is told to the user all the same.
        {"pari al massimale", {{2024, 2}}, "4294.91", 'G', "12", "152.56557", "1830.79", true},
        // 2023 is not a leap year: (2,150.00 + 358.34) x 12 / 365 = 82.46597; x 12 = 989.59164.
        {"anno di 365 giorni",
         {{2023, 2}},
         "2150.00",
         'G',
         "12",
         "82.46597",
         "989.59",
         false,
         2023},
        // No payslip in the three years before: the March ordinary pay, 2,150.00 x 12 / 366.
        {"nessun mese utile", {}, nullptr, 'G', "12", "70.49180", "845.90", false},
        // A payslip older than three years is not searched.
        {"busta del 2020", {{2020, 12}}, nullptr, 'G', "12", "70.49180", "845.90", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        for (const char* a : {"/usr/pag/0001/buste", "/usr/pag/0001/cbuste"}) {
            isam::rilasciaArchivio(a);
            testing::creaArchivio(std::string(a).substr(14), a);
        }
        pds::setIntero(ctx.busta(), bu::BU_ANNO, c.anno);
        pds::setData(ctx.busta(), bu::BU_DATA, core::numeroGiorno(c.anno, 3, 31));
        ctx->annoRiferimento = c.anno;
        for (const auto& [anno, mese] : c.mesi)
            busta(anno, mese, 26, c.lordoFebbraio != nullptr ? c.lordoFebbraio : "2100.00");
        char* r = rigaCongedo(c.unita, c.quantita);
        testing::PromptScriptato prompt;
        if (c.massimale) prompt.atteso(base::GenereMessaggio::Avviso, "di Euro 152,57.");
        sbCalcolaCausaleCON151(ctx.get(), 0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).testo(), dec(c.unitaria).testo());
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO).testo(), dec(c.importo).testo());
        EXPECT_EQ(pds::lettera(r, rcb::RCB_BLOCCATA), 1);
    }
}

// The month before the leave is passed over when it holds a CON151 item of its own, or only wage
// supplement; the search goes on to January.
TEST_F(CausaleCon151, MesiEsclusiDallaRicerca) {
    struct Caso {
        const char* perche;
        int giorniFebbraio;
        std::vector<std::pair<int, const char*>> vociFebbraio;
    };
    const Caso casi[] = {
        {"congedo anche a febbraio", 26, {{CON151, "500.00"}}},
        {"febbraio in sola cassa integrazione", 0, {{CIGOR, "0"}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        for (const char* a : {"/usr/pag/0001/buste", "/usr/pag/0001/cbuste"}) {
            isam::rilasciaArchivio(a);
            testing::creaArchivio(std::string(a).substr(14), a);
        }
        busta(2024, 1, 26, "2100.00");
        busta(2024, 2, c.giorniFebbraio, "2150.00", c.vociFebbraio);
        char* r = rigaCongedo('G', "12");
        sbCalcolaCausaleCON151(ctx.get(), 0);
        // (2,100.00 + 358.34) x 12 / 366 = 80.60131; x 12 = 967.21572.
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).testo(), dec("80.60131").testo());
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO).testo(), dec("967.22").testo());
    }
}

TEST_F(CausaleCon151, RigaSenzaImportoOSenzaTabella) {
    // No usable month and no ordinary pay: the row goes.
    pds::setDec(ctx.busta(), bu::BU_RETRIBUZIONE_MENSILE, Dec{});
    rigaCongedo('G', "12");
    sbCalcolaCausaleCON151(ctx.get(), 0);
    EXPECT_EQ(leggiParola(riga(ctx.get(), 0), rcb::RCB_CODICE), 0);
    // Without an indemnity table, and no host to choose one, the row stays as it was.
    pds::setIntero(ctx->anagraficaDipendente, di::DIP_TABELLA_INDENNITA, 0);
    char* r = rigaCongedo('G', "12");
    pds::setDec(r, rcb::RCB_IMPORTO, dec("100.00"));
    sbCalcolaCausaleCON151(ctx.get(), 0);
    EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO).testo(), dec("100.00").testo());
}

// The employee's master of the reference payslip's year cannot be read: the statement's amounts
// are unknown, and the row is not valued on the additional pays alone ((0 + 358.34) x 12 / 366 =
// 11.74886 a day): it stays as it was entered.
TEST_F(CausaleCon151, SenzaImportiDelProspettoLaRigaResta) {
    isam::rilasciaArchivio("/usr/pag/0001/dip");
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    busta(2024, 2, 26, "2150.00");
    char* r = rigaCongedo('G', "12");
    pds::setDec(r, rcb::RCB_IMPORTO, dec("100.00"));
    sbCalcolaCausaleCON151(ctx.get(), 0);
    EXPECT_EQ(leggiParola(r, rcb::RCB_CODICE), CON151);
    EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).testo(), Dec{}.testo());
    EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO).testo(), dec("100.00").testo());
}

// The stored items of a payslip by category: sums of amounts and tests of presence.
TEST_F(CausaleCon151, VociDellaBustaPerCategoria) {
    busta(2024, 2, 26, "2150.00", {{PREAV, "300.00"}, {CIGOR, "80.00"}, {INAOMT, "120.00"}});
    pds::Record b(bu::tracciato);
    b.setTesto(bu::BU_TIPO, "B");
    b.setIntero(bu::BU_ANNO, 2024);
    b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
    b.setIntero(bu::BU_MESE, 2);
    b.setTesto(bu::BU_GENERE, "B");
    b.setIntero(bu::BU_GIORNI, 26);
    const struct {
        int categoria;
        int esito;
        const char* somma;
    } casi[] = {{VOCI_PREAVVISO, 0, "300.00"}, {VOCI_MALATTIA_INPS, 0, "120.00"},
                {VOCI_MALATTIA_DITTA, 0, "0"}, {VOCI_CIG, 1, "0"},
                {VOCI_CON151, 0, "0"},         {VOCI_SOLIDARIETA, 0, "0"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.categoria);
        char somma[7];
        Dec{}.salva(somma, 7);
        EXPECT_EQ(fnSommaCausaliBustaPerCategoria(b.dati(), somma, c.categoria), c.esito);
        EXPECT_EQ(Dec::carica(somma, 7).testo(), dec(c.somma).testo());
    }
    EXPECT_EQ(fnIsBustaSoloCig(b.dati()), 0);  // worked days
}

}  // namespace
}  // namespace kal::payslip
