#include "platform/ui/testo_qt.hpp"

#include <Qt>

#include "platform/core/cp1252.hpp"

namespace kal::ui {

QString daAnsi(std::string_view testo) {
    return QString::fromStdString(core::cp1252AUtf8(testo));
}

std::string inAnsi(const QString& testo) {
    return core::utf8ACp1252(testo.toStdString());
}

std::string nomeTastoFunzione(int tasto) {
    // Appended rather than joined with operator+: GCC 12 at -O3 takes the joined form for an
    // overlapping copy (a false -Wrestrict).
    std::string nome = "F";
    nome += std::to_string(tasto - Qt::Key_F1 + 1);
    return nome;
}

}  // namespace kal::ui
