#include "filing_engine/archives/indirizzi_email.hpp"

#include <cstring>

namespace kal::filing {

namespace {

constexpr const char* SPECIALI = "()<>@,;:\\\"[]";

bool carattereAmmesso(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= '!' && u != 127 && std::strchr(SPECIALI, c) == nullptr;
}

bool carattereTraVirgolette(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= ' ' && u != 127;
}

std::string_view senzaSpazi(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

bool fnIndirizzoEmailValido(std::string_view s) {
    const std::size_t n = s.size();
    std::size_t i = 0;
    bool inizioParte = true;  // at the start or right after a dot
    // Local part, up to the at sign.
    while (i < n && s[i] != '@') {
        const char c = s[i];
        if (c == '"' && inizioParte) {
            ++i;
            while (i < n && s[i] != '"') {
                if (s[i] == '\\' && i + 1 < n && s[i + 1] == ' ') {
                    i += 2;
                    continue;
                }
                if (!carattereTraVirgolette(s[i])) return false;
                ++i;
            }
            if (i >= n) return false;  // never closed
            ++i;
            if (i >= n || (s[i] != '.' && s[i] != '@')) return false;
            inizioParte = false;
            continue;
        }
        if (c == '.') {
            inizioParte = true;
        } else {
            if (!carattereAmmesso(c)) return false;
            inizioParte = false;
        }
        ++i;
    }
    if (i == 0 || i >= n || s[i - 1] == '.') return false;
    // Domain.
    const std::string_view dominio = s.substr(i + 1);
    if (dominio.empty() || dominio.front() == '.') return false;
    if (dominio.find("..") != std::string_view::npos) return false;
    if (dominio.find('.') == std::string_view::npos) return false;
    for (char c : dominio)
        if (c != '.' && !carattereAmmesso(c)) return false;
    return true;
}

int fnPrimoIndirizzoEmailValido(std::string_view elenco, std::string& indirizzo) {
    indirizzo.clear();
    while (true) {
        const std::size_t fine = elenco.find(';');
        // The list comes from a blank-padded field: the blanks around an entry are not part of it.
        const std::string_view voce = senzaSpazi(elenco.substr(0, fine));
        if (fnIndirizzoEmailValido(voce)) {
            indirizzo = voce;
            return 1;
        }
        if (fine == std::string_view::npos) return 0;
        elenco.remove_prefix(fine + 1);
    }
}

}  // namespace kal::filing
