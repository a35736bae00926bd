#include "update_agent/servizio_cartella_locale.hpp"

#include "update_agent/registro.hpp"
#include "update_agent/utilita_file.hpp"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace kal::update {

namespace {

constexpr const char* ROUTINE = "CartellaLocale";

bool pacchetto(const fs::path& p) {
    std::string e = p.extension().string();
    std::transform(e.begin(), e.end(), e.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return e == ".zip";
}

class ServizioCartellaLocale final : public UpdHlp {
  public:
    explicit ServizioCartellaLocale(fs::path cartella) : cartella_(std::move(cartella)) {}
    ~ServizioCartellaLocale() override {
        std::error_code ec;
        if (!condivisa_.empty()) fs::remove_all(condivisa_, ec);
    }

    void VOKSetAddress(const std::string&) override {}
    int VOKPing() override {
        std::error_code ec;
        return fs::is_directory(cartella_, ec) ? 0 : 2;
    }
    std::string VOKGetShare() override {
        if (condivisa_.empty() && !copia()) return {};
        return condivisa_.string();
    }
    int VOKSetProductVersion(const ModuleTable&) override { return 0; }
    bool UPDServer(const ModuleTable&, bool) override { return true; }
    bool UPDServerQueued(const ModuleTable&, bool) override { return true; }
    std::vector<QueueEntry> VOKGetQueueInfo(bool, bool, bool, const ModuleTable&) override {
        std::vector<QueueEntry> voci;
        if (prodotto_.empty()) return voci;
        for (const std::string& nome : GetFolderFiles(prodotto_.string(), false)) {
            const fs::path p = prodotto_ / nome;
            if (!pacchetto(p)) continue;
            std::error_code ec;
            const auto dimensione = fs::file_size(p, ec);
            const std::string stelo = p.stem().string();
            const std::string documento =
                TrovaIgnorandoMaiuscole(prodotto_.string(), stelo + ".pdf");
            QueueEntry v(ELEMENTI_VOCE_CODA);
            v[0] = p.string();
            v[1] = nome;
            v[2] = stelo;
            v[3] = stelo;
            v[4] = ec ? std::string() : std::to_string(dimensione);
            v[6] = documento.empty() ? std::string() : (prodotto_ / documento).string();
            v[7] = "1";
            v[9] = nome;
            voci.push_back(std::move(v));
        }
        return voci;
    }
    void VOKDeleteFile(const std::string& percorso) override {
        const fs::path p(percorso);
        std::error_code ec;
        if (!prodotto_.empty() && p.parent_path() == prodotto_) fs::remove(p, ec);
    }
    bool VOKIsDownloadInProgress() override { return false; }
    int Lock(const std::string&) override { return 0; }
    void UnLock(const std::string&) override {}
    std::string IndirizzoProprio() const override { return cartella_.string(); }

  private:
    // The private shared folder with the product's folder holding a copy of the folder's regular
    // files and the marker of a whole download set.
    bool copia() {
        const char* tmp = std::getenv("TMPDIR");
        std::string modello =
            std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/kal_pacchetti_XXXXXX";
        if (::mkdtemp(modello.data()) == nullptr) {
            LogMessage("Cartella condivisa privata non creata in " + modello, ROUTINE, 2);
            return false;
        }
        condivisa_ = modello;
        const std::string nomeProdotto = !VOKProdCode.empty() ? VOKProdCode : Extension;
        prodotto_ = nomeProdotto.empty() ? condivisa_ : condivisa_ / nomeProdotto;
        std::error_code ec;
        fs::create_directories(prodotto_, ec);
        if (ec) return false;
        for (const fs::directory_entry& voce : fs::directory_iterator(cartella_, ec)) {
            std::error_code ev;
            // Looked at without following links or opening it: only a regular file is copied.
            if (!fs::is_regular_file(voce.symlink_status(ev))) {
                LogMessage("Non e' un file regolare, tralasciato: " + voce.path().string(), ROUTINE,
                           2);
                continue;
            }
            if (!FsoFileCopy(voce.path().string(), (prodotto_ / voce.path().filename()).string(),
                             false, 0)) {
                LogMessage("Copia non riuscita: " + voce.path().string(), ROUTINE, 2);
                return false;
            }
        }
        if (ec) return false;
        if (!TrovaIgnorandoMaiuscole(prodotto_.string(), "Tvnet.ok").empty()) return true;
        std::ofstream marcatore(prodotto_ / "Tvnet.ok", std::ios::binary);
        marcatore.close();
        return static_cast<bool>(marcatore);
    }

    fs::path cartella_, condivisa_, prodotto_;
};

}  // namespace

std::unique_ptr<UpdHlp> CreaServizioCartellaLocale(const fs::path& cartella) {
    std::error_code ec;
    fs::path assoluta = fs::absolute(cartella, ec);
    return std::make_unique<ServizioCartellaLocale>(ec ? cartella : assoluta.lexically_normal());
}

}  // namespace kal::update
