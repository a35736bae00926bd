#include "filing_desk/core/cartelle_applicazione.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "platform/env/ambiente.hpp"

namespace kal::desk {

namespace {

std::string minuscolo(std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return r;
}

bool areaQuattroCifre(const std::string& area) {
    static constexpr std::array<std::string_view, 5> aree{"pag", "sub", "bud", "com", "lav"};
    return std::find(aree.begin(), aree.end(), area) != aree.end();
}

}  // namespace

std::string fnCartellaAzienda(int32_t codiceAzienda, std::string_view area) {
    const std::string nomeArea = minuscolo(area);
    const std::string codice = areaQuattroCifre(nomeArea) ? fmt::format("{:04d}", codiceAzienda)
                                                          : fmt::format("{:05d}", codiceAzienda);
    return fmt::format("{}/{}/{}", env::radiceDati(), nomeArea, codice);
}

bool fnImpostaCartellaCorrenteAzienda(const int32_t& codiceAzienda, std::string_view area) {
    if (codiceAzienda <= 0) return true;
    if (env::radiceDati().empty()) return false;
    const std::string cartella = fnCartellaAzienda(codiceAzienda, area);
    std::error_code errore;
    if (!std::filesystem::is_directory(cartella, errore)) return false;
    env::impostaCartellaCorrente(cartella);
    return true;
}

}  // namespace kal::desk
