// F5 lists over archives of the options page: each list opens over its archive from the start key
// of the options, shows the records its filter keeps, and puts the chosen record's value back.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filing_desk/core/colonne_vista.hpp"
#include "filing_desk/core/uc_lav_men_te.hpp"
#include "filing_desk/tests/motore_finto.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/ced.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/lavmente_esecuzione.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/pag/posent.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/campi.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_lav_opzioni.hpp"
#include "platform/ui/vista_tabella.hpp"
#include "platform/ui/wizard_procedura.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/interi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

namespace at = pds::atele;
namespace in = pds::inps;
namespace pa = pds::posagr;
// The labour area's ENPALS positions have the layout of the entity positions.
namespace pe = pds::posent;

// Shows nothing: keeps what the list would show and answers with a chosen line.
class ListaRegistrata : public ui::PresentatoreVistaTabella {
  public:
    // Installs itself as the presenter for the whole process, so any list the page opens while
    // this object lives ends up in mostra. The destructor sets the presenter to null and does not
    // bring back an earlier one, so two of these must not overlap; tests that need two answers put
    // each in its own block.
    explicit ListaRegistrata(int risposta) : risposta_(risposta) {
        ui::impostaPresentatoreVistaTabella(this);
    }
    ~ListaRegistrata() override { ui::impostaPresentatoreVistaTabella(nullptr); }
    int mostra(const std::string& t, const std::string&, const std::vector<ui::ColonnaVista>& c,
               const std::vector<std::vector<std::string>>& r) override {
        // The arguments are references owned by the caller, so they are copied for checks made
        // after the list has closed. Each call replaces the previous rows and titles; only volte
        // accumulates.
        ++volte;
        titolo = t;
        colonne = c;
        righe = r;
        return risposta_;
    }
    int volte = 0;
    std::string titolo;
    std::vector<ui::ColonnaVista> colonne;
    std::vector<std::vector<std::string>> righe;

  private:
    // Zero-based line given as the answer to every call, even when no row is listed; -1 leaves the
    // list without a choice.
    int risposta_;
};

using testing::interoSalvato2;

// A record of `lunghezza` blanks with texts and 2-byte integers in their fields (a text shorter
// than its field leaves the rest blank).
std::string record(std::size_t lunghezza,
                   const std::vector<std::pair<const pds::Campo*, std::string>>& parti) {
    std::string r(lunghezza, ' ');
    for (const auto& [campo, valore] : parti) {
        // A failure here names the field but does not stop the test. Integers pass through the
        // same check, since interoSalvato2 supplies their two stored bytes as text.
        EXPECT_LE(valore.size(), campo->lunghezza) << campo->nome;
        pds::setTesto(r, *campo, valore);
    }
    return r;
}

// An uncatalogued table of positions: kind, company and number lead the key.
void creaPosizioni(const std::string& percorso, std::size_t lunghezza,
                   const std::vector<std::string>& records) {
    toolbox::AISArchivio archivio;
    // The offsets of the agricultural table build the key of the ENPALS table as well, so PE_TIPO,
    // PE_DITTA and PE_CODICE must lie where PA_TIPO, PA_DITTA and PA_POSIZIONE do.
    archivio.DefinisciChiave(false, {{pds::posagr::PA_TIPO.offset, 0, 1},
                                     {pds::posagr::PA_DITTA.offset, 1, 2},
                                     {pds::posagr::PA_POSIZIONE.offset, 1, 2}});
    // A failed ASSERT returns from this helper only; the calling test is marked as failed but
    // carries on.
    ASSERT_TRUE(archivio.Costruisci(percorso, static_cast<int>(lunghezza), true));
    for (const std::string& r : records)
        ASSERT_EQ(testing::aggiungiRecord(percorso, r), 0);
}

class ListeArchivi : public ::testing::Test {
  protected:
    // The page is a member of the fixture and is constructed before SetUp runs, so the Qt
    // application has to exist earlier, at suite level.
    static void SetUpTestSuite() { prova::assicuraApplicazioneQt(); }

    void SetUp() override {
        // Adds the run-time fields to the options record, with 1 for integers and 0 for other
        // kinds, before the page receives the record.
        for (const pds::Campo& c : pds::lavmente_esecuzione::campi)
            ASSERT_TRUE(opzioni.AggiungiCampo(c.nome, c.tipo == pds::TipoCampo::Intero ? 1 : 0,
                                              c.offset, c.lunghezza, c.lunghezza, 0));
        std::filesystem::create_directories(env::percorsoReale("/usr/lav/base"));
        std::filesystem::create_directories(env::percorsoReale("/usr/pag/base"));
        wizard.CartellaLavoro(radice.home());
        wizard.Titolo("Mensilizzazione UNIEMENS");
        pagina.Anno(2024);
        pagina.VariantComodo1("lavmenteA_Uni_V");
        pagina.ObjectComodo1(&wizard);
        pagina.NumeroDitte(1);
        pagina.CodiceAzienda(DITTA);
        pagina.Record(&opzioni);
        pagina.Load();
        pagina.OnStep();
        // Written after Load and OnStep, so March 2024 is what the tests start from whatever those
        // two steps leave in the fields.
        opzioni.Campo("TMPANNO")->ImpostaIntero(2024);
        opzioni.Campo("TMPMESE")->ImpostaIntero(3);
    }

    void premiF5(int indice) {
        ui::KalInput& in = pagina.Input(indice);
        // Sends the signal the input itself would send for the key. The tests read the options
        // straight after this call, so the page has to handle it synchronously; a queued
        // connection would make them look too early.
        emit in.KalAzione(in.Index(), QStringLiteral("F5"));
    }
    std::string testo(const char* campo) { return opzioni.Campo(campo)->Valore(); }
    void imposta(const char* campo, const std::string& v) {
        opzioni.Campo(campo)->ImpostaValore(v);
    }

    static constexpr int DITTA = 5;
    // Declared first, so the temporary root exists before the other members are built and goes
    // away after them.
    testing::RadiceTemporanea radice;
    prova::LogRegistrato log;
    prova::MotoreFinto motore;
    ui::WizardProcedura wizard;
    toolbox::AISRecord opzioni{pds::lavmente::tracciato};
    // Declared last because it is given the addresses of wizard and opzioni: members are destroyed
    // in reverse order, so the page goes before the objects it points to.
    ucLavMenTe pagina;
};

TEST_F(ListeArchivi, PosizioneDalleTabelleSecondoSessioneETipo) {
    // Company-period records of the month: an INPS position ("P" at 116) and an ENPALS one.
    const std::string atele = "/usr/lav/base/atele";
    testing::creaArchivio("atele", atele);
    // The two records differ in position and category: 1111111111 has "P", 2222222222 a blank. The
    // T and D case expects one row, so the filter must drop the second.
    for (const char* posizione : {"1111111111", "2222222222"})
        ASSERT_EQ(testing::aggiungiRecord(
                      atele, record(pds::atele::tracciato.lunghezza,
                                    {{&at::AT_TIPO, "A"},
                                     {&at::AT_ANNO, interoSalvato2(2024)},
                                     {&at::AT_MESE, interoSalvato2(3)},
                                     {&at::AT_DITTA, interoSalvato2(DITTA)},
                                     {&at::AT_POSIZIONE, posizione},
                                     {&at::AT_CATEGORIA, posizione[0] == '1' ? "P" : " "}})),
                  0);
    // Every table holds a different position number, so the value put back in TMPINPS tells which
    // table the list was opened on.
    testing::creaArchivio("inps", "/usr/pag/base/inps");
    ASSERT_EQ(testing::aggiungiRecord(
                  "/usr/pag/base/inps",
                  record(pds::inps::tracciato.lunghezza, {{&in::IN_TIPO, "A"},
                                                          {&in::IN_DITTA, interoSalvato2(DITTA)},
                                                          {&in::IN_NUMERO, interoSalvato2(1)},
                                                          {&in::IN_CODICE, "3333333333"}})),
              0);
    creaPosizioni("/usr/lav/base/posagr", 1024,
                  {record(1024, {{&pa::PA_TIPO, "A"},
                                 {&pa::PA_DITTA, interoSalvato2(DITTA)},
                                 {&pa::PA_POSIZIONE, interoSalvato2(1)},
                                 {&pa::PA_POSIZIONE_INPS, "CIDA000044"}})});
    creaPosizioni("/usr/lav/base/posenp", 512,
                  {record(512, {{&pe::PE_TIPO, "A"},
                                {&pe::PE_DITTA, interoSalvato2(DITTA)},
                                {&pe::PE_CODICE, interoSalvato2(1)},
                                {&pe::PE_POSIZIONE, "5555555555"}})});

    struct Caso {
        const char* sessione;
        const char* tipo;
        std::size_t righe;
        const char* titolo;
        const char* atteso;
    };
    const Caso casi[] = {
        {"T", "D", 1, TITOLO_VISTA_LAVORATORI, "1111111111"},
        // A kind of its own has no position filter's letter: nothing is listed.
        {"T", "T", 0, TITOLO_VISTA_LAVORATORI, ""},
        {"C", "D", 1, "Posizioni INPS", "3333333333"},
        {"C", "M", 1, "Posizioni agricole", "CIDA000044"},
        {"V", "E", 1, "Posizioni ex ENPALS", "5555555555"},
    };
    for (const Caso& c : casi) {
        pagina.Opzioni().Scegli(c.sessione);
        imposta("TMPTIPCE", c.tipo);
        // Cleared in each round, otherwise the position chosen in the previous case would still be
        // there and the T and T case could not expect an empty field.
        imposta("TMPINPS", "");
        ListaRegistrata lista(0);
        premiF5(3);
        EXPECT_EQ(lista.volte, 1) << c.sessione << c.tipo;
        EXPECT_EQ(lista.titolo, c.titolo) << c.sessione << c.tipo;
        EXPECT_EQ(lista.righe.size(), c.righe) << c.sessione << c.tipo;
        EXPECT_EQ(testo("TMPINPS"), c.atteso) << c.sessione << c.tipo;
    }
}

TEST_F(ListeArchivi, MeseDelleSchedeMensiliDellaDitta) {
    // The company number is padded to four digits: 5 gives /usr/lav/0005/mtele.
    const std::string mtele = fmt::format("/usr/lav/{:04d}/mtele", DITTA);
    testing::creaArchivio("mtele", mtele);
    // The kind is stored with two letters, "DC", while the list shows and gives back only "D".
    const auto mese = [](const char* tipo, int m, int anno, const char* posizione) {
        return record(pds::mtele::tracciato.lunghezza,
                      {{&pds::mtele::MT_TIPO, tipo},
                       {&pds::mtele::MT_MESE, interoSalvato2(m)},
                       {&pds::mtele::MT_ANNO, interoSalvato2(anno)},
                       {&pds::mtele::MT_POSIZIONE, posizione}});
    };
    ASSERT_EQ(testing::aggiungiRecord(mtele, mese("DC", 2, 2024, "1111111111")), 0);
    // The 2023 record must be left out because the options hold 2024. February is listed although
    // the options month is 3, so that month does not limit the rows.
    ASSERT_EQ(testing::aggiungiRecord(mtele, mese("DC", 4, 2023, "1111111111")), 0);
    ASSERT_EQ(testing::aggiungiRecord(mtele, mese("DC", 9, 2024, "2222222222")), 0);
    imposta("TMPTIPCE", "D");
    {
        // Answer -1 closes the list without a choice, so the month stays 3. The block then removes
        // this presenter before the next one is installed.
        ListaRegistrata lista(-1);
        premiF5(1);
        ASSERT_EQ(lista.volte, 1);
        EXPECT_EQ(lista.titolo, "Mensilizzazione UNIEMENS");
        // Year, month, kind, kind description and position of the year's records only.
        const std::vector<std::vector<std::string>> attese = {
            {"2024", "2", "D", "Dipendente", "1111111111"},
            {"2024", "9", "D", "Dipendente", "2222222222"}};
        EXPECT_EQ(lista.righe, attese);
        EXPECT_EQ(opzioni.Campo("TMPMESE")->Intero(), 3) << "left without a choice";
    }
    {
        ListaRegistrata lista(1);
        premiF5(1);
        EXPECT_EQ(opzioni.Campo("TMPMESE")->Intero(), 9);
        EXPECT_EQ(testo("SELEZIONEVISTA_TIPO"), "D");
        EXPECT_EQ(testo("SELEZIONEVISTA_MATRICOLA"), "2222222222");
        EXPECT_EQ(testo("TMPNOMES"), "Settembre");
    }
}

TEST_F(ListeArchivi, ElementoDellaTabellaMittenti) {
    testing::creaArchivio("ced", "/usr/lav/base/ced");
    for (int elemento : {3, 8})
        ASSERT_EQ(testing::aggiungiRecord(
                      "/usr/lav/base/ced",
                      record(pds::ced::tracciato.lunghezza,
                             {{&pds::ced::CED_TIPO, "ced "},
                              {&pds::ced::CED_ANNO, interoSalvato2(0)},
                              {&pds::ced::CED_MESE, interoSalvato2(0)},
                              {&pds::ced::CDRAG, "STUDIO " + std::to_string(elemento)},
                              {&pds::ced::CED_CODICE_MITTENTE, interoSalvato2(elemento)}})),
                  0);
    pagina.Opzioni().Scegli("T");
    opzioni.Campo("TMPRINAI")->ImpostaIntero(0);
    ListaRegistrata lista(1);
    premiF5(4);
    ASSERT_EQ(lista.righe.size(), 2u);
    EXPECT_EQ(lista.righe[1][0], "8");
    EXPECT_EQ(lista.righe[1][1], "STUDIO 8");
    EXPECT_EQ(opzioni.Campo("TMPRINAI")->Intero(), 8);
    // The field now holds 8, so the list starts there and sender 3 drops out, leaving one row.
    premiF5(4);
    EXPECT_EQ(lista.volte, 2) << "the kept view lists again, from the element now set";
    EXPECT_EQ(lista.righe.size(), 1u);
}

TEST(ColonneVista, ListaDellePosizioniPerTipo) {
    struct Caso {
        const char* tipo;
        std::size_t colonne;
        const char* didascalia;
    };
    // Type "M" has five columns and the empty type six; in both the fifth starts at offset 7 and
    // only its title changes, CIDA or Matricola.
    for (const Caso& c : {Caso{"M", 5, "CIDA"}, Caso{"", 6, "Matricola"}}) {
        ui::VistaTabella vista;
        ASSERT_TRUE(fnImpostaColonneVistaLavoratori(vista, "/dati/atele", TITOLO_VISTA_LAVORATORI,
                                                    RIGHE_VISTA_LAVORATORI, c.tipo));
        // Must stop the test on a mismatch, because the lines below index column 4 directly.
        ASSERT_EQ(vista.colonne().size(), c.colonne) << c.tipo;
        EXPECT_EQ(vista.colonne()[4].titolo, c.didascalia);
        EXPECT_EQ(vista.colonne()[4].offset, 7);
        EXPECT_EQ(vista.Righe(), 4);
        EXPECT_EQ(vista.percorsoArchivio(), "/dati/atele");
    }
}

}  // namespace
}  // namespace kal::desk
