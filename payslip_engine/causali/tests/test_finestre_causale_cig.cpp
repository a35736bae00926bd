// What the pay items' entry windows ask of the engine: the weeks of a military recall or of a
// notice, and whether a CIG event's authorisation ticket already serves another event of the
// month.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/causali/evento_cig_busta.hpp"
#include "payslip_engine/causali/settimane_finestra.hpp"
#include "payslip_engine/causali/ticket_evento_cig.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/finestra_cig.hpp"
#include "platform/descriptors/home/finestra_causale.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ec = pds::evcig;
namespace fc = pds::finestra_cig;
namespace fca = pds::finestra_causale;

// The weeks are the Sundays of the period, both ends included: April 2024 has its Sundays on the
// 7th, 14th, 21st and 28th.
TEST(SettimaneFinestra, DomenicheDelPeriodo) {
    struct Caso {
        int primo, ultimo;  // days of April 2024; 0 no date
        int settimane;
    } casi[] = {
        {3, 16, 2}, {1, 6, 0}, {1, 7, 1}, {7, 7, 1}, {8, 13, 0}, {1, 30, 4}, {0, 16, 0}, {16, 3, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.primo) + "-" + std::to_string(c.ultimo));
        std::vector<char> lavoro(fca::tracciato.lunghezza, '\0');
        pds::setData(lavoro.data(), fca::FCA_INIZIO,
                     c.primo == 0 ? 0 : core::numeroGiorno(2024, 4, c.primo));
        pds::setData(lavoro.data(), fca::FCA_FINE, core::numeroGiorno(2024, 4, c.ultimo));
        sbSettimanePreavviso(lavoro.data());
        EXPECT_EQ(pds::intero(lavoro.data(), fca::FCA_SETTIMANE_PREAVVISO), c.settimane);
        EXPECT_EQ(pds::intero(lavoro.data(), fca::FCA_SETTIMANE_RICHIAMO), 0);
        sbSettimaneRichiamo(lavoro.data());
        EXPECT_EQ(pds::intero(lavoro.data(), fca::FCA_SETTIMANE_RICHIAMO), c.settimane);
    }
}

// The company's March 2024 events: 1 and 2 carry tickets, 3 of the excluded type 60 carries the
// ticket of event 4 of April.
TEST(TicketEventoCig, StessoTicketSuUnAltroEventoDelMese) {
    testing::RadiceTemporanea radice;
    testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
    const auto evento = [](int mese, int numero, const char* tipo, const std::string& ticket) {
        std::string e(static_cast<std::size_t>(ec::tracciato.lunghezza), '\0');
        pds::setIntero(e.data(), ec::EC_ANNO, 2024);
        pds::setIntero(e.data(), ec::EC_MESE, mese);
        pds::setIntero(e.data(), ec::EC_POSIZIONE, 1);
        pds::setIntero(e.data(), ec::EC_EVENTO, numero);
        pds::setTesto(e.data(), ec::EC_TIPO_CONTRIBUZIONE, tipo);
        pds::setTesto(e.data(), ec::EC_AUTORIZZAZIONE, ticket);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcig", e), 0);
    };
    evento(3, 1, "10", "2024A0000000001");
    evento(3, 2, "10", "");
    evento(3, 3, "60", "2024A0000000004");
    evento(4, 4, "10", "2024A0000000004");
    const auto ticket = [](const std::string& t) {
        std::string s(16, ' ');
        s.replace(0, t.size(), t);
        return s;
    };
    struct Caso {
        int mese;
        int escluso;
        const char* ticket;
        int esito;
        int trovato;
    } casi[] = {
        {3, 0, "2024A0000000001", 1, 1},
        // The event itself is not another event.
        {3, 1, "2024A0000000001", 0, 0},
        {3, 2, "2024A0000000001", 1, 1},
        // An event of an excluded type is not compared; another month's event is not looked at.
        {3, 0, "2024A0000000004", 0, 0},
        {4, 0, "2024A0000000004", 1, 4},
        {3, 0, "2024A0000000009", 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.ticket) + " mese " + std::to_string(c.mese) + " escluso " +
                     std::to_string(c.escluso));
        std::vector<char> record(ec::tracciato.lunghezza, '\0');
        EXPECT_EQ(fnEsisteEventoCigStessoTicket(1, 2024, c.mese, 1, c.escluso,
                                                ticket(c.ticket).c_str(), record.data()),
                  c.esito);
        if (c.esito == 1) {
            EXPECT_EQ(pds::intero(record.data(), ec::EC_EVENTO), c.trovato);
        }
    }
    // A company without the archive has no event.
    std::vector<char> record(ec::tracciato.lunghezza, '\0');
    EXPECT_EQ(fnEsisteEventoCigStessoTicket(2, 2024, 3, 1, 0, ticket("2024A0000000001").c_str(),
                                            record.data()),
              0);
}

// The company's March 2024 events of INPS position 1 as the item's CIG window checks them.
class EventoCigDellaVoce : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
        evento(1, 2, "2024A0000000001", 'N');
        evento(2, 2, "2024A0000000002", 'S');
        evento(3, 4, "", 'N');
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    // Event `numero` of CIG kind `tipo` for 3 to 8 March, with its ticket and closed mark.
    static void evento(int numero, int tipo, const std::string& ticket, char chiuso) {
        std::string e(static_cast<std::size_t>(ec::tracciato.lunghezza), '\0');
        pds::setIntero(e.data(), ec::EC_ANNO, 2024);
        pds::setIntero(e.data(), ec::EC_MESE, 3);
        pds::setIntero(e.data(), ec::EC_POSIZIONE, 1);
        pds::setIntero(e.data(), ec::EC_EVENTO, numero);
        pds::setIntero(e.data(), ec::EC_TIPO, tipo);
        pds::setLettera(e.data(), ec::EC_CHIUSO, chiuso);
        pds::setTesto(e.data(), ec::EC_DESCRIZIONE, "Evento " + std::to_string(numero));
        pds::setData(e.data(), ec::EC_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 4));
        pds::setData(e.data(), ec::EC_PERIODO_FINE, core::numeroGiorno(2024, 3, 8));
        pds::setTesto(e.data(), ec::EC_TIPO_CONTRIBUZIONE, "10");
        pds::setTesto(e.data(), ec::EC_AUTORIZZAZIONE, ticket);
        pds::setLettera(e.data(), ec::EC_ORE_NON_AUTORIZZATE, 'N');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcig", e), 0);
    }
    // The window of a kind-`tipo` item of March 2024 naming event `numero` with `ticket`.
    std::vector<char> finestra(int numero, int tipo, const std::string& ticket) {
        std::vector<char> f(fc::tracciato.lunghezza, '\0');
        pds::setIntero(f.data(), fc::FC_DIPENDENTE, 1);
        pds::setIntero(f.data(), fc::FC_TIPO_CIG, tipo);
        pds::setIntero(f.data(), fc::FC_MESE_RIFERIMENTO, 3);
        pds::setIntero(f.data(), fc::FC_ANNO, 2024);
        pds::setIntero(f.data(), fc::FC_EVENTO, numero);
        pds::setLettera(f.data(), fc::FC_TIPO_PROPRIO, 'N');
        pds::setTesto(f.data(), fc::FC_TIPO_CONTRIBUZIONE, "10");
        pds::setTesto(f.data(), fc::FC_TICKET, ticket);
        return f;
    }
    int controlla(std::vector<char>& f) {
        std::vector<char> e(ec::tracciato.lunghezza, '\0');
        return fnControllaEventoCigBusta(f.data(), e.data(), fc::FC_EVENTO, 0, 1, 1, 7);
    }
    testing::RadiceTemporanea radice_;
};

// A known event of the item's kind is copied into the window; the same ticket on the event
// itself is its own.
TEST_F(EventoCigDellaVoce, EventoAccettatoCopiatoNellaFinestra) {
    std::vector<char> f = finestra(1, 2, "2024A0000000001");
    testing::PromptScriptato prompt;
    EXPECT_EQ(controlla(f), 0);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(pds::intero(f.data(), fc::FC_EVENTO), 1);
    EXPECT_EQ(pds::testo(f.data(), fc::FC_AUTORIZZAZIONE), "Evento 1       ");
    EXPECT_EQ(pds::data(f.data(), fc::FC_PERIODO_INIZIO), core::numeroGiorno(2024, 3, 4));
    EXPECT_EQ(pds::data(f.data(), fc::FC_PERIODO_FINE), core::numeroGiorno(2024, 3, 8));
    EXPECT_EQ(pds::lettera(f.data(), fc::FC_CHIUSO), 'N');
    EXPECT_EQ(pds::lettera(f.data(), fc::FC_GENERE_RIFERIMENTO), 'N');
}

// Refusals: another event's ticket, an event of another kind; a closed event the user does not
// go on with. Each is told and clears the window's event number.
TEST_F(EventoCigDellaVoce, EventiRifiutati) {
    struct Caso {
        int numero, tipo;
        const char* ticket;
        base::GenereMessaggio genere;
        const char* testo;
        int risposta;
    } casi[] = {
        {1, 2, "2024A0000000002", base::GenereMessaggio::Avviso, "corrispondenza del N.Evento 2 (",
         0},
        {9, 2, "2024A0000000001", base::GenereMessaggio::Avviso, "del 03/2024, Pos.INPS 1", 0},
        {3, 2, "", base::GenereMessaggio::Avviso, "Tipo evento di CIG discordante", 0},
        {2, 2, "", base::GenereMessaggio::Domanda, "Evento di CIG gi\xe0 chiuso.", 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        std::vector<char> f = finestra(c.numero, c.tipo, c.ticket);
        testing::PromptScriptato prompt;
        prompt.atteso(c.genere, c.testo, c.risposta);
        EXPECT_EQ(controlla(f), 1);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(pds::intero(f.data(), fc::FC_EVENTO), 0);
    }
}

// A new event (number 9): the window is prepared for it; the rules of March 2017 apply to a
// kind-2 item from its reference month of March 2017, before it the mark stays as it was.
TEST_F(EventoCigDellaVoce, NuovoEventoSecondoIlPeriodoDiRiferimento) {
    for (const auto& [mese, atteso] : {std::pair{2, 'X'}, std::pair{3, 'S'}}) {
        SCOPED_TRACE(mese);
        std::vector<char> f = finestra(9, 2, "");
        pds::setLettera(f.data(), fc::FC_SISTEMA_2017, 'X');
        pds::setIntero(f.data(), fc::FC_MESE_EVENTO, mese);
        pds::setIntero(f.data(), fc::FC_ANNO_EVENTO, 2017);
        testing::PromptScriptato prompt;
        EXPECT_EQ(controlla(f), 0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(pds::lettera(f.data(), fc::FC_SISTEMA_2017), atteso);
        EXPECT_EQ(pds::lettera(f.data(), fc::FC_GENERE_RIFERIMENTO), 'S');
        EXPECT_EQ(pds::lettera(f.data(), fc::FC_CHIUSO), 'N');
        EXPECT_EQ(pds::intero(f.data(), fc::FC_EVENTO), 9);
    }
}

// A new event of a company that keeps attendance keeps the window's period, 4 to 8 March 2024,
// and takes the ordinary-allowance mark from the employee's attendance of it: 'T' for the leave
// for a public office ("Ar") of the 6th, a kind the events table gives to event 30; without a
// leave event of that kind the mark stays as it was.
TEST_F(EventoCigDellaVoce, NuovoEventoSegnaLAssegnoOrdinarioDallePresenze) {
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    testing::creaArchivio("eventi", "/usr/pag/base/eventi");
    for (const auto& [codice, genere] : {std::pair{20, "Fe"}, std::pair{30, "Ar"}}) {
        std::string e(static_cast<std::size_t>(pds::eventi::tracciato.lunghezza), '\0');
        pds::setLettera(e.data(), pds::eventi::EV_TIPO, 'A');
        pds::setIntero(e.data(), pds::eventi::EV_CODICE, codice);
        pds::setTesto(e.data(), pds::eventi::EV_47, genere);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
    }
    const auto giorno = [](int g, int evento) {
        namespace pr = pds::pres;
        std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
        pds::setLettera(r.data(), pr::PR_TIPO, 'A');
        pds::setIntero(r.data(), pr::PR_ANNO, 2024);
        pds::setIntero(r.data(), pr::PR_MESE, 3);
        pds::setIntero(r.data(), pr::PR_GIORNO, g);
        pds::setIntero(r.data(), pr::PR_DIPENDENTE, 7);
        pds::setIntero(r.data(), pr::PR_EVENTO, evento);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    };
    giorno(5, 20);
    for (const auto& [evento, atteso] : {std::pair{0, 'N'}, std::pair{30, 'T'}}) {
        SCOPED_TRACE(evento);
        if (evento != 0) giorno(6, evento);
        std::vector<char> f = finestra(9, 2, "");
        pds::setData(f.data(), fc::FC_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 4));
        pds::setData(f.data(), fc::FC_PERIODO_FINE, core::numeroGiorno(2024, 3, 8));
        pds::setLettera(f.data(), fc::FC_ASSEGNO_ORDINARIO, 'N');
        testing::PromptScriptato prompt;
        EXPECT_EQ(controlla(f), 0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(pds::data(f.data(), fc::FC_PERIODO_INIZIO), core::numeroGiorno(2024, 3, 4));
        EXPECT_EQ(pds::lettera(f.data(), fc::FC_ASSEGNO_ORDINARIO), atteso);
    }
}

}  // namespace
}  // namespace kal::payslip
