#include "apps/desk/presentatori_console.hpp"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/core/cp1252.hpp"

namespace kal::desk_host {

void PresentatoreReportConsole::mostra(const std::string& percorso, const std::string& titolo) {
    std::printf("== %s ==\n", core::cp1252AUtf8(titolo).c_str());
    std::ifstream f(percorso, std::ios::binary);
    if (!f.is_open()) {
        std::fprintf(stderr, "report non leggibile: %s\n", percorso.c_str());
        return;
    }
    const std::string testo(std::istreambuf_iterator<char>(f), {});
    std::string riga;
    for (char c : testo) {
        if (c == '\r') continue;
        if (c == '\n') {
            std::printf("%s\n", core::cp1252AUtf8(riga).c_str());
            riga.clear();
        } else {
            riga += c;
        }
    }
    if (!riga.empty()) std::printf("%s\n", core::cp1252AUtf8(riga).c_str());
    std::fflush(stdout);
}

bool PresentatoreLogConsole::mostra(const std::vector<ui::MessaggioLog>& messaggi, bool bloccante) {
    for (const ui::MessaggioLog& m : messaggi)
        std::fprintf(stderr, "[livello %d] %s\n", m.livello, core::cp1252AUtf8(m.testo).c_str());
    return !bloccante;
}

}  // namespace kal::desk_host
