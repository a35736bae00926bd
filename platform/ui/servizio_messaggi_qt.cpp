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
            QMessageBox box(QMessageBox::Question, QStringLiteral("Attenzione!"), testo,
                            QMessageBox::NoButton, proprietario_);
            QPushButton* si = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
            box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
            box.setDefaultButton(si);
            box.exec();
            return box.clickedButton() == si ? 0 : 1;
        }
    }
    return 0;
}

}  // namespace kal::ui
