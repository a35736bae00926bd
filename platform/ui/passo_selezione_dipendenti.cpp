#include "platform/ui/passo_selezione_dipendenti.hpp"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <map>
#include <set>
#include <string>

#include <fmt/format.h>

#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::ui {

namespace dip = pds::dip;

namespace {

std::string archivioDipendenti(int azienda) {
    return fmt::format("/usr/pag/{:04d}/dip", azienda);
}

// The company's workers by code with the name of the last of their records; the record
// manager's error number when the archive does not open.
int leggiDipendenti(int azienda, std::map<int, std::string>& dipendenti) {
    isam::ArchivioAperto archivio(archivioDipendenti(azienda), 'r', 'm');
    if (!archivio) return archivio.errore();
    std::vector<char> immagine(archivio.lunghezzaRecord());
    for (int rc = archivio.leggiPrimo(immagine); rc == 0; rc = archivio.leggiSuccessivo(immagine)) {
        const pds::Record record(dip::tracciato,
                                 std::string_view(immagine.data(), immagine.size()));
        if (record.testo(dip::DIP_TIPO) != "A") continue;
        const int codice = static_cast<int>(record.intero(dip::DIP_NUMERO));
        if (codice < 1) continue;
        dipendenti[codice] = std::string(record.testoSenzaSpazi(dip::DIP_COGNOME)) + " " +
                             std::string(record.testoSenzaSpazi(dip::DIP_NOME));
    }
    return 0;
}

}  // namespace

std::vector<int> fnDipendentiAzienda(int azienda, int& errore) {
    std::map<int, std::string> dipendenti;
    errore = leggiDipendenti(azienda, dipendenti);
    std::vector<int> codici;
    for (const auto& [codice, nome] : dipendenti)
        codici.push_back(codice);
    return codici;
}

PassoSelezioneDipendenti::PassoSelezioneDipendenti(QWidget* genitore) : QWidget(genitore) {
    auto* disposizione = new QVBoxLayout(this);
    disposizione->setContentsMargins(0, 0, 0, 0);
    elenco_ = new QListWidget(this);
    avviso_ = new QLabel(this);
    avviso_->setWordWrap(true);
    avviso_->hide();
    disposizione->addWidget(elenco_, 1);
    disposizione->addWidget(avviso_);
}

int PassoSelezioneDipendenti::carica(int azienda) {
    const bool stessaAzienda = azienda == azienda_;
    const std::vector<int> scelti = dipendentiScelti();
    const std::set<int> giaScelti(scelti.begin(), scelti.end());
    azienda_ = azienda;
    elenco_->clear();
    avviso_->hide();
    std::map<int, std::string> dipendenti;
    if (const int rc = leggiDipendenti(azienda, dipendenti); rc != 0) {
        avviso_->setText(QStringLiteral("Errore <%1> in apertura archivio: %2")
                             .arg(rc)
                             .arg(QString::fromStdString(archivioDipendenti(azienda))));
        avviso_->show();
        return rc;
    }
    for (const auto& [codice, nome] : dipendenti) {
        auto* voce = new QListWidgetItem(
            QStringLiteral("%1  %2").arg(codice, 4, 10, QLatin1Char('0')).arg(daAnsi(nome)),
            elenco_);
        voce->setData(Qt::UserRole, codice);
        voce->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        const bool scelto = !stessaAzienda || giaScelti.count(codice) != 0;
        voce->setCheckState(scelto ? Qt::Checked : Qt::Unchecked);
    }
    return 0;
}

bool PassoSelezioneDipendenti::scegli(int codice, bool scelta) {
    for (int i = 0; i < elenco_->count(); ++i) {
        QListWidgetItem* voce = elenco_->item(i);
        if (voce->data(Qt::UserRole).toInt() != codice) continue;
        voce->setCheckState(scelta ? Qt::Checked : Qt::Unchecked);
        return true;
    }
    return false;
}

std::vector<int> PassoSelezioneDipendenti::dipendentiScelti() const {
    std::vector<int> scelti;
    for (int i = 0; i < elenco_->count(); ++i)
        if (elenco_->item(i)->checkState() == Qt::Checked)
            scelti.push_back(elenco_->item(i)->data(Qt::UserRole).toInt());
    return scelti;
}

int PassoSelezioneDipendenti::numeroDipendenti() const {
    return elenco_->count();
}

}  // namespace kal::ui
