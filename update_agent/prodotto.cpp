#include "update_agent/prodotto.hpp"

#include "platform/os/registro_utente.hpp"
#include "update_agent/registro.hpp"
#include "update_agent/utilita_file.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace fs = std::filesystem;

namespace kal::update {

namespace {

struct VoceProdotto {
    const char* codice;
    const char* applicazione;
    const char* nome;
    const char* brand;
};
constexpr VoceProdotto PRODOTTI[] = {
    {"PEL", "Pelmara", "Pelmara", "Trevala"},
    {"ORT", "Pelmara", "Trevala", "Trevala"},
    {"GAN", "Gandrel", "Gandrel", "Orvenna"},
    {"VST", "Ombrelis", "Vastra", "Zendrale"},
};

std::string maiuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// The line's key (before the first "=") and value (between the first and the second "=");
// false for a line without "=".
bool dividiRiga(std::string riga, std::string& chiave, std::string& valore) {
    if (!riga.empty() && riga.back() == '\r') riga.pop_back();
    const std::size_t uguale = riga.find('=');
    if (uguale == std::string::npos) return false;
    chiave = riga.substr(0, uguale);
    const std::size_t secondo = riga.find('=', uguale + 1);
    valore = riga.substr(uguale + 1,
                         secondo == std::string::npos ? std::string::npos : secondo - uguale - 1);
    return true;
}

std::string rifila(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    const std::size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

}  // namespace

std::string Unisci(const std::string& cartella, const std::string& relativo) {
    if (relativo.empty()) return cartella;
    return (fs::path(cartella) / relativo).string();
}

std::string VokConfig::ZoShareProductFolder() const {
    if (!VokProductCode.empty()) return VokProductCode;
    return Extension;
}

std::optional<VokConfig> LeggiVokConfig(const std::string& percorso) {
    if (!FsoFileExists(percorso)) return std::nullopt;
    try {
        std::ifstream f(percorso, std::ios::binary);
        if (!f) throw std::runtime_error("il file non si apre");
        VokConfig c;
        std::string riga, chiave, valore;
        while (std::getline(f, riga)) {
            if (!dividiRiga(riga, chiave, valore)) continue;
            chiave = maiuscolo(chiave);
            if (chiave == "SERVER") {
                c.ServerName = valore;
            } else if (chiave == "SERVERPORT") {
                std::int32_t porta = 0;
                const std::string v = rifila(valore);
                const auto [fine, ec] = std::from_chars(v.data(), v.data() + v.size(), porta);
                if (ec != std::errc{} || fine != v.data() + v.size() || v.empty())
                    throw std::runtime_error("SERVERPORT non numerico: " + valore);
                c.ServerPort = porta;
            } else if (chiave == "PRODUCTCODE") {
                c.ProductCode = valore;
            } else if (chiave == "CLIENTCODE") {
                c.ClientCode = valore;
            } else if (chiave == "PRODUCTNUMBER") {
                c.ProductNumber = valore;
            } else if (chiave == "VOKPRODUCTCODE") {
                c.VokProductCode = valore;
            } else if (chiave == "VOKMODE") {
                const std::string v = rifila(valore);
                long long modo = 0;
                std::from_chars(v.data(), v.data() + v.size(), modo);
                if (modo < std::numeric_limits<std::int16_t>::min() ||
                    modo > std::numeric_limits<std::int16_t>::max())
                    throw std::runtime_error("VOKMODE fuori limite: " + valore);
                c.VokMode = static_cast<std::int16_t>(modo);
            } else if (chiave == "LINECODE") {
                c.LineCode = valore;
            } else if (chiave == "EXTENSION") {
                c.Extension = valore;
            }
        }
        if (c.ProductNumber.empty()) c.ProductNumber = "1";
        return c;
    } catch (const std::exception& e) {
        LogMessage("Errore non previsto in lettura " + percorso + ". 0 - " + e.what(), "Main", 3);
        return std::nullopt;
    }
}

bool Product::Init(const std::string& codiceProdotto) {
    if (codiceProdotto.empty()) return false;
    codice_ = codiceProdotto;
    const std::string chiave = maiuscolo(codice_);
    for (const VoceProdotto& v : PRODOTTI) {
        if (chiave == v.codice) {
            applicazione_ = v.applicazione;
            nome_ = v.nome;
            brand_ = v.brand;
        }
    }
    programma_ = KalGetSetting("General", "PathExe", "");
    server_ = KalGetSetting("General", "PathServer", "");
    studio_ = KalGetSetting("General", "PathServerStudio", server_);
    cache_ = PathServerStudio("liveupdate/cache");
    CreateFolderTree(cache_);
    const std::string scelta = GetCustomPathStorage();
    if (!scelta.empty()) {
        storage_ = Unisci(scelta, "DownloadLiveUpdateVOK");
    } else {
        // No drive letters here: the studio folder's first component takes the drive's place.
        const fs::path studio = fs::absolute(fs::path(studio_.empty() ? "." : studio_));
        auto it = studio.begin();
        fs::path base = *it;  // the root
        if (++it != studio.end()) base /= *it;
        storage_ = (base / "DownloadLiveUpdateVOK").string();
    }
    CreateFolderTree(storage_);
    upgrade_ = PathStorage("UPGRADE");
    CreateFolderTree(upgrade_);
    vok_ = LeggiVokConfig(PathServer("tvpc/vok.cfg"));
    if (!vok_) return true;
    vok_->Brand = brand_;
    vok_->IsTestEnv = FsoFileExists(PathServer("tvpc/voktestenv.txt")) ? 1 : 0;
    return true;
}

std::string Product::Load() {
    informazioni_ = std::make_unique<ProductInformation>(server_);
    if (informazioni_->Read()) return {};
    return "Si \xc3\xa8 verificato un problema in ricerca informazioni prodotto. " +
           informazioni_->LastErrorDescription;
}

std::string Product::PathServer(const std::string& r) const {
    return Unisci(server_, r);
}
std::string Product::PathServerStudio(const std::string& r) const {
    return Unisci(studio_, r);
}
std::string Product::PathCache(const std::string& r) const {
    return Unisci(cache_, r);
}
std::string Product::PathStorage(const std::string& r) const {
    return Unisci(storage_, r);
}
std::string Product::PathRtools(const std::string& r) const {
    return Unisci(programma_, r);
}
std::string Product::PathUpgrade(const std::string& r) const {
    return Unisci(upgrade_, r);
}

std::string Product::KalGetSetting(const std::string& sSection, const std::string& sKey,
                                   const std::string& sDefault) const {
    // A code outside the product table has no settings application: every setting is absent.
    if (applicazione_.empty()) return sDefault;
    return os::LeggiImpostazioneUtente(applicazione_, sSection, sKey, sDefault);
}

std::string Product::GetCustomPathStorage() const {
    std::string risultato;
    std::ifstream f(PathRtools("tvpc/vokprefs.ini"), std::ios::binary);
    if (!f) return risultato;
    std::string riga, chiave, valore;
    while (std::getline(f, riga)) {
        if (!dividiRiga(riga, chiave, valore)) continue;
        if (!UgualiIgnorandoMaiuscole(chiave, "storagepath")) continue;
        const std::string cartella = rifila(valore);
        if (!IsFolder(cartella)) continue;
        risultato = cartella;
        LogMessage("GetCustomPathStorage = " + cartella, "Main", 3);
    }
    return risultato;
}

ModuleTable Product::GetModules() {
    std::ifstream f(PathServer("tvpc/modules.cfg"), std::ios::binary);
    if (!f) throw std::runtime_error("Impossibile aprire " + PathServer("tvpc/modules.cfg"));
    ModuleTable tabella;
    std::string riga, chiave, valore;
    while (std::getline(f, riga)) {
        if (!dividiRiga(riga, chiave, valore)) continue;
        if (!UgualiIgnorandoMaiuscole(chiave, "modules")) continue;
        const std::string elenco = valore.empty() ? "LUP" : "LUP;" + valore;
        std::size_t inizio = 0;
        for (;;) {
            const std::size_t pv = elenco.find(';', inizio);
            const std::string nome =
                elenco.substr(inizio, pv == std::string::npos ? std::string::npos : pv - inizio);
            Module* trovato = nullptr;
            if (informazioni_)
                for (ProductLine& l : informazioni_->ProductLines)
                    if (trovato == nullptr) trovato = l.TrovaModulo(nome);
            if (trovato != nullptr)
                tabella.emplace_back(trovato->Name, FormatoVersione(trovato->Version()));
            if (pv == std::string::npos) break;
            inizio = pv + 1;
        }
    }
    // With no module selected the table still holds one empty position.
    if (tabella.empty()) tabella.emplace_back();
    return tabella;
}

}  // namespace kal::update
