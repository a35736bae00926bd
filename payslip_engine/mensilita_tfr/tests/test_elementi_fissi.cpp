// The fixed pay of the month: the four elements and the fixed rows worked down to the time paid
// by the pay basis, the bases they feed, the additional payslips that keep no bases, the status
// codes that keep only the fixed pay, the theoretical month of an event month under the
// 2018-2021 relief, and the rows a missing routine cannot value.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/mensilita_tfr/elementi_fissi.hpp"
#include "payslip_engine/regole_comuni/riga_evento_tfr.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/formule.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace f = prova::rcb;
using testing::dec;
using testing::importo;

class ElementiFissi : public ::testing::Test {
  protected:
    ElementiFissi() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        // Amounts in euro: the totals are rounded to the cent.
        valoriModulo().flagValuta = 1;
        // A clerk paid by the month: 1,500 base, 200 personal allowance, 500 cost-of-living
        // allowance, 100 seniority; 26 days and 173 hours a month, 8 hours a day.
        char* dip = ctx->anagraficaDipendente;
        pds::setLettera(dip, di::DIP_CLASSE_ORARIO, '3');
        pds::setLettera(dip, di::DIP_TIPO_PAGA, '1');
        pds::setLettera(dip, di::DIP_MODO_RIPROPORZIONE, ' ');
        pds::setDec(dip, di::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(dip, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setDec(dip, di::DIP_ORE_GIORNALIERE, dec("8"));
        char* busta = ctx.busta();
        pds::setDec(busta, bu::BU_PAGA_BASE, dec("1500"));
        pds::setDec(busta, bu::BU_SUPERMINIMO, dec("200"));
        pds::setDec(busta, bu::BU_CONTINGENZA, dec("500"));
        pds::setDec(busta, bu::BU_SCATTI, dec("100"));
        pds::setIntero(busta, bu::BU_GIORNI, 20);
        pds::setDec(busta, bu::BU_ORE_LAVORATE, dec("160"));
        pds::setLettera(busta, bu::BU_STATO_RAPPORTO, '1');
        prova::scriviDefinizioni({prova::definizione(2, "INDFUN")});
    }

    ~ElementiFissi() override { valoriModulo().flagValuta = 0; }

    // A fixed row of 300.00 a month of item 2 (liable to tax, contribution and TFR).
    void rigaFissa() {
        prova::riga(ctx.get(), 0, 'T', 2, "INDFUN");
        char* r = riga(ctx.get(), 0);
        pds::setTesto(r, f::RCB_DESCRIZIONE, "Indennita' di funzione");
        pds::setLettera(r, f::RCB_CODICE_TFR, '1');
        pds::setLettera(r, f::RCB_TIPO_CALCOLO, 'N');
        pds::setDec(r, f::RCB_IMPORTO_UNITARIO, dec("300"));
    }
    int calcola() { return sbCalcolaElementiFissiGiorniLavorati(ctx.get()); }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(ElementiFissi, ElementiRiproporzionatiPerBaseDiPaga) {
    struct Caso {
        const char* perche;
        char base, modoMese;
        const char* riproporzionato;
    };
    // 2,300.00 a month; 20 of 26 days, 160 of 173 hours.
    const Caso casi[] = {
        {"by the month, days worked", '3', ' ', "1769.23"},
        {"by the month, mode N", '3', 'N', "1769.23"},
        {"by the month, mode S: whole elements", '3', 'S', "2300.00"},
        {"by the month, unknown mode: nothing", '3', 'X', "0.00"},
        {"by the day", '2', 'S', "1769.23"},
        {"by the hour", '1', ' ', "2127.17"},
    };
    for (const Caso& c : casi) {
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_CLASSE_ORARIO, c.base);
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_MODO_RIPROPORZIONE, c.modoMese);
        EXPECT_EQ(calcola(), 0) << c.perche;
        const char* b = ctx.busta();
        EXPECT_EQ(importo(b, bu::BU_RETRIBUZIONE_MENSILE), "2300.00") << c.perche;
        for (const pds::Campo* base :
             {&bu::BU_TOTALE_LORDO, &bu::BU_IMPORTO_EVENTI, &bu::BU_IMPONIBILE_TFR_MESE,
              &bu::BU_IMPONIBILE_PREVIDENZIALE, &bu::BU_IMPONIBILE_IRPEF, &bu::BU_IMPONIBILE_1202,
              &bu::BU_BASE_TFR_ELEMENTI, &bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO})
            EXPECT_EQ(importo(b, *base), c.riproporzionato) << c.perche << " " << base->nome;
        EXPECT_EQ(importo(b, bu::BU_PAGA_GIORNALIERA), "88.46") << c.perche;
        EXPECT_EQ(importo(b, bu::BU_PAGA_ORARIA), "13.29") << c.perche;
        // The totals are rounded to the cent (2,300.00 x 20 / 26 is 1,769.2307...).
        EXPECT_TRUE(pds::dec(b, bu::BU_TOTALE_LORDO) == dec(c.riproporzionato)) << c.perche;
    }
}

TEST_F(ElementiFissi, RigaFissaNellaRetribuzioneENegliImponibili) {
    rigaFissa();
    EXPECT_EQ(calcola(), 0);
    const char* b = ctx.busta();
    // 2,600.00 fixed pay; 1,769.23 of the elements plus 230.77 of the row for 20 days.
    EXPECT_EQ(importo(b, bu::BU_RETRIBUZIONE_MENSILE), "2600.00");
    EXPECT_EQ(importo(riga(ctx.get(), 0), f::RCB_IMPORTO), "300.00");
    EXPECT_EQ(importo(b, bu::BU_TOTALE_LORDO), "2000.00");
    EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_IRPEF), "2000.00");
    EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_PREVIDENZIALE), "2000.00");
    EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_TFR_MESE), "2000.00");
    EXPECT_EQ(importo(b, bu::BU_BASE_TFR_ELEMENTI), "2000.00");
    EXPECT_EQ(importo(b, bu::BU_PAGA_GIORNALIERA), "100.00");
    // The copies of the elements and the row's slot, worked down the same way.
    EXPECT_EQ(importo(b, bu::BU_COPIA_ELEMENTI_FISSI, 0), "1153.85");
    EXPECT_EQ(importo(b, bu::BU_COPIA_ELEMENTI_FISSI, 3), "76.92");
    EXPECT_EQ(importo(b, bu::BU_QUOTE_CAUSALI_FISSE, 0), "230.77");
    EXPECT_EQ(core::Dec::carica(ctx->mensilita.totaleQuoteCausaliFisse, 7).testo(2), "230.77");
    // A second run gives the same payslip.
    const std::string prima(b, 2048);
    EXPECT_EQ(calcola(), 0);
    EXPECT_EQ(std::string(b, 2048), prima);
}

TEST_F(ElementiFissi, OraInMesePagatoAOreSenzaOre) {
    rigaFissa();
    pds::setLettera(ctx->anagraficaDipendente, di::DIP_CLASSE_ORARIO, '1');
    pds::setDec(ctx.busta(), bu::BU_ORE_LAVORATE, core::Dec{});
    EXPECT_EQ(calcola(), 0);
    EXPECT_EQ(importo(ctx.busta(), bu::BU_RETRIBUZIONE_MENSILE), "2600.00");
    EXPECT_EQ(importo(ctx.busta(), bu::BU_TOTALE_LORDO), "0.00");
    EXPECT_EQ(importo(ctx.busta(), bu::BU_IMPONIBILE_IRPEF), "0.00");
}

TEST_F(ElementiFissi, StatiEBusteCheNonPortanoImponibili) {
    struct Caso {
        const char* perche;
        char stato, genere, lettera;
        int numero;
        const char* mensile;
        const char* lordo;
    };
    const Caso casi[] = {
        {"leave of absence: fixed pay only", '2', 'B', ' ', 0, "2600.00", "9.99"},
        {"military service: fixed pay only", '4', 'B', ' ', 0, "2600.00", "9.99"},
        {"status 7: fixed pay only", '7', 'B', ' ', 0, "2600.00", "9.99"},
        {"deceased, main payslip: nothing", '5', 'B', ' ', 0, "9.99", "9.99"},
        {"deceased, second payslip: full", '5', 'B', ' ', 1, "2600.00", "2000.00"},
        {"13th month payslip: no bases", '1', 'A', 'T', 0, "2600.00", "0.00"},
        {"additional payslip N: no bases", '1', 'A', 'N', 0, "2600.00", "0.00"},
    };
    rigaFissa();
    for (const Caso& c : casi) {
        char* b = ctx.busta();
        for (const pds::Campo* campo :
             {&bu::BU_RETRIBUZIONE_MENSILE, &bu::BU_TOTALE_LORDO, &bu::BU_IMPONIBILE_IRPEF})
            pds::setDec(b, *campo, dec("9.99"));
        pds::setLettera(b, bu::BU_STATO_RAPPORTO, c.stato);
        pds::setLettera(b, bu::BU_GENERE, c.genere);
        pds::setLettera(b, bu::BU_SOTTOGENERE, c.lettera);
        pds::setIntero(b, bu::BU_NUMERO, c.numero);
        EXPECT_EQ(calcola(), 0) << c.perche;
        EXPECT_EQ(importo(b, bu::BU_RETRIBUZIONE_MENSILE), c.mensile) << c.perche;
        EXPECT_EQ(importo(b, bu::BU_TOTALE_LORDO), c.lordo) << c.perche;
        EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_IRPEF), c.lordo) << c.perche;
    }
}

TEST_F(ElementiFissi, MeseConMalattiaSottoAgevolazione2018_2021) {
    // A sickness month of 2020: the TFR base is the theoretical month of the elements, and under
    // the relief of the supplementary data the seniority stays out of it.
    char* b = ctx.busta();
    pds::setIntero(b, bu::BU_ANNO, 2020);
    pds::setLettera(b, bu::BU_MALATTIA, 'S');
    EXPECT_EQ(calcola(), 0);
    EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_TFR_MESE), "2300.00");
    EXPECT_EQ(importo(b, bu::BU_TOTALE_LORDO), "1769.23");
    pds::setLettera(ctx->datiSupplementariDipendente, pds::dipa::DA_AGEVOLAZIONE_2018_2021, 'S');
    EXPECT_EQ(calcola(), 0);
    EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_TFR_MESE), "2200.00");
    EXPECT_EQ(importo(b, bu::BU_RETRIBUZIONE_MENSILE), "2300.00");
}

TEST_F(ElementiFissi, RigheDiEventoTFR) {
    EXPECT_EQ(fnEsisteRigaEventoTFR(ctx.get(), 0), 0);
    prova::riga(ctx.get(), 0, 'T', 2, "INFEDX");
    EXPECT_EQ(fnEsisteRigaEventoTFR(ctx.get(), 0), 0);
    prova::riga(ctx.get(), 1, 'C', 3, "ASTFRP");
    pds::setTesto(riga(ctx.get(), 1), f::RCB_TESTO_134, "  7");
    prova::riga(ctx.get(), 2, 'C', 4, "INFGA1");
    EXPECT_EQ(fnEsisteRigaEventoTFR(ctx.get(), 0), 1);
    EXPECT_EQ(fnEsisteRigaEventoTFR(ctx.get(), 1), 7);
    EXPECT_EQ(fnEsisteRigaEventoTFR(ctx.get(), 2), 0);
}

// A fixed row valued by formula: without formula calculation it keeps its unit amount, with it
// the unit amount is the formula's value (here the master's weekly hours, 40); then it goes on as
// any fixed row into the monthly pay.
TEST_F(ElementiFissi, RigaFissaAFormula) {
    radice.cartellaDati("/usr/pag/base");
    testing::creaArchivio("formule", "/usr/pag/base/formule");
    pds::Record campo(pds::formule::tracciato);
    pds::setTesto(campo.dati(), pds::formule::FO_CODICE, "ORES");
    for (std::size_t i = 0; i < pds::dip::tracciato.campi.size(); ++i)
        if (pds::dip::tracciato.campi[i].nome == pds::dip::DIP_ORE_SETTIMANALI.nome)
            pds::setIntero(campo.dati(), pds::formule::FO_NUMERO_CAMPO, static_cast<long>(i) + 1);
    pds::setTesto(campo.dati(), pds::formule::FO_ARCHIVIO, "015");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/formule", campo.immagine()), 0);
    pds::Record d = prova::definizione(2, "INDFUN");
    pds::setTesto(d.dati(), pds::causa::CA_FORMULA, "ORES");
    prova::scriviDefinizioni({d});
    const struct {
        char formule;
        const char* mensile;
    } casi[] = {{'N', "2600.00"}, {'S', "2340.00"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.formule);
        rigaFissa();
        pds::setLettera(riga(ctx.get(), 0), f::RCB_TIPO_CALCOLO, 'P');
        pds::setLettera(ctx.busta(), bu::BU_FLAG_CALCOLO, c.formule);
        pds::setDec(ctx->anagraficaDipendente, pds::dip::DIP_ORE_SETTIMANALI, dec("40"));
        pds::setDec(ctx.busta(), bu::BU_RETRIBUZIONE_MENSILE, dec("0"));
        EXPECT_EQ(calcola(), 0);
        EXPECT_EQ(importo(ctx.busta(), bu::BU_RETRIBUZIONE_MENSILE), std::string(c.mensile));
    }
}

}  // namespace
}  // namespace kal::payslip
