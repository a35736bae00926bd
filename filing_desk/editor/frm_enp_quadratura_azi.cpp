#include "filing_desk/editor/frm_enp_quadratura_azi.hpp"

#include <fmt/format.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "filing_desk/editor/frm_quadratura_azi.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "filing_desk/editor/stampa_quadratura_collegata.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/exenpdet.hpp"
#include "platform/descriptors/lav/lavdip.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace {

namespace ex = pds::exenpdet;
namespace lv = pds::lavdip;

constexpr int TESTO = static_cast<int>(toolbox::TipoRecordField::Testo);
constexpr int RECORD_NON_TROVATO = 130;
constexpr int STILE_ERRORE = 16;
constexpr int STILE_AVVISO = 48;

// The four amounts of a line, in the order of their columns and totals.
constexpr const pds::Campo* IMPORTI[] = {&ex::ENR_CONBASE, &ex::ENR_CONAGG, &ex::ENR_CONSOL,
                                         &ex::ENR_TRATPENS};

void mostra(base::GenereMessaggio genere, int stile, std::string testo, const char* titolo) {
    base::Messaggio m;
    m.genere = genere;
    m.stile = stile;
    m.testo = std::move(testo);
    m.titolo = titolo;
    base::servizioMessaggi().mostra(m);
}

}  // namespace

bool fnLeggiAnagraficaLavoratore(int32_t codiceAzienda, const std::string& codiceFiscale,
                                 std::string& scheda, bool mostraMessaggi) {
    const std::string percorso = fmt::format("/usr/lav/{:04d}/lavdip", codiceAzienda);
    toolbox::AISArchivio archivio;
    if (!archivio.OpenTable(percorso, 1, 1, lv::CHIAVE_LAVORATORE)) {
        if (mostraMessaggi)
            mostra(base::GenereMessaggio::Errore, STILE_ERRORE,
                   fmt::format("Errore <{}> in apertura archivio <{}>.", archivio.ErroreIsam(),
                               percorso),
                   "Errore !!");
        return false;
    }
    toolbox::AISRecord r(lv::tracciato);
    r.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    r.Campo(lv::LV_TIPO.nome)->ImpostaValore("A");
    r.Campo(lv::LV_ANNO.nome)->ImpostaIntero(0);
    r.Campo(lv::LV_CODICE_LAVORATORE.nome)->ImpostaValore(codiceFiscale);
    r.Campo(lv::LV_NUMERO.nome)->ImpostaIntero(0);
    const std::string codice = r.Campo(lv::LV_CODICE_LAVORATORE.nome)->Valore();
    // The registry's worker order leads with the tax code: its first card of year 0 answers.
    const int stato = r.Requery();
    const bool trovato = stato == 0 && r.Campo(lv::LV_TIPO.nome)->Valore() == "A" &&
                         r.Campo(lv::LV_ANNO.nome)->Intero() == 0 &&
                         r.Campo(lv::LV_CODICE_LAVORATORE.nome)->Valore() == codice;
    if (trovato) {
        scheda = r.Buffer();
    } else if (mostraMessaggi) {
        if (stato != 0 && r.ErroreIsam() != RECORD_NON_TROVATO && r.ErroreIsam() != 0)
            mostra(base::GenereMessaggio::Errore, STILE_ERRORE,
                   fmt::format("Errore <{}> in lettura archivio <{}>.", r.ErroreIsam(), percorso),
                   "Errore !!");
        else
            mostra(base::GenereMessaggio::Avviso, STILE_AVVISO,
                   "Scheda anagrafica lavoratore <" + codice + "> non presente in archivio.",
                   "Attenzione!!");
    }
    archivio.Chiudi();
    return trovato;
}

frmEnpQuadraturaAzi::frmEnpQuadraturaAzi(QWidget* genitore) : QDialog(genitore) {
    setObjectName("frmEnpQuadraturaAzi");
    setWindowTitle("Quadratura");
    setModal(true);
    archivio_ = std::make_unique<toolbox::AISArchivio>();
    // The detail row and, after it, the worker's names the lines show.
    riga_ = std::make_unique<toolbox::AISRecord>(ex::tracciato);
    for (const pds::Campo* nome : {&ex::EXE_COGNOME, &ex::EXE_NOME})
        riga_->AggiungiCampo(nome->nome, TESTO, nome->offset, nome->lunghezza, nome->lunghezza, 0);

    auto* layout = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    stampa_ = new QToolButton(this);
    stampa_->setObjectName("Stampa");
    stampa_->setToolTip("Stampa (Shift+F8)");
    stampa_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    barra->addWidget(stampa_);
    barra->addStretch(1);
    layout->addLayout(barra);

    auto* cornice = new QFrame(this);
    cornice->setObjectName("Frame");
    cornice->setFrameShape(QFrame::StyledPanel);
    auto* interno = new QVBoxLayout(cornice);
    auto* contribuzione = new QLabel("Contribuzione", cornice);
    contribuzione->setAlignment(Qt::AlignCenter);
    interno->addWidget(contribuzione);
    lista_ = new KalListView(cornice);
    lista_->setObjectName("KalListView");
    lista_->DefinisciColonne({{"Cognome", std::string(ex::EXE_COGNOME.nome)},
                              {"Nome", std::string(ex::EXE_NOME.nome)},
                              {"Normale", std::string(ex::ENR_CONBASE.nome)},
                              {"Aggiuntiva", std::string(ex::ENR_CONAGG.nome)},
                              {"Solidariet\xE0", std::string(ex::ENR_CONSOL.nome)},
                              {"Trat.pens.", std::string(ex::ENR_TRATPENS.nome)}});
    const int larghezze[] = {140, 140, 90, 90, 90, 90};
    for (int c = 0; c < 6; ++c) lista_->setColumnWidth(c, larghezze[c]);
    // The amount columns, from the third, read from the right.
    lista_->ListLoaded = [this](int righe) {
        for (int r = 0; r < righe; ++r)
            for (int c = 2; c < lista_->columnCount(); ++c)
                if (QTableWidgetItem* cella = lista_->item(r, c))
                    cella->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    interno->addWidget(lista_, 1);
    auto* righeTotali = new QHBoxLayout;
    righeTotali->addStretch(1);
    righeTotali->addWidget(new QLabel("Totali", cornice));
    for (auto& d : displayTotali_) {
        d = new ui::KalDisplay(cornice);
        d->setFrameShape(QFrame::StyledPanel);
        d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        d->setMinimumWidth(90);
        righeTotali->addWidget(d);
    }
    interno->addLayout(righeTotali);
    layout->addWidget(cornice, 1);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    layout->addWidget(ok, 0, Qt::AlignRight);
    resize(720, 420);

    lista_->TestoCampo = [](const toolbox::AISRecord& r, const std::string& campo) {
        const toolbox::RecordField* f = r.Campo(campo);
        if (f == nullptr) return std::string();
        for (const pds::Campo* importo : IMPORTI)
            if (campo == importo->nome) return fnImportoQuadraturaVisto(f->Decimale());
        return f->Valore();
    };
    // Each line read: the worker's names from the registry, its amounts into the totals (also
    // for a worker the registry lacks).
    lista_->RowLoading = [this](toolbox::AISRecord& r) {
        std::string scheda;
        const std::string codiceFiscale = r.Campo(ex::EXE_LAVORATORE.nome)->Valore();
        if (fnLeggiAnagraficaLavoratore(codiceAzienda_, codiceFiscale, scheda, true)) {
            r.Campo(ex::EXE_COGNOME.nome)->ImpostaValore(pds::testo(scheda, lv::LV_COGNOME));
            r.Campo(ex::EXE_NOME.nome)->ImpostaValore(pds::testo(scheda, lv::LV_NOME));
        }
        for (std::size_t i = 0; i < totali_.size(); ++i)
            totali_[i] = totali_[i] + r.Campo(IMPORTI[i]->nome)->Decimale();
    };
    connect(stampa_, &QToolButton::clicked, this, [this] { sbStampaQuadraturaEnpals(); });
    connect(ok, &QPushButton::clicked, this, [this] { close(); });
}

frmEnpQuadraturaAzi::~frmEnpQuadraturaAzi() {
    sbChiudi();
}

void frmEnpQuadraturaAzi::Carica() {
    totali_ = {};
    for (ui::KalDisplay* d : displayTotali_) d->setText({});
    archivio_->Chiudi();
    sbApriArchivioQuadratura(*archivio_, percorso_);
    sbImpostaBrowseQuadratura();
}

void frmEnpQuadraturaAzi::sbImpostaBrowseQuadratura() {
    // Every line of the archive, in its key order: no key value is fixed.
    lista_->ResetList();
    lista_->ResetKey();
    riga_->Svuota();
    riga_->ImpostaNumeroArchivio(archivio_->AperturaFallita() ? -1 : archivio_->NumeroArchivio());
    lista_->BindRecord(riga_.get());
    lista_->hide();
    lista_->Reload();
    lista_->show();
    const bool righe = lista_->RowCount() > 0;
    stampa_->setEnabled(righe);
    if (!righe) return;
    for (std::size_t i = 0; i < totali_.size(); ++i)
        displayTotali_[i]->setText(
            QString::fromStdString(fnImportoQuadraturaVisto(totali_[i], false)));
}

std::string frmEnpQuadraturaAzi::Totale(int indice) const {
    return ui::inAnsi(displayTotali_.at(static_cast<std::size_t>(indice))->text());
}

void frmEnpQuadraturaAzi::sbStampaQuadraturaEnpals() {
    if (!stampa_->isEnabled()) return;
    sbStampaQuadraturaCollegata(*this, PROGID_STAMPA_QUADRATURA_ENPALS, opzioni_, atele_,
                                codiceAzienda_, percorso_);
}

void frmEnpQuadraturaAzi::keyReleaseEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_F1) {
        sbMostraGuidaControllo(guida_, QApplication::focusWidget());
        evento->accept();
        return;
    }
    // Shift+F8, with neither Ctrl nor Alt, prints.
    if (evento->key() == Qt::Key_F8 && evento->modifiers() == Qt::ShiftModifier) {
        sbStampaQuadraturaEnpals();
        evento->accept();
        return;
    }
    QDialog::keyReleaseEvent(evento);
}

void frmEnpQuadraturaAzi::sbChiudi() {
    archivio_->Chiudi();
    riga_->ImpostaNumeroArchivio(-1);
    lista_->BindRecord(nullptr);
}

void frmEnpQuadraturaAzi::closeEvent(QCloseEvent* evento) {
    sbChiudi();
    QDialog::closeEvent(evento);
}

}  // namespace kal::desk::editor
