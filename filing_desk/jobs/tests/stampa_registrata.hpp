#pragma once
// What a print job's test puts in place of the printer: the documents printed are kept, not
// written, and the printer dialog answers the PDF printer.

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/dialogo_stampante.hpp"
#include "platform/ui/motore_stampa.hpp"

namespace kal::desk::prova {

class ConsegnaRegistrata : public ui::ConsegnaStampa {
  public:
    ConsegnaRegistrata() { ui::impostaConsegnaStampa(this); }
    ~ConsegnaRegistrata() override { ui::impostaConsegnaStampa(nullptr); }
    ConsegnaRegistrata(const ConsegnaRegistrata&) = delete;
    ConsegnaRegistrata& operator=(const ConsegnaRegistrata&) = delete;
    bool consegna(const ui::DocumentoStampa& d, const ui::DestinazioneStampa&,
                  std::string&) override {
        documenti.push_back(d);
        return true;
    }
    bool stampanteDisponibile(std::string_view) override { return true; }
    std::vector<ui::DocumentoStampa> documenti;
};

class DialogoPdf : public ui::DialogoStampante {
  public:
    int Mostra(const std::string&, QWidget*) override {
        NomeDispositivo = ui::STAMPANTE_PDF;
        TipoUscita = ui::USCITA_STAMPANTE;
        return 0;
    }
};

}  // namespace kal::desk::prova
