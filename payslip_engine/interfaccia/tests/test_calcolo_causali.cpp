// The valuation of the pay items: the pay base of a row from the pay elements and the header
// items, the totals kinds that stop at their own totals, the items limited for tax, the quotas of
// an item over its subjection limit, the monthly increase MAGMEN, and a whole valuation that
// gives the same records with and without the calculation log.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "payslip_engine/causali/base_retributiva.hpp"
#include "payslip_engine/causali/causale_cmcdt.hpp"
#include "payslip_engine/causali/effetti_causale.hpp"
#include "payslip_engine/causali/imponibili_causale.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/ferie/ferie_colf_presenze.hpp"
#include "payslip_engine/fondi/quota_cassa_edile_riga.hpp"
#include "payslip_engine/interfaccia/calcolo_causali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/calctrace/area_lavoro_log.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/formule.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace f = prova::rcb;
using testing::dec;
using testing::importo;

class CalcoloCausali : public ::testing::Test {
  public:
    CalcoloCausali() {
        valoriModulo().flagValuta = 1;  // euro
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        // The general table the subjections read.
        testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        std::string generale(2048, '\0');
        pds::setLettera(generale, pds::tabe::TE_TIPO, '1');
        pds::setIntero(generale, pds::tabe::TE_NUMERO, 1);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", generale), 0);
        // A full-time clerk of level C3 of the metalworking industry: 1,993.04 minimum pay and a
        // 150.00 personal allowance, 173 monthly hours, 26 days, 8 hours a day.
        char* a = ctx->anagraficaDipendente;
        pds::setDec(a, di::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setDec(a, di::DIP_ORE_GIORNALIERE, dec("8"));
        ctx->testata.tipoPaga = '1';
        char* b = ctx.busta();
        pds::setDec(b, bu::BU_PAGA_BASE, dec("1993.04"));
        pds::setDec(b, bu::BU_SUPERMINIMO, dec("150"));
        pds::setDec(b, bu::BU_RETRIBUZIONE_MENSILE, dec("2143.04"));
        pds::setDec(b, bu::BU_PAGA_ORARIA, dec("12.38751"));
        pds::setDec(b, bu::BU_PAGA_GIORNALIERA, dec("82.42462"));
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
        pds::setIntero(b, bu::BU_GIORNI, 21);
        pds::setDec(b, bu::BU_GG_ORE_TFR, dec("26"));
    }

    // An ordinary row with its unit, sign and codes, every percentage column at 100.
    char* rigaC(int n, int codice, const std::string& personalizzazione, char unita,
                const char* quantita, char fiscale = '1', char previdenziale = '1') {
        prova::riga(ctx.get(), n, 'C', codice, personalizzazione);
        char* r = ctx->righeCausali[n];
        pds::setLettera(r, f::RCB_TIPO_CALCOLO, 'N');
        pds::setLettera(r, f::RCB_UNITA, unita);
        pds::setLettera(r, f::RCB_SEGNO, '+');
        pds::setDec(r, f::RCB_ORE, dec(quantita));
        pds::setLettera(r, f::RCB_CODICE_FISCALE, fiscale);
        pds::setLettera(r, f::RCB_CODICE_PREVIDENZIALE, previdenziale);
        pds::setLettera(r, f::RCB_CODICE_TFR, '1');
        pds::setLettera(r, f::RCB_CATEGORIA, '0');
        pds::setLettera(r, f::RCB_TIPO_VALORIZZAZIONE, '0');
        pds::setLettera(r, f::RCB_ESPOSIZIONE, '0');
        pds::setTesto(r, f::RCB_DESCRIZIONE, "Voce " + personalizzazione);
        for (int i = 0; i < f::RCB_PERCENTUALI_PAGA.ripetizioni; ++i)
            pds::setDec(r, f::RCB_PERCENTUALI_PAGA, dec("100"), i);
        return r;
    }
    char* rigaT(int n, int codice, const std::string& personalizzazione, const char* importoRiga) {
        prova::riga(ctx.get(), n, 'T', codice, personalizzazione);
        char* r = ctx->righeCausali[n];
        pds::setLettera(r, f::RCB_UNITA, 'M');
        pds::setDec(r, f::RCB_IMPORTO, dec(importoRiga));
        return r;
    }
    ~CalcoloCausali() override { valoriModulo().flagValuta = 0; }
    std::string base() { return core::Dec::carica(ctx->valutazione.baseRiga, 7).testo(5); }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    std::string altri = std::string(3000, '\0');
};

TEST_F(CalcoloCausali, BaseRetributivaDagliElementiEDalleCausaliDiTestata) {
    // Pay elements 1,993.04 + 150.00; a MAGMEN header item of 99.00, then twelve of 10.00 each.
    struct Caso {
        const char* perche;
        const char* personalizzazione;  // of the row valued
        int colonna;                    // a column set apart (-1 none, -2 every header column)
        const char* valore;
        const char* attesa;
    };
    const Caso casi[] = {
        {"every column at 100: the elements and every header item", "STRAOR", -1, "", "2362.04000"},
        {"the superminimo column (3) at 50 halves it", "STRAOR", 2, "50", "2287.04000"},
        {"the first header column at 50 halves the first header item", "STRAOR", 4, "50",
         "2312.54000"},
        {"header columns at 0: only the 11th and later header items enter, whole", "STRAOR", -2,
         "0", "2173.04000"},
        {"a MAGMEN row skips the MAGMEN item, whose column the next item takes", "MAGMEN", 4, "0",
         "2253.04000"},
    };
    for (const Caso& c : casi) {
        for (int n = 0; n < RIGHE_CONTESTO; ++n) sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        rigaT(0, 5, "MAGMEN", "99");
        for (int i = 1; i <= 12; ++i) rigaT(i, 10 + i, "ELEM" + std::to_string(i), "10");
        char* r = rigaC(13, 300, c.personalizzazione, 'H', "10");
        if (c.colonna >= 0) pds::setDec(r, f::RCB_PERCENTUALI_PAGA, dec(c.valore), c.colonna);
        if (c.colonna == -2)
            for (int k = 4; k < 14; ++k) pds::setDec(r, f::RCB_PERCENTUALI_PAGA, dec("0"), k);
        std::memset(ctx->valutazione.baseRiga, 0, 7);
        fnBaseRetributivaCausale(ctx.get(), 13);
        fnBaseRetributivaCausaleElementi(ctx.get(), 13);
        EXPECT_EQ(base(), c.attesa) << c.perche;
    }
}

TEST_F(CalcoloCausali, TotaliDiTipoUnoEDueRaggiungonoSoloIlLoroCampo) {
    for (const char tipo : {'1', '2'}) {
        prova::Contesto pulito;
        pulito->testata.tipoPaga = '1';
        char* r = pulito->righeCausali[0];
        prova::riga(pulito.get(), 0, 'C', 400, "RIMBOR");
        pds::setLettera(r, f::RCB_CATEGORIA, tipo);
        pds::setLettera(r, f::RCB_CODICE_FISCALE, '1');
        pds::setLettera(r, f::RCB_CODICE_PREVIDENZIALE, '1');
        pds::setLettera(r, f::RCB_CODICE_TFR, '1');
        pds::setDec(r, f::RCB_IMPORTO, dec("120.50"));
        pds::setDec(pulito.busta(), bu::BU_IMPORTO_CIG, dec("3"));
        pds::setDec(pulito.busta(), bu::BU_IMPORTO_CIG_2, dec("2"));
        sbImponibileTFRCausale(pulito.get(), altri.data(), 0);
        const char* b = pulito.busta();
        EXPECT_EQ(importo(b, bu::BU_TOTALE_TIPO_1), tipo == '1' ? "120.50" : "0.00");
        EXPECT_EQ(importo(b, bu::BU_TOTALE_TIPO_2), tipo == '2' ? "120.50" : "0.00");
        EXPECT_EQ(importo(b, bu::BU_TOTALE_IMPORTI_CIG), tipo == '2' ? "125.50" : "0.00");
        for (const pds::Campo* campo :
             {&bu::BU_TOTALE_LORDO, &bu::BU_IMPONIBILE_IRPEF, &bu::BU_IMPONIBILE_PREVIDENZIALE,
              &bu::BU_IMPONIBILE_TFR_MESE, &bu::BU_IMPONIBILE_1202})
            EXPECT_EQ(importo(b, *campo), "0.00") << campo->nome << " kind " << tipo;
    }
}

// The payslip's totals are brought to the cent once a row's subjections are applied: a row of
// 3 hours at 33.335 (100.005) leaves the gross total at 100.01.
TEST_F(CalcoloCausali, TotaliArrotondatiDopoLaRiga) {
    prova::Contesto pulito;
    pulito->testata.tipoPaga = '1';
    char* r = pulito->righeCausali[0];
    prova::riga(pulito.get(), 0, 'C', 400, "INDENN");
    pds::setLettera(r, f::RCB_CATEGORIA, '0');
    pds::setDec(r, f::RCB_IMPORTO, dec("100.005"));
    sbImponibileTFRCausale(pulito.get(), altri.data(), 0);
    EXPECT_EQ(pds::dec(pulito.busta(), bu::BU_TOTALE_LORDO).testo(5), "100.01000");
}

TEST_F(CalcoloCausali, CodiceFiscaleNoveConLimiteEsenteOTassato) {
    struct Caso {
        const char* perche;
        char tipoLimite;
        char unita;
        const char* quantita;
        const char* importoRiga;
        const char* irpef;
        const char* esente;
    };
    // A limit of 5.29 a day (meal vouchers) or 258.23 a month.
    const Caso casi[] = {
        {"'E' daily below the limit: nothing taxed, nothing exempt", 'E', 'G', "20", "100",
         "0.00", "0.00"},
        {"'E' daily over the limit: the excess taxed", 'E', 'G', "20", "140", "34.20", "105.80"},
        {"'E' monthly over the limit", 'E', 'M', "0", "300", "41.77", "258.23"},
        {"'L' monthly: the whole limit taxed and exempt, whatever the amount", 'L', 'M', "0",
         "100", "258.23", "258.23"},
        {"'L' daily: the limit times the days taxed, the rest exempt", 'L', 'G', "20", "140",
         "105.80", "34.20"},
    };
    for (const Caso& c : casi) {
        prova::Contesto pulito;
        pulito->testata.tipoPaga = '1';
        char* r = pulito->righeCausali[0];
        prova::riga(pulito.get(), 0, 'C', 401, "BUONI");
        pds::setLettera(r, f::RCB_CATEGORIA, '3');
        pds::setLettera(r, f::RCB_CODICE_FISCALE, '9');
        pds::setLettera(r, f::RCB_CODICE_PREVIDENZIALE, '0');
        pds::setLettera(r, f::RCB_TIPO_LIMITE_FISCALE, c.tipoLimite);
        pds::setLettera(r, f::RCB_UNITA, c.unita);
        pds::setDec(r, f::RCB_ORE, dec(c.quantita));
        pds::setDec(r, f::RCB_LIMITE_FISCALE_9, dec(c.unita == 'M' ? "258.23" : "5.29"));
        pds::setDec(r, f::RCB_IMPORTO, dec(c.importoRiga));
        sbImponibileFiscaleCausale(pulito.get(), 0);
        EXPECT_EQ(importo(pulito.busta(), bu::BU_IMPONIBILE_IRPEF), c.irpef) << c.perche;
        EXPECT_EQ(importo(pulito.busta(), bu::BU_ESENTE_LIMITE_FISCALE), c.esente) << c.perche;
        // Without contributions the taxed part also counts as taxed without contributions.
        EXPECT_EQ(importo(pulito.busta(), bu::BU_IMPONIBILE_SENZA_CONTRIBUTI), c.irpef)
            << c.perche;
        EXPECT_EQ(core::Dec::carica(pulito->valutazione.totaleTassato, 7).testo(2), c.irpef);
    }
}

TEST_F(CalcoloCausali, QuoteOltreIlLimiteDiAssoggettamento) {
    // A travel allowance of 60.00 a day for 3 days (180.00) with a limit of 46.48 a day (139.44),
    // the employee's contribution rate 9.19 %.
    struct Caso {
        const char* perche;
        char fiscale, previdenziale;
        const char* importoRiga;
        const char* irpef, *esenteFiscale, *inps, *eccedenza, *contributi, *totale1202;
    };
    const Caso casi[] = {
        {"tax '3' over the limit: the excess taxed, the limit exempt", '3', '0', "180", "40.56",
         "139.44", "0.00", "0.00", "0.00", "0.00"},
        {"tax '3' at the limit: all exempt", '3', '0', "139.44", "0.00", "139.44", "0.00", "0.00",
         "0.00", "0.00"},
        {"contribution '3' over the limit: the excess is the quota", '0', '3', "180", "0.00",
         "0.00", "40.56", "36.83", "3.73", "40.56"},
        {"contribution '3' at the limit: nothing", '0', '3', "139.44", "0.00", "0.00", "0.00",
         "0.00", "0.00", "0.00"},
        {"contribution '2': half the amount in any case, the excess a further quota", '0', '2',
         "180", "0.00", "0.00", "90.00", "28.56", "12.00", "40.56"},
    };
    for (const Caso& c : casi) {
        prova::Contesto pulito;
        dec("9.19").salva(pulito->valutazione.aliquotaContributiva, 7);
        char* r = pulito->righeCausali[0];
        prova::riga(pulito.get(), 0, 'C', 402, "TRASFE");
        pds::setLettera(r, f::RCB_UNITA, 'G');
        pds::setDec(r, f::RCB_ORE, dec("3"));
        pds::setDec(r, f::RCB_LIMITE_FISCALE, dec("46.48"));
        pds::setDec(r, f::RCB_LIMITE_PREVIDENZIALE, dec("46.48"));
        pds::setLettera(r, f::RCB_CODICE_FISCALE, c.fiscale);
        pds::setLettera(r, f::RCB_CODICE_PREVIDENZIALE, c.previdenziale);
        pds::setDec(r, f::RCB_IMPORTO, dec(c.importoRiga));
        sbImponibileFiscaleCausale(pulito.get(), 0);
        sbImponibilePrevidenzialeCausale(pulito.get(), 0);
        const char* b = pulito.busta();
        EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_IRPEF), c.irpef) << c.perche;
        EXPECT_EQ(importo(b, bu::BU_ESENTE_FISCALE), c.esenteFiscale) << c.perche;
        EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_PREVIDENZIALE), c.inps) << c.perche;
        EXPECT_EQ(importo(b, bu::BU_ECCEDENZA_QUOTA), c.eccedenza) << c.perche;
        EXPECT_EQ(importo(b, bu::BU_CONTRIBUTI_QUOTE), c.contributi) << c.perche;
        EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_1202), c.totale1202) << c.perche;
    }
}

TEST_F(CalcoloCausali, MaggiorazioneMensileMAGMEN) {
    // Contract 12, letter 'A', 40 contractual hours a week; the company pays the 13th and the
    // 14th month, the employee is due both.
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    std::string contratto(2048, '\0');
    pds::setLettera(contratto, pds::tabco::TC_TIPO, '1');
    pds::setIntero(contratto, pds::tabco::TC_CONTRATTO_NUMERO, 12);
    pds::setLettera(contratto, pds::tabco::TC_LIVELLO, 'A');
    pds::setDec(contratto, pds::tabco::TC_ORE_SETTIMANALI, dec("40"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);
    pds::setIntero(ctx.busta(), bu::BU_CONTRATTO_NUMERO, 12);
    pds::setLettera(ctx.busta(), bu::BU_LIVELLO, 'A');
    struct Caso {
        const char* perche;
        char ditta13, dip13, ditta14, dip14;
        const char* attesa;
    };
    // 2,080.00 / (52 x 40) = 1.00000 an hour, times the pays due, times 173 monthly hours.
    const Caso casi[] = {
        {"13th and 14th month", 'S', 'S', 'S', 'S', "346.00000"},
        {"13th only: the company does not pay the 14th", 'S', 'S', 'N', 'S', "173.00000"},
        {"nothing due to the employee: zero", 'S', 'N', 'S', 'N', "0.00000"},
    };
    for (const Caso& c : casi) {
        pds::setLettera(ctx->recordDitta, pds::ditte::DT_TREDICESIMA, c.ditta13);
        pds::setLettera(ctx->recordDitta, pds::ditte::DT_QUATTORDICESIMA, c.ditta14);
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_TREDICESIMA, c.dip13);
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_QUATTORDICESIMA, c.dip14);
        dec("2080").salva(ctx->valutazione.baseRiga, 7);
        for (const int log : {0, 1}) {
            char risultato[7] = {};
            sbCalcolaImportoMAGMEN(ctx.get(), risultato, log);
            EXPECT_EQ(core::Dec::carica(risultato, 7).testo(5), c.attesa)
                << c.perche << (log ? " (logged)" : "");
        }
    }
    // A contract without its record leaves the result as the caller cleared it.
    pds::setIntero(ctx.busta(), bu::BU_CONTRATTO_NUMERO, 13);
    char risultato[7] = {};
    sbCalcolaImportoMAGMEN(ctx.get(), risultato, 0);
    EXPECT_EQ(core::Dec::carica(risultato, 7).testo(2), "0.00");
}

}  // namespace
}  // namespace kal::payslip

namespace kal::payslip {
namespace {

// The March 2024 pay items of the clerk: a personal allowance as header item, 10 hours of
// overtime at 25 % from the pay base, 2 days of holiday, a fixed deduction, a 10 % item of the
// final pass, a refund of totals kind '1' and 20 meal vouchers of 7.00 limited to 5.29 a day.
void grigliaMarzo(CalcoloCausali& t) {
    t.rigaT(0, 20, "INDPER", "100");
    char* r = t.rigaC(1, 301, "STRAOR", 'H', "10");
    pds::setDec(r, f::RCB_PERCENTUALE, dec("25"));
    pds::setLettera(r, f::RCB_MAGGIORAZIONE, 'S');
    t.rigaC(2, 302, "FERIE", 'G', "2");
    r = t.rigaC(3, 303, "TRATT", 'M', "0");
    pds::setLettera(r, f::RCB_SEGNO, '-');
    pds::setDec(r, f::RCB_IMPORTO_UNITARIO, dec("50"));
    pds::setLettera(r, f::RCB_BLOCCATA, 1);
    r = t.rigaC(4, 304, "PERCEN", 'M', "0");
    pds::setLettera(r, f::RCB_TIPO_CALCOLO, 'P');
    pds::setDec(r, f::RCB_PERCENTUALE, dec("10"));
    pds::setDec(r, f::RCB_IMPORTO_UNITARIO, dec("200"));
    r = t.rigaC(5, 305, "RIMBOR", 'M', "0");
    pds::setLettera(r, f::RCB_CATEGORIA, '1');
    pds::setDec(r, f::RCB_IMPORTO_UNITARIO, dec("30"));
    pds::setLettera(r, f::RCB_BLOCCATA, 1);
    r = t.rigaC(6, 306, "BUONI", 'G', "20", '9', '0');
    pds::setLettera(r, f::RCB_TIPO_LIMITE_FISCALE, 'E');
    pds::setDec(r, f::RCB_LIMITE_FISCALE_9, dec("5.29"));
    pds::setLettera(r, f::RCB_CODICE_TFR, '0');
    pds::setDec(r, f::RCB_IMPORTO_UNITARIO, dec("7"));
    pds::setLettera(r, f::RCB_BLOCCATA, 1);
    pds::setDec(t.ctx.busta(), bu::BU_GG_ORE_TFR, dec("0"));
}

}  // namespace

TEST_F(CalcoloCausali, LaValorizzazioneConESenzaLogDaGliStessiRecord) {
    grigliaMarzo(*this);
    prova::Contesto conLog;
    std::memcpy(conLog.get(), ctx.get(), sizeof(CalcoloBustaContext));
    std::vector<char> bustaLog(ctx.busta(), ctx.busta() + host::DIMENSIONE_SLOT);
    conLog->recordBusta = bustaLog.data();
    std::string altriLog = altri;
    sbImpostaLogCalcoliBinding(conLog.get());
    calclog::cancella_log(fnLogCalcoliContesto(conLog.get()));

    fnCalcolaCausaliBusta(ctx.get(), altri.data(), 0);
    fnCalcolaCausaliBusta(conLog.get(), altriLog.data(), 0);

    const char* b = ctx.busta();
    EXPECT_EQ(importo(riga(ctx.get(), 1), f::RCB_IMPORTO),
              "162.07");  // (2,243.04 / 173) x 10 x 1.25
    EXPECT_EQ(importo(riga(ctx.get(), 2), f::RCB_IMPORTO), "172.54");  // 2,243.04 / 26 x 2
    EXPECT_EQ(importo(riga(ctx.get(), 3), f::RCB_IMPORTO), "-50.00");
    EXPECT_EQ(importo(riga(ctx.get(), 4), f::RCB_IMPORTO), "20.00");
    EXPECT_EQ(importo(riga(ctx.get(), 6), f::RCB_IMPORTO), "140.00");
    EXPECT_EQ(importo(b, bu::BU_TOTALE_LORDO), "444.61");
    EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_IRPEF), "338.81");
    EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_PREVIDENZIALE), "304.61");
    EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_TFR_MESE), "304.61");
    EXPECT_EQ(importo(b, bu::BU_TOTALE_TIPO_1), "30.00");
    EXPECT_EQ(importo(b, bu::BU_ESENTE_LIMITE_FISCALE), "105.80");

    EXPECT_EQ(prova::griglia(ctx.get()), prova::griglia(conLog.get()));
    EXPECT_EQ(0, std::memcmp(b, bustaLog.data(), host::DIMENSIONE_SLOT));
    EXPECT_EQ(altri, altriLog);
    auto* area = core::risolviHandle<calclog::AreaLavoroLog>(
        fnLogCalcoliContesto(conLog.get()).areaLavoro);
    ASSERT_NE(nullptr, area);
    EXPECT_FALSE(area->righe().empty());
    calclog::cancella_log(fnLogCalcoliContesto(conLog.get()));
}

}  // namespace kal::payslip

namespace kal::payslip {

TEST_F(CalcoloCausali, IlSecondoPassaggioRivalutaSoloLeVociPercentuali) {
    grigliaMarzo(*this);
    fnCalcolaCausaliBusta(ctx.get(), altri.data(), 0);
    // The base of the 10 % item grows from 200.00 to 300.00; the overtime's hours change too,
    // but only the percentage items are revalued.
    pds::setDec(riga(ctx.get(), 4), f::RCB_IMPORTO_UNITARIO, dec("300"));
    pds::setDec(riga(ctx.get(), 1), f::RCB_ORE, dec("20"));
    fnCalcolaCausaliBusta(ctx.get(), altri.data(), 1);
    const char* b = ctx.busta();
    EXPECT_EQ(importo(riga(ctx.get(), 4), f::RCB_IMPORTO), "30.00");
    EXPECT_EQ(importo(riga(ctx.get(), 1), f::RCB_IMPORTO), "162.07");
    EXPECT_EQ(importo(b, bu::BU_TOTALE_LORDO), "454.61");
    EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_IRPEF), "348.81");
    EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_TFR_MESE), "314.61");
    // Taking the same amount out and putting it back leaves every total as it was.
    const std::string prima(b, host::DIMENSIONE_SLOT);
    sbAggiornaCausaleRicalcolo(ctx.get(), altri.data(), 2, '-');
    sbAggiornaCausaleRicalcolo(ctx.get(), altri.data(), 2, '+');
    EXPECT_EQ(prima, std::string(b, host::DIMENSIONE_SLOT));
}

TEST_F(CalcoloCausali, CasiDellaValorizzazioneDiUnaRiga) {
    struct Caso {
        const char* perche;
        char esposizione;
        char segno;
        char tipoCalcolo;
        const char* unitaria;
        const char* importoAtteso;
    };
    // A daily row of 2 days on a payslip without worked days.
    const Caso casi[] = {
        {"exposed on the worked days, none worked: unit value and amount cleared", '2', '+', 'N',
         "0.00", "0.00"},
        {"a '-' row ends negative once", '0', '-', 'N', "86.27", "-172.54"},
        {"a row of kind 'S' is valued by the main pass only", '0', '+', 'S', "86.27", "172.54"},
    };
    for (const Caso& c : casi) {
        for (int n = 0; n < RIGHE_CONTESTO; ++n) sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        rigaT(0, 20, "INDPER", "100");
        char* r = rigaC(1, 302, "FERIE", 'G', "2");
        pds::setLettera(r, f::RCB_ESPOSIZIONE, c.esposizione);
        pds::setLettera(r, f::RCB_SEGNO, c.segno);
        pds::setLettera(r, f::RCB_TIPO_CALCOLO, c.tipoCalcolo);
        pds::setIntero(ctx.busta(), bu::BU_GIORNI, 0);
        pds::setDec(ctx.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec("0"));
        fnCalcolaCausaliBusta(ctx.get(), altri.data(), 0);
        EXPECT_EQ(importo(riga(ctx.get(), 1), f::RCB_IMPORTO_UNITARIO), c.unitaria) << c.perche;
        EXPECT_EQ(importo(riga(ctx.get(), 1), f::RCB_IMPORTO), c.importoAtteso) << c.perche;
    }
    // The '-' row leaves the contribution base negative: it is cleared and its opposite kept.
    pds::setDec(ctx.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec("0"));
    pds::setDec(ctx.busta(), bu::BU_IMPONIBILE_1202, dec("0"));
    for (int n = 0; n < RIGHE_CONTESTO; ++n) sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
    char* r = rigaC(0, 302, "FERIE", 'G', "2");
    pds::setLettera(r, f::RCB_SEGNO, '-');
    fnCalcolaCausaliBusta(ctx.get(), altri.data(), 0);
    EXPECT_EQ(importo(ctx.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE), "0.00");
    EXPECT_EQ(importo(ctx.busta(), bu::BU_IMPONIBILE_1202), "0.00");
    EXPECT_EQ(core::Dec::carica(ctx->valutazione.baseContributivaNegativa, 7).testo(2), "164.85");
}

// A building worker's injury items valued in the main pass: INFED1 at the hourly pay of the
// elements (2,143.04 / 173 = 12.39) times the fund's coefficient 0.60, 16 hours; the INFGA1 hours
// fill the first injury band (12.38751 x 8) when the fund's statement option is '3'.
TEST_F(CalcoloCausali, VociDiInfortunioDellaCassaEdile) {
    testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
    std::string fondo(2048, '\0');
    pds::setLettera(fondo, pds::tabcae::TCE_TIPO, '2');
    pds::setIntero(fondo, pds::tabcae::TCE_CODICE, 21);
    pds::setDec(fondo.data(), pds::tabcae::TCE_COEFFICIENTE_INFED, dec("0.60"));
    pds::setTesto(fondo, pds::tabcae::TCE_MENSILITA_IN_BUSTA, "S3");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", fondo), 0);
    pds::setIntero(ctx.busta(), bu::BU_CODICE_CASSA_EDILE, 21);
    rigaC(0, 10601, "INFED1", 'H', "16");
    char* ga = rigaC(1, 10611, "INFGA1", 'H', "8");
    pds::setDec(ga, f::RCB_IMPORTO_UNITARIO, dec("4.00"));
    fnCalcolaCausaliBusta(ctx.get(), altri.data(), 0);
    EXPECT_EQ(importo(riga(ctx.get(), 0), f::RCB_IMPORTO_UNITARIO), "7.43");
    EXPECT_EQ(importo(riga(ctx.get(), 0), f::RCB_IMPORTO), "118.94");
    EXPECT_EQ(
        core::Dec::carica(pds::posto(ctx.busta(), bu::BU_IMPONIBILE_CE_PRIMA_FASCIA), 7).testo(5),
        "99.10008");
    EXPECT_EQ(importo(riga(ctx.get(), 1), f::RCB_IMPORTO_UNITARIO), "4.00");
}

TEST_F(CalcoloCausali, CMCDTPagaIGiorniMenoQuantoPagaCMCIN) {
    // The row's daily pay: (1,993.04 + 150.00) / 26 = 82.42462.
    struct Caso {
        const char* perche;
        bool cmcinPrima;         // the CMCIN row stands above the CMCDT row
        const char* unitaCmcin;  // unit value of the 3 days of CMCIN
        const char* unitaria;    // of the CMCDT row after its valuation ("tolta": removed)
        const char* importoAtteso;
    };
    const Caso casi[] = {
        {"CMCIN pays 3 days at 50.00: CMCDT pays the rest of its 3 days", true, "50", "32.42462",
         "97.27386"},
        {"CMCIN already pays the whole: CMCDT goes, the row below takes its place", true,
         "82.42462", "tolta", ""},
        {"a CMCIN row below CMCDT is not taken off", false, "50", "82.42462", "247.27386"},
    };
    for (const Caso& c : casi) {
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        const int nCmcin = c.cmcinPrima ? 0 : 1, nCmcdt = c.cmcinPrima ? 1 : 0;
        char* cmcin = rigaC(nCmcin, 310, "CMCIN ", 'G', "3");
        pds::setDec(cmcin, f::RCB_IMPORTO_UNITARIO, dec(c.unitaCmcin));
        pds::setLettera(cmcin, f::RCB_BLOCCATA, 1);
        char* cmcdt = rigaC(nCmcdt, 311, "CMCDT ", 'G', "3");
        pds::setLettera(cmcdt, f::RCB_BLOCCATA, 'c');
        char* dopo = rigaC(2, 90, "RECOM ", 'M', "1");
        pds::setDec(dopo, f::RCB_IMPORTO_UNITARIO, dec("35.50"));
        fnCalcolaCausaliBusta(ctx.get(), altri.data(), 0);
        const int n = fnTrovaRigaPersonalizzazione(ctx.get(), "CMCDT ");
        if (std::string(c.unitaria) == "tolta") {
            EXPECT_EQ(n, -1) << c.perche;
            EXPECT_EQ(codiceRiga(ctx.get(), 1), 90) << c.perche;
            EXPECT_EQ(importo(riga(ctx.get(), 1), f::RCB_IMPORTO), "35.50") << c.perche;
            continue;
        }
        ASSERT_GE(n, 0) << c.perche;
        const char* r = riga(ctx.get(), n);
        EXPECT_EQ(core::Dec::carica(pds::posto(r, f::RCB_IMPORTO_UNITARIO), 7).testo(5), c.unitaria)
            << c.perche;
        EXPECT_EQ(core::Dec::carica(pds::posto(r, f::RCB_IMPORTO), 7).testo(5), c.importoAtteso)
            << c.perche;
        EXPECT_EQ(pds::lettera(r, f::RCB_BLOCCATA), 1) << c.perche;
    }
}

TEST_F(CalcoloCausali, QuotaCassaEdileDellaRiga) {
    struct Caso {
        const char* perche;
        char contaCE;           // definition: the item counts towards the Cassa Edile payments
        char assoggettamento;   // definition: contribution subjection
        const char* indennita;  // definition: allowance per unit
        int tabellaCE;          // payslip's Cassa Edile table
        char classeCE;          // definition: Cassa Edile subjection
        const char* aliquotaCE;
        char segno;
        char genere;  // payslip kind
        char tipo;    // row type
        char marca;   // expected kind of the amount (' ' none)
        const char* quota;
    };
    // A row of 10 hours and 200.00.
    const Caso casi[] = {
        {"counted whole", 'S', '1', "0", 0, ' ', "0", '+', 'B', 'C', '+', "200.00"},
        {"subjection '2' counts half", 'S', '2', "0", 0, ' ', "0", '+', 'B', 'C', '+', "100.00"},
        {"subjection '3' less the allowance per hour", 'S', '3', "15", 0, ' ', "0", '+', 'B', 'C',
         '+', "50.00"},
        {"an allowance above the amount leaves nothing", 'S', '3', "25", 0, ' ', "0", '+', 'B', 'C',
         ' ', "0.00"},
        {"a negative row counts as a '-' amount", 'S', '1', "0", 0, ' ', "0", '-', 'B', 'C', '-',
         "200.00"},
        {"a building worker's item that does not count for the payments", 'N', '1', "0", 5, '4',
         "18.5", '+', 'B', 'C', ' ', "0.00"},
        {"a building worker's header item of subjection '5'", 'N', '1', "0", 5, '5', "18.5", '+',
         'B', 'T', 'E', "37.00"},
        {"an item that does not count", 'N', '1', "0", 0, ' ', "0", '+', 'B', 'C', ' ', "0.00"},
        {"an additional payslip marks nothing", 'S', '1', "0", 0, ' ', "0", '+', 'A', 'C', ' ',
         "0.00"},
    };
    for (const Caso& c : casi) {
        pds::Record d = prova::definizione(320, "INDCAN", c.segno, 'H');
        pds::setLettera(d.dati(), pds::causa::CA_575, c.contaCE);
        pds::setLettera(d.dati(), pds::causa::CA_ASSOGGETTATA, c.assoggettamento);
        pds::setDec(d.dati(), pds::causa::CA_ALIQUOTA_QUANTITA, dec(c.indennita));
        pds::setLettera(d.dati(), pds::causa::CA_CLASSE_CASSA_EDILE, c.classeCE);
        pds::setDec(d.dati(), pds::causa::CA_ALIQUOTA_CASSA_EDILE, dec(c.aliquotaCE));
        prova::scriviDefinizioni({d});
        pds::setIntero(ctx.busta(), bu::BU_CODICE_CASSA_EDILE, c.tabellaCE);
        pds::setLettera(ctx.busta(), bu::BU_GENERE, c.genere);
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        char* r = rigaC(0, 320, "INDCAN", 'H', "10");
        pds::setLettera(r, f::RCB_TIPO, c.tipo);
        pds::setDec(r, f::RCB_IMPORTO, dec(c.segno == '-' ? "-200" : "200"));
        sbAggiornaRigaCausaleTabco(ctx.get(), ctx->recordDitta, ctx->anagraficaDipendente,
                                   ctx.busta(), 0);
        const char marca = pds::lettera(r, f::RCB_SEGNO_RECUPERO);
        EXPECT_EQ(marca == '\0' ? ' ' : marca, c.marca) << c.perche;
        EXPECT_EQ(importo(r, f::RCB_LAVORO_360), c.quota) << c.perche;
    }
    pds::setLettera(ctx.busta(), bu::BU_GENERE, 'B');
    pds::setIntero(ctx.busta(), bu::BU_CODICE_CASSA_EDILE, 0);

    // An employee paid by declared hours has his payments settled otherwise; and every valued
    // row of the item computation is marked.
    for (const char oreDichiarate : {'S', 'N'}) {
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_ORE_DICHIARATE, oreDichiarate);
        pds::Record d = prova::definizione(90, "RECOM ", '+', 'M');
        pds::setLettera(d.dati(), pds::causa::CA_575, 'S');
        prova::scriviDefinizioni({d});
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        char* r = rigaC(0, 90, "RECOM ", 'M', "1");
        pds::setDec(r, f::RCB_IMPORTO_UNITARIO, dec("120.40"));
        fnCalcolaCausaliBusta(ctx.get(), altri.data(), 0);
        EXPECT_EQ(importo(riga(ctx.get(), 0), f::RCB_LAVORO_360),
                  oreDichiarate == 'S' ? "0.00" : "120.40");
    }
}

TEST_F(CalcoloCausali, MaggiorazioneMensileMAGTFR) {
    // Contract 12, letter 'A', TFR divisor 13.5; the fund's additional rate of 0.50 %.
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    std::string contratto(2048, '\0');
    pds::setLettera(contratto, pds::tabco::TC_TIPO, '1');
    pds::setIntero(contratto, pds::tabco::TC_CONTRATTO_NUMERO, 12);
    pds::setLettera(contratto, pds::tabco::TC_LIVELLO, 'A');
    pds::setDec(contratto, pds::tabco::TC_ORE_SETTIMANALI, dec("40"));
    pds::setDec(contratto, pds::tabco::TC_COEFFICIENTE_TFR, dec("13.5"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);
    testing::creaArchivio("tabe", "/usr/pag/base/tabe");
    std::string generale(2048, '\0');
    pds::setLettera(generale, pds::tabe::TE_TIPO, '1');
    pds::setIntero(generale, pds::tabe::TE_NUMERO, 1);
    pds::setDec(generale, pds::tabe::TE_ALIQUOTA_FONDO_PENSIONE, dec("0.5"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", generale), 0);
    pds::setIntero(ctx.busta(), bu::BU_CONTRATTO_NUMERO, 12);
    pds::setLettera(ctx.busta(), bu::BU_LIVELLO, 'A');
    struct Caso {
        const char* perche;
        const char* esenzione;  // the qualification's exemption percentage
        const char* attesa;
    };
    // 2,000.00 / 13.5 = 148.14815, less the fund's 0.50 % of 2,000.00 still due.
    const Caso casi[] = {
        {"no exemption: the whole fund share is taken off", "0", "138.14815"},
        {"half exempted: half the fund share", "50", "143.14815"},
        {"wholly exempted: the whole TFR accrual", "100", "148.14815"},
    };
    for (const Caso& c : casi) {
        dec(c.esenzione).salva(ctx->tabelle.percentualeQualifica, 7);
        dec("2000").salva(ctx->valutazione.baseRiga, 7);
        char risultato[7] = {};
        sbCalcolaImportoMAGTFR(ctx.get(), risultato);
        EXPECT_EQ(core::Dec::carica(risultato, 7).testo(5), c.attesa) << c.perche;
    }

    // The fixed row of an employee paid the accruals month by month, from its own base: the pay
    // elements 1,993.04 + 150.00 = 2,143.04 / 13.5 = 158.74370, less 10.71520 of fund: 148.03.
    dec("0").salva(ctx->tabelle.percentualeQualifica, 7);
    prova::scriviDefinizioni({prova::definizione(95, "MAGTFR", '+', 'M')});
    for (const char mensile : {'S', 'N'}) {
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_ORE_DICHIARATE, mensile);
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        char* r = rigaT(0, 95, "MAGTFR", "0");
        for (int k = 0; k < f::RCB_PERCENTUALI_PAGA.ripetizioni; ++k)
            pds::setDec(r, f::RCB_PERCENTUALI_PAGA, dec("100"), k);
        dec("999").salva(ctx->valutazione.baseRiga, 7);  // left over from an earlier row
        sbImpostaRigheMaggiorazioni(ctx.get(), 0, ctx->anagraficaDipendente);
        EXPECT_EQ(importo(riga(ctx.get(), 0), f::RCB_IMPORTO), mensile == 'S' ? "148.03" : "0.00");
    }

    // A contract without its record leaves the result as the caller cleared it.
    pds::setIntero(ctx.busta(), bu::BU_CONTRATTO_NUMERO, 13);
    char risultato[7] = {};
    sbCalcolaImportoMAGTFR(ctx.get(), risultato);
    EXPECT_EQ(core::Dec::carica(risultato, 7).testo(2), "0.00");
}

TEST_F(CalcoloCausali, PermessiConQuoteDelleMensilitaAggiuntive) {
    // Contract 12, letter 'A', without integrative hours; 8 hours of care leave (HANDIC) of the
    // clerk, whose hourly pay is 2,143.04 / 173 = 12.38751. Each pay due adds 2,143.04 / 173 / 12
    // = 1.03 an hour, and 8 x 1.03 = 8.24 to its total in the other data.
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    std::string contratto(2048, '\0');
    pds::setLettera(contratto, pds::tabco::TC_TIPO, '1');
    pds::setIntero(contratto, pds::tabco::TC_CONTRATTO_NUMERO, 12);
    pds::setLettera(contratto, pds::tabco::TC_LIVELLO, 'A');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);
    pds::setIntero(ctx.busta(), bu::BU_CONTRATTO_NUMERO, 12);
    pds::setLettera(ctx.busta(), bu::BU_LIVELLO, 'A');
    namespace ab = pds::abuste;
    struct Caso {
        const char* perche;
        char tredicesima, quattordicesima;
        int cassaEdile;
        const char* unitaria;
        const char* importoAtteso;
        const char* totale13;
        const char* totale14;
    };
    const Caso casi[] = {
        {"13th and 14th due", 'S', 'S', 0, "14.44751", "115.58", "8.24", "8.24"},
        {"the 13th only", 'S', 'N', 0, "13.41751", "107.34", "8.24", "0.00"},
        {"no additional pay due", 'N', 'N', 0, "12.38751", "99.10", "0.00", "0.00"},
        {"a building worker's leave is paid by the fund", 'S', 'S', 3, "12.38751", "99.10", "0.00",
         "0.00"},
    };
    for (const Caso& c : casi) {
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_TREDICESIMA, c.tredicesima);
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_QUATTORDICESIMA, c.quattordicesima);
        pds::setIntero(ctx.busta(), bu::BU_CODICE_CASSA_EDILE, c.cassaEdile);
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        rigaC(0, 330, "HANDIC", 'H', "8");
        fnCalcolaCausaliBusta(ctx.get(), altri.data(), 0);
        const char* r = riga(ctx.get(), 0);
        EXPECT_EQ(core::Dec::carica(pds::posto(r, f::RCB_IMPORTO_UNITARIO), 7).testo(5), c.unitaria)
            << c.perche;
        EXPECT_EQ(importo(r, f::RCB_IMPORTO), c.importoAtteso) << c.perche;
        EXPECT_EQ(importo(altri.data(), ab::AB_DETRAZIONE_RATEI, 0), c.totale13) << c.perche;
        EXPECT_EQ(importo(altri.data(), ab::AB_DETRAZIONE_RATEI, 1), c.totale14) << c.perche;
    }
    pds::setIntero(ctx.busta(), bu::BU_CODICE_CASSA_EDILE, 0);

    // Parental leave at 30 % for 5 days, with a share of 200.00 of the 13th and 14th from the
    // leave's statement: halved for an employee due the 14th and taken at 30 %, 30.00 a day for
    // each of the two pays, 150.00 to each total.
    pds::setLettera(ctx->anagraficaDipendente, di::DIP_TREDICESIMA, 'S');
    pds::setLettera(ctx->anagraficaDipendente, di::DIP_QUATTORDICESIMA, 'S');
    std::string sbuste(4096, '\0');
    pds::setDec(sbuste.data(), pds::sbuste::SB_CONGEDO_MENSILITA, dec("200"));
    ctx->datiSBuste = sbuste.data();
    for (int n = 0; n < RIGHE_CONTESTO; ++n)
        sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
    char* conor = rigaC(0, 331, "CONOR ", 'G', "5");
    pds::setDec(conor, f::RCB_PERCENTUALE, dec("30"));
    fnCalcolaCausaliBusta(ctx.get(), altri.data(), 0);
    EXPECT_EQ(importo(altri.data(), ab::AB_DETRAZIONE_RATEI, 0), "150.00");
    EXPECT_EQ(importo(altri.data(), ab::AB_DETRAZIONE_RATEI, 1), "150.00");
    EXPECT_EQ(importo(altri.data(), ab::AB_DETRAZIONE_RATEI, 2), "0.00");
    ctx->datiSBuste = nullptr;
}

// A domestic worker of a company that keeps attendance, 30 hours a week (75 % of the contract's
// 40), whose numeric sheet gives him 26 holiday days a year: his NGOFEG row of 5 days is brought
// to the six-day week (40 / 8 x 75 % / 6 = 0.625, so 8 days) at the daily pay of 60.00: 480.00,
// 96.00 a day of the row. A holiday row of absence class '5' without personalisation is counted
// from the March sheet: three days with hours under an event whose item is of class '5'; the day
// whose item is of another class and the day without hours are not.
TEST_F(CalcoloCausali, FerieDelLavoratoreDomesticoDalFoglioPresenze) {
    namespace ev = pds::eventi;
    namespace pr = pds::pres;
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    std::string contratto(2048, '\0');
    pds::setLettera(contratto, pds::tabco::TC_TIPO, '1');
    pds::setIntero(contratto, pds::tabco::TC_CONTRATTO_NUMERO, 12);
    pds::setLettera(contratto, pds::tabco::TC_LIVELLO, 'B');
    pds::setDec(contratto, pds::tabco::TC_ORE_SETTIMANALI, dec("40"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    pds::Record scheda(pds::numerica::tracciato);
    scheda.setTesto(pds::numerica::NU_TIPO, "N");
    scheda.setIntero(pds::numerica::NU_NUMERO, 12);
    scheda.setIntero(pds::numerica::NU_ANNO, 2024);
    for (const pds::Campo& c : pds::numerica::NU_PROGRESSIVI)
        if (c.nome == std::string_view("NU_PROGRESSIVO_0525"))
            pds::setDec(scheda.dati(), c, dec("26"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", scheda.immagine()), 0);
    char* a = ctx->anagraficaDipendente;
    pds::setLettera(a, di::DIP_LAVORATORE_DOMESTICO, 'S');
    pds::setDec(a, di::DIP_PERCENTUALE_PART_TIME, dec("75"));
    pds::setIntero(a, di::DIP_ANNO, 2024);
    pds::setIntero(a, di::DIP_NUMERO, 12);
    char* b = ctx.busta();
    pds::setIntero(b, bu::BU_CONTRATTO_NUMERO, 12);
    pds::setLettera(b, bu::BU_LIVELLO, 'B');
    pds::setDec(b, bu::BU_ORE_GIORNALIERE, dec("8"));
    pds::setDec(b, bu::BU_PAGA_GIORNALIERA, dec("60"));
    ctx->gestionePresenze = 1;
    for (int n = 0; n < RIGHE_CONTESTO; ++n)
        sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
    rigaC(0, 341, "NGOFEG", 'G', "5");
    fnCalcolaCausaliBusta(ctx.get(), altri.data(), 0);
    EXPECT_EQ(importo(riga(ctx.get(), 0), f::RCB_IMPORTO), "480.00");
    EXPECT_EQ(importo(riga(ctx.get(), 0), f::RCB_IMPORTO_UNITARIO), "96.00");

    auto ferie = prova::definizione(302, "FERIE ", '+', 'G');
    pds::setLettera(ferie.dati(), pds::causa::CA_GRUPPO, '5');
    auto malattia = prova::definizione(303, "MALATG", '+', 'G');
    pds::setLettera(malattia.dati(), pds::causa::CA_GRUPPO, '1');
    prova::scriviDefinizioni({ferie, malattia});
    testing::creaArchivio("eventi", "/usr/pag/base/eventi");
    for (auto [codice, causale] : {std::pair{3, 302}, std::pair{4, 303}}) {
        std::string e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
        pds::setLettera(e, ev::EV_TIPO, 'A');
        pds::setIntero(e, ev::EV_CODICE, codice);
        pds::setIntero(e, ev::EV_CAUSALE, causale);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
    }
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    for (auto [giorno, evento, ore] :
         {std::tuple{4, 3, "8"}, std::tuple{5, 3, "8"}, std::tuple{6, 3, "4"},
          std::tuple{7, 4, "8"}, std::tuple{8, 3, "0"}}) {
        std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
        pds::setLettera(r, pr::PR_TIPO, 'A');
        pds::setIntero(r, pr::PR_ANNO, 2024);
        pds::setIntero(r, pr::PR_MESE, 3);
        pds::setIntero(r, pr::PR_GIORNO, giorno);
        pds::setIntero(r, pr::PR_DIPENDENTE, 12);
        pds::setIntero(r, pr::PR_EVENTO, evento, 0);
        pds::setDec(r, pr::PR_ORE_EVENTO, dec(ore), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    }
    char* r = rigaC(1, 302, "      ", 'G', "0");
    pds::setLettera(r, f::RCB_CLASSE_ASSENZA, '5');
    EXPECT_EQ(fnRigaFerieColfDaPresenze(ctx.get(), 1), 1);
    char giorni[7];
    EXPECT_EQ(fnGiorniFerieColfPresenze(ctx.get(), 1, giorni), 0);
    EXPECT_EQ(core::Dec::carica(giorni, 7).testo(2), "3.00");
    // Locked, or not a domestic worker: the row is not counted from the sheet.
    pds::setLettera(r, f::RCB_BLOCCATA, 1);
    EXPECT_EQ(fnRigaFerieColfDaPresenze(ctx.get(), 1), 0);
    pds::setLettera(r, f::RCB_BLOCCATA, 0);
    pds::setLettera(a, di::DIP_LAVORATORE_DOMESTICO, 'N');
    EXPECT_EQ(fnRigaFerieColfDaPresenze(ctx.get(), 1), 0);
    ctx->gestionePresenze = 0;
}

}  // namespace kal::payslip

namespace kal::payslip {

// The contractual contribution rows are the worker's contribution, rounded to the cent whether or
// not he names a building workers' fund table of his own: a 0.55 % contribution on 2,143.04 is
// 11.78672, kept back as 11.79 (not a whole 12.00).
TEST_F(CalcoloCausali, ArrotondamentoDeiContributiContrattuali) {
    testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
    struct Caso {
        const char* perche;
        const char* personalizzazione;
        int tabellaPropria;  // master's own fund table
        int tabellaBusta;    // payslip's fund table
        const char* atteso;
    };
    const Caso casi[] = {
        {"the worker's own fund table: to the cent", "COCONT", 21, 0, "-11.79"},
        {"no fund table: to the cent", "COCONT", 0, 0, "-11.79"},
        {"only the payslip's fund table: to the cent", "COCONT", 0, 21, "-11.79"},
        {"any other item: to the cent", "PERCEN", 0, 0, "-11.79"},
    };
    for (const Caso& c : casi) {
        for (int n = 0; n < RIGHE_CONTESTO; ++n) sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        pds::setIntero(ctx->anagraficaDipendente, di::DIP_CASSA_EDILE, c.tabellaPropria);
        pds::setIntero(ctx.busta(), bu::BU_CODICE_CASSA_EDILE, c.tabellaBusta);
        char* r = rigaC(0, 330, c.personalizzazione, 'M', "0", '0', '0');
        pds::setLettera(r, f::RCB_TIPO_CALCOLO, 'P');
        pds::setLettera(r, f::RCB_SEGNO, '-');
        pds::setDec(r, f::RCB_PERCENTUALE, dec("0.55"));
        pds::setDec(r, f::RCB_IMPORTO_UNITARIO, dec("2143.04"));
        fnCalcolaCausaliBusta(ctx.get(), altri.data(), 0);
        EXPECT_EQ(importo(riga(ctx.get(), 0), f::RCB_IMPORTO), c.atteso) << c.perche;
    }
}

// The formula items of the final pass: COVEL on the contribution base (2,143.00) and TRSIN on
// the minimum pay (1,993.04), each taken at the row's 1 %; without formula calculation the
// rows keep the unit value they carry.
TEST_F(CalcoloCausali, VociAFormulaDelPassaggioFinale) {
    testing::creaArchivio("formule", "/usr/pag/base/formule");
    const struct {
        const char* codice;
        const pds::Campo* campo;
    } campi[] = {{"IPRV", &bu::BU_IMPONIBILE_PREVIDENZIALE}, {"PBAS", &bu::BU_PAGA_BASE}};
    for (const auto& c : campi) {
        int numero = 0;
        for (std::size_t i = 0; i < bu::tracciato.campi.size(); ++i)
            if (bu::tracciato.campi[i].nome == c.campo->nome) numero = static_cast<int>(i) + 1;
        pds::Record r(pds::formule::tracciato);
        pds::setTesto(r.dati(), pds::formule::FO_CODICE, c.codice);
        pds::setIntero(r.dati(), pds::formule::FO_NUMERO_CAMPO, numero);
        pds::setTesto(r.dati(), pds::formule::FO_ARCHIVIO, "013");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/formule", r.immagine()), 0);
    }
    pds::Record covel = prova::definizione(340, "COVEL ", '-', 'M');
    pds::setTesto(covel.dati(), pds::causa::CA_FORMULA, "IPRV");
    pds::Record trsin = prova::definizione(341, "TRSIN ", '-', 'M');
    pds::setTesto(trsin.dati(), pds::causa::CA_FORMULA, "PBAS");
    prova::scriviDefinizioni({covel, trsin});

    struct Caso {
        const char* perche;
        char formule;  // payslip byte 106
        const char* unitaria[2];
        const char* importi[2];
    };
    const Caso casi[] = {
        {"valued by their formulas", 'S', {"2143.00", "1993.04"}, {"-21.43", "-19.93"}},
        {"no formula calculation", 'N', {"1500.00", "1200.00"}, {"-15.00", "-12.00"}},
    };
    for (const Caso& c : casi) {
        for (int n = 0; n < RIGHE_CONTESTO; ++n) sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        pds::setLettera(ctx.busta(), bu::BU_FLAG_CALCOLO, c.formule);
        pds::setDec(ctx.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec("2143.00"));
        const char* voci[2] = {"COVEL ", "TRSIN "};
        for (int k = 0; k < 2; ++k) {
            char* r = rigaC(k, 340 + k, voci[k], 'M', "0", '0', '0');
            pds::setLettera(r, f::RCB_TIPO_CALCOLO, 'P');
            pds::setLettera(r, f::RCB_SEGNO, '-');
            pds::setDec(r, f::RCB_PERCENTUALE, dec("1"));
            pds::setDec(r, f::RCB_IMPORTO_UNITARIO, dec(k == 0 ? "1500" : "1200"));
        }
        fnCalcolaCausaliBusta(ctx.get(), altri.data(), 0);
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(voci[k]);
            EXPECT_EQ(importo(riga(ctx.get(), k), f::RCB_IMPORTO_UNITARIO), c.unitaria[k])
                << c.perche;
            EXPECT_EQ(importo(riga(ctx.get(), k), f::RCB_IMPORTO), c.importi[k]) << c.perche;
        }
    }
}

// A building worker's row in the fund's bases under the new contributions: by its fund code,
// unless the fund table's bases take the notional taxable themselves or the row is notional pay.
// Amount 200.00; the fund's rates on code '4' and '5' rows 10.00 % (gratuity) and 8.50 %
// (holidays). A valued row of code '5' counts for the time worked: 200.00 / 173 x 152 hours =
// 175.72 for an hourly-paid worker, 200.00 / 26 x 20 days = 153.85 for a daily-paid one; a header
// row of code '5' reaches no rate.
TEST_F(CalcoloCausali, ImponibiliCassaEdileDellaRiga) {
    struct Caso {
        const char* perche;
        const char* personalizzazione;
        char codice;    // row's fund subjection
        char tipo;      // row type
        char virtuale;  // table byte 1173
        char classe;    // master's pay basis
        const char* basi[3];     // 908, 950, 957
        const char* aliquote[2];
        const char* cinque[2];  // the subjection-'5' gratuity and provision totals
    };
    const Caso casi[] = {
        {"code '1': all three bases", "STRAOR", '1', 'C', 'N', '1', {"200.00", "200.00", "200.00"},
         {"0.00", "0.00"},
         {"0.00", "0.00"}},
        {"the table's bases take the notional taxable", "STRAOR", '1', 'C', 'S', '1',
         {"0.00", "0.00", "0.00"}, {"0.00", "0.00"},
         {"0.00", "0.00"}},
        {"notional pay", "RETFIG", '1', 'C', 'N', '1', {"0.00", "0.00", "0.00"}, {"0.00", "0.00"},
         {"0.00", "0.00"}},
        {"code '2': fund and gratuity bases", "STRAOR", '2', 'C', 'N', '1',
         {"200.00", "200.00", "0.00"}, {"0.00", "0.00"},
         {"0.00", "0.00"}},
        {"code '3': the fund base", "STRAOR", '3', 'C', 'N', '1', {"200.00", "0.00", "0.00"},
         {"0.00", "0.00"},
         {"0.00", "0.00"}},
        {"code '4': at the rates", "INDCAN", '4', 'C', 'N', '1', {"0.00", "0.00", "0.00"},
         {"20.00", "17.00"},
         {"0.00", "0.00"}},
        {"code '5', a valued row: the hours worked", "INDCAN", '5', 'C', 'N', '1',
         {"0.00", "0.00", "0.00"}, {"17.57", "14.94"},
         {"175.72", "175.72"}},
        {"code '5', a valued row: the days worked", "INDCAN", '5', 'C', 'N', '2',
         {"0.00", "0.00", "0.00"}, {"15.38", "13.08"},
         {"153.85", "153.85"}},
        {"code '5', a header row: nothing", "INDCAN", '5', 'T', 'N', '1',
         {"0.00", "0.00", "0.00"}, {"0.00", "0.00"},
         {"0.00", "0.00"}},
    };
    ctx->modoCalcolo = 0;
    char* b = ctx.busta();
    pds::setIntero(b, bu::BU_CODICE_CASSA_EDILE, 21);
    pds::setDec(b, bu::BU_ORE_LAVORATE, dec("152"));
    pds::setIntero(b, bu::BU_GIORNI, 20);
    const pds::Campo* basi[3] = {&bu::BU_IMPONIBILE_CASSA_EDILE, &bu::BU_IMPONIBILE_GRATIFICA_CE,
                                 &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        for (const pds::Campo* campo : basi) pds::setDec(b, *campo, dec("0"));
        std::memset(ctx->valutazione.cassaEdileAliquote, 0,
                    sizeof ctx->valutazione.cassaEdileAliquote);
        std::memset(ctx->valutazione.cassaEdile5Gratifica, 0, 7);
        std::memset(ctx->valutazione.cassaEdile5Accantonamento, 0, 7);
        ctx->tabelle.cassaEdile.caratteri[8] = c.virtuale;
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_CLASSE_ORARIO, c.classe);
        char* r = rigaC(0, 350, c.personalizzazione, 'H', "10");
        pds::setLettera(r, f::RCB_TIPO, c.tipo);
        pds::setLettera(r, f::RCB_CODICE_CASSA_EDILE, c.codice);
        pds::setDec(r, f::RCB_ALIQUOTA_CASSA_EDILE, dec("10"));
        pds::setDec(r, f::RCB_VALORE_202, dec("8.5"));
        pds::setDec(r, f::RCB_IMPORTO, dec("200"));
        sbImponibileCassaEdileCausale(ctx.get(), 0);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(importo(b, *basi[i]), c.basi[i]) << i;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(core::Dec::carica(ctx->valutazione.cassaEdileAliquote[i], 7).testo(2),
                      c.aliquote[i])
                << i;
        EXPECT_EQ(core::Dec::carica(ctx->valutazione.cassaEdile5Gratifica, 7).testo(2),
                  c.cinque[0]);
        EXPECT_EQ(core::Dec::carica(ctx->valutazione.cassaEdile5Accantonamento, 7).testo(2),
                  c.cinque[1]);
    }
    // A subjection-'5' row without a provision rate stays out of the provision total, and the
    // next row adds to what the first left: 2 x 175.7225 (200.00 / 173 x 152 hours, kept
    // unrounded) = 351.445 to the gratuity.
    std::memset(ctx->valutazione.cassaEdile5Gratifica, 0, 7);
    std::memset(ctx->valutazione.cassaEdile5Accantonamento, 0, 7);
    char* r = ctx->righeCausali[0];
    pds::setLettera(r, f::RCB_CODICE_CASSA_EDILE, '5');
    pds::setLettera(r, f::RCB_TIPO, 'C');
    pds::setLettera(ctx->anagraficaDipendente, di::DIP_CLASSE_ORARIO, '1');
    pds::setDec(r, f::RCB_VALORE_202, dec("0"));
    sbImponibileCassaEdileCausale(ctx.get(), 0);
    sbImponibileCassaEdileCausale(ctx.get(), 0);
    EXPECT_EQ(core::Dec::carica(ctx->valutazione.cassaEdile5Gratifica, 7).testo(2), "351.45");
    EXPECT_EQ(core::Dec::carica(ctx->valutazione.cassaEdile5Accantonamento, 7).testo(2), "0.00");
}

// The family allowance that INPS communicated in the employee's C data joins the rows at the end
// of the computation: 10 allowance days of September 2024 for a couple without children, at
// 1.79 a day, 17.90, within the monthly 46.48 (allowance year from July, element 2).
TEST_F(CalcoloCausali, AssegnoDeiDatiCEntraAFineCalcolo) {
    constexpr int DIPENDENTE = 12;
    constexpr int CODICE_ANFCON = 856;
    prova::scriviDefinizioni({prova::definizione(CODICE_ANFCON, "ANFCON", '+', 'G')});
    testing::creaArchivio("dipc", "/usr/pag/0001/dipc");
    pds::Record c(pds::dipc::tracciato);
    c.setTesto(pds::dipc::DC_TIPO, "A");
    c.setIntero(pds::dipc::DC_NUMERO, DIPENDENTE);
    c.setIntero(pds::dipc::DC_ANNO, 2024);
    pds::setLettera(c.dati(), pds::dipc::DC_ASSEGNO_IN_BUSTA, 'S');
    pds::setDec(c.dati(), pds::dipc::DC_ANF_SECONDO_MENSILE, dec("46.48"), 2);
    pds::setDec(c.dati(), pds::dipc::DC_ANF_SECONDO_GIORNALIERO, dec("1.79"), 2);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipc", c.immagine()), 0);
    std::snprintf(ctx->codiceDittaTesto, sizeof ctx->codiceDittaTesto, "%4d", 1);
    pds::setIntero(ctx->anagraficaDipendente, di::DIP_NUMERO, DIPENDENTE);
    char* b = ctx.busta();
    pds::setIntero(b, bu::BU_ANNO, 2024);
    pds::setIntero(b, bu::BU_MESE, 9);
    pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
    pds::setIntero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 10);
    rigaT(0, 1, "PAGBAS", "1993.04");

    fnCalcolaCausaliBusta(ctx.get(), altri.data(), 0);

    int n = 0;
    while (n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx.get(), n) != CODICE_ANFCON)
        ++n;
    ASSERT_LT(n, riga_causale::NUMERO_RIGHE);
    const char* r = riga(ctx.get(), n);
    EXPECT_EQ(importo(r, f::RCB_ORE), "10.00");
    EXPECT_EQ(importo(r, f::RCB_IMPORTO_UNITARIO), "1.79");
    EXPECT_EQ(importo(r, f::RCB_IMPORTO), "17.90");
}

}  // namespace kal::payslip
