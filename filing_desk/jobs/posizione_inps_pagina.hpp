#pragma once
// The INPS position of a print's options page: it can be chosen (F5 lists the company's
// positions) only when one company is selected, and is dropped when the selection changes to
// another company or to several; blank prints every position.

class QWidget;

namespace kal::ui {
class KalInput;
class PaginaWizard;
}  // namespace kal::ui

namespace kal::desk {

class PosizioneInpsPagina {
  public:
    // `input` is bound to TMPINPS; `etichetta`, when given, is enabled with it.
    PosizioneInpsPagina(ui::PaginaWizard& pagina, ui::KalInput& input, QWidget* etichetta);

    // At the page's Load and at each entry into its step.
    void sbAbilitaPosizioneInps();
    // F5 on the input: the chosen position, or the focus back on the input.
    void sbListaMatricola();

  private:
    ui::PaginaWizard& pagina_;
    ui::KalInput& input_;
    QWidget* etichetta_;
    int aziendaMatricola_ = 0;
};

}  // namespace kal::desk
