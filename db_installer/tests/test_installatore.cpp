// The database installer's run against a fake outside installer and a fake downloader (shell
// scripts in the program's and the suite's folders), with the suite's settings, the machine's key
// store and the temporary folder inside a test tree, and the questions answered by a script.

#include "db_installer/archivi_servizi.hpp"
#include "db_installer/installatore.hpp"
#include "db_installer/scaricamento.hpp"
#include "platform/descriptors/uniarc01/registro_anagrafiche.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "platform/os/registro_macchina.hpp"
#include "platform/os/registro_utente.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "testing/prompt_scriptato.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace kal::dbinstaller {
namespace {

namespace fs = std::filesystem;
using base::GenereMessaggio;

void Scrivi(const fs::path& p, const std::string& testo, bool eseguibile = false) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << testo;
    if (eseguibile) fs::permissions(p, fs::perms::owner_all);
}

std::string Leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The scrambling constant of the tests (the owner gives the real one): 'P' = 80, 80 ^ 90 = 10.
constexpr int COSTANTE = 90;

struct AlberoInstallatore {
    AlberoInstallatore() {
        char modello[] = "/tmp/installatore_XXXXXX";
        radice = ::mkdtemp(modello);
        suite = radice / "suite";
        programma = suite / "Support" / "Installatore";
        fs::create_directories(suite / "etc");
        fs::create_directories(suite / "Bin");
        fs::create_directories(programma);
        fs::create_directories(radice / "tmp");
        ::setenv("XDG_CONFIG_HOME", (radice / "config").c_str(), 1);
        ::setenv("KAL_REGISTRO_MACCHINA", (radice / "registro").c_str(), 1);
        ::setenv("TMPDIR", (radice / "tmp").c_str(), 1);
        ::unsetenv("XDG_RUNTIME_DIR");
        servizi.cartellaProgramma = programma;
        servizi.nomeComputer = [] { return std::string("postazione01"); };
        servizi.dataCorta = [] { return std::string("15/03/2024"); };
        servizi.impostazioni.costantePassword = COSTANTE;
        // Small setup files, so that the fakes can write them.
        Scrivi(programma / "URL.ini", "SQLFILESIZE=10\r\nMANFILESIZE=20\r\n");
    }
    ~AlberoInstallatore() {
        std::error_code ec;
        fs::remove_all(radice, ec);
    }
    void Impostazioni(const char* applicazione) {
        os::SalvaImpostazioneUtente(applicazione, "General", "home", "1");
        os::SalvaImpostazioneUtente(applicazione, "General", "PathEXE", suite.string());
        os::SalvaImpostazioneUtente(applicazione, "General", "PathARC", (radice / "dati").string());
    }
    // The outside installer: notes whether the key of an earlier installation was still there,
    // writes the key (unless `scrive` is false) and ends with code 3.
    void Installatore(bool scrive, const std::string& saPWD = "010059051") {
        const fs::path chiavi = radice / "registro" / "HKEY_LOCAL_MACHINE.ini";
        std::string s =
            "#!/bin/sh\n"
            "grep -q Instance '" +
            chiavi.string() + "' 2>/dev/null && echo presente > '" +
            (radice / "chiave_vecchia").string() +
            "'\n"
            "pwd > '" +
            (radice / "cartella_installatore").string() + "'\n";
        if (scrive)
            s += "mkdir -p '" + (radice / "registro").string() +
                 "'\nprintf '[SOFTWARE\\\\TREVALA\\\\MSSQL]\\n"
                 "Instance=SQLKAL\\nsaPWD=" +
                 saPWD + "\\n' > '" + chiavi.string() + "'\n";
        s += "exit 3\n";
        Scrivi(programma / "MSSQL.exe", s, true);
    }
    // The downloader: writes the first file with `dimensione` bytes and the second whole, leaves
    // text in its capture and error files and notes their paths.
    void Downloader(int dimensione) {
        Scrivi(suite / "Bin" / "KalCommonWork6.exe",
               "#!/bin/sh\n"
               "echo \"$VSDOWNLOAD_URL|$VSDOWNLOAD_DESC|$#|$1|$2|$3|$4\" >> '" +
                   (radice / "scaricati").string() +
                   "'\n"
                   "echo cattura > \"$3\"; echo errori > \"$4\"\n"
                   "case \"$VSDOWNLOAD_DESC\" in *Management*) n=20;; *) n=" +
                   std::to_string(dimensione) +
                   ";; esac\n"
                   "truncate -s $n \"$VSDOWNLOAD_OUTPUTFILE\"\n",
               true);
    }
    void ChiaveVecchia() {
        os::cRegistry r;
        r.ClassKey = os::HKEY_LOCAL_MACHINE;
        r.SectionKey = "SOFTWARE\\TREVALA\\MSSQL";
        r.ValueKey = "Instance";
        r.ImpostaValore("VECCHIA");
    }
    fs::path FileSetup(const char* cartella, const char* nome) const {
        return suite / "Support" / "SQLServer" / "SOFTWARE" / cartella / nome;
    }
    fs::path SqlIni() const { return suite / "etc" / "sql.ini"; }

    fs::path radice, suite, programma;
    ServiziInstallatore servizi;
};

const char* DOMANDA = "Installare Microsoft SQL Server 2017 Express su questo PC?";

TEST(Installatore, InstallazioneCompleta) {
    AlberoInstallatore a;
    a.Impostazioni("Pelmara");
    a.ChiaveVecchia();
    a.Installatore(true);
    a.Downloader(10);
    // The second file is already there at its size: only the first is fetched.
    Scrivi(a.FileSetup("Microsoft SQL Server Management Studio 17", "SSMS-Setup-ENU.exe"),
           std::string(20, 'm'));
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Domanda, DOMANDA, 0);
        EseguiInstallatore(a.servizi);
        EXPECT_TRUE(prompt.esaurito());
    }
    // 010 ^ 90 = 80 'P', 059 ^ 90 = 97 'a', 051 ^ 90 = 105 'i'.
    EXPECT_EQ(Leggi(a.SqlIni()),
              "Server=postazione01\\SQLKAL\r\nServerPC=postazione01\r\nIstanza=SQLKAL\r\n"
              "User=sa\r\nPw=Pai\r\nDataInstallazione=15/03/2024\r\n");
    EXPECT_EQ(fs::status(a.SqlIni()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(a.radice / "chiave_vecchia"));  // removed before the installer ran
    EXPECT_EQ(Leggi(a.radice / "cartella_installatore"), a.programma.string() + "\n");
    EXPECT_EQ(fs::file_size(
                  a.FileSetup("Microsoft SQL Server 2017 Express Edition", "SQLEXPR_x64_ENU.exe")),
              10u);
    const std::string scaricati = Leggi(a.radice / "scaricati");
    EXPECT_EQ(std::count(scaricati.begin(), scaricati.end(), '\n'), 1);
    EXPECT_EQ(scaricati.rfind("https://localhost/Files//SQLEXPR_x64_ENU.exe|SQL Server Express "
                              "2017|4|download||",
                              0),
              0u)
        << scaricati;
    EXPECT_NE(scaricati.find("Kcw6output.ou1"), std::string::npos);
    // The capture and error files went with their private folder.
    EXPECT_TRUE(fs::is_empty(a.radice / "tmp"));
    EXPECT_EQ(std::string(std::getenv("PATHOMB")), a.suite.string());
    EXPECT_EQ(std::string(std::getenv("PATHLOG")), (a.suite / "Bin").string());
    for (const auto& v : fs::directory_iterator(a.suite / "etc"))
        EXPECT_EQ(v.path().filename(), "sql.ini");  // no temporary file left beside it
}

// The runs that stop: the message shown and what is left.
TEST(Installatore, CorseInterrotte) {
    struct Caso {
        const char* nome;
        std::function<void(AlberoInstallatore&)> prepara;
        std::vector<std::pair<GenereMessaggio, std::string>> messaggi;
        bool installatoreEseguito;
    };
    const std::vector<Caso> casi = {
        {"sistema a 32 bit",
         [](AlberoInstallatore& a) {
             a.servizi.larghezzeProcessori = [] {
                 return std::optional<std::vector<std::string>>({"64", "32"});
             };
         },
         {{GenereMessaggio::Errore,
           "Microsoft SQL Server 2017 Express pu\xf2 essere installato solo su sistemi a 64 bit."}},
         false},
        {"interrogazione fallita: 64 bit; risposta No",
         [](AlberoInstallatore& a) {
             a.servizi.larghezzeProcessori = [] {
                 return std::optional<std::vector<std::string>>();
             };
         },
         {{GenereMessaggio::Domanda, DOMANDA}},
         false},
        {"nessuna impostazione e nessun etc tre livelli sopra",
         [](AlberoInstallatore& a) {
             fs::remove_all(a.radice / "config");
             a.servizi.cartellaProgramma = a.radice / "x" / "y" / "z" / "w";
         },
         {{GenereMessaggio::Avviso, "Impossibile inizializzare l'ambiente."}},
         false},
        {"downloader assente",
         [](AlberoInstallatore& a) { fs::remove(a.suite / "Bin" / "KalCommonWork6.exe"); },
         {{GenereMessaggio::Domanda, DOMANDA},
          {GenereMessaggio::Errore,
           "Impossibile effettuare il download di SQL Server Express 2017: file "
           "KalCommonWork6.exe non presente nella cartella Bin."}},
         false},
        {"download della dimensione sbagliata",
         [](AlberoInstallatore& a) { a.Downloader(9); },
         {{GenereMessaggio::Domanda, DOMANDA},
          {GenereMessaggio::Errore, "Errore in download di SQL Server Express 2017."}},
         false},
        {"installatore che non scrive la chiave",
         [](AlberoInstallatore& a) {
             a.Installatore(false);
             a.ChiaveVecchia();
         },
         {{GenereMessaggio::Domanda, DOMANDA},
          {GenereMessaggio::Errore,
           "Impossibile trovare l'istanza di SQL Server. E' possibile che l'installazione non "
           "sia stata completata correttamente."}},
         true},
        {"password non decifrabile",
         [](AlberoInstallatore& a) { a.Installatore(true, "01a059"); },
         {{GenereMessaggio::Domanda, DOMANDA},
          {GenereMessaggio::Errore,
           "Errore inaspettato in lettura dell'istanza di SQL Server: password"}},
         true},
        {"chiave vecchia che non si cancella",
         [](AlberoInstallatore& a) {
             a.ChiaveVecchia();
             os::cRegistry sotto;
             sotto.ClassKey = os::HKEY_LOCAL_MACHINE;
             sotto.SectionKey = "SOFTWARE\\TREVALA\\MSSQL\\Sotto";
             sotto.CreateKey();
         },
         {{GenereMessaggio::Domanda, DOMANDA},
          {GenereMessaggio::Errore,
           "Failed to delete registry Key: '-2147483646',Section: 'SOFTWARE\\TREVALA\\MSSQL"}},
         false},
        {"installatore che non parte",
         [](AlberoInstallatore& a) { fs::remove(a.programma / "MSSQL.exe"); },
         {{GenereMessaggio::Domanda, DOMANDA},
          {GenereMessaggio::Errore, "Errore in esecuzione di MSSQL.exe, impossibile proseguire."}},
         false},
    };
    for (const Caso& c : casi) {
        AlberoInstallatore a;
        a.Impostazioni("Gandrel");
        a.Installatore(true);
        a.Downloader(10);
        Scrivi(a.SqlIni(), "vecchio contenuto\r\n");
        c.prepara(a);
        {
            testing::PromptScriptato prompt;
            for (const auto& [genere, testo] : c.messaggi)
                prompt.atteso(genere, testo,
                              genere == GenereMessaggio::Domanda && c.messaggi.size() == 1 ? 1 : 0);
            EseguiInstallatore(a.servizi);
            EXPECT_TRUE(prompt.esaurito()) << c.nome;
        }
        EXPECT_EQ(Leggi(a.SqlIni()), "vecchio contenuto\r\n") << c.nome;
        EXPECT_EQ(fs::exists(a.radice / "cartella_installatore"), c.installatoreEseguito) << c.nome;
        EXPECT_TRUE(fs::is_empty(a.radice / "tmp")) << c.nome;
    }
}

TEST(Installatore, RadiceDallaCartellaDelProgramma) {
    AlberoInstallatore a;  // no settings: the root is three levels above the program's folder
    a.servizi.cartellaProgramma = a.suite / "a" / "b" / "c";
    PercorsiInstallatore p;
    EXPECT_FALSE(fnImpostaAmbienteDaImpostazioni(a.servizi, p));
    ASSERT_TRUE(fnAmbienteDaCartellaProgramma(a.servizi, p));
    EXPECT_EQ(p.PathProgramma, a.suite.string());
    EXPECT_EQ(p.PathInstallazione, a.suite.string());
    EXPECT_EQ(p.PathBin, (a.suite / "Bin").string());
}

// The subjects in the registry of subjects, by code.
std::vector<long> soggetti() {
    namespace ua = pds::uniarc01::registro_anagrafiche;
    std::vector<long> codici;
    toolbox::AISArchivio a;
    if (!a.OpenTable(ua::PERCORSO, 1, 1, 0)) return codici;
    toolbox::AISRecord r(ua::tracciato);
    r.ImpostaNumeroArchivio(a.NumeroArchivio());
    r.Svuota();
    for (int stato = r.Requery(); stato == 0; stato = r.MoveNext())
        codici.push_back(r.Campo(ua::UACODICE.nome)->Intero());
    return codici;
}

TEST(Installatore, ArchiviDeiServiziContabili) {
    AlberoInstallatore a;
    a.Impostazioni("Ombrelis");
    const fs::path dati = a.radice / "dati";
    fs::create_directories(dati);
    PercorsiInstallatore p;
    ASSERT_TRUE(fnImpostaAmbienteDaImpostazioni(a.servizi, p));
    EXPECT_EQ(p.PathArchivi, dati.string());
    // The archives this test builds beforehand go under the same data root.
    ::setenv("KAL_PathARC", dati.c_str(), 1);
    isam::scriviElencoErrori((a.suite / "etc" / "errori.lst").string());
    // A data root without the shared tables' folder is no installation's: nothing is built.
    ASSERT_TRUE(sbPreparaArchiviServizi(p));
    EXPECT_TRUE(fs::is_empty(dati));
    // Accounting companies 00012 and 00003, travel agency 00005; a folder that is no company's.
    for (const char* cartella : {"/usr/cont/00012/x", "/usr/cont/00003/x", "/usr/adv/00005/x",
                                 "/usr/cont/base/x", "/usr/cont/123/x"})
        fs::create_directories(fs::path(env::percorsoReale(cartella)).parent_path());
    // The registry of subjects is there already, with subject 1045.
    namespace ua = pds::uniarc01::registro_anagrafiche;
    {
        fs::create_directories(fs::path(env::percorsoReale(ua::PERCORSO)).parent_path());
        const auto chiavi = pds::descrizioniChiavi(ua::tracciato);
        ASSERT_EQ(isam::ais_build(std::string(ua::PERCORSO).c_str(), ua::tracciato.lunghezza, 0,
                                  chiavi.data(), static_cast<int>(chiavi.size()), 0),
                  0);
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable(ua::PERCORSO, 3, 1, 0));
        toolbox::AISRecord r(ua::tracciato);
        r.ImpostaNumeroArchivio(arc.NumeroArchivio());
        r.Svuota();
        r.Campo(ua::UATIPOREC.nome)->ImpostaValore("S");
        r.Campo(ua::UACODICE.nome)->ImpostaIntero(1045);
        ASSERT_EQ(r.Save(2), 0);
    }
    ASSERT_TRUE(sbPreparaArchiviServizi(p));
    // Every archive of the services stands; of the companies only the five-digit folders'.
    const std::vector<ArchivioServizio> archivi = ArchiviServizi();
    EXPECT_EQ(archivi.size(), 7u + 2u * 14u + 1u);
    for (const ArchivioServizio& s : archivi) {
        EXPECT_EQ(s.percorso.find("/123/"), std::string::npos) << s.percorso;
        toolbox::AISArchivio arc;
        EXPECT_TRUE(arc.OpenTable(s.percorso, 1, 1, 0)) << s.percorso;
    }
    EXPECT_NE(std::find_if(archivi.begin(), archivi.end(),
                           [](const auto& s) { return s.percorso == "/usr/cont/00003/cntiva"; }),
              archivi.end());
    EXPECT_NE(std::find_if(archivi.begin(), archivi.end(),
                           [](const auto& s) { return s.percorso == "/usr/adv/00005/adviva"; }),
              archivi.end());
    // The registry kept its subject; a second run builds nothing.
    EXPECT_EQ(soggetti(), std::vector<long>{1045});
    EXPECT_TRUE(fnCreaArchiviServizi().empty());
}

TEST(Installatore, PercorsoDiRicerca) {
    struct Caso {
        const char* attuale;
        std::vector<std::string> parti;
        const char* atteso;
    };
    const Caso casi[] = {
        {"", {"/opt/inst", "/opt/suite/bin"}, "/opt/inst:/opt/suite/bin"},
        {"/usr/bin:/OPT/INST", {"/opt/inst"}, "/usr/bin:/OPT/INST"},
        {"/usr/bin:", {"/opt/inst"}, "/usr/bin:/opt/inst"},
        {"/usr/bin", {"", "/opt/inst"}, "/usr/bin:/opt/inst"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(fnComponiPercorsoRicerca(c.attuale, c.parti), c.atteso) << c.attuale;
}

TEST(Installatore, DecifraturaPassword) {
    EXPECT_EQ(fnDecodificaPasswordSa("010059", COSTANTE), "Pa");       // 6 digits, 2 characters
    EXPECT_EQ(fnDecodificaPasswordSa("0100590", COSTANTE), "Pa\x5a");  // the last group: 0
    EXPECT_EQ(fnDecodificaPasswordSa("", COSTANTE), "");
    EXPECT_FALSE(fnDecodificaPasswordSa("01x059", COSTANTE).has_value());
    EXPECT_FALSE(fnDecodificaPasswordSa("999", 0).has_value());
}

TEST(Installatore, FileUrlIni) {
    struct Caso {
        const char* testo;
        const char* chiave;
        const char* url;
        std::int64_t dimensione;
    };
    const Caso casi[] = {
        {" MAN FILESIZE = 123\r\nmanurl=https://altrove/x\r\n", "MAN", "https://base/m", 123},
        {"SQL URL = https://specchio/Files/s.exe\r\nSQLFILESIZE=12\r\nSQLFILESIZE=13\r\n", "SQL",
         "https://specchio/Files/s.exe", 13},
        {"SQLURL=http://in.chiaro/s.exe\r\nSQLFILESIZE=abc\r\nSQLFILESIZE=-4\r\n", "SQL",
         "https://base/m", 100},
        {"SQLFILESIZE=3000000000\r\n\r\nsenza uguale\r\n", "SQL", "https://base/m", 100},
    };
    for (const Caso& c : casi) {
        std::string url = "https://base/m";
        std::int64_t dimensione = 100;
        sbLeggiUrlIni(c.testo, c.chiave, url, dimensione);
        EXPECT_EQ(url, c.url) << c.testo;
        EXPECT_EQ(dimensione, c.dimensione) << c.testo;
    }
}

// A crash between writing the new connection file and renaming it over the old one leaves the
// old file whole; the next run replaces it.
TEST(Installatore, FileConnessioneScrittoPerIntero) {
    AlberoInstallatore a;
    Scrivi(a.SqlIni(), "vecchio contenuto\r\n");
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ScriviAccanto(a.SqlIni().string(), TestoFileConnessione("pc", "ISTANZA", "x", "1/1/2024"));
        ::_exit(0);  // ends here, as a crash before the rename would
    }
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    EXPECT_EQ(Leggi(a.SqlIni()), "vecchio contenuto\r\n");
    int temporanei = 0;
    for (const auto& v : fs::directory_iterator(a.suite / "etc")) {
        if (v.path().filename() == "sql.ini") continue;
        ++temporanei;
        EXPECT_EQ(fs::status(v.path()).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(temporanei, 1);
    const std::string t = ScriviAccanto(a.SqlIni().string(), "nuovo\r\n");
    SostituisciFile(t, a.SqlIni().string());
    EXPECT_EQ(Leggi(a.SqlIni()), "nuovo\r\n");
}

TEST(Installatore, RegistroMacchina) {
    AlberoInstallatore a;
    os::cRegistry r;
    r.ClassKey = os::HKEY_LOCAL_MACHINE;
    r.SectionKey = "SOFTWARE\\TREVALA\\MSSQL";
    r.ValueKey = "Instance";
    r.Default = "nessuno";
    EXPECT_FALSE(r.KeyExists());
    EXPECT_EQ(r.Value(), "nessuno");
    r.ImpostaValore("SQLKAL");
    os::cRegistry altroCaso = r;
    altroCaso.SectionKey = "software\\trevala\\mssql";
    EXPECT_TRUE(altroCaso.KeyExists());
    EXPECT_EQ(altroCaso.Value(), "SQLKAL");
    EXPECT_EQ(
        fs::status(a.radice / "registro" / "HKEY_LOCAL_MACHINE.ini").permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write);
    for (const char* sotto : {"\\Beta", "\\Alfa", "\\Beta\\Gamma"}) {
        os::cRegistry k = r;
        k.SectionKey += sotto;
        k.CreateKey();
    }
    std::vector<std::string> nomi;
    std::int32_t quanti = -1;
    r.EnumerateSections(nomi, quanti);
    EXPECT_EQ(nomi, (std::vector<std::string>{"Beta", "Alfa"}));
    EXPECT_EQ(quanti, 2);
    EXPECT_EQ(r.FindInEnumerateSections("lf"), "Alfa");
    EXPECT_EQ(r.FindInEnumerateSections("LF"), "");
    EXPECT_THROW(r.DeleteKey(), os::ErroreRegistro);  // it has subkeys
    r.EnumerateValues(nomi, quanti);
    EXPECT_EQ(nomi, (std::vector<std::string>{"Instance"}));
    EXPECT_TRUE(r.DeleteValue());
    EXPECT_THROW(r.DeleteValue(), os::ErroreRegistro);
    for (const char* sotto : {"\\Beta\\Gamma", "\\Beta", "\\Alfa"}) {
        os::cRegistry k = r;
        k.SectionKey += sotto;
        k.DeleteKey();
    }
    EXPECT_TRUE(r.DeleteKey());
    EXPECT_FALSE(r.KeyExists());
    try {
        r.DeleteKey();
        FAIL() << "a missing key cannot be deleted";
    } catch (const os::ErroreRegistro& e) {
        EXPECT_EQ(e.Numero(), 26001);
    }
}

}  // namespace
}  // namespace kal::dbinstaller
