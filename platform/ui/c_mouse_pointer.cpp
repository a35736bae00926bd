#include "platform/ui/c_mouse_pointer.hpp"

#include <QCursor>
#include <QGuiApplication>

namespace kal::ui {

namespace {

int16_t puntatoreCorrente = 0;

Qt::CursorShape formaDi(int16_t puntatore) {
    switch (puntatore) {
        case 1:
            return Qt::ArrowCursor;
        case 2:
            return Qt::CrossCursor;
        case 3:
            return Qt::IBeamCursor;
        case 11:
            return Qt::WaitCursor;
        case 13:
            return Qt::BusyCursor;
        default:
            return Qt::ArrowCursor;
    }
}

}  // namespace

int16_t puntatoreSchermo() {
    return puntatoreCorrente;
}

void impostaPuntatoreSchermo(int16_t puntatore) {
    if (qGuiApp != nullptr) {
        if (puntatoreCorrente != 0) QGuiApplication::restoreOverrideCursor();
        if (puntatore != 0) QGuiApplication::setOverrideCursor(QCursor(formaDi(puntatore)));
    }
    puntatoreCorrente = puntatore;
}

cMousePointer::~cMousePointer() {
    if (salvato_ >= 0) impostaPuntatoreSchermo(salvato_);
}

int16_t cMousePointer::Pointer() const {
    return puntatoreSchermo();
}

void cMousePointer::Pointer(int16_t puntatore) {
    salvato_ = puntatoreSchermo();
    impostaPuntatoreSchermo(puntatore);
}

}  // namespace kal::ui
