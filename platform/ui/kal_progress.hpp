#pragma once
// KalProgress: the progress control of the job windows. It shows a title and the texts that a
// running engine or service writes into its text control; the routine receives that control as a
// window handle (a handle of the core handle table naming a labor::FinestraTesto) and "|" breaks
// its lines.

#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

class QLabel;

namespace kal::ui {

class KalProgress : public QWidget {
    Q_OBJECT
  public:
    explicit KalProgress(QWidget* genitore = nullptr);
    ~KalProgress() override;

    // Title shown above the texts (code page 1252).
    void Titolo(const std::string& titolo);
    QString titolo() const;
    // The two display settings the callers give: the Boolean (False) and the integer kind (3, or
    // 4 for the file builders, 2 for the check of a telematic file). The kind 4 shows the texts
    // in a taller area, the Boolean asks for a frame around them.
    void Riquadro(bool si);
    void Stile(int stile);
    int stile() const { return stile_; }

    // The handle of the text control, valid while the control lives.
    uint32_t hWndTesto() const { return hWndTesto_; }
    QString testo() const;

    // Shows the window that holds the control with its top-left corner at (left, top) in twips,
    // in the coordinates of the window's parent, or of the screen for a top-level window.
    void Mostra(int sinistraTwips, int altoTwips);

  private:
    class Testo;
    QLabel* titolo_;
    std::unique_ptr<Testo> testo_;
    uint32_t hWndTesto_ = 0;
    int stile_ = 3;
};

}  // namespace kal::ui
