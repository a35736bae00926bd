#include "platform/os/file_ini.hpp"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace kal::os {

namespace {

bool uguali(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        const auto la = ca >= 'A' && ca <= 'Z' ? ca + 32 : ca;
        const auto lb = cb >= 'A' && cb <= 'Z' ? cb + 32 : cb;
        if (la != lb) return false;
    }
    return true;
}

std::string_view senzaSpazi(std::string_view t) {
    const auto inizio = t.find_first_not_of(" \t");
    if (inizio == std::string_view::npos) return {};
    const auto fine = t.find_last_not_of(" \t\r");
    return t.substr(inizio, fine - inizio + 1);
}

}  // namespace

bool FileIni::Carica(const std::string& percorso) {
    sezioni_.assign(1, Sezione{});
    std::ifstream file(percorso, std::ios::binary);
    if (!file) return false;
    std::string riga;
    while (std::getline(file, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        const std::string_view t = senzaSpazi(riga);
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            sezioni_.push_back(Sezione{std::string(senzaSpazi(t.substr(1, t.size() - 2))), {}});
            continue;
        }
        Riga r{riga, {}};
        const auto uguale = t.find('=');
        if (!t.empty() && t.front() != ';' && t.front() != '#' && uguale != std::string_view::npos)
            r.nome = std::string(senzaSpazi(t.substr(0, uguale)));
        sezioni_.back().righe.push_back(std::move(r));
    }
    return true;
}

bool FileIni::Salva(const std::string& percorso) const {
    namespace fs = std::filesystem;
    std::error_code errore;
    const fs::path destinazione(percorso);
    if (destinazione.has_parent_path()) fs::create_directories(destinazione.parent_path(), errore);
    const std::string temporaneo = percorso + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream file(temporaneo, std::ios::binary | std::ios::trunc);
        if (!file) return false;
        for (const Sezione& s : sezioni_) {
            if (!s.nome.empty() || &s != &sezioni_.front()) file << '[' << s.nome << "]\r\n";
            for (const Riga& r : s.righe)
                file << r.testo << "\r\n";
        }
        file.flush();
        if (!file) {
            file.close();
            fs::remove(temporaneo, errore);
            return false;
        }
    }
    fs::rename(temporaneo, destinazione, errore);
    if (errore) {
        fs::remove(temporaneo, errore);
        return false;
    }
    return true;
}

const FileIni::Sezione* FileIni::trova(std::string_view sezione) const {
    for (std::size_t i = 1; i < sezioni_.size(); ++i)
        if (uguali(sezioni_[i].nome, sezione)) return &sezioni_[i];
    return nullptr;
}

FileIni::Sezione* FileIni::trova(std::string_view sezione) {
    return const_cast<Sezione*>(static_cast<const FileIni*>(this)->trova(sezione));
}

std::optional<std::string> FileIni::Leggi(std::string_view sezione, std::string_view nome) const {
    const Sezione* s = trova(sezione);
    if (s == nullptr || nome.empty()) return std::nullopt;
    for (const Riga& r : s->righe)
        if (!r.nome.empty() && uguali(r.nome, nome)) {
            const std::string_view t = r.testo;
            return std::string(senzaSpazi(t.substr(t.find('=') + 1)));
        }
    return std::nullopt;
}

bool FileIni::Scrivi(std::string_view sezione, std::string_view nome, std::string_view valore) {
    const auto aCapo = [](std::string_view t) { return t.find_first_of("\r\n") != t.npos; };
    if (senzaSpazi(nome).empty() || nome.find('=') != nome.npos || aCapo(nome) || aCapo(valore) ||
        aCapo(sezione) || senzaSpazi(nome).front() == '[' || senzaSpazi(nome).front() == ';' ||
        senzaSpazi(nome).front() == '#')
        return false;
    Sezione* s = trova(sezione);
    if (s == nullptr) {
        sezioni_.push_back(Sezione{std::string(sezione), {}});
        s = &sezioni_.back();
    }
    const std::string testo = std::string(nome) + "=" + std::string(valore);
    for (Riga& r : s->righe)
        if (!r.nome.empty() && uguali(r.nome, nome)) {
            r.testo = testo;
            return true;
        }
    // A new value goes after the section's last value, before the blank lines that part it from
    // the next section.
    auto dopo = s->righe.end();
    while (dopo != s->righe.begin() && senzaSpazi(std::prev(dopo)->testo).empty())
        --dopo;
    s->righe.insert(dopo, Riga{testo, std::string(senzaSpazi(nome))});
    return true;
}

bool FileIni::Cancella(std::string_view sezione, std::string_view nome) {
    Sezione* s = trova(sezione);
    if (s == nullptr) return false;
    // A name written twice in the section (a file edited by hand) goes with every line of it:
    // the value left would be read again.
    const auto tolte = std::erase_if(
        s->righe, [&](const Riga& r) { return !r.nome.empty() && uguali(r.nome, nome); });
    return tolte > 0;
}

}  // namespace kal::os
