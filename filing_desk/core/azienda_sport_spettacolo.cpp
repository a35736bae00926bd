#include "filing_desk/core/azienda_sport_spettacolo.hpp"

#include <algorithm>

namespace kal::desk {

std::string fnCodiceInCifre(std::string_view valore, std::size_t cifre) {
    constexpr std::string_view spazi(" \0", 2);
    const auto inizio = valore.find_first_not_of(spazi);
    if (inizio == std::string_view::npos) return {};
    const std::string_view codice =
        valore.substr(inizio, valore.find_last_not_of(spazi) + 1 - inizio);
    if (!std::all_of(codice.begin(), codice.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::string(codice);
    const auto significativa = codice.find_first_not_of('0');
    const std::string_view numero =
        significativa == std::string_view::npos ? std::string_view() : codice.substr(significativa);
    if (numero.size() > cifre) return std::string(codice);
    return std::string(cifre - numero.size(), '0') + std::string(numero);
}

}  // namespace kal::desk
