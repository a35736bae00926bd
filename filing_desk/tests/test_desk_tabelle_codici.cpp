// Code tests of the shared code tables: keys at the tables' positions, descriptions, absent keys
// and tables that cannot be opened.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "filing_desk/core/tabelle_codici.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/base/attemens.hpp"
#include "platform/descriptors/base/tiprapp.hpp"
#include "platform/descriptors/lav/qualprof.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/campi.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

using base::GenereMessaggio;

using prova::intero2;
using prova::tabella;

TEST(TabelleCodici, ChiaviEDescrizioni) {
    testing::RadiceTemporanea radice;
    tabella("/usr/lav/base/ctcla", {{0, 0, 1}, {3, 0, 10}},
            {prova::recordTabella(1024, {{0, "D"}, {3, "100"}, {13, "ITALIANA"}})});
    tabella("/usr/lav/base/ctclacp", {{0, 0, 1}, {3, 0, 12}},
            {prova::recordTabella(1024, {{0, "C"}, {3, "2.1.1"}})});
    tabella("/usr/base/sedinps", {{0, 0, 1}, {1, 0, 5}},
            {prova::recordTabella(1024, {{0, "B"}, {1, "1300"}, {81, "MILANO"}})});
    tabella("/usr/base/comuni", {{0, 0, 4}}, {prova::recordTabella(1024, {{0, "F205"}})});
    // The relationship types, activity codes and professional qualifications on their own
    // layouts: a code of another year or kind, or a part of a code, is not found.
    auto tipoRapporto = [](const char* tipo, long anno, const char* codice) {
        return testing::CostruttoreRecord("tiprapp")
            .testo("TIPRAPPTR", tipo)
            .intero("TIPRAPPANNO", anno)
            .testo("TIPRAPPCODICE", codice)
            .dati();
    };
    testing::creaArchivio(
        pds::tiprapp::tracciato, "/usr/base/tiprapp",
        {tipoRapporto("A", 0, "02"), tipoRapporto("A", 2024, "04"), tipoRapporto("B", 0, "05")});
    testing::creaArchivio(pds::attemens::tracciato, "/usr/base/attemens",
                          {testing::CostruttoreRecord("attemens")
                               .testo("ATTEMENSTR", "A")
                               .intero("ATTEMENSANNO", 0)
                               .testo("ATTEMENSCODICE", "28")
                               .dati()});
    testing::creaArchivio(pds::qualprof::tracciato, "/usr/lav/base/qualprof",
                          {testing::CostruttoreRecord("qualprof")
                               .testo("QUALPROF_TIPO", "A")
                               .testo("QUALPROF_CODICE", "6.1.2.1.0")
                               .dati()});
    tabella("/usr/lav/base/codsind", {{0, 0, 1}, {1, 0, 4}},
            {prova::recordTabella(1024, {{0, "A"}, {1, "CGIL"}})});

    std::string descrizione = "prima";
    EXPECT_TRUE(fnLeggiDescrizioneCtcla("D", "100", descrizione));
    EXPECT_EQ(descrizione, "ITALIANA");
    descrizione = "prima";
    EXPECT_FALSE(fnLeggiDescrizioneCtcla("E", "100", descrizione));
    EXPECT_EQ(descrizione, "prima");
    EXPECT_TRUE(fnLeggiSedeInps("1300", descrizione));
    EXPECT_EQ(descrizione, "MILANO");
    EXPECT_FALSE(fnLeggiSedeInps("9999", descrizione));
    EXPECT_EQ(descrizione, "") << "emptied first";
    std::string comune = "F205";
    EXPECT_TRUE(fnEsisteCodiceComune(comune));

    struct Caso {
        const char* nome;
        std::function<bool()> prova;
        bool atteso;
    };
    const Caso casi[] = {
        {"ctclacp", [] { return fnEsisteCodiceCtclacp("2.1.1"); }, true},
        {"ctclacp assente", [] { return fnEsisteCodiceCtclacp("2.1.2"); }, false},
        {"tiprapp", [] { return fnEsisteTipoRapporto("02"); }, true},
        {"tiprapp assente", [] { return fnEsisteTipoRapporto("03"); }, false},
        {"tiprapp di un altro anno", [] { return fnEsisteTipoRapporto("04"); }, false},
        {"tiprapp di un altro tipo", [] { return fnEsisteTipoRapporto("05"); }, false},
        {"attemens", [] { return fnEsisteCodiceAttemens("28"); }, true},
        {"attemens assente", [] { return fnEsisteCodiceAttemens("29"); }, false},
        {"qualprof", [] { return fnEsisteQualificaProfessionale("6.1.2.1.0"); }, true},
        {"qualprof parte del codice", [] { return fnEsisteQualificaProfessionale("6.1.2"); },
         false},
        {"codsind", [] { return fnEsisteCodiceSindacale("CGIL"); }, true},
        {"codsind parte del codice", [] { return fnEsisteCodiceSindacale("CGI"); }, false},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(c.prova(), c.atteso) << c.nome;
}

TEST(TabelleCodici, TabellaNonApribile) {
    testing::RadiceTemporanea radice;
    struct Caso {
        std::function<bool()> prova;
        const char* testo;
    };
    const Caso casi[] = {
        {[] { return fnEsisteCodiceTipol("001"); },
         "> in apertura archivio \"\\usr\\lav\\base\\tipol\""},
        {[] { return fnEsisteCodiceContratto("0001"); },
         "> in apertura archivio: /usr/lav/base/codcontr"},
        {[] { return fnEsisteQualificaProfessionale("A1"); }, "> in apertura archivio."},
        {[] {
             std::string cognome, nome;
             return fnLeggiDipendenteAzienda(5, 0, "RSSMRA80A01F205X", cognome, nome);
         },
         "> in apertura archivio \"dip\""},
    };
    for (const Caso& c : casi) {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore, c.testo);
        EXPECT_FALSE(c.prova()) << c.testo;
        EXPECT_TRUE(prompt.esaurito()) << c.testo;
        EXPECT_EQ(prompt.mostrati().at(0).titolo, "Errore !!");
    }
}

// The worker registry read by tax code, on the registry's own layout: the worker key (kind, card
// year, tax code, employee code) finds the card of the year whatever its employee code.
TEST(TabelleCodici, DipendenteDaCodiceFiscale) {
    testing::RadiceTemporanea radice;
    const std::string dip = "/usr/lav/0005/dip";
    std::filesystem::create_directories(
        std::filesystem::path(env::percorsoReale(dip)).parent_path());
    testing::creaArchivio("dip", dip);
    auto scheda = [](int codice, int anno, const char* tipo, const char* cf, const char* cognome) {
        return prova::recordTabella(2048, {{1, tipo},
                                           {2, intero2(codice)},
                                           {6, cognome},
                                           {31, "MARIO"},
                                           {60, cf},
                                           {1821, intero2(anno)}});
    };
    ASSERT_EQ(testing::aggiungiRecord(dip, scheda(7, 0, "A", "RSSMRA80A01F205X", "ROSSI")), 0);
    ASSERT_EQ(testing::aggiungiRecord(dip, scheda(2, 2024, "A", "VRDLGU70B02L219K", "VERDI")), 0);
    ASSERT_EQ(testing::aggiungiRecord(dip, scheda(3, 0, "B", "BNCGNN60C03H501A", "BIANCHI")), 0);

    struct Caso {
        const char* codiceFiscale;
        int anno;
        bool trovato;
        const char* cognome;
    };
    const Caso casi[] = {
        {"RSSMRA80A01F205X", 0, true, "ROSSI"},
        {"VRDLGU70B02L219K", 0, false, "prima"},  // a card of another year
        {"VRDLGU70B02L219K", 2024, true, "VERDI"},
        {"BNCGNN60C03H501A", 0, false, "prima"},  // not a card of kind "A"
        {"RSSMRA80A01F205", 0, false, "prima"},   // part of a tax code
    };
    testing::PromptScriptato prompt;  // an absent worker shows nothing
    for (const Caso& c : casi) {
        std::string cognome = "prima", nome = "prima";
        EXPECT_EQ(fnLeggiDipendenteAzienda(5, static_cast<int16_t>(c.anno), c.codiceFiscale,
                                           cognome, nome),
                  c.trovato)
            << c.codiceFiscale;
        EXPECT_EQ(cognome, c.cognome) << c.codiceFiscale;
        EXPECT_EQ(nome, c.trovato ? "MARIO" : "prima") << c.codiceFiscale;
    }
}

}  // namespace
}  // namespace kal::desk
