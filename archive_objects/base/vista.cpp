#include "archive_objects/base/vista.hpp"

namespace kal::archivi {

namespace {

ServizioVista& servizio() {
    static ServizioVista s;
    return s;
}

}  // namespace

void impostaServizioVista(ServizioVista s) {
    servizio() = std::move(s);
}

int mostraVista(const std::string& nomeVista, std::string& buffer, const std::string& percorso,
                int chiave, const ImpostazioneVista& impostazione) {
    if (!servizio()) return 1;
    return servizio()(nomeVista, buffer, percorso, chiave, impostazione);
}

}  // namespace kal::archivi
