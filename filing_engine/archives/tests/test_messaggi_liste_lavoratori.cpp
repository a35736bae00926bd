// The explanation text of each warning list of the employees' run: every kind written here has
// its numbered message, the moving five years' one only when its table can be read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/messaggi_liste_lavoratori.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

// Runs each message writer against a real report whose lines end up in registro_. TearDown closes
// the report before the members are destroyed, and radice_, declared first, is destroyed last, so
// the folders outlive the other two.
class MessaggiListeLavoratori : public ::testing::Test {
  protected:
    void SetUp() override {
        radice_.cartellaDati("/usr/lav/base");
        radice_.cartellaDati("/usr/base");
        radice_.cartellaDati("/usr/pag/base");
        // The table exists but holds no record, so the test of kind 73 meets a missing record
        // rather than a missing archive.
        kal::testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        prova::aggiungiAzienda(1, "ALFA", "SRL");
        sbAvviaReport(&kal::testing::RegistroReport::callback, 0);
    }
    void TearDown() override { fnChiudiReport(); }

    // The message's text: its lines without the heading and the number column, joined, runs
    // of blanks folded.
    std::string testo() const {
        std::string t;
        for (std::size_t i = 1; i < registro_.righe().size(); ++i)
            for (char ch : registro_.righe()[i].substr(PREFISSO) + " ")
                if (ch != ' ' || (!t.empty() && t.back() != ' ')) t += ch;
        return t;
    }
    static constexpr std::size_t PREFISSO = 11;  // "   1    :  "

    kal::testing::RadiceTemporanea radice_;
    kal::testing::PromptScriptato prompt_;
    kal::testing::RegistroReport registro_;
};

TEST_F(MessaggiListeLavoratori, OgniTipoScriveLaSuaSpiegazione) {
    struct Caso {
        int tipo;
        const char* inizio;
        const char* fine;
    };
    // Kinds 76 and 77 begin with the same words, so only their endings tell them apart. In the
    // last row \xe0 is a single byte, not UTF-8, and the blank after it ends the escape.
    const Caso casi[] = {
        {70, "Per i seguenti dipendenti, e' incompatibile la valorizzazione dei",
         "il \"Codice qualifica\", verificare i dati inseriti:"},
        {72, "Per i seguenti dipendenti, nella tabella identificativo di settore",
         "sgravio ad essi agganciato :"},
        {75, "Per i dipendenti di seguito elencati, le variabili retributive FERIE / ROL",
         "in cui sono state assoggettate a contribuzione."},
        {76, "Per i dipendenti di seguito elencati non e' stato possibile valorizzare",
         "tabella indennita' c/INPS nella relativa scheda anagrafica."},
        {77, "Per i dipendenti di seguito elencati non e' stato possibile valorizzare",
         "e' tenuto al versamento della contribuzione di malattia."},
        {78, "Per i dipendenti di seguito elencati, nelle giornate contrassegnate",
         "del soggetto per cui si usufruisce dei permessi."},
        {79, "I dipendenti di seguito elencati, risultano soggetti all'esonero",
         "quest'ultimo esonero non sar\xe0 riportato."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        registro_.svuota();
        fnChiudiReport();
        sbAvviaReport(&kal::testing::RegistroReport::callback, 0);
        const ScriviMessaggioLista scrivi = fnMessaggioListaLavTmp(c.tipo);
        // Has to be a fatal check, because the pointer is called right after it.
        ASSERT_NE(scrivi, nullptr);
        scrivi(1, nullptr);
        const std::string t = testo();
        // The opening must stand at position 0, while the ending may be anywhere in the text.
        EXPECT_EQ(t.find(c.inizio), 0u) << t;
        EXPECT_NE(t.find(c.fine), std::string::npos) << t;
    }
    // A kind without a message gives a null pointer, so callers have to test it before calling.
    EXPECT_EQ(fnMessaggioListaLavTmp(74), nullptr);
}

TEST_F(MessaggiListeLavoratori, QuinquennioMobileConLeSettimaneDellaTabella) {
    const ScriviMessaggioLista scrivi = fnMessaggioListaLavTmp(73);
    ASSERT_NE(scrivi, nullptr);
    // Without the table's record nothing is written.
    scrivi(1, nullptr);
    // Not even the heading may appear. The same pointer writes after the record is added, so the
    // table is read at each call and not when the writer is looked up.
    EXPECT_TRUE(registro_.righe().empty());
    std::string tabe(static_cast<std::size_t>(pds::tabe::tracciato.lunghezza), '\0');
    pds::setTesto(tabe.data(), pds::tabe::TE_TIPO, "6");
    pds::setIntero(tabe.data(), pds::tabe::TE_NUMERO, 1);
    pds::setIntero(tabe.data(), pds::tabe::TE_SETTIMANE_1, 52);
    pds::setIntero(tabe.data(), pds::tabe::TE_SETTIMANE_2, 156);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabe", tabe), 0);
    scrivi(1, nullptr);
    // Heading included. The next check compares a raw line with its padding, while the last one
    // uses the folded text, where a line break cannot split the phrase.
    ASSERT_EQ(registro_.righe().size(), 12u);
    EXPECT_EQ(registro_.righe()[1],
              "   1    :  Sono state superate le  52/156 settimane  previste  nel  quinquennio");
    EXPECT_NE(testo().find("all'interno della gestione degli ammortizzatori sociali."),
              std::string::npos);
}

}  // namespace
}  // namespace kal::filing
