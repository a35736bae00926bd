// The tourism bonus of 2023: the night and holiday hours of the attendance sheets from June to
// 21 September as the quantity of the BONTUR row, counted from the month after the last bonus
// paid, and nothing for an employee whose 2022 income passed 40,000.00 euro.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/causali/bonus_turismo.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace f = prova::rcb;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace ev = pds::eventi;
namespace pr = pds::pres;
using testing::dec;

constexpr int DIPENDENTE = 12;
constexpr int BONTUR = 800;
constexpr int LAVORO_FESTIVO = 700;

class BonusTurismo : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        pds::Record bonus = prova::definizione(BONTUR, "BONTUR");
        pds::setDec(bonus.dati(), pds::causa::CA_PERCENTUALE_PROPOSTA, dec("15"));
        prova::scriviDefinizioni({bonus, prova::definizione(LAVORO_FESTIVO, "LASTR1")});
        for (const char* a : {"dip", "dipc", "pres", "buste", "cbuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        evento(50, "STD", 0);
        evento(51, "MGN", 0);
        evento(53, "   ", LAVORO_FESTIVO);
        char* m = ctx_->anagraficaDipendente;
        pds::recordVuoto(pds::dip::tracciato, m);
        pds::setIntero(m, pds::dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(m, pds::dip::DIP_ANNO, 2023);
        bustaDelMese(6);
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    void bustaDelMese(int mese) {
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, 2023);
        pds::setIntero(b, bu::BU_MESE, mese);
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2023, mese, 1));
        pds::setData(b, bu::BU_PERIODO_FINE,
                     core::numeroGiorno(2023, mese, core::giorniNelMese(2023, mese)));
    }
    static void evento(int codice, const char* classe, int causale) {
        std::string e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
        pds::setLettera(e, ev::EV_TIPO, 'A');
        pds::setIntero(e, ev::EV_CODICE, codice);
        pds::setIntero(e, ev::EV_CAUSALE, causale);
        pds::setTesto(e, ev::EV_CLASSE_STRAORDINARIO, classe);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
    }
    // One attendance day with one event of the hours, the day's worked hours and the holiday
    // marks.
    static void giorno(int mese, int g, int codice, const char* ore, const char* lavorate = "0",
                       bool festa = false) {
        std::string r = prova::giornoFoglio(DIPENDENTE, 2023, mese, g);
        pds::setIntero(r, pr::PR_EVENTO, codice, 0);
        pds::setDec(r, pr::PR_ORE_EVENTO, dec(ore), 0);
        pds::setDec(r, pr::PR_ORE, dec(lavorate));
        pds::setLettera(r, pr::PR_FESTIVO, festa ? 'S' : 'N');
        if (festa) pds::setTesto(r, pr::PR_MARCA_EVENTO, "FES", 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    }
    // The employee's request and counting way, and the income of 2022.
    static void richiesta(char modo, const char* reddito2022) {
        std::vector<char> d(4096, '\0');
        pds::setLettera(d.data(), pds::dipc::DC_BONUS_TURISMO, 'S');
        pds::setLettera(d.data(), pds::dipc::DC_ORE_BONUS_TURISMO, modo);
        ASSERT_EQ(labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(d.data(), 2023,
                                                                               DIPENDENTE, 3, 1),
                  0);
        std::vector<char> n(8192, '\0');
        pds::setDec(n.data(), pds::dip::DIP_N_REDDITO_ANNO, dec(reddito2022));
        ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(n.data(), 2022, DIPENDENTE, 3, 1),
                  0);
    }
    // A stored base payslip of the month carrying the bonus.
    static void bonusPagato(int mese) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2023);
        b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        b.setIntero(bu::BU_MESE, mese);
        b.setTesto(bu::BU_GENERE, "B");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        pds::Record c(cb::tracciato);
        c.setTesto(cb::CB_TIPO, "C");
        c.setIntero(cb::CB_ANNO, 2023);
        c.setIntero(cb::CB_DIPENDENTE, DIPENDENTE);
        c.setIntero(cb::CB_MESE, mese);
        c.setTesto(cb::CB_GENERE, "B");
        pds::setIntero(c.dati(), cb::CB_CODICE, BONTUR, 0);
        pds::setDec(c.dati(), cb::CB_IMPORTO, dec("30"), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    }
    // The BONTUR row's quantity, "" without the row.
    std::string ore() {
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
            if (codiceRiga(ctx_.get(), n) == BONTUR)
                return pds::dec(ctx_->righeCausali[n], f::RCB_ORE).testo(2);
        return "";
    }
    void calcola() { sbCalcolaBonusTurismo(ctx_.get(), ctx_.busta(), nullptr, nullptr); }

    testing::RadiceTemporanea radice_;
    testing::PromptScriptato prompt_;
    prova::Contesto ctx_;
};

TEST_F(BonusTurismo, OreNotturneEFestiveDiGiugnoNeiDueModi) {
    // June 2023: Friday 2 June (Republic Day) 6 hours of a holiday-work item; Sunday 4 June 8
    // hours of Sunday overtime (STD); Monday 5 June 3 hours of night overtime (MGN) on a day of 9
    // worked hours; Tuesday 6 June 2 hours of overtime on a weekday, which do not count.
    struct Caso {
        char modo;
        const char* atteso;
    } casi[] = {
        // Way '1', the event's hours: 6 + 8 + 3 = 17.
        {'1', "17.00"},
        // Way '2', night work takes the day's worked hours: 6 + 8 + 9 = 23.
        {'2', "23.00"},
    };
    giorno(6, 2, 53, "6", "6", true);
    giorno(6, 4, 50, "8", "8");
    giorno(6, 5, 51, "3", "9");
    giorno(6, 6, 50, "2", "10");
    for (const Caso& c : casi) {
        richiesta(c.modo, "28500");
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        calcola();
        EXPECT_EQ(ore(), c.atteso) << c.modo;
    }
    // The row takes the definition's 15 %; its amount is the ordinary valuation's.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        if (codiceRiga(ctx_.get(), n) == BONTUR) {
            EXPECT_EQ(pds::dec(ctx_->righeCausali[n], f::RCB_PERCENTUALE), dec("15"));
        }
    }
}

TEST_F(BonusTurismo, OttobreDopoIlBonusDiAgostoContaSettembreFinoAl21) {
    // Paid in August: Sunday 6 August is not counted again; Sunday 17 September (8 hours) counts,
    // the night of Friday 22 September (4 hours) is past the 21st; October is outside the bonus.
    bonusPagato(8);
    giorno(8, 6, 50, "5");
    giorno(9, 17, 50, "8");
    giorno(9, 22, 51, "4");
    giorno(10, 1, 50, "7");
    richiesta('1', "28500");
    bustaDelMese(10);
    calcola();
    EXPECT_EQ(ore(), "8.00");
}

TEST_F(BonusTurismo, RedditoDel2022OltreIlLimite) {
    giorno(6, 4, 50, "8");
    // The limit itself still gives the bonus.
    richiesta('1', "40000");
    calcola();
    EXPECT_EQ(ore(), "8.00");

    for (int n = 0; n < RIGHE_CONTESTO; ++n)
        sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
    richiesta('1', "40000.01");
    prompt_.atteso(base::GenereMessaggio::Avviso, "superiore a Euro 40.000");
    calcola();
    EXPECT_TRUE(prompt_.esaurito());
    EXPECT_EQ(ore(), "");
}

TEST_F(BonusTurismo, FuoriDalPeriodoONonRichiesto) {
    giorno(6, 4, 50, "8");
    richiesta('1', "28500");
    // An additional payslip of June gets nothing.
    pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'A');
    calcola();
    EXPECT_EQ(ore(), "");
    // Nor a payslip whose period began in May.
    pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'B');
    pds::setData(ctx_.busta(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2023, 5, 29));
    calcola();
    EXPECT_EQ(ore(), "");
    // Nor an employee who did not ask for it.
    bustaDelMese(6);
    std::vector<char> d(4096, '\0');
    ASSERT_EQ(labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(d.data(), 2023,
                                                                           DIPENDENTE, 3, 1),
              0);
    calcola();
    EXPECT_EQ(ore(), "");
}

}  // namespace
}  // namespace kal::payslip
