#pragma once
// Windows travel between the jobs, the host and the engines as 32-bit handles of the core handle
// table naming a QWidget, in place of the window handles of the suite.

#include <QWidget>
#include <cstdint>

namespace kal::ui {

// The window's handle, issued on first request and released when the window is destroyed.
uint32_t hWndDi(QWidget* finestra);
// The window behind a handle, or null when the handle names none (0, released, another kind).
QWidget* finestraDi(uint32_t hWnd);

}  // namespace kal::ui
