// Desk utilities: key-value lists, XML re-indentation, company folders, month names, debug switch.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "filing_desk/core/archivio_area.hpp"
#include "filing_desk/core/cartelle_applicazione.hpp"
#include "filing_desk/core/debug_attivo.hpp"
#include "filing_desk/core/guida_contestuale.hpp"
#include "filing_desk/core/indenta_xml.hpp"
#include "filing_desk/core/lista_chiave_valore.hpp"
#include "filing_desk/core/nome_mese.hpp"
#include "filing_desk/core/titolo_applicazione.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

// Checks small desk functions, mostly by walking a table of inputs and expected results and
// streaming the row's name or input so that a failure points to its row. The folder and archive
// tests first create a temporary root and build their expected paths from env::radiceDati(). The
// current folder, the application title, the programs root and KALDEBUG belong to the whole
// process, so a test that sets one restores or clears it before it ends. The list function edits
// its argument in place, so its test checks both the answer and the list left behind.
TEST(ListaChiaveValore, ChiaviEsatteEUltimaVoceConservata) {
    struct {
        const char* nome;
        std::string lista;
        // 0 sets, 1 reads and 2 removes. A set drops the old entry and appends the new one, so
        // setting A to 3 in "A=1;B=2;" gives "B=2;A=3;".
        int modo;
        std::string chiave, valore;
        std::string risposta, listaAttesa;
    } casi[] = {
        {"imposta sostituisce", "FlagCompilato=0;", 0, "FlagCompilato", "1", "",
         "FlagCompilato=1;"},
        {"leggi", "FlagCompilato=0;", 1, "FlagCompilato", "", "0", "FlagCompilato=0;"},
        {"imposta sposta in fondo", "A=1;B=2;", 0, "A", "3", "", "B=2;A=3;"},
        {"imposta su lista vuota", "", 0, "A", "1", "", "A=1;"},
        {"un prefisso non trova la chiave lunga", "FlagCompilato=0;", 1, "Flag", "", "",
         "FlagCompilato=0;"},
        {"un prefisso non rimuove la chiave lunga", "FlagCompilato=0;", 2, "Flag", "", "",
         "FlagCompilato=0;"},
        {"imposta un prefisso lascia la chiave lunga", "FlagCompilato=0;", 0, "Flag", "1", "",
         "FlagCompilato=0;Flag=1;"},
        {"rimuovi", "A=1;B=2;C=3;", 2, "B", "", "", "A=1;C=3;"},
        {"ultima voce senza delimitatore trovata", "A=1;B=2", 1, "B", "", "2", "A=1;B=2"},
        {"ultima voce senza delimitatore conservata", "A=1;B=2", 0, "C", "3", "", "A=1;B=2;C=3;"},
        {"voce senza uguale", "A;B=2;", 1, "A", "", "A", "A;B=2;"},
        {"chiave vuota non svuota la lista", "A=1;B=2;", 2, "", "", "", "A=1;B=2;"},
        {"leggi su lista vuota", "", 1, "A", "", "", ""},
        {"maiuscole distinte", "a=1;", 1, "A", "", "", "a=1;"},
        {"delimitatore di due caratteri", "A=1||B=2||", 2, "A", "", "", "B=2||"},
    };
    for (auto& caso : casi) {
        std::string lista = caso.lista;
        // The delimiter is picked by the row's name, so the text here and in the table must stay
        // identical, or that row runs with ";".
        const std::string delim =
            std::string(caso.nome) == "delimitatore di due caratteri" ? "||" : ";";
        EXPECT_EQ(fnListaChiaveValore(lista, caso.modo, caso.chiave, caso.valore, delim),
                  caso.risposta)
            << caso.nome;
        EXPECT_EQ(lista, caso.listaAttesa) << caso.nome;
    }
}

// Parses the text, re-indents the tree in place and prints the root raw. With format_raw pugixml
// adds no white space of its own, so the line breaks in the result are those put in by
// sbIndentaDocumentoXML.
std::string reindenta(const char* xml) {
    pugi::xml_document documento;
    EXPECT_TRUE(documento.load_string(xml));
    sbIndentaDocumentoXML(documento);
    std::ostringstream uscita;
    documento.document_element().print(uscita, "", pugi::format_raw);
    return uscita.str();
}

TEST(IndentaXml, OgniElementoSuUnaRiga) {
    struct {
        const char* ingresso;
        const char* atteso;
    } casi[] = {
        {"<a><b>x</b><c/></a>", "<a>\r\n  <b>x</b>\r\n  <c/>\r\n</a>"},
        {"<a>testo</a>", "<a>testo</a>"},
        {"<a><b><c>1</c></b></a>", "<a>\r\n  <b>\r\n    <c>1</c>\r\n  </b>\r\n</a>"},
        {"<a/>", "<a/>"},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(reindenta(caso.ingresso), caso.atteso) << caso.ingresso;
}

// Areas lav and pag pad the code to four digits and the unknown area xyz to five: 12 gives 0012
// and 00012. A longer code is kept whole, as 12345 shows, and the area name is lowered.
TEST(CartelleApplicazione, CartellaDellAzienda) {
    testing::RadiceTemporanea radice;
    const std::string dati = env::radiceDati();
    struct {
        int codice;
        const char* area;
        std::string atteso;
    } casi[] = {
        {12, "lav", dati + "/lav/0012"},  {12, "LAV", dati + "/lav/0012"},
        {12, "xyz", dati + "/xyz/00012"}, {12345, "lav", dati + "/lav/12345"},
        {7, "pag", dati + "/pag/0007"},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(fnCartellaAzienda(caso.codice, caso.area), caso.atteso)
            << caso.codice << caso.area;
}

TEST(CartelleApplicazione, CartellaCorrenteSenzaCambiareLaDirectoryDiLavoro) {
    testing::RadiceTemporanea radice;
    const auto lavoro = std::filesystem::current_path();
    // Starts from an empty current folder, so the two checks for "" below prove that code zero and
    // a missing folder leave it alone.
    env::impostaCartellaCorrente("");
    radice.cartellaDati("/usr/lav/0005");

    const int32_t zero = 0;
    EXPECT_TRUE(fnImpostaCartellaCorrenteAzienda(zero, "lav"));
    EXPECT_EQ(env::cartellaCorrente(), "");

    const int32_t mancante = 6;
    EXPECT_FALSE(fnImpostaCartellaCorrenteAzienda(mancante, "lav"));
    EXPECT_EQ(env::cartellaCorrente(), "");

    const int32_t cinque = 5;
    EXPECT_TRUE(fnImpostaCartellaCorrenteAzienda(cinque, "LAV"));
    // Compared as paths, element by element, so a doubled separator makes no difference.
    EXPECT_EQ(std::filesystem::path(env::percorsoReale("tele_s")),
              std::filesystem::path(env::radiceDati()) / "lav" / "0005" / "tele_s");
    EXPECT_EQ(std::filesystem::current_path(), lavoro);
    env::impostaCartellaCorrente("");
}

TEST(ArchivioArea, PercorsoEsplicitoSottoLaRadiceDati) {
    testing::RadiceTemporanea radice;
    const auto lavoro = std::filesystem::current_path();
    // The archive is made for company 5 and in base. Company 0 must therefore open without a 0000
    // folder, while company 6 and the pag area must fail with error 2.
    for (const char* cartella : {"/usr/lav/0005", "/usr/lav/base"}) {
        radice.cartellaDati(cartella);
        toolbox::AISArchivio nuovo;
        nuovo.DefinisciChiave(false, {{0, 0, 1}});
        ASSERT_TRUE(nuovo.Costruisci(std::string(cartella) + "/tele_s", 16, true));
    }
    struct {
        int ditta, area;
        bool aperto;
        std::string percorso;
    } casi[] = {
        {5, AREA_LAVORO, true, ""},
        {0, AREA_LAVORO, true, ""},
        {6, AREA_LAVORO, false, env::radiceDati() + "/lav/0006/tele_s"},
        {5, AREA_PAGHE, false, env::radiceDati() + "/pag/0005/tele_s"},
    };
    // Set before the loop because the error box is expected to carry this title.
    ImpostaTitoloApplicazione("Mensilizzazione");
    for (const auto& c : casi) {
        // One prompt per row, so esaurito() speaks of this row's messages alone.
        testing::PromptScriptato prompt;
        if (!c.aperto)
            prompt.atteso(base::GenereMessaggio::Errore,
                          "Errore <2> in apertura archivio: " + c.percorso);
        toolbox::AISArchivio archivio;
        EXPECT_EQ(fnApriArchivioArea(archivio, c.ditta, c.area, "tele_s", 1, 1), c.aperto)
            << c.ditta << " " << c.area;
        EXPECT_EQ(archivio.NumeroArchivio() >= 0, c.aperto);
        EXPECT_TRUE(prompt.esaurito());
        // back() on an empty vector is undefined, and the EXPECT above does not stop the test when
        // no message was shown.
        if (!c.aperto && !prompt.mostrati().empty()) {
            EXPECT_EQ(prompt.mostrati().back().titolo, "Mensilizzazione");
        }
    }
    ImpostaTitoloApplicazione("");
    EXPECT_EQ(std::filesystem::current_path(), lavoro);
}

// Months run from 1 to 12; 0, 13 and -1 give an empty name, not an error.
TEST(NomeMese, NomiItaliani) {
    struct {
        int mese;
        const char* nome;
    } casi[] = {{1, "Gennaio"}, {9, "Settembre"}, {12, "Dicembre"}, {0, ""}, {13, ""}, {-1, ""}};
    for (const auto& caso : casi)
        EXPECT_EQ(fnNomeMese(caso.mese), caso.nome) << caso.mese;
}

TEST(GuidaContestuale, FileDellaGuida) {
    // The root is shared by the process. The loop uses EXPECT, which does not leave the test, so
    // the restore at the end is reached after a failed row too.
    const std::string prima = env::radiceProgrammi();
    env::impostaRadiceProgrammi("/opt/kal");
    struct Caso {
        const char* nome;
        const char* file;
    };
    // A bare name goes under Manuali, a drive path loses its letter and gets forward slashes, an
    // absolute path stays as it is, and a blank name gives an empty result.
    const Caso casi[] = {
        {"guida.chm", "/opt/kal/Manuali/guida.chm"},
        {"C:\\x\\guida.chm", "/x/guida.chm"},
        {"/srv/aiuto/guida.chm", "/srv/aiuto/guida.chm"},
        {"", ""},
        {"   ", ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(fnFileGuida(c.nome), c.file) << c.nome;
    env::impostaRadiceProgrammi(prima);
}

TEST(DebugAttivo, VariabileCheIniziaPerUno) {
    // The first character decides, whatever follows the 1. A null value means that the variable is
    // absent, which differs from set but empty, though both leave debug off.
    struct {
        const char* valore;
        bool atteso;
    } casi[] = {{"1", true},  {"1abcdef", true}, {"1abcdefghij", true},
                {"0", false}, {"", false},       {nullptr, false}};
    for (const auto& caso : casi) {
        if (caso.valore)
            setenv("KALDEBUG", caso.valore, 1);
        else
            unsetenv("KALDEBUG");
        EXPECT_EQ(fnIsDebugAttivo(), caso.atteso) << (caso.valore ? caso.valore : "(assente)");
    }
    unsetenv("KALDEBUG");
}

}  // namespace
}  // namespace kal::desk
