#include "platform/ui/dialogo_stampante.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>

#include "platform/ui/motore_stampa.hpp"

namespace kal::ui {

int DialogoStampante::Mostra(const std::string& titolo, QWidget* genitore) {
    QDialog dialogo(genitore);
    dialogo.setWindowTitle(titolo.empty() ? QString("Stampa") : QString::fromStdString(titolo));
    auto* stampanti = new QComboBox(&dialogo);
    stampanti->setObjectName("Stampante");
    for (const QString& nome : QPrinterInfo::availablePrinterNames())
        stampanti->addItem(nome);
    stampanti->addItem(STAMPANTE_PDF);
    const int corrente = stampanti->findText(QString::fromStdString(NomeDispositivo));
    const QString predefinita = QPrinterInfo::defaultPrinterName();
    stampanti->setCurrentIndex(corrente >= 0 ? corrente
                                             : std::max(0, stampanti->findText(predefinita)));
    auto* copie = new QSpinBox(&dialogo);
    copie->setObjectName("Copie");
    copie->setRange(1, 99);
    copie->setValue(std::max(1, Copie));
    auto* anteprima = new QCheckBox("Anteprima", &dialogo);
    anteprima->setObjectName("Anteprima");
    anteprima->setChecked(TipoUscita == USCITA_ANTEPRIMA);
    auto* pulsanti =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    pulsanti->button(QDialogButtonBox::Ok)->setText("Stampa");
    pulsanti->button(QDialogButtonBox::Cancel)->setText("Annulla");
    QObject::connect(pulsanti, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(pulsanti, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    auto* forma = new QFormLayout(&dialogo);
    forma->addRow("Stampante", stampanti);
    forma->addRow("Copie", copie);
    forma->addRow(anteprima);
    forma->addRow(pulsanti);
    if (dialogo.exec() != QDialog::Accepted) return 2;
    NomeDispositivo = stampanti->currentText().toStdString();
    NomeDriver.clear();
    Porta.clear();
    Copie = copie->value();
    TipoUscita = anteprima->isChecked() ? USCITA_ANTEPRIMA : USCITA_STAMPANTE;
    return 0;
}

}  // namespace kal::ui
