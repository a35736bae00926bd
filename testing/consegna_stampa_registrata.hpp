#pragma once
// An output of the report engine that keeps every finished document instead of drawing it, for
// the tests of the prints; installed while it lives.

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/motore_stampa.hpp"

namespace kal::testing {

class ConsegnaStampaRegistrata : public ui::ConsegnaStampa {
  public:
    ConsegnaStampaRegistrata() { ui::impostaConsegnaStampa(this); }
    ~ConsegnaStampaRegistrata() override { ui::impostaConsegnaStampa(nullptr); }
    ConsegnaStampaRegistrata(const ConsegnaStampaRegistrata&) = delete;
    ConsegnaStampaRegistrata& operator=(const ConsegnaStampaRegistrata&) = delete;
    bool consegna(const ui::DocumentoStampa& d, const ui::DestinazioneStampa& dest,
                  std::string&) override {
        documenti.push_back(d);
        destinazioni.push_back(dest);
        return riesce;
    }
    bool stampanteDisponibile(std::string_view) override { return true; }

    // The texts of a document, page after page, line after line.
    static std::vector<std::string> righe(const ui::DocumentoStampa& d) {
        std::vector<std::string> r;
        for (const ui::PaginaDocumento& p : d.pagine)
            for (const ui::ElementoPagina& e : p.elementi)
                if (e.tipo == ui::TipoVoce::Testo) r.push_back(e.testo);
        return r;
    }

    std::vector<ui::DocumentoStampa> documenti;
    std::vector<ui::DestinazioneStampa> destinazioni;
    bool riesce = true;
};

}  // namespace kal::testing
