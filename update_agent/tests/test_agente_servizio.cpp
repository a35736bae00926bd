// The agent run end to end: the program copied into a product's installation, started as the
// suite starts it, against a fake update service on localhost.

#include "albero_prova.hpp"
#include "servizio_finto.hpp"
#include "update_agent/archivio_aggiornamenti.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <future>

namespace kal::update::prova {
namespace {

using nlohmann::json;

QueueEntry Voce(const fs::path& pacchetto, const std::string& stato, const std::string& chiave,
                const std::string& documento = {}) {
    QueueEntry v(ELEMENTI_VOCE_CODA);
    v[0] = pacchetto.string();
    v[1] = "Aggiornamento " + chiave;
    v[2] = chiave;
    v[3] = "24.1." + chiave;
    v[6] = documento;
    v[7] = stato;
    v[9] = "Descrizione estesa " + chiave;
    return v;
}

json Stato(const AlberoAgente& a) {
    return json::parse(LeggiFile(a.FileStato()));
}

void PuntaAlServizio(AlberoAgente& a, const ServizioFinto& s, const std::string& extra = {}) {
    a.ScriviVokCfg("SERVER=127.0.0.1\r\nSERVERPORT=" + std::to_string(s.Porta()) +
                   "\r\nPRODUCTCODE=PEL\r\nCLIENTCODE=4711\r\nVOKPRODUCTCODE=PELVOK\r\n"
                   "VOKMODE=1\r\nLINECODE=PAGHE\r\nEXTENSION=PEL\r\n" +
                   extra);
}

// The service's shared folder after a download set: two packages (one with its document), the
// list files, the report and the marker.
std::vector<QueueEntry> DueScaricati(const AlberoAgente& a) {
    CreaPacchetto(a.cartellaProdotto / "upd_A0000000001.zip", "A0000000001");
    CreaPacchetto(a.cartellaProdotto / "upd_B0000000002.zip", "B0000000002");
    ScriviFile(a.cartellaProdotto / "upd_A0000000001.pdf", "%PDF-1.4 note di rilascio");
    for (const char* n : {"elenco.dav", "lista", "rep.log"})
        ScriviFile(a.cartellaProdotto / n, std::string("servizio: ") + n);
    ScriviFile(a.cartellaProdotto / "Tvnet.ok", "");
    return {Voce(a.cartellaProdotto / "upd_A0000000001.zip", "1", "A0000000001",
                 (a.cartellaProdotto / "upd_A0000000001.pdf").string()),
            Voce(a.cartellaProdotto / "upd_B0000000002.zip", "1", "B0000000002")};
}

// Runs that stop before the service is asked: the exit code and no state file.
TEST(AgenteServizio, UscitePrimaDelServizioNonScrivonoStato) {
    struct Caso {
        const char* nome;
        std::function<void(AlberoAgente&)> prepara;
        std::string argomenti;
        int codice;
    };
    const std::vector<Caso> casi = {
        {"senza P=", [](AlberoAgente&) {}, "AUTO", -2},
        {"senza vok.cfg", [](AlberoAgente& a) { fs::remove(a.server / "tvpc" / "vok.cfg"); },
         "P=PEL AUTO", -3},
        {"HIT", [](AlberoAgente&) {}, "P=PEL HIT", -98},
    };
    for (const Caso& c : casi) {
        AlberoAgente a;
        c.prepara(a);
        EXPECT_EQ(a.Esegui(c.argomenti), c.codice) << c.nome;
        EXPECT_FALSE(fs::exists(a.FileStato())) << c.nome;
    }
    AlberoAgente a;
    a.Esegui("AUTO");
    EXPECT_NE(a.Log().find("Inizializzazione prodotto Fallita"), std::string::npos);
}

// Failures of the service: the exit code, the state reached and the texts of the state file.
TEST(AgenteServizio, ServizioNonUsabile) {
    {
        AlberoAgente a;
        a.ScriviVokCfg("SERVERPORT=1\r\nCLIENTCODE=4711\r\nVOKPRODUCTCODE=PELVOK\r\nVOKMODE=1\r\n");
        EXPECT_EQ(a.Esegui("P=PEL"), -8);
        const json s = Stato(a);
        EXPECT_EQ(s["upgrade_state"], 2);
        EXPECT_EQ(s["vok_state"]["ServiceAddress"], "");
        EXPECT_EQ(s["last_error"], "Server Update Service non reperito/settato");
        EXPECT_EQ(s["vok_state"]["ConnectionError"], "Server Update Service non reperito/settato");
    }
    {
        AlberoAgente a;
        CopioneServizio copione;
        copione.statoPing = 5;
        ServizioFinto servizio(copione);
        PuntaAlServizio(a, servizio);
        EXPECT_EQ(a.Esegui("P=PEL"), -9);
        const json s = Stato(a);
        const std::string indirizzo = "127.0.0.1:" + std::to_string(servizio.Porta());
        EXPECT_EQ(s["vok_state"]["ConnectionError"], "Ping a  " + indirizzo + " fallito, status=5");
        EXPECT_EQ(s["last_error"], "Non \xc3\xa8 stato possibile contattare il servizio su " +
                                       indirizzo +
                                       ". Verificare che servizio Update Service sia "
                                       "correttamente in esecuzione.");
    }
    {
        AlberoAgente a;
        ServizioFinto servizio(CopioneServizio{});
        PuntaAlServizio(a, servizio);
        // A proxy of the environment, with its password, is neither used nor written anywhere.
        ::setenv("http_proxy", "http://utente:segreta@127.0.0.1:9", 1);
        EXPECT_EQ(a.Esegui("P=PEL"), -10);
        ::unsetenv("http_proxy");
        EXPECT_EQ(a.Log().find("segreta"), std::string::npos);
        EXPECT_EQ(LeggiFile(a.FileStato()).find("segreta"), std::string::npos);
        EXPECT_EQ(Stato(a)["upgrade_state"], 3);
        EXPECT_EQ(Stato(a)["last_error"], "Cartella ZOShare non impostata.");
    }
    {
        // The installed-module description cannot be read.
        AlberoAgente a;
        fs::remove(a.server / "ETC" / "install.config");
        EXPECT_EQ(a.Esegui("P=PEL"), -6);
        EXPECT_EQ(Stato(a)["upgrade_state"], 1);
        EXPECT_EQ(Stato(a)["last_error"],
                  "Si \xc3\xa8 verificato un problema in ricerca informazioni prodotto. ");
    }
    {
        // The service refuses the versions: logged, and the run goes on to its end.
        AlberoAgente a;
        CopioneServizio copione;
        copione.cartellaCondivisa = a.condivisa.string();
        copione.esitoVersioni = -1;
        ServizioFinto servizio(copione);
        PuntaAlServizio(a, servizio);
        EXPECT_EQ(a.Esegui("P=PEL"), 0);
        const json s = Stato(a);
        EXPECT_EQ(s["upgrade_state"], 99);
        EXPECT_EQ(s["found"], 0);
        EXPECT_EQ(s["publish_result"], 0);
        EXPECT_EQ(s["vok_state"]["CustomerCode"], 4711);
        EXPECT_EQ(s["vok_state"]["ZoShareFolder"], a.cartellaProdotto.string());
        const std::string log = a.Log();
        EXPECT_NE(log.find("VOKSetProductVersion fallita. Esito(-1)"), std::string::npos);
        EXPECT_NE(log.find("Nessun aggiornamento da pubblicare"), std::string::npos);
        EXPECT_NE(log.find("Richiesta Verifica aggiornamenti VOK UPDServer..."), std::string::npos);
    }
    {
        // No client code: the conversion fails after state 1 was written.
        AlberoAgente a;
        ServizioFinto servizio(CopioneServizio{});
        a.ScriviVokCfg("SERVER=127.0.0.1\r\nSERVERPORT=" + std::to_string(servizio.Porta()) +
                       "\r\nVOKPRODUCTCODE=PELVOK\r\nVOKMODE=1\r\n");
        EXPECT_EQ(a.Esegui("P=PEL"), -99);
        EXPECT_EQ(Stato(a)["upgrade_state"], 1);
        EXPECT_NE(a.Log().find("Errore inatteso: "), std::string::npos);
    }
}

// Two packages downloaded and the marker present: both published, every file of the shared
// folder moved to the packed folder and deleted through the service, the marker rewritten.
TEST(AgenteServizio, DuePacchettiPubblicatiCartellaSvuotata) {
    AlberoAgente a;
    CopioneServizio copione;
    copione.cartellaCondivisa = a.condivisa.string();
    copione.voci = DueScaricati(a);
    ServizioFinto servizio(copione);
    PuntaAlServizio(a, servizio);
    ASSERT_EQ(a.Esegui("P=PEL AUTO"), 0);
    const json s = Stato(a);
    EXPECT_EQ(s["upgrade_state"], 99);
    EXPECT_EQ(s["upgrade_state_desc"], "Verifica conclusa!");
    EXPECT_EQ(s["found"], 2);
    EXPECT_EQ(s["imported"], 2);
    EXPECT_EQ(s["publish_result"], 6);
    EXPECT_EQ(s["vok_state"]["ZoShareState"], 15);
    EXPECT_TRUE(fs::is_empty(a.cartellaProdotto));
    for (const char* n : {"elenco.dav", "lista", "rep.log"})
        EXPECT_EQ(LeggiFile(a.packed / n), std::string("servizio: ") + n);
    EXPECT_EQ(LeggiFile(a.packed / "Tvnet.ok"),
              "from " + (a.cartellaProdotto / "Tvnet.ok").string() + "\r\n");
    // The two packages and the document through publishing, the four other files when moved.
    EXPECT_EQ(servizio.Conta("VOKDeleteFile"), 7u);
    EXPECT_EQ(servizio.Conta("UPDServerQueued"), 1u);
    EXPECT_EQ(servizio.Conta("Lock"), 1u);
    EXPECT_EQ(servizio.Conta("UnLock"), 1u);
    const json indice = json::parse(a.IndiceArchivio());
    ASSERT_EQ(indice.size(), 3u);
    EXPECT_EQ(indice[0]["code"], "ZA0000000001_Document");
    EXPECT_EQ(indice[0]["kind"], 2);
    EXPECT_EQ(indice[1]["code"], "ZA0000000001");
    EXPECT_EQ(indice[1]["linked"], indice[0]["id"]);
    EXPECT_EQ(indice[1]["description"], "ZA0000000001; PAGHE: Aggiornamento paghe A0000000001");
    EXPECT_EQ(indice[1]["date"], "15/03/2024 10:30:00");
    EXPECT_EQ(indice[1]["contents"]["lines"][0]["modules"][0]["description"], "Paghe");
    EXPECT_EQ(indice[2]["linked"], "");
    EXPECT_EQ(indice[2]["sha256"], Sha256File(indice[2]["path"].get<std::string>()));
    EXPECT_FALSE(fs::exists(a.cache / "upgsw_lock"));
    EXPECT_FALSE(fs::exists(a.cache / "lustorage"));
    EXPECT_FALSE(fs::exists(a.cache / "upgsw_response.json.tmp"));
    EXPECT_TRUE(fs::is_empty(a.radice / "tmp"));  // the manifests' temporary folders are gone
    EXPECT_NE(a.Log().find("Pubblicato tutti i file del tvnet"), std::string::npos);
}

// What is left in the shared folder when not every entry can be published: the entries that were
// not published stay, only the lists, the report and the marker are copied.
TEST(AgenteServizio, PubblicazioneParziale) {
    struct Caso {
        const char* nome;
        std::function<void(AlberoAgente&, std::vector<QueueEntry>&)> guasta;
        int importati;
        bool cartellaSvuotata;
    };
    const std::vector<Caso> casi = {
        {"una voce mancante (stato 0)",
         [](AlberoAgente&, std::vector<QueueEntry>& v) { v[1][7] = "0"; }, 1, false},
        {"pacchetto senza manifesto (risultato 1: gli altri file si spostano)",
         [](AlberoAgente& a, std::vector<QueueEntry>&) {
             CreaZip(a.cartellaProdotto / "upd_B0000000002.zip", {{"leggimi.txt", "nulla"}});
         },
         1, true},
        {"pacchetto danneggiato (CRC)",
         [](AlberoAgente& a, std::vector<QueueEntry>&) {
             const fs::path p = a.cartellaProdotto / "upd_B0000000002.zip";
             CreaZip(p,
                     {{"MANIFEST.INI", "NOME=Guasto\r\nZENDRALECODE=ZG\r\n"},
                      {"dati.bin", std::string(4096, 'k')}},
                     true);
             std::string byte = LeggiFile(p);
             byte[byte.find("kkkk") + 100] = 'X';
             ScriviFile(p, byte);
         },
         1, false},
        {"download troncato (dimensione del servizio)",
         [](AlberoAgente& a, std::vector<QueueEntry>& v) {
             const fs::path p = a.cartellaProdotto / "upd_B0000000002.zip";
             v[1][4] = std::to_string(fs::file_size(p));
             fs::resize_file(p, fs::file_size(p) / 2);
         },
         1, false},
        {"impronta SHA-256 diversa",
         [](AlberoAgente&, std::vector<QueueEntry>& v) { v[1][5] = std::string(64, '0'); }, 1,
         false},
        {"voce che indica un file fuori dalla cartella condivisa",
         [](AlberoAgente& a, std::vector<QueueEntry>& v) {
             CreaPacchetto(a.radice / "altrove.zip", "B0000000002");
             v[1][0] = (a.cartellaProdotto / ".." / ".." / "altrove.zip").string();
         },
         1, false},
    };
    for (const Caso& c : casi) {
        AlberoAgente a;
        CopioneServizio copione;
        copione.cartellaCondivisa = a.condivisa.string();
        copione.voci = DueScaricati(a);
        c.guasta(a, copione.voci);
        ServizioFinto servizio(copione);
        PuntaAlServizio(a, servizio);
        ASSERT_EQ(a.Esegui("P=PEL AUTO"), 0) << c.nome;
        const json s = Stato(a);
        EXPECT_EQ(s["imported"], c.importati) << c.nome;
        EXPECT_EQ(s["publish_result"], 6) << c.nome;
        EXPECT_EQ(fs::is_empty(a.cartellaProdotto), c.cartellaSvuotata) << c.nome;
        if (!c.cartellaSvuotata) {
            EXPECT_TRUE(fs::exists(a.cartellaProdotto / "upd_B0000000002.zip")) << c.nome;
            EXPECT_FALSE(fs::exists(a.packed / "upd_B0000000002.zip")) << c.nome;
            EXPECT_EQ(LeggiFile(a.packed / "lista"), "servizio: lista") << c.nome;
            EXPECT_TRUE(fs::exists(a.packed / "Tvnet.ok")) << c.nome;
            EXPECT_NE(a.Log().find("Pubblicato 1 tvnet"), std::string::npos) << c.nome;
        }
        for (const std::string& chiamata : servizio.Chiamate())
            EXPECT_EQ(chiamata.find("altrove"), std::string::npos) << c.nome;
        // Nothing of the refused package reached the storage: no entry carries its code (the
        // package's own or the damaged one's manifest code), alone or with a suffix.
        const std::string testoIndice = a.IndiceArchivio();
        EXPECT_EQ(testoIndice.find("ZB0000000002"), std::string::npos) << c.nome;
        for (const json& voce : json::parse(testoIndice)) {
            const std::string codice = voce["code"].get<std::string>();
            const std::string radice = codice.substr(0, codice.find('_'));
            EXPECT_NE(radice, "ZG") << c.nome << ": " << codice;
            EXPECT_NE(radice, "ZB0000000002") << c.nome << ": " << codice;
        }
    }
}

// A package whose zip holds entries that climb out, an absolute one, a link and a manifest named
// through ".." : only its real manifest is read, and nothing is written outside the temporary
// folder.
TEST(AgenteServizio, PacchettoConVociFuoriCartella) {
    AlberoAgente a;
    const fs::path pacchetto = a.cartellaProdotto / "upd_A0000000001.zip";
    CreaZip(pacchetto, {{"../../../evil", "x"},
                        {(a.radice / "assoluto").string(), "x"},
                        {"collega", a.radice.string(), true},
                        {"../../MANIFEST.INI", "NOME=Falso\r\nZENDRALECODE=ZFALSO\r\n"},
                        {"MANIFEST.INI", "NOME=Vero\r\nZENDRALECODE=ZVERO\r\n"}});
    ScriviFile(a.cartellaProdotto / "Tvnet.ok", "");
    CopioneServizio copione;
    copione.cartellaCondivisa = a.condivisa.string();
    QueueEntry v(ELEMENTI_VOCE_CODA);
    v[0] = pacchetto.string();
    v[3] = "24.1.0";
    v[7] = "1";
    copione.voci = {v};
    ServizioFinto servizio(copione);
    PuntaAlServizio(a, servizio);
    ASSERT_EQ(a.Esegui("P=PEL AUTO"), 0);
    EXPECT_EQ(Stato(a)["imported"], 1);
    const json indice = json::parse(a.IndiceArchivio());
    ASSERT_EQ(indice.size(), 1u);
    EXPECT_EQ(indice[0]["code"], "ZVERO");
    for (const fs::path& p : {a.radice / "evil", a.radice.parent_path() / "evil",
                              a.condivisa / "evil", a.radice / "assoluto"})
        EXPECT_FALSE(fs::exists(p)) << p;
    EXPECT_TRUE(fs::is_empty(a.radice / "tmp"));
}

// Entries without the marker publish nothing; a refused product lock publishes nothing and the
// run still ends with 0 and state 99.
TEST(AgenteServizio, PubblicazioneNonEseguita) {
    {
        AlberoAgente a;
        CopioneServizio copione;
        copione.cartellaCondivisa = a.condivisa.string();
        copione.voci = DueScaricati(a);
        fs::remove(a.cartellaProdotto / "Tvnet.ok");
        ServizioFinto servizio(copione);
        PuntaAlServizio(a, servizio);
        ASSERT_EQ(a.Esegui("P=PEL"), 0);
        const json s = Stato(a);
        EXPECT_EQ(s["imported"], 0);
        EXPECT_EQ(s["publish_result"], 6);
        EXPECT_EQ(servizio.Conta("VOKDeleteFile"), 0u);
        EXPECT_EQ(servizio.Conta("UPDServer"), 2u);  // the request, then the new one of state 9
    }
    {
        AlberoAgente a;
        CopioneServizio copione;
        copione.cartellaCondivisa = a.condivisa.string();
        copione.voci = DueScaricati(a);
        copione.bloccoConcesso = false;
        ServizioFinto servizio(copione);
        PuntaAlServizio(a, servizio);
        ASSERT_EQ(a.Esegui("P=PEL AUTO"), 0);
        const json s = Stato(a);
        EXPECT_EQ(s["upgrade_state"], 99);
        EXPECT_EQ(s["publish_result"], 0);
        EXPECT_EQ(servizio.Conta("Lock"), 4u);
        EXPECT_EQ(servizio.Conta("UnLock"), 0u);
        EXPECT_EQ(servizio.Conta("VOKDeleteFile"), 0u);
        EXPECT_NE(a.Log().find("Non e' stato possibile pubblicare result=1"), std::string::npos);
    }
    {
        // The marker cannot be written into the packed folder (a file holds its name): the
        // publishing ends with an unexpected error of its step 4, the run still ends with 0.
        AlberoAgente a;
        CopioneServizio copione;
        copione.cartellaCondivisa = a.condivisa.string();
        copione.voci = DueScaricati(a);
        copione.voci[1][7] = "0";
        ScriviFile(a.packed, "non una cartella");
        ServizioFinto servizio(copione);
        PuntaAlServizio(a, servizio);
        ASSERT_EQ(a.Esegui("P=PEL AUTO"), 0);
        EXPECT_EQ(Stato(a)["publish_result"], 0);
        const std::string log = a.Log();
        EXPECT_NE(log.find("[PubblicaZoShare-1]: Errore inaspettato Step=4 - "), std::string::npos);
        EXPECT_NE(log.find("Non e' stato possibile pubblicare result=9"), std::string::npos);
    }
}

// The instance lock: a second run while one holds it ends with -4 and leaves the state file of
// the first alone; a lock file left by a run that died does not block.
TEST(AgenteServizio, BloccoIstanza) {
    AlberoAgente a;
    CopioneServizio copione;
    copione.cartellaCondivisa = a.condivisa.string();
    ServizioFinto servizio(copione);
    PuntaAlServizio(a, servizio);
    ScriviFile(a.FileStato(), "stato di un'altra esecuzione");
    const int fd = ::open((a.cache / "upgsw_lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_EQ(a.Esegui("P=PEL"), -4);
    EXPECT_EQ(LeggiFile(a.FileStato()), "stato di un'altra esecuzione");
    EXPECT_TRUE(fs::exists(a.cache / "upgsw_lock"));
    ::close(fd);

    // A run killed while holding the lock: its file stays, its lock went with it.
    int canale[2];
    ASSERT_EQ(::pipe(canale), 0);
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        const int f = ::open((a.cache / "upgsw_lock").c_str(), O_RDWR | O_CREAT, 0600);
        ::flock(f, LOCK_EX);
        (void)!::write(canale[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char c;
    ASSERT_EQ(::read(canale[0], &c, 1), 1);
    EXPECT_EQ(a.Esegui("P=PEL"), -4);
    ::kill(figlio, SIGKILL);
    ::waitpid(figlio, nullptr, 0);
    ASSERT_TRUE(fs::exists(a.cache / "upgsw_lock"));
    EXPECT_EQ(a.Esegui("P=PEL"), 0);
    EXPECT_FALSE(fs::exists(a.cache / "upgsw_lock"));
}

// Two agents started at once on one product: one goes through, the other is kept out or runs
// after it; the packages are published once.
TEST(AgenteServizio, DueAgentiInsieme) {
    AlberoAgente a;
    CopioneServizio copione;
    copione.cartellaCondivisa = a.condivisa.string();
    copione.voci = DueScaricati(a);
    ServizioFinto servizio(copione);
    PuntaAlServizio(a, servizio);
    auto primo = std::async(std::launch::async, [&] { return a.Esegui("P=PEL AUTO"); });
    auto secondo = std::async(std::launch::async, [&] { return a.Esegui("P=PEL AUTO"); });
    const int c1 = primo.get(), c2 = secondo.get();
    EXPECT_TRUE((c1 == 0 && (c2 == -4 || c2 == 0)) || (c2 == 0 && c1 == -4)) << c1 << " " << c2;
    const json indice = json::parse(a.IndiceArchivio());
    EXPECT_EQ(indice.size(), 3u);
    EXPECT_EQ(Stato(a)["upgrade_state"], 99);
    EXPECT_FALSE(fs::exists(a.cache / "upgsw_lock"));
}

}  // namespace
}  // namespace kal::update::prova
