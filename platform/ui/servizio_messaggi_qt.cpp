#include "platform/ui/servizio_messaggi_qt.hpp"

#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <cstdio>

#include "platform/ui/testo_qt.hpp"

namespace kal::ui {

ServizioMessaggiQt::ServizioMessaggiQt(QWidget* proprietario) : proprietario_(proprietario) {}

int ServizioMessaggiQt::mostra(const base::Messaggio& messaggio) {
    const QString testo = daAnsi(messaggio.testo);
    switch (messaggio.genere) {
        case base::GenereMessaggio::Stato:
            if (barraStato_ != nullptr) barraStato_->showMessage(testo);
            return 0;
        case base::GenereMessaggio::Diagnostica:
            std::fprintf(stderr, "diagnostica: %s\n", testo.toUtf8().constData());
            return 0;
        case base::GenereMessaggio::Errore: {
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Errore!!"), testo,
                            QMessageBox::NoButton, proprietario_);
            box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            box.exec();
            return 0;
        }
        case base::GenereMessaggio::Avviso: {
            QMessageBox box(QMessageBox::Information, QStringLiteral("Attenzione!"), testo,
                            QMessageBox::NoButton, proprietario_);
            box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            box.exec();
            return 0;
        }
        case base::GenereMessaggio::Domanda: {
            if ((messaggio.stile & 7) == 5) {  // Retry/Cancel: 1 retry, 0 cancel
                QMessageBox box(QMessageBox::Critical,
                                messaggio.titolo.empty() ? QStringLiteral("Errore!!")
                                                         : daAnsi(messaggio.titolo),
                                testo, QMessageBox::NoButton, proprietario_);
                QPushButton* riprova =
                    box.addButton(QStringLiteral("Riprova"), QMessageBox::AcceptRole);
                box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
                box.setDefaultButton(riprova);
                box.exec();
                return box.clickedButton() == riprova ? 1 : 0;
            }
            // Yes/No, or Yes/No/Cancel with style 3 (answers 0, 1, 2); the style's default-button
            // bits (256 the second, 512 the third) choose the button Enter presses.
            QMessageBox box(
                QMessageBox::Question,
                messaggio.titolo.empty() ? QStringLiteral("Attenzione!") : daAnsi(messaggio.titolo),
                testo, QMessageBox::NoButton, proprietario_);
            QPushButton* si = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
            QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
            QPushButton* annulla =
                (messaggio.stile & 7) == 3
                    ? box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole)
                    : nullptr;
            box.setDefaultButton((messaggio.stile & 512) && annulla != nullptr ? annulla
                                 : (messaggio.stile & 256)                     ? no
                                                                               : si);
            box.exec();
            if (box.clickedButton() == si) return 0;
            return annulla != nullptr && box.clickedButton() == annulla ? 2 : 1;
        }
    }
    return 0;
}

}  // namespace kal::ui
