#pragma once
// DialogoStampante: the printer dialog of a print job. It offers the printers of the system and
// the PDF file, the number of copies and the preview on screen; Mostra answers 2 when the user
// cancelled. Tests give a subclass that answers without a window.

#include <cstdint>
#include <string>

class QWidget;

namespace kal::ui {

class DialogoStampante {
  public:
    virtual ~DialogoStampante() = default;

    int32_t Flags() const { return flags_; }
    void Flags(int32_t flags) { flags_ = flags; }

    // Shows the dialog with the title; 2 when cancelled, 0 when a choice was made.
    virtual int Mostra(const std::string& titolo, QWidget* genitore);

    // The choice: driver, device and port (the port is not used on this system), copies, and
    // the output kind (0 preview on screen, 1 printer).
    std::string NomeDriver;
    std::string NomeDispositivo;
    std::string Porta;
    int Copie = 1;
    int TipoUscita = 1;

  private:
    int32_t flags_ = 0;
};

}  // namespace kal::ui
