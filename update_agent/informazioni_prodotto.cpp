#include "update_agent/informazioni_prodotto.hpp"

#include "update_agent/utilita_file.hpp"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>

namespace fs = std::filesystem;

namespace kal::update {

namespace {

std::string figlio(const pugi::xml_node& n, const char* nome) {
    return n.child(nome).child_value();
}

bool veroFalso(const std::string& testo) {
    std::string t = testo;
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (t == "true") return true;
    if (t == "false" || t.empty()) return false;
    try {
        std::size_t usati = 0;
        const double v = std::stod(t, &usati);
        return usati == t.size() && v != 0;
    } catch (...) {
        return false;
    }
}

}  // namespace

std::string Module::FullPath() const {
    return cartellaEtc + "/" + FileName;
}

bool Module::IsUpdated() {
    std::error_code ec;
    const fs::path p = FullPath();
    if (FileName.empty() || !fs::is_regular_file(p, ec)) return dataLetta_.has_value();
    if (!dataLetta_) return true;
    const auto ora = fs::last_write_time(p, ec);
    if (ec) return true;
    using std::chrono::seconds;
    return std::chrono::floor<seconds>(ora) != std::chrono::floor<seconds>(*dataLetta_);
}

const std::string& Module::Version() {
    if (IsRegistry || !IsUpdated()) return versione_;
    versione_.clear();
    dataLetta_.reset();
    std::ifstream f(FullPath(), std::ios::binary);
    if (!f) return versione_;
    std::error_code ec;
    const auto quando = fs::last_write_time(FullPath(), ec);
    if (!ec) dataLetta_ = quando;
    std::string riga;
    while (std::getline(f, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        const std::size_t uguale = riga.find('=');
        std::string chiave = riga.substr(0, uguale);
        std::transform(chiave.begin(), chiave.end(), chiave.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (chiave != "release") continue;
        if (uguale == std::string::npos) break;
        const std::size_t secondo = riga.find('=', uguale + 1);
        versione_ = riga.substr(
            uguale + 1, secondo == std::string::npos ? std::string::npos : secondo - uguale - 1);
        break;
    }
    return versione_;
}

Module* ProductLine::TrovaModulo(const std::string& nome) {
    for (Module& m : Modules)
        if (UgualiIgnorandoMaiuscole(m.Name, nome)) return &m;
    return nullptr;
}

bool ProductInformation::Read() {
    const std::string percorso = server_ + "/ETC/install.config";
    pugi::xml_document doc;
    const pugi::xml_parse_result esito = doc.load_file(percorso.c_str());
    const pugi::xml_node radice = doc.child("ProductInformation");
    if (!esito || !radice) return false;
    ProductLines.clear();
    Name = figlio(radice, "Name");
    Description = figlio(radice, "Description");
    for (const pugi::xml_node& nl : radice.child("ProductLines").children("ProductLine")) {
        ProductLine linea;
        linea.Name = figlio(nl, "Name");
        linea.Description = figlio(nl, "Description");
        for (const pugi::xml_node& nm : nl.child("Modules").children("Module")) {
            Module m;
            m.Name = figlio(nm, "Name");
            m.Description = figlio(nm, "Description");
            m.FileName = figlio(nm, "Filename");
            m.IsRegistry = veroFalso(figlio(nm, "IsRegistry"));
            m.cartellaEtc = server_ + "/ETC";
            if (linea.TrovaModulo(m.Name) == nullptr) linea.Modules.push_back(std::move(m));
        }
        const bool presente = std::any_of(
            ProductLines.begin(), ProductLines.end(),
            [&](const ProductLine& l) { return UgualiIgnorandoMaiuscole(l.Name, linea.Name); });
        if (!presente) ProductLines.push_back(std::move(linea));
    }
    return !ProductLines.empty();
}

DescrizioneProdotto ProductInformation::Product() {
    DescrizioneProdotto p;
    p.ProductName = Name;
    p.Description = Description;
    for (ProductLine& l : ProductLines) {
        LineaProdotto linea{l.Name, l.Description, {}};
        for (Module& m : l.Modules)
            if (FsoFileExists(m.FullPath()))
                linea.Modules.push_back({m.Name, m.Description, {}, m.Version()});
        p.ProductLines.push_back(std::move(linea));
    }
    return p;
}

std::string FormatoVersione(const std::string& versione) {
    std::vector<std::string> parti;
    std::size_t inizio = 0;
    for (;;) {
        const std::size_t punto = versione.find('.', inizio);
        parti.push_back(versione.substr(
            inizio, punto == std::string::npos ? std::string::npos : punto - inizio));
        if (punto == std::string::npos) break;
        inizio = punto + 1;
    }
    if (parti.size() < 3) return {};
    auto numero = [](const std::string& s) -> long long {
        try {
            std::size_t usati = 0;
            const long long v = std::stoll(s, &usati);
            return usati == s.size() && v >= 0 ? v : 0;
        } catch (...) {
            return 0;
        }
    };
    return fmt::format("{:03}{:03}{:05}", numero(parti[0]), numero(parti[1]), numero(parti[2]));
}

}  // namespace kal::update
