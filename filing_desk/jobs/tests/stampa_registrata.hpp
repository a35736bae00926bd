#pragma once
// What a print job's test puts in place of the printer: the documents printed are kept, not
// written, with the destination each was sent to, and the printer dialog answers the PDF printer
// and counts the times it was shown.

#include <string>

#include "platform/ui/dialogo_stampante.hpp"
#include "platform/ui/motore_stampa.hpp"
#include "testing/consegna_stampa_registrata.hpp"

namespace kal::desk::prova {

using ConsegnaRegistrata = kal::testing::ConsegnaStampaRegistrata;

class DialogoPdf : public ui::DialogoStampante {
  public:
    int Mostra(const std::string&, QWidget*) override {
        NomeDispositivo = ui::STAMPANTE_PDF;
        TipoUscita = ui::USCITA_STAMPANTE;
        ++volte;
        return 0;
    }
    int volte = 0;
};

}  // namespace kal::desk::prova
