// An archive built with a description the process has built before answers and is left as the
// first build of that archive would be: the same rights on its file, the same answer where the
// archive cannot be made.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/isam/tests/archivio_prova.hpp"

namespace kal::isam {
namespace {

using prova::CartellaProva;

mode_t permessiDi(const std::string& file) {
    struct stat st {};
    if (stat(file.c_str(), &st) != 0) return 0;
    return st.st_mode & 0777;
}

// The process's mask holds for the data file as for its sidecar: with 077 nobody else may read
// the company's records, the first build as every later one.
TEST(ArchiviRicostruiti, IlFileDatiSegueLaMascheraDelProcesso) {
    CartellaProva d;
    const mode_t prima = umask(077);
    for (const char* nome : {"primo", "secondo", "terzo"}) {
        const std::string p = d.percorso(nome);
        prova::costruisci(p);
        EXPECT_EQ(permessiDi(p + ".dat"), 0600) << nome;
        EXPECT_EQ(permessiDi(p + ".idx"), 0600) << nome;
    }
    umask(prima);
}

// A path the archive library cannot take fails the build whatever was built before, and an
// archive whose build answered 0 opens.
TEST(ArchiviRicostruiti, UnPercorsoTroppoLungoFallisceAncheDopoUnaCostruzione) {
    CartellaProva d;
    std::string cartella = d.percorso("");
    for (char c : {'a', 'b', 'c'})
        cartella += std::string(200, c) + "/";
    std::filesystem::create_directories(cartella);
    const std::string lungo = cartella + "archivio";
    ASSERT_GT(lungo.size(), 600u);

    const auto costruisciLungo = [&] {
        const DescrizioneChiave chiavi[] = {
            prova::chiave(false, {{PARTE_CARATTERI, 0, 8}}),
            prova::chiave(true, {{PARTE_INTERO, 8, 2}}),
            prova::chiave(false, {{PARTE_LUNGO, 10, 4}, {PARTE_CARATTERI, 0, 8}}),
            prova::chiave(true, {{PARTE_DECIMALE, 14, 7}}),
        };
        return ais_build(lungo.c_str(), prova::LUNGHEZZA, 0, chiavi, 4, 'C');
    };
    const int primaRisposta = costruisciLungo();
    const int primoErrore = primaRisposta == 0 ? 0 : get_iserrno();
    prova::costruisci(d.percorso("corto"));
    const int secondaRisposta = costruisciLungo();
    EXPECT_EQ(secondaRisposta, primaRisposta);
    if (secondaRisposta != 0) {
        EXPECT_EQ(get_iserrno(), primoErrore);
    } else {
        const int fd = isamoo(lungo.c_str(), 'u', 'm');
        EXPECT_GE(fd, 0) << get_iserrno();
        if (fd >= 0) isamcl(fd);
    }
}

std::string byteDi(const std::string& file) {
    std::ifstream f(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A description no other test builds: records of 48 bytes, a unique code and a group.
int costruisciDa48(const std::string& percorso) {
    const DescrizioneChiave chiavi[] = {
        prova::chiave(false, {{PARTE_CARATTERI, 0, 8}}),
        prova::chiave(true, {{PARTE_INTERO, 8, 2}}),
    };
    return ais_build(percorso.c_str(), 48, 0, chiavi, 2, 'C');
}

// The archives built after the first of a description are the bytes SQLite wrote for it, also
// over an archive that held records, and take records, keys and walks as it does.
TEST(ArchiviRicostruiti, LeCostruzioniSeguentiSonoLaPrimaByteAByte) {
    CartellaProva d;
    const std::string primo = d.percorso("primo"), altro = d.percorso("altro");
    ASSERT_EQ(costruisciDa48(primo), 0) << get_iserrno();
    ASSERT_EQ(costruisciDa48(altro), 0) << get_iserrno();
    EXPECT_EQ(byteDi(altro + ".dat"), byteDi(primo + ".dat"));
    EXPECT_EQ(byteDi(altro + ".idx"), byteDi(primo + ".idx"));

    char r[48];
    const auto scrivi = [&](const char* codice, int gruppo) {
        std::memset(r, ' ', sizeof r);
        std::memcpy(r, codice, 8);
        stint(gruppo, r + 8);
        const int fd = isamoo(altro.c_str(), 'u', 'm');
        ASSERT_GE(fd, 0) << get_iserrno();
        EXPECT_EQ(isamwa(fd, r), 0) << get_iserrno();
        isamcl(fd);
    };
    scrivi("ZETA    ", 2);
    ASSERT_EQ(rilasciaArchivio(altro.c_str()), 0);
    ASSERT_EQ(costruisciDa48(altro), 0) << get_iserrno();
    EXPECT_EQ(byteDi(altro + ".dat"), byteDi(primo + ".dat")) << "rebuilt over records";
    scrivi("BETA    ", 7);
    scrivi("ALFA    ", 7);
    const int fd = isamoo(altro.c_str(), 'r', 'm');
    ASSERT_GE(fd, 0) << get_iserrno();
    std::string codici;
    for (int rc = isamrf(fd, r, 0); rc == 0; rc = isamrn(fd, r, 0))
        codici += std::string(r, 4) + " ";
    EXPECT_EQ(codici, "ALFA BETA ");
    ASSERT_EQ(isamkey(fd, 1), 0);
    stint(7, r + 8);
    ASSERT_EQ(isamrk(fd, r, 0), 0) << get_iserrno();
    EXPECT_EQ(std::string(r, 4), "BETA");  // duplicates in the order they were added
    isamcl(fd);
}

}  // namespace
}  // namespace kal::isam
