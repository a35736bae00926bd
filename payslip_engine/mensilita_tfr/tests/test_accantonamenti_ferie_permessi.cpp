// The holiday and leave provisions of a cooperative member paid out as COOPFE and COOPPE: the
// month's rows added to the year's, in the company's months or December, and on the termination
// payslip that carries the tax adjustment.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/mensilita_tfr/accantonamenti_ferie_permessi.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dt = pds::ditte;
namespace f = prova::rcb;
namespace nu = pds::numerica;
using testing::dec;
using testing::importo;

class AccantonamentiFeriePermessi : public ::testing::Test {
  protected:
    AccantonamentiFeriePermessi() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        // The company code is four characters wide, padded with blanks on the left.
        std::strcpy(ctx->codiceDittaTesto, "   1");
        ctx->datiBusta.tipoBusta = 'B';
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        pds::Record n(nu::tracciato);
        n.setTesto(nu::NU_TIPO, "N");
        // The tests set neither employee nor year on the payslip, so this number and the year
        // below have to agree with those the context fixture starts with.
        n.setIntero(nu::NU_NUMERO, 12);
        n.setIntero(nu::NU_ANNO, 2024);
        pds::setDec(n.dati(), nu::NU_ACCANTONAMENTO_FERIE, dec("1000"));
        pds::setDec(n.dati(), nu::NU_ACCANTONAMENTO_PERMESSI, dec("300"));
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", n.immagine()), 0);
        prova::scriviDefinizioni({prova::definizione(90, "ACCFER", '+', 'G'),
                                  prova::definizione(91, "ACCPER", '+', 'H'),
                                  prova::definizione(92, "COOPFE", '+', 'M'),
                                  prova::definizione(93, "COOPPE", '+', 'M')});
    }
    // The company archive is created again at each call, so that a case finds only its own record.
    // A month of 0 means that the company chose none, and December applies.
    void ditta(int meseFerie, int mesePermessi) {
        testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        pds::Record d(dt::tracciato);
        d.setTesto(dt::DT_TIPO, "A");
        d.setIntero(dt::DT_DITTA, 1);
        d.setIntero(dt::DT_INIZIO_FERIE, meseFerie);
        d.setIntero(dt::DT_INIZIO_PERMESSI, mesePermessi);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", d.immagine()), 0);
    }
    // The month's provisions: ACCFER by the worked days at 10.00 a day, ACCPER with an amount of
    // 50.00 and a percentage of 80 (the amount counts whole).
    void righe() {
        // All rows are cleared first: the calculation adds COOPFE and COOPPE rows, and those of an
        // earlier case would otherwise be found again.
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        prova::riga(ctx.get(), 0, 'C', 90, "ACCFER");
        char* r = riga(ctx.get(), 0);
        pds::setLettera(r, f::RCB_UNITA, 'G');
        // With '2' the quantity of the row comes from the days of the payslip; the row itself sets
        // none.
        pds::setLettera(r, f::RCB_ESPOSIZIONE, '2');
        pds::setDec(r, f::RCB_IMPORTO_UNITARIO, dec("10"));
        prova::riga(ctx.get(), 1, 'C', 91, "ACCPER");
        r = riga(ctx.get(), 1);
        pds::setLettera(r, f::RCB_UNITA, 'H');
        pds::setDec(r, f::RCB_IMPORTO, dec("50"));
        pds::setDec(r, f::RCB_PERCENTUALE, dec("80"));
    }
    // Tells a row that does not exist ("assente") from one with a zero amount.
    std::string unitarioDi(const char* p) {
        const int n = fnTrovaRigaPersonalizzazione(ctx.get(), p);
        return n < 0 ? "assente" : importo(riga(ctx.get(), n), f::RCB_IMPORTO_UNITARIO);
    }

    // Declared before the context, so the temporary root exists first and is removed last.
    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(AccantonamentiFeriePermessi, LiquidazioneNelMeseScelto) {
    struct Caso {
        const char* nome;
        int meseFerie, mesePermessi, mese;
        char genere;
        bool conguaglioCessazione;
        const char* coopfe;
        const char* coopPe;
    };
    // With June chosen for holidays only, leave still waits for December. A termination with
    // adjustment pays both in March, ahead of the chosen June and July, and an additional payslip
    // pays nothing even in December.
    for (const Caso& c :
         {Caso{"dicembre senza mesi scelti", 0, 0, 12, 'B', false, "1220.00", "350.00"},
          Caso{"novembre senza mesi scelti", 0, 0, 11, 'B', false, "assente", "assente"},
          Caso{"mese delle ferie", 6, 0, 6, 'B', false, "1220.00", "assente"},
          Caso{"cessazione con conguaglio", 6, 7, 3, 'B', true, "1220.00", "350.00"},
          Caso{"busta aggiuntiva", 0, 0, 12, 'A', false, "assente", "assente"}}) {
        SCOPED_TRACE(c.nome);
        ditta(c.meseFerie, c.mesePermessi);
        righe();
        pds::setIntero(ctx.busta(), bu::BU_MESE, c.mese);
        pds::setIntero(ctx.busta(), bu::BU_GIORNI, 22);
        pds::setLettera(ctx.busta(), bu::BU_CONGUAGLIO_FISCALE, c.conguaglioCessazione ? 'C' : ' ');
        pds::setLettera(ctx.busta(), bu::BU_CONGUAGLIO_CESSAZIONE,
                        c.conguaglioCessazione ? 'S' : 'N');
        ctx->datiBusta.tipoBusta = c.genere;
        sbLiquidaAccantonamentiFeriePermessi(ctx.get());
        // The days' row is valued on every payslip: 22 days at 10.00.
        EXPECT_EQ(importo(riga(ctx.get(), 0), f::RCB_ORE), "22.00");
        // Checked in every case, including those without payout, because valuing the daily row
        // does not depend on the month.
        EXPECT_EQ(importo(riga(ctx.get(), 0), f::RCB_IMPORTO), "220.00");
        EXPECT_EQ(unitarioDi("COOPFE"), std::string(c.coopfe));
        EXPECT_EQ(unitarioDi("COOPPE"), std::string(c.coopPe));
    }
}

// Two situations in turn on one context: December with no hours worked, then a company code
// without a record.
TEST_F(AccantonamentiFeriePermessi, OreLavorateZeroEAziendaMancante) {
    ditta(0, 0);
    righe();
    // Hours worked zero: the hours' row is cleared and adds nothing.
    pds::setLettera(riga(ctx.get(), 1), f::RCB_ESPOSIZIONE, '2');
    pds::setIntero(ctx.busta(), bu::BU_MESE, 12);
    pds::setIntero(ctx.busta(), bu::BU_GIORNI, 22);
    sbLiquidaAccantonamentiFeriePermessi(ctx.get());
    EXPECT_EQ(importo(riga(ctx.get(), 1), f::RCB_IMPORTO), "0.00");
    EXPECT_EQ(importo(riga(ctx.get(), 1), f::RCB_IMPORTO_UNITARIO), "0.00");
    // Only the year's 300.00 is left; the 50.00 set on the row has gone with it.
    EXPECT_EQ(unitarioDi("COOPPE"), "300.00");
    // A company no longer in the archive is told and nothing changes.
    std::strcpy(ctx->codiceDittaTesto, "   2");
    // Rebuilding the rows removes the COOPFE row of the first half, so "assente" below shows that
    // the second call added none.
    righe();
    testing::PromptScriptato prompt;
    // The message has to be announced before the call; `esaurito` then confirms that it was really
    // shown.
    prompt.atteso(base::GenereMessaggio::Errore, "Azienda <2> non piu' presente in archivio");
    sbLiquidaAccantonamentiFeriePermessi(ctx.get());
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(unitarioDi("COOPFE"), "assente");
    // The daily row still has no quantity, which shows that the calculation stopped before valuing
    // it.
    EXPECT_EQ(importo(riga(ctx.get(), 0), f::RCB_ORE), "0.00");
}

}  // namespace
}  // namespace kal::payslip
