#include "filing_desk/editor/sezioni/frm_dettaglio_otd_oti.hpp"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/descriptors/home/dettaglio_otd_oti.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace dt = pds::dettaglio_otd_oti;

frmDettaglioOtdOti::frmDettaglioOtdOti(QWidget* genitore) : QDialog(genitore) {
    setObjectName("frmDettaglioOtdOti");
    setModal(true);
    auto* colonna = new QVBoxLayout(this);
    lista_ = new QTableWidget(0, 3, this);
    lista_->setHorizontalHeaderLabels({"Codice fiscale", "Cognome", "Nome"});
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->verticalHeader()->hide();
    colonna->addWidget(lista_);
    auto* ok = new QPushButton("OK", this);
    colonna->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
}

void frmDettaglioOtdOti::Form_Load() {
    setWindowTitle(tipo_ == 1 ? "Elenco lavoratori OTD" : "Elenco lavoratori OTI");
    lista_->setRowCount(0);
    toolbox::AISArchivio archivio;
    if (percorso_.empty() || !archivio.OpenTable(percorso_, 1, 1, 0)) return;
    toolbox::AISRecord r(dt::tracciato);
    r.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    const std::string tipo = std::to_string(tipo_);
    // The rows come in tax-code order; those of the other kind are left out.
    for (int s = r.Requery(); s == 0; s = r.MoveNext()) {
        if (r.Campo(dt::DO_TIPO_MANODOPERA.nome)->Valore() != tipo) continue;
        const int riga = lista_->rowCount();
        lista_->insertRow(riga);
        int c = 0;
        for (const pds::Campo* campo : {&dt::DO_LAVORATORE, &dt::DO_COGNOME, &dt::DO_NOME})
            lista_->setItem(riga, c++,
                            new QTableWidgetItem(ui::daAnsi(r.Campo(campo->nome)->Valore())));
    }
}

}  // namespace kal::desk::editor
