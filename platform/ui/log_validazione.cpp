#include "platform/ui/log_validazione.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <stdexcept>

#include "platform/ui/testo_qt.hpp"

namespace kal::ui {

namespace {

// The messages in one box: faults first marked "Errore", reminders "Avviso". Going on is offered
// only when no message forbids it.
class PresentatoreDialogo : public PresentatoreLog {
  public:
    bool mostra(const std::vector<MessaggioLog>& messaggi, bool bloccante) override {
        if (qApp == nullptr) return !bloccante;
        QString testo;
        for (const MessaggioLog& m : messaggi) {
            testo += (m.livello == 3 ? QStringLiteral("Avviso: ") : QStringLiteral("Errore: "));
            testo += daAnsi(m.testo) + QStringLiteral("\n\n");
        }
        QMessageBox box(bloccante ? QMessageBox::Critical : QMessageBox::Warning,
                        QStringLiteral("Attenzione!"), testo.trimmed(), QMessageBox::NoButton,
                        QApplication::activeWindow());
        QPushButton* prosegui = nullptr;
        if (!bloccante)
            prosegui = box.addButton(QStringLiteral("Prosegui"), QMessageBox::AcceptRole);
        box.addButton(bloccante ? QStringLiteral("OK") : QStringLiteral("Annulla"),
                      QMessageBox::RejectRole);
        box.exec();
        return prosegui != nullptr && box.clickedButton() == prosegui;
    }
};

PresentatoreDialogo presentatoreDialogo;
PresentatoreLog* presentatoreInstallato = nullptr;

}  // namespace

void impostaPresentatoreLog(PresentatoreLog* presentatore) {
    presentatoreInstallato = presentatore;
}

PresentatoreLog& presentatoreLog() {
    return presentatoreInstallato != nullptr ? *presentatoreInstallato : presentatoreDialogo;
}

void LogValidazione::Aggiungi(int livello, const std::string& testo, const std::string& extra) {
    if (livello < 1 || livello > 3)
        throw std::invalid_argument("livello di messaggio non ammesso: " + std::to_string(livello));
    messaggi_.push_back({livello, testo, extra});
}

bool LogValidazione::Mostra() {
    if (messaggi_.empty()) return true;
    const bool bloccante = Conta(2) > 0;
    const bool prosegui = presentatoreLog().mostra(messaggi_, bloccante);
    return prosegui && !bloccante;
}

int LogValidazione::Conta(int livello) const {
    return static_cast<int>(
        std::count_if(messaggi_.begin(), messaggi_.end(),
                      [&](const MessaggioLog& m) { return m.livello == livello; }));
}

}  // namespace kal::ui
