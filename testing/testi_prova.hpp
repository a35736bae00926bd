#pragma once
// Texts the routines print or store, made comparable: the blanks a report pads or justifies with
// taken out.

#include <string>
#include <string_view>

namespace kal::testing {

// The text with every run of blanks made one, as a report that justifies its full lines reads.
inline std::string compatta(std::string_view testo) {
    std::string esito;
    for (char c : testo)
        if (c != ' ' || esito.empty() || esito.back() != ' ') esito += c;
    return esito;
}

// The text without the blanks that pad it on the right.
inline std::string senzaSpazi(std::string_view testo) {
    const auto fine = testo.find_last_not_of(' ');
    return std::string(testo.substr(0, fine == std::string_view::npos ? 0 : fine + 1));
}

}  // namespace kal::testing
