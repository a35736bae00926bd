#include "update_agent/stato_aggiornamento.hpp"

#include "update_agent/json_bag.hpp"
#include "update_agent/registro.hpp"
#include "update_agent/utilita_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace kal::update {

std::string DescrizioneStato(std::int32_t stato) {
    switch (stato) {
        case 0:
            return "Nessuno";
        case 1:
            return "Ricerca informazioni installazione...";
        case 2:
            return "Connessione a servizio aggiornamenti...";
        case 3:
            return "Controllo configurazione ZOSHARE...";
        case 4:
            return "Impostazione versioni rilevate...";
        case 5:
            return "Richiesta aggiornamenti...";
        case 6:
            return "Ricerca aggiornamenti scaricati...";
        case 7:
            return "Preparazione aggiornamenti scaricati...";
        case 8:
            return "Preparazione ulteriori aggiornamenti scaricati...";
        case 9:
            return "Richiesta ulteriori aggiornamenti...";
        case 99:
            return "Verifica conclusa!";
        default:
            return {};
    }
}

std::string UpgSwResponse::UpgradeStateDescription() const {
    return DescrizioneStato(UpgradeState);
}

std::string UpgSwResponse::ToJson() const {
    JsonBag bag;
    bag.Whitespace = true;
    bag.Clear();
    bag.IsArray(false);
    auto vok = bag.AddNewObject("vok_state");
    vok->Item("ServiceAddress", Vok.ServiceAddress);
    vok->Item("CustomerCode", Vok.CustomerCode);
    vok->Item("ProductCode", Vok.ProductCode);
    vok->Item("NumProduct", Vok.NumProduct);
    vok->Item("IsTestEnv", Vok.IsTestEnv);
    vok->Item("IsVokConsoleInstalled", Vok.IsVokConsoleInstalled);
    vok->Item("IsDownloadInProgress", Vok.IsDownloadInProgress);
    vok->Item("IsGlobalErrorState", Vok.IsGlobalErrorState);
    vok->Item("ZoShareState", Vok.ZoShareState);
    vok->Item("ZoShareFolder", Vok.ZoshareFolder);
    vok->Item("ConnectionError", Vok.ConnectionError);
    vok->Item("GlobalStateDescription", Vok.GlobalStateDescription);
    bag.Item("upgrade_state", UpgradeState);
    bag.Item("upgrade_state_desc", UpgradeStateDescription());
    bag.Item("found", found);
    bag.Item("imported", Imported);
    bag.Item("last_error", LastError);
    bag.Item("publish_result", PublishResult);
    return bag.JSON();
}

void SaveResponse(UpgSwResponse& risposta, std::int32_t stato, const std::string& percorso) {
    risposta.UpgradeState = stato;
    const std::string testo = risposta.ToJson();
    const std::string temporaneo = percorso + ".tmp";
    const int fd = ::open(temporaneo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("Impossibile scrivere " + percorso + ": " + std::strerror(errno));
    std::size_t scritti = 0;
    while (scritti < testo.size()) {
        const ssize_t n = ::write(fd, testo.data() + scritti, testo.size() - scritti);
        if (n <= 0) {
            ::close(fd);
            ::unlink(temporaneo.c_str());
            throw std::runtime_error("Impossibile scrivere " + percorso);
        }
        scritti += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (std::rename(temporaneo.c_str(), percorso.c_str()) != 0) {
        ::unlink(temporaneo.c_str());
        throw std::runtime_error("Impossibile scrivere " + percorso);
    }
    LogMessage(risposta.UpgradeStateDescription(), "Main", 3);
}

std::int16_t GetZoShareState(const std::string& cartella) {
    int stato = 0;
    for (const std::string& nome : GetFolderFiles(cartella, false)) {
        if (UgualiIgnorandoMaiuscole(nome, "tvnet.ok")) stato |= 1;
        if (UgualiIgnorandoMaiuscole(nome, "rep.log")) stato |= 2;
        if (nome.size() > 4 && UgualiIgnorandoMaiuscole(nome.substr(nome.size() - 4), ".zip"))
            stato |= 12;
    }
    return static_cast<std::int16_t>(stato);
}

}  // namespace kal::update
