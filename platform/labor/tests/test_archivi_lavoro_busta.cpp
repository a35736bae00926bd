// The path of a payslip's work archive in a company's folder of its area, cut where it does not
// fit and refused without an area or a name; the TEMP copies in a folder of the process's own,
// where a link planted in the shared temporary folder is never followed, gone when the process
// ends.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/labor/archivi_lavoro_busta.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::labor {
namespace {

TEST(ArchiviLavoroBusta, IlPercorsoDiUnaDittaDellAreaONessuno) {
    const std::string lungo(300, 'a');
    const struct Caso {
        const char* area;
        int azienda;
        const char* nome;
        std::string atteso;
    } casi[] = {
        {"/usr/pag", 1, "buscausa", "/usr/pag/0001/buscausa"},
        {"/usr/sub", 12345, "busres30", "/usr/sub/12345/busres30"},
        {"/usr/pag", 7, lungo.c_str(), ""},  // does not fit
        {nullptr, 1, "buscausa", ""},
        {"/usr/pag", 1, nullptr, ""},
    };
    for (const Caso& c : casi) {
        char percorso[260];
        const int n = fnPathArchivioLavoroArea(c.area, c.azienda, c.nome, percorso);
        EXPECT_EQ(n, static_cast<int>(c.atteso.size())) << c.atteso;
        EXPECT_EQ(std::string(percorso, static_cast<std::size_t>(n)), c.atteso);
        EXPECT_EQ(percorso[n], '\0');
    }
}

namespace fs = std::filesystem;

std::string contenuto(const fs::path& p) {
    std::ifstream f(p);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A TEMP work archive's path and the archive made from its template.
std::string creaArchivioTemporaneo(const char* nome) {
    char percorso[LUNGHEZZA_PERCORSO_LAVORO];
    if (fnPathArchivioLavoroArea("/usr/pag", 0, nome, percorso) <= 0) return {};
    if (fnCreaArchivioLavoroArea("/usr/pag/idx", percorso, nome) != 1) return {};
    return percorso;
}

TEST(ArchiviLavoroBusta, ITemporaneiInUnaCartellaDelProcessoNonSeguonoICollegamenti) {
    const kal::testing::RadiceTemporanea radice(true);
    const fs::path temp = fs::temp_directory_path();
    // Another user's links in the shared folder, under every name the copy of the template writes.
    const fs::path vittima = fs::path(radice.cartella()) / "vittima.txt";
    std::ofstream(vittima) << "dati di un altro";
    for (const char* nome :
         {"buscausa.dat", "buscausa.idx", "buscausa.dat.nuovo", "buscausa.idx.nuovo"})
        fs::create_symlink(vittima, temp / nome);

    const std::string percorso = creaArchivioTemporaneo("buscausa");
    ASSERT_FALSE(percorso.empty());
    EXPECT_EQ(contenuto(vittima), "dati di un altro");
    const fs::path cartella = fs::path(percorso).parent_path();
    const fs::path utente = temp / ("kal-" + std::to_string(::getuid()));
    EXPECT_EQ(cartella.parent_path(), utente);
    EXPECT_EQ(cartella.filename().string().rfind("busta-", 0), 0U) << cartella;
    for (const fs::path& c : {utente, cartella}) {
        struct stat s {};
        ASSERT_EQ(::lstat(c.c_str(), &s), 0) << c;
        EXPECT_TRUE(S_ISDIR(s.st_mode)) << c;
        EXPECT_EQ(s.st_mode & 0777, 0700U) << c;
    }
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(percorso + ".dat")));
    // Named again, the same archive.
    char ancora[LUNGHEZZA_PERCORSO_LAVORO];
    ASSERT_GT(fnPathArchivioLavoroArea("/usr/pag", 0, "buscausa", ancora), 0);
    EXPECT_EQ(std::string(ancora), percorso);

    // A user's folder that is a link is refused: no path, rather than one another user chose.
    const kal::testing::RadiceTemporanea altra(true);
    const fs::path altroTemp = fs::temp_directory_path();
    fs::create_directory_symlink(radice.cartella(),
                                 altroTemp / ("kal-" + std::to_string(::getuid())));
    char rifiutato[LUNGHEZZA_PERCORSO_LAVORO];
    EXPECT_EQ(fnPathArchivioLavoroArea("/usr/pag", 0, "buscausa", rifiutato), 0);
}

TEST(ArchiviLavoroBusta, ITemporaneiSparisconoConIlProcesso) {
    const kal::testing::RadiceTemporanea radice(true);
    const fs::path utente = fs::temp_directory_path() / ("kal-" + std::to_string(::getuid()));
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) std::exit(creaArchivioTemporaneo("busres30").empty() ? 1 : 0);
    int esito = -1;
    ASSERT_EQ(::waitpid(figlio, &esito, 0), figlio);
    ASSERT_TRUE(WIFEXITED(esito) && WEXITSTATUS(esito) == 0);
    ASSERT_TRUE(fs::is_directory(utente)) << "the child made its archive there";
    EXPECT_TRUE(fs::is_empty(utente)) << "its folder went with it";
}

// A run that ends without its exit handlers (killed, or gone by _exit) leaves its folder; the next
// run takes it away, and leaves the folders of processes still running and any other name alone.
TEST(ArchiviLavoroBusta, LeCartelleDeiProcessiFinitiSonoTolteDalProssimo) {
    const kal::testing::RadiceTemporanea radice(true);
    const fs::path utente = fs::temp_directory_path() / ("kal-" + std::to_string(::getuid()));
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) ::_exit(creaArchivioTemporaneo("busres30").empty() ? 1 : 0);
    int esito = -1;
    ASSERT_EQ(::waitpid(figlio, &esito, 0), figlio);
    ASSERT_TRUE(WIFEXITED(esito) && WEXITSTATUS(esito) == 0);
    std::vector<fs::path> lasciate;
    for (const fs::directory_entry& d : fs::directory_iterator(utente)) lasciate.push_back(d.path());
    ASSERT_EQ(lasciate.size(), 1U) << "the child left its folder";
    const fs::path viva = utente / ("busta-" + std::to_string(::getppid()) + "-0000000a");
    const fs::path altra = utente / "busta-appunti";
    fs::create_directory(viva);
    fs::create_directory(altra);

    ASSERT_FALSE(creaArchivioTemporaneo("busres30").empty());
    EXPECT_FALSE(fs::exists(lasciate[0]));
    EXPECT_TRUE(fs::is_directory(viva));
    EXPECT_TRUE(fs::is_directory(altra));
}

}  // namespace
}  // namespace kal::labor
