#include "platform/ui/voci_elenco.hpp"

namespace kal::ui {

std::vector<VoceElenco> fnLeggiVociElenco(std::string_view elenco) {
    std::vector<VoceElenco> voci;
    std::size_t inizio = 0;
    while (inizio < elenco.size()) {
        std::size_t fine = elenco.find('|', inizio);
        if (fine == std::string_view::npos) fine = elenco.size();
        const std::string_view voce = elenco.substr(inizio, fine - inizio);
        inizio = fine + 1;
        if (voce.empty()) continue;
        const std::size_t separatore = voce.find(';');
        if (separatore == std::string_view::npos)
            voci.push_back({std::string(voce), std::string(voce)});
        else
            voci.push_back({std::string(voce.substr(0, separatore)),
                            std::string(voce.substr(separatore + 1))});
    }
    return voci;
}

}  // namespace kal::ui
