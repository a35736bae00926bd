#pragma once
// frmProgress: the one progress window that the jobs show while a long operation runs inside an
// engine or service. The operation writes its texts into the window's KalProgress control; the
// window keeps itself the application's current window and follows the descriptor set.
//
// The callers' sequence: create it, make it the context's current window, set the icon, the
// title and the two settings of KalProgress, show it through the control (centred horizontally, at
// a third of the height from the top: posizioneCentrata), set Pds and ChildTmp, run the operation
// with KalProgress().hWndTesto(), then close it and make their own window current again.

#include <QWidget>

#include "platform/ui/kal_progress.hpp"

namespace kal::shell {
class ClsClientApplication;
}
namespace kal::toolbox {
class PdsDescrittore;
}

namespace kal::ui {

class frmProgress : public QWidget {
    Q_OBJECT
  public:
    // The window is a child of `principale`, the host's main window, when one is given.
    explicit frmProgress(QWidget* principale = nullptr);
    ~frmProgress() override;

    KalProgress& Progress() { return *progress_; }

    // The descriptor set synchronised on every activation, and the application context whose
    // current window this window becomes; neither is owned, null releases it.
    void Pds(toolbox::PdsDescrittore* pds) { pds_ = pds; }
    void ChildTmp(shell::ClsClientApplication* contesto) { childTmp_ = contesto; }

    // What the window does when it becomes active (also on the key code 127): synchronise the
    // descriptor set, become the context's current window, and yield to the message loop once.
    void Attivazione();

  protected:
    bool event(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

  private:
    KalProgress* progress_;
    toolbox::PdsDescrittore* pds_ = nullptr;
    shell::ClsClientApplication* childTmp_ = nullptr;
};

// The top-left corner, in twips, of a window of the given size centred horizontally in an area
// and placed at a third of the area's height from its top; halves and thirds are rounded.
struct PosizioneTwips {
    int sinistra;
    int alto;
};
PosizioneTwips posizioneCentrata(int larghezzaArea, int altezzaArea, int larghezzaFinestra,
                                 int altezzaFinestra);

}  // namespace kal::ui
