/*
 * Checks the order in which settings are looked up, the mapping of archive names onto real paths
 * and the texts that say why a root or a folder cannot be used. The settings, the roots and the
 * current folder exist once for the whole process, so the fixture starts each test from a fresh
 * program root and resets that state afterwards. A test writes a settings file there, changes its
 * inputs and compares the path or text it gets with the expected one. Mapped names are remembered
 * by thread, so the same names are asked for again after a change, once from a second thread too.
 */
#include "platform/env/ambiente.hpp"
#include "platform/env/percorso_in_testo.hpp"

#include <unistd.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace fs = std::filesystem;
using namespace kal::env;

namespace {

class AmbienteTest : public ::testing::Test {
protected:
    // KAL_PATHARC is not cleared here or in TearDown: a test that sets it has to unset it before
    // it ends, or the tests after it map under the wrong data root.
    void SetUp() override {
        // mkdtemp writes the folder's final name over the six X's, so the template has to be a
        // writable array.
        char modello[] = "/tmp/kal_env_XXXXXX";
        radice_ = mkdtemp(modello);
        fs::create_directories(radice_ + "/etc");
        unsetenv("KAL_RADICE_PROGRAMMI");
        unsetenv("KAL_HOME");
        impostaRadiceProgrammi(radice_);
        ricaricaImpostazioni();
        impostaCartellaCorrente("");
    }
    // The variables and the settings outlive the fixture object, so they are put back by hand; the
    // folder goes last, with the settings file in it.
    void TearDown() override {
        unsetenv("KAL_HOME");
        impostaRadiceProgrammi("");
        ricaricaImpostazioni();
        impostaCartellaCorrente("");
        fs::remove_all(radice_);
    }
    // The temporary stream is closed at the end of its statement, so the text is on disk before
    // the reload. The reload also drops the values set by impostaImpostazione, and the file itself
    // is read at the next setting asked for.
    void scriviIni(const std::string& testo) {
        std::ofstream(radice_ + "/etc/kal.ini") << testo;
        ricaricaImpostazioni();
    }
    // The program root of the test. Its random part may hold capitals, which the mapping keeps:
    // what it lowers is the path below a root.
    std::string radice_;
};

TEST_F(AmbienteTest, SettingsComeFromTheFileThenTheProcessThenKalVariables) {
    // Spaces around the name and the value are trimmed, and "home" is written in lower case on
    // purpose, to be asked for as "HOME".
    scriviIni("# suite settings\nPathARC = /dati/kal\nhome=/lavoro/tmp\n; comment\nKAL=KAL\n");
    EXPECT_EQ(KalGetEnv32("PathARC"), "/dati/kal");
    EXPECT_EQ(KalGetEnv32("HOME"), "/lavoro/tmp") << "names are compared without regard to case";
    EXPECT_EQ(KalGetEnv32("ASSENTE"), "");
    impostaImpostazione("HOME", "/altro");
    EXPECT_EQ(KalGetEnv32("HOME"), "/altro");
    // The file and the process still hold their own values for HOME here, so the answer shows that
    // the variable is looked up first.
    setenv("KAL_HOME", "/da/variabile", 1);
    EXPECT_EQ(KalGetEnv32("HOME"), "/da/variabile");
}

// The folders the settings file names relative to the installation lie in the installation, so
// that a copy of it works on its own data; an absolute folder is kept as written.
TEST_F(AmbienteTest, FoldersOfTheSettingsFileAreRelativeToTheInstallation) {
    struct Caso {
        const char* ini;
        std::string dati;
        std::string home;
    };
    // Relative folders are joined to the program root and simplified: "./home/" loses its dot and
    // its last slash, and "..\condivisi\dati" climbs out of a root in /tmp to give
    // "/tmp/condivisi/dati". "C:\Lavoro" counts as absolute because of its drive letter, so it
    // comes back with its backslashes.
    const Caso casi[] = {
        {"PathARC=dati\nHOME=./home/\n", radice_ + "/dati", radice_ + "/home"},
        {"PathARC=..\\condivisi\\dati\nHOME=home\n", fs::path(radice_).parent_path().string() +
                                                        "/condivisi/dati",
         radice_ + "/home"},
        {"PathARC=/dati/kal\nHOME=C:\\Lavoro\n", "/dati/kal", "C:\\Lavoro"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.ini);
        scriviIni(c.ini);
        EXPECT_EQ(radiceDati(), c.dati);
        EXPECT_EQ(KalGetEnv32("PathARC"), c.dati);
        EXPECT_EQ(KalGetEnv32("HOME"), c.home);
    }
    // The same file in a copy of the installation names the copy's folders.
    scriviIni("PathARC=dati\nHOME=home\n");
    const std::string copia = radice_ + "/copia";
    fs::create_directories(copia + "/etc");
    fs::copy_file(radice_ + "/etc/kal.ini", copia + "/etc/kal.ini");
    // Setting the root also marks the settings file as unread and forgets the data root, so no
    // reload is needed. The folders named need not exist: erroreRadici looks at the texts alone.
    impostaRadiceProgrammi(copia);
    EXPECT_EQ(radiceDati(), copia + "/dati");
    EXPECT_EQ(percorsoReale("/usr/pag/0001/buste"), copia + "/dati/pag/0001/buste");
    EXPECT_EQ(erroreRadici(), "");
}

TEST_F(AmbienteTest, HomeNeverMeansTheUnixHomeFolder) {
    // The lookup asks the environment for KAL_HOME, so a plain HOME variable cannot answer for an
    // empty settings file.
    setenv("HOME", "/root", 1);
    scriviIni("");
    EXPECT_EQ(KalGetEnv32("HOME"), "");
}

TEST_F(AmbienteTest, PathsMapOntoTheDataRoot) {
    scriviIni("PathARC=/dati/Kal\n");
    // The folder is mapped at this moment and kept as "/dati/Kal/pag/0001"; the bare names below
    // are appended to it.
    impostaCartellaCorrente("/usr/pag/0001");
    struct Caso {
        const char* nome;
        const char* atteso;
    } casi[] = {
        {"/usr/lav/0001/tele_p", "/dati/Kal/lav/0001/tele_p"},
        {"/usr/lav/idx/MTELE", "/dati/Kal/lav/idx/mtele"},
        {"\\usr\\pag\\base\\Causa", "/dati/Kal/pag/base/causa"},
        {"C:\\dati\\Kal\\Cont\\00001\\Azie", "/dati/Kal/cont/00001/azie"},
        {"/dati/Kal/LAV//0001/TELE_R", "/dati/Kal/lav/0001/tele_r"},
        {"buste", "/dati/Kal/pag/0001/buste"},
        {"CBUSTE", "/dati/Kal/pag/0001/cbuste"},
        {"/tmp/Lavoro/LAV_TMP", "/tmp/Lavoro/lav_tmp"},
    };
    // The root keeps its capital K while all that follows it is lowered. "/tmp/Lavoro/LAV_TMP"
    // lies outside both roots, so just its last name is lowered.
    for (const auto& c : casi) EXPECT_EQ(percorsoReale(c.nome), c.atteso) << c.nome;
    EXPECT_EQ(percorsoReale(radice_ + "\\ETC\\Install.config"), radice_ + "/etc/install.config");
}

// Archive names are mapped again and again: every input of the mapping, changed between two
// mappings of the same names, is followed at once.
char voceProgramma[] = "KAL_PATHARC=/dati/sei";

TEST_F(AmbienteTest, TheMappingFollowsEveryChangeOfWhatItDependsOn) {
    scriviIni("PathARC=/dati/uno\n");
    impostaCartellaCorrente("/usr/pag/0001");
    // One name depends on the data root, the other on the current folder. The folder was mapped
    // when it was made current, so the second half stays under "/dati/uno" while the root changes.
    const auto mappa = [] {
        return percorsoReale("/usr/lav/0001/tele_p") + " " + percorsoReale("buste");
    };
    EXPECT_EQ(mappa(), "/dati/uno/lav/0001/tele_p /dati/uno/pag/0001/buste");
    // The steps build on one another, so their order matters. putenv places voceProgramma itself
    // in the environment, so writing into the array changes the variable without any call.
    // "/dati/set" has the nine characters of "/dati/sei", which leaves the terminator in place; a
    // zero at index 19 then cuts it to "/dati/s", and putting the 'e' back uncovers the 't' still
    // behind it.
    struct Cambio {
        const char* nome;
        std::function<void()> fai;
        const char* atteso;
    } cambi[] = {
        {"current folder", [] { impostaCartellaCorrente("/usr/pag/0002"); },
         "/dati/uno/lav/0001/tele_p /dati/uno/pag/0002/buste"},
        {"process setting", [] { impostaImpostazione("PathARC", "/dati/due"); },
         "/dati/due/lav/0001/tele_p /dati/uno/pag/0002/buste"},
        {"variable", [] { setenv("KAL_PATHARC", "/dati/tre", 1); },
         "/dati/tre/lav/0001/tele_p /dati/uno/pag/0002/buste"},
        {"variable changed in place", [] { setenv("KAL_PATHARC", "/dati/qua", 1); },
         "/dati/qua/lav/0001/tele_p /dati/uno/pag/0002/buste"},
        {"another variable", [] { setenv("KAL_ALTRA_VOCE", "1", 1); },
         "/dati/qua/lav/0001/tele_p /dati/uno/pag/0002/buste"},
        {"variable given as a string of the program's", [] { putenv(voceProgramma); },
         "/dati/sei/lav/0001/tele_p /dati/uno/pag/0002/buste"},
        {"that string written over",
         [] { std::memcpy(voceProgramma + std::strlen("KAL_PATHARC="), "/dati/set", 9); },
         "/dati/set/lav/0001/tele_p /dati/uno/pag/0002/buste"},
        {"that string cut shorter",
         [] { voceProgramma[std::strlen("KAL_PATHARC=/dati/s")] = '\0'; },
         "/dati/s/lav/0001/tele_p /dati/uno/pag/0002/buste"},
        {"that string made longer again",
         [] { voceProgramma[std::strlen("KAL_PATHARC=/dati/s")] = 'e'; },
         "/dati/set/lav/0001/tele_p /dati/uno/pag/0002/buste"},
        {"one variable gone and one come",
         [] {
             // unsetenv takes the program's own array out of the environment and setenv stores a
             // copy, so voceProgramma no longer has a say. With the variable gone in the next
             // step, the process setting "/dati/due" shows again, until the reload drops it.
             unsetenv("KAL_ALTRA_VOCE");
             unsetenv("KAL_PATHARC");
             setenv("KAL_PATHARC", "/dati/ott", 1);
         },
         "/dati/ott/lav/0001/tele_p /dati/uno/pag/0002/buste"},
        {"variable gone", [] { unsetenv("KAL_PATHARC"); },
         "/dati/due/lav/0001/tele_p /dati/uno/pag/0002/buste"},
        {"settings file read again", [this] { scriviIni("PathARC=/dati/cinque\n"); },
         "/dati/cinque/lav/0001/tele_p /dati/uno/pag/0002/buste"},
    };
    for (const Cambio& c : cambi) {
        c.fai();
        EXPECT_EQ(mappa(), c.atteso) << c.nome;
    }
    // A folder made current is mapped with the settings of the moment.
    impostaCartellaCorrente("/usr/pag/0003");
    EXPECT_EQ(percorsoReale("buste"), "/dati/cinque/pag/0003/buste");
}

// The mapping into the caller's text answers what the mapping returning a text answers, for every
// kind of name, whatever the text held before (a longer path, the name itself), from the memory
// of mapped names as on the first mapping, and across changes of what the mapping depends on.
TEST_F(AmbienteTest, MappingIntoTheCallersTextAnswersAsTheMapping) {
    scriviIni("PathARC=/dati/Kal\n");
    impostaCartellaCorrente("/usr/pag/0001");
    const std::string programmi = radice_;
    struct Caso {
        std::string nome;
        std::string atteso;
    } casi[] = {
        {"buste", "/dati/Kal/pag/0001/buste"},
        {"  CBUSTE ", "/dati/Kal/pag/0001/cbuste"},
        {"/usr/lav/0001/tele_p", "/dati/Kal/lav/0001/tele_p"},
        {"/USR/Lav//0001\\Tele_P", "/dati/Kal/lav/0001/tele_p"},
        {"///usr///pag//base\\\\Causa", "/dati/Kal/pag/base/causa"},
        {"/usr", "/usr"},
        {"/usr/lav/../base/CED", "/dati/Kal/lav/../base/ced"},
        {"C:\\dati\\Kal\\Cont\\00001\\Azie", "/dati/Kal/cont/00001/azie"},
        {"d:/DATI/KAL/Pag/0002/Buste", "/dati/Kal/pag/0002/buste"},
        {"/dati/Kal/../../etc/Passwd", "/dati/Kal/../../etc/passwd"},
        {"/dati/Kalx/Buste", "/dati/Kalx/buste"},
        {"lav\\0001\\TELE_R", "/dati/Kal/lav/0001/tele_r"},
        {"/tmp/Lavoro/LAV_TMP", "/tmp/Lavoro/lav_tmp"},
        {programmi + "\\ETC\\Install.config", programmi + "/etc/install.config"},
        {"", ""},
    };
    std::string testo;
    // The second round finds the names that were remembered in the first. Names whose mapping had
    // to look at the disk, such as "/tmp/Lavoro/LAV_TMP", are not remembered and are mapped
    // afresh.
    for (int giro = 0; giro < 2; ++giro) {
        for (const Caso& c : casi) {
            EXPECT_EQ(percorsoReale(c.nome), c.atteso) << c.nome << " round " << giro;
            // This text is longer than the expected paths, so anything left over from it would
            // show in the comparison.
            testo = "/un/percorso/lungo/che/non/centra/niente/con/questo/nome/archivio";
            percorsoReale(c.nome, testo);
            EXPECT_EQ(testo, c.atteso) << c.nome << " round " << giro;
            testo = c.nome;
            // The name passed is a view of the very text that receives the result: this holds as
            // long as the result is written after the name has been read for the last time.
            percorsoReale(testo, testo);
            EXPECT_EQ(testo, c.atteso) << c.nome << " as its own text, round " << giro;
        }
    }
    // One text kept across changes, as an archive open keeps it.
    const auto mappa = [&testo](const char* nome) {
        percorsoReale(nome, testo);
        return testo;
    };
    EXPECT_EQ(mappa("buste"), "/dati/Kal/pag/0001/buste");
    impostaCartellaCorrente("/usr/pag/0002");
    EXPECT_EQ(mappa("buste"), "/dati/Kal/pag/0002/buste");
    impostaImpostazione("PathARC", "/dati/Due");
    EXPECT_EQ(mappa("/usr/lav/0001/tele_p"), "/dati/Due/lav/0001/tele_p");
    EXPECT_EQ(mappa("buste"), "/dati/Kal/pag/0002/buste")
        << "the folder was mapped when made current";
    setenv("KAL_PATHARC", "/dati/Tre", 1);
    EXPECT_EQ(mappa("/usr/lav/0001/tele_p"), "/dati/Tre/lav/0001/tele_p");
    unsetenv("KAL_PATHARC");
    EXPECT_EQ(mappa("/usr/lav/0001/tele_p"), "/dati/Due/lav/0001/tele_p");
    EXPECT_EQ(mappa((programmi + "\\ETC\\X").c_str()), programmi + "/etc/x");
    // The process setting "/dati/Due" survives the change of program root. The path that was below
    // the old root is now outside both, so ETC keeps its capitals and X alone is lowered.
    impostaRadiceProgrammi("/altrove");
    EXPECT_EQ(mappa((programmi + "\\ETC\\X").c_str()), programmi + "/ETC/x")
        << "outside the roots only the last name is lower case";
    EXPECT_EQ(mappa("/altrove/ETC/X"), "/altrove/etc/x");
}

// A thread of its own that runs what it is given, one task at a time, and ends with the object.
class Filo {
  public:
    Filo() : filo_([this] { ciclo(); }) {}
    // An empty task is the signal to end. The loop has to take it before join, which would
    // otherwise wait for ever.
    ~Filo() {
        esegui({});
        filo_.join();
    }
    // The task may hold references to r and nome because esegui returns after the task has run.
    std::string mappa(const std::string& nome) {
        std::string r;
        esegui([&] { r = percorsoReale(nome); });
        return r;
    }

  private:
    // Hands over the task and waits until the thread has cleared pronto_. It serves one caller at
    // a time: a second one could overwrite a task not yet taken.
    void esegui(std::function<void()> compito) {
        std::unique_lock lock(m_);
        compito_ = std::move(compito);
        pronto_ = true;
        cv_.notify_all();
        cv_.wait(lock, [this] { return !pronto_; });
    }
    // Waiting releases m_, but the task runs with it held, so a task must not call mappa on its
    // own Filo. Both sides wait on the same condition variable and tell their turns apart by
    // pronto_.
    void ciclo() {
        std::unique_lock lock(m_);
        for (;;) {
            cv_.wait(lock, [this] { return pronto_; });
            const bool fine = !compito_;
            if (compito_) compito_();
            // The finished task stays in compito_ with references to locals of its caller;
            // clearing the flag keeps it from running again before a new one replaces it.
            pronto_ = false;
            cv_.notify_all();
            if (fine) return;
        }
    }
    std::mutex m_;
    std::condition_variable cv_;
    std::function<void()> compito_;
    // True from the handing over of a task until it is done.
    bool pronto_ = false;
    std::thread filo_;  // last: it starts once the rest stands
};

// Each thread remembers the names it mapped: a change made by another thread is followed by both
// at once, and a memory grown past what it keeps answers as the first mapping of every name.
TEST_F(AmbienteTest, EveryThreadFollowsTheChangesMadeByAnother) {
    scriviIni("PathARC=/dati/uno\n");
    impostaCartellaCorrente("/usr/pag/0001");
    // Asks the other thread first, then this one, and returns the other's answer, so that the
    // caller's comparison covers both.
    const auto entrambi = [](Filo& filo, const std::string& nome) {
        const std::string altro = filo.mappa(nome);
        EXPECT_EQ(percorsoReale(nome), altro) << nome;
        return altro;
    };
    {
        Filo filo;
        EXPECT_EQ(entrambi(filo, "/usr/lav/0001/tele_p"), "/dati/uno/lav/0001/tele_p");
        EXPECT_EQ(entrambi(filo, "buste"), "/dati/uno/pag/0001/buste");
        impostaImpostazione("PathARC", "/dati/due");
        EXPECT_EQ(entrambi(filo, "/usr/lav/0001/tele_p"), "/dati/due/lav/0001/tele_p");
        // The other thread has finished its task before mappa returns, so it is not reading the
        // environment while this one changes it.
        setenv("KAL_PATHARC", "/dati/tre", 1);
        EXPECT_EQ(entrambi(filo, "/usr/lav/0001/tele_p"), "/dati/tre/lav/0001/tele_p");
        unsetenv("KAL_PATHARC");
        EXPECT_EQ(entrambi(filo, "/usr/lav/0001/tele_p"), "/dati/due/lav/0001/tele_p");
        impostaCartellaCorrente("/usr/pag/0002");
        EXPECT_EQ(entrambi(filo, "buste"), "/dati/due/pag/0002/buste");
    }
    // More names than a thread keeps, twice over: the memory is made anew on the way.
    for (int giro = 0; giro < 2; ++giro) {
        // A thread keeps at most 4096 names and empties its memory when one more comes, so 5000
        // distinct names overflow it in both rounds. By the second round the early names are gone
        // and have to be mapped again.
        for (int i = 0; i < 5000; ++i) {
            const std::string n = std::to_string(i);
            // ASSERT stops at the first wrong path instead of reporting up to ten thousand.
            ASSERT_EQ(percorsoReale("/usr/Pag/" + std::to_string(i % 97) + "/Arch" + n),
                      "/dati/due/pag/" + std::to_string(i % 97) + "/arch" + n)
                << "round " << giro;
        }
    }
}

TEST_F(AmbienteTest, MappingIntoABufferRefusesAPathThatDoesNotFit) {
    scriviIni("PathARC=/dati\n");
    char esito[260];
    ASSERT_EQ(WKalChangePathNameArch("/usr/pag/idx", esito), 0);
    EXPECT_STREQ(esito, "/dati/pag/idx");
    char piccolo[8];
    // "/dati/pag/idx" takes 13 characters and a terminator, more than the 8 bytes given. The
    // buffer starts uninitialised, so the empty text checked next has to come from the refused
    // call.
    EXPECT_EQ(WKalChangePathNameArch("/usr/pag/idx", piccolo, sizeof piccolo), -1);
    EXPECT_STREQ(piccolo, "");
}

}  // namespace

namespace {

TEST_F(AmbienteTest, AFileNamedWithCapitalsKeepsItsNameWhenItExists) {
    scriviIni("PathARC=" + radice_ + "/dati\nHOME=" + radice_ + "/home\n");
    fs::create_directories(radice_ + "/home");
    fs::create_directories("/tmp/kal_env_Fuori");
    const std::string fuori = "/tmp/kal_env_Fuori/Ditte.LST";
    std::ofstream(fuori) << "1\n";
    std::ofstream(radice_ + "/home/Ditte_Marzo.LST") << "1\n";
    // The lower-case form differs from the name, so the disk is asked for the name as written, and
    // it exists. One file lies outside both roots and the other below the program root, which take
    // separate branches of the mapping.
    EXPECT_EQ(percorsoReale(fuori), fuori);
    EXPECT_EQ(percorsoReale(radice_ + "/home/Ditte_Marzo.LST"), radice_ + "/home/Ditte_Marzo.LST");
    // A name that does not exist as written is an archive's: lower case on disk.
    EXPECT_EQ(percorsoReale("/tmp/kal_env_Fuori/BUSTE"), "/tmp/kal_env_Fuori/buste");
    // The data root is the "dati" folder, so this path is matched by the program root instead, and
    // all that follows that root is lowered.
    EXPECT_EQ(percorsoReale(radice_ + "/home/Manca.LST"), radice_ + "/home/manca.lst");
    fs::remove_all("/tmp/kal_env_Fuori");
}

TEST_F(AmbienteTest, RootsMustBeSetAndAbsolute) {
    scriviIni("PathARC=" + radice_ + "/dati\nHOME=" + radice_ + "/home\n");
    EXPECT_EQ(erroreRadici(), "");
    struct Caso {
        const char* home;
        const char* errore;
    } casi[] = {{"", "cartella di lavoro (HOME) non impostata"},
                {"home", "cartella di lavoro (HOME) non assoluta: home"}};
    // A variable set to an empty text still counts as set: it hides the valid HOME of the file,
    // which gives the first message.
    for (const Caso& c : casi) {
        setenv("KAL_HOME", c.home, 1);
        EXPECT_EQ(erroreRadici(), c.errore);
    }
    unsetenv("KAL_HOME");
    // The new file has no PathARC line. The roots are checked in the order programs, data, work
    // folder, and the first one at fault is reported.
    scriviIni("HOME=/lavoro\n");
    EXPECT_EQ(erroreRadici(), "radice dei dati (PathARC) non impostata");
    // Without a program root the settings file cannot be found either, so all three values are
    // empty and the first is named.
    impostaRadiceProgrammi("");
    EXPECT_EQ(erroreRadici(), "radice dei programmi non impostata");
    EXPECT_TRUE(valoreImpostazioneValido("/dati/kal"));
    // Written into the settings file, this value would become two lines, the second one a setting
    // of its own.
    EXPECT_FALSE(valoreImpostazioneValido("/dati\nHOME=/"));
    EXPECT_FALSE(valoreImpostazioneValido("/dati\r"));
}

TEST_F(AmbienteTest, AFolderARunCannotWriteInIsNamedWithWhatIsWrong) {
    const std::string cartella = radice_ + "/dati";
    const std::string file = radice_ + "/un_file";
    fs::create_directories(cartella);
    std::ofstream(file) << "x";
    struct Caso {
        std::string cartella;
        std::string errore;
    } casi[] = {
        {cartella, ""},
        {cartella + "/lav/0001", "la cartella " + cartella + "/lav/0001 non esiste"},
        {file, file + " non \xc3\xa8 una cartella"},
        {file + "/lav", "la cartella " + file + "/lav non \xc3\xa8 accessibile: Not a directory"},
    };
    // A path that goes through a plain file fails with an error other than "does not exist", so
    // its text ends with the system's message, expected here in English.
    for (const Caso& c : casi)
        EXPECT_EQ(erroreCartellaScrivibile(c.cartella), c.errore) << c.cartella;
    // Permissions bind everyone but the superuser (the read-only file system is in the monthly
    // computation's test).
    if (geteuid() != 0) {
        // The search permission stays, so the refusal comes from the missing write permission
        // alone.
        fs::permissions(cartella, fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_EQ(erroreCartellaScrivibile(cartella),
                  "la cartella " + cartella + " non \xc3\xa8 scrivibile: Permission denied");
        fs::permissions(cartella, fs::perms::owner_write, fs::perm_options::add);
    }
}

}  // namespace
