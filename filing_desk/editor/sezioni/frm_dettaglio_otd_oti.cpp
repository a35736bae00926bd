#include "filing_desk/editor/sezioni/frm_dettaglio_otd_oti.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "filing_desk/core/accesso_archivi.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "platform/descriptors/home/dettaglio_otd_oti.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/c_mouse_pointer.hpp"

namespace kal::desk::editor {

namespace dt = pds::dettaglio_otd_oti;

frmDettaglioOtdOti::frmDettaglioOtdOti(QWidget* genitore) : QDialog(genitore) {
    setObjectName("frmDettaglioOtdOti");
    setWindowTitle("Dettaglio");
    setModal(true);
    auto* colonna = new QVBoxLayout(this);
    lista_ = new KalListView(this);
    lista_->setObjectName("KalListView");
    lista_->DefinisciColonne({{"Codice fiscale", std::string(dt::DO_LAVORATORE.nome)},
                              {"Cognome", std::string(dt::DO_COGNOME.nome)},
                              {"Nome", std::string(dt::DO_NOME.nome)}});
    // Wide enough for the whole tax code.
    lista_->setColumnWidth(0, 160);
    lista_->setColumnWidth(1, 150);
    lista_->setColumnWidth(2, 120);
    colonna->addWidget(lista_);
    // OK is both the default and the cancel button: Enter and Esc close the window.
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    colonna->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    // Only the workers of the kind asked for.
    lista_->RigaNascosta = [this](toolbox::AISRecord& r) {
        return r.Campo(dt::DO_TIPO_MANODOPERA.nome)->Valore() != std::to_string(tipo_);
    };
    resize(460, 400);
}

frmDettaglioOtdOti::~frmDettaglioOtdOti() {
    lista_->BindRecord(nullptr);
    sbChiudiArchivio(archivio_);
}

void frmDettaglioOtdOti::Form_Load() {
    ui::cMousePointer puntatore;
    puntatore.Pointer(11);
    if (tipo_ == 1)
        setWindowTitle("Elenco lavoratori OTD");
    else if (tipo_ == 2)
        setWindowTitle("Elenco lavoratori OTI");
    riga_ = std::make_unique<toolbox::AISRecord>(dt::tracciato);
    // A failed open is told; the window still opens, with an empty list.
    fnApriArchivio(percorso_, archivio_, 1, 1, 0);
    lista_->ResetList();
    lista_->ResetKey();
    lista_->BindRecord(riga_.get());
    riga_->Svuota();
    riga_->ImpostaNumeroArchivio(archivio_ != nullptr && !archivio_->AperturaFallita()
                                     ? archivio_->NumeroArchivio()
                                     : -1);
    lista_->hide();
    lista_->Reload();
    lista_->show();
}

void frmDettaglioOtdOti::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_F1) {
        if (guida_ != nullptr && QApplication::focusWidget() != nullptr)
            sbMostraGuidaControllo(guida_, QApplication::focusWidget());
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

}  // namespace kal::desk::editor
