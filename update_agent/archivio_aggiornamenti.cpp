#include "update_agent/archivio_aggiornamenti.hpp"

#include "update_agent/utilita_file.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace kal::update {

LineaProdotto* DescrizioneProdotto::TrovaLinea(const std::string& nome) {
    for (LineaProdotto& l : ProductLines)
        if (l.Name == nome) return &l;
    return nullptr;
}

std::string Sha256File(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    if (!f) return {};
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    if (ctx == nullptr || EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) != 1) {
        EVP_MD_CTX_free(ctx);
        return {};
    }
    char blocco[65536];
    while (f) {
        f.read(blocco, sizeof blocco);
        if (f.gcount() > 0) EVP_DigestUpdate(ctx, blocco, static_cast<std::size_t>(f.gcount()));
    }
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    const bool ok = f.eof() && EVP_DigestFinal_ex(ctx, md, &n) == 1;
    EVP_MD_CTX_free(ctx);
    if (!ok) return {};
    std::string r;
    for (unsigned int i = 0; i < n; ++i)
        r += fmt::format("{:02x}", static_cast<unsigned>(md[i]));
    return r;
}

bool ArchivioAggiornamenti::Carica(const std::string& fileConfigurazione) {
    radice_.clear();
    std::ifstream f(fileConfigurazione, std::ios::binary);
    if (!f) return false;
    std::string radice = (fs::path(fileConfigurazione).parent_path() / "risorse").string();
    std::string riga;
    while (std::getline(f, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        const std::size_t uguale = riga.find('=');
        if (uguale == std::string::npos) continue;
        if (UgualiIgnorandoMaiuscole(riga.substr(0, uguale), "root") && uguale + 1 < riga.size())
            radice = riga.substr(uguale + 1);
    }
    CreateFolderTree(radice);
    if (!IsFolder(radice)) return false;
    radice_ = radice;
    return true;
}

std::string ArchivioAggiornamenti::FileIndice() const {
    return (fs::path(radice_) / "indice.json").string();
}

std::unique_ptr<RisorsaInAttesa> ArchivioAggiornamenti::CreaRisorsaInAttesa() {
    if (radice_.empty()) return nullptr;
    auto r = std::make_unique<RisorsaInAttesa>();
    r->Identificativo = NewGuidString();
    if (r->Identificativo.empty()) return nullptr;
    return r;
}

namespace {

nlohmann::json inJson(const DescrizioneProdotto& p) {
    nlohmann::json linee = nlohmann::json::array();
    for (const LineaProdotto& l : p.ProductLines) {
        nlohmann::json moduli = nlohmann::json::array();
        for (const ModuloProdotto& m : l.Modules)
            moduli.push_back({{"name", m.Name},
                              {"description", m.Description},
                              {"third", m.Terzo},
                              {"version", m.Version}});
        linee.push_back({{"name", l.Name}, {"description", l.Description}, {"modules", moduli}});
    }
    return {{"productName", p.ProductName}, {"description", p.Description}, {"lines", linee}};
}

}  // namespace

void ArchivioAggiornamenti::PubblicaRisorsaInAttesa(const RisorsaInAttesa& risorsa,
                                                    std::int32_t& numero) {
    if (radice_.empty()) throw std::runtime_error("Archivio aggiornamenti non caricato");
    std::error_code ec;
    const fs::path file = risorsa.PercorsoDestinazione;
    if (!fs::is_regular_file(file, ec) ||
        fs::file_size(file, ec) != static_cast<std::uintmax_t>(risorsa.Dimensione))
        throw std::runtime_error("File della risorsa mancante o incompleto: " + file.string());
    nlohmann::json indice = nlohmann::json::array();
    if (std::ifstream in(FileIndice(), std::ios::binary); in) {
        indice = nlohmann::json::parse(in, nullptr, false);
        if (!indice.is_array())
            throw std::runtime_error("Indice dell'archivio aggiornamenti illeggibile: " +
                                     FileIndice());
    }
    indice.push_back({{"id", risorsa.Identificativo},
                      {"code", risorsa.Codice},
                      {"fileName", risorsa.NomeFile},
                      {"description", risorsa.Descrizione},
                      {"vokCode", risorsa.CodiceVok},
                      {"releaseCode", risorsa.CodiceRilascio},
                      {"linked", risorsa.RisorsaCollegata},
                      {"flag", risorsa.Flag},
                      {"date", risorsa.Data},
                      {"kind", risorsa.Tipo},
                      {"size", risorsa.Dimensione},
                      {"sha256", Sha256File(file.string())},
                      {"path", file.string()},
                      {"contents", inJson(risorsa.Contenuto)}});
    const std::string temporaneo = FileIndice() + ".tmp";
    {
        std::ofstream out(temporaneo, std::ios::binary | std::ios::trunc);
        out << indice.dump(2) << '\n';
        out.flush();
        if (!out) throw std::runtime_error("Scrittura dell'indice fallita: " + temporaneo);
    }
    if (std::rename(temporaneo.c_str(), FileIndice().c_str()) != 0)
        throw std::runtime_error("Scrittura dell'indice fallita: " + FileIndice());
    numero = static_cast<std::int32_t>(indice.size());
}

}  // namespace kal::update
