#include "update_agent/argomenti.hpp"

#include <algorithm>
#include <cctype>

namespace kal::update {

Args::Args(std::string_view testo) : testo_(testo) {
    std::size_t i = 0;
    while (i < testo.size()) {
        while (i < testo.size() && testo[i] == ' ')
            ++i;
        const std::size_t inizio = i;
        while (i < testo.size() && testo[i] != ' ')
            ++i;
        if (i > inizio) token_.emplace_back(testo.substr(inizio, i - inizio));
    }
    for (const std::string& t : token_) {
        const std::size_t uguale = t.find('=');
        std::string chiave = t.substr(0, uguale);
        std::transform(chiave.begin(), chiave.end(), chiave.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (chiave == "P") {
            const std::size_t secondo =
                uguale == std::string::npos ? uguale : t.find('=', uguale + 1);
            const std::string codice =
                uguale == std::string::npos
                    ? std::string()
                    : t.substr(uguale + 1, secondo == std::string::npos ? std::string::npos
                                                                        : secondo - uguale - 1);
            // A bare "P" leaves the product code as it was; neither it nor "P=" names a product.
            if (uguale != std::string::npos) ProductCode = codice;
            if (codice.empty()) NonCompresi.push_back(t);
        } else if (chiave == "HIT") {
            IsHit = true;
        } else if (chiave == "AUTO") {
            AutomaticUpdate = true;
        } else if (chiave == "SHOW") {
            ShowUI = true;
        } else {
            NonCompresi.push_back(t);
        }
    }
}

Args Args::DaProcesso(int argc, char** argv) {
    std::string testo;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) testo += ' ';
        testo += argv[i];
    }
    return Args(testo);
}

}  // namespace kal::update
