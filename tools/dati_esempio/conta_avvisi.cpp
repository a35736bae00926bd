#include "tools/dati_esempio/conta_avvisi.hpp"

#include <cctype>

namespace kal::strumenti {

namespace {

bool rigaNumerata(std::string_view riga) {
    std::size_t i = riga.find_first_not_of(' ');
    if (i == std::string_view::npos || !std::isdigit(static_cast<unsigned char>(riga[i])))
        return false;
    while (i < riga.size() && std::isdigit(static_cast<unsigned char>(riga[i])))
        ++i;
    i = riga.find_first_not_of(' ', i);
    return i != std::string_view::npos && riga[i] == ':';
}

}  // namespace

int contaAvvisi(std::string_view report) {
    int avvisi = 0;
    while (!report.empty()) {
        const std::size_t fine = report.find('\n');
        if (rigaNumerata(report.substr(0, fine))) ++avvisi;
        if (fine == std::string_view::npos) break;
        report.remove_prefix(fine + 1);
    }
    return avvisi;
}

}  // namespace kal::strumenti
