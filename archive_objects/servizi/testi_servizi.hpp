#pragma once
// The texts our own accounting services hand back: a message into the services' 512-character
// buffer, and a field's text without its trailing blanks and zeros.

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "archive_objects/base/servizi_contabili.hpp"

namespace kal::archivi {

// The text into the services' 512-character buffer, cut at its end.
inline void scriviMessaggio(char* messaggio, const std::string& testo) {
    const std::size_t n = std::min(testo.size(), LUNGHEZZA_MESSAGGIO_SERVIZI);
    std::memcpy(messaggio, testo.data(), n);
}

inline std::string senzaSpaziFinali(std::string_view v) {
    const auto fine = v.find_last_not_of(std::string_view(" \0", 2));
    return std::string(fine == std::string_view::npos ? std::string_view{} : v.substr(0, fine + 1));
}

}  // namespace kal::archivi
