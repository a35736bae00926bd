#pragma once
// Texts cross between the records (code page 1252 bytes) and the windows (Qt's strings) only here.

#include <QString>
#include <string>
#include <string_view>

namespace kal::ui {

QString daAnsi(std::string_view testo);
// Characters that code page 1252 cannot hold become '?'.
std::string inAnsi(const QString& testo);
// The name a control's actions give a function key: "F1" to "F12" for Qt's Key_F1 to Key_F12.
std::string nomeTastoFunzione(int tasto);

}  // namespace kal::ui
