// The agent's run inside the test process, where the test gives the helper and the download
// window: the SHOW path, a helper that cannot be made, the log's lines.

#include "albero_prova.hpp"
#include "servizio_finto.hpp"
#include "update_agent/esecuzione_agente.hpp"
#include "update_agent/finestra_download.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>

namespace kal::update::prova {
namespace {

using nlohmann::json;

// The window as a user who waits for the download set and goes on: the service completes the
// set while it is open.
class FinestraScriptata final : public FinestraDownload {
  public:
    explicit FinestraScriptata(const AlberoAgente& a) : a_(a) {}
    void Mostra(UpdHlp& hlp, const ModuleTable& moduli, const std::vector<QueueEntry>& voci,
                const std::string& cartella, const std::string& nomeProdotto) override {
        ModelloFinestraDownload m(hlp, moduli, voci, cartella, nomeProdotto);
        m.Form_Load();
        etichettaAllApertura = m.Etichetta1();
        ScriviFile(a_.cartellaProdotto / "Tvnet.ok", "");
        m.TimerTick();
        etichettaAllaChiusura = m.Etichetta0();
        chiusa = m.CanClose([](const std::string&, const std::string&) { return false; });
    }
    std::string etichettaAllApertura, etichettaAllaChiusura;
    bool chiusa = false;

  private:
    const AlberoAgente& a_;
};

AmbienteAgente Ambiente(const AlberoAgente& a, FinestraDownload* finestra) {
    return {a.agente, [] { return CreaClientHttp(); }, finestra};
}

// With SHOW and no marker at first, the window is shown; the marker arrives meanwhile, so the
// packages are listed again and published after it.
TEST(AgenteInProcesso, FinestraEPubblicazioneSuccessiva) {
    AlberoAgente a;
    CreaPacchetto(a.cartellaProdotto / "upd_A0000000001.zip", "A0000000001");
    QueueEntry v(ELEMENTI_VOCE_CODA);
    v[0] = (a.cartellaProdotto / "upd_A0000000001.zip").string();
    v[1] = "Aggiornamento paghe";
    v[2] = "A0000000001";
    v[3] = "24.1.0";
    v[7] = "2";
    CopioneServizio copione;
    copione.cartellaCondivisa = a.condivisa.string();
    copione.voci = {v};
    copione.downloadInCorso = true;
    copione.bloccoAllaProva = 3;
    ServizioFinto servizio(copione);
    a.ScriviVokCfg("SERVER=127.0.0.1\r\nSERVERPORT=" + std::to_string(servizio.Porta()) +
                   "\r\nCLIENTCODE=4711\r\nVOKPRODUCTCODE=PELVOK\r\nVOKMODE=1\r\n");
    FinestraScriptata finestra(a);
    const auto inizio = std::chrono::steady_clock::now();
    EXPECT_EQ(EseguiAgente(Args("P=PEL SHOW"), Ambiente(a, &finestra)), 0);
    EXPECT_EQ(finestra.etichettaAllApertura, "1 aggiornamento trovato. 1 da completare.");
    EXPECT_EQ(finestra.etichettaAllaChiusura, "Download concluso.");
    EXPECT_TRUE(finestra.chiusa);
    // The listing, the window at opening and when the marker came, the listing after it.
    EXPECT_EQ(servizio.Conta("VOKGetQueueInfo"), 4u);
    EXPECT_EQ(servizio.Conta("Lock"), 3u);  // granted on the third try
    const std::string log = a.Log();
    EXPECT_NE(log.find("InnerLockZoshare try lock VOK num 3"), std::string::npos);
    EXPECT_EQ(log.find("InnerLockZoshare try lock VOK num 4"), std::string::npos);
    EXPECT_GE(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(2));
    const json s = json::parse(LeggiFile(a.FileStato()));
    EXPECT_EQ(s["upgrade_state"], 99);
    EXPECT_EQ(s["publish_result"], 6);
    // The entry still reads "queued" in the second listing of the fake: not ready, not published.
    EXPECT_EQ(s["imported"], 0);
    EXPECT_NE(log.find("Preparazione ulteriori aggiornamenti scaricati..."), std::string::npos);
}

TEST(AgenteInProcesso, HelperNonCreato) {
    AlberoAgente a;
    AmbienteAgente ambiente{a.agente, [] { return std::unique_ptr<UpdHlp>(); }, nullptr};
    EXPECT_EQ(EseguiAgente(Args("P=PEL"), ambiente), -1);
    EXPECT_FALSE(fs::exists(a.FileStato()));
    EXPECT_NE(a.Log().find("[Main-4]: Creazione Oggetto UpdHlp Fallita"), std::string::npos);
}

// The log: one file a day under the user's data folder, every line "date time<TAB>PROGRAM<TAB>
// [routine-level]: message" ended by CR LF, and two runs of one day in the same file; without
// the marker beside the program there is no log.
TEST(AgenteInProcesso, RegistroDelGiorno) {
    AlberoAgente a;
    AmbienteAgente ambiente{a.agente, [] { return std::unique_ptr<UpdHlp>(); }, nullptr};
    EseguiAgente(Args("AUTO"), ambiente);
    EseguiAgente(Args("P=PEL"), ambiente);
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char nome[32];
    std::strftime(nome, sizeof nome, "UpgSw_%Y%m%d.log", &tm);
    const fs::path file = a.radice / "dati" / "Trevala" / "UpgSw" / nome;
    const std::string log = LeggiFile(file);
    EXPECT_EQ(log.substr(19, 17), "\tKALUPDATEAGENT\t[");
    EXPECT_NE(log.find("[Main-3]: START AUTO\r\n"), std::string::npos);
    EXPECT_NE(log.find("[Main-3]: START P=PEL\r\n"), std::string::npos);
    EXPECT_NE(log.find("[Main-3]: ExitProcess: -1\r\n"), std::string::npos);
    fs::remove(file);
    fs::remove(a.programma / "UPGSW.TXT");
    EseguiAgente(Args("P=PEL"), ambiente);
    EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace kal::update::prova
