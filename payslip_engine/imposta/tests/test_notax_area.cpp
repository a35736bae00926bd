// The No Tax Area deduction of the years before 2007: the coefficient, and the deduction of the
// year at the adjustment with the law's 2005 figures (art. 11 of the income-tax code as amended
// for 2005: 3,000 euro for everyone plus 4,500 for employees, 4,000 for pensioners and 1,500 for
// the self-employed, times (26,000 + deduction + deductible charges - total income) / 26,000).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/notax_area.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using core::Dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace dz = pds::detraz;

TEST(PercentualeNoTaxArea, RapportoTroncatoAQuattroDecimali) {
    struct Caso {
        const char* numeratore;
        const char* tetto;
        const char* percentuale;
    } casi[] = {
        {"13500", "26000", "51.92"},     // 2005, employee with 20,000 euro: 0.519230...
        {"22213.62", "26000", "85.43"},  // ratio 0.85437: cut, not rounded to 85.44
        {"26000", "26000", "100"},       // ratio 1
        {"33500", "26000", "100"},       // no income: more than 1
        {"0", "26000", "0"},             // income equal to ceiling and deductions
        {"-1", "26000", "0"},            // income above them
        {"13500", "0", "0"},             // a table without its ceiling grants nothing
    };
    for (const Caso& c : casi)
        EXPECT_EQ(fnPercentualeNoTaxArea(testing::dec(c.numeratore), testing::dec(c.tetto)),
                  testing::dec(c.percentuale))
            << c.numeratore << " / " << c.tetto;
}

TEST(GuardieFiscali, BustaAggiornataEColonnaDiCessazione) {
    prova::Contesto ctx;
    EXPECT_EQ(fnIsBustaAggiornata(ctx.busta()), 0);
    pds::setLettera(ctx.busta(), bu::BU_AGGIORNA_SCHEDA_2, 'S');  // the second mark alone
    EXPECT_EQ(fnIsBustaAggiornata(ctx.busta()), 1);
    EXPECT_EQ(fnIsBustaAggiornata(nullptr), 0);

    char colonna = 'Q';
    fnColonnaProgressiviPerCessazione(ctx.get(), &colonna);
    EXPECT_EQ(colonna, 'Q');
    pds::setLettera(ctx.busta(), bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
    for (auto [da, a] : {std::pair{'Q', 'W'}, {'.', 'Y'}, {',', '-'}, {'\\', ']'}, {'A', 'A'}}) {
        colonna = da;
        fnColonnaProgressiviPerCessazione(ctx.get(), &colonna);
        EXPECT_EQ(colonna, a) << da;
    }
    colonna = 'Q';
    fnColonnaProgressiviPerCessazione(nullptr, &colonna);
    EXPECT_EQ(colonna, 'Q');
}

class DeduzioneNoTaxConguaglio : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        radice_.cartellaDati("/usr/base");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("detraz", "/usr/base/detraz");
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        tabella(2005);

        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, 2005);
        pds::setIntero(b, bu::BU_ANNO_FISCALE, 2005);
        pds::setIntero(b, bu::BU_MESE, 12);
        pds::setLettera(b, bu::BU_CATEGORIA_LAVORATORE, 'D');
        pds::setLettera(b, bu::BU_TIPO_CONGUAGLIO_FISCALE, 'N');
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO, 12);

        // The year: 20,000 euro of income, 500 of deductible charges, a main home of 1,000.
        imposta(ab::AB_NC_REDDITO_COMPLESSIVO, "20000");
        imposta(ab::AB_NC_ONERI_DEDUCIBILI_ANNUI, "500");
        imposta(ab::AB_NC_IMPONIBILE_CONGUAGLIO, "19500");
        anagrafica(2005, "1000");
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void tabella(int anno) {
        pds::Record t(dz::tracciato);
        t.setTesto(dz::DZ_TIPO, "I");
        t.setIntero(dz::DZ_ANNO, anno);
        pds::setDec(t.dati(), dz::DZ_NOTAX_TETTO, testing::dec("26000"));
        pds::setDec(t.dati(), dz::DZ_NOTAX_BASE, testing::dec("3000"));
        pds::setDec(t.dati(), dz::DZ_NOTAX_DIPENDENTI, testing::dec("4500"));
        pds::setDec(t.dati(), dz::DZ_NOTAX_PENSIONATI, testing::dec("4000"));
        pds::setDec(t.dati(), dz::DZ_NOTAX_AUTONOMI, testing::dec("1500"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", t.immagine()), 0);
    }
    void anagrafica(int anno, const char* abitazione) {
        pds::Record a(di::tracciato);
        a.setTesto(di::DIP_TIPO, "A");
        a.setIntero(di::DIP_NUMERO, 12);
        a.setIntero(di::DIP_ANNO, anno);
        pds::setDec(a.dati(), di::DIP_REDDITO_ABITAZIONE, testing::dec(abitazione));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", a.immagine()), 0);
    }
    void imposta(const pds::Campo& c, const char* v) {
        pds::setDec(ctx_->datiNuovoConguaglio, c, testing::dec(v));
    }
    Dec valore(const pds::Campo& c) { return pds::dec(ctx_->datiNuovoConguaglio, c); }
    std::string conguaglio() { return std::string(ctx_->datiNuovoConguaglio, 2048); }
    void calcola(int giorni = 365, int giorniBase = 365) {
        sbCalcolaDeduzioneNoTaxAreaConguaglio(ctx_.get(), ctx_.busta(), ctx_->datiNuovoConguaglio,
                                              giorni, 0, giorniBase);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(DeduzioneNoTaxConguaglio, EsempioDellaLegge2005PerUnDipendente) {
    calcola();
    // Deduction 3,000 + 4,500 = 7,500; income 20,000 + 1,000; coefficient
    // (26,000 + 7,500 + 500 - 21,000) / 26,000 = 0.5: 3,750 euro off the annual taxable income.
    EXPECT_EQ(valore(ab::AB_NC_TETTO_NOTAX), testing::dec("26000"));
    EXPECT_EQ(valore(ab::AB_NC_NOTAX_BASE), testing::dec("3000"));
    EXPECT_EQ(valore(ab::AB_NC_NOTAX_AGGIUNTIVA), testing::dec("4500"));
    EXPECT_EQ(valore(ab::AB_NC_ONERI_DEDUCIBILI_NOTAX), testing::dec("500"));
    EXPECT_EQ(valore(ab::AB_NC_REDDITO_NETTO_ONERI), testing::dec("19500"));
    EXPECT_EQ(valore(ab::AB_NC_REDDITO_ABITAZIONE_NOTAX), testing::dec("21000"));
    EXPECT_EQ(valore(ab::AB_NC_PERCENTUALE_NOTAX), testing::dec("50"));
    EXPECT_EQ(valore(ab::AB_NC_DEDUZIONE_NOTAX), testing::dec("3750"));
    EXPECT_EQ(valore(ab::AB_NC_IMPONIBILE_CONGUAGLIO), testing::dec("15750"));
}

TEST_F(DeduzioneNoTaxConguaglio, GiorniDellAnnoETagliAlReddito) {
    struct Caso {
        const char* descrizione;
        char tipoConguaglio;
        int giorni;
        const char* reddito;
        const char* imponibile;
        const char* base;
        const char* aggiuntiva;
        const char* deduzione;
        const char* imponibileDopo;
    } casi[] = {
        // 200 days: the additional part always by the days, the base only with kind 'S'
        // (3,000 / 365 = 8.21918 x 200; 4,500 / 365 = 12.32877 x 200, rounded to the cent).
        {"200 giorni, base intera", 'N', 200, "20000", "19500", "3000", "2465.75", "2304.91",
         "17195.09"},
        {"200 giorni, base per giorni", 'S', 200, "20000", "19500", "1643.84", "2465.75",
         "1518.49", "17981.51"},
        // A small income: coefficient 100, the deduction cut to the income net of the charges,
        // and the annual taxable income cleared when the subtraction turns it negative.
        {"reddito basso", 'N', 365, "2000", "1000", "3000", "4500", "1500", "0"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        pds::setLettera(ctx_.busta(), bu::BU_TIPO_CONGUAGLIO_FISCALE, c.tipoConguaglio);
        imposta(ab::AB_NC_REDDITO_COMPLESSIVO, c.reddito);
        imposta(ab::AB_NC_IMPONIBILE_CONGUAGLIO, c.imponibile);
        calcola(c.giorni, c.giorni);
        EXPECT_EQ(valore(ab::AB_NC_NOTAX_BASE), testing::dec(c.base));
        EXPECT_EQ(valore(ab::AB_NC_NOTAX_AGGIUNTIVA), testing::dec(c.aggiuntiva));
        EXPECT_EQ(valore(ab::AB_NC_DEDUZIONE_NOTAX), testing::dec(c.deduzione));
        EXPECT_EQ(valore(ab::AB_NC_IMPONIBILE_CONGUAGLIO), testing::dec(c.imponibileDopo));
    }
}

TEST_F(DeduzioneNoTaxConguaglio, ConguaglioDiGennaioSullAnnoPrecedente) {
    // A January 2006 adjustment in the company's adjustment month 1: the 2005 table and master.
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 1);
    pds::setIntero(ctx_.busta(), bu::BU_ANNO_FISCALE, 2006);
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2006);
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO, 1);
    calcola();
    EXPECT_EQ(valore(ab::AB_NC_DEDUZIONE_NOTAX), testing::dec("3750"));

    // A termination payslip adjusts its own year, which has no table: nothing changes.
    imposta(ab::AB_NC_DEDUZIONE_NOTAX, "0");
    imposta(ab::AB_NC_IMPONIBILE_CONGUAGLIO, "19500");
    pds::setLettera(ctx_.busta(), bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
    const std::string prima = conguaglio();
    calcola();
    EXPECT_EQ(conguaglio(), prima);
}

TEST_F(DeduzioneNoTaxConguaglio, SenzaCategoriaBustaAggiornataOTabellaMancante) {
    // A worker of no category gets only the income net of the charges.
    pds::setLettera(ctx_.busta(), bu::BU_CATEGORIA_LAVORATORE, ' ');
    calcola();
    EXPECT_EQ(valore(ab::AB_NC_REDDITO_NETTO_ONERI), testing::dec("19500"));
    EXPECT_TRUE(valore(ab::AB_NC_DEDUZIONE_NOTAX).zero());
    EXPECT_EQ(valore(ab::AB_NC_IMPONIBILE_CONGUAGLIO), testing::dec("19500"));

    // A payslip already carried onto the numeric sheet, and a year without a table (or no table
    // archive at all), write nothing.
    pds::setLettera(ctx_.busta(), bu::BU_CATEGORIA_LAVORATORE, 'D');
    for (int caso = 0; caso < 3; ++caso) {
        SCOPED_TRACE(caso);
        pds::setLettera(ctx_.busta(), bu::BU_AGGIORNA_SCHEDA, caso == 0 ? 'S' : ' ');
        pds::setIntero(ctx_.busta(), bu::BU_ANNO_FISCALE, caso == 1 ? 2009 : 2005);
        if (caso == 2) testing::creaArchivio("dip", "/usr/base/detraz");
        const std::string prima = conguaglio();
        calcola();
        EXPECT_EQ(conguaglio(), prima);
    }
}

TEST(ImportiNoTax, RigheDellaBustaApertaInValoreAssoluto) {
    prova::Contesto ctx;
    prova::riga(ctx.get(), 0, 'T', 1, "PAGBAS");
    prova::riga(ctx.get(), 1, 'C', 2, "NOTAX ");
    prova::riga(ctx.get(), 2, 'C', 3, "FNOTAX");
    prova::riga(ctx.get(), 4, 'C', 4, "NOTAX ");  // past the first free row: not read
    pds::setDec(ctx->righeCausali[0], prova::rcb::RCB_IMPORTO, testing::dec("1500"));
    pds::setDec(ctx->righeCausali[1], prova::rcb::RCB_IMPORTO, testing::dec("-310.25"));
    pds::setDec(ctx->righeCausali[2], prova::rcb::RCB_IMPORTO, testing::dec("40"));
    pds::setDec(ctx->righeCausali[4], prova::rcb::RCB_IMPORTO, testing::dec("999"));
    char totale[7];
    sbSommaRigheNoTax(ctx.get(), totale);
    EXPECT_EQ(Dec::carica(totale, 7), testing::dec("350.25"));
}

TEST(ImportiNoTax, VociDellaBustaMemorizzata) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    prova::scriviDefinizioni({prova::definizione(2, "NOTAX ", '-'),
                              prova::definizione(3, "FNOTAX", '-'),
                              prova::definizione(5, "CONASS", '-'),
                              prova::definizione(6, "CASSCE", '-')});
    prova::Contesto ctx;
    char notax[7], fnotax[7], assistenza[7];

    // No pay-item record of the payslip: the read's failure, and no amounts.
    testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
    EXPECT_NE(fnImportiNoTaxBusta(ctx.busta(), notax, fnotax, assistenza), 0);
    EXPECT_TRUE(Dec::carica(notax, 7).zero());

    pds::Record c(pds::cbuste::tracciato);
    namespace cb = pds::cbuste;
    c.setTesto(cb::CB_TIPO, "C");
    c.setIntero(cb::CB_ANNO, 2024);
    c.setIntero(cb::CB_DIPENDENTE, 12);
    c.setIntero(cb::CB_MESE, 3);
    c.setTesto(cb::CB_GENERE, "B");
    const struct {
        int codice;
        const char* importo;
    } voci[] = {{2, "-310.25"}, {3, "-40"}, {5, "-12.50"}, {6, "-7.50"}};
    for (int i = 0; i < 4; ++i) {
        pds::setIntero(c.dati(), cb::CB_CODICE, voci[i].codice, i);
        pds::setDec(c.dati(), cb::CB_IMPORTO, testing::dec(voci[i].importo), i);
    }
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    EXPECT_EQ(fnImportiNoTaxBusta(ctx.busta(), notax, fnotax, assistenza), 0);
    EXPECT_EQ(Dec::carica(notax, 7), testing::dec("310.25"));
    EXPECT_EQ(Dec::carica(fnotax, 7), testing::dec("40"));
    EXPECT_EQ(Dec::carica(assistenza, 7), testing::dec("20"));
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
