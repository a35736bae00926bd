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
            if (uguale == std::string::npos) continue;
            const std::size_t secondo = t.find('=', uguale + 1);
            ProductCode = t.substr(uguale + 1, secondo == std::string::npos ? std::string::npos
                                                                            : secondo - uguale - 1);
        } else if (chiave == "HIT") {
            IsHit = true;
        } else if (chiave == "AUTO") {
            AutomaticUpdate = true;
        } else if (chiave == "SHOW") {
            ShowUI = true;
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
