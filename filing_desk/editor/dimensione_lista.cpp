/*
 * Works out how many rows a list may show, then sizes and centres the window that holds it.
 * sbDimensionaSuAreaLavoro asks fnRigheVolute for the wanted rows, fixes the list's height and
 * measures the window; when that is taller than the work area, fnRigheNellaAltezza cuts the rows
 * and the measuring is repeated. The row counts include the heading while it shows.
 */
#include "filing_desk/editor/dimensione_lista.hpp"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <algorithm>

#include "filing_desk/editor/sezioni/kal_list_view.hpp"

namespace kal::desk::editor {

namespace {

// The spacing each row adds to its default height, in pixels.
constexpr int SPAZIO_RIGA = 4;

}  // namespace

int fnRigheVolute(int righe, int minime, int massime, int altezzaRiga, int spazioRiga) {
    righe = std::clamp(righe, minime, massime);
    // With 20 rows of 20 pixels and a spacing of 4, 80 / 24 gives 3, so 18 rows stay. The limits
    // apply before this step, so the result can be lower than `minime`.
    const int spazio = righe * spazioRiga / (altezzaRiga + spazioRiga);
    if (spazio > 0) righe -= spazio - 1;
    return righe;
}

int fnRigheNellaAltezza(int altezzaLista, int eccesso, int altezzaIntestazione, int altezzaRiga,
                        bool intestazione) {
    // A list of 400 that gives up 100 under a heading of 20 leaves 280: 14 rows of 20, or 15 with
    // the heading.
    const int utile = altezzaLista - eccesso - altezzaIntestazione;
    // A work area too low even for one row leaves one row: the window then stands out of it.
    return std::max(1, utile / altezzaRiga + (intestazione ? 1 : 0));
}

int sbDimensionaSuAreaLavoro(QWidget& finestra, KalListView& lista, int minime, int massime) {
    const bool intestazione = !lista.horizontalHeader()->isHidden();
    const int altezzaRiga = lista.verticalHeader()->defaultSectionSize();
    const int altezzaIntestazione =
        intestazione ? lista.horizontalHeader()->sizeHint().height() : 0;
    int righe = fnRigheVolute(lista.RowCount() + (intestazione ? 1 : 0), minime, massime,
                              altezzaRiga, SPAZIO_RIGA);
    const auto altezzaLista = [&](int n) {
        return altezzaIntestazione + (n - (intestazione ? 1 : 0)) * altezzaRiga +
               2 * lista.frameWidth();
    };
    lista.setFixedHeight(altezzaLista(righe));
    // Activating the layout makes it take in the new list height before the window's size hint is
    // read.
    if (finestra.layout() != nullptr) finestra.layout()->activate();
    int altezza = finestra.sizeHint().height();
    const QScreen* schermo =
        finestra.screen() != nullptr ? finestra.screen() : QGuiApplication::primaryScreen();
    if (schermo == nullptr) return righe;
    const QRect area = schermo->availableGeometry();
    if (altezza > area.height()) {
        righe = fnRigheNellaAltezza(altezzaLista(righe), altezza - area.height(),
                                    altezzaIntestazione, altezzaRiga, intestazione);
        lista.setFixedHeight(altezzaLista(righe));
        if (finestra.layout() != nullptr) finestra.layout()->activate();
        altezza = finestra.sizeHint().height();
    }
    finestra.resize(std::max(finestra.width(), finestra.sizeHint().width()), altezza);
    finestra.move(area.left() + (area.width() - finestra.width()) / 2,
                  area.top() + std::max(0, (area.height() - altezza) / 2));
    return righe;
}

}  // namespace kal::desk::editor
