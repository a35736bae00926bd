// Two processes on one archive: writes seen at once, record and archive locks, and a writer
// killed in the middle of its writes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "archivio_prova.hpp"
#include "figlio_prova.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/blocco_file.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"

namespace kal::isam {
namespace {

using prova::Figlio;
using prova::Record;
using prova::record;

class DueProcessi : public ::testing::Test {
  protected:
    void SetUp() override {
        arch = cartella.percorso("condiviso");
        prova::costruisci(arch);
    }
    // The records `codici` (group 1, 1 January 2024, note "prima") written before a test's run.
    void scriviPrima(std::initializer_list<const char*> codici) {
        const int fd = isamoo(arch.c_str(), 'u', 'm');
        ASSERT_GE(fd, 0);
        for (const char* codice : codici) {
            Record r = record(codice, 1, "20240101", "1", "prima");
            ASSERT_EQ(isamwa(fd, r.b), 0);
        }
        isamcl(fd);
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
    // Three steps of the walk: the records after R04 are read ahead by then, however many the
    // walk asked for at each step.
    Record r;
    ASSERT_EQ(isamrf(fd, r.b, 0), 0);
    ASSERT_EQ(isamrn(fd, r.b, 0), 0);
    ASSERT_EQ(isamrn(fd, r.b, 0), 0);
    EXPECT_EQ(prova::codice(r), "R04");
    Figlio figlio([&](Figlio&) {
        const int h = isamoo(arch.c_str(), 'u', 'm');
        Record nuovo = record("R05", 0, "00000000", "0", "nuovo");
        Record cambiato = record("R06", 0, "00000000", "0", "cambiata");
        return h >= 0 && isamwa(h, nuovo.b) == 0 && isamrw(h, cambiato.b) == 0 ? 0 : 1;
    });
    ASSERT_EQ(figlio.attendi(), 0);
    ASSERT_EQ(isamrn(fd, r.b, 0), 0);
    EXPECT_EQ(prova::codice(r), "R05");
    ASSERT_EQ(isamrn(fd, r.b, 0), 0);
    EXPECT_EQ(prova::codice(r), "R06");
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

// The run scope of a computation: the run reads its own writes, another process reads the archive
// as it was and is refused a write at once; everything shows after the commit.
TEST_F(DueProcessi, UnaCorsaMostraLeSueScrittureAgliAltriSoloAllaConsegna) {
    {
        const int fd = isamoo(arch.c_str(), 'u', 'm');
        ASSERT_GE(fd, 0);
        Record r = record("PRIMA", 1, "20240101", "1", "vecchia");
        ASSERT_EQ(isamwa(fd, r.b), 0);
        isamcl(fd);
    }
    const std::string cartellaArchivio = std::filesystem::path(arch).parent_path().string();
    ASSERT_EQ(iniziaAmbitoCalcolo({cartellaArchivio}), 0);
    EXPECT_NE(iniziaAmbitoCalcolo({cartellaArchivio}), 0) << "one scope at a time";
    {
        const int fd = isamoo(arch.c_str(), 'u', 'm');
        ASSERT_GE(fd, 0);
        Record nuovo = record("CORSA", 2, "20240301", "2", "nuova");
        ASSERT_EQ(isamwa(fd, nuovo.b), 0);
        Record r = record("PRIMA", 1, "20240101", "1", "riscritta");
        ASSERT_EQ(isamrw(fd, r.b), 0);
        isamcl(fd);
    }
    // Opened again: the same lock file, the run's own writes.
    const int lettura = isamoo(arch.c_str(), 'r', 'm');
    ASSERT_GE(lettura, 0);
    Record letto = record("PRIMA");
    ASSERT_EQ(isamrk(lettura, letto.b, 0), 0);
    EXPECT_EQ(prova::nota(letto), "riscritta");
    isamcl(lettura);

    // Answers: 0 or the error of each step, in order.
    Figlio altro([&](Figlio& f) {
        const int h = isamoo(arch.c_str(), 'u', 'm');
        if (h < 0) return 1;
        Record p = record("PRIMA");
        f.diAlPadre(isamrk(h, p.b, 0) == 0 && prova::nota(p) == "vecchia" ? 0 : 1);
        Record c = record("CORSA");
        f.diAlPadre(isamrk(h, c.b, 0) == 0 ? 0 : get_iserrno());
        const auto inizio = std::chrono::steady_clock::now();
        Record a = record("ALTRO");
        f.diAlPadre(isamwa(h, a.b) == 0 ? 0 : get_iserrno());
        Record q = record("PRIMA", 1, "20240101", "1", "altrui");
        f.diAlPadre(isamrw(h, q.b) == 0 ? 0 : get_iserrno());
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - inizio)
                            .count();
        f.diAlPadre(static_cast<int>(ms));
        isamcl(h);
        const int x = isamoo(arch.c_str(), 'u', 'x');
        f.diAlPadre(x >= 0 ? 0 : get_iserrno());
        return 0;
    });
    int n = -1;
    ASSERT_TRUE(altro.numeroDalFiglio(n));
    EXPECT_EQ(n, 0) << "the record as it was before the run";
    ASSERT_TRUE(altro.numeroDalFiglio(n));
    EXPECT_EQ(n, ENOREC) << "the run's new record is not there yet";
    ASSERT_TRUE(altro.numeroDalFiglio(n));
    EXPECT_EQ(n, EFLOCKED);
    ASSERT_TRUE(altro.numeroDalFiglio(n));
    EXPECT_EQ(n, EFLOCKED);
    ASSERT_TRUE(altro.numeroDalFiglio(n));
    EXPECT_LT(n, 1000) << "the writes are refused without waiting";
    ASSERT_TRUE(altro.numeroDalFiglio(n));
    EXPECT_EQ(n, EFLOCKED) << "the run still holds the archive it closed";
    EXPECT_EQ(altro.attendi(), 0);

    // An exclusive open of the run's own process is not held off by the archive it parked.
    const int x = isamoo(arch.c_str(), 'u', 'x');
    ASSERT_GE(x, 0) << get_iserrno();
    isamcl(x);
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);

    Figlio dopo([&](Figlio& f) {
        const int x2 = isamoo(arch.c_str(), 'u', 'x');
        if (x2 < 0) return 1;
        Record c = record("CORSA");
        Record p = record("PRIMA");
        f.diAlPadre(isamrk(x2, c.b, 0) == 0 && isamrk(x2, p.b, 0) == 0 &&
                            prova::nota(p) == "riscritta"
                        ? 0
                        : 1);
        Record a = record("ALTRO");
        f.diAlPadre(isamwa(x2, a.b) == 0 ? 0 : get_iserrno());
        isamcl(x2);
        return 0;
    });
    ASSERT_TRUE(dopo.numeroDalFiglio(n));
    EXPECT_EQ(n, 0) << "the run's writes after the commit";
    ASSERT_TRUE(dopo.numeroDalFiglio(n));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(dopo.attendi(), 0);
}

// A run killed before it committed leaves the archive whole and as it was; one killed after the
// commit leaves every write.
TEST_F(DueProcessi, UnaCorsaUccisaLasciaLArchivioComEraOConTutteLeScritture) {
    const std::string cartellaArchivio = std::filesystem::path(arch).parent_path().string();
    for (const bool consegnata : {false, true}) {
        Figlio corsa([&](Figlio& f) {
            if (iniziaAmbitoCalcolo({cartellaArchivio}) != 0) return 1;
            for (int i = 0; i < 200; ++i) {
                const int h = isamoo(arch.c_str(), 'u', 'm');
                char codice[9];
                std::snprintf(codice, sizeof codice, "%c%07d", consegnata ? 'C' : 'N', i);
                Record r = record(codice, i % 7, "20240101", "1.5", "corsa");
                if (h < 0 || isamwa(h, r.b) != 0) return 2;
                isamcl(h);
            }
            if (consegnata && consegnaAmbitoCalcolo() != 0) return 3;
            f.diAlPadre('s');
            f.aspettaDalPadre();
            return 0;
        });
        ASSERT_EQ(corsa.aspettaDalFiglio(), 's');
        corsa.uccidi();
        EXPECT_EQ(corsa.attendi(), -1);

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
        const int fd = isamoo(arch.c_str(), 'u', 'm');
        ASSERT_GE(fd, 0) << get_iserrno();
        EXPECT_EQ(get_numrecords(fd), consegnata ? 200 : 0);
        // Nobody holds the archive any more.
        Record r = record("DOPO");
        EXPECT_EQ(isamwa(fd, r.b), 0) << get_iserrno();
        Record d = record("DOPO");
        isamdr(fd, d.b);
        isamcl(fd);
    }
}

// In a run scope the plain reads of an archive share one snapshot until the next commit point; a
// read that takes its record's lock, to rewrite it, reads what another process committed since.
TEST_F(DueProcessi, InUnaCorsaLaLetturaConBloccoVedeLUltimaConsegnaAltrui) {
    {
        const int fd = isamoo(arch.c_str(), 'u', 'm');
        ASSERT_GE(fd, 0);
        Record r = record("CONDIVISO", 1, "20240101", "1", "prima");
        ASSERT_EQ(isamwa(fd, r.b), 0);
        isamcl(fd);
    }
    // The archive lies outside the run's folders: the run only reads it.
    ASSERT_EQ(iniziaAmbitoCalcolo({"/nessuna/cartella"}), 0);
    const int lettura = isamoo(arch.c_str(), 'r', 'm');
    ASSERT_GE(lettura, 0);
    Record r = record("CONDIVISO");
    ASSERT_EQ(isamrk(lettura, r.b, 0), 0);
    Figlio altro([&](Figlio&) {
        const int h = isamoo(arch.c_str(), 'u', 'm');
        Record q = record("CONDIVISO", 1, "20240101", "1", "dopo");
        return h >= 0 && isamrw(h, q.b) == 0 ? 0 : 1;
    });
    ASSERT_EQ(altro.attendi(), 0) << "a write outside the run's folders is not held";
    ASSERT_EQ(isamrk(lettura, r.b, 0), 0);
    EXPECT_EQ(prova::nota(r), "prima") << "the run's snapshot";
    const int blocco = isamoo(arch.c_str(), 'u', 'a');
    ASSERT_GE(blocco, 0);
    Record b = record("CONDIVISO");
    ASSERT_EQ(isamrk(blocco, b.b, 0), 0);
    EXPECT_EQ(prova::nota(b), "dopo");
    // The rewrite acts on the archive as it is now and commits at once.
    Record w = record("CONDIVISO", 1, "20240101", "1", "corsa");
    ASSERT_EQ(isamrw(blocco, w.b), 0) << get_iserrno();
    isamcl(blocco);
    ASSERT_EQ(consegnaAmbitoCalcolo(), 0);
    ASSERT_EQ(isamrk(lettura, r.b, 0), 0);
    EXPECT_EQ(prova::nota(r), "corsa");
    isamcl(lettura);
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
}

// A scope of reads (the file of one company): one snapshot per archive, writes committed at once,
// and nothing of its own inside a run scope, which goes on after it.
TEST_F(DueProcessi, UnAmbitoDiLettureScriveSubitoENonChiudeLaCorsaInCuiSiTrova) {
    {
        const int fd = isamoo(arch.c_str(), 'u', 'm');
        ASSERT_GE(fd, 0);
        Record r = record("CONDIVISO", 1, "20240101", "1", "prima");
        ASSERT_EQ(isamwa(fd, r.b), 0);
        isamcl(fd);
    }
    {
        const AmbitoLetture letture;
        EXPECT_NE(iniziaAmbitoCalcolo({}), 0) << "the scope is running";
        const int lettura = isamoo(arch.c_str(), 'r', 'm');
        ASSERT_GE(lettura, 0);
        Record r = record("CONDIVISO");
        ASSERT_EQ(isamrk(lettura, r.b, 0), 0);
        Figlio altro([&](Figlio&) {
            const int h = isamoo(arch.c_str(), 'u', 'm');
            Record q = record("CONDIVISO", 1, "20240101", "1", "dopo");
            return h >= 0 && isamrw(h, q.b) == 0 ? 0 : 1;
        });
        ASSERT_EQ(altro.attendi(), 0);
        ASSERT_EQ(isamrk(lettura, r.b, 0), 0);
        EXPECT_EQ(prova::nota(r), "prima") << "one snapshot while the scope lasts";
        const int scrittura = isamoo(arch.c_str(), 'u', 'm');
        ASSERT_GE(scrittura, 0);
        Record nuovo = record("NUOVO", 2, "20240101", "2", "scope");
        ASSERT_EQ(isamwa(scrittura, nuovo.b), 0) << get_iserrno();
        Figlio lettore([&](Figlio&) {
            const int h = isamoo(arch.c_str(), 'r', 'm');
            Record q = record("NUOVO");
            return h >= 0 && isamrk(h, q.b, 0) == 0 ? 0 : 1;
        });
        EXPECT_EQ(lettore.attendi(), 0) << "the write is committed at once";
        isamcl(scrittura);
        isamcl(lettura);
    }
    const int dopo = isamoo(arch.c_str(), 'r', 'm');
    Record r = record("CONDIVISO");
    ASSERT_EQ(isamrk(dopo, r.b, 0), 0);
    EXPECT_EQ(prova::nota(r), "dopo");
    isamcl(dopo);

    ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
    { const AmbitoLetture dentro; }
    EXPECT_NE(iniziaAmbitoCalcolo({}), 0) << "the run's scope goes on";
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
}

// A work archive emptied under an exclusive open for every payslip of a run: the run takes its
// parked lock file back and turns the shared lock into the exclusive one, which keeps out every
// other handle of the process and of other processes while it lasts; the close gives the
// exclusive access back, and the end of the run the shared lock too.
TEST_F(DueProcessi, InUnaCorsaLAperturaEsclusivaRipresaTieneFuoriGliAltriFinoAllaChiusura) {
    ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
    const auto apriAltrove = [&](int accesso, int blocco) {
        Figlio f([&](Figlio&) {
            const int h = isamoo(arch.c_str(), accesso, blocco);
            return h >= 0 ? 0 : get_iserrno();
        });
        return f.attendi();
    };
    for (int giro = 0; giro < 3; ++giro) {
        const int x = isamoo(arch.c_str(), 'u', 'x');
        ASSERT_GE(x, 0) << "round " << giro << ": " << get_iserrno();
        Record r = record(giro == 0 ? "GIRO0" : giro == 1 ? "GIRO1" : "GIRO2", giro);
        ASSERT_EQ(isamwa(x, r.b), 0);
        EXPECT_EQ(isamoo(arch.c_str(), 'r', 'm'), -1);
        EXPECT_EQ(get_iserrno(), EFLOCKED) << "round " << giro;
        EXPECT_EQ(isamoo(arch.c_str(), 'u', 'x'), -1);
        EXPECT_EQ(apriAltrove('r', 'm'), EFLOCKED) << "round " << giro;
        ASSERT_EQ(isamcl(x), 0);
        // The close gave the exclusive access back: shared opens are served again.
        EXPECT_EQ(apriAltrove('r', 'm'), 0) << "round " << giro;
        const int lettura = isamoo(arch.c_str(), 'r', 'm');
        ASSERT_GE(lettura, 0) << get_iserrno();
        Record letto = record(giro == 0 ? "GIRO0" : giro == 1 ? "GIRO1" : "GIRO2");
        EXPECT_EQ(isamrk(lettura, letto.b, 0), 0);
        // An exclusive open while the process has the archive open is refused, and the open
        // handle goes on reading.
        EXPECT_EQ(isamoo(arch.c_str(), 'u', 'x'), -1);
        EXPECT_EQ(get_iserrno(), EFLOCKED);
        EXPECT_EQ(isamrk(lettura, letto.b, 0), 0);
        ASSERT_EQ(isamcl(lettura), 0);
    }
    EXPECT_EQ(apriAltrove('u', 'x'), EFLOCKED) << "the run still holds the archive it closed";
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
    EXPECT_EQ(apriAltrove('u', 'x'), 0);
}

// The archive a run closed keeps its lock file, not the record it held: the record is free for
// another process at once, in every round of a run that opens, locks and closes it again.
TEST_F(DueProcessi, InUnaCorsaIlRecordTenutoSiLiberaAllaChiusura) {
    {
        const int fd = isamoo(arch.c_str(), 'u', 'm');
        Record r = record("R1");
        ASSERT_EQ(isamwa(fd, r.b), 0);
        isamcl(fd);
    }
    // The child's answer when it asks for the record with the automatic lock.
    const auto chiediAltrove = [&] {
        Figlio f([&](Figlio&) {
            const int h = isamoo(arch.c_str(), 'u', 'a');
            Record r = record("R1");
            if (h < 0) return 100 + get_iserrno() % 100;
            return isamrk(h, r.b, 0) == 0 ? 0 : get_iserrno() % 100;
        });
        return f.attendi();
    };
    ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
    for (int giro = 0; giro < 3; ++giro) {
        const int h = isamoo(arch.c_str(), 'u', 'a');
        ASSERT_GE(h, 0) << "round " << giro << ": " << get_iserrno();
        Record r = record("R1");
        ASSERT_EQ(isamrk(h, r.b, 0), 0) << get_iserrno();
        EXPECT_EQ(chiediAltrove(), ELOCKED % 100) << "round " << giro;
        ASSERT_EQ(isamcl(h), 0);
        EXPECT_EQ(chiediAltrove(), 0) << "round " << giro;
    }
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
}

// The rewrite of a record known to be there acts on the record under its key as the archive is
// when it writes: a record another process replaced since the run's snapshot of reads is the one
// rewritten; inside the run's own transaction the record found is rewritten with all its keys.
TEST_F(DueProcessi, InUnaCorsaLaRiscritturaDelRecordNotoTrovaIlRecordDiOra) {
    // NOTO is not the last one added: added again, it comes under another id.
    ASSERT_NO_FATAL_FAILURE(scriviPrima({"ALTRO", "NOTO", "ZETA"}));
    ASSERT_EQ(iniziaAmbitoCalcolo({std::filesystem::path(arch).parent_path().string()}), 0);
    const int fd = isamoo(arch.c_str(), 'u', 'm');
    ASSERT_GE(fd, 0);
    Record altro = record("ALTRO");
    ASSERT_EQ(isamrk(fd, altro.b, 0), 0) << "the run's snapshot of reads begins";
    Figlio rifa([&](Figlio&) {
        const int h = isamoo(arch.c_str(), 'u', 'm');
        Record q = record("NOTO");
        if (h < 0 || isamrk(h, q.b, 0) != 0 || isamdr(h, q.b) != 0) return 1;
        Record n = record("NOTO", 1, "20240101", "1", "rifatto");
        return isamwa(h, n.b) == 0 ? 0 : 2;
    });
    ASSERT_EQ(rifa.attendi(), 0) << "the run has not written yet";
    Record corsa = record("NOTO", 1, "20240101", "1", "corsa");
    EXPECT_EQ(riscriviSeRegistrato(fd, corsa.b, true), 0) << get_iserrno();
    Record letto = record("NOTO");
    ASSERT_EQ(isamrk(fd, letto.b, 0), 0);
    EXPECT_EQ(prova::nota(letto), "corsa");
    EXPECT_EQ(get_numrecords(fd), 3);

    // Now inside the run's transaction, on a handle that has read nothing: the group key moves.
    const int nuovo = isamoo(arch.c_str(), 'u', 'm');
    ASSERT_GE(nuovo, 0);
    Record ancora = record("NOTO", 7, "20240101", "1", "ancora");
    EXPECT_EQ(riscriviSeRegistrato(nuovo, ancora.b, true), 0) << get_iserrno();
    Record manca = record("MANCA", 7);
    EXPECT_EQ(riscriviSeRegistrato(nuovo, manca.b, true), 1);
    ASSERT_EQ(isamkey(nuovo, 1), 0);
    Record gruppo = record("", 7);
    ASSERT_EQ(isamrk(nuovo, gruppo.b, 0), 0) << get_iserrno();
    EXPECT_EQ(prova::codice(gruppo), "NOTO");
    EXPECT_EQ(prova::nota(gruppo), "ancora");
    Record vecchio = record("", 1);
    ASSERT_EQ(isamrk(nuovo, vecchio.b, 0), 0);
    EXPECT_EQ(prova::codice(vecchio), "ALTRO") << "NOTO left group 1";
    isamcl(nuovo);
    isamcl(fd);
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);

    Figlio legge([&](Figlio&) {
        const int h = isamoo(arch.c_str(), 'r', 'm');
        Record q = record("NOTO");
        if (h < 0 || isamrk(h, q.b, 0) != 0) return 1;
        return prova::nota(q) == "ancora" && get_numrecords(h) == 3 ? 0 : 2;
    });
    EXPECT_EQ(legge.attendi(), 0) << "the run's rewrites are committed";
}

// Inside the run's own write transaction a rewrite finds its record on every key after it: a
// key it moves is moved, a rewrite that leaves the keys as they are changes the record alone.
TEST_F(DueProcessi, InUnaCorsaLaRiscritturaAggiornaOgniChiave) {
    ASSERT_NO_FATAL_FAILURE(scriviPrima({"R1", "R2", "R3", "R4", "R5"}));
    // The codes in the order of key k; empty when a read fails.
    const auto ordine = [](int h, int k) {
        std::string codici;
        Record r;
        if (isamkey(h, k) < 0) return std::string();
        for (int rc = isamrf(h, r.b, 0); rc == 0; rc = isamrn(h, r.b, 0))
            codici += prova::codice(r) + (prova::nota(r) == "prima" ? "" : "*") + " ";
        return get_iserrno() == ENOCURR ? codici : std::string();
    };
    const std::string attesi[] = {
        "R1* R2* R3* R4* R5* ",  // code
        "R1* R3* R4* R5* R2* ",  // group: R2 to group 5
        "R1* R2* R4* R5* R3* ",  // date and code: R3 to March
        "R2* R3* R4* R5* R1* ",  // amount: R1 to 9
    };
    ASSERT_EQ(iniziaAmbitoCalcolo({std::filesystem::path(arch).parent_path().string()}), 0);
    const int fd = isamoo(arch.c_str(), 'u', 'm');
    ASSERT_GE(fd, 0);
    Record r2 = record("R2", 5, "20240101", "1", "gruppo");
    ASSERT_EQ(isamrw(fd, r2.b), 0) << "the run's transaction begins: " << get_iserrno();
    Record r3 = record("R3", 1, "20240301", "1", "data");
    ASSERT_EQ(isamrw(fd, r3.b), 0) << get_iserrno();
    Record r4 = record("R4", 1, "20240101", "1", "solo");
    ASSERT_EQ(isamrw(fd, r4.b), 0) << get_iserrno();
    Record r1 = record("R1", 1, "20240101", "9", "importo");
    ASSERT_EQ(riscriviSeRegistrato(fd, r1.b, true), 0) << get_iserrno();
    Record r5 = record("R5", 1, "20240101", "1", "solo");
    ASSERT_EQ(riscriviSeRegistrato(fd, r5.b, true), 0) << get_iserrno();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(ordine(fd, k), attesi[k]) << "key " << k << " in the run";
    ASSERT_GE(isamkey(fd, 0), 0);
    for (const Record& atteso : {r1, r2, r3, r4, r5}) {
        Record letto = atteso;
        ASSERT_EQ(isamrk(fd, letto.b, 0), 0);
        EXPECT_EQ(std::string(letto.b, sizeof letto.b), std::string(atteso.b, sizeof atteso.b))
            << prova::codice(atteso);
    }
    isamcl(fd);
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);

    Figlio legge([&](Figlio&) {
        const int h = isamoo(arch.c_str(), 'r', 'm');
        if (h < 0) return 10;
        for (int k = 0; k < 4; ++k)
            if (ordine(h, k) != attesi[k]) return 1 + k;
        return 0;
    });
    EXPECT_EQ(legge.attendi(), 0) << "another process finds the keys as the run left them";
}

// Inside the run's own write transaction a rewrite or delete of a record that another handle
// holds, of another process or of this one, fails with 141 as outside it, and succeeds once the
// record is let go.
TEST_F(DueProcessi, InUnaCorsaIlRecordTenutoAltroveNonSiRiscrive) {
    ASSERT_NO_FATAL_FAILURE(scriviPrima({"TENUTO", "LIBERO", "MIO"}));
    ASSERT_EQ(iniziaAmbitoCalcolo({std::filesystem::path(arch).parent_path().string()}), 0);
    const int fd = isamoo(arch.c_str(), 'u', 'm');
    ASSERT_GE(fd, 0);
    Record nuovo = record("NUOVO", 2, "20240201", "2", "corsa");
    ASSERT_EQ(isamwa(fd, nuovo.b), 0) << "the run's transaction begins";
    Figlio tiene([&](Figlio& f) {
        const int h = isamoo(arch.c_str(), 'u', 'a');
        Record r = record("TENUTO");
        if (h < 0 || isamrk(h, r.b, 0) != 0) return 1;
        f.diAlPadre('t');
        f.aspettaDalPadre();
        return 0;
    });
    ASSERT_EQ(tiene.aspettaDalFiglio(), 't');
    Record tenuto = record("TENUTO", 1, "20240101", "1", "corsa");
    EXPECT_EQ(isamrw(fd, tenuto.b), -1);
    EXPECT_EQ(get_iserrno(), ELOCKED);
    EXPECT_EQ(isamdr(fd, tenuto.b), -1);
    EXPECT_EQ(get_iserrno(), ELOCKED);
    Record libero = record("LIBERO", 1, "20240101", "1", "corsa");
    EXPECT_EQ(isamrw(fd, libero.b), 0) << get_iserrno();

    const int mio = isamoo(arch.c_str(), 'u', 'a');
    ASSERT_GE(mio, 0);
    Record m = record("MIO");
    ASSERT_EQ(isamrk(mio, m.b, 0), 0);
    Record mioNuovo = record("MIO", 1, "20240101", "1", "corsa");
    EXPECT_EQ(isamrw(fd, mioNuovo.b), -1) << "held by another handle of this process";
    EXPECT_EQ(get_iserrno(), ELOCKED);
    isamcl(mio);
    EXPECT_EQ(isamrw(fd, mioNuovo.b), 0) << get_iserrno();

    tiene.diAlFiglio('v');
    ASSERT_EQ(tiene.attendi(), 0);
    EXPECT_EQ(isamrw(fd, tenuto.b), 0) << get_iserrno();
    isamcl(fd);
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);

    Figlio legge([&](Figlio&) {
        const int h = isamoo(arch.c_str(), 'r', 'm');
        if (h < 0) return 1;
        for (const char* codice : {"TENUTO", "LIBERO", "MIO", "NUOVO"}) {
            Record q = record(codice);
            if (isamrk(h, q.b, 0) != 0 || prova::nota(q) != "corsa") return 2;
        }
        return 0;
    });
    EXPECT_EQ(legge.attendi(), 0) << "every rewrite of the run is committed";
}

// A run over more archives than it keeps open, in several orders and with two handles of one
// archive closed together: every open reads its own archive; one that another process wrote
// between a close and a reopen shows the write once the run committed its snapshot; at the end
// of the run every archive is free for another process's exclusive open.
TEST(ArchiviDellaCorsa, OgniRiaperturaTrovaIlSuoArchivioEAllaFineSonoTuttiLiberi) {
    prova::CartellaProva cartella;
    constexpr int numero = 80;
    std::vector<std::string> archivi;
    for (int i = 0; i < numero; ++i) {
        archivi.push_back(cartella.percorso("a" + std::to_string(i)));
        prova::costruisci(archivi.back());
        const int fd = isamoo(archivi.back().c_str(), 'u', 'm');
        ASSERT_GE(fd, 0) << get_iserrno();
        Record r = record(("C" + std::to_string(i)).c_str(), i);
        ASSERT_EQ(isamwa(fd, r.b), 0);
        ASSERT_EQ(isamcl(fd), 0);
    }
    const auto primo = [&](int i) {
        const int fd = isamoo(archivi[static_cast<size_t>(i)].c_str(), 'r', 'm');
        if (fd < 0) return "errore " + std::to_string(get_iserrno());
        Record r;
        const std::string c = isamrf(fd, r.b, 0) == 0 ? prova::codice(r) : "vuoto";
        isamcl(fd);
        return c;
    };
    ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
    const struct {
        const char* nome;
        int (*indice)(int);
    } ordini[] = {
        {"ascending", [](int k) { return k; }},
        {"descending", [](int k) { return numero - 1 - k; }},
        {"by sevens", [](int k) { return k * 7 % numero; }},
        {"a few again and again", [](int k) { return k % 5 * 3; }},
    };
    for (const auto& ordine : ordini) {
        for (int k = 0; k < numero; ++k) {
            const int i = ordine.indice(k);
            ASSERT_EQ(primo(i), "C" + std::to_string(i)) << ordine.nome << " at " << k;
        }
    }
    // Two handles of one archive closed together, then the archive opened again, twice.
    const int a = isamoo(archivi[3].c_str(), 'r', 'm'), b = isamoo(archivi[3].c_str(), 'u', 'm');
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    ASSERT_EQ(isamcl(b), 0);
    ASSERT_EQ(isamcl(a), 0);
    EXPECT_EQ(primo(3), "C3");
    EXPECT_EQ(primo(4), "C4");
    EXPECT_EQ(primo(3), "C3");

    // Another process writes archive 5 while the run has it closed.
    {
        Figlio f([&](Figlio&) {
            const int fd = isamoo(archivi[5].c_str(), 'u', 'm');
            Record r = record("ALTRO", 5);
            return fd >= 0 && isamwa(fd, r.b) == 0 ? 0 : 1;
        });
        ASSERT_EQ(f.attendi(), 0);
    }
    ASSERT_EQ(consegnaAmbitoCalcolo(), 0);
    {
        const int fd = isamoo(archivi[5].c_str(), 'r', 'm');
        ASSERT_GE(fd, 0);
        Record r = record("ALTRO");
        EXPECT_EQ(isamrk(fd, r.b, 0), 0) << get_iserrno();
        EXPECT_EQ(prova::codice(r), "ALTRO");
        isamcl(fd);
    }
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
    Figlio f([&](Figlio&) {
        for (int i = 0; i < numero; ++i) {
            const int fd = isamoo(archivi[static_cast<size_t>(i)].c_str(), 'u', 'x');
            if (fd < 0) return 1;
            isamcl(fd);
        }
        return 0;
    });
    EXPECT_EQ(f.attendi(), 0);
}

// A run that commits several times on the same archive: each commit shows the writes so far to
// another process, the writes after it stay the run's until the next one, and a snapshot of reads
// between them ends cleanly.
TEST_F(DueProcessi, OgniConsegnaDellaCorsaMostraAgliAltriLeScrittureFinOra) {
    const std::string cartellaArchivio = std::filesystem::path(arch).parent_path().string();
    ASSERT_EQ(iniziaAmbitoCalcolo({cartellaArchivio}), 0);
    const char* chiavi[] = {"GIRO1", "GIRO2", "GIRO3"};
    for (int giro = 0; giro < 3; ++giro) {
        const int fd = isamoo(arch.c_str(), 'u', 'm');
        ASSERT_GE(fd, 0);
        Record r = record(chiavi[giro], giro + 1, "20240101", "1", "corsa");
        ASSERT_EQ(isamwa(fd, r.b), 0);
        isamcl(fd);

        // Before the commit: the other process does not see this round's record.
        Figlio prima([&](Figlio& f) {
            const int h = isamoo(arch.c_str(), 'r', 'm');
            if (h < 0) return 1;
            Record c = record(chiavi[giro]);
            f.diAlPadre(isamrk(h, c.b, 0) == 0 ? 0 : get_iserrno());
            isamcl(h);
            return 0;
        });
        int n = -1;
        ASSERT_TRUE(prima.numeroDalFiglio(n));
        EXPECT_EQ(n, ENOREC) << "round " << giro;
        EXPECT_EQ(prima.attendi(), 0);

        ASSERT_EQ(consegnaAmbitoCalcolo(), 0) << "round " << giro;

        // A read of the run's own after the commit opens a snapshot that the next write ends.
        const int lettura = isamoo(arch.c_str(), 'r', 'm');
        ASSERT_GE(lettura, 0);
        Record letto = record(chiavi[giro]);
        ASSERT_EQ(isamrk(lettura, letto.b, 0), 0);
        isamcl(lettura);

        Figlio dopo([&](Figlio& f) {
            const int h = isamoo(arch.c_str(), 'u', 'm');
            if (h < 0) return 1;
            int visti = 0;
            for (int k = 0; k <= giro; ++k) {
                Record c = record(chiavi[k]);
                if (isamrk(h, c.b, 0) == 0) ++visti;
            }
            f.diAlPadre(visti);
            isamcl(h);
            return 0;
        });
        ASSERT_TRUE(dopo.numeroDalFiglio(n));
        EXPECT_EQ(n, giro + 1) << "every record committed so far, round " << giro;
        EXPECT_EQ(dopo.attendi(), 0);
    }
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
}

// A run holds the run's byte of its archive's lock file while its transaction is open; the run of
// a set holds the short run's byte with it (the other processes' writers wait for that one), and
// the commit lets both go: as another open file of the lock file sees them.
TEST_F(DueProcessi, LaCorsaDiUnInsiemeTieneEdLasciaIlByteDellaCorsaBreveConQuelloDellaCorsa) {
    const std::string cartellaArchivio = std::filesystem::path(arch).parent_path().string();
    const std::string indice = arch + ".idx";
    const int altro = open(indice.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(altro, 0);
    int numero = 0;
    for (const bool insieme : {false, true, true}) {
        SCOPED_TRACE(insieme ? "set" : "plain run");
        ASSERT_EQ(iniziaAmbitoCalcolo({cartellaArchivio}, insieme), 0);
        const int fd = isamoo(arch.c_str(), 'u', 'm');
        ASSERT_GE(fd, 0);
        ++numero;
        Record r =
            record(("GIRO" + std::to_string(numero)).c_str(), numero, "20240101", "1", "corsa");
        ASSERT_EQ(isamwa(fd, r.b), 0);
        isamcl(fd);
        EXPECT_EQ(provaEsclusivo(altro, BYTE_CORSA), EsitoBlocco::Occupato);
        EXPECT_EQ(provaEsclusivo(altro, BYTE_CORSA_BREVE),
                  insieme ? EsitoBlocco::Occupato : EsitoBlocco::Preso);
        ASSERT_EQ(consegnaAmbitoCalcolo(), 0);
        EXPECT_EQ(provaEsclusivo(altro, BYTE_CORSA), EsitoBlocco::Preso);
        EXPECT_EQ(provaEsclusivo(altro, BYTE_CORSA_BREVE), EsitoBlocco::Preso);
        ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
    }
    close(altro);
}

}  // namespace
}  // namespace kal::isam
