// A storage failure armed by a test in its own process: from the armed point on every write
// fails as an input/output error counted among the process's storage failures, and once disarmed
// the archive takes writes again.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "archivio_prova.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/consegna_insieme.hpp"
#include "platform/isam/guasti_prova.hpp"
#include "platform/isam/isam.hpp"

namespace kal::isam {
namespace {

using prova::record;

TEST(GuastiInProcesso, DalPuntoArmatoOgniScritturaFallisceFinoAlDisarmo) {
    prova::CartellaProva cartella;
    const std::string a = cartella.percorso("armato");
    prova::costruisci(a);
    const int fd = isamoo(a.c_str(), 'u', 'm');
    ASSERT_GE(fd, 0) << get_iserrno();
    ASSERT_EQ(isamwa(fd, record("A").b), 0);
    if (!armaGuastiProva(1)) {
        isamcl(fd);
        GTEST_SKIP() << "build without injected storage faults";
    }
    const long prima = guastiArchivi();
    EXPECT_EQ(isamwa(fd, record("B").b), -1);
    EXPECT_EQ(isamwa(fd, record("C").b), -1);
    EXPECT_EQ(guastiArchivi() - prima, 2);
    disarmaGuastiProva();
    EXPECT_EQ(isamwa(fd, record("D").b), 0);
    EXPECT_EQ(guastiArchivi() - prima, 2);
    prova::Record r = record("");
    int n = 0;
    for (int rc = isamrf(fd, r.b, 0); rc == 0; rc = isamrn(fd, r.b, 0))
        ++n;
    EXPECT_EQ(n, 2);
    EXPECT_EQ(isamcl(fd), 0);
}

// The note of the one record of an archive.
std::string notaDi(const std::string& a) {
    const int fd = isamoo(a.c_str(), 'r', 'm');
    prova::Record r = record("A");
    const bool letto = fd >= 0 && isamrk(fd, r.b, 0) == 0;
    if (fd >= 0) isamcl(fd);
    return letto ? prova::nota(r) : "?";
}

// A set of three archives, of which one or two change (their record deleted and added again under
// its keys with a new note, and a second record added) and the others are written with what they
// hold, committed whole while the storage fails from each point of the commit on: every archive
// holds what the set wrote or every one what it held before, and no diary with a set stays.
TEST(GuastiInProcesso, InsiemeConUnoODueArchiviCambiatiSalvatoInteroONiente) {
    for (const int cambiati : {1, 2}) {
        for (long dopo = 1; dopo <= 6; ++dopo) {
            SCOPED_TRACE(std::to_string(cambiati) + " cambiati, guasto dal punto " +
                         std::to_string(dopo));
            prova::CartellaProva cartella;
            std::vector<std::string> archivi;
            for (const char* nome : {"aa", "bb", "cc"}) {
                archivi.push_back(cartella.percorso(nome));
                prova::costruisciCon(archivi.back(), record("A", 0, "20240101", "1", "prima"));
            }
            bool riuscito = false;
            {
                AmbitoModifica ambito({cartella.percorso("")});
                ASSERT_TRUE(ambito.proprio());
                for (size_t i = 0; i < archivi.size(); ++i) {
                    const int fd = isamoo(archivi[i].c_str(), 'u', 'm');
                    ASSERT_GE(fd, 0) << get_iserrno();
                    if (static_cast<int>(i) < cambiati) {
                        ASSERT_EQ(isamdr(fd, record("A").b), 0) << get_iserrno();
                        ASSERT_EQ(isamwa(fd, record("A", 0, "20240101", "1", "dopo").b), 0);
                        ASSERT_EQ(isamwa(fd, record("B", 0, "20240102", "1", "nuovo").b), 0);
                    } else {
                        ASSERT_EQ(isamrw(fd, record("A", 0, "20240101", "1", "prima").b), 0)
                            << get_iserrno();
                    }
                    isamcl(fd);
                }
                if (!armaGuastiProva(dopo)) GTEST_SKIP() << "build without injected storage faults";
                riuscito = ambito.consegna() == 0;
                disarmaGuastiProva();
                EXPECT_EQ(ambito.chiudi(), 0);
            }
            for (size_t i = 0; i < archivi.size(); ++i) {
                const bool nuovo = riuscito && static_cast<int>(i) < cambiati;
                EXPECT_EQ(notaDi(archivi[i]), nuovo ? "dopo" : "prima") << archivi[i];
                const int fd = isamoo(archivi[i].c_str(), 'r', 'm');
                EXPECT_EQ(get_numrecords(fd), nuovo ? 2 : 1) << archivi[i];
                isamcl(fd);
            }
            // No set is left to undo: the diary is gone, or kept empty for the next commit.
            std::error_code e;
            const auto diario = std::filesystem::file_size(cartella.percorso(NOME_DIARIO), e);
            EXPECT_TRUE(e || diario == 0) << diario << " byte nel diario";
            for (const std::string& a : archivi)
                rilasciaArchivio(a.c_str());
        }
    }
}

// A set whose archives each get many records added and then rewritten in the same transaction
// (and their old record rewritten), committed while the storage fails from each commit on: an
// archive committed before the failure is undone whole, its added records gone even though each
// was changed again after it was added, and its old record back as it was.
TEST(GuastiInProcesso, InsiemeConRecordAggiuntiERiscrittiDisfattoIntero) {
    constexpr int AGGIUNTI = 100;
    for (long dopo = 1; dopo <= 3; ++dopo) {
        SCOPED_TRACE("guasto dal punto " + std::to_string(dopo));
        prova::CartellaProva cartella;
        std::vector<std::string> archivi;
        for (const char* nome : {"aa", "bb"}) {
            archivi.push_back(cartella.percorso(nome));
            prova::costruisciCon(archivi.back(), record("A", 0, "20240101", "1", "prima"));
        }
        bool riuscito = false;
        {
            AmbitoModifica ambito({cartella.percorso("")});
            ASSERT_TRUE(ambito.proprio());
            for (const std::string& a : archivi) {
                const int fd = isamoo(a.c_str(), 'u', 'm');
                ASSERT_GE(fd, 0) << get_iserrno();
                for (int i = 0; i < AGGIUNTI; ++i) {
                    const std::string codice = "N" + std::to_string(1000 + i);
                    ASSERT_EQ(isamwa(fd, record(codice.c_str(), 0, "20240102", "1", "nuovo").b), 0)
                        << get_iserrno();
                }
                for (int i = 0; i < AGGIUNTI; ++i) {
                    const std::string codice = "N" + std::to_string(1000 + i);
                    ASSERT_EQ(isamrw(fd, record(codice.c_str(), 0, "20240102", "1", "riscritto").b),
                              0)
                        << get_iserrno();
                }
                ASSERT_EQ(isamrw(fd, record("A", 0, "20240101", "1", "dopo").b), 0)
                    << get_iserrno();
                isamcl(fd);
            }
            if (!armaGuastiProva(dopo)) GTEST_SKIP() << "build without injected storage faults";
            riuscito = ambito.consegna() == 0;
            disarmaGuastiProva();
            EXPECT_EQ(ambito.chiudi(), 0);
        }
        for (const std::string& a : archivi) {
            EXPECT_EQ(notaDi(a), riuscito ? "dopo" : "prima") << a;
            const int fd = isamoo(a.c_str(), 'r', 'm');
            EXPECT_EQ(get_numrecords(fd), riuscito ? AGGIUNTI + 1 : 1) << a;
            isamcl(fd);
        }
        for (const std::string& a : archivi)
            rilasciaArchivio(a.c_str());
    }
}

}  // namespace
}  // namespace kal::isam
