#include "platform/ui/testo_qt.hpp"

#include "platform/core/cp1252.hpp"

namespace kal::ui {

QString daAnsi(std::string_view testo) {
    return QString::fromStdString(core::cp1252AUtf8(testo));
}

std::string inAnsi(const QString& testo) {
    return core::utf8ACp1252(testo.toStdString());
}

}  // namespace kal::ui
