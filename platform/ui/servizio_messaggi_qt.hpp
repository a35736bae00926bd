#pragma once
// The message service of the desk: the suite's messages shown as Qt message boxes with Italian
// buttons. Errors show the critical icon under "Errore!!", notices the information icon and
// questions Sì / No under "Attenzione!"; status texts go to the status bar given to the service;
// diagnostics go to the standard error.

#include "platform/base/messaggi.hpp"

class QStatusBar;
class QWidget;

namespace kal::ui {

class ServizioMessaggiQt : public base::ServizioMessaggi {
  public:
    // Boxes are owned by `proprietario` when given (the host's window).
    explicit ServizioMessaggiQt(QWidget* proprietario = nullptr);
    int mostra(const base::Messaggio& messaggio) override;

    void impostaBarraStato(QStatusBar* barra) { barraStato_ = barra; }

  private:
    QWidget* proprietario_;
    QStatusBar* barraStato_ = nullptr;
};

}  // namespace kal::ui
