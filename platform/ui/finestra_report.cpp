#include "platform/ui/finestra_report.hpp"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <fstream>
#include <sstream>

#include "platform/base/testi.hpp"
#include "platform/ui/misure_twips.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::ui {

FinestraReport::FinestraReport(QWidget* genitore) : QDialog(genitore) {
    auto* disposizione = new QVBoxLayout(this);
    testo_ = new QPlainTextEdit(this);
    testo_->setReadOnly(true);
    testo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    testo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    disposizione->addWidget(testo_);
    auto* pulsanti = new QDialogButtonBox(this);
    pulsanti->addButton(QStringLiteral("Chiudi"), QDialogButtonBox::AcceptRole);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    disposizione->addWidget(pulsanti);
    resize(inPixel(12000), inPixel(7200));
}

bool FinestraReport::carica(const std::string& percorso, const std::string& titolo) {
    setWindowTitle(daAnsi(titolo));
    std::ifstream file(percorso, std::ios::binary);
    if (!file) {
        testo_->setPlainText(QStringLiteral("Impossibile leggere il report %1")
                                 .arg(QString::fromStdString(percorso)));
        return false;
    }
    std::ostringstream contenuto;
    contenuto << file.rdbuf();
    // Reports are written in UTF-8; one written before in code page 1252 reads the same.
    QString testo = QString::fromStdString(base::testoUtf8(contenuto.str()));
    testo.remove(QLatin1Char('\r'));
    testo_->setPlainText(testo);
    return true;
}

QString FinestraReport::testo() const {
    return testo_->toPlainText();
}

}  // namespace kal::ui
