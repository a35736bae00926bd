#include "filing_desk/jobs/posizione_inps_pagina.hpp"

#include <string>

#include "filing_desk/core/viste_codici.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/pagina_wizard.hpp"

namespace kal::desk {

namespace {

constexpr const char* AZIONI_MATRICOLA = "F5;Lista;F5;True|";

}  // namespace

PosizioneInpsPagina::PosizioneInpsPagina(ui::PaginaWizard& pagina, ui::KalInput& input,
                                         QWidget* etichetta)
    : pagina_(pagina), input_(input), etichetta_(etichetta) {
    QObject::connect(&input_, &ui::KalInput::KalAzione, &pagina_,
                     [this](int, const QString& tasto) {
                         if (tasto == "F5") sbListaMatricola();
                     });
}

void PosizioneInpsPagina::sbAbilitaPosizioneInps() {
    toolbox::AISRecord* r = pagina_.Record();
    if (r == nullptr) return;
    const bool unaDitta = pagina_.NumeroDitte() == 1;
    if (!unaDitta || pagina_.CodiceAzienda() != aziendaMatricola_) r->Campo("TMPINPS")->Svuota();
    aziendaMatricola_ = unaDitta ? pagina_.CodiceAzienda() : 0;
    input_.setEnabled(unaDitta);
    if (etichetta_ != nullptr) etichetta_->setEnabled(unaDitta);
    input_.KalAzioni(unaDitta ? AZIONI_MATRICOLA : "");
    input_.CampoAggiornato();
}

void PosizioneInpsPagina::sbListaMatricola() {
    toolbox::AISRecord* r = pagina_.Record();
    if (r == nullptr) return;
    std::string matricola = r->Campo("TMPINPS")->Valore();
    if (fnScegliPosizioneInps(pagina_.CodiceAzienda(), matricola) == 0)
        r->Campo("TMPINPS")->ImpostaValore(matricola);
    else
        input_.setFocus();
}

}  // namespace kal::desk
