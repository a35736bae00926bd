// The 100-euro bonus for work in March 2020, paid on the clerk's July 2020 payslip as the
// supplementary data ask: March 2020 has 22 working days on his calendar with Saturdays off (176
// hours at 8 a day); his March payslip has 20 days (160 hours) worked and an item counted as
// work of 8 hours, so he worked 21 days, 168 hours.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/causali/bonus_100_marzo_2020.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace f = prova::rcb;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace da = pds::dipa;
namespace di = pds::dip;
using testing::dec;

constexpr int DIPENDENTE = 12;
constexpr int BONUS_GIORNI = 900;
constexpr int BONUS_ORE = 901;
constexpr int LAVORO_ESTERNO = 910;

class Bonus100Marzo2020 : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        pds::Record esterno = prova::definizione(LAVORO_ESTERNO, "LAVEST", '+', 'H');
        pds::setLettera(esterno.dati(), pds::causa::CA_BYTE_127, 'D');
        prova::scriviDefinizioni({prova::definizione(BONUS_GIORNI, "BON100", '+', 'G'),
                                  prova::definizione(BONUS_ORE, "BON100", '+', 'H'), esterno});
        for (const char* a : {"dip", "dipa", "buste", "cbuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        char calendario[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2020, 1, 0, 0, calendario), 0);
        pds::setIntero(calendario, pds::calenda::CA_CODICE, 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(calendario, 768)),
                  0);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        char* m = ctx_->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, m);
        pds::setIntero(m, di::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(m, di::DIP_ANNO, 2020);
        pds::setDec(m, di::DIP_ORE_GIORNALIERE, dec("8"));
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, 2020);
        pds::setIntero(b, bu::BU_MESE, 7);
        ctx_->annoRiferimento = 2020;
        ctx_->meseRiferimento = 7;
        bustaMemorizzata(3, 0);
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // A stored base payslip of 2020 with its item: the March one has 20 days, 160 hours worked
    // and 8 hours of work away from the office.
    static void bustaMemorizzata(int mese, int codice) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2020);
        b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        b.setIntero(bu::BU_MESE, mese);
        b.setTesto(bu::BU_GENERE, "B");
        b.setIntero(bu::BU_GIORNI, 20);
        pds::setDec(b.dati(), bu::BU_ORE_LAVORATE, dec("160"));
        pds::setDec(b.dati(), bu::BU_ORE_GIORNALIERE, dec("8"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        pds::Record c(cb::tracciato);
        prova::copiaChiave(c.dati(), b.dati(), 'C');
        pds::setIntero(c.dati(), cb::CB_CODICE, codice == 0 ? LAVORO_ESTERNO : codice, 0);
        pds::setDec(c.dati(), cb::CB_QUANTITA, dec(codice == 0 ? "8" : "1"), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    }
    // The employee's request (the payment month, the unit '1' days or '2' hours) and his 2019
    // income.
    static void richiesta(int mese, char unita, const char* reddito2019) {
        std::vector<char> s(2048, '\0');
        pds::setLettera(s.data(), da::DA_BONUS100, 'S');
        pds::setIntero(s.data(), da::DA_BONUS100_MESE, mese);
        pds::setLettera(s.data(), da::DA_BONUS100_UNITA, unita);
        ASSERT_EQ(labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(s.data(), 2020,
                                                                           DIPENDENTE, 3, 1),
                  0);
        std::vector<char> n(8192, '\0');
        pds::setDec(n.data(), di::DIP_N_REDDITO_ANNO, dec(reddito2019));
        ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(n.data(), 2019, DIPENDENTE, 3, 1),
                  0);
    }
    // Quantity, unit amount and amount of the BON100 row; empty without the row.
    std::vector<std::string> rigaBonus() {
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
            const int codice = codiceRiga(ctx_.get(), n);
            if (codice != BONUS_GIORNI && codice != BONUS_ORE) continue;
            const char* r = ctx_->righeCausali[n];
            return {std::to_string(codice), pds::dec(r, f::RCB_ORE).testo(),
                    pds::dec(r, f::RCB_IMPORTO_UNITARIO).testo(),
                    pds::dec(r, f::RCB_IMPORTO).testo(2)};
        }
        return {};
    }

    testing::RadiceTemporanea radice_;
    testing::PromptScriptato prompt_;
    prova::Contesto ctx_;
};

TEST_F(Bonus100Marzo2020, ProporzioneDeiGiorniODelleOreLavorate) {
    struct Caso {
        char unita;
        std::vector<std::string> atteso;
    } casi[] = {
        // Days: 20 + 8 h / 8 = 21 of 22. Unit amount 100.00 / 22 = 4.54545; share 21 / 22 =
        // 0.95455; days 22 x 0.95455 = 21.0001; total 4.54545 x 21.0001 = 95.4549, 95.45 in
        // euro (by hand 100.00 x 21 / 22 = 95.45).
        {'1', {std::to_string(BONUS_GIORNI), "21.00010", "4.54545", "95.45"}},
        // Hours: 160 + 8 = 168 of 176. Unit amount 100.00 / 176 = 0.56818; share 168 / 176 =
        // 0.95455; hours 176 x 0.95455 = 168.0008; total 0.56818 x 168.0008 = 95.45469, 95.45.
        {'2', {std::to_string(BONUS_ORE), "168.00080", "0.56818", "95.45"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.unita);
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        richiesta(7, c.unita, "28000");
        sbValorizzaCausaleBon100(ctx_.get());
        EXPECT_EQ(rigaBonus(), c.atteso);
    }
}

TEST_F(Bonus100Marzo2020, NessunBonusFuoriDalleCondizioni) {
    // Another month than the one the data name: nothing.
    richiesta(6, '1', "28000");
    sbValorizzaCausaleBon100(ctx_.get());
    EXPECT_TRUE(rigaBonus().empty());
    // An income of 2019 above 40,000.00: told, nothing paid.
    richiesta(7, '1', "40000.01");
    prompt_.atteso(base::GenereMessaggio::Avviso, "superiore a Euro 40.000");
    sbValorizzaCausaleBon100(ctx_.get());
    EXPECT_TRUE(prompt_.esaurito());
    EXPECT_TRUE(rigaBonus().empty());
    // Already paid on the April payslip: not paid again.
    bustaMemorizzata(4, BONUS_GIORNI);
    EXPECT_EQ(fnBonus100GiaErogato(ctx_.busta()), 1);
    richiesta(7, '1', "28000");
    sbValorizzaCausaleBon100(ctx_.get());
    EXPECT_TRUE(rigaBonus().empty());
}

// A company that keeps attendance counts the days of the sheet: Monday 2 March 8 hours worked,
// Tuesday 3 a travel day (DIARIA item, no ordinary hours), Wednesday 4 smart working all day,
// Thursday 5 two hours of Sunday-rate overtime only, Friday 6 nothing: 3 days of 22. Unit amount
// 4.54545; share 3 / 22 = 0.13636; days 22 x 0.13636 = 2.99992; total 4.54545 x 2.99992 =
// 13.63599, 13.64 in euro (by hand 100.00 x 3 / 22 = 13.64).
TEST_F(Bonus100Marzo2020, GiorniDelFoglioPresenze) {
    namespace ev = pds::eventi;
    namespace pr = pds::pres;
    constexpr int DIARIA = 920;
    prova::scriviDefinizioni({prova::definizione(BONUS_GIORNI, "BON100", '+', 'G'),
                              prova::definizione(DIARIA, "DIARIA", '+', 'G')});
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    testing::creaArchivio("eventi", "/usr/pag/base/eventi");
    struct Evento {
        int codice;
        const char* marca;
        const char* classe;
        int causale;
    } eventi[] = {{60, "   ", "   ", DIARIA}, {61, "SMW", "   ", 0}, {62, "   ", "STD", 0}};
    for (const Evento& e : eventi) {
        std::string r(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
        pds::setLettera(r, ev::EV_TIPO, 'A');
        pds::setIntero(r, ev::EV_CODICE, e.codice);
        pds::setTesto(r, ev::EV_MARCA, e.marca);
        pds::setTesto(r, ev::EV_CLASSE_STRAORDINARIO, e.classe);
        pds::setIntero(r, ev::EV_CAUSALE, e.causale);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", r), 0);
    }
    struct Giorno {
        int giorno;
        const char* ore;
        int evento;
        const char* oreEvento;
    } giorni[] = {{2, "8", 0, "0"},
                  {3, "0", 60, "4"},
                  {4, "8", 61, "8"},
                  {5, "0", 62, "2"},
                  {6, "0", 0, "0"}};
    for (const Giorno& g : giorni) {
        std::string r = prova::giornoFoglio(DIPENDENTE, 2020, 3, g.giorno);
        pds::setDec(r, pr::PR_ORE, dec(g.ore));
        pds::setIntero(r, pr::PR_EVENTO, g.evento, 0);
        pds::setDec(r, pr::PR_ORE_EVENTO, dec(g.oreEvento), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    }
    pds::setLettera(ctx_->recordDitta, pds::ditte::DT_RIPRESE_ORARIO, 'S');
    richiesta(7, '1', "28000");
    sbValorizzaCausaleBon100(ctx_.get());
    EXPECT_EQ(rigaBonus(), (std::vector<std::string>{std::to_string(BONUS_GIORNI), "2.99992",
                                                     "4.54545", "13.64"}));
}

}  // namespace
}  // namespace kal::payslip
