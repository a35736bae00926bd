#include "filing_desk/editor/righe_ricerca.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace kal::desk::editor {

namespace {

constexpr std::string_view INTESTAZIONE = "@STRINGS";

std::string_view rifilato(std::string_view t, std::string_view spazi) {
    const auto inizio = t.find_first_not_of(spazi);
    if (inizio == std::string_view::npos) return {};
    const auto fine = t.find_last_not_of(spazi);
    return t.substr(inizio, fine - inizio + 1);
}

}  // namespace

std::optional<std::string> fnChiaveRigaIndice(std::string_view riga) {
    const std::string_view prima = riga.substr(0, riga.find('|'));
    const auto tilde = prima.find('~');
    if (tilde == std::string_view::npos) return std::nullopt;
    const auto fine = prima.find('~', tilde + 1);
    return std::string(
        prima.substr(tilde + 1, fine == std::string_view::npos ? fine : fine - tilde - 1));
}

bool fnFiltraIndiceRicerca(const std::string& fileIndice, const std::string& fileLavoro,
                           const std::function<bool(std::string_view)>& chiaveNelAlbero) {
    std::error_code e;
    if (!std::filesystem::is_regular_file(fileIndice, e)) return false;
    std::ifstream indice(fileIndice, std::ios::binary);
    if (!indice) return false;
    std::string tenute;
    std::string riga;
    while (std::getline(indice, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (rifilato(riga, " \t").empty()) continue;
        if (riga != INTESTAZIONE) {
            const auto chiave = fnChiaveRigaIndice(riga);
            if (!chiave || !chiaveNelAlbero(*chiave)) continue;
        }
        tenute += riga;
        tenute += "\r\n";
    }
    if (indice.bad()) return false;
    std::ofstream lavoro(fileLavoro, std::ios::binary | std::ios::trunc);
    if (!lavoro) return false;
    lavoro << tenute;
    lavoro.close();
    return static_cast<bool>(lavoro);
}

std::optional<VoceRicerca> fnVoceRicerca(std::string_view riga) {
    const std::string_view r = rifilato(riga, " \t\r\n");
    if (r.empty() || r == INTESTAZIONE) return std::nullopt;
    // path~key|text|occurrence; the path may itself hold no "~" or "|".
    const auto tilde = r.find('~');
    if (tilde == std::string_view::npos) return std::nullopt;
    const auto barra = r.find('|', tilde);
    if (barra == std::string_view::npos) return std::nullopt;
    const auto barra2 = r.rfind('|');
    VoceRicerca v;
    v.percorso = r.substr(0, tilde);
    v.chiave = r.substr(tilde + 1, barra - tilde - 1);
    v.testo = barra2 > barra ? r.substr(barra + 1, barra2 - barra - 1) : r.substr(barra + 1);
    if (barra2 > barra) {
        try {
            v.occorrenza = std::max(1, std::stoi(std::string(r.substr(barra2 + 1))));
        } catch (const std::logic_error&) {
            v.occorrenza = 1;
        }
    }
    return v;
}

std::optional<std::vector<VoceRicerca>> fnLeggiFileRicerca(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    if (!f) return std::nullopt;
    std::vector<VoceRicerca> voci;
    std::string riga;
    while (std::getline(f, riga)) {
        if (auto v = fnVoceRicerca(riga)) voci.push_back(std::move(*v));
    }
    return voci;
}

}  // namespace kal::desk::editor
