// The declaration flag of the month's authorised CIG events, and the warnings about advanced CIG
// not carried into the declaration and about CIG adjustments without a recovery cause.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/cig/eventi_cig_denuncia.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"
#include "testing/testi_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova;

using testing::compatta;

// Each test gets its own temporary root with the folders of company 1, empty evcig, tele_da and
// fonsol archives, and a company record in memory. The functions under test print through the
// report callback, and the tests read the captured lines back from registro.
class EventiCigDenuncia : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c :
             {"/usr/lav/base", "/usr/base", "/usr/pag/base", "/usr/pag/0001", "/usr/lav/0001"})
            radice.cartellaDati(c);
        // The company is registered before the change to its pag folder, and the evcig archive is
        // created only after both steps.
        prova::aggiungiAzienda(1, "ALFA", "SRL");
        ASSERT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        kal::testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
        kal::testing::creaArchivio("tele_da", "/usr/lav/0001/tele_da");
        kal::testing::creaArchivio("fonsol", "/usr/pag/base/fonsol");
        // Record buffers start as 2048 blanks, so a field that a test does not set reads as
        // spaces.
        azienda.assign(2048, ' ');
        pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, 1);
        // Fund 30 is the code that the fonsol record of the first test carries; where no such
        // record is added, the company's fund has no row to be found.
        pds::setIntero(azienda.data(), pds::ditte::DT_CAMPO_FONDO, 30);
        sbAvviaReport(&kal::testing::RegistroReport::callback, 0);
    }
    void TearDown() override { fnChiudiReport(); }

    // An event of 2023 with its kind, type, declaration flag and period, authorisation and ticket.
    static std::string evento(int numero, int mese, int tipo, const char* contribuzione = "  ",
                              char flag = ' ', const char* autorizzazione = nullptr,
                              int dataAutorizzazione = 0) {
        namespace ec = pds::evcig;
        // The defaults describe an event with blank contribution, no flag yet and no
        // authorisation, so each test states only what matters to it.
        std::string e(2048, ' ');
        char* r = e.data();
        pds::setIntero(r, ec::EC_ANNO, 2023);
        pds::setIntero(r, ec::EC_MESE, mese);
        pds::setIntero(r, ec::EC_POSIZIONE, 1);
        pds::setIntero(r, ec::EC_EVENTO, numero);
        pds::setIntero(r, ec::EC_TIPO, tipo);
        pds::setTesto(r, ec::EC_TIPO_CONTRIBUZIONE, contribuzione);
        *pds::posto(r, ec::EC_FLAG_DENUNCIA) = flag;
        // The second period repeats the event's own month and the third stays at zero, so the
        // event covers a single month of payslips.
        pds::setIntero(r, ec::EC_MESE_2, mese);
        pds::setIntero(r, ec::EC_ANNO_2, 2023);
        pds::setIntero(r, ec::EC_MESE_3, 0);
        pds::setIntero(r, ec::EC_ANNO_3, 0);
        // The authorisation number goes in EC_DESCRIZIONE, while EC_AUTORIZZAZIONE holds the
        // ticket set below; a null pointer leaves the number blank.
        if (autorizzazione != nullptr) pds::setTesto(r, ec::EC_DESCRIZIONE, autorizzazione);
        pds::setData(r, ec::EC_DATA_AUTORIZZAZIONE, dataAutorizzazione);
        // Adding the event number to 1000000000 keeps ten digits after the prefix: event 2 becomes
        // TICKET1000000002.
        pds::setTesto(r, ec::EC_AUTORIZZAZIONE, "TICKET" + std::to_string(1000000000 + numero));
        // A check that stops the function cannot be used here, because gtest allows it only in
        // functions returning void.
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcig", e), 0);
        return e;
    }
    // Joins event number and flag of each stored event into one string, so a single comparison
    // also proves that the other events were left alone: event 1 flagged S and event 6 unflagged
    // give "1S;6 ;".
    static std::string flags() {
        std::string esito;
        for (const std::string& r : tutti("/usr/pag/0001/evcig"))
            esito += std::to_string(pds::intero(r.data(), pds::evcig::EC_EVENTO)) +
                     *pds::posto(r.data(), pds::evcig::EC_FLAG_DENUNCIA) + ";";
        return esito;
    }
    // Skips the first captured line and cuts the first 11 characters off the others. A captured
    // line shorter than that would make substr throw; with nothing captured the result is empty.
    std::vector<std::string> righe() const {
        std::vector<std::string> r;
        for (std::size_t i = 1; i < registro.righe().size(); ++i)
            r.push_back(registro.righe()[i].substr(11));
        return r;
    }

    // Members are destroyed in reverse order, so the temporary root declared first outlives the
    // others.
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    kal::testing::RegistroReport registro;
    std::string azienda;
};

// For May 2023, types 6 and 10 end with S, and types 8 and 7 with N. Type 10 depends on the
// company's fund having an AOA code. Type 12 keeps the N it already had, while type 9 and the June
// event stay blank.
TEST_F(EventiCigDenuncia, FlagDiDenunciaPerTipoEContribuzione) {
    std::string f(2048, ' ');
    *pds::posto(f.data(), pds::fonsol::FS_TIPO) = 'F';
    // The code must equal the company's DT_CAMPO_FONDO, otherwise event 4 would get N as in the
    // next test.
    pds::setIntero(f.data(), pds::fonsol::FS_CODICE, 30);
    pds::setTesto(f.data(), pds::fonsol::FS_CODICE_AOA, "AOA");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/fonsol", f), 0);
    evento(1, 5, 6);
    evento(2, 5, 8);
    evento(3, 5, 7, "98");
    evento(4, 5, 10, "98");       // the company's fund has AOA
    evento(5, 5, 12, "  ", 'N');  // already set
    evento(6, 5, 9);              // a kind that is not flagged here
    evento(7, 6, 6);              // another month
    EXPECT_EQ(fnImpostaFlagDenunciaEventiCig(azienda.data(), 2023, 5), 0);
    EXPECT_EQ(flags(), "1S;2N;3N;4S;5N;6 ;7 ;");
}

// The same type 10 event as in the previous test, but with fonsol empty: the result turns from S
// to N and is still written, not left blank.
TEST_F(EventiCigDenuncia, FondoSenzaAOA) {
    evento(4, 5, 10, "98");
    EXPECT_EQ(fnImpostaFlagDenunciaEventiCig(azienda.data(), 2023, 5), 0);
    EXPECT_EQ(flags(), "4N;");
}

// An event counts as declared only when a CC row agrees in both authorisation number and date.
// Event 1 has such a row; event 2 has one with the right number but the following day, so it alone
// is reported.
TEST_F(EventiCigDenuncia, CigAnticipataNonRiportata) {
    const int data = core::numeroGiornoDaTesto("20230410");
    evento(1, 5, 1, "  ", ' ', "AUT000000000001", data);
    evento(2, 5, 1, "  ", ' ', "AUT000000000002", data);
    evento(3, 5, 6, "  ", ' ', "AUT000000000003", data);  // kind left out of the check
    evento(4, 5, 1);                                      // no authorisation
    // The advanced CIG of event 1 is declared; that of event 2 carries another date.
    for (auto [autorizzazione, giorno] :
         {std::pair{"AUT000000000001", data}, std::pair{"AUT000000000002", data + 1}}) {
        std::string cc(2048, ' ');
        namespace da = pds::tele_da;
        pds::setTesto(cc.data(), da::DA_TIPO, "CC");
        pds::setIntero(cc.data(), da::DA_MESE, 5);
        pds::setIntero(cc.data(), da::DA_ANNO, 2023);
        pds::setTesto(cc.data(), da::DA_POSIZIONE, "1234567890");
        // The second row takes progressive 2, which keeps it apart from the first, since type,
        // month, year and position are the same.
        pds::setIntero(cc.data(), da::DA_PROGRESSIVO, giorno == data ? 1 : 2);
        pds::setTesto(cc.data(), da::DA_CC_139, autorizzazione);
        pds::setData(cc.data(), da::DA_CC_DATA_AUTORIZZAZIONE, giorno);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_da", cc), 0);
    }
    EXPECT_EQ(fnSegnalaCigAnticipataNonRiportata(parametri(2023, 5).data()), 1);
    const std::vector<std::string> r = righe();
    ASSERT_FALSE(r.empty());
    // Only the start of the message is compared, after compatta has processed the line; rfind from
    // position 0 returns 0 exactly when the text begins that way.
    EXPECT_EQ(compatta(r[0]).rfind("L'importo della CIG anticipata dal datore di lavoro", 0), 0u)
        << r[0];
    EXPECT_EQ(r.back(), "- Ticket: TICKET1000000002 Autor.: AUT000000000002 Buste del: 05/2023");
}

// Company 2 has an evcig archive but no tele_da. The failed opening must show the error and return
// -1, which keeps it distinct from the 1 returned when something is reported.
TEST_F(EventiCigDenuncia, CigAnticipataArchivioMancante) {
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/tele_da");
    radice.cartellaDati("/usr/pag/0002");
    kal::testing::creaArchivio("evcig", "/usr/pag/0002/evcig");
    std::string p = parametri(2023, 5);
    // The company number in the parameters decides which folder is opened: SetUp had moved to
    // company 1, yet the path in the message is that of 0002.
    pds::setIntero(p.data(), pds::parametri::PAR_AZIENDA, 2);
    EXPECT_EQ(fnSegnalaCigAnticipataNonRiportata(p.data()), -1);
}

TEST_F(EventiCigDenuncia, ConguagliSenzaCausale) {
    sbSegnalaConguagliCigSenzaCausale(1);
    EXPECT_TRUE(registro.righe().empty()) << "no list, no message";
    // The list is a file named evcigtm2 in the HOME folder; the first call above ran before it
    // existed and printed nothing.
    const std::string lista = env::KalGetEnv32("HOME") + "/evcigtm2";
    isam::DescrizioneChiave c{};
    c.numeroParti = 1;
    c.parti[0] = {isam::PARTE_CARATTERI, 0, 8};
    ASSERT_GE(isam::ais_build(lista.c_str(), 2048, 0, &c, 1, 'C'), 0);
    for (auto [numero, tipo] : {std::pair{1, 1}, std::pair{2, 9}}) {
        std::string e(2048, ' ');
        pds::setIntero(e.data(), pds::evcig::EC_EVENTO, numero);
        pds::setIntero(e.data(), pds::evcig::EC_TIPO, tipo);
        // The authorisation is again read from EC_DESCRIZIONE, and the type selects the printed
        // name: 1 gives "CIG ordinaria", 9 gives "Assegno ordinario".
        pds::setTesto(e.data(), pds::evcig::EC_DESCRIZIONE,
                      "AUT00000000000" + std::to_string(numero));
        ASSERT_EQ(kal::testing::aggiungiRecord(lista, e), 0);
    }
    sbSegnalaConguagliCigSenzaCausale(1);
    const std::vector<std::string> r = righe();
    // Six lines of message come first, then one line for each of the two events. The size check
    // stops the test before the indexes below could run past the end.
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r[0], "Per  i seguenti eventi l'importo del conguaglio CIG a credito non e'");
    EXPECT_EQ(r[5], "denuncia Uniemens.");
    EXPECT_EQ(r[6], "EVENTO: CIG ordinaria         AUT.: AUT000000000001");
    EXPECT_EQ(r[7], "EVENTO: Assegno ordinario     AUT.: AUT000000000002");
}

}  // namespace
}  // namespace kal::filing
