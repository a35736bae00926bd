#include "filing_desk/core/indicizzazione.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/ui/testo_qt.hpp"

namespace kal::desk {

namespace {

std::string rifilato(std::string_view testo) {
    const auto inizio = testo.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return {};
    const auto fine = testo.find_last_not_of(' ');
    return std::string(testo.substr(inizio, fine - inizio + 1));
}

void aggiungiTesto(std::string_view prefisso, const QString& testo, CollezioneChiavi& indice) {
    std::string t = rifilato(ui::inAnsi(testo));
    if (t.empty()) return;
    t.erase(std::remove(t.begin(), t.end(), '&'), t.end());
    t = rifilato(t);
    if (t.empty()) return;
    const std::string base = rifilato(prefisso) + "|" + t + "|";
    int n = 1;
    while (indice.Esiste(base + std::to_string(n)))
        ++n;
    indice.Aggiungi(base + std::to_string(n));
}

void intestazioni(std::string_view prefisso, const QHeaderView* h,
                  const std::function<QString(int)>& testo, int colonne,
                  CollezioneChiavi& indice) {
    if (h == nullptr || h->isHidden()) return;
    for (int c = 0; c < colonne; ++c)
        if (!h->isSectionHidden(c) && h->sectionSize(c) > 0)
            aggiungiTesto(prefisso, testo(c), indice);
}

}  // namespace

std::string CollezioneChiavi::normale(std::string_view chiave) {
    std::string k(chiave);
    std::transform(k.begin(), k.end(), k.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return k;
}

bool CollezioneChiavi::Aggiungi(std::string_view chiave) {
    const std::string k = normale(chiave);
    if (indice_.count(k) != 0) return false;
    indice_.emplace(k, elementi_.size());
    elementi_.emplace_back(chiave);
    return true;
}

void CollezioneChiavi::Rimuovi(std::string_view chiave) {
    const auto it = indice_.find(normale(chiave));
    if (it == indice_.end()) return;
    const std::size_t posto = it->second;
    elementi_.erase(elementi_.begin() + static_cast<std::ptrdiff_t>(posto));
    indice_.erase(it);
    for (auto& [k, p] : indice_)
        if (p > posto) --p;
}

bool CollezioneChiavi::Esiste(std::string_view chiave) const {
    return indice_.count(normale(chiave)) != 0;
}

void CollezioneChiavi::Svuota() {
    elementi_.clear();
    indice_.clear();
}

bool fnEsisteVoceIndice(const CollezioneChiavi* collezione, std::string_view chiave) {
    return collezione != nullptr && collezione->Esiste(chiave);
}

bool fnEsisteElementoCollezione(const CollezioneChiavi* collezione, std::string_view chiave) {
    return collezione != nullptr && !chiave.empty() && collezione->Esiste(chiave);
}

void sbAggiungiElementoCollezione(CollezioneChiavi* collezione, std::string_view chiave) {
    if (collezione != nullptr) collezione->Aggiungi(chiave);
}

void sbRimuoviElementoCollezione(CollezioneChiavi* collezione, std::string_view chiave) {
    if (collezione != nullptr) collezione->Rimuovi(chiave);
}

void sbIndicizzaControlli(std::string_view prefisso, const QWidget& sezione,
                          CollezioneChiavi& indice) {
    if (prefisso.empty()) return;
    for (const QWidget* w : sezione.findChildren<const QWidget*>()) {
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            if (l->frameShape() == QFrame::NoFrame) aggiungiTesto(prefisso, l->text(), indice);
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            if (!g->isFlat()) aggiungiTesto(prefisso, g->title(), indice);
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            aggiungiTesto(prefisso, b->text(), indice);
        } else if (const auto* t = qobject_cast<const QTabWidget*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i)) aggiungiTesto(prefisso, t->tabText(i), indice);
        } else if (const auto* a = qobject_cast<const QTreeWidget*>(w)) {
            intestazioni(
                prefisso, a->header(),
                [a](int c) { return a->headerItem() ? a->headerItem()->text(c) : QString(); },
                a->columnCount(), indice);
        } else if (const auto* g2 = qobject_cast<const QTableWidget*>(w)) {
            intestazioni(
                prefisso, g2->horizontalHeader(),
                [g2](int c) {
                    const QTableWidgetItem* i = g2->horizontalHeaderItem(c);
                    return i != nullptr ? i->text() : QString();
                },
                g2->columnCount(), indice);
        }
    }
}

std::string fnTestoFileIndice(const CollezioneChiavi& indice) {
    std::string testo = "@STRINGS\r\n";
    for (const std::string& voce : indice.Elementi())
        testo += voce + "\r\n";
    return testo;
}

bool fnScriviFileIndice(const CollezioneChiavi& indice, const std::string& percorso) {
    std::error_code e;
    std::filesystem::remove(percorso, e);
    std::ofstream f(percorso, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f << fnTestoFileIndice(indice);
    return static_cast<bool>(f);
}

bool ListaImmagini::Aggiungi(std::string_view chiave, const QIcon& icona) {
    if (chiave.empty() || Cerca(chiave) != nullptr) return false;
    immagini_.push_back({std::string(chiave), icona});
    return true;
}

const ListaImmagini::Immagine* ListaImmagini::Cerca(std::string_view chiave) const {
    const QString cercata = ui::daAnsi(std::string(chiave));
    for (const Immagine& i : immagini_)
        if (ui::daAnsi(i.chiave).compare(cercata, Qt::CaseInsensitive) == 0) return &i;
    return nullptr;
}

bool fnEsisteOggettoConChiave(const ListaImmagini* lista, std::string_view chiave) {
    if (lista == nullptr || chiave.empty()) return false;
    const ListaImmagini::Immagine* i = lista->Cerca(chiave);
    return i != nullptr && !i->chiave.empty();
}

bool fnEsisteOggettoConChiave(const QToolBar* barra, std::string_view chiave) {
    if (barra == nullptr || chiave.empty()) return false;
    const QString cercata = ui::daAnsi(std::string(chiave));
    for (const QAction* a : barra->actions())
        if (!a->objectName().isEmpty() &&
            a->objectName().compare(cercata, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void sbCaricaImmaginiToolbarBrowse(ListaImmagini& lista) {
    lista.Svuota();
    lista.Altezza = 16;
    lista.Larghezza = 16;
    lista.ConColoreMaschera = true;
    // Any three pictures of new, delete and change serve: the style's standard ones.
    QStyle* stile = QApplication::style();
    const std::pair<const char*, QStyle::StandardPixmap> immagini[] = {
        {"Nuovo", QStyle::SP_FileIcon},
        {"Elimina", QStyle::SP_TrashIcon},
        {"Modifica", QStyle::SP_FileDialogDetailedView}};
    for (const auto& [chiave, icona] : immagini)
        lista.Aggiungi(chiave, stile != nullptr ? stile->standardIcon(icona) : QIcon());
}

void sbImpostaToolbarBrowse(QToolBar& barra, const ListaImmagini& lista) {
    barra.setIconSize(QSize(lista.Larghezza, lista.Altezza));
    for (QAction* a : barra.actions()) {
        const std::string chiave = ui::inAnsi(a->objectName());
        if (chiave != "Nuovo" && chiave != "Modifica" && chiave != "Elimina") continue;
        a->setIcon(QIcon());
        if (const ListaImmagini::Immagine* i = lista.Cerca(chiave)) a->setIcon(i->icona);
    }
}

void sbImpostaToolbarBrowse(QToolBar& barra) {
    ListaImmagini lista;
    sbCaricaImmaginiToolbarBrowse(lista);
    sbImpostaToolbarBrowse(barra, lista);
}

}  // namespace kal::desk
