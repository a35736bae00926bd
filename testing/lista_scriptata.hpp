#pragma once
// A look-up list for tests: it records the lines it was shown and chooses the first line that
// holds the text asked for, or is left without a choice when none does (or nothing was asked).

#include <string>
#include <vector>

#include "platform/ui/vista_tabella.hpp"

namespace kal::testing {

class ListaScriptata : public ui::PresentatoreVistaTabella {
  public:
    ListaScriptata() { ui::impostaPresentatoreVistaTabella(this); }
    ~ListaScriptata() override { ui::impostaPresentatoreVistaTabella(nullptr); }
    ListaScriptata(const ListaScriptata&) = delete;
    ListaScriptata& operator=(const ListaScriptata&) = delete;

    int mostra(const std::string& titoloMostrato, const std::string&,
               const std::vector<ui::ColonnaVista>&,
               const std::vector<std::vector<std::string>>& r) override {
        ++aperture;
        titolo = titoloMostrato;
        righe = r;
        for (std::size_t i = 0; i < r.size(); ++i)
            for (const std::string& cella : r[i])
                if (!scegli.empty() && cella == scegli) return static_cast<int>(i);
        return -1;
    }

    std::string scegli;
    int aperture = 0;
    std::string titolo;
    std::vector<std::vector<std::string>> righe;
};

}  // namespace kal::testing
