// The saved option sets of the monthly declaration job's wizard: a set keeps the options of its
// run without the period, comes back whole, may be refused by the page before it is kept, and a
// failed save loses none of the sets kept before.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "filing_desk/core/gestore_opzioni_wizard.hpp"
#include "filing_desk/core/uc_lav_men_te.hpp"
#include "filing_desk/tests/motore_finto.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/wizard_procedura.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

class GestoreOpzioni : public ::testing::Test {
  protected:
    GestoreOpzioni() {
        gestore.Proprietario("KalFilingDesk.cLavMenTe");
        gestore.Cartella(radice.home() + "/wizard");
        gestore.CampoSessione("TMPSESS");
        for (const char* campo : {"TMPMESE", "TMPALMES", "TMPANNO"})
            gestore.CampoNonSalvato(campo, true);
        imposta("TMPSESS", "T");
        imposta("TMPQUAL", "NS");
        imposta("TMPINPS", "5512345678");
        opzioni.Campo("TMPANNO")->ImpostaIntero(2024);
        opzioni.Campo("TMPMESE")->ImpostaIntero(3);
        opzioni.Campo("TMPALMES")->ImpostaIntero(3);
    }
    void imposta(const char* campo, const char* valore) {
        ASSERT_TRUE(opzioni.Campo(campo)->ImpostaValore(valore)) << campo;
    }
    std::string testo(const char* campo) const { return opzioni.Campo(campo)->Valore(); }
    std::string file() const {
        std::ifstream f(radice.home() + "/wizard/KalFilingDesk.cLavMenTe.opzioni",
                        std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }

    testing::RadiceTemporanea radice;
    toolbox::AISRecord opzioni{pds::lavmente::tracciato};
    GestoreOpzioniWizard gestore;
};

TEST_F(GestoreOpzioni, UnInsiemeTornaSenzaIlPeriodo) {
    ASSERT_TRUE(gestore.Salva(opzioni, "Mensile ditta 5"));
    imposta("TMPQUAL", "RS");
    imposta("TMPINPS", "");
    opzioni.Campo("TMPMESE")->ImpostaIntero(4);
    opzioni.Campo("TMPALMES")->ImpostaIntero(6);
    std::vector<bool> inApplicazione;
    gestore.AfterCarica = [&](toolbox::AISRecord& r) {
        EXPECT_EQ(&r, &opzioni);
        inApplicazione.push_back(gestore.InApplicazione());
    };
    ASSERT_TRUE(gestore.Carica(opzioni, "Mensile ditta 5"));
    EXPECT_EQ(testo("TMPQUAL"), "NS");
    EXPECT_EQ(testo("TMPINPS"), "5512345678");
    // The period stays the one of this run.
    EXPECT_EQ(testo("TMPMESE"), "4");
    EXPECT_EQ(testo("TMPALMES"), "6");
    EXPECT_EQ(inApplicazione, std::vector<bool>{false}) << "the page is told once, at the end";
    EXPECT_FALSE(gestore.Carica(opzioni, "Altro"));
}

TEST_F(GestoreOpzioni, InsiemiTenutiPerSessione) {
    ASSERT_TRUE(gestore.Salva(opzioni, "A"));
    ASSERT_TRUE(gestore.Salva(opzioni, "B"));
    imposta("TMPQUAL", "RS");
    ASSERT_TRUE(gestore.Salva(opzioni, "A"));  // replaces the first A
    EXPECT_EQ(gestore.Insiemi(opzioni), (std::vector<std::string>{"A", "B"}));
    imposta("TMPSESS", "C");
    EXPECT_TRUE(gestore.Insiemi(opzioni).empty())
        << "the file run's sets are not the computation's";
    EXPECT_FALSE(gestore.Carica(opzioni, "A"));
    imposta("TMPSESS", "T");
    ASSERT_TRUE(gestore.Carica(opzioni, "A"));
    EXPECT_EQ(testo("TMPQUAL"), "RS");
}

TEST_F(GestoreOpzioni, UnInsiemeNonCambiaLaSessione) {
    // A hand-edited file whose set of the file run holds the computation's run letter: applied,
    // the set leaves the page in the file run.
    std::filesystem::create_directories(radice.home() + "/wizard");
    std::ofstream(radice.home() + "/wizard/KalFilingDesk.cLavMenTe.opzioni", std::ios::binary)
        << "[T|A]\r\nTMPSESS=C\r\nTMPQUAL=RS\r\n";
    ASSERT_TRUE(gestore.Carica(opzioni, "A"));
    EXPECT_EQ(testo("TMPSESS"), "T");
    EXPECT_EQ(testo("TMPQUAL"), "RS");
    EXPECT_EQ(gestore.Insiemi(opzioni), (std::vector<std::string>{"A"}));
}

TEST_F(GestoreOpzioni, SalvataggioRifiutatoONonRiuscito) {
    ASSERT_TRUE(gestore.Salva(opzioni, "Tenuto"));
    const std::string prima = file();
    // The page refuses the options.
    gestore.BeforeSalva = [](toolbox::AISRecord&, bool& annulla) { annulla = true; };
    EXPECT_FALSE(gestore.Salva(opzioni, "Nuovo"));
    EXPECT_EQ(file(), prima);
    gestore.BeforeSalva = {};
    // Names the file could not keep.
    for (const char* nome : {"", "due\r\nrighe", "[x]"})
        EXPECT_FALSE(gestore.Salva(opzioni, nome));
    EXPECT_EQ(file(), prima);
    // A work file that cannot be written (its place is taken by a folder): the save fails and the
    // sets kept before are still there.
    const std::string intralcio = radice.home() + "/wizard/KalFilingDesk.cLavMenTe.opzioni.tmp";
    std::filesystem::create_directories(intralcio + "/dentro");
    EXPECT_FALSE(gestore.Salva(opzioni, "Nuovo"));
    EXPECT_EQ(file(), prima);
    std::filesystem::remove_all(intralcio);
    ASSERT_TRUE(gestore.Carica(opzioni, "Tenuto"));
    // Without an owner there are no sets.
    GestoreOpzioniWizard senza;
    EXPECT_FALSE(senza.Salva(opzioni, "Tenuto"));
    EXPECT_FALSE(senza.Carica(opzioni, "Tenuto"));
}

// The options page handles the manager's events: options that do not pass the page's checks are
// not kept, and an applied set lays the page out for its run.
TEST_F(GestoreOpzioni, LaPaginaValidaPrimaDiSalvareESiRidisponeDopo) {
    prova::assicuraApplicazioneQt();
    for (const auto& [nome, tipo, offset, lunghezza] :
         {std::tuple{"NUMERODITTE", 1, 512, 2}, std::tuple{"NUMERODITTEVALIDE", 1, 514, 2},
          std::tuple{"PATHGENERICOWIZ", 0, 516, 260}, std::tuple{"SELEZIONEVISTA_TIPO", 0, 776, 1},
          std::tuple{"SELEZIONEVISTA_MATRICOLA", 0, 777, 10}})
        ASSERT_TRUE(opzioni.AggiungiCampo(nome, tipo, offset, lunghezza, lunghezza, 0));
    prova::LogRegistrato log;
    prova::MotoreFinto motore;
    ui::WizardProcedura wizard;
    wizard.CartellaLavoro(radice.home());
    {
        ucLavMenTe pagina;
        pagina.Anno(2024);
        pagina.VariantComodo1("lavmenteA_Uni_V");
        pagina.ObjectComodo1(&wizard);
        pagina.GestoreOpzioni(&gestore);
        pagina.NumeroDitte(2);
        pagina.Record(&opzioni);
        pagina.Load();
        pagina.OnStep();
        imposta("TMPSESS", "C");
        opzioni.Campo("TMPMESE")->ImpostaIntero(13);
        EXPECT_FALSE(gestore.Salva(opzioni, "Calcolo"));
        ASSERT_FALSE(log.mostrati.empty());
        EXPECT_EQ(log.mostrati.back().at(0).testo,
                  "Mese: il valore deve essere compreso tra 1 e 12");
        EXPECT_TRUE(gestore.Insiemi(opzioni).empty());

        // A file-run set applied over a computation: the page shows the file run's layout, as
        // when the user picks the run himself (the computation empties the composition).
        imposta("TMPSESS", "T");
        opzioni.Campo("TMPMESE")->ImpostaIntero(3);
        imposta("TMPQUAL", "NS");
        GestoreOpzioniWizard diretto;  // the set is written without the page's checks
        diretto.Proprietario(gestore.Proprietario());
        diretto.Cartella(radice.home() + "/wizard");
        diretto.CampoSessione("TMPSESS");
        ASSERT_TRUE(diretto.Salva(opzioni, "File"));
        imposta("TMPSESS", "C");
        pagina.sbImpostaMaschera(true);
        EXPECT_EQ(testo("TMPQUAL"), "") << "the computation's layout empties the composition";
        imposta("TMPSESS", "T");
        ASSERT_TRUE(gestore.Carica(opzioni, "File"));
        EXPECT_EQ(testo("TMPQUAL"), "NS");
    }
    // The page is gone: the manager no longer calls it.
    EXPECT_FALSE(static_cast<bool>(gestore.AfterCarica));
    EXPECT_FALSE(static_cast<bool>(gestore.BeforeSalva));
}

}  // namespace
}  // namespace kal::desk
