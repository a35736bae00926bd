#include "platform/ui/frm_progress.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <cmath>

#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/handle_finestra.hpp"

namespace kal::ui {

frmProgress::frmProgress(QWidget* principale) : QWidget(principale, Qt::Window) {
    setWindowTitle(QStringLiteral("Form1"));
    auto* disposizione = new QVBoxLayout(this);
    progress_ = new KalProgress(this);
    disposizione->addWidget(progress_);
}

frmProgress::~frmProgress() = default;

void frmProgress::Attivazione() {
    if (pds_ != nullptr) pds_->Sincronizza();
    if (childTmp_ != nullptr) {
        childTmp_->ReimpostaFinestraCorrente();
        childTmp_->ImpostaFinestraCorrente(hWndDi(this));
    }
    QCoreApplication::processEvents();
}

bool frmProgress::event(QEvent* evento) {
    if (evento->type() == QEvent::WindowActivate) Attivazione();
    return QWidget::event(evento);
}

void frmProgress::keyPressEvent(QKeyEvent* evento) {
    // The key code 127 (F16) asks the window to register itself again.
    if (evento->key() == Qt::Key_F16) {
        Attivazione();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void frmProgress::closeEvent(QCloseEvent* evento) {
    pds_ = nullptr;
    childTmp_ = nullptr;
    QWidget::closeEvent(evento);
}

PosizioneTwips posizioneCentrata(int larghezzaArea, int altezzaArea, int larghezzaFinestra,
                                 int altezzaFinestra) {
    auto arrotonda = [](double v) { return static_cast<int>(std::lround(v)); };
    return {arrotonda((larghezzaArea - larghezzaFinestra) / 2.0),
            arrotonda((altezzaArea - altezzaFinestra) / 3.0)};
}

}  // namespace kal::ui
