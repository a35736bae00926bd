#include "update_agent/esecuzione_agente.hpp"

#include "update_agent/blocco_processo.hpp"
#include "update_agent/prodotto.hpp"
#include "update_agent/registro.hpp"
#include "update_agent/stato_aggiornamento.hpp"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace kal::update {

namespace {

constexpr const char* MAIN = "Main";

std::string UpdHlpInfo(const UpdHlp& h) {
    return "UpdHlp-> ProductCode=" + h.ProductCode + " VokProductCode=" + h.VOKProdCode +
           " LineCode=" + h.LineCode + " Ext=" + h.Extension;
}

std::string GetServiceAddress(const Product& p) {
    const VokConfig* c = p.Config();
    if (c == nullptr || c->ServerName.empty()) return {};
    return c->ServerName + ":" + std::to_string(c->ServerPort);
}

std::string FillVOK(UpdHlp& h, const Product& p) {
    try {
        const VokConfig* c = p.Config();
        if (c == nullptr) throw std::runtime_error("configurazione assente");
        h.Brand = c->Brand;
        h.ProductCode = c->ProductCode;
        h.CodCliente = c->ClientCode;
        h.VOKProdCode = c->VokProductCode;
        h.LineCode = c->LineCode;
        h.Extension = c->Extension;
        h.ProductNumber = c->ProductNumber;
        h.AuxPath.clear();
        h.UpdatesPath = p.PathUpgrade();
        h.UpdateType = c->IsTestEnv;
        LogMessage("IS_TEST_ENV = " + std::to_string(c->IsTestEnv) + " " + UpdHlpInfo(h), "FillVOK",
                   3);
        return {};
    } catch (const std::exception& e) {
        const std::string testo =
            std::string("Errore in inizializzazione Update Service.0 - ") + e.what();
        LogMessage(testo, "FillVOK", 3);
        return testo;
    }
}

// The program's folder is added to the process's search path (the agent starts no program, so
// this only keeps the variable as its callers expect it); an empty element is never written.
void SetupPath(const std::filesystem::path& cartella) {
    const char* attuale = std::getenv("PATH");
    std::string valore = attuale != nullptr ? attuale : "";
    const std::string c = cartella.string();
    if (c.empty() || valore.find(c) != std::string::npos) return;
    if (!valore.empty() && valore.back() != ':') valore += ':';
    valore += c;
    ::setenv("PATH", valore.c_str(), 1);
}

std::int32_t codiceCliente(const std::string& testo) {
    std::int32_t v = 0;
    const auto [fine, ec] = std::from_chars(testo.data(), testo.data() + testo.size(), v);
    if (testo.empty() || ec != std::errc{} || fine != testo.data() + testo.size())
        throw std::runtime_error("Tipo non corrispondente: codice cliente \"" + testo + "\"");
    return v;
}

}  // namespace

int EseguiAgente(const Args& argomenti, const AmbienteAgente& ambiente) {
    InitLog(ambiente.programma.parent_path(), ambiente.programma.filename().string());
    LogMessage("START " + argomenti.ToString(), MAIN, 3);
    int codice = 0;
    std::optional<LockProcess> bloccoIstanza;
    try {
        SetupPath(ambiente.programma.parent_path());
        UpgSwResponse risposta;
        std::unique_ptr<UpdHlp> hlp;
        try {
            if (ambiente.creaHelper) hlp = ambiente.creaHelper();
        } catch (const std::exception& e) {
            LogMessage(std::string("0 - ") + e.what(), MAIN, 1);
        }
        Product prodotto;
        if (!hlp) {
            LogMessage("Creazione Oggetto UpdHlp Fallita", MAIN, 4);
            codice = -1;
        } else if (!prodotto.Init(argomenti.ProductCode)) {
            LogMessage("Inizializzazione prodotto Fallita", MAIN, 4);
            codice = -2;
        } else if (!prodotto.IsVok() && !prodotto.IsVokTestEnv() && !argomenti.IsHit) {
            LogMessage("Utente non VOK, non VOK test env,  chiamata non HIT", MAIN, 3);
            codice = -3;
        } else if (argomenti.IsHit) {
            LogMessage("Chiamata HIT non supportata", MAIN, 3);
            codice = -98;
        } else if (!bloccoIstanza.emplace().Lock(1, prodotto.PathCache("upgsw_lock"))) {
            LogMessage("Processo gi\xc3\xa0 in esecuzione", MAIN, 3);
            codice = -4;
        } else {
            const std::string percorsoStato = prodotto.PathCache("upgsw_response.json");
            SaveResponse(risposta, 1, percorsoStato);
            if (const std::string errore = prodotto.Load(); !errore.empty()) {
                LogMessage("Creazione Oggetto Product information Fallita -> " + errore, MAIN, 4);
                risposta.LastError = errore;
                SaveResponse(risposta, 1, percorsoStato);
                codice = -6;
            } else {
                const VokConfig* config = prodotto.Config();
                VokState& vok = risposta.Vok;
                // A service of its own place (a local folder of packages) needs no server.
                const std::string proprio = hlp->IndirizzoProprio();
                const std::string indirizzo =
                    proprio.empty() ? GetServiceAddress(prodotto) : proprio;
                vok.ServiceAddress = indirizzo;
                vok.CustomerCode = codiceCliente(config != nullptr ? config->ClientCode : "");
                vok.ProductCode = prodotto.ProductCode();
                vok.NumProduct = config != nullptr ? config->ProductNumber : "";
                vok.IsTestEnv = config != nullptr && config->IsTestEnv != 0;
                SaveResponse(risposta, 2, percorsoStato);
                if (const std::string rifiuto = FillVOK(*hlp, prodotto); !rifiuto.empty()) {
                    LogMessage("Inizializzazione VOK fallita", MAIN, 4);
                    risposta.LastError = rifiuto;
                    SaveResponse(risposta, 2, percorsoStato);
                    codice = -7;
                } else if (indirizzo.empty()) {
                    const std::string testo = "Server Update Service non reperito/settato";
                    LogMessage(testo, MAIN, 4);
                    vok.ConnectionError = testo;
                    risposta.LastError = testo;
                    SaveResponse(risposta, 2, percorsoStato);
                    codice = -8;
                } else {
                    LogMessage("SET VOK Server = " + indirizzo, MAIN, 3);
                    hlp->VOKSetAddress(indirizzo);
                    const int ping = hlp->VOKPing();
                    if (ping != 0) {
                        const std::string testo =
                            "Ping a  " + indirizzo + " fallito, status=" + std::to_string(ping);
                        LogMessage(testo, MAIN, 4);
                        vok.ConnectionError = testo;
                        risposta.LastError =
                            "Non \xc3\xa8 stato possibile contattare il servizio su " + indirizzo +
                            ". Verificare che servizio Update Service sia correttamente in "
                            "esecuzione.";
                        SaveResponse(risposta, 2, percorsoStato);
                        codice = -9;
                    } else {
                        LogMessage("Ping a  " + indirizzo + " OK", MAIN, 3);
                        SaveResponse(risposta, 3, percorsoStato);
                        const std::string condivisa = hlp->VOKGetShare();
                        LogMessage("ZOShare Folder = " + condivisa, MAIN, 3);
                        if (condivisa.empty()) {
                            const std::string testo = "Cartella ZOShare non impostata.";
                            LogMessage(testo, MAIN, 2);
                            vok.ConnectionError = testo;
                            risposta.LastError = testo;
                            SaveResponse(risposta, 3, percorsoStato);
                            codice = -10;
                        } else {
                            const std::string cartella =
                                Unisci(condivisa, config->ZoShareProductFolder());
                            vok.ZoShareState = GetZoShareState(cartella);
                            LogMessage("ZOShare Product Folder = " + cartella, MAIN, 6);
                            vok.ZoshareFolder = cartella;
                            SaveResponse(risposta, 4, percorsoStato);
                            ModuleTable moduli;
                            try {
                                moduli = prodotto.GetModules();
                                LogMessage("VOKSetProductVersion  " + UpdHlpInfo(*hlp), MAIN, 3);
                                const int esito = hlp->VOKSetProductVersion(moduli);
                                if (esito < 0)
                                    LogMessage("VOKSetProductVersion fallita. Esito(" +
                                                   std::to_string(esito) + ")",
                                               MAIN, 2);
                            } catch (const std::exception& e) {
                                LogMessage(std::string("VOKSetProductVersion fallita. Error(0) ") +
                                               e.what(),
                                           MAIN, 2);
                            }
                            SaveResponse(risposta, 5, percorsoStato);
                            LogMessage("UPDServer  " + UpdHlpInfo(*hlp), MAIN, 3);
                            bool esito;
                            if (argomenti.AutomaticUpdate) {
                                LogMessage(
                                    "Richiesta Verifica aggiornamenti VOK UPDServerQueued...", MAIN,
                                    3);
                                esito = hlp->UPDServerQueued(moduli, true);
                            } else {
                                LogMessage("Richiesta Verifica aggiornamenti VOK UPDServer...",
                                           MAIN, 3);
                                esito = hlp->UPDServer(moduli, true);
                            }
                            LogMessage("UPDServer result=" + std::to_string(esito ? 2 : -2), MAIN,
                                       3);
                            const ContestoRun run{*hlp, prodotto, argomenti.ShowUI,
                                                  ambiente.finestra};
                            PublishUpdates(run, risposta, cartella, moduli);
                            LogMessage("Unlock process " + bloccoIstanza->LockName(), MAIN, 3);
                            bloccoIstanza->UnlockProcess();
                            SaveResponse(risposta, 99, percorsoStato);
                            codice = 0;
                        }
                    }
                }
            }
        }
    } catch (const std::exception& e) {
        codice = -99;
        LogMessage(std::string("Errore inatteso: 0 - ") + e.what(), MAIN, 1);
    }
    bloccoIstanza.reset();
    LogMessage("ExitProcess: " + std::to_string(codice), MAIN, 3);
    ChiudiLog();
    return codice;
}

}  // namespace kal::update
