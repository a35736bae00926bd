#include "platform/ui/vista_tabella.hpp"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/definizioni_viste.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::ui {

namespace {

class PresentatoreDialogo : public PresentatoreVistaTabella {
  public:
    // Rows shown at once by the next list (0: the dialog's own height).
    int righeVisibili = 0;

    int mostra(const std::string& titolo, const std::string& testo,
               const std::vector<ColonnaVista>& colonne,
               const std::vector<std::vector<std::string>>& righe) override {
        std::unique_ptr<QDialog> dialogo(creaDialogoVistaTabella(
            titolo, testo, colonne, righe, righeVisibili, QApplication::activeWindow()));
        auto* tabella = dialogo->findChild<QTableWidget*>();
        if (dialogo->exec() != QDialog::Accepted || tabella->currentRow() < 0) return -1;
        return tabella->currentRow();
    }
};

PresentatoreVistaTabella* gPresentatore = nullptr;

// Room of a line: the longest record of the archives and its display columns.
constexpr std::size_t LUNGHEZZA_RIGA = 4096;

PresentatoreDialogo& dialogoPredefinito() {
    static PresentatoreDialogo dialogo;
    return dialogo;
}

std::string senzaSpazi(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0'))
        s.pop_back();
    size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    return s.substr(i);
}

}  // namespace

QDialog* creaDialogoVistaTabella(const std::string& titolo, const std::string& testo,
                                 const std::vector<ColonnaVista>& colonne,
                                 const std::vector<std::vector<std::string>>& righe,
                                 int righeVisibili, QWidget* genitore) {
    auto* dialogo = new QDialog(genitore);
    dialogo->setWindowTitle(daAnsi(titolo));
    auto* layout = new QVBoxLayout(dialogo);
    if (!testo.empty()) layout->addWidget(new QLabel(daAnsi(testo), dialogo));
    auto* tabella =
        new QTableWidget(static_cast<int>(righe.size()), static_cast<int>(colonne.size()), dialogo);
    QStringList intestazioni;
    for (const ColonnaVista& c : colonne)
        intestazioni << daAnsi(c.titolo);
    tabella->setHorizontalHeaderLabels(intestazioni);
    tabella->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabella->setSelectionMode(QAbstractItemView::SingleSelection);
    tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < static_cast<int>(righe.size()); ++r)
        for (int c = 0; c < static_cast<int>(righe[r].size()); ++c)
            tabella->setItem(r, c, new QTableWidgetItem(daAnsi(righe[r][c])));
    // Columns without a caption are parts of the key only.
    for (int c = 0; c < static_cast<int>(colonne.size()); ++c)
        if (colonne[static_cast<size_t>(c)].titolo.empty()) tabella->setColumnHidden(c, true);
    tabella->horizontalHeader()->setStretchLastSection(true);
    if (!righe.empty()) tabella->selectRow(0);
    if (righeVisibili > 0)
        tabella->setMinimumHeight(tabella->horizontalHeader()->sizeHint().height() +
                                  righeVisibili * tabella->verticalHeader()->defaultSectionSize() +
                                  2 * tabella->frameWidth());
    layout->addWidget(tabella);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialogo);
    QObject::connect(pulsanti, &QDialogButtonBox::accepted, dialogo, &QDialog::accept);
    QObject::connect(pulsanti, &QDialogButtonBox::rejected, dialogo, &QDialog::reject);
    QObject::connect(tabella, &QTableWidget::cellDoubleClicked, dialogo, &QDialog::accept);
    layout->addWidget(pulsanti);
    return dialogo;
}

void impostaPresentatoreVistaTabella(PresentatoreVistaTabella* presentatore) {
    gPresentatore = presentatore;
}

PresentatoreVistaTabella& presentatoreVistaTabella() {
    return gPresentatore != nullptr ? *gPresentatore : dialogoPredefinito();
}

bool vistaTabellaMostrabile() {
    return gPresentatore != nullptr ||
           qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

void VistaTabella::TieniSoloColonna(int numero) {
    if (numero < 1 || numero > static_cast<int>(colonne_.size())) {
        colonne_.clear();
        return;
    }
    ColonnaVista sola = colonne_[static_cast<std::size_t>(numero - 1)];
    colonne_.assign(1, sola);
}

void VistaTabella::AggiungiColonna(const std::string& nome, const std::string& titolo, int offset,
                                   int tipo, int lunghezza, int larghezza, int opzione1,
                                   int opzione2, int opzione3, int opzione4, int opzione5) {
    colonne_.push_back({nome,
                        titolo,
                        offset,
                        tipo,
                        lunghezza,
                        larghezza,
                        {opzione1, opzione2, opzione3, opzione4, opzione5}});
}

std::string VistaTabella::testoColonna(const ColonnaVista& c, const std::string& riga) {
    if (c.offset < 0 || c.lunghezza <= 0 ||
        static_cast<size_t>(c.offset) + static_cast<size_t>(c.lunghezza) > riga.size())
        return {};
    const char* p = riga.data() + c.offset;
    switch (c.tipo) {
        case 1:
        case 501:
            return c.lunghezza == 2 ? std::to_string(core::caricaInt16(p)) : std::string();
        case 2:
            return c.lunghezza == 4 ? std::to_string(core::caricaInt32(p)) : std::string();
        case 5: {
            std::string t = core::Dec::carica(p, c.lunghezza).testo(2);
            for (char& ch : t)
                if (ch == '.') ch = ',';
            return t;
        }
        case 6: {
            if (c.lunghezza != 4) return {};
            const core::DataCivile d = core::dataDaNumero(core::caricaInt32(p));
            if (d.anno == 0) return {};
            char testo[11];
            std::snprintf(testo, sizeof testo, "%02d/%02d/%04d", d.giorno, d.mese, d.anno);
            return testo;
        }
        default:
            return senzaSpazi(std::string(p, static_cast<size_t>(c.lunghezza)));
    }
}

int VistaTabella::Mostra(const std::string& vista, const std::string& percorso, std::string& chiave,
                         const std::string& testo, int /*flag*/) {
    if (colonne_.empty() && !fnDefinizioneVista(vista, *this)) return -1;
    const std::string archivio = percorso.empty() ? percorso_ : percorso;
    if (archivio.empty()) return -1;
    isam::ArchivioAperto a(archivio.c_str(), 'r', 'm');
    if (!a) return -1;
    if (numeroChiave_ >= 0 && isam::isamkey(a.handle(), numeroChiave_) != 0) return -1;
    const int lunghezza = isam::GetRecSize(a.handle());
    std::string letto(static_cast<size_t>(lunghezza), '\0');
    std::memcpy(letto.data(), chiave.data(), std::min(chiave.size(), letto.size()));
    std::vector<std::string> immagini;
    std::vector<std::vector<std::string>> righe;
    // The line has room after the record for the display columns that the filter and the line
    // filler write; the chosen image is given back as long as the record or the caller's key.
    const std::size_t immagine = std::max(static_cast<std::size_t>(lunghezza), chiave.size());
    toolbox::AISRecord record(static_cast<int>(std::max(immagine, LUNGHEZZA_RIGA)));
    // Columns with their first flag set are fixed to the start key: only the records that hold the
    // start key's bytes there are listed (the company, year and month of a list of positions).
    const std::string inizio = letto;
    auto fuoriChiave = [&](const std::string& r) {
        for (const ColonnaVista& c : colonne_) {
            if (c.opzioni[0] == 0 || c.offset < 0 || c.lunghezza <= 0 ||
                static_cast<std::size_t>(c.offset + c.lunghezza) > r.size())
                continue;
            if (r.compare(static_cast<std::size_t>(c.offset), static_cast<std::size_t>(c.lunghezza),
                          inizio, static_cast<std::size_t>(c.offset),
                          static_cast<std::size_t>(c.lunghezza)) != 0)
                return true;
        }
        return false;
    };
    for (int rc = isam::isamrg(a.handle(), letto.data(), 0); rc == 0;
         rc = isam::isamrn(a.handle(), letto.data(), 0)) {
        if (massimo_ > 0 && static_cast<int>(righe.size()) >= massimo_) break;
        if (fuoriChiave(letto)) continue;
        record.ImpostaBuffer(letto);
        if (filtro_ != nullptr && filtro_->OnRecordRead(record) != 1) continue;
        std::string riga = record.Buffer();
        if (riempimento_ != nullptr) riempimento_->OnFillLine(riga);
        std::vector<std::string> celle;
        for (const ColonnaVista& c : colonne_)
            celle.push_back(testoColonna(c, riga));
        immagini.push_back(record.Buffer().substr(0, immagine));
        righe.push_back(std::move(celle));
    }
    dialogoPredefinito().righeVisibili = righe_;
    const int scelta = presentatoreVistaTabella().mostra(titolo_, testo, colonne_, righe);
    if (scelta < 0 || scelta >= static_cast<int>(immagini.size())) return 1;
    chiave = immagini[static_cast<size_t>(scelta)];
    return 0;
}

}  // namespace kal::ui
