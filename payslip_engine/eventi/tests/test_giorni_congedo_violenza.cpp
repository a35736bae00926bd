// The leave of a woman victim of gender violence (90 working days at most) on a clerk's March 2024
// payslip: the days paid before her employment of the year (numeric sheet), those of her January
// and February payslips (CDVVGG by the day; CDVVHH by the hour over 8 hours a day) and the other
// rows of the March payslip are weighed against the ceiling when a new leave row is entered.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/giorni_congedo_violenza.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace nu = pds::numerica;
namespace rcb = pds::riga_causale_busta;
namespace te = pds::tabe;
using testing::dec;

constexpr int DIPENDENTE = 12;
constexpr int CDVVGG = 301;
constexpr int CDVVHH = 302;

class GiorniCongedoViolenza : public ::testing::Test {
  protected:
    GiorniCongedoViolenza() {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(CDVVGG, "CDVVGG", '+', 'G'),
                                  prova::definizione(CDVVHH, "CDVVHH", '+', 'H')});
        for (const char* a : {"buste", "cbuste", "dip"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        char* b = ctx.busta();
        pds::setDec(b, bu::BU_ORE_GIORNALIERE, dec("8"));
    }
    ~GiorniCongedoViolenza() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }

    void massimo(int giorni) {
        std::string g(2048, '\0');
        pds::setLettera(g, te::TE_TIPO, te::TIPO_OPZIONI_GENERALI);
        pds::setIntero(g, te::TE_NUMERO, 1);
        pds::setIntero(g, te::TE_1_GIORNI_CONGEDO_VIOLENZA, giorni);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", g), 0);
    }
    void scheda(const char* giorniPrima) {
        pds::Record n(nu::tracciato);
        n.setTesto(nu::NU_TIPO, "N");
        n.setIntero(nu::NU_NUMERO, DIPENDENTE);
        n.setIntero(nu::NU_ANNO, 2024);
        pds::setDec(n.dati(), nu::NU_GIORNI_CONGEDO_VIOLENZA, dec(giorniPrima));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", n.immagine()), 0);
    }
    // A stored base payslip of 2024 with one leave item and its quantity.
    void busta(int mese, int causale, const char* quantita) {
        pds::Record p(bu::tracciato);
        p.setTesto(bu::BU_TIPO, "B");
        p.setIntero(bu::BU_ANNO, 2024);
        p.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        p.setIntero(bu::BU_MESE, mese);
        p.setTesto(bu::BU_GENERE, "B");
        p.setIntero(bu::BU_NUMERO, 0);
        pds::setDec(p.dati(), bu::BU_ORE_GIORNALIERE, dec("8"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", p.immagine()), 0);
        pds::Record c(cb::tracciato);
        prova::copiaChiave(c.dati(), p.dati(), 'C');
        pds::setIntero(c.dati(), cb::CB_CODICE, causale, 0);
        pds::setDec(c.dati(), cb::CB_QUANTITA, dec(quantita), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    }
    void rigaCongedo(int n, int causale, const char* quantita) {
        prova::riga(ctx.get(), n, 'C', causale, causale == CDVVGG ? "CDVVGG" : "CDVVHH");
        pds::setDec(riga(ctx.get(), n), rcb::RCB_ORE, dec(quantita));
    }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(GiorniCongedoViolenza, AvvisoAlMassimo) {
    struct Caso {
        const char* perche;
        int massimo;            // working days of the general table
        const char* scheda;     // days paid outside the year's payslips
        const char* marzoOre;   // hours of the March CDVVHH row besides the one entered
        const char* messaggio;  // part of the warning, or null for none
    };
    // Already paid: sheet + January 20 days + February 40 hours / 8 = 5 days.
    const Caso casi[] = {
        // 60 + 20 + 5 = 85 already; 24 hours / 8 = 3 days on March: 88, within 90.
        {"entro il massimo", 90, "60", "24", nullptr},
        // 85 already; 80 hours / 8 = 10 days on March: 95 over 90, only 90 - 85 = 5 days left.
        {"oltre il massimo", 90, "60", "80",
         "I giorni inseriti in busta sono 10,000.\nIl congedo spetta per un periodo massimo di "
         "90,000 giornate lavorabili.\nE' possibile indennizzare e fruire solo di 5,000 giorni."},
        // 65 + 20 + 5 = 90 already: the ceiling is reached, whatever March holds.
        {"massimo raggiunto", 90, "65", "0",
         "sono 90,000.\nIl congedo spetta per un periodo massimo di 90,000 giornate "
         "lavorabili.\nNon \xe8 possibile indennizzare e fruire di ulteriori giorni."},
        // No ceiling in the table: nothing is checked.
        {"senza massimo", 0, "200", "80", nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        for (const char* a : {"/usr/pag/0001/buste", "/usr/pag/0001/cbuste", "/usr/pag/0001/dip",
                              "/usr/pag/base/tabe"}) {
            isam::rilasciaArchivio(a);
            testing::creaArchivio(std::string(a).substr(std::string(a).rfind('/') + 1), a);
        }
        massimo(c.massimo);
        scheda(c.scheda);
        busta(1, CDVVGG, "20");
        busta(2, CDVVHH, "40");
        rigaCongedo(0, CDVVHH, c.marzoOre);
        // The row being entered counts in none of the totals.
        rigaCongedo(1, CDVVGG, "30");
        testing::PromptScriptato prompt;
        if (c.messaggio != nullptr) prompt.atteso(base::GenereMessaggio::Avviso, c.messaggio);
        sbVerificaGiorniCongedoViolenza(ctx.get(), ctx.busta(), 1);
        EXPECT_TRUE(prompt.esaurito());
    }
}

}  // namespace
}  // namespace kal::payslip
