// The run's lists of authorised CIG and solidarity events still to be dealt with, and the list of
// solidarity tables without recovery codes: what is listed, and how each list is printed.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/cig/liste_eventi_cig.hpp"
#include "filing_engine/tfr_funds/lista_tabelle_solidarieta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/amsoctmp.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/rectfrso.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

namespace le = pds::amsoctmp;

using testing::giorno;

// The defaults describe an event that the CIG list takes for July 2023, so a case only spells out
// what it changes. Cases fill the struct by position: adding or moving a field shifts their
// values.
struct Evento {
    const char* ticket;  // the authorisation ticket, by which the tests find the event
    int tipo = 1;
    int32_t fine = giorno(2022, 12, 31);
    int32_t autorizzata = giorno(2023, 1, 10);
    // Goes to EC_SISTEMA_MARZO_2017. An event with a blank here is not listed among the CIG
    // events.
    char flag265 = 'X';
    // Goes to EC_ORE_NON_AUTORIZZATE; with 'S' the CIG list leaves the event out.
    char flag262 = 'N';
    // Month and year go to EC_MESE_2 and EC_ANNO_2. A year other than 0 is enough to keep the
    // event off the CIG list, even with month 0.
    int meseRecupero = 0;
    int annoRecupero = 0;
    // Goes to EC_DESCRIZIONE, fifteen characters wide; all blanks means not authorised, and the
    // CIG list leaves such an event out.
    const char* autorizzazione = "AUT-1          ";
    // Goes to EC_CHIUSO; the solidarity list wants 'S' here.
    char solidarieta = ' ';
    int annoChiave = 2022;
    // Month and position are the same in all the events built here, so two events of one year need
    // different numbers to have different keys.
    int numero = 1;
};

class ListeEventiCig : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        kal::testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
        kal::testing::creaArchivio("rectfrso", "/usr/pag/0001/rectfrso");
        kal::testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        prova::registraAziendaLavoro(prova::AZIENDA);
        ASSERT_EQ(sbCreaListaEventiCig(), 0);
        ASSERT_EQ(sbCreaListaEventiSolidarieta(), 0);
        ASSERT_EQ(sbCreaListaTabelleSolidarieta(), 0);
        // From here on the report's lines go to the callback, which is how the tests can read them
        // from `report`.
        sbAvviaReport(testing::RegistroReport::callback, 0);
    }
    void TearDown() override { fnChiudiReport(); }

    static std::string evento(const Evento& e) {
        std::string r(static_cast<std::size_t>(pds::trovaTracciato("evcig")->lunghezza), '\0');
        namespace ec = pds::evcig;
        char* p = r.data();
        pds::setIntero(p, ec::EC_ANNO, e.annoChiave);
        pds::setIntero(p, ec::EC_MESE, 1);
        pds::setIntero(p, ec::EC_POSIZIONE, 3);
        pds::setIntero(p, ec::EC_EVENTO, e.numero);
        pds::setIntero(p, ec::EC_TIPO, e.tipo);
        *pds::posto(p, ec::EC_CHIUSO) = e.solidarieta;
        // The authorisation number is kept in EC_DESCRIZIONE, while EC_AUTORIZZAZIONE, set at the
        // end, holds the ticket by which the tests find the event.
        pds::setTesto(p, ec::EC_DESCRIZIONE, e.autorizzazione);
        pds::setData(p, ec::EC_DATA_AUTORIZZAZIONE, e.autorizzata);
        // This period lies in November and the effective one starts on 1 December, so a date in
        // the list or on the printout shows which of the two was used.
        pds::setData(p, ec::EC_PERIODO_INIZIO, giorno(2022, 11, 2));
        pds::setData(p, ec::EC_PERIODO_FINE, giorno(2022, 11, 30));
        pds::setIntero(p, ec::EC_MESE_2, e.meseRecupero);
        pds::setIntero(p, ec::EC_ANNO_2, e.annoRecupero);
        pds::setIntero(p, ec::EC_DIPENDENTE, 9);
        *pds::posto(p, ec::EC_ORE_NON_AUTORIZZATE) = e.flag262;
        *pds::posto(p, ec::EC_SISTEMA_MARZO_2017) = e.flag265;
        pds::setData(p, ec::EC_INIZIO_EFFETTIVO, giorno(2022, 12, 1));
        pds::setData(p, ec::EC_FINE_EFFETTIVA, e.fine);
        pds::setData(p, ec::EC_DATA_PROVVEDIMENTO, giorno(2023, 2, 3));
        pds::setTesto(p, ec::EC_AUTORIZZAZIONE, e.ticket);
        return r;
    }
    static void aggiungi(const Evento& e) {
        // A failed ASSERT leaves this helper and not the test that called it.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcig", evento(e)), 0);
    }
    // The tickets in the list, in key order.
    static std::vector<std::string> elencati(const char* lista) {
        std::vector<std::string> t;
        for (const std::string& r : prova::tutti(env::KalGetEnv32("HOME") + "/" + lista)) {
            const std::string_view ticket = pds::testo(r.data(), le::LE_TICKET);
            // Cuts at the first blank to drop the padding, so tickets in the tests must not
            // contain blanks; a ticket that fills the field has no blank and is kept whole.
            t.emplace_back(ticket.substr(0, ticket.find(' ')));
        }
        return t;
    }
    // The report's lines without their number column.
    std::vector<std::string> testo() const {
        std::vector<std::string> righe;
        // A numbered line has a colon at index 8 and its text from index 11. The length is tested
        // first, so shorter lines are skipped without reading index 8.
        for (const std::string& r : report.righe())
            if (r.size() > 11 && r[8] == ':') righe.push_back(r.substr(11));
        return righe;
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    testing::RegistroReport report;
};

// The reference month is the later of the end's and the authorisation's month, and it counts as
// the first of seven. January 2023 therefore reaches July, six months on, and not August; December
// 2022 reaches June and not July.
TEST_F(ListeEventiCig, EventiCigDaConguagliareEntroSetteMesi) {
    struct Caso {
        Evento evento;
        int mese;  // the declaration month of 2023
        bool elencato;
    };
    // From TIPO6 on, the cases start from the event that July lists and change one condition, so
    // the empty list is due to that condition alone.
    const Caso casi[] = {
        // Ends in December, authorised in January: the reference month is January.
        {{"GENNAIO"}, 7, true},
        {{"GENNAIO-8"}, 8, false},
        // Authorised earlier than the end: the reference month is December (7 months to June).
        {{"DICEMBRE", 1, giorno(2022, 12, 31), giorno(2022, 6, 1)}, 6, true},
        {{"DICEMBRE-7", 1, giorno(2022, 12, 31), giorno(2022, 6, 1)}, 7, false},
        // A reference month after the declaration month.
        {{"FUTURO", 1, giorno(2023, 8, 31), giorno(2023, 1, 10)}, 7, false},
        {{"TIPO6", 6}, 7, false},
        {{"TIPO14", 14}, 7, false},
        {{"NON-X", 1, giorno(2022, 12, 31), giorno(2023, 1, 10), ' '}, 7, false},
        {{"CONGUAGLIATO", 1, giorno(2022, 12, 31), giorno(2023, 1, 10), 'X', 'S'}, 7, false},
        {{"SENZA-DATA", 1, giorno(2022, 12, 31), 0}, 7, false},
        // A recovery month 0 with the year set is a requested recovery.
        {{"ANNO-SOLO", 1, giorno(2022, 12, 31), giorno(2023, 1, 10), 'X', 'N', 0, 2023}, 7, false},
        {{"RICHIESTO", 1, giorno(2022, 12, 31), giorno(2023, 1, 10), 'X', 'N', 6, 2023}, 7, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.evento.ticket);
        ASSERT_EQ(sbCreaListaEventiCig(), 0);
        kal::testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
        aggiungi(c.evento);
        // A second event without authorisation goes with every case: the list must never show it,
        // whether the first event is taken or not.
        Evento senzaAutorizzazione{"VUOTO"};
        senzaAutorizzazione.autorizzazione = "               ";
        senzaAutorizzazione.numero = 2;
        aggiungi(senzaAutorizzazione);
        EXPECT_EQ(sbRiempiListaEventiCig(prova::parametri(2023, c.mese).data()), 0);
        EXPECT_EQ(elencati("amsoctmp"), c.elencato ? std::vector<std::string>{c.evento.ticket}
                                                   : std::vector<std::string>{});
    }
}

TEST_F(ListeEventiCig, RecordDellaListaEDateIniziali) {
    Evento e{"T1"};
    std::string r = evento(e);
    // With no effective start the list falls back on the start of the period, 2 November; the end
    // still comes from the effective date, 31 December.
    pds::setData(r.data(), pds::evcig::EC_INIZIO_EFFETTIVO, 0);
    ASSERT_EQ(fnScriviListaEventiCig(r.data()), 0);
    // The same key again is not listed twice.
    EXPECT_NE(fnScriviListaEventiCig(r.data()), 0);
    const auto lista = prova::tutti(env::KalGetEnv32("HOME") + "/amsoctmp");
    ASSERT_EQ(lista.size(), 1u);
    const char* l = lista[0].data();
    EXPECT_EQ(pds::intero(l, le::LE_POSIZIONE), 3);
    EXPECT_EQ(pds::intero(l, le::LE_254), 9);
    EXPECT_EQ(pds::intero(l, le::LE_TIPO), 1);
    EXPECT_EQ(pds::data(l, le::LE_DAL), giorno(2022, 11, 2));
    EXPECT_EQ(pds::data(l, le::LE_AL), giorno(2022, 12, 31));
    EXPECT_EQ(pds::testo(l, le::LE_TICKET), "T1              ");
    EXPECT_EQ(pds::testo(l, le::LE_AUTORIZZAZIONE), "AUT-1          ");
    EXPECT_EQ(pds::data(l, le::LE_DATA_AUTORIZZAZIONE), giorno(2023, 1, 10));
    EXPECT_EQ(pds::data(l, le::LE_DATA_PROVVEDIMENTO), giorno(2023, 2, 3));

    // Without the list nothing is written.
    sbCancellaArchivioTemp("amsoctmp");
    // Returns 0 although nothing is stored: an absent list is not an error, unlike the repeated
    // key above.
    EXPECT_EQ(fnScriviListaEventiCig(r.data()), 0);
}

// For the year 2023 an event is listed when it has 'S', is of type 11 or 12, ends in 2023, has a
// key year no more than two years back and has no recovery on record. 2021 is accepted as key year
// and 2020 is not.
TEST_F(ListeEventiCig, SolidarietaSenzaRecuperoTfrDellAnno) {
    int numero = 0;
    auto sol = [&numero](const char* ticket, int anno, int tipo = 11) {
        // Ends in October 2023 and keeps the default AUT-1, so an event built here is listed
        // unless its arguments or a later change rule it out.
        Evento e{ticket, tipo, giorno(2023, 10, 31)};
        e.solidarieta = 'S';
        e.annoChiave = anno;
        e.numero = ++numero;
        return e;
    };
    aggiungi(sol("DUE-ANNI-FA", 2021));
    aggiungi(sol("TIPO12", 2023, 12));
    aggiungi(sol("TIPO2", 2023, 2));
    // Its key year is within reach, so the end in 2022 is what rules it out.
    Evento altroAnno = sol("FINE-2022", 2022);
    altroAnno.fine = giorno(2022, 12, 31);
    aggiungi(altroAnno);
    Evento senzaFlag = sol("NON-S", 2023);
    senzaFlag.solidarieta = 'N';
    aggiungi(senzaFlag);
    Evento recuperato = sol("RECUPERATO", 2023);
    // A number of its own, so the recovery recorded below covers this event and leaves the ones
    // with AUT-1.
    recuperato.autorizzazione = "AUT-9          ";
    aggiungi(recuperato);
    Evento troppoPresto = sol("TRE-ANNI-FA", 2020);
    aggiungi(troppoPresto);
    // The recovery of AUT-9 is recorded (employee 0); another employee's record does not count.
    auto recupero = [](int n, const char* autorizzazione, int dipendente) {
        std::string r(512, ' ');
        namespace rs = pds::rectfrso;
        *pds::posto(r.data(), rs::RS_TIPO) = 'A';
        for (const pds::Campo* c : {&rs::RS_CHIAVE_1, &rs::RS_CHIAVE_3, &rs::RS_CHIAVE_5,
                                    &rs::RS_CHIAVE_7, &rs::RS_DIPENDENTE, &rs::RS_CHIAVE_11})
            pds::setIntero(r.data(), *c, 0);
        pds::setIntero(r.data(), rs::RS_CHIAVE_1, n);
        pds::setIntero(r.data(), rs::RS_DIPENDENTE, dipendente);
        pds::setTesto(r.data(), rs::RS_AUTORIZZAZIONE, autorizzazione);
        pds::setData(r.data(), rs::RS_DATA_AUTORIZZAZIONE, giorno(2023, 1, 10));
        pds::setIntero(r.data(), rs::RS_POSIZIONE, 3);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/rectfrso", r), 0);
    };
    recupero(1, "AUT-9          ", 0);
    // AUT-1 is also the number of the two events expected in the list: were employee 7's recovery
    // counted, they would disappear from it.
    recupero(2, "AUT-1          ", 7);
    EXPECT_EQ(fnEsisteRecuperoTfrSolidarieta(prova::AZIENDA, evento(recuperato).data()), 1);
    EXPECT_EQ(fnEsisteRecuperoTfrSolidarieta(prova::AZIENDA, evento(sol("X", 2023)).data()), 0);
    EXPECT_EQ(sbRiempiListaEventiSolidarieta(prova::parametri(2023, 12).data()), 0);
    EXPECT_EQ(elencati("amsocsoltmp"), (std::vector<std::string>{"DUE-ANNI-FA", "TIPO12"}));
}

TEST_F(ListeEventiCig, StampaDegliEventiCig) {
    // An empty list prints nothing, not even the heading.
    sbStampaListaEventiCig(prova::AZIENDA);
    EXPECT_TRUE(report.righe().empty());
    Evento e1{"T1"};
    Evento e2{"T2", 2};
    e2.numero = 2;
    ASSERT_EQ(fnScriviListaEventiCig(evento(e1).data()), 0);
    ASSERT_EQ(fnScriviListaEventiCig(evento(e2).data()), 0);
    sbStampaListaEventiCig(prova::AZIENDA);
    const auto righe = testo();
    // Nine heading lines, then three for each event: the period, the authorisation and a blank.
    ASSERT_EQ(righe.size(), 9u + 6u);
    EXPECT_EQ(righe[0], "All'interno  della  Gestione degli ammortizzatori sociali sono stati");
    EXPECT_EQ(righe[8], "Verificare il mese e l'anno di recupero del conguaglio.");
    EXPECT_EQ(righe[9], "TIPO EVENTO:CIG ordinaria              DAL:01/12/2022  AL:31/12/2022");
    EXPECT_EQ(righe[10], "AUTOR.:AUT-1            DEL:10/01/2023");
    EXPECT_EQ(righe[11], " ");
    EXPECT_EQ(righe[12], "TIPO EVENTO:CIG straordinaria          DAL:01/12/2022  AL:31/12/2022");
    // The date after PROVV.CONCESSIONE is printed for type 2 but not for the event of type 1.
    EXPECT_EQ(righe[13], "AUTOR.:AUT-1            DEL:10/01/2023  PROVV.CONCESSIONE:03/02/2023");
}

TEST_F(ListeEventiCig, StampaDegliEventiDiSolidarieta) {
    Evento e{"S1", 12};
    Evento altro{"S2", 9};
    altro.numero = 2;
    // These calls write without the checks made when the list is filled from the archive, which is
    // how a type 9 without 'S' gets in.
    ASSERT_EQ(fnScriviListaEventiSolidarieta(evento(e).data()), 0);
    ASSERT_EQ(fnScriviListaEventiSolidarieta(evento(altro).data()), 0);
    sbStampaListaEventiSolidarieta(prova::AZIENDA);
    const auto righe = testo();
    // Seven heading lines, one for type 9 and two for type 12, with no blank line between events.
    ASSERT_EQ(righe.size(), 7u + 3u);
    EXPECT_EQ(righe[3], "\"Recupero  TFR  solidarieta'\". Eseguire detto lavoro se  si vogliono");
    // Key order puts type 9 first; only types 11 and 12 show their authorisation.
    EXPECT_EQ(righe[7], "TIPO EVENTO:                           DAL:01/12/2022  AL:31/12/2022");
    EXPECT_EQ(righe[8], "TIPO EVENTO:CIG straord.fig.(solid.)   DAL:01/12/2022  AL:31/12/2022");
    EXPECT_EQ(righe[9], "AUTOR.:AUT-1            DEL:10/01/2023  PROVV.CONCESSIONE:03/02/2023");
}

TEST_F(ListeEventiCig, TabelleSenzaCodiciConIlLavoratori) {
    std::string t(2048, ' ');
    pds::setTesto(t.data(), pds::tabe::TE_TIPO, "S");
    pds::setIntero(t.data(), pds::tabe::TE_NUMERO, 12);
    // Forty characters; the printout shows the first thirty, which end at the S of STAMPAGGIO.
    pds::setTesto(t.data(), pds::tabe::TE_DESCRIZIONE_SOLIDARIETA,
                  "SOLIDARIETA REPARTO PRESSE E STAMPAGGIO ");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabe", t), 0);
    std::string d(2048, ' ');
    *pds::posto(d.data(), pds::dip::DIP_TIPO) = 'A';
    pds::setIntero(d.data(), pds::dip::DIP_NUMERO, 7);
    pds::setIntero(d.data(), pds::dip::DIP_ANNO, 2023);
    std::memcpy(pds::posto(d.data(), pds::dip::DIP_COGNOME), "ROSSI", 5);
    std::memcpy(pds::posto(d.data(), pds::dip::DIP_NOME), "MARIO", 5);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
    // Only employee 7 has a dip record; 8 and 9 get no "Dip" line. Table -1 does not exist in
    // tabe, so its heading has a blank description.
    for (int dip : {7, 8, 9}) {
        ASSERT_EQ(fnScriviListaTabelleSolidarieta(prova::AZIENDA, 12, dip), 0);
        ASSERT_EQ(fnScriviListaTabelleSolidarieta(prova::AZIENDA, -1, dip), 0);
    }
    // Again: rewritten, not doubled; another company's record is not printed.
    ASSERT_EQ(fnScriviListaTabelleSolidarieta(prova::AZIENDA, 12, 7), 0);
    ASSERT_EQ(fnScriviListaTabelleSolidarieta(2, 12, 7), 0);
    sbStampaListaTabelleSolidarieta(prova::AZIENDA, 2023);
    std::vector<std::string> intestazioni;
    std::vector<std::string> dipendenti;
    for (const std::string& r : testo()) {
        if (r.rfind("Tabella", 0) == 0) intestazioni.push_back(r);
        if (r.rfind("Dip", 0) == 0) dipendenti.push_back(r);
    }
    EXPECT_EQ(intestazioni,
              (std::vector<std::string>{
                  "Tabella contr. solidarieta' : [-001][                              ]",
                  "Tabella contr. solidarieta' : [0012][SOLIDARIETA REPARTO PRESSE E S]",
                  "Tabella contr. solidarieta' : [0012][SOLIDARIETA REPARTO PRESSE E S]",
                  "Tabella contr. solidarieta' : [0012][SOLIDARIETA REPARTO PRESSE E S]"}));
    const std::string rossi = "Dip : [0007] [ROSSI                     MARIO                    ]";
    EXPECT_EQ(dipendenti, (std::vector<std::string>{rossi, rossi}));
    // Six lines for each of the four headings plus the two "Dip" lines: 26.
    EXPECT_EQ(testo().size(), 4u * 6u + 2u);
}

}  // namespace
}  // namespace kal::filing
