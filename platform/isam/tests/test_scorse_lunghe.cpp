// Long walks on a unique key: each step of the read-ahead goes on from the record the walk stands
// on and rebuilds the key bytes from the records. Every record is seen once, in key order, with
// the archive changed at any record of the walk; an archive whose records no longer match their
// index ends the walk with 152, never with a record passed over or served twice.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "archivio_prova.hpp"
#include "figlio_prova.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/connessione.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"

namespace kal::isam {
namespace {

using prova::Figlio;
using prova::Record;
using prova::record;

constexpr int RECORD = 300;

std::string codice(int n) {
    char c[9];
    std::snprintf(c, sizeof c, "R%04d", n);
    return c;
}
std::string codiceDi(int i) {
    return codice(i * 2);
}

// An archive of RECORD records with even codes R0000, R0002, ..., each noting its own number.
std::string archivioDiProva(const prova::CartellaProva& cartella) {
    const std::string a = cartella.percorso("lungo");
    prova::costruisci(a);
    const int fd = isamoo(a.c_str(), 'u', 'm');
    EXPECT_GE(fd, 0);
    for (int i = 0; i < RECORD; ++i) {
        Record r = record(codiceDi(i).c_str(), 0, "20240101", "1", std::to_string(i).c_str());
        EXPECT_EQ(isamwa(fd, r.b), 0) << get_iserrno();
    }
    isamcl(fd);
    return a;
}

// The records' notes in the order of a walk forward on the code, and how it ended.
std::vector<std::string> scorri(int fd, int& esito, bool indietro = false) {
    std::vector<std::string> v;
    Record r;
    int rc = indietro ? isamrl(fd, r.b, 0) : isamrf(fd, r.b, 0);
    for (; rc == 0; rc = indietro ? isamrp(fd, r.b, 0) : isamrn(fd, r.b, 0))
        v.push_back(prova::nota(r));
    esito = get_iserrno();
    return v;
}

std::vector<std::string> numeri(int da, int a) {
    std::vector<std::string> v;
    for (int i = da; i < a; ++i)
        v.push_back(std::to_string(i));
    return v;
}

// Records 1, 5, 13, 29, 61 and 125 are the last of their read-ahead (two records, then four, eight
// and so on; from 32 on without the key column); 40 and 100 lie within one. After the walk stands
// on each, another handle or another process adds a record after it, rewrites the next or deletes
// it.
TEST(ScorseLunghe, OgniRecordUnaVoltaConLArchivioCambiatoAOgniPasso) {
    struct Caso {
        int dopo;
        int azione;  // 0 add, 1 rewrite, 2 delete
        bool altroProcesso;
    };
    std::vector<Caso> casi;
    for (int dopo : {1, 5, 13, 29, 40, 61, 100, 125})
        for (int azione : {0, 1, 2})
            for (bool altro : {false, true})
                casi.push_back({dopo, azione, altro});
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.dopo) + " " + std::to_string(c.azione) +
                     (c.altroProcesso ? " altro processo" : " stesso processo"));
        prova::CartellaProva cartella;
        const std::string a = archivioDiProva(cartella);
        const int fd = isamoo(a.c_str(), 'u', 'm');
        ASSERT_GE(fd, 0);
        // The record after the one stood on: a new code between the two, or the next one.
        const std::string dopo = c.azione == 0 ? codice(c.dopo * 2 + 1) : codiceDi(c.dopo + 1);
        const Record cambiato = record(dopo.c_str(), 0, "20240101", "1", "cambiato");
        const auto agisci = [&]() {
            const int h = isamoo(a.c_str(), 'u', 'm');
            if (h < 0) return 1;
            Record r = cambiato;
            const int rc = c.azione == 0   ? isamwa(h, r.b)
                           : c.azione == 1 ? isamrw(h, r.b)
                                           : isamdr(h, r.b);
            isamcl(h);
            return rc == 0 ? 0 : 2;
        };
        std::vector<std::string> letti;
        Record r;
        int rc = isamrf(fd, r.b, 0);
        for (int i = 0; rc == 0; ++i, rc = isamrn(fd, r.b, 0)) {
            letti.push_back(prova::nota(r));
            if (i != c.dopo) continue;
            if (c.altroProcesso) {
                Figlio figlio([&](Figlio&) { return agisci(); });
                ASSERT_EQ(figlio.attendi(), 0);
            } else {
                ASSERT_EQ(agisci(), 0);
            }
        }
        EXPECT_EQ(get_iserrno(), ENOCURR);
        std::vector<std::string> attesi = numeri(0, c.dopo + 1);
        if (c.azione != 2) attesi.push_back("cambiato");
        for (const std::string& n : numeri(c.dopo + (c.azione == 0 ? 1 : 2), RECORD))
            attesi.push_back(n);
        EXPECT_EQ(letti, attesi);
        isamcl(fd);
    }
}

// A walk turning back at the last record of a read-ahead, and at one within it, goes back over
// every record before it once.
TEST(ScorseLunghe, IlRitornoDaOgniRecordRendeQuelliPrimaInOrdine) {
    prova::CartellaProva cartella;
    const std::string a = archivioDiProva(cartella);
    const int fd = isamoo(a.c_str(), 'u', 'm');
    ASSERT_GE(fd, 0);
    for (int fino : {1, 5, 29, 40, 253}) {
        SCOPED_TRACE(fino);
        Record r;
        ASSERT_EQ(isamrf(fd, r.b, 0), 0);
        for (int i = 0; i < fino; ++i)
            ASSERT_EQ(isamrn(fd, r.b, 0), 0) << get_iserrno();
        ASSERT_EQ(prova::nota(r), std::to_string(fino));
        std::vector<std::string> indietro;
        while (isamrp(fd, r.b, 0) == 0)
            indietro.insert(indietro.begin(), prova::nota(r));
        EXPECT_EQ(get_iserrno(), ENOCURR);
        EXPECT_EQ(indietro, numeri(0, fino));
        // And forward again from the first.
        std::vector<std::string> avanti;
        while (isamrn(fd, r.b, 0) == 0)
            avanti.push_back(prova::nota(r));
        EXPECT_EQ(avanti, numeri(1, RECORD));
    }
    isamcl(fd);
}

// In a run, a walk's first records come from the run's snapshot, which began before another
// process deleted the record the walk then stands on; the run's commit ends the snapshot. The
// walk goes on after that record, as after any change, and finds nothing wrong.
TEST(ScorseLunghe, NellaCorsaIRecordDiUnaFotografiaPassataNonSembranoUnGuasto) {
    prova::CartellaProva cartella;
    const std::string a = archivioDiProva(cartella);
    ASSERT_EQ(iniziaAmbitoCalcolo({cartella.percorso("")}), 0);
    const int fd = isamoo(a.c_str(), 'r', 'm');
    ASSERT_GE(fd, 0);
    Record r = record(codiceDi(200).c_str());
    ASSERT_EQ(isamrk(fd, r.b, 0), 0);  // the snapshot begins
    Figlio figlio([&](Figlio&) {
        const int h = isamoo(a.c_str(), 'u', 'm');
        Record tolto = record(codiceDi(1).c_str());
        return h >= 0 && isamdr(h, tolto.b) == 0 ? 0 : 1;
    });
    ASSERT_EQ(figlio.attendi(), 0);
    std::vector<std::string> letti;
    ASSERT_EQ(isamrf(fd, r.b, 0), 0);
    letti.push_back(prova::nota(r));
    ASSERT_EQ(isamrn(fd, r.b, 0), 0);
    letti.push_back(prova::nota(r));
    ASSERT_EQ(consegnaAmbitoCalcolo(), 0);
    while (isamrn(fd, r.b, 0) == 0)
        letti.push_back(prova::nota(r));
    EXPECT_EQ(get_iserrno(), ENOCURR);
    EXPECT_EQ(letti, numeri(0, RECORD));
    isamcl(fd);
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
}

// Records read ahead in a run's snapshot that another process's change had passed are served only
// while that snapshot lasts: once the run commits, the walk goes on over the archive as it is and
// never hands out a record deleted before the commit.
TEST(ScorseLunghe, DopoLaConsegnaLaScorsaNonDaIRecordDellaFotografia) {
    prova::CartellaProva cartella;
    const std::string a = archivioDiProva(cartella);
    ASSERT_EQ(iniziaAmbitoCalcolo({cartella.percorso("")}), 0);
    const int fd = isamoo(a.c_str(), 'r', 'm');
    ASSERT_GE(fd, 0);
    Record r = record(codiceDi(200).c_str());
    ASSERT_EQ(isamrk(fd, r.b, 0), 0);  // the snapshot begins
    Figlio figlio([&](Figlio&) {
        const int h = isamoo(a.c_str(), 'u', 'm');
        if (h < 0) return 1;
        for (int i : {3, 5, 6}) {
            Record tolto = record(codiceDi(i).c_str());
            if (isamdr(h, tolto.b) != 0) return 1;
        }
        return 0;
    });
    ASSERT_EQ(figlio.attendi(), 0);
    // Within the snapshot the walk reads the archive as it was when the snapshot began.
    std::vector<std::string> letti;
    ASSERT_EQ(isamrf(fd, r.b, 0), 0);
    letti.push_back(prova::nota(r));
    for (int i = 1; i <= 2; ++i) {
        ASSERT_EQ(isamrn(fd, r.b, 0), 0);
        letti.push_back(prova::nota(r));
    }
    EXPECT_EQ(letti, numeri(0, 3));
    ASSERT_EQ(consegnaAmbitoCalcolo(), 0);
    letti.clear();
    while (isamrn(fd, r.b, 0) == 0)
        letti.push_back(prova::nota(r));
    EXPECT_EQ(get_iserrno(), ENOCURR);
    std::vector<std::string> attesi = numeri(3, RECORD);
    std::erase_if(attesi, [](const std::string& n) { return n == "3" || n == "5" || n == "6"; });
    EXPECT_EQ(letti, attesi);
    isamcl(fd);
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
}

// The archive's records changed behind the record manager: a record whose code no longer matches
// its key, above or below it, and two records swapped. A walk that meets one past its first blocks
// (of 2, 4, 8 and 16 records, read with their key bytes) ends with 152 having served the records
// before the damaged one once each, in order; within those blocks it serves every record once.
// It never passes one over.
TEST(ScorseLunghe, UnArchivioIlCuiIndiceNonCorrispondeAiRecordFermaLaScorsaCon152) {
    struct Caso {
        const char* nome;
        int riga;      // the record changed (its number)
        int comeRiga;  // the code it takes: that record's
        bool scambia;  // and that record takes the code and note of `riga`
        bool neiPrimi;  // going forward, the walk meets it in its first blocks
    };
    const Caso casi[] = {
        {"codice piu' alto, ultimo di una lettura", 61, 65, false, false},
        {"codice piu' alto, dentro una lettura", 40, 47, false, false},
        {"codice piu' basso, ultimo di una lettura", 125, 120, false, false},
        {"codice piu' basso, dentro una lettura", 100, 95, false, false},
        {"due record scambiati", 200, 201, true, false},
        {"codice piu' alto nei primi blocchi", 5, 9, false, true},
    };
    for (const Caso& c : casi) {
        for (bool indietro : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (indietro ? " indietro" : " avanti"));
            prova::CartellaProva cartella;
            const std::string a = archivioDiProva(cartella);
            ASSERT_EQ(rilasciaArchivio(a.c_str()), 0);
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open((a + ".dat").c_str(), &db), SQLITE_OK);
            // Records were added in code order: the record number i has the id i + 1.
            const auto riscrivi = [&](int riga, const std::string& codice, int nota) {
                Record r = record(codice.c_str(), 0, "20240101", "1", std::to_string(nota).c_str());
                sqlite3_stmt* s = nullptr;
                ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE rec SET dati = ?1 WHERE id = ?2", -1, &s,
                                             nullptr),
                          SQLITE_OK);
                sqlite3_bind_blob(s, 1, r.b, sizeof r.b, SQLITE_TRANSIENT);
                sqlite3_bind_int(s, 2, riga + 1);
                EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
                EXPECT_EQ(sqlite3_changes(db), 1);
                sqlite3_finalize(s);
            };
            if (c.scambia) {
                riscrivi(c.riga, codiceDi(c.comeRiga), c.comeRiga);
                riscrivi(c.comeRiga, codiceDi(c.riga), c.riga);
            } else {
                riscrivi(c.riga, codiceDi(c.comeRiga), c.riga);
            }
            sqlite3_close(db);

            const int fd = isamoo(a.c_str(), 'r', 'm');
            ASSERT_GE(fd, 0) << get_iserrno();
            int esito = 0;
            std::vector<std::string> letti = scorri(fd, esito, indietro);
            isamcl(fd);
            // What the walk served: records from its start on, once each, in the index's order
            // (the damaged records as they stand), and none of those after the first damaged.
            std::vector<std::string> ordine = numeri(0, RECORD);
            if (c.scambia) std::swap(ordine[c.riga], ordine[c.comeRiga]);
            if (indietro) std::reverse(ordine.begin(), ordine.end());
            if (c.neiPrimi && !indietro) {
                EXPECT_EQ(esito, ENOCURR);
                EXPECT_EQ(letti, ordine);
                continue;
            }
            EXPECT_EQ(esito, EDANNEGGIATO);
            ASSERT_LE(letti.size(), ordine.size());
            EXPECT_EQ(letti, std::vector<std::string>(ordine.begin(), ordine.begin() + letti.size()));
            const int primo = c.scambia ? std::min(c.riga, c.comeRiga) : c.riga;
            const int ultimo = c.scambia ? std::max(c.riga, c.comeRiga) : c.riga;
            const size_t primoGuasto = static_cast<size_t>(indietro ? RECORD - 1 - ultimo : primo);
            EXPECT_LE(letti.size(), primoGuasto + 1);
        }
    }
}

// The rows the record manager's blocks read after the first of each statement, counted by its
// observer: what a walk reads ahead.
long righeAnticipate = 0;
void contaRigheAnticipate(sqlite3_stmt*, bool prosegue) {
    if (prosegue) ++righeAnticipate;
}

// Groups of records that an engine walks in turn, as it walks each payslip's lines: codes "Gnn-"
// followed by the record's number in its group. Each group walked (1, 3, 5, ...) has one of sixty
// records after it that no walk takes (as a walk that finds the record it stands on again goes
// on with its read-ahead); "G99" ends the archive.
std::string codiceGruppo(int gruppo, int n) {
    char c[32];
    std::snprintf(c, sizeof c, "G%02d-%03d", gruppo, n);
    return c;
}
std::string archivioAGruppi(const prova::CartellaProva& cartella,
                            const std::vector<int>& lunghezze) {
    const std::string a = cartella.percorso("gruppi");
    prova::costruisci(a);
    const int fd = isamoo(a.c_str(), 'u', 'm');
    EXPECT_GE(fd, 0);
    for (size_t g = 0; g < lunghezze.size(); ++g) {
        const int gruppo = 2 * static_cast<int>(g) + 1;
        for (int n = 0; n < lunghezze[g] + 60; ++n) {
            Record r = record(codiceGruppo(n < lunghezze[g] ? gruppo : gruppo + 1, n).c_str());
            EXPECT_EQ(isamwa(fd, r.b), 0) << get_iserrno();
        }
    }
    Record ultimo = record("G99");
    EXPECT_EQ(isamwa(fd, ultimo.b), 0) << get_iserrno();
    isamcl(fd);
    return a;
}
// The walk over group `gruppo` from its first record by key, as far as the first record past
// it: the codes of the group's records it served.
std::vector<std::string> scorriGruppo(int fd, int gruppo) {
    std::vector<std::string> v;
    char inizio[16];
    std::snprintf(inizio, sizeof inizio, "G%02d", gruppo);
    Record r = record(inizio);
    for (int rc = isamrg(fd, r.b, 0); rc == 0 && prova::codice(r).starts_with(inizio);
         rc = isamrn(fd, r.b, 0))
        v.push_back(prova::codice(r));
    return v;
}
std::vector<std::string> codiciGruppo(int gruppo, int lunghezza) {
    std::vector<std::string> v;
    for (int n = 0; n < lunghezza; ++n)
        v.push_back(codiceGruppo(gruppo, n));
    return v;
}

// A walk reads at once as many records as the shorter of the last two walks on its key handed
// out, and past them grows again from two: walks of about the same length in turn read ahead
// about what they hand out, not up to twice as much. Every walk serves its group's records once,
// in order.
TEST(ScorseRipetute, UnaScorsaLeggeQuantoLeUltimeDueSulLaChiave) {
    struct Caso {
        const char* nome;
        std::vector<int> lunghezze;  // of the groups walked in turn; the last one is measured
        long anticipate;             // the records the last walk's blocks read
    };
    const Caso casi[] = {
        // Two, four, eight, sixteen and thirty-two for the forty records after the first (the
        // last block reads the record the walk stands on again first).
        {"la prima scorsa", {40}, 63},
        {"la seconda, con una sola prima", {40, 40}, 63},
        {"dopo due lunghe uguali", {40, 40, 40}, 40},
        {"poco piu' lunga: poi due e quattro", {40, 40, 45}, 46},
        {"dopo una corta: la corta, poi due, quattro, otto, sedici", {40, 10, 40}, 40},
        {"corta dopo due lunghe", {40, 40, 10}, 40},
        // Walks of one record, that stop at the record after it: after two of them the next
        // walk's second read takes that record alone, reading none ahead; a longer walk then
        // grows from it as from a first block, reading no more than a first walk.
        {"dopo due di un record", {1, 1, 1}, 0},
        {"la seconda di un record, con una sola prima", {1, 1}, 2},
        {"lunga dopo due di un record: uno, poi due, quattro...", {1, 1, 40}, 63},
        // Thirty-two with their key bytes, then the other sixty-eight after the record read
        // again, as a walk grown that long reads them.
        {"lunghe: le prime con le chiavi, le altre dal record", {100, 100, 100}, 32 + 69},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::CartellaProva cartella;
        const std::string a = archivioAGruppi(cartella, c.lunghezze);
        const int fd = isamoo(a.c_str(), 'r', 'm');
        ASSERT_GE(fd, 0) << get_iserrno();
        for (size_t g = 0; g < c.lunghezze.size(); ++g) {
            const int gruppo = 2 * static_cast<int>(g) + 1;
            righeAnticipate = 0;
            impostaOsservatoreIstruzioni(contaRigheAnticipate);
            EXPECT_EQ(scorriGruppo(fd, gruppo), codiciGruppo(gruppo, c.lunghezze[g]));
            impostaOsservatoreIstruzioni(nullptr);
        }
        EXPECT_EQ(righeAnticipate, c.anticipate);
        isamcl(fd);
    }
}

// Walks that the archive's changes cut short at every record, and short walks of another handle
// between the steps of a long one, leave the next walks reading ahead a few records at a time.
TEST(ScorseRipetute, LeScorseInterrotteONascosteInUnaLungaNonGonfianoLeSeguenti) {
    prova::CartellaProva cartella;
    const std::string a = archivioAGruppi(cartella, std::vector<int>(10, 2));
    const int lunga = isamoo(a.c_str(), 'u', 'm');
    const int breve = isamoo(a.c_str(), 'r', 'm');
    ASSERT_GE(lunga, 0);
    ASSERT_GE(breve, 0);
    // Twice over the archive, each record rewritten as it is reached.
    for (int volta = 0; volta < 2; ++volta) {
        int n = 0;
        Record r;
        for (int rc = isamrf(lunga, r.b, 0); rc == 0; rc = isamrn(lunga, r.b, 0), ++n)
            ASSERT_EQ(isamrw(lunga, r.b), 0) << get_iserrno();
        EXPECT_EQ(n, 621);
    }
    righeAnticipate = 0;
    impostaOsservatoreIstruzioni(contaRigheAnticipate);
    EXPECT_EQ(scorriGruppo(breve, 1), codiciGruppo(1, 2));
    impostaOsservatoreIstruzioni(nullptr);
    EXPECT_EQ(righeAnticipate, 2);
    // A walk over the whole archive, and the walk of the group it stands in after each step
    // within a group of two.
    std::vector<std::string> tutti;
    Record r;
    long brevi = 0, anticipateBrevi = 0;
    for (int rc = isamrf(lunga, r.b, 0); rc == 0; rc = isamrn(lunga, r.b, 0)) {
        tutti.push_back(prova::codice(r));
        const int gruppo = std::atoi(prova::codice(r).c_str() + 1);
        if (gruppo % 2 == 0 || gruppo > 20) continue;
        righeAnticipate = 0;
        impostaOsservatoreIstruzioni(contaRigheAnticipate);
        EXPECT_EQ(scorriGruppo(breve, gruppo), codiciGruppo(gruppo, 2));
        impostaOsservatoreIstruzioni(nullptr);
        ++brevi;
        anticipateBrevi += righeAnticipate;
    }
    ASSERT_EQ(tutti.size(), 621u);
    EXPECT_EQ(tutti.back(), "G99");
    EXPECT_EQ(anticipateBrevi, 2 * brevi);
    isamcl(breve);
    isamcl(lunga);
}

}  // namespace
}  // namespace kal::isam
