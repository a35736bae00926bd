#include "platform/ui/handle_finestra.hpp"

#include <QVariant>

#include "platform/core/handle.hpp"

namespace kal::ui {

namespace {
constexpr const char* proprieta = "kal_hWnd";
}

uint32_t hWndDi(QWidget* finestra) {
    if (finestra == nullptr) return 0;
    const QVariant esistente = finestra->property(proprieta);
    if (esistente.isValid()) return esistente.toUInt();
    const uint32_t handle = core::registraHandle<QWidget>(finestra);
    finestra->setProperty(proprieta, QVariant::fromValue(handle));
    QObject::connect(finestra, &QObject::destroyed, [handle] { core::rilasciaHandle(handle); });
    return handle;
}

QWidget* finestraDi(uint32_t hWnd) {
    return hWnd == 0 ? nullptr : core::risolviHandle<QWidget>(hWnd);
}

}  // namespace kal::ui
