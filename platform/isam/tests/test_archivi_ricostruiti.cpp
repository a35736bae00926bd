// An archive built with a description the process has built before answers and is left as the
// first build of that archive would be: the same rights on its file, the same answer where the
// archive cannot be made.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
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

}  // namespace
}  // namespace kal::isam
