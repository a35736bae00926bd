// Two processes on one archive: writes seen at once, record and archive locks, and a writer
// killed in the middle of its writes.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "archivio_prova.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"

namespace kal::isam {
namespace {

using prova::Record;
using prova::record;

// A pipe in each direction between the test and one child process.
class Figlio {
  public:
    explicit Figlio(const std::function<int(Figlio&)>& corpo) {
        if (pipe(versoPadre_) != 0 || pipe(versoFiglio_) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(versoPadre_[0]);
            close(versoFiglio_[1]);
            _exit(corpo(*this));
        }
        close(versoPadre_[1]);
        close(versoFiglio_[0]);
    }
    ~Figlio() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            attendi();
        }
        close(versoPadre_[0]);
        close(versoFiglio_[1]);
    }
    bool avviato() const { return pid_ > 0; }
    // From the child.
    void diAlPadre(char c) { scriviTutto(versoPadre_[1], &c, 1); }
    void diAlPadre(int n) { scriviTutto(versoPadre_[1], &n, sizeof n); }
    char aspettaDalPadre() { return leggiUno(versoFiglio_[0]); }
    // From the test.
    void diAlFiglio(char c) { scriviTutto(versoFiglio_[1], &c, 1); }
    char aspettaDalFiglio() { return leggiUno(versoPadre_[0]); }
    bool numeroDalFiglio(int& n) { return leggiTutto(versoPadre_[0], &n, sizeof n); }
    void uccidi() { kill(pid_, SIGKILL); }
    // The child's exit code, -1 when it was killed.
    int attendi() {
        int stato = 0;
        if (pid_ <= 0) return esito_;
        waitpid(pid_, &stato, 0);
        pid_ = -1;
        esito_ = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
        return esito_;
    }

  private:
    static void scriviTutto(int fd, const void* p, size_t n) {
        if (write(fd, p, n) != static_cast<ssize_t>(n)) _exit(90);
    }
    static bool leggiTutto(int fd, void* p, size_t n) {
        size_t letti = 0;
        while (letti < n) {
            const ssize_t r = read(fd, static_cast<char*>(p) + letti, n - letti);
            if (r <= 0) return false;
            letti += static_cast<size_t>(r);
        }
        return true;
    }
    static char leggiUno(int fd) {
        char c = 0;
        return leggiTutto(fd, &c, 1) ? c : '\0';
    }
    int versoPadre_[2] = {-1, -1};
    int versoFiglio_[2] = {-1, -1};
    pid_t pid_ = -1;
    int esito_ = -1;
};

class DueProcessi : public ::testing::Test {
  protected:
    void SetUp() override {
        arch = cartella.percorso("condiviso");
        prova::costruisci(arch);
    }
    prova::CartellaProva cartella;
    std::string arch;
};

TEST_F(DueProcessi, UnaScritturaSiVedeSubitoNellAltro) {
    // The test holds the archive open before the fork: the child must not use that connection.
    const int fd = isamoo(arch.c_str(), 'u', 'm');
    ASSERT_GE(fd, 0);
    Figlio figlio([&](Figlio& f) {
        const int h = isamoo(arch.c_str(), 'u', 'a');
        Record r = record("FIGLIO");
        if (h < 0 || isamwa(h, r.b) != 0) return 1;
        f.diAlPadre('w');
        if (f.aspettaDalPadre() != 'g') return 2;
        Record p = record("PADRE");
        return isamrk(h, p.b, 0) == 0 ? 0 : 3;
    });
    ASSERT_TRUE(figlio.avviato());
    ASSERT_EQ(figlio.aspettaDalFiglio(), 'w');
    Record r = record("FIGLIO");
    EXPECT_EQ(isamrk(fd, r.b, 0), 0) << get_iserrno();
    Record p = record("PADRE");
    ASSERT_EQ(isamwa(fd, p.b), 0);
    figlio.diAlFiglio('g');
    EXPECT_EQ(figlio.attendi(), 0);
    isamcl(fd);
}

TEST_F(DueProcessi, UnaScorsaVedeLeScrittureDellAltroAncheSuiRecordGiaLettiInAnticipo) {
    const int fd = isamoo(arch.c_str(), 'u', 'm');
    for (int i = 0; i < 40; i += 2) {
        char codice[9];
        std::snprintf(codice, sizeof codice, "R%02d", i);
        Record r = record(codice, 0, "00000000", "0", "prima");
        ASSERT_EQ(isamwa(fd, r.b), 0);
    }
    Record r;
    ASSERT_EQ(isamrf(fd, r.b, 0), 0);
    ASSERT_EQ(isamrn(fd, r.b, 0), 0);
    EXPECT_EQ(prova::codice(r), "R02");
    Figlio figlio([&](Figlio&) {
        const int h = isamoo(arch.c_str(), 'u', 'm');
        Record nuovo = record("R03", 0, "00000000", "0", "nuovo");
        Record cambiato = record("R04", 0, "00000000", "0", "cambiata");
        return h >= 0 && isamwa(h, nuovo.b) == 0 && isamrw(h, cambiato.b) == 0 ? 0 : 1;
    });
    ASSERT_EQ(figlio.attendi(), 0);
    ASSERT_EQ(isamrn(fd, r.b, 0), 0);
    EXPECT_EQ(prova::codice(r), "R03");
    ASSERT_EQ(isamrn(fd, r.b, 0), 0);
    EXPECT_EQ(prova::codice(r), "R04");
    EXPECT_EQ(prova::nota(r), "cambiata");
    isamcl(fd);
}

TEST_F(DueProcessi, LaConnessioneRipresaDalPoolSegueIlFileIndiceSostituito) {
    // Between two opens the sidecar is replaced by a copy (another file, same content): the
    // counter the process kept from the first open must not be the one it watches afterwards.
    int fd = isamoo(arch.c_str(), 'u', 'm');
    for (int i = 0; i < 40; i += 2) {
        char codice[9];
        std::snprintf(codice, sizeof codice, "R%02d", i);
        Record r = record(codice, 0, "00000000", "0", "prima");
        ASSERT_EQ(isamwa(fd, r.b), 0);
    }
    isamcl(fd);
    const std::string idx = arch + ".idx";
    std::filesystem::copy_file(idx, idx + ".copia");
    std::filesystem::rename(idx + ".copia", idx);

    fd = isamoo(arch.c_str(), 'u', 'm');
    ASSERT_GE(fd, 0);
    Record r;
    ASSERT_EQ(isamrf(fd, r.b, 0), 0);
    ASSERT_EQ(isamrn(fd, r.b, 0), 0);
    Figlio figlio([&](Figlio&) {
        const int h = isamoo(arch.c_str(), 'u', 'm');
        Record cambiato = record("R04", 0, "00000000", "0", "cambiata");
        return h >= 0 && isamrw(h, cambiato.b) == 0 ? 0 : 1;
    });
    ASSERT_EQ(figlio.attendi(), 0);
    ASSERT_EQ(isamrn(fd, r.b, 0), 0);
    EXPECT_EQ(prova::codice(r), "R04");
    EXPECT_EQ(prova::nota(r), "cambiata");
    isamcl(fd);
}

TEST_F(DueProcessi, RecordTenutoDaUnAltroDa141FinoAllaSuaProssimaOperazione) {
    {
        const int fd = isamoo(arch.c_str(), 'u', 'm');
        Record r = record("R1", 0, "00000000", "0", "originale");
        ASSERT_EQ(isamwa(fd, r.b), 0);
        isamcl(fd);
    }
    Figlio figlio([&](Figlio& f) {
        const int h = isamoo(arch.c_str(), 'u', 'a');
        Record r = record("R1");
        if (h < 0 || isamrk(h, r.b, 0) != 0) return 1;
        f.diAlPadre('l');
        if (f.aspettaDalPadre() != 'g') return 2;
        isamkey(h, 0);  // its next operation lets the record go
        f.diAlPadre('r');
        return f.aspettaDalPadre() == 'e' ? 0 : 3;
    });
    ASSERT_TRUE(figlio.avviato());
    ASSERT_EQ(figlio.aspettaDalFiglio(), 'l');

    const int automatico = isamoo(arch.c_str(), 'u', 'a');
    const int lettura = isamoo(arch.c_str(), 'r', 'm');
    const int manuale = isamoo(arch.c_str(), 'u', 'm');
    Record r = record("R1", 0, "00000000", "0", "mio");
    EXPECT_EQ(isamrk(automatico, r.b, 0), -1);
    EXPECT_EQ(get_iserrno(), ELOCKED);
    EXPECT_EQ(prova::nota(r), "mio");       // the buffer is left as it was
    EXPECT_EQ(isamrk(lettura, r.b, 0), 0);  // a plain read does not lock
    EXPECT_EQ(prova::nota(r), "originale");
    Record nuovo = record("R1", 0, "00000000", "0", "nuovo");
    EXPECT_EQ(isamrw(manuale, nuovo.b), -1);
    EXPECT_EQ(get_iserrno(), ELOCKED);
    EXPECT_EQ(isamdr(manuale, nuovo.b), -1);
    EXPECT_EQ(get_iserrno(), ELOCKED);

    figlio.diAlFiglio('g');
    ASSERT_EQ(figlio.aspettaDalFiglio(), 'r');
    EXPECT_EQ(isamrk(automatico, r.b, 0), 0) << get_iserrno();
    EXPECT_EQ(isamrw(manuale, nuovo.b), -1);  // now held by this process's automatic handle
    EXPECT_EQ(get_iserrno(), ELOCKED);
    EXPECT_EQ(isamrw(automatico, nuovo.b), 0);
    figlio.diAlFiglio('e');
    EXPECT_EQ(figlio.attendi(), 0);
    for (int h : {automatico, lettura, manuale})
        isamcl(h);
}

TEST_F(DueProcessi, AperturaEsclusivaSoloQuandoNessunAltroHaLArchivio) {
    Figlio lettore([&](Figlio& f) {
        const int h = isamoo(arch.c_str(), 'r', 'm');
        if (h < 0) return 1;
        f.diAlPadre('o');
        if (f.aspettaDalPadre() != 'c') return 2;
        isamcl(h);
        f.diAlPadre('z');
        return 0;
    });
    ASSERT_TRUE(lettore.avviato());
    ASSERT_EQ(lettore.aspettaDalFiglio(), 'o');
    EXPECT_EQ(isamoo(arch.c_str(), 'u', 'x'), -1);
    EXPECT_EQ(get_iserrno(), EFLOCKED);
    lettore.diAlFiglio('c');
    ASSERT_EQ(lettore.aspettaDalFiglio(), 'z');
    const int x = isamoo(arch.c_str(), 'u', 'x');
    ASSERT_GE(x, 0) << get_iserrno();

    Figlio escluso([&](Figlio&) {
        const int h = isamoo(arch.c_str(), 'r', 'm');
        return h < 0 && get_iserrno() == EFLOCKED ? 0 : 1;
    });
    EXPECT_EQ(escluso.attendi(), 0);
    isamcl(x);
    EXPECT_EQ(lettore.attendi(), 0);
}

TEST_F(DueProcessi, UnFiglioNonTrattieneIBlocchiDelPadre) {
    // The child is forked while the test holds the archive 'x', and outlives the test's close.
    const int x = isamoo(arch.c_str(), 'u', 'x');
    ASSERT_GE(x, 0);
    Figlio figlio([&](Figlio& f) {
        f.diAlPadre('p');
        return f.aspettaDalPadre() == 'e' ? 0 : 1;
    });
    ASSERT_EQ(figlio.aspettaDalFiglio(), 'p');
    isamcl(x);
    const int fd = isamoo(arch.c_str(), 'u', 'x');
    EXPECT_GE(fd, 0) << get_iserrno();
    if (fd >= 0) isamcl(fd);
    figlio.diAlFiglio('e');
    EXPECT_EQ(figlio.attendi(), 0);
}

TEST_F(DueProcessi, ScrittoreUccisoNonPerdeLeScrittureConcluse) {
    Figlio scrittore([&](Figlio& f) {
        const int h = isamoo(arch.c_str(), 'u', 'a');
        if (h < 0) return 1;
        for (int i = 0; i < 1000000; ++i) {
            char codice[9];
            std::snprintf(codice, sizeof codice, "%08d", i);
            Record r = record(codice, i % 7, "20240101", "1.5", "flusso");
            if (isamwa(h, r.b) != 0) return 2;
            f.diAlPadre(i);
        }
        return 0;
    });
    ASSERT_TRUE(scrittore.avviato());
    std::set<int> conclusi;
    int n = 0;
    while (conclusi.size() < 300 && scrittore.numeroDalFiglio(n))
        conclusi.insert(n);
    scrittore.uccidi();
    EXPECT_EQ(scrittore.attendi(), -1);
    while (scrittore.numeroDalFiglio(n))
        conclusi.insert(n);
    ASSERT_GE(conclusi.size(), 300u);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((arch + ".dat").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    std::string esito;
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* e, int, char** v, char**) {
            *static_cast<std::string*>(e) += v[0] ? v[0] : "";
            return 0;
        },
        &esito, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(esito, "ok");

    const int fd = isamoo(arch.c_str(), 'r', 'm');
    ASSERT_GE(fd, 0) << get_iserrno();
    EXPECT_GE(get_numrecords(fd), static_cast<long>(conclusi.size()));
    int mancanti = 0;
    for (int i : conclusi) {
        char codice[9];
        std::snprintf(codice, sizeof codice, "%08d", i);
        Record r = record(codice);
        if (isamrk(fd, r.b, 0) != 0) ++mancanti;
    }
    EXPECT_EQ(mancanti, 0);
    isamcl(fd);
}

}  // namespace
}  // namespace kal::isam
