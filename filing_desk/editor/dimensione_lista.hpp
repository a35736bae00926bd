#pragma once
// The height of a reconciliation window: its list shows as many rows as it has lines, within a
// least and a most, less what the spacing of the rows adds up to; when the window would not fit
// the screen's work area the list shows the rows that fit, never fewer than one, and the window
// is centred in the work area.

#include <limits>

class QWidget;

namespace kal::desk::editor {

class KalListView;

// The rows wanted for `righe` lines (the heading row included): within `minime` and `massime`,
// less one row for every `altezzaRiga + spazioRiga` the spacing adds, the first not counted.
int fnRigheVolute(int righe, int minime, int massime, int altezzaRiga, int spazioRiga);

// The rows that stay when the list of `altezzaLista` must give up `eccesso`: what is left below
// the heading, in whole rows, plus the heading row; at least one.
int fnRigheNellaAltezza(int altezzaLista, int eccesso, int altezzaIntestazione, int altezzaRiga,
                        bool intestazione);

// Sizes `finestra` and its `lista` as told above; answers the rows shown.
int sbDimensionaSuAreaLavoro(QWidget& finestra, KalListView& lista, int minime,
                             int massime = std::numeric_limits<int>::max());

}  // namespace kal::desk::editor
