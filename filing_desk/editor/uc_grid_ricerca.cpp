#include "filing_desk/editor/uc_grid_ricerca.hpp"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace {

std::string rifilato(std::string_view t) {
    const auto inizio = t.find_first_not_of(" \t\r\n");
    if (inizio == std::string_view::npos) return {};
    const auto fine = t.find_last_not_of(" \t\r\n");
    return std::string(t.substr(inizio, fine - inizio + 1));
}

// A text as the index keeps it: in the desk's code page, without "&", trimmed.
std::string normale(const QString& testo) {
    std::string t = ui::inAnsi(testo);
    t.erase(std::remove(t.begin(), t.end(), '&'), t.end());
    return rifilato(t);
}

// The texts a control shows, in the order the index takes them; for a tab control, the caption
// of each visible page together with its index.
std::vector<std::pair<std::string, int>> testiControllo(const QWidget* w) {
    std::vector<std::pair<std::string, int>> testi;
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->frameShape() == QFrame::NoFrame) testi.emplace_back(normale(l->text()), -1);
    } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (!g->isFlat()) testi.emplace_back(normale(g->title()), -1);
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        testi.emplace_back(normale(b->text()), -1);
    } else if (const auto* t = qobject_cast<const QTabWidget*>(w)) {
        for (int i = 0; i < t->count(); ++i)
            if (t->isTabVisible(i)) testi.emplace_back(normale(t->tabText(i)), i);
    } else if (const auto* a = qobject_cast<const QTreeWidget*>(w)) {
        if (a->headerItem() != nullptr && !a->header()->isHidden())
            for (int c = 0; c < a->columnCount(); ++c)
                if (!a->header()->isSectionHidden(c))
                    testi.emplace_back(normale(a->headerItem()->text(c)), -1);
    } else if (const auto* g2 = qobject_cast<const QTableWidget*>(w)) {
        if (!g2->horizontalHeader()->isHidden())
            for (int c = 0; c < g2->columnCount(); ++c)
                if (!g2->horizontalHeader()->isSectionHidden(c) &&
                    g2->horizontalHeaderItem(c) != nullptr)
                    testi.emplace_back(normale(g2->horizontalHeaderItem(c)->text()), -1);
    }
    return testi;
}

}  // namespace

ucGridRicerca::ucGridRicerca(QWidget* genitore) : QWidget(genitore) {
    setObjectName("ucGridRicerca1");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    txtCerca_ = new QLineEdit(this);
    txtCerca_->setObjectName("txtCerca");
    txtCerca_->setPlaceholderText("Testo da cercare");
    txtCerca_->installEventFilter(this);
    layout->addWidget(txtCerca_);
    lstRisultati_ = new QTreeWidget(this);
    lstRisultati_->setObjectName("lstRisultati");
    lstRisultati_->setColumnCount(2);
    lstRisultati_->setHeaderLabels({"Testo", "Sezione"});
    lstRisultati_->setRootIsDecorated(false);
    lstRisultati_->installEventFilter(this);
    layout->addWidget(lstRisultati_, 1);
    QObject::connect(txtCerca_, &QLineEdit::textChanged, this,
                     [this](const QString& t) { Cerca(t); });
    QObject::connect(lstRisultati_, &QTreeWidget::itemActivated, this,
                     [this](QTreeWidgetItem*, int) { Conferma(); });
}

bool ucGridRicerca::Carica(const std::string& percorso, QWidget*) {
    auto voci = fnLeggiFileRicerca(percorso);
    voci_ = voci ? std::move(*voci) : std::vector<VoceRicerca>{};
    if (!voci) {
        mostraVoci();
        return false;
    }
    txtCerca_->clear();
    mostraVoci();
    return true;
}

void ucGridRicerca::Reset() {
    voci_.clear();
    txtCerca_->clear();
    lstRisultati_->clear();
}

void ucGridRicerca::mostraVoci() {
    lstRisultati_->clear();
    const std::string cercato = ui::inAnsi(txtCerca_->text().trimmed().toLower());
    for (std::size_t i = 0; i < voci_.size(); ++i) {
        const Voce& v = voci_[i];
        std::string testo = v.testo;
        std::transform(testo.begin(), testo.end(), testo.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (!cercato.empty() && testo.find(cercato) == std::string::npos) continue;
        auto* riga = new QTreeWidgetItem(lstRisultati_);
        riga->setText(0, ui::daAnsi(v.testo));
        riga->setText(1, ui::daAnsi(v.percorso));
        riga->setData(0, Qt::UserRole, static_cast<int>(i));
    }
    if (lstRisultati_->topLevelItemCount() > 0)
        lstRisultati_->setCurrentItem(lstRisultati_->topLevelItem(0));
}

void ucGridRicerca::Cerca(const QString& testo) {
    if (txtCerca_->text() != testo) {
        txtCerca_->setText(testo);  // shows the entries through the text's change
        return;
    }
    mostraVoci();
}

int ucGridRicerca::NumeroRisultati() const {
    return lstRisultati_->topLevelItemCount();
}

std::string ucGridRicerca::Risultato(int riga) const {
    const QTreeWidgetItem* r = lstRisultati_->topLevelItem(riga);
    if (r == nullptr) return {};
    const Voce& v = voci_[static_cast<std::size_t>(r->data(0, Qt::UserRole).toInt())];
    return v.chiave + "|" + v.testo + "|" + std::to_string(v.occorrenza);
}

void ucGridRicerca::SelezionaRisultato(int riga) {
    if (QTreeWidgetItem* r = lstRisultati_->topLevelItem(riga)) lstRisultati_->setCurrentItem(r);
}

void ucGridRicerca::Conferma() {
    const QTreeWidgetItem* r = lstRisultati_->currentItem();
    if (r == nullptr) return;
    // The entry is copied: the section's opening may reload or reset the list.
    const Voce v = voci_[static_cast<std::size_t>(r->data(0, Qt::UserRole).toInt())];
    disponibile_ = true;
    if (sezioneScelta) sezioneScelta(v.chiave);
    if (!disponibile_ || !campoScelto) return;
    const std::vector<int> pagine = pagineDelTesto(v);
    if (pagine.empty()) return;
    std::string testo = v.testo;
    for (int p : pagine)
        testo += "|" + std::to_string(p);
    campoScelto(testo);
}

std::vector<int> ucGridRicerca::pagineDelTesto(const Voce& voce) const {
    auto* radice = qobject_cast<QWidget*>(destinazione_.data());
    if (radice == nullptr || radice == window()) return {};
    int trovati = 0;
    for (QWidget* w : radice->findChildren<QWidget*>()) {
        for (const auto& [testo, pagina] : testiControllo(w)) {
            if (testo != voce.testo || ++trovati != voce.occorrenza) continue;
            // The pages of the tab controls between the section and the control, outermost
            // first, then the page a tab caption names.
            std::vector<int> pagine;
            for (QWidget* figlio = w; figlio != nullptr && figlio != radice;
                 figlio = figlio->parentWidget()) {
                auto* schede = qobject_cast<QTabWidget*>(figlio->parentWidget());
                if (schede == nullptr && figlio->parentWidget() != nullptr)
                    schede = qobject_cast<QTabWidget*>(figlio->parentWidget()->parentWidget());
                if (schede == nullptr) continue;
                const int i = schede->indexOf(figlio);
                if (i >= 0) pagine.insert(pagine.begin(), i);
            }
            if (pagina >= 0) pagine.push_back(pagina);
            return pagine;
        }
    }
    return {};
}

bool ucGridRicerca::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        if (tasto->key() == Qt::Key_Escape) {
            if (chiusura) chiusura();
            return true;
        }
        if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) {
            Conferma();
            return true;
        }
        if (oggetto == txtCerca_ && (tasto->key() == Qt::Key_Down || tasto->key() == Qt::Key_Up)) {
            const int i = lstRisultati_->indexOfTopLevelItem(lstRisultati_->currentItem()) +
                          (tasto->key() == Qt::Key_Down ? 1 : -1);
            SelezionaRisultato(std::clamp(i, 0, std::max(0, NumeroRisultati() - 1)));
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

void ucGridRicerca::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) {
        if (chiusura) chiusura();
        evento->accept();
        return;
    }
    QWidget::keyPressEvent(evento);
}

}  // namespace kal::desk::editor
