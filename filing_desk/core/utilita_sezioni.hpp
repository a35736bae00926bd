#pragma once
// Small services the sections, their row dialogs and the print jobs share: how many grid rows fit
// a height, two groups of inputs of which only one may hold data, the printable height of a page,
// the enabled look of buttons, the test for a tree node, an in-place sort.

#include <cstdint>
#include <string_view>
#include <vector>

class QPushButton;
class QTreeWidget;

namespace kal::toolbox {
class AISRecord;
}
namespace kal::ui {
class KalInput;
}

namespace kal::desk {

// Rows of `altezzaRigaPixel` pixels (plus 4 of spacing) that fit the height (twips) below the
// grid's top less 60 twips; the division truncates, so a short height gives 0 or less.
int32_t fnRigheVisibiliGriglia(int32_t altezzaDisponibile, int32_t topGriglia,
                               int32_t altezzaRigaPixel);
int32_t fnRigheVisibiliGrigliaFrame(double altezzaFrame, int32_t topGriglia,
                                    int32_t altezzaRigaPixel);
// Group A filled (a field of its inputs not empty): group B is disabled; else group B filled:
// group A is disabled; both empty: every input of both is enabled.
void sbAbilitaCampiAlternativi(const toolbox::AISRecord& record,
                               const std::vector<ui::KalInput*>& gruppoA,
                               const std::vector<ui::KalInput*>& gruppoB);
// The page's height between top and bottom less the two margins, to the nearest multiple of 240
// twips (a half to the even multiple).
int32_t fnAltezzaUtilePagina(int32_t alto, int32_t basso, int32_t margineAlto,
                             int32_t margineBasso);
// A button's state with the colour that tells it: the info background when enabled, the button
// face when not; the green button of the sections' "SQ" look, or its grey when disabled, with
// black text.
void sbAbilitaPulsante(QPushButton& pulsante, bool abilitato);
void sbAbilitaPulsanteSQ(QPushButton& pulsante, bool abilitato);
// True when a node of the tree carries the key (the item data of role Qt::UserRole).
bool fnEsisteNodoAlbero(const QTreeWidget& albero, std::string_view chiave);

// Exchange sort, ascending: texts by character codes (upper case before lower case).
template <typename T>
void sbOrdinaArray(std::vector<T>& valori) {
    if (valori.size() < 2) return;
    std::size_t ultimo = valori.size() - 1;
    bool scambi = true;
    while (scambi && ultimo > 0) {
        scambi = false;
        for (std::size_t i = 0; i < ultimo; ++i)
            if (valori[i + 1] < valori[i]) {
                std::swap(valori[i], valori[i + 1]);
                scambi = true;
            }
        --ultimo;
    }
}

}  // namespace kal::desk
