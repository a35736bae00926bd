// The contract-table visitors: which contract and company items enter the payslip's rows (the
// filters by definition, payslip number, fund, row letter, frequency and apprentice interval),
// the amounts the rows take, the totals of the contract's items, the period records of a month
// and the list of minimum-pay expiries; and a full grid that takes nothing more.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/testata/visite_contratto.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace tv = pds::tabco_voci;
namespace f = prova::rcb;
namespace bu = pds::buste;

std::string vuoto() { return std::string(tv::LUNGHEZZA, '\0'); }

std::string voceContratto(int codice, char tipoRiga, const char* primo, const char* secondo,
                          int intervallo = 1, int mese = 0, int anno = 0) {
    std::string r = vuoto();
    pds::setIntero(r, tv::TV_CAU_CAUSALE, codice);
    pds::setLettera(r, tv::TV_CAU_TIPO_RIGA, tipoRiga);
    pds::setDec(r, tv::TV_CAU_PRIMO_IMPORTO, testing::dec(primo));
    pds::setDec(r, tv::TV_CAU_SECONDO_IMPORTO, testing::dec(secondo));
    pds::setIntero(r, tv::TV_CAU_INTERVALLO, intervallo);
    pds::setIntero(r, tv::TV_CAU_MESE, mese);
    pds::setIntero(r, tv::TV_CAU_ANNO, anno);
    return r;
}

std::string voceApprendista(int codice, char tipoRiga, const char* importo, int selettore,
                            char percentuale = ' ') {
    std::string r = vuoto();
    pds::setIntero(r, tv::TV_CAA_CAUSALE, codice);
    pds::setLettera(r, tv::TV_CAA_TIPO_RIGA, tipoRiga);
    pds::setDec(r, tv::TV_CAA_IMPORTO, testing::dec(importo));
    pds::setLettera(r, tv::TV_CAA_PERCENTUALE, percentuale);
    pds::setIntero(r, tv::TV_CAA_SELETTORE, selettore);
    return r;
}

class VisiteContratto : public ::testing::Test {
  protected:
    VisiteContratto() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        pds::Record superminimo = prova::definizione(7, "SUPERM", '+', 'M');
        pds::setDec(superminimo.dati(), pds::causa::CA_PERCENTUALE_PROPOSTA, testing::dec("100"));
        prova::scriviDefinizioni({prova::definizione(1, "PAGBAS", '+', 'M'), superminimo,
                                  prova::definizione(8, "ELDISA", '+', 'M'),
                                  prova::definizione(9, "STRAOR", '+', 'H'),
                                  prova::definizione(31, "FRIPRE", '+', 'M')});
        pds::setIntero(filtro, tv::TV_INT_NUMERO, 2);
        pds::setDec(filtro, tv::TV_INT_PERCENTUALE, testing::dec("70"));
    }
    StatoVisitaContratto stato(char tipoRiga, int indice = 0) {
        StatoVisitaContratto s;
        s.tipoRiga = tipoRiga;
        s.indice = indice;
        s.ctx = ctx.get();
        s.filtro = 1;
        s.recordFiltro = filtro.data();
        return s;
    }
    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    std::string filtro = vuoto();
};

TEST_F(VisiteContratto, LeVociDelContrattoNelleRighe) {
    StatoVisitaContratto s = stato('T');
    std::string paga = voceContratto(1, 'T', "1650.30", "0");
    EXPECT_EQ(fnVisitaCausaleContratto(paga.data(), &s), 3);
    // A header item without amounts takes the definition's default.
    std::string superminimo = voceContratto(7, 'T', "0", "0");
    EXPECT_EQ(fnVisitaCausaleContratto(superminimo.data(), &s), 3);
    std::string conImporto = voceContratto(1, 'T', "0", "120.50");
    EXPECT_EQ(fnVisitaCausaleContratto(conImporto.data(), &s), 3);
    ASSERT_EQ(s.indice, 3);
    EXPECT_EQ(codiceRiga(ctx.get(), 0), 1);
    EXPECT_EQ(pds::lettera(riga(ctx.get(), 0), f::RCB_TIPO), 'T');
    EXPECT_EQ(testing::importo(riga(ctx.get(), 0), f::RCB_PERCENTUALE), "1650.30");
    EXPECT_EQ(pds::lettera(riga(ctx.get(), 0), f::RCB_BLOCCATA), 0);
    EXPECT_EQ(testing::importo(riga(ctx.get(), 1), f::RCB_PERCENTUALE), "100.00");
    EXPECT_EQ(testing::importo(riga(ctx.get(), 2), f::RCB_IMPORTO_UNITARIO), "120.50");
    EXPECT_EQ(pds::lettera(riga(ctx.get(), 2), f::RCB_BLOCCATA), 1);

    // Left out, with the grid unchanged.
    const std::string prima = prova::griglia(ctx.get());
    pds::setIntero(ctx.busta(), bu::BU_MESE, 4);
    struct Caso {
        std::string record;
        const char* perche;
    };
    const Caso casi[] = {
        {voceContratto(99, 'T', "1", "0"), "no definition"},
        {voceContratto(1, 'C', "1", "0"), "another row letter"},
        {voceContratto(1, 'T', "1", "0", 3), "month 4 not a multiple of 3"},
        {voceContratto(1, 'T', "1", "0", 0, 5), "another month"},
        {voceContratto(1, 'T', "1", "0", 0, 4, 2023), "another year"},
        {voceContratto(1, 'T', "1", "0", 0, 0), "neither frequency nor month"},
    };
    for (const Caso& c : casi) {
        std::string r = c.record;
        EXPECT_EQ(fnVisitaCausaleContratto(r.data(), &s), 3) << c.perche;
        EXPECT_EQ(s.indice, 3) << c.perche;
    }
    EXPECT_EQ(prova::griglia(ctx.get()), prima);
    std::string nelMese = voceContratto(1, 'T', "1", "0", 0, 4, 2024);
    EXPECT_EQ(fnVisitaCausaleContratto(nelMese.data(), &s), 3);
    EXPECT_EQ(s.indice, 4);
}

TEST_F(VisiteContratto, RegoleDelleBusteSuccessiveAggiuntiveEWelfare) {
    // On a further payslip of the month, a monthly ordinary item is not paid again; an hourly one
    // is.
    pds::setIntero(ctx.busta(), bu::BU_NUMERO, 1);
    StatoVisitaContratto s = stato('C');
    std::string mensile = voceContratto(7, 'C', "0", "50");
    std::string oraria = voceContratto(9, 'C', "0", "18");
    EXPECT_EQ(fnVisitaCausaleContratto(mensile.data(), &s), 3);
    EXPECT_EQ(fnVisitaCausaleContratto(oraria.data(), &s), 3);
    EXPECT_EQ(s.indice, 1);
    EXPECT_EQ(codiceRiga(ctx.get(), 0), 9);

    // The disability element stays off the 13th month's payslip.
    pds::setIntero(ctx.busta(), bu::BU_NUMERO, 0);
    pds::setLettera(ctx.busta(), bu::BU_GENERE, 'A');
    pds::setLettera(ctx.busta(), bu::BU_SOTTOGENERE, 'T');
    std::string disabili = voceContratto(8, 'C', "0", "25");
    EXPECT_EQ(fnVisitaCausaleContratto(disabili.data(), &s), 3);
    EXPECT_EQ(s.indice, 1);

    // Welfare items before 2020, told once; the totals do not apply the welfare rule.
    pds::setLettera(ctx.busta(), bu::BU_GENERE, 'B');
    pds::setLettera(ctx.busta(), bu::BU_SOTTOGENERE, ' ');
    pds::setIntero(ctx.busta(), bu::BU_ANNO, 2019);
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso, "prima di Gennaio  2020");
    std::string welfare = voceContratto(31, 'C', "0", "200");
    EXPECT_EQ(fnVisitaCausaleContratto(welfare.data(), &s), 3);
    EXPECT_EQ(fnVisitaCausaleContratto(welfare.data(), &s), 3);
    EXPECT_EQ(s.indice, 1);
    EXPECT_TRUE(prompt.esaurito());
    char totale[7] = {};
    s.totale = totale;
    EXPECT_EQ(fnVisitaTotaleCausaleContratto(welfare.data(), &s), 3);
    EXPECT_EQ(fnVisitaTotaleCausaleContratto(oraria.data(), &s), 3);
    EXPECT_EQ(core::Dec::carica(totale, 7).testo(2), "218.00");
    EXPECT_EQ(s.indice, 1);
}

TEST_F(VisiteContratto, VociDegliApprendistiPerIntervallo) {
    StatoVisitaContratto s = stato('C');
    struct Caso {
        int selettore;
        char percentuale;
        const char* importo;
        bool ammessa;
    };
    // The filter is interval 2 at 70%.
    const Caso casi[] = {
        {0, ' ', "100.00", true},  // every interval, whole amount
        {2, ' ', "100.00", true},  // this interval
        {2, 'P', "70.00", true},   // this interval, by its percentage
        {3, 'P', "", false},       // another interval
        {0, 'P', "100.00", true},  // no interval named: no percentage
    };
    char totale[7] = {};
    for (const Caso& c : casi) {
        const int prima = s.indice;
        std::string r = voceApprendista(9, 'C', "100", c.selettore, c.percentuale);
        EXPECT_EQ(fnVisitaCausaleContrattoApprendista(r.data(), &s), 3);
        ASSERT_EQ(s.indice, prima + (c.ammessa ? 1 : 0)) << c.selettore << c.percentuale;
        if (c.ammessa) {
            EXPECT_EQ(testing::importo(riga(ctx.get(), prima), f::RCB_IMPORTO_UNITARIO), c.importo)
                << c.selettore << c.percentuale;
        }
        s.totale = totale;
        EXPECT_EQ(fnVisitaTotaleCausaleContrattoApprendista(r.data(), &s), 3);
        s.totale = nullptr;
    }
    EXPECT_EQ(core::Dec::carica(totale, 7).testo(2), "370.00");
}

TEST_F(VisiteContratto, VociAggiunteDallAzienda) {
    StatoVisitaContratto s = stato('T');
    std::string r = vuoto();
    pds::setIntero(r, tv::TV_AZI_CAUSALE, 7);
    pds::setLettera(r, tv::TV_AZI_TIPO_RIGA, 'T');
    pds::setDec(r, tv::TV_AZI_IMPORTO, testing::dec("85.40"));
    pds::setIntero(r, tv::TV_AZI_INTERVALLO, 3);  // quarterly: March yes
    EXPECT_EQ(fnVisitaCausaleAzienda(r.data(), &s), 3);
    ASSERT_EQ(s.indice, 1);
    EXPECT_EQ(testing::importo(riga(ctx.get(), 0), f::RCB_PERCENTUALE), "100.00");
    EXPECT_EQ(testing::importo(riga(ctx.get(), 0), f::RCB_IMPORTO_UNITARIO), "85.40");
    pds::setIntero(r, tv::TV_AZI_INTERVALLO, 2);
    EXPECT_EQ(fnVisitaCausaleAzienda(r.data(), &s), 3);
    EXPECT_EQ(s.indice, 1);

    // The apprentice form goes on the first payslip of the month only.
    std::string a = vuoto();
    pds::setIntero(a, tv::TV_AZA_CAUSALE, 9);
    pds::setLettera(a, tv::TV_AZA_TIPO_RIGA, 'T');
    pds::setDec(a, tv::TV_AZA_IMPORTO, testing::dec("40"));
    pds::setIntero(a, tv::TV_AZA_SELETTORE, 2);
    pds::setIntero(a, tv::TV_AZA_MESE, 3);
    EXPECT_EQ(fnVisitaCausaleAziendaApprendista(a.data(), &s), 3);
    EXPECT_EQ(s.indice, 2);
    EXPECT_EQ(testing::importo(riga(ctx.get(), 1), f::RCB_IMPORTO_UNITARIO), "40.00");
    pds::setIntero(ctx.busta(), bu::BU_NUMERO, 1);
    EXPECT_EQ(fnVisitaCausaleAziendaApprendista(a.data(), &s), 3);
    pds::setIntero(ctx.busta(), bu::BU_NUMERO, 0);
    pds::setIntero(a, tv::TV_AZA_SELETTORE, 1);
    EXPECT_EQ(fnVisitaCausaleAziendaApprendista(a.data(), &s), 3);
    EXPECT_EQ(s.indice, 2);
}

TEST_F(VisiteContratto, LaGrigliaPienaNonRicevePiuVoci) {
    StatoVisitaContratto s = stato('T', riga_causale::NUMERO_RIGHE);
    const std::string prima = prova::griglia(ctx.get());
    std::string r = voceContratto(1, 'T', "1650", "0");
    EXPECT_EQ(fnVisitaCausaleContratto(r.data(), &s), 2);
    EXPECT_EQ(s.grigliaPiena, 1);
    EXPECT_EQ(s.indice, riga_causale::NUMERO_RIGHE);
    std::string a = voceApprendista(9, 'T', "40", 0);
    EXPECT_EQ(fnVisitaCausaleContrattoApprendista(a.data(), &s), 2);
    EXPECT_EQ(prova::griglia(ctx.get()), prima);
    // The work row past the grid is not the caller's either.
    EXPECT_EQ(codiceRiga(ctx.get(), riga_causale::NUMERO_RIGHE), 0);
}

std::string periodo(int gruppo, int anno, int mese, int giorno) {
    std::string r = vuoto();
    pds::setIntero(r, tv::TV_PER_GRUPPO, gruppo);
    pds::setData(r, tv::TV_PER_DATA, core::numeroGiorno(anno, mese, giorno));
    return r;
}

TEST(VisitePeriodoContratto, PeriodoDelMeseEScadenzeDeiMinimi) {
    StatoVisitaPeriodo s;
    s.anno = 2024;
    s.mese = 7;
    std::string gennaio = periodo(4, 2024, 1, 1), luglio = periodo(4, 2024, 7, 1);
    EXPECT_EQ(fnVisitaPeriodoContrattoMese(gennaio.data(), &s), 3);
    EXPECT_EQ(s.trovato, 0);
    EXPECT_EQ(fnVisitaPeriodoContrattoMese(luglio.data(), &s), 2);
    EXPECT_EQ(s.trovato, 1);
    // A record of another contract's group ends the walk before its month is seen.
    StatoVisitaPeriodo altro;
    altro.anno = 2024;
    altro.mese = 7;
    std::string luglioAltro = periodo(5, 2024, 7, 1);
    EXPECT_EQ(fnVisitaPeriodoContrattoMese(gennaio.data(), &altro), 3);
    EXPECT_EQ(fnVisitaPeriodoContrattoMese(luglioAltro.data(), &altro), 2);
    EXPECT_EQ(altro.trovato, 0);

    StatoVisitaPeriodo scadenze;
    std::string r = periodo(4, 2024, 6, 30);
    EXPECT_EQ(fnVisitaScadenzaMinimiRetributivi(r.data(), &scadenze), 3);
    EXPECT_STREQ(scadenze.scadenze[0].testo, " Scadenza minimi retributivi il 30/6/2024.");
    EXPECT_EQ(scadenze.scadenze[0].primoFlag, 1);
    EXPECT_EQ(scadenze.scadenze[0].secondoFlag, 1);
    for (int n = 1; n < MASSIMO_SCADENZE - 1; ++n)
        EXPECT_EQ(fnVisitaScadenzaMinimiRetributivi(r.data(), &scadenze), 3);
    EXPECT_EQ(fnVisitaScadenzaMinimiRetributivi(r.data(), &scadenze), 2);  // the twentieth
    EXPECT_EQ(fnVisitaScadenzaMinimiRetributivi(r.data(), &scadenze), 2);
    EXPECT_EQ(scadenze.numeroScadenze, MASSIMO_SCADENZE);
}

}  // namespace
}  // namespace kal::payslip
