#include "filing_desk/core/lista_chiave_valore.hpp"

#include <vector>

namespace kal::desk {

namespace {

std::vector<std::string_view> voci(std::string_view lista, std::string_view delimitatore) {
    std::vector<std::string_view> risultato;
    if (delimitatore.empty()) {
        if (!lista.empty()) risultato.push_back(lista);
        return risultato;
    }
    std::size_t inizio = 0;
    while (inizio < lista.size()) {
        const std::size_t fine = lista.find(delimitatore, inizio);
        if (fine == std::string_view::npos) {
            risultato.push_back(lista.substr(inizio));
            break;
        }
        risultato.push_back(lista.substr(inizio, fine - inizio));
        inizio = fine + delimitatore.size();
    }
    return risultato;
}

std::string_view chiaveVoce(std::string_view voce) {
    return voce.substr(0, voce.find('='));
}

}  // namespace

std::string fnListaChiaveValore(std::string& lista, int32_t modo, std::string_view chiave,
                                std::string_view valore, std::string_view delimitatore) {
    if (chiave.empty()) return {};
    if (modo != LISTA_IMPOSTA && lista.empty()) return {};

    const std::string originale = lista;
    const auto elenco = voci(originale, delimitatore);
    if (modo == LISTA_LEGGI) {
        for (const std::string_view voce : elenco) {
            if (chiaveVoce(voce) != chiave) continue;
            const auto uguale = voce.find('=');
            return std::string(uguale == std::string_view::npos ? voce : voce.substr(uguale + 1));
        }
        return {};
    }

    lista.clear();
    for (const std::string_view voce : elenco) {
        if (chiaveVoce(voce) == chiave) continue;
        lista.append(voce).append(delimitatore);
    }
    if (modo == LISTA_IMPOSTA) lista.append(chiave).append("=").append(valore).append(delimitatore);
    return {};
}

}  // namespace kal::desk
