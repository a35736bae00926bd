// Parental leave on the March 2024 payslip of a metalworking clerk (CCNL metalmeccanici, due the
// 13th only): 2,150.00 a month, 26 days' divisor (daily pay 2,150.00 / 26 = 82.69231), 5 days of
// parental leave for a child under six, within the first month paid at 80 % (art. 34 D.Lgs.
// 151/2001 as amended by L. 213/2023), advanced by the employer on behalf of INPS.
//
// The leave's statement takes February 2024 (26 days worked, gross pay 2,150.00) as the reference
// month. A clerk is paid by the month, so INPS's average daily pay is the month's pay over 30 days
// with the 13th accrued in it, also over 30:
//   2,150.00 / 30 = 71.66667; 13th: 2,150.00 / 12 = 179.16667, / 30 = 5.97222;
//   average daily pay 71.66667 + 5.97222 = 77.63889.
// The allowance at 80 %: 77.63889 x 5 x 80 % = 310.55556 -> 310.56 (62.11 a day).
// The pay withheld for the 5 days of absence: 82.69231 x 5 = 413.46154 -> 413.46.
// On the payslip: 2,150.00 - 413.46 + 310.56 = 2,047.10 gross for the month; the 310.56 goes to
// INPS's credit in the month's declaration.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/interfaccia/calcolo_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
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
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace rcb = pds::riga_causale_busta;
namespace tc = pds::tabco;
namespace te = pds::tabe;
namespace tq = pds::tabqu;
using testing::dec;

constexpr int DIPENDENTE = 12;
constexpr int TABELLA = 7;  // the employee's INPS indemnity table
constexpr int QUALIFICA = 2;
constexpr int CONTRATTO = 5;
constexpr int CONGEDO_80 = 500;  // parental leave, the month at 80 % (event L328)
constexpr int CONGEDO_30 = 501;  // parental leave at 30 % (event L322)
constexpr int VIOLENZA = 600;    // leave on a path of protection from violence, by the day
constexpr int ASSENZA = 700;     // the pay withheld for a day of absence

std::string importo(const char* r, const pds::Campo& c) {
    return core::Dec::carica(pds::posto(r, c), 7).arrotondato(2).testo(2);
}

class ValorizzazioneConor : public ::testing::Test {
  protected:
    ValorizzazioneConor() : sbuste(4096, '\0'), altri(4096, '\0') {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        pds::Record d80 = prova::definizione(CONGEDO_80, "CONOR2", '+', 'G');
        pds::setTesto(d80.dati(), ca::CA_CODICE_DM10, "L328");
        pds::Record d30 = prova::definizione(CONGEDO_30, "CONOR3", '+', 'G');
        pds::setTesto(d30.dati(), ca::CA_CODICE_DM10, "L322");
        pds::Record dvv = prova::definizione(VIOLENZA, "CDVVGG", '+', 'G');
        pds::setTesto(dvv.dati(), ca::CA_CODICE_DM10, "    ");
        prova::scriviDefinizioni({d80, d30, dvv});
        for (const char* a : {"buste", "cbuste", "dip"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"tabco", "tabe", "tabqu"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // The indemnity table: 30 % ordinary, the month's gross pay (method '0'), the additional
        // pays counted in the daily pay.
        std::string t(2048, ' ');
        pds::setLettera(t, tc::TC_TIPO, '3');
        pds::setIntero(t, tc::TC_CONTRATTO_NUMERO, TABELLA);
        pds::setLettera(t, tc::TC_LIVELLO, 'I');
        pds::setDec(t, tc::TC_PERCENTUALE_INDENNITA_CONGEDO, dec("30"));
        pds::setLettera(t, tc::TC_METODO_PROSPETTO_CONGEDO, '0');
        pds::setLettera(t, tc::TC_MENSILITA_CONGEDO, 'S');
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", t), 0);
        std::string k(2048, '\0');
        pds::setLettera(k, tc::TC_TIPO, '1');
        pds::setIntero(k, tc::TC_CONTRATTO_NUMERO, CONTRATTO);
        pds::setLettera(k, tc::TC_LIVELLO, 'C');
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", k), 0);
        std::string g(2048, '\0');
        pds::setLettera(g, te::TE_TIPO, te::TIPO_OPZIONI_GENERALI);
        pds::setIntero(g, te::TE_NUMERO, 1);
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
        pds::setDec(a, di::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setLettera(a, di::DIP_TREDICESIMA, 'S');
        pds::setLettera(a, di::DIP_QUATTORDICESIMA, 'N');
        pds::Record m(di::tracciato);
        m.setTesto(di::DIP_TIPO, "A");
        m.setIntero(di::DIP_NUMERO, DIPENDENTE);
        m.setIntero(di::DIP_ANNO, 2024);
        m.setIntero(di::DIP_TABELLA_INDENNITA, TABELLA);
        m.setIntero(di::DIP_QUALIFICA, QUALIFICA);
        m.setTesto(di::DIP_TREDICESIMA, "S");
        m.setTesto(di::DIP_QUATTORDICESIMA, "N");
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", m.immagine()), 0);
        std::memcpy(ctx->tabelle.codiceRetribuzioneQualifica, "I1", 2);
        ctx->datiSBuste = sbuste.data();

        char* b = ctx.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setData(b, bu::BU_DATA, core::numeroGiorno(2024, 3, 31));
        // Paid by the month: 2,150.00 of pay elements over 26 days.
        ctx->testata.tipoPaga = '1';
        pds::setDec(b, bu::BU_PAGA_BASE, dec("2150.00"));
        pds::setDec(b, bu::BU_RETRIBUZIONE_MENSILE, dec("2150.00"));
        pds::setDec(b, bu::BU_PAGA_GIORNALIERA, dec("82.69231"));
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
        pds::setDec(b, bu::BU_ORE_GIORNALIERE, dec("8"));
        pds::setIntero(b, bu::BU_GIORNI, 21);
    }
    ~ValorizzazioneConor() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }

    // The February 2024 base payslip: 26 days worked, 2,150.00 gross.
    void bustaFebbraio() {
        pds::Record p(bu::tracciato);
        p.setTesto(bu::BU_TIPO, "B");
        p.setIntero(bu::BU_ANNO, 2024);
        p.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        p.setIntero(bu::BU_MESE, 2);
        p.setTesto(bu::BU_GENERE, "B");
        p.setIntero(bu::BU_NUMERO, 0);
        p.setIntero(bu::BU_GIORNI, 26);
        p.setIntero(bu::BU_CONTRATTO_NUMERO, CONTRATTO);
        p.setTesto(bu::BU_LIVELLO, "C");
        pds::setDec(p.dati(), bu::BU_TOTALE_LORDO, dec("2150.00"));
        pds::setDec(p.dati(), bu::BU_RETRIBUZIONE_MENSILE, dec("2150.00"));
        pds::setLettera(p.dati(), bu::BU_MALATTIA, 'N');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", p.immagine()), 0);
        pds::Record c(cb::tracciato);
        prova::copiaChiave(c.dati(), p.dati(), 'C');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    }

    // Row n of the item: its code, personalisation and days, filled from its definition.
    int carica(int n, int codice, const char* personalizzazione, const char* giorni) {
        prova::riga(ctx.get(), n, 'C', codice, personalizzazione);
        char* r = riga(ctx.get(), n);
        pds::setLettera(r, rcb::RCB_TIPO_CALCOLO, 'N');
        pds::setLettera(r, rcb::RCB_UNITA, 'G');
        pds::setDec(r, rcb::RCB_ORE, dec(giorni));
        pds::setDec(r, rcb::RCB_PERCENTUALE, dec("100"));
        pds::Record def = prova::definizione(codice, personalizzazione, '+', 'G');
        if (codice == CONGEDO_80) pds::setTesto(def.dati(), ca::CA_CODICE_DM10, "L328");
        if (codice == CONGEDO_30) pds::setTesto(def.dati(), ca::CA_CODICE_DM10, "L322");
        return fnCaricaRigaCausale(ctx.get(), n, def.dati());
    }

    // An ordinary absence row of days, every percentage column at 100.
    void rigaAssenza(int n, const char* giorni) {
        prova::riga(ctx.get(), n, 'C', ASSENZA, "ASSENZ");
        char* r = riga(ctx.get(), n);
        pds::setLettera(r, rcb::RCB_TIPO_CALCOLO, 'N');
        pds::setLettera(r, rcb::RCB_UNITA, 'G');
        pds::setLettera(r, rcb::RCB_SEGNO, '-');
        pds::setDec(r, rcb::RCB_ORE, dec(giorni));
        pds::setLettera(r, rcb::RCB_CODICE_FISCALE, '1');
        pds::setLettera(r, rcb::RCB_CODICE_PREVIDENZIALE, '1');
        pds::setLettera(r, rcb::RCB_CODICE_TFR, '1');
        pds::setLettera(r, rcb::RCB_CATEGORIA, '0');
        pds::setLettera(r, rcb::RCB_TIPO_VALORIZZAZIONE, '0');
        pds::setLettera(r, rcb::RCB_ESPOSIZIONE, '0');
        for (int i = 0; i < rcb::RCB_PERCENTUALI_PAGA.ripetizioni; ++i)
            pds::setDec(r, rcb::RCB_PERCENTUALI_PAGA, dec("100"), i);
    }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    std::string sbuste, altri;
};

TEST_F(ValorizzazioneConor, LaRigaPrendePercentualeEPagaGiornalieraDalProspetto) {
    struct Caso {
        const char* perche;
        int codice;
        const char* personalizzazione;
        const char* percentuale;
        const char* importo;
    };
    const Caso casi[] = {
        // 77.63889 x 5 x 80 % = 310.55556.
        {"il mese all'80 %", CONGEDO_80, "CONOR2", "80.00", "310.56"},
        // The table's ordinary 30 %: 77.63889 x 5 x 30 % = 116.45834.
        {"congedo al 30 %", CONGEDO_30, "CONOR3", "30.00", "116.46"},
        // The violence-victim leave is paid in full (art. 24 D.Lgs. 80/2015), its row's
        // percentage untouched: 77.63889 x 5 = 388.19445.
        {"percorso antiviolenza", VIOLENZA, "CDVVGG", "100.00", "388.19"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        for (const char* a : {"/usr/pag/0001/buste", "/usr/pag/0001/cbuste"}) {
            isam::rilasciaArchivio(a);
            testing::creaArchivio(std::string(a).substr(14), a);
        }
        bustaFebbraio();
        std::fill(ctx->datiNuovoConguaglio, ctx->datiNuovoConguaglio + 2048, '\0');
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);

        {
            testing::PromptScriptato prompt;
            ASSERT_EQ(carica(0, c.codice, c.personalizzazione, "5"), 0);
            EXPECT_TRUE(prompt.esaurito());
        }
        const char* r = riga(ctx.get(), 0);
        EXPECT_EQ(importo(r, rcb::RCB_PERCENTUALE), c.percentuale);
        EXPECT_EQ(pds::lettera(r, rcb::RCB_BLOCCATA), 1);
        const char* nc = ctx->datiNuovoConguaglio;
        EXPECT_EQ(core::Dec::carica(pds::posto(nc, ab::AB_NC_CONGEDO_PARENTALE), 7).testo(5),
                  "77.63889");
        EXPECT_EQ(importo(nc, ab::AB_NC_CONGEDO_1677), "2150.00");  // gross of the month
        EXPECT_EQ(pds::intero(nc, ab::AB_NC_CONGEDO_1712, 1), 3);   // clerk: calendar days
        EXPECT_EQ(pds::intero(nc, ab::AB_NC_CONGEDO_1712, 2), 2);   // February
        EXPECT_EQ(pds::intero(nc, ab::AB_NC_CONGEDO_1712, 3), 2024);

        // The payslip's valuation prices the leave from that daily pay, and the absence at the
        // payslip's own daily pay, withheld: 82.69231 x 5 = 413.46.
        // (The payslip's work archives are not kept by this fixture: their messages are not
        // scripted here.)
        rigaAssenza(1, "5");
        fnCalcolaCausaliBusta(ctx.get(), altri.data(), 0);
        EXPECT_EQ(importo(riga(ctx.get(), 0), rcb::RCB_IMPORTO), c.importo);
        EXPECT_EQ(importo(riga(ctx.get(), 1), rcb::RCB_IMPORTO), "-413.46");
    }
}

// A second parental-leave row of the month, loaded once the first has made the month's
// statement: it takes its own percentage from the table and the same daily pay. The 80 % month
// (3 days) and 2 days at 30 %: 77.63889 x 3 x 80 % = 186.33334 and 77.63889 x 2 x 30 % = 46.58333.
TEST_F(ValorizzazioneConor, LaSecondaRigaDelMesePrendeLaSuaPercentuale) {
    bustaFebbraio();
    {
        testing::PromptScriptato prompt;
        ASSERT_EQ(carica(0, CONGEDO_80, "CONOR2", "3"), 0);
        ASSERT_EQ(carica(1, CONGEDO_30, "CONOR3", "2"), 0);
        EXPECT_TRUE(prompt.esaurito());
    }
    EXPECT_EQ(importo(riga(ctx.get(), 0), rcb::RCB_PERCENTUALE), "80.00");
    EXPECT_EQ(importo(riga(ctx.get(), 1), rcb::RCB_PERCENTUALE), "30.00");
    fnCalcolaCausaliBusta(ctx.get(), altri.data(), 0);
    EXPECT_EQ(importo(riga(ctx.get(), 0), rcb::RCB_IMPORTO), "186.33");
    EXPECT_EQ(importo(riga(ctx.get(), 1), rcb::RCB_IMPORTO), "46.58");
}

// Without a usable payslip in the three years before the leave no daily pay is set: the row is
// priced as any other row of its definition. An employee with no indemnity table, and no host to
// choose one, is told and the row is refused.
TEST_F(ValorizzazioneConor, SenzaMeseDiRiferimentoOSenzaTabella) {
    {
        testing::PromptScriptato prompt;
        EXPECT_EQ(carica(0, CONGEDO_80, "CONOR2", "5"), 0);
        EXPECT_TRUE(
            core::Dec::carica(pds::posto(ctx->datiNuovoConguaglio, ab::AB_NC_CONGEDO_PARENTALE), 7)
                .zero());
        EXPECT_EQ(importo(riga(ctx.get(), 0), rcb::RCB_PERCENTUALE), "80.00");
        EXPECT_TRUE(prompt.esaurito());
    }
    {
        // (The first row's statement left the way its days are counted in the month's data.)
        std::fill(ctx->datiNuovoConguaglio, ctx->datiNuovoConguaglio + 2048, '\0');
        pds::setIntero(ctx->anagraficaDipendente, di::DIP_TABELLA_INDENNITA, 0);
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Diagnostica,
                      "Congedo CONOR2: il dipendente non ha una Tabella indennit\xe0 c/INPS "
                      "utilizzabile");
        EXPECT_EQ(carica(1, CONGEDO_80, "CONOR2", "5"), -1);
        EXPECT_EQ(importo(riga(ctx.get(), 1), rcb::RCB_PERCENTUALE), "100.00");
        EXPECT_TRUE(prompt.esaurito());
    }
}

}  // namespace
}  // namespace kal::payslip
