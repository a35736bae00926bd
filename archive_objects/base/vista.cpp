#include "archive_objects/base/vista.hpp"

namespace kal::archivi {

namespace {

ServizioVista& servizio() {
    static ServizioVista s;
    return s;
}

ServizioListaStatica& lista() {
    static ServizioListaStatica s;
    return s;
}

}  // namespace

void impostaServizioListaStatica(ServizioListaStatica s) {
    lista() = std::move(s);
}

bool mostraListaStatica(const std::string& titolo, const std::string& colonna,
                        const std::vector<std::string>& voci, std::string& scelta) {
    return lista() ? lista()(titolo, colonna, voci, scelta) : false;
}

void impostaServizioVista(ServizioVista s) {
    servizio() = std::move(s);
}

int mostraVista(const std::string& nomeVista, std::string& buffer, const std::string& percorso,
                int chiave, const ImpostazioneVista& impostazione) {
    if (!servizio()) return 1;
    return servizio()(nomeVista, buffer, percorso, chiave, impostazione);
}

}  // namespace kal::archivi
