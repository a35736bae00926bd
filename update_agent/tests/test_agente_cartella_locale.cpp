// The agent program started from outside as an operator would: arguments it does not know print
// its usage, and a local folder of packages stands for the update service, so that a package can
// be published, or a hostile one tried, without the service.

#include "albero_prova.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace kal::update::prova {
namespace {

using nlohmann::json;

struct Uscita {
    int codice = 0;
    std::string errori;  // what the program wrote on its standard error
};

// Runs the agent with these arguments, each one whole, its standard error kept.
Uscita Avvia(const AlberoAgente& a, std::vector<std::string> argomenti) {
    const fs::path errori = a.radice / "errori.txt";
    argomenti.insert(argomenti.begin(), a.agente.string());
    std::vector<char*> argv;
    for (std::string& t : argomenti)
        argv.push_back(t.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, 2, errori.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    Uscita u;
    pid_t pid = 0;
    const int avvio = ::posix_spawn(&pid, argv[0], &azioni, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&azioni);
    if (avvio != 0) return {1000, {}};
    int stato = 0;
    ::waitpid(pid, &stato, 0);
    u.codice = WIFEXITED(stato) ? static_cast<signed char>(WEXITSTATUS(stato)) : 2000;
    u.errori = LeggiFile(errori);
    return u;
}

// The files below a folder, each with its content.
std::map<std::string, std::string> Contenuto(const fs::path& cartella) {
    std::map<std::string, std::string> file;
    for (const auto& v : fs::recursive_directory_iterator(cartella))
        if (fs::is_regular_file(v.symlink_status()))
            file[fs::relative(v.path(), cartella).string()] = LeggiFile(v.path());
    return file;
}

// The zip entry `nome` declared, in its local header and in the central directory, as
// `dimensione` bytes once extracted, whatever it holds.
void DichiaraDimensione(const fs::path& zip, const std::string& nome, std::uint32_t dimensione) {
    std::string byte = LeggiFile(zip);
    const auto parola = [&](std::size_t p) {
        return static_cast<std::size_t>(static_cast<unsigned char>(byte[p])) |
               static_cast<std::size_t>(static_cast<unsigned char>(byte[p + 1])) << 8;
    };
    const auto scrivi = [&](std::size_t p) {
        for (int i = 0; i < 4; ++i)
            byte[p + static_cast<std::size_t>(i)] =
                static_cast<char>((dimensione >> (8 * i)) & 0xff);
    };
    int cambiati = 0;
    for (std::size_t p = 0; p + 46 < byte.size(); ++p) {
        if (byte.compare(p, 4, "PK\x03\x04") == 0 && byte.compare(p + 30, nome.size(), nome) == 0 &&
            parola(p + 26) == nome.size()) {
            scrivi(p + 22);
            ++cambiati;
        } else if (byte.compare(p, 4, "PK\x01\x02") == 0 &&
                   byte.compare(p + 46, nome.size(), nome) == 0 && parola(p + 28) == nome.size()) {
            scrivi(p + 24);
            ++cambiati;
        }
    }
    ASSERT_EQ(cambiati, 2) << zip;
    ScriviFile(zip, byte);
}

TEST(AgenteDaFuori, ArgomentiNonCompresiStampanoLUso) {
    struct Caso {
        std::vector<std::string> argomenti;
        int codice;
    };
    const std::vector<Caso> casi = {
        {{"P=PEL", "AUTOMATICO"}, 2},
        {{"P=PEL", "--aiuto"}, 2},
        {{"P="}, 2},
        {{"P"}, 2},
        {{"P=PEL", "--pacchetti"}, 2},
        {{"--pacchetti", ""}, 2},
        // No product code: the run's own exit code, after the usage.
        {{"AUTO"}, -2},
    };
    for (const Caso& c : casi) {
        AlberoAgente a;
        std::string testo;
        for (const std::string& t : c.argomenti)
            testo += "[" + t + "]";
        const Uscita u = Avvia(a, c.argomenti);
        EXPECT_EQ(u.codice, c.codice) << testo << u.errori;
        EXPECT_NE(u.errori.find("uso: "), std::string::npos) << testo << u.errori;
        EXPECT_NE(u.errori.find("P=<codice prodotto>"), std::string::npos) << testo;
        EXPECT_FALSE(fs::exists(a.FileStato())) << testo;
    }
    AlberoAgente a;
    const Uscita u = Avvia(a, {"P=PEL", "X=1"});
    EXPECT_NE(u.errori.find("argomento non riconosciuto: X=1"), std::string::npos) << u.errori;
}

// Packages in a local folder with a blank in its name, no service and no server configured: the
// good one is published; of the hostile ones, one whose entries climb out with "..", name an
// absolute path or are a link is published by its real manifest alone, with nothing written
// outside the run's private folders (gone at the end); one whose manifest is over the manifest's
// bound once extracted (2 MB of it) and one whose manifest is declared of 2 GB are not published.
// The local folder is left as it was.
TEST(AgenteDaFuori, PacchettiDaUnaCartellaLocale) {
    AlberoAgente a;
    a.ScriviVokCfg(
        "PRODUCTCODE=PEL\r\nCLIENTCODE=4711\r\nVOKPRODUCTCODE=PELVOK\r\nVOKMODE=1\r\n"
        "LINECODE=PAGHE\r\nEXTENSION=PEL\r\n");
    const fs::path locale = a.radice / "pacchetti scaricati";
    CreaPacchetto(locale / "upd_A0000000001.zip", "A0000000001");
    ScriviFile(locale / "upd_A0000000001.pdf", "%PDF-1.4 note di rilascio");
    CreaZip(locale / "upd_Y0000000008.zip",
            {{"../../../evil", "x"},
             {(a.radice / "assoluto").string(), "x"},
             {"collega", a.radice.string(), true},
             {"../../MANIFEST.INI", "NOME=Falso\r\nZENDRALECODE=ZFALSO\r\n"},
             {"MANIFEST.INI", "NOME=Vero\r\nZENDRALECODE=ZVERO\r\n"}});
    CreaZip(
        locale / "upd_X0000000007.zip",
        {{"MANIFEST.INI", "NOME=Grande\r\nZENDRALECODE=ZGRANDE\r\n" + std::string(2 << 20, ' ')}});
    const fs::path dichiarato = locale / "upd_Z0000000009.zip";
    CreaZip(dichiarato, {{"MANIFEST.INI", "NOME=Ostile\r\nZENDRALECODE=ZOSTILE\r\n"}}, true);
    ASSERT_NO_FATAL_FAILURE(DichiaraDimensione(dichiarato, "MANIFEST.INI", 0x7ffffff0u));
    // Beside the packages, a link and a folder the run passes over.
    fs::create_symlink("/dev/zero", locale / "zeri.zip");
    fs::create_directories(locale / "sottocartella.zip");
    const auto prima = Contenuto(locale);

    const Uscita u = Avvia(a, {"--pacchetti", locale.string(), "P=PEL", "AUTO"});
    ASSERT_EQ(u.codice, 0) << u.errori << a.Log();
    const json stato = json::parse(LeggiFile(a.FileStato()));
    EXPECT_EQ(stato["upgrade_state"], 99);
    EXPECT_EQ(stato["found"], 4);
    EXPECT_EQ(stato["imported"], 2);
    EXPECT_EQ(stato["vok_state"]["ServiceAddress"], locale.string());
    const json indice = json::parse(a.IndiceArchivio());
    std::vector<std::string> codici;
    for (const json& r : indice)
        codici.push_back(r["code"]);
    std::sort(codici.begin(), codici.end());
    // The package and its document, and the hostile package by its real manifest.
    EXPECT_EQ(codici, (std::vector<std::string>{"ZA0000000001", "ZA0000000001_Document", "ZVERO"}))
        << indice;
    for (const fs::path& p : {a.radice / "evil", a.radice.parent_path() / "evil",
                              locale.parent_path() / "evil", a.radice / "assoluto"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(p))) << p;
    EXPECT_TRUE(fs::is_empty(a.radice / "tmp"));
    EXPECT_EQ(Contenuto(locale), prima);
    EXPECT_TRUE(fs::is_symlink(locale / "zeri.zip"));

    // A folder that is not there: the service does not answer, and the state names the folder.
    AlberoAgente b;
    const fs::path assente = b.radice / "assente";
    EXPECT_EQ(Avvia(b, {"--pacchetti", assente.string(), "P=PEL"}).codice, -9);
    const json s = json::parse(LeggiFile(b.FileStato()));
    EXPECT_EQ(s["vok_state"]["ConnectionError"],
              "Ping a  " + assente.string() + " fallito, status=2");
}

}  // namespace
}  // namespace kal::update::prova
