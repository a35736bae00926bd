#include "platform/ui/passo_selezione_ditte.hpp"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <set>
#include <vector>

#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::ui {

namespace lavditte = pds::lavditte;

PassoSelezioneDitte::PassoSelezioneDitte(QWidget* genitore) : QWidget(genitore) {
    auto* disposizione = new QVBoxLayout(this);
    disposizione->setContentsMargins(0, 0, 0, 0);
    elenco_ = new QListWidget(this);
    avviso_ = new QLabel(this);
    avviso_->setWordWrap(true);
    avviso_->hide();
    disposizione->addWidget(elenco_, 1);
    disposizione->addWidget(avviso_);
}

int PassoSelezioneDitte::carica() {
    const std::vector<int> scelte = ditteScelte();
    const std::set<int> giaScelte(scelte.begin(), scelte.end());
    elenco_->clear();
    avviso_->hide();
    isam::ArchivioAperto archivio("/usr/lav/base/lavditte", 'r', 'm');
    if (!archivio) {
        avviso_->setText(QStringLiteral("Errore <%1> in apertura archivio: /usr/lav/base/lavditte")
                             .arg(archivio.errore()));
        avviso_->show();
        return archivio.errore();
    }
    std::vector<char> immagine(archivio.lunghezzaRecord());
    for (int rc = archivio.leggiPrimo(immagine); rc == 0; rc = archivio.leggiSuccessivo(immagine)) {
        const pds::Record record(lavditte::tracciato,
                                 std::string_view(immagine.data(), immagine.size()));
        if (record.testo(lavditte::LD_TIPO) != "A") continue;
        const int codice = static_cast<int>(record.intero(lavditte::LD_DITTA));
        if (codice < 1) continue;
        auto* voce = new QListWidgetItem(
            QStringLiteral("%1  %2")
                .arg(codice, 4, 10, QLatin1Char('0'))
                .arg(daAnsi(record.testoSenzaSpazi(lavditte::LD_RAGIONE_SOCIALE))),
            elenco_);
        voce->setData(Qt::UserRole, codice);
        voce->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        voce->setCheckState(giaScelte.count(codice) != 0 ? Qt::Checked : Qt::Unchecked);
    }
    return 0;
}

bool PassoSelezioneDitte::scegli(int codice, bool scelta) {
    for (int i = 0; i < elenco_->count(); ++i) {
        QListWidgetItem* voce = elenco_->item(i);
        if (voce->data(Qt::UserRole).toInt() != codice) continue;
        voce->setCheckState(scelta ? Qt::Checked : Qt::Unchecked);
        return true;
    }
    return false;
}

std::vector<int> PassoSelezioneDitte::ditteScelte() const {
    std::vector<int> ditte;
    for (int i = 0; i < elenco_->count(); ++i)
        if (elenco_->item(i)->checkState() == Qt::Checked)
            ditte.push_back(elenco_->item(i)->data(Qt::UserRole).toInt());
    return ditte;
}

int PassoSelezioneDitte::numeroDitte() const {
    return elenco_->count();
}

}  // namespace kal::ui
