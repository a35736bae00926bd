// Files that are not archives, damaged archives and sidecars, bad descriptions, the C++ face's
// length check and the error list.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "archivio_prova.hpp"
#include "platform/core/cp1252.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/connessione.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"

namespace kal::isam {
namespace {

using prova::Record;
using prova::record;

void scriviFile(const std::string& percorso, const std::string& contenuto) {
    std::ofstream(percorso, std::ios::binary | std::ios::trunc) << contenuto;
}

struct CasoGuasto {
    const char* nome;
    std::function<void(const std::string&)> prepara;
    int atteso;
};

TEST(Robustezza, FileCheNonSonoArchiviOArchiviDanneggiati) {
    const CasoGuasto casi[] = {
        {"testo qualsiasi",
         [](const std::string& a) {
             std::string t;
             for (int i = 0; i < 200; ++i)
                 t += "questo non e' un archivio ";
             scriviFile(a + ".dat", t);
             scriviFile(a + ".idx", "niente");
         },
         ENONARCHIVIO},
        {"dat vuoto",
         [](const std::string& a) {
             scriviFile(a + ".dat", "");
             scriviFile(a + ".idx", "");
         },
         ENONARCHIVIO},
        {"database estraneo",
         [](const std::string& a) {
             sqlite3* db = nullptr;
             sqlite3_open((a + ".dat").c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE t(x); INSERT INTO t VALUES(1)", nullptr, nullptr,
                          nullptr);
             sqlite3_close(db);
             scriviFile(a + ".idx", "");
         },
         ENONARCHIVIO},
        {"dat troncato",
         [](const std::string& a) {
             prova::costruisci(a);
             const int fd = isamoo(a.c_str(), 'u', 'm');
             for (int i = 0; i < 3000; ++i) {
                 Record r = record(std::to_string(i).c_str(), i, "20240101", "1", "riempi");
                 isamwa(fd, r.b);
             }
             isamcl(fd);
             ASSERT_EQ(rilasciaArchivio(a.c_str()), 0);
             std::filesystem::resize_file(a + ".dat", std::filesystem::file_size(a + ".dat") / 2);
         },
         EDANNEGGIATO},
        {"idx con un byte cambiato",
         [](const std::string& a) {
             prova::costruisci(a);
             std::fstream f(a + ".idx", std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(30);
             f.put('\x7f');
         },
         EINDICE},
        {"idx vuoto",
         [](const std::string& a) {
             prova::costruisci(a);
             scriviFile(a + ".idx", "");
         },
         EINDICE},
        {"idx di un altro archivio",
         [](const std::string& a) {
             prova::costruisci(a);
             const DescrizioneChiave d = prova::chiave(false, {{PARTE_CARATTERI, 0, 4}});
             const std::string altro = a + "_altro";
             ASSERT_EQ(ais_build(altro.c_str(), 10, 0, &d, 1, 'C'), 0);
             std::filesystem::copy_file(altro + ".idx", a + ".idx",
                                        std::filesystem::copy_options::overwrite_existing);
         },
         EINDICE},
    };
    prova::CartellaProva cartella;
    int n = 0;
    for (const CasoGuasto& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string a = cartella.percorso("guasto" + std::to_string(n++));
        c.prepara(a);
        EXPECT_EQ(isamoo(a.c_str(), 'r', 'm'), -1);
        EXPECT_EQ(get_iserrno(), c.atteso);
    }
}

TEST(Robustezza, DescrizioniDiChiaveNonValide) {
    using prova::chiave;
    DescrizioneChiave undici = chiave(false, {{PARTE_CARATTERI, 0, 1}});
    undici.numeroParti = 11;
    const DescrizioneChiave casi[] = {
        undici,
        chiave(false, {}),
        chiave(false, {{PARTE_CARATTERI, 30, 3}}),  // past the end of the record
        chiave(false, {{PARTE_CARATTERI, -1, 2}}),
        chiave(false, {{PARTE_INTERO, 0, 4}}),  // an integer part is 2 bytes
        chiave(false, {{PARTE_LUNGO, 0, 2}}),   // a long part is 4 bytes
        chiave(false, {{PARTE_DECIMALE, 0, 17}}),
        chiave(false, {{7, 0, 2}}),
    };
    prova::CartellaProva cartella;
    const std::string a = cartella.percorso("descr");
    for (const DescrizioneChiave& d : casi) {
        EXPECT_EQ(ais_build(a.c_str(), prova::LUNGHEZZA, 0, &d, 1, 'C'), -1);
        EXPECT_EQ(get_iserrno(), EDESCRIZIONE);
    }
    const DescrizioneChiave buona = chiave(false, {{PARTE_CARATTERI, 0, 8}});
    EXPECT_EQ(ais_build(a.c_str(), prova::LUNGHEZZA, 0, &buona, 0, 'C'), -1);
    EXPECT_EQ(ais_build(a.c_str(), 0, 0, &buona, 1, 'C'), -1);
    EXPECT_EQ(get_iserrno(), ELUNGHEZZA);
    EXPECT_EQ(isamoo(a.c_str(), 'r', 'm'), -1);
    EXPECT_EQ(get_iserrno(), ENOENT_ARCHIVIO);
}

TEST(Robustezza, RicostruzioneSvuotaTogliLeCompagneEAttendeIlRilascio) {
    prova::CartellaProva cartella;
    const std::string a = cartella.percorso("ricostr");
    prova::costruisci(a);
    const int fd = isamoo(a.c_str(), 'u', 'm');
    Record r = record("X");
    ASSERT_EQ(isamwa(fd, r.b), 0);
    const DescrizioneChiave d = prova::chiave(false, {{PARTE_CARATTERI, 0, 8}});
    EXPECT_EQ(ais_build(a.c_str(), prova::LUNGHEZZA, 0, &d, 1, 'C'), -1);  // still open
    EXPECT_EQ(get_iserrno(), EFLOCKED);
    EXPECT_EQ(rilasciaArchivio(a.c_str()), -1);
    isamcl(fd);
    ASSERT_EQ(rilasciaArchivio(a.c_str()), 0);
    // A journal left by a crash must not be played into the new archive.
    scriviFile(a + ".dat-journal", "avanzo");
    ASSERT_EQ(ais_build(a.c_str(), prova::LUNGHEZZA, 0, &d, 1, 'C'), 0);
    EXPECT_FALSE(std::filesystem::exists(a + ".dat-journal"));
    const int nuovo = isamoo(a.c_str(), 'r', 'm');
    ASSERT_GE(nuovo, 0) << get_iserrno();
    EXPECT_EQ(get_numrecords(nuovo), 0);
    int16_t chiavi = 0;
    ais_indexinfo(nuovo, &chiavi, 0);
    EXPECT_EQ(chiavi, 1);
    isamcl(nuovo);
}

int fileAperti() {
    int n = 0;
    for (const auto& voce : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)voce;
        ++n;
    }
    return n;
}

TEST(Robustezza, LeConnessioniInattiveRestanoEntroUnLimite) {
    // The bound leaves half of the process's descriptors to the rest of the program.
    const int massimo = massimoConnessioniInattive();
    struct rlimit limite {};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limite), 0);
    EXPECT_GE(massimo, 32);
    EXPECT_LE(massimo, 256);
    if (limite.rlim_cur != RLIM_INFINITY && massimo > 32) {
        EXPECT_LE(static_cast<rlim_t>(3 * massimo), limite.rlim_cur / 2);
    }
    prova::CartellaProva cartella;
    const int prima = fileAperti();
    for (int i = 0; i < massimo + 40; ++i) {
        const std::string a = cartella.percorso("ditta" + std::to_string(i));
        prova::costruisci(a);
        const int fd = isamoo(a.c_str(), 'u', 'm');
        ASSERT_GE(fd, 0) << i << " " << get_iserrno();
        Record r = record("X");
        ASSERT_EQ(isamwa(fd, r.b), 0);
        isamcl(fd);
    }
    // Each pooled connection keeps its database, log and shared-memory files open.
    EXPECT_LE(fileAperti() - prima, 3 * massimo + 4);
    // The first archives' connections were closed: their logs went into the .dat files.
    EXPECT_FALSE(std::filesystem::exists(cartella.percorso("ditta0.dat-wal")));
    const int fd = isamoo(cartella.percorso("ditta0").c_str(), 'r', 'm');
    Record r = record("X");
    EXPECT_EQ(isamrk(fd, r.b, 0), 0);
    isamcl(fd);
}

TEST(ArchivioAperto, RifiutaRecordDiLunghezzaErrataEChiudeAllaFine) {
    prova::CartellaProva cartella;
    const std::string a = cartella.percorso("faccia");
    prova::costruisci(a);
    {
        ArchivioAperto arch(a, 'u', 'm');
        ASSERT_TRUE(arch);
        EXPECT_EQ(arch.lunghezzaRecord(), prova::LUNGHEZZA);
        std::vector<char> corto(prova::LUNGHEZZA - 1, ' '), lungo(prova::LUNGHEZZA + 1, ' ');
        EXPECT_EQ(arch.aggiungi(corto), ELUNGHEZZA);
        EXPECT_EQ(arch.leggiPrimo(lungo), ELUNGHEZZA);
        EXPECT_EQ(get_numrecords(arch.handle()), 0);
        Record r = record("GIUSTO");
        EXPECT_EQ(arch.aggiungi(r.b), 0);
        EXPECT_EQ(arch.aggiungi(r.b), EDUPL);
        Record letto = record("GIUSTO");
        EXPECT_EQ(arch.leggiEsatto(letto.b), 0);
        EXPECT_EQ(arch.selezionaChiave(9), ENOCHIAVE);
    }
    const int x = isamoo(a.c_str(), 'u', 'x');  // the guard closed its handle
    EXPECT_GE(x, 0);
    isamcl(x);
    ArchivioAperto manca(cartella.percorso("nessuno"), 'r', 'm');
    EXPECT_FALSE(manca);
    EXPECT_EQ(manca.errore(), ENOENT_ARCHIVIO);
}

TEST(ElencoErrori, UnaRigaPerNumeroComeLeggonoIMessaggi) {
    const std::string elenco = elencoErrori();
    std::istringstream righe(elenco);
    std::string riga;
    std::vector<int> numeri;
    while (std::getline(righe, riga)) {
        const size_t spazio = riga.find(' ');
        ASSERT_NE(spazio, std::string::npos) << riga;
        numeri.push_back(std::stoi(riga.substr(0, spazio)));
        EXPECT_EQ(core::cp1252AUtf8(riga.substr(spazio + 1)), testoErrore(numeri.back()));
    }
    EXPECT_EQ(numeri.size(), tabellaErrori().size());
    EXPECT_TRUE(std::is_sorted(numeri.begin(), numeri.end()));
    EXPECT_EQ(std::adjacent_find(numeri.begin(), numeri.end()), numeri.end());
    EXPECT_NE(elenco.find("2 Archivio inesistente\n"), std::string::npos);
    EXPECT_NE(elenco.find("141 Record bloccato da un altro utente\n"), std::string::npos);
    // The list file holds the suite's code page: one byte for "è".
    EXPECT_NE(elenco.find("151 Il file non \xe8 un archivio\n"), std::string::npos);
    EXPECT_STREQ(testoErrore(999), "Errore sconosciuto");
}

}  // namespace
}  // namespace kal::isam
