#include "platform/ui/misure_twips.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace kal::ui {

int twipsPerPixel() {
    const QScreen* schermo = QGuiApplication::primaryScreen();
    const double dpi = schermo != nullptr ? schermo->logicalDotsPerInch() : 96.0;
    if (dpi <= 0) return 15;
    return static_cast<int>(std::lround(1440.0 / dpi));
}

int inPixel(int twips) {
    const int passo = twipsPerPixel();
    // Rounded half away from zero, so that negative offsets mirror positive ones.
    return twips >= 0 ? (twips + passo / 2) / passo : -((-twips + passo / 2) / passo);
}

int inTwips(int pixel) {
    return pixel * twipsPerPixel();
}

}  // namespace kal::ui
