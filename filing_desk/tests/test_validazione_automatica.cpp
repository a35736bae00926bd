// The automatic check of a UniEmens file, run end to end with the stand-in validator of testing/:
// the outcome of each way a run can end, the window's state before a run, the interface file and
// the stored settings.

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "filing_desk/file/frm_val_aut_uniemens.hpp"
#include "filing_desk/file/validazione_automatica.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/os/registro_utente.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

namespace fs = std::filesystem;
using base::GenereMessaggio;

// Drives the validation window's state object through whole runs, with a real child process in
// place of the INPS program. The fixture writes a scenario file that tells the validator how to
// behave and where to keep its log, and the tests read that log to learn what the validator was
// handed. The usual order is scenario, finestraPronta, CmdElabora_Click, then attendiFine, which
// ticks the timer until the outcome labels are set. Settings, proxy variables and folders are
// redirected for each test, so the machine's own do not interfere. The last test puts the Qt
// window over the same state object.
std::string leggi(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An environment variable set for one test, put back after it.
class VariabileAmbiente {
  public:
    VariabileAmbiente(const char* nome, const std::string& valore) : nome_(nome) {
        // The old value is copied into a string before setenv, which may invalidate the pointer
        // returned by getenv. The comma expression keeps both assignments under the if.
        if (const char* v = std::getenv(nome)) precedente_ = v, aveva_ = true;
        setenv(nome, valore.c_str(), 1);
    }
    ~VariabileAmbiente() {
        // aveva_ tells a variable that was empty from one that was absent: the first is set back
        // to "", the second is removed.
        if (aveva_)
            setenv(nome_, precedente_.c_str(), 1);
        else
            unsetenv(nome_);
    }
    // A copy would restore the variable a second time, at the end of its own life.
    VariabileAmbiente(const VariabileAmbiente&) = delete;
    VariabileAmbiente& operator=(const VariabileAmbiente&) = delete;

  private:
    // The pointer is kept, not the text, so the name must outlive the object; the callers pass
    // literals.
    const char* nome_;
    std::string precedente_;
    bool aveva_ = false;
};

class ValidazioneAutomaticaProva : public ::testing::Test {
  protected:
    // Empty proxy variables keep the machine's own proxy out of the window's defaults. The new
    // XDG_CONFIG_HOME gives each test its own stored settings.
    ValidazioneAutomaticaProva()
        : configurazione_("XDG_CONFIG_HOME", radice_.cartella() + "/config"),
          scenarioVar_("KAL_SCENARIO_VALIDATORE", radice_.cartella() + "/scenario.txt"),
          proxyHttps_("https_proxy", ""),
          proxyHttp_("http_proxy", "") {
        // Must come before the file is written, since ofstream does not create folders.
        fs::create_directories(cartellaFile_);
        fileUniemens_ = cartellaFile_ / "DM_2024_03.xml";
        std::ofstream(fileUniemens_) << "<DenunceMensili/>";
        scenario({});
    }

    // Replaces the whole scenario, so lines of an earlier call do not linger. The registro line is
    // added even for an empty list, and the stream closes on return, before a validator can read
    // the file.
    void scenario(const std::vector<std::string>& righe) {
        std::ofstream s(radice_.cartella() + "/scenario.txt");
        for (const auto& r : righe)
            s << r << "\n";
        s << "registro=" << registro() << "\n";
    }
    std::string registro() const { return radice_.cartella() + "/registro.txt"; }
    // Stores the path that Form_Load looks up, so it must run before the window is loaded.
    void validatoreConfigurato(const std::string& percorso = KAL_VALIDATORE_FINTO) {
        os::SalvaImpostazioneUtente("Kal", SEZIONE_VALIDATORE, "PathExe", percorso);
    }
    // Ticks the watch as the window's timer does until the run is over.
    static void attendiFine(ValidazioneAutomatica& v) {
        // The deadline keeps a run that does not end from blocking the suite. Reaching it reports
        // nothing here: the caller's own checks on phase or outcome have to fail. The timer is
        // ticked before the clock is read, so there is at least one tick.
        const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (v.TimerElabora_Timer() && std::chrono::steady_clock::now() < fine)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Path first, then Form_Load. A scenario that sets the version must also be written before
    // this call, because the version is read while loading.
    std::unique_ptr<ValidazioneAutomatica> finestraPronta() {
        validatoreConfigurato();
        auto v = std::make_unique<ValidazioneAutomatica>(fileUniemens_.string());
        v->Form_Load();
        return v;
    }

    // Declared first because the members below build their paths from it. Destruction runs in
    // reverse, so the variables are put back before the temporary root goes.
    testing::RadiceTemporanea radice_;
    VariabileAmbiente configurazione_, scenarioVar_, proxyHttps_, proxyHttp_;
    fs::path cartellaFile_ = fs::path(radice_.cartella()) / "denunce";
    fs::path fileUniemens_;
    prova::LogRegistrato log_;
};

// One row per way a run ends: headline, detail, colour and the buttons of the outcome.
struct CasoEsito {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* nome;
    std::vector<std::string> scenario;
    const char* esito;
    ColoreEsito colore;
    const char* dettaglio;
    bool forza;
    // True when the produced file must have replaced the old namesake beside the validated one.
    bool copiato;
    // Found by googletest through argument-dependent lookup; without it a failure would print the
    // row as raw bytes.
    friend void PrintTo(const CasoEsito& c, std::ostream* os) { *os << c.nome; }
};

class EsitoValidazione : public ValidazioneAutomaticaProva,
                         public ::testing::WithParamInterface<CasoEsito> {};

TEST_P(EsitoValidazione, TitoloDettaglioEPulsanti) {
    const CasoEsito& c = GetParam();
    scenario(c.scenario);
    auto v = finestraPronta();
    ASSERT_TRUE(v->fnElaboraAbilitato());
    // A namesake of the produced file next to the validated one is replaced.
    std::ofstream(cartellaFile_ / "DM_2024_03.UniEM") << "VECCHIO";
    testing::PromptScriptato prompt;
    v->CmdElabora_Click();
    // Phase 1 is the run and phase 2 the outcome. It is read before the first tick, while the run
    // is still open.
    EXPECT_EQ(v->Fase(), 1);
    attendiFine(*v);
    EXPECT_EQ(v->Fase(), 2);
    EXPECT_EQ(v->lblEsito().testo, c.esito);
    EXPECT_EQ(v->lblEsito().colore, c.colore);
    EXPECT_EQ(v->lblEsitoDett().testo, c.dettaglio);
    EXPECT_EQ(v->CmdForzaVisibile(), c.forza);
    // Both sides are booleans. With copiato false the old text must not have become "UNIEM\n";
    // leggi also gives an empty string for a file it cannot open.
    EXPECT_EQ(leggi(cartellaFile_ / "DM_2024_03.UniEM") == "UNIEM\n", c.copiato);
}

// The exit status is weighed before the produced file: "esci=4" with "uniem=S" is still red and
// copies nothing, while "esci=1" with the same file counts as a success. A validator ended by a
// signal falls under the same text as the unknown status 7.
const CasoEsito CASI_ESITO[] = {
    {"ProdottoIlFileUniem",
     {"uniem=S"},
     "Elaborazione terminata con successo",
     COLORE_VERDE,
     "Il file .UniEM è stato prodotto correttamente",
     false,
     true},
    {"MessaggioDiErrore",
     {"errore=Codice fiscale errato|riga 3"},
     "Elaborazione terminata per presenza di errori",
     COLORE_ROSSO,
     "L'elaborazione non può continuare",
     false,
     false},
    {"ErroriForzabili",
     {"rc=erroriforzabili"},
     "Elaborazione terminata per presenza di errori forzabili",
     COLORE_ARANCIO,
     "",
     true,
     false},
    // The validator's own exit status decides, not a shell's that is always 0.
    {"FileDiInterfacciaNonTrovato",
     {"esci=4", "uniem=S"},
     "Elaborazione non completata",
     COLORE_ROSSO,
     "Il file di interfaccia XML fornito non è stato trovato oppure non si riferisce a un file "
     "esistente o accessibile",
     false,
     false},
    {"InterfacciaFuoriSchema",
     {"esci=3"},
     "Elaborazione non completata",
     COLORE_ROSSO,
     "Il file di interfaccia XML fornito come parametro in ingresso al programma non rispetta lo "
     "schema previsto e non può essere utilizzato",
     false,
     false},
    {"UscitaSconosciuta",
     {"esci=7", "uniem=S"},
     "Elaborazione non completata",
     COLORE_ROSSO,
     "Errore inaspettato",
     false,
     false},
    {"FinitoDaSegnale",
     {"comportamento=segnale"},
     "Elaborazione non completata",
     COLORE_ROSSO,
     "Errore inaspettato",
     false,
     false},
    {"AvvisiComeFineNormale",
     {"esci=1", "uniem=S"},
     "Elaborazione terminata con successo",
     COLORE_VERDE,
     "Il file .UniEM è stato prodotto correttamente",
     false,
     true},
};
// Names each case after its row, for example
// Casi/EsitoValidazione.TitoloDettaglioEPulsanti/UscitaSconosciuta, so one outcome can be run by
// filter.
INSTANTIATE_TEST_SUITE_P(Casi, EsitoValidazione, ::testing::ValuesIn(CASI_ESITO),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ValidazioneAutomaticaProva, PaginaEPulsantiDeiFileDiRisultato) {
    // Both lines together make one run leave a produced file and an error, and the error's text
    // holds the characters that HTML must escape.
    scenario({"uniem=S", "errore=Importo <non> valido & altro"});
    auto v = finestraPronta();
    v->CmdElabora_Click();
    attendiFine(*v);
    EXPECT_TRUE(v->CmdEsitoVisibile());
    EXPECT_TRUE(v->CmdXmlVisibile());
    EXPECT_TRUE(v->CmdPosContrVisibile());
    ASSERT_FALSE(v->PaginaMostrata().empty());
    const std::string pagina = leggi(v->PaginaMostrata());
    // A text of the file never becomes markup of the page.
    EXPECT_NE(pagina.find("<TD>Importo &lt;non&gt; valido &amp; altro</TD>"), std::string::npos);
    EXPECT_NE(pagina.find("<TH>Flussi elaborati</TH>"), std::string::npos);
    EXPECT_NE(pagina.find("<TD>00:00:01</TD>"), std::string::npos);
    EXPECT_NE(pagina.find("https://serviziweb2.inps.it/PassiWeb/jsp/login.jsp"), std::string::npos);
    // A result file is the work folder, the base name and the suffix joined. The folder already
    // ends with a slash, so none is added between them.
    EXPECT_EQ(v->fnFileRisultato("_CC_Distinta.html"),
              v->CartellaLavoro() + "DM_2024_03_CC_Distinta.html");
}

// The debug command shows again what the last run of the file left, without a run.
TEST_F(ValidazioneAutomaticaProva, SoloEsitoDellUltimaCorsa) {
    scenario({"uniem=S"});
    {
        // The first window is destroyed at the end of the block, so what the second one shows can
        // come only from the files left in the work folder.
        auto v = finestraPronta();
        v->CmdElabora_Click();
        attendiFine(*v);
    }
    // Removing the log makes its return the sign of a second start. The ASSERT also proves that
    // the first run had written it, as remove gives false when there is nothing to delete.
    ASSERT_TRUE(fs::remove(registro()));
    auto v = finestraPronta();
    v->sbElabora(true);
    EXPECT_FALSE(v->TimerAttivo());
    EXPECT_FALSE(fs::exists(registro())) << "no validator started";
    EXPECT_EQ(v->lblEsito().testo, "Elaborazione terminata con successo");
    EXPECT_TRUE(v->CmdEsitoVisibile());
}

TEST_F(ValidazioneAutomaticaProva, InterruzioneConfermataNienteCopiato) {
    // The validator waits until it is stopped. The scenario also asks for a produced file, so the
    // last checks show that an interrupted run publishes neither page nor file.
    scenario({"comportamento=attendi", "uniem=S"});
    auto v = finestraPronta();
    v->CmdElabora_Click();
    ASSERT_TRUE(v->TimerElabora_Timer());
    {
        // No, the default, keeps the run going.
        testing::PromptScriptato prompt;
        // The last argument is the button that answers: 1 is No and 0 is Yes. Part of the question
        // is enough to match, as the full text further down shows.
        prompt.atteso(GenereMessaggio::Domanda, "Si vuole interrompere?", 1);
        EXPECT_FALSE(v->fnInterrompiProcesso());
        EXPECT_TRUE(v->TimerElabora_Timer());
    }
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Domanda,
                  "E' in corso il processo di validazione automatica Uniemens. Si vuole "
                  "interrompere?",
                  0);
    v->cmdInterrompi_Click();
    EXPECT_EQ(v->lblEsito().testo, "Elaborazione non completata");
    EXPECT_EQ(v->lblEsito().colore, COLORE_ARANCIO);
    EXPECT_EQ(v->lblEsitoDett().testo, "Elaborazione interrotta dall'utente");
    EXPECT_TRUE(v->PaginaMostrata().empty());
    EXPECT_FALSE(fs::exists(cartellaFile_ / "DM_2024_03.UniEM"));
}

TEST_F(ValidazioneAutomaticaProva, ValidatoreCheIgnoraLaRichiestaVieneUcciso) {
    scenario({"comportamento=ignora_term"});
    auto v = finestraPronta();
    v->CmdElabora_Click();
    // Gives the validator time to start ignoring the request. Stopped earlier it could end at the
    // first request, and the forced kill would not be exercised.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_TRUE(v->TimerElabora_Timer());
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Domanda, "Si vuole interrompere?", 0);
    v->cmdInterrompi_Click();
    // Checked right after the click, with no further tick: the interruption itself must close the
    // run.
    EXPECT_FALSE(v->TimerAttivo());
    EXPECT_EQ(v->lblEsitoDett().testo, "Elaborazione interrotta dall'utente");
}

TEST_F(ValidazioneAutomaticaProva, ModelloMancante) {
    auto v = finestraPronta();
    const std::string modello = radice_.dati() + "/lav/base/uniem_autver_cfg_template.xml";
    // Removed after loading, so the window is ready and the template is first missed at the click.
    fs::remove(modello);
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Avviso,
                  "File " + modello + " non trovato! Impossibile continuare l'elaborazione");
    v->CmdElabora_Click();
    ASSERT_EQ(prompt.mostrati().size(), 1U);
    EXPECT_EQ(prompt.mostrati()[0].titolo, "Attenzione!!");
    // "Non eseguita" means that no validator was started; a run that began and then failed or was
    // stopped reads "non completata".
    EXPECT_EQ(v->lblEsito().testo, "Elaborazione non eseguita");
    EXPECT_EQ(v->lblEsitoDett().testo, "Errore inaspettato");
}

// A work folder that cannot be made is an outcome of its own: nothing starts, and the window
// does not stay in the run.
TEST_F(ValidazioneAutomaticaProva, CartellaDiLavoroNonCreata) {
    auto v = finestraPronta();
    const std::string bloccata = radice_.cartella() + "/non_cartella";
    // A plain file where TMPDIR should be a folder makes creation fail under any account, which
    // removing permissions would not do for root.
    std::ofstream(bloccata) << "un file, non una cartella";
    // Set after the window is ready and before the click, so the failure falls on the making of
    // the work folder; the old value returns when the test ends.
    VariabileAmbiente tmp("TMPDIR", bloccata);
    v->CmdElabora_Click();
    EXPECT_FALSE(v->TimerAttivo());
    EXPECT_EQ(v->Fase(), 2);
    EXPECT_EQ(v->lblEsito().testo, "Elaborazione non eseguita");
    EXPECT_EQ(v->lblEsitoDett().testo, "Errore inaspettato");
}

// A run after "Forza elaborazione" carries the forcing block as the root's last child; a run
// after "Elabora" does not.
TEST_F(ValidazioneAutomaticaProva, ForzaturaNelFileDiInterfaccia) {
    // The first run must end with forcible errors, because that outcome is the one that shows the
    // forcing button.
    scenario({"rc=erroriforzabili"});
    auto v = finestraPronta();
    v->CmdElabora_Click();
    attendiFine(*v);
    ASSERT_TRUE(v->CmdForzaVisibile());
    // The validator is kept running so that the file it was handed can be read.
    scenario({"comportamento=attendi"});
    v->CmdForza_Click();
    pugi::xml_document doc;
    // Can be read as soon as the click returns, since the interface file is written before the
    // validator is started.
    ASSERT_TRUE(doc.load_file((v->CartellaLavoro() + "uniem_autver_cfg.xml").c_str()));
    const pugi::xml_node radice = doc.document_element();
    EXPECT_STREQ(radice.last_child().name(), "ForzaturaElaborazioni");
    // In pugixml a child of a missing node is an empty node, so an absent element fails the
    // comparisons below and does not crash.
    const pugi::xml_node f = radice.last_child().child("Forzatura");
    EXPECT_STREQ(f.attribute("NomeFile").value(), "DM_2024_03.xml");
    EXPECT_STREQ(f.child("VersCtrlPrimaEsecuzione").text().get(), "2024.03.1");
    EXPECT_STREQ(f.child("EsitoControlliEstesi").child("Errore").child("Msg").text().get(),
                 "Imponibile inferiore al minimale");
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Domanda, "Si vuole interrompere?", 0);
    v->cmdInterrompi_Click();
    v->CmdRitorna_Click();
    // Back to a plain scenario, so the next run ends by itself. Its log must count zero forcings,
    // which proves that the block of the forced run is not carried over.
    scenario({});
    v->CmdElabora_Click();
    attendiFine(*v);
    EXPECT_NE(leggi(registro()).find("Forzature=0"), std::string::npos);
}

// Window state before a run: the validator's presence and version, the check of its path.
TEST_F(ValidazioneAutomaticaProva, ValidatoreAssente) {
    // No path is stored and the settings folder is new, so the validator counts as missing. The
    // window then opens in full, with the installation offered and the run disabled.
    ValidazioneAutomatica v(fileUniemens_.string());
    v.Form_Load();
    EXPECT_FALSE(v.fnCompatta());
    EXPECT_EQ(v.lblNoProgram(), "Programma Uniemens Individuale Automatico non trovato!");
    EXPECT_EQ(v.cmdInstallaExe(), "Avviare installazione");
    EXPECT_FALSE(v.fnElaboraAbilitato());
    // Opened by the file builder, the window is announced under the builder's job.
    EXPECT_TRUE(shell::ClsClientApplication().ApplicazioneAttiva("KalFilingDesk.cLavMente"));
    EXPECT_FALSE(shell::ClsClientApplication().ApplicazioneAttiva("KalFilingDesk.cValAutUniem"));
    // No installer configured: the state is read again and nothing changes.
    v.cmdInstallaExe_Click();
    EXPECT_FALSE(v.fnPronta());
}

TEST_F(ValidazioneAutomaticaProva, VersioneDelValidatore) {
    // The version must match exactly. 3.9.8 is newer and 3.9.70 begins with 3.9.7, yet both are
    // refused, so neither an "at least" nor a prefix comparison would pass.
    for (const char* versione : {"3.9.8", "3.9.70"}) {
        scenario({std::string("versione=") + versione});
        auto v = finestraPronta();
        EXPECT_FALSE(v->fnPronta()) << versione;
        EXPECT_EQ(
            v->lblNoProgram(),
            std::string("Programma Uniemens Individuale Automatico con versione ") + versione);
        EXPECT_EQ(v->cmdInstallaExe(), "Aggiornare alla versione 3.9.7");
        EXPECT_FALSE(v->fnElaboraAbilitato());
    }
    scenario({"versione=3.9.7"});
    auto v = finestraPronta();
    EXPECT_TRUE(v->fnPronta());
    // Ready with a stored path: the window opens compact.
    EXPECT_TRUE(v->fnCompatta());
}

TEST_F(ValidazioneAutomaticaProva, PercorsoDelValidatoreControllato) {
    struct Caso {
        std::string percorso;
        // The accented letter is the single byte E8, as in Latin-1, so this text is compared in
        // that encoding and not in the UTF-8 of the other literals.
        const char* messaggio;
    } casi[] = {
        {"   ", "Programma Uniemens Individuale Automatico: campo obbligatorio"},
        {radice_.cartella() + "/manca.exe",
         "Programma Uniemens Individuale Automatico: il file \xe8 inesistente o non valido"},
    };
    for (const auto& c : casi) {
        ValidazioneAutomatica v(fileUniemens_.string());
        v.Form_Load();
        // Set after Form_Load, which would otherwise replace it with the stored path.
        v.ImpostaOpzione("M_PATHEXE", c.percorso);
        std::string campo;
        // Drops what loading may have logged, so the count below covers Validate alone.
        log_.mostrati.clear();
        EXPECT_FALSE(v.Validate(&campo));
        ASSERT_EQ(log_.mostrati.size(), 1U);
        // Stops here if the list is empty, because the next lines index its first entry.
        ASSERT_EQ(log_.mostrati[0].size(), 1U);
        EXPECT_EQ(log_.mostrati[0][0].testo, c.messaggio);
        EXPECT_EQ(log_.mostrati[0][0].livello, 2);
        EXPECT_EQ(campo, "5");
        EXPECT_FALSE(v.fnCompatta());
    }
}

// The interface file: the proxy block kept or removed, the run kind, no password after the run;
// the work folder private.
TEST_F(ValidazioneAutomaticaProva, ProxyEModalitaNelFileDiInterfaccia) {
    auto v = finestraPronta();
    v->ImpostaOpzione("M_SERVPRXY", "proxy.local");
    v->ImpostaOpzione("M_PORTA", "8080");
    v->ImpostaOpzione("M_UTENTE", "mrossi");
    v->txtPassword = "Segreta1";
    // P reaches the validator as Personalizzato with FileDaElaborare=Prova; V, further down, gives
    // Esecuzione.
    v->ImpostaOpzione("M_MODALITA", "P");
    v->CmdElabora_Click();
    attendiFine(*v);
    // The log holds what the validator read during the run, password included. The interface file
    // is read after the run and must no longer contain it, so the two checks together show when it
    // is removed.
    const std::string letto = leggi(registro());
    EXPECT_NE(letto.find("Modalita=Personalizzato"), std::string::npos) << letto;
    EXPECT_NE(letto.find("Password=Segreta1"), std::string::npos);
    EXPECT_NE(letto.find("NomeServer=proxy.local"), std::string::npos);
    EXPECT_NE(letto.find("NumeroPorta=8080"), std::string::npos);
    EXPECT_NE(letto.find("FileDaElaborare=Prova"), std::string::npos);
    const std::string interfaccia = leggi(v->CartellaLavoro() + "uniem_autver_cfg.xml");
    EXPECT_EQ(interfaccia.find("Segreta1"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(stat(v->CartellaLavoro().c_str(), &st), 0);
    // The mask keeps the permission bits and drops the file type; 0700 leaves the folder to its
    // owner.
    EXPECT_EQ(st.st_mode & 0777, 0700U);
    // The settings hold the password sealed, never in clear.
    const std::string protetta = os::LeggiImpostazioneUtente("Kal", SEZIONE_VALIDATORE, "Password");
    EXPECT_FALSE(protetta.empty());
    EXPECT_EQ(protetta.find("Segreta1"), std::string::npos);

    // An empty server removes the proxy block even with a user and a password.
    v->CmdRitorna_Click();
    // User and password stay filled in from the first run, so ProxyRete=N shows that the server
    // name alone decides.
    v->ImpostaOpzione("M_SERVPRXY", "");
    v->ImpostaOpzione("M_MODALITA", "V");
    v->CmdElabora_Click();
    attendiFine(*v);
    const std::string senza = leggi(registro());
    EXPECT_NE(senza.find("ProxyRete=N"), std::string::npos) << senza;
    EXPECT_NE(senza.find("FileDaElaborare=Esecuzione"), std::string::npos);
}

TEST_F(ValidazioneAutomaticaProva, ModelloSenzaModalitaNonSalvato) {
    const std::string modello = radice_.dati() + "/lav/base/uniem_autver_cfg_template.xml";
    // This template lacks the element for the run kind. It is written before the window loads and
    // copied, so the copy can be compared with it afterwards.
    std::ofstream(modello) << "<UniEMensIndivAutoInterface><FileDaElaborare/>"
                              "</UniEMensIndivAutoInterface>";
    auto v = finestraPronta();
    const fs::path copia = radice_.cartella() + "/copia.xml";
    fs::copy_file(modello, copia);
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Avviso,
                  "in procedura sbImpostaParametriXmlConfig di Form frmValAutUniemens");
    v->sbImpostaParametriXmlConfig(copia.string());
    // Byte equality proves that nothing is saved when one element is missing, not even the parts
    // that could have been filled.
    EXPECT_EQ(leggi(copia), leggi(modello));
}

TEST_F(ValidazioneAutomaticaProva, ImpostazioniDelProxyEPasswordDiUnAltroUtente) {
    {
        VariabileAmbiente proxy("https_proxy", "http://proxy.local:8080/");
        std::string server, porta = "0";
        ValidazioneAutomatica::GetProxySettings(server, porta);
        EXPECT_EQ(server, "proxy.local");
        EXPECT_EQ(porta, "8080");
    }
    auto v = finestraPronta();
    v->ImpostaOpzione("M_PASSWORD", "Segreta1");
    v->sbSalvaValoriRegistro();
    {
        // A new object, so the password can come only from the stored settings and not from
        // memory.
        ValidazioneAutomatica w;
        w.sbCaricaValoriRegistro();
        EXPECT_EQ(w.Opzione("M_PASSWORD"), "Segreta1");
    }
    // The same stored value read by another account (another key) leaves the field empty,
    // silently.
    const std::string protetta = os::LeggiImpostazioneUtente("Kal", SEZIONE_VALIDATORE, "Password");
    VariabileAmbiente altro("XDG_CONFIG_HOME", radice_.cartella() + "/altro");
    os::SalvaImpostazioneUtente("Kal", SEZIONE_VALIDATORE, "Password", protetta);
    testing::PromptScriptato prompt;
    ValidazioneAutomatica w;
    w.sbCaricaValoriRegistro();
    EXPECT_EQ(w.Opzione("M_PASSWORD"), "");
}

TEST_F(ValidazioneAutomaticaProva, NomeBaseECartellaDiLavoro) {
    struct Caso {
        const char* file;
        // The extension is removed when it is .xml in either case: DM.XML gives DM, while a.x
        // keeps its whole name.
        const char* base;
    } casi[] = {{"x.xml", "x"}, {"DM.XML", "DM"}, {"a.x", "a.x"}};
    for (const auto& c : casi) {
        const fs::path f = cartellaFile_ / c.file;
        std::ofstream(f) << "<DenunceMensili/>";
        validatoreConfigurato();
        ValidazioneAutomatica v(f.string());
        v.Form_Load();
        v.CmdElabora_Click();
        attendiFine(v);
        EXPECT_EQ(v.NomeBase(), c.base) << c.file;
        // The folder ends with a slash, so parent_path() strips just that slash and filename()
        // then gives the last folder, autver_x for x.xml.
        EXPECT_EQ(fs::path(v.CartellaLavoro()).parent_path().filename().string(),
                  std::string("autver_") + c.base);
    }
}

TEST(HtmlEsito, Costruttori) {
    // Kind 2 is a coloured band of fixed height, 1 a shaded row and 0 a plain one, which keeps the
    // space after TR.
    EXPECT_EQ(ValidazioneAutomatica::HTMLRiga("<TD> </TD>", 2),
              "<TR bgColor = '#680030' height=5px><TD> </TD></TR>");
    EXPECT_EQ(ValidazioneAutomatica::HTMLRiga("x", 1), "<TR bgColor = '#D2D2D2'>x</TR>");
    EXPECT_EQ(ValidazioneAutomatica::HTMLRiga("x", 0), "<TR >x</TR>");
    EXPECT_EQ(ValidazioneAutomatica::HTMLCella("a", true), "<TH>a</TH>");
    EXPECT_EQ(ValidazioneAutomatica::HTMLTesto("a"), "<P>a</P>");
    EXPECT_EQ(ValidazioneAutomatica::HTMLLink("/dati/a'b", "etichetta", "file://"),
              "<A target='_blank' href='file:///dati/a&#39;b'>etichetta</A>");
}

}  // namespace
}  // namespace kal::desk

namespace kal::desk {
namespace {

// Finds a button by its visible text and returns the first match, or null when there is none, so
// the caller must check before using it.
QPushButton* pulsante(QWidget& finestra, const char* testo) {
    for (QPushButton* b : finestra.findChildren<QPushButton*>())
        if (b->text() == testo) return b;
    return nullptr;
}

bool etichettaVisibile(QWidget& finestra, const QString& testo) {
    // isVisibleTo asks whether the label would show if the window were shown. The test does not
    // show the window, so isVisible would be false for every label.
    for (QLabel* l : finestra.findChildren<QLabel*>())
        if (l->text() == testo) return l->isVisibleTo(&finestra);
    return false;
}

// The window over the run: without a validator it offers the installation and no run; with one
// it runs, and Escape during the run asks before stopping it.
TEST_F(ValidazioneAutomaticaProva, FinestraSenzaValidatoreEDuranteLaCorsa) {
    // Qt needs its application object before the first widget is built.
    prova::assicuraApplicazioneQt();
    {
        ValidazioneAutomatica stato(fileUniemens_.string());
        stato.Form_Load();
        // The window works on the state by reference, so the state is declared first and destroyed
        // last.
        frmValAutUniemens f(stato);
        EXPECT_TRUE(etichettaVisibile(f, "Programma Uniemens Individuale Automatico non trovato!"));
        ASSERT_NE(pulsante(f, "Avviare installazione"), nullptr);
        EXPECT_TRUE(pulsante(f, "Avviare installazione")->isVisibleTo(&f));
        ASSERT_NE(pulsante(f, "Elabora"), nullptr);
        EXPECT_TRUE(pulsante(f, "Elabora")->isVisibleTo(&f));
        EXPECT_FALSE(pulsante(f, "Elabora")->isEnabled());
    }
    scenario({"comportamento=attendi"});
    auto stato = finestraPronta();
    frmValAutUniemens f(*stato);
    // click() on a disabled button does nothing, so the test stops here and does not fail later
    // for an unclear reason.
    ASSERT_TRUE(pulsante(f, "Elabora")->isEnabled());
    pulsante(f, "Elabora")->click();
    EXPECT_EQ(stato->Fase(), 1);
    EXPECT_TRUE(pulsante(f, "Interrompi")->isVisibleTo(&f));
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Domanda, "Si vuole interrompere?", 1);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key at once and needs no focus, so the question has already been
    // answered when the next line looks at it.
    QApplication::sendEvent(&f, &esc);
    ASSERT_EQ(prompt.mostrati().size(), 1U);
    EXPECT_EQ(prompt.mostrati()[0].stile, 4 + 48 + 256);
    EXPECT_TRUE(stato->TimerElabora_Timer()) << "No keeps the run going";
    prompt.atteso(GenereMessaggio::Domanda, "Si vuole interrompere?", 0);
    pulsante(f, "Interrompi")->click();
    EXPECT_EQ(stato->lblEsitoDett().testo, "Elaborazione interrotta dall'utente");
    EXPECT_TRUE(pulsante(f, "Ritorna")->isVisibleTo(&f));
}

}  // namespace
}  // namespace kal::desk
