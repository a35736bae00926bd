// An archive built again with a description the process has built before is the same file SQLite
// would create, empty whatever the earlier archive of that name held, and works as any other.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/isam/tests/archivio_prova.hpp"

namespace kal::isam {
namespace {

using prova::CartellaProva;
using prova::chiave;

std::string byteDi(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A layout no other test builds, so that the first build of the test is SQLite's own: 40 bytes,
// keys code (0-9, unique) and group (2-byte integer 10-11, duplicates).
constexpr int LUNGHEZZA_NUOVI = 40;
int costruisciNuovo(const std::string& percorso, bool conGruppo = true) {
    const DescrizioneChiave chiavi[] = {
        chiave(false, {{PARTE_CARATTERI, 0, 10}}),
        chiave(true, {{PARTE_INTERO, 10, 2}}),
    };
    return ais_build(percorso.c_str(), LUNGHEZZA_NUOVI, 0, chiavi, conGruppo ? 2 : 1, 'C');
}

TEST(ArchiviNuovi, RicostruitoConUnaDescrizioneGiaFattaEIlFileDiSQLiteVuoto) {
    CartellaProva d;
    const std::string primo = d.percorso("primo"), secondo = d.percorso("secondo");
    ASSERT_EQ(costruisciNuovo(primo), 0) << get_iserrno();
    const std::string diSqlite = byteDi(primo + ".dat");
    ASSERT_FALSE(diSqlite.empty());

    // The same description under another name: byte for byte the file SQLite made.
    ASSERT_EQ(costruisciNuovo(secondo), 0) << get_iserrno();
    EXPECT_EQ(byteDi(secondo + ".dat"), diSqlite);

    // Records written into the first, then the first built again: empty, the same file again.
    char r[LUNGHEZZA_NUOVI];
    std::memset(r, ' ', sizeof r);
    std::memcpy(r, "A001", 4);
    stint(7, r + 10);
    int fd = isamoo(primo.c_str(), 'u', 'm');
    ASSERT_GE(fd, 0) << get_iserrno();
    ASSERT_EQ(isamwa(fd, r), 0) << get_iserrno();
    ASSERT_EQ(get_numrecords(fd), 1);
    ASSERT_EQ(isamcl(fd), 0);
    ASSERT_EQ(rilasciaArchivio(primo.c_str()), 0);
    ASSERT_EQ(costruisciNuovo(primo), 0) << get_iserrno();
    EXPECT_EQ(byteDi(primo + ".dat"), diSqlite);

    // The archive written from the image works: a record added is found by both keys.
    fd = isamoo(secondo.c_str(), 'u', 'm');
    ASSERT_GE(fd, 0) << get_iserrno();
    EXPECT_EQ(get_numrecords(fd), 0);
    ASSERT_EQ(isamwa(fd, r), 0) << get_iserrno();
    char letto[LUNGHEZZA_NUOVI];
    std::memcpy(letto, r, sizeof letto);
    ASSERT_EQ(isamrk(fd, letto, 0), 0) << get_iserrno();
    ASSERT_EQ(isamkey(fd, 1), 0);
    std::memset(letto, 0, sizeof letto);
    stint(7, letto + 10);
    ASSERT_EQ(isamrk(fd, letto, 0), 0) << get_iserrno();
    EXPECT_EQ(std::string(letto, 4), "A001");
    EXPECT_EQ(isamwa(fd, r), -1);
    EXPECT_EQ(get_iserrno(), EDUPL);
    ASSERT_EQ(isamcl(fd), 0);

    // Another description is built for itself: one key, not the image of two.
    const std::string terzo = d.percorso("terzo");
    ASSERT_EQ(costruisciNuovo(terzo, false), 0) << get_iserrno();
    EXPECT_NE(byteDi(terzo + ".dat"), diSqlite);
    fd = isamoo(terzo.c_str(), 'r', 'm');
    ASSERT_GE(fd, 0) << get_iserrno();
    int16_t chiavi = 0;
    ASSERT_EQ(ais_indexinfo(fd, &chiavi, 0), 0);
    EXPECT_EQ(chiavi, 1);
    ASSERT_EQ(isamcl(fd), 0);
}

}  // namespace
}  // namespace kal::isam
