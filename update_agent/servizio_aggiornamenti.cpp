#include "update_agent/servizio_aggiornamenti.hpp"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace kal::update {

namespace {

using nlohmann::json;

// An answer of the service is a few lines of JSON: one past this bound ends the call.
constexpr std::size_t RISPOSTA_MASSIMA = 16u << 20;

std::size_t raccogli(char* dati, std::size_t dimensione, std::size_t quanti, void* destinazione) {
    auto* risposta = static_cast<std::string*>(destinazione);
    if (risposta->size() + dimensione * quanti > RISPOSTA_MASSIMA) return 0;
    risposta->append(dati, dimensione * quanti);
    return dimensione * quanti;
}

json tabella(const ModuleTable& moduli) {
    json t = json::array();
    for (const auto& [nome, versione] : moduli)
        t.push_back({nome, versione});
    return t;
}

class ClientHttp final : public UpdHlp {
  public:
    ClientHttp() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    void VOKSetAddress(const std::string& indirizzo) override { indirizzo_ = indirizzo; }

    int VOKPing() override {
        std::string risposta;
        const CURLcode esito = invia("VOKPing", json::object(), risposta);
        if (esito != CURLE_OK) return static_cast<int>(esito);
        try {
            return json::parse(risposta).value("status", -1);
        } catch (const json::exception&) {
            return -1;
        }
    }
    std::string VOKGetShare() override {
        return chiama("VOKGetShare", json::object()).value("share", std::string());
    }
    int VOKSetProductVersion(const ModuleTable& moduli) override {
        return chiama("VOKSetProductVersion", {{"modules", tabella(moduli)}}).value("result", -1);
    }
    bool UPDServer(const ModuleTable& moduli, bool attesa) override {
        return chiama("UPDServer", {{"modules", tabella(moduli)}, {"wait", attesa}})
            .value("result", false);
    }
    bool UPDServerQueued(const ModuleTable& moduli, bool attesa) override {
        return chiama("UPDServerQueued", {{"modules", tabella(moduli)}, {"wait", attesa}})
            .value("result", false);
    }
    std::vector<QueueEntry> VOKGetQueueInfo(bool a, bool b, bool c,
                                            const ModuleTable& moduli) override {
        const json r =
            chiama("VOKGetQueueInfo", {{"flags", {a, b, c}}, {"modules", tabella(moduli)}});
        std::vector<QueueEntry> voci;
        for (const json& v : r.value("entries", json::array())) {
            QueueEntry voce(ELEMENTI_VOCE_CODA);
            for (std::size_t i = 0; i < voce.size() && i < v.size(); ++i)
                voce[i] = v[i].is_string() ? v[i].get<std::string>() : v[i].dump();
            voci.push_back(std::move(voce));
        }
        return voci;
    }
    void VOKDeleteFile(const std::string& percorso) override {
        chiama("VOKDeleteFile", {{"path", percorso}});
    }
    bool VOKIsDownloadInProgress() override {
        return chiama("VOKIsDownloadInProgress", json::object()).value("result", false);
    }
    int Lock(const std::string& prodotto) override {
        return chiama("Lock", {{"product", prodotto}}).value("result", -1);
    }
    void UnLock(const std::string& prodotto) override { chiama("UnLock", {{"product", prodotto}}); }

  private:
    json proprieta() const {
        return {{"Brand", Brand},
                {"ProductCode", ProductCode},
                {"CodCliente", CodCliente},
                {"VOKProdCode", VOKProdCode},
                {"LineCode", LineCode},
                {"Extension", Extension},
                {"ProductNumber", ProductNumber},
                {"AuxPath", AuxPath},
                {"UpdatesPath", UpdatesPath},
                {"UpdateType", UpdateType}};
    }

    CURLcode invia(const std::string& chiamata, json corpo, std::string& risposta) {
        corpo["properties"] = proprieta();
        const std::string testo = corpo.dump();
        CURL* c = curl_easy_init();
        if (c == nullptr) return CURLE_FAILED_INIT;
        const std::string url = "http://" + indirizzo_ + "/" + chiamata;
        curl_slist* intestazioni = curl_slist_append(nullptr, "Content-Type: application/json");
        curl_easy_setopt(c, CURLOPT_URL, url.c_str());
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, intestazioni);
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, testo.c_str());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(testo.size()));
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, raccogli);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &risposta);
        // The service speaks plain HTTP on its own port: no redirect is followed, so an answer
        // can never send the agent's calls elsewhere.
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http");
        // The service runs on this machine or its network: never through a proxy of the
        // environment, whose address and credentials are thus never used or shown.
        curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 10L);
        curl_easy_setopt(c, CURLOPT_TIMEOUT, 120L);
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
        const CURLcode esito = curl_easy_perform(c);
        curl_slist_free_all(intestazioni);
        curl_easy_cleanup(c);
        return esito;
    }

    json chiama(const std::string& chiamata, json corpo) {
        std::string risposta;
        const CURLcode esito = invia(chiamata, std::move(corpo), risposta);
        if (esito != CURLE_OK)
            throw std::runtime_error(chiamata + ": servizio non raggiungibile (" +
                                     curl_easy_strerror(esito) + ")");
        try {
            json r = json::parse(risposta);
            if (!r.is_object()) throw std::runtime_error(chiamata + ": risposta non valida");
            return r;
        } catch (const json::exception&) {
            throw std::runtime_error(chiamata + ": risposta non valida");
        }
    }

    std::string indirizzo_;
};

}  // namespace

std::unique_ptr<UpdHlp> CreaClientHttp() {
    return std::make_unique<ClientHttp>();
}

}  // namespace kal::update
