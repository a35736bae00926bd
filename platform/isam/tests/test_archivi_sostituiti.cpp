// An archive that a run keeps open between its look-ups is replaced outside the record manager
// (another archive renamed onto its name, or one of the folders on its path swapped for another):
// the next open reads the archive that now stands under the name, not the one kept.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "archivio_prova.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"

namespace kal::isam {
namespace {

namespace fs = std::filesystem;
using prova::primoCodice;
using prova::record;

// An archive at `percorso` holding the one record `codice`, closed, with its log folded in.
void archivioCon(const std::string& percorso, const char* codice) {
    prova::costruisciCon(percorso, record(codice));
}

struct Sostituzione {
    const char* nome;
    // Below the test's folder: what is moved away, and what takes its place.
    const char* via;
    const char* alPosto;
};

class ArchivioSostituito : public ::testing::TestWithParam<Sostituzione> {};

TEST_P(ArchivioSostituito, LaRiaperturaNellAmbitoLeggeIlNuovo) {
    const Sostituzione& caso = GetParam();
    prova::CartellaProva cartella;
    const std::string radice = cartella.percorso("");
    const std::string arch = radice + "p/q/anagr";
    archivioCon(arch, "VECCHIO");
    // The replacement, built apart: the same archive with another record, at the place the case
    // moves it from.
    const std::string nuovo = radice + caso.alPosto;
    const std::string nuovoArchivio = std::string(caso.nome) == "file"
                                          ? nuovo
                                          : nuovo + arch.substr((radice + caso.via).size());
    archivioCon(nuovoArchivio, "NUOVO");

    ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
    // Opened and closed twice: the second open takes the kept archive back.
    EXPECT_EQ(primoCodice(arch), "VECCHIO");
    EXPECT_EQ(primoCodice(arch), "VECCHIO");
    if (std::string(caso.nome) == "file") {
        for (const char* coda : {".dat", ".idx"})
            fs::rename(nuovo + coda, arch + coda);
    } else {
        fs::rename(radice + caso.via, radice + caso.via + ".vecchia");
        fs::rename(nuovo, radice + caso.via);
    }
    EXPECT_EQ(primoCodice(arch), "NUOVO") << caso.nome;
    EXPECT_EQ(primoCodice(arch), "NUOVO") << caso.nome;
    EXPECT_EQ(chiudiAmbitoCalcolo(), 0);
}

// The replacement made by another process, whose end the run learns of; and, in the same
// process, while another handler owns the signal by which the kernel tells of the changes (the
// changes are then read at every open).
TEST(ArchivioSostituitoAltrove, DaUnAltroProcessoOConIlSegnaleAltrui) {
    for (const bool altroProcesso : {true, false}) {
        prova::CartellaProva cartella;
        const std::string radice = cartella.percorso("");
        const std::string arch = radice + "p/anagr", nuovo = radice + "p/altro";
        archivioCon(arch, "VECCHIO");
        archivioCon(nuovo, "NUOVO");
        struct sigaction prima {};
        if (!altroProcesso) {
            struct sigaction altrui {};
            altrui.sa_handler = [](int) {};
            sigemptyset(&altrui.sa_mask);
            ASSERT_EQ(sigaction(SIGURG, &altrui, &prima), 0);
        }
        ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
        EXPECT_EQ(primoCodice(arch), "VECCHIO");
        EXPECT_EQ(primoCodice(arch), "VECCHIO");
        const auto sostituisci = [&] {
            for (const char* coda : {".dat", ".idx"})
                fs::rename(nuovo + coda, arch + coda);
        };
        if (altroProcesso) {
            const pid_t figlio = fork();
            ASSERT_GE(figlio, 0);
            if (figlio == 0) {
                sostituisci();
                _exit(0);
            }
            int stato = 0;
            ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
        } else {
            sostituisci();
        }
        EXPECT_EQ(primoCodice(arch), "NUOVO") << (altroProcesso ? "processo" : "segnale");
        EXPECT_EQ(chiudiAmbitoCalcolo(), 0);
        if (!altroProcesso) sigaction(SIGURG, &prima, nullptr);
    }
}

// Two archives of one folder, each opened again and again in a scope, then within the same scope
// one replaced by another process, or the folder deleted and made again with both archives by
// another process: every open after the change reads what stands under the names.
TEST(ArchiviDiUnaCartella, NellAmbitoSiLeggeCioCheCEDopoOgniCambio) {
    for (const bool cartellaRifatta : {false, true}) {
        prova::CartellaProva radice;
        const std::string cartella = radice.percorso("0007");
        const std::string arch = cartella + "/dip", altro = cartella + "/tabe";
        archivioCon(arch, "PRIMO");
        archivioCon(altro, "ALTRO");
        ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
        for (int volta = 0; volta < 3; ++volta) {
            EXPECT_EQ(primoCodice(arch), "PRIMO");
            EXPECT_EQ(primoCodice(altro), "ALTRO");
        }
        const pid_t figlio = fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            if (cartellaRifatta) {
                fs::remove_all(cartella);
                archivioCon(altro, "NUOVO");
            }
            const std::string nuovo = radice.percorso("nuovo");
            archivioCon(nuovo, "SECONDO");
            for (const char* coda : {".dat", ".idx"})
                fs::rename(nuovo + coda, arch + coda);
            _exit(0);
        }
        int stato = 0;
        ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
        const char* come = cartellaRifatta ? "cartella" : "file";
        for (int volta = 0; volta < 2; ++volta) {
            EXPECT_EQ(primoCodice(arch), "SECONDO") << come;
            EXPECT_EQ(primoCodice(altro), cartellaRifatta ? "NUOVO" : "ALTRO") << come;
        }
        EXPECT_EQ(chiudiAmbitoCalcolo(), 0);
        rilasciaArchivio(arch.c_str());
        rilasciaArchivio(altro.c_str());
    }
}

// An archive the run asked for and did not find is there at the next open once it was made, by
// the run itself or by another process, in place or renamed onto its name, or with the folder
// that holds it; until then the answer stays "no such archive".
TEST(ArchivioMancante, CompareAllaProssimaAperturaDellAmbito) {
    struct Caso {
        const char* nome;
        bool altroProcesso;
        bool rinominato;
        bool cartellaNuova;
    };
    for (const Caso& caso : {Caso{"creato", false, false, false},
                             Caso{"rinominato", false, true, false},
                             Caso{"da un altro processo", true, true, false},
                             Caso{"con la sua cartella", false, false, true}}) {
        prova::CartellaProva cartella;
        const std::string radice = cartella.percorso("");
        fs::create_directories(radice + "p");
        const std::string arch = radice + (caso.cartellaNuova ? "p/nuova/anagr" : "p/anagr");
        ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
        EXPECT_EQ(primoCodice(arch), "errore 2") << caso.nome;
        EXPECT_EQ(primoCodice(arch), "errore 2") << caso.nome;
        const auto crea = [&] {
            if (!caso.rinominato) {
                archivioCon(arch, "NUOVO");
                return;
            }
            const std::string altrove = radice + "p/altrove";
            archivioCon(altrove, "NUOVO");
            for (const char* coda : {".dat", ".idx"})
                fs::rename(altrove + coda, arch + coda);
        };
        if (caso.altroProcesso) {
            const pid_t figlio = fork();
            ASSERT_GE(figlio, 0);
            if (figlio == 0) {
                crea();
                _exit(0);
            }
            int stato = 0;
            ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
        } else {
            crea();
        }
        EXPECT_EQ(primoCodice(arch), "NUOVO") << caso.nome;
        EXPECT_EQ(chiudiAmbitoCalcolo(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ArchivioSostituito,
    ::testing::Values(Sostituzione{"file", "p/q/anagr", "p/q/altro"},
                      Sostituzione{"cartella", "p/q", "altra_q"},
                      Sostituzione{"cartella_sopra", "p", "altra_p"}),
    [](const ::testing::TestParamInfo<Sostituzione>& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace kal::isam
