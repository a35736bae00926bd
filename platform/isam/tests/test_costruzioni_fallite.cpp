// Builds that fail or are cut short: a first build that the storage fails leaves nothing under
// the archive's name, so that the next build starts afresh; the pair a build cut short leaves is
// rebuilt by a build when missing; an archive that holds records, or that stands, never is.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "archivio_prova.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/guasti_prova.hpp"
#include "platform/isam/isam.hpp"

namespace kal::isam {
namespace {

using prova::record;

// The files of the folder whose name begins with the archive's.
std::vector<std::string> fileDi(const std::string& a) {
    const std::filesystem::path p(a);
    std::vector<std::string> f;
    for (const auto& voce : std::filesystem::directory_iterator(p.parent_path())) {
        const std::string nome = voce.path().filename().string();
        if (nome.starts_with(p.filename().string())) f.push_back(nome);
    }
    return f;
}

std::string contenuto(const std::string& file) {
    std::ifstream f(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}
void scriviFile(const std::string& file, const std::string& c) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c;
}

// A key on the code, for a record of `lunghezza` bytes: each length a description of its own,
// whose first build in the process goes through SQLite (later ones copy the bytes it made).
int costruisciLungo(const std::string& a, int lunghezza) {
    const DescrizioneChiave d = prova::chiave(false, {{PARTE_CARATTERI, 0, 8}});
    return ais_build(a.c_str(), lunghezza, 0, &d, 1, 'C');
}
int costruisciSeMancaProva(const std::string& a) {
    const DescrizioneChiave chiavi[] = {
        prova::chiave(false, {{PARTE_CARATTERI, 0, 8}}),
        prova::chiave(true, {{PARTE_INTERO, 8, 2}}),
        prova::chiave(false, {{PARTE_LUNGO, 10, 4}, {PARTE_CARATTERI, 0, 8}}),
        prova::chiave(true, {{PARTE_DECIMALE, 14, 7}}),
    };
    return costruisciSeManca(a.c_str(), prova::LUNGHEZZA, chiavi, 4);
}

long recordDi(const std::string& a) {
    const int fd = isamoo(a.c_str(), 'r', 'm');
    if (fd < 0) return -get_iserrno();
    const long n = get_numrecords(fd);
    isamcl(fd);
    return n;
}

TEST(CostruzioniFallite, PrimaCostruzioneGuastaAOgniPuntoNonLasciaNullaELaSeguenteRiesce) {
    prova::CartellaProva cartella;
    if (!armaGuastiProva(1000000)) GTEST_SKIP() << "build without injected storage faults";
    const long inizio = puntiGuastoProva();
    ASSERT_EQ(costruisciLungo(cartella.percorso("conta"), 40), 0);
    const long puntiPrima = puntiGuastoProva() - inizio;
    const long meta = puntiGuastoProva();
    ASSERT_EQ(costruisciLungo(cartella.percorso("conta2"), 40), 0);
    const long puntiCopia = puntiGuastoProva() - meta;
    disarmaGuastiProva();
    ASSERT_GE(puntiPrima, 3);  // the lock, the creation's commit, the sidecar
    ASSERT_EQ(puntiCopia, puntiPrima);
    // Through SQLite (a description not built yet) and through the copy of the bytes it made.
    for (const bool copia : {false, true}) {
        for (long punto = 1; punto <= puntiPrima; ++punto) {
            SCOPED_TRACE((copia ? "copia, punto " : "SQLite, punto ") + std::to_string(punto));
            const int lunghezza = copia ? 40 : 100 + static_cast<int>(punto);
            const std::string a =
                cartella.percorso("nuovo" + std::to_string(copia) + "_" + std::to_string(punto));
            armaGuastiProva(punto);
            EXPECT_EQ(costruisciLungo(a, lunghezza), -1);
            disarmaGuastiProva();
            EXPECT_TRUE(get_iserrno() == EDISCO || get_iserrno() == EFLOCKED) << get_iserrno();
            EXPECT_EQ(fileDi(a), std::vector<std::string>{});
            EXPECT_EQ(isamoo(a.c_str(), 'r', 'm'), -1);
            EXPECT_EQ(get_iserrno(), ENOENT_ARCHIVIO);
            ASSERT_EQ(costruisciLungo(a, lunghezza), 0) << get_iserrno();
            EXPECT_EQ(recordDi(a), 0);
        }
    }
    // An archive that stood is never taken away: failed at the lock it keeps its record; failed
    // later it is the pair a build cut short leaves, which a build when missing makes again.
    for (long punto = 1; punto <= puntiPrima; ++punto) {
        SCOPED_TRACE("ricostruzione, punto " + std::to_string(punto));
        const std::string a = cartella.percorso("vecchio" + std::to_string(punto));
        prova::costruisciCon(a, record("TIENI"));
        armaGuastiProva(punto);
        EXPECT_EQ(
            ais_build(a.c_str(), prova::LUNGHEZZA, 0,
                      std::vector{prova::chiave(false, {{PARTE_CARATTERI, 0, 8}})}.data(), 1, 'C'),
            -1);
        disarmaGuastiProva();
        EXPECT_TRUE(std::filesystem::exists(a + ".idx"));
        if (punto == 1) {
            EXPECT_EQ(prova::primoCodice(a), "TIENI");
        } else {
            EXPECT_EQ(costruisciSeMancaProva(a), 0) << get_iserrno();
            EXPECT_EQ(recordDi(a), 0);
        }
    }
}

struct CasoInterrotto {
    const char* nome;
    std::function<void(const std::string&)> prepara;
    int apertura;  // the error of the open before the build
};

TEST(CostruzioniFallite, CoppiaDiUnaCostruzioneInterrottaRicostruitaVuota) {
    const CasoInterrotto casi[] = {
        {"idx svuotato",
         [](const std::string& a) {
             prova::costruisci(a);
             scriviFile(a + ".idx", "");
         },
         EINDICE},
        {"idx mancante",
         [](const std::string& a) {
             prova::costruisci(a);
             std::filesystem::remove(a + ".idx");
         },
         ENOENT_ARCHIVIO},
        {"dat mancante", [](const std::string& a) { scriviFile(a + ".idx", ""); }, ENOENT_ARCHIVIO},
        {"dat vuoto",
         [](const std::string& a) {
             scriviFile(a + ".dat", "");
             scriviFile(a + ".idx", "");
         },
         ENONARCHIVIO},
    };
    prova::CartellaProva cartella;
    int n = 0;
    for (const CasoInterrotto& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string a = cartella.percorso("interrotto" + std::to_string(n++));
        c.prepara(a);
        EXPECT_EQ(isamoo(a.c_str(), 'r', 'm'), -1);
        EXPECT_EQ(get_iserrno(), c.apertura);
        ASSERT_EQ(costruisciSeMancaProva(a), 0) << get_iserrno();
        EXPECT_EQ(recordDi(a), 0);
        const int fd = isamoo(a.c_str(), 'u', 'm');
        ASSERT_GE(fd, 0) << get_iserrno();
        EXPECT_EQ(isamwa(fd, record("NUOVO").b), 0);
        isamcl(fd);
        // Once it stands, a build when missing leaves it alone.
        EXPECT_EQ(costruisciSeMancaProva(a), 1);
        EXPECT_EQ(prova::primoCodice(a), "NUOVO");
    }
}

TEST(CostruzioniFallite, ArchivioConRecordOSidecarDanneggiatoMaiRicostruito) {
    const CasoInterrotto casi[] = {
        {"idx svuotato", [](const std::string& a) { scriviFile(a + ".idx", ""); }, EINDICE},
        {"idx mancante", [](const std::string& a) { std::filesystem::remove(a + ".idx"); },
         ENOENT_ARCHIVIO},
        {"idx con un byte cambiato",
         [](const std::string& a) {
             std::string c = contenuto(a + ".idx");
             c[30] = '\x7f';
             scriviFile(a + ".idx", c);
         },
         EINDICE},
    };
    prova::CartellaProva cartella;
    int n = 0;
    for (const CasoInterrotto& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string a = cartella.percorso("pieno" + std::to_string(n++));
        prova::costruisciCon(a, record("TIENI"));
        const std::string dat = contenuto(a + ".dat"), idx = contenuto(a + ".idx");
        c.prepara(a);
        EXPECT_EQ(isamoo(a.c_str(), 'r', 'm'), -1);
        EXPECT_EQ(get_iserrno(), c.apertura);
        EXPECT_EQ(costruisciSeMancaProva(a), -1);
        EXPECT_EQ(get_iserrno(), EINDICE);
        EXPECT_EQ(contenuto(a + ".dat"), dat);
        EXPECT_EQ(std::filesystem::exists(a + ".idx"), c.apertura != ENOENT_ARCHIVIO);
        scriviFile(a + ".idx", idx);
        EXPECT_EQ(prova::primoCodice(a), "TIENI");
    }
    // An empty archive with a damaged sidecar, and a database that is not an archive beside an
    // empty sidecar, are not what a build cut short leaves either.
    const std::string vuoto = cartella.percorso("vuoto");
    prova::costruisci(vuoto);
    scriviFile(vuoto + ".idx", "niente");
    EXPECT_EQ(costruisciSeMancaProva(vuoto), -1);
    EXPECT_EQ(contenuto(vuoto + ".idx"), "niente");
    const std::string estraneo = cartella.percorso("estraneo");
    sqlite3* db = nullptr;
    sqlite3_open((estraneo + ".dat").c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE t(x)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    scriviFile(estraneo + ".idx", "");
    EXPECT_EQ(costruisciSeMancaProva(estraneo), -1);
    EXPECT_EQ(get_iserrno(), EINDICE);
    // One that stands, held open by another handle or not, is left alone.
    const std::string aperto = cartella.percorso("aperto");
    prova::costruisciCon(aperto, record("TIENI"));
    const int fd = isamoo(aperto.c_str(), 'u', 'm');
    ASSERT_GE(fd, 0);
    EXPECT_EQ(costruisciSeMancaProva(aperto), 1);
    isamcl(fd);
    EXPECT_EQ(costruisciSeMancaProva(aperto), 1);
    EXPECT_EQ(prova::primoCodice(aperto), "TIENI");
}

}  // namespace
}  // namespace kal::isam
