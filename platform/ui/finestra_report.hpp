#pragma once
// The window that shows a report file (the warnings of a computation): the lines as written, in a
// fixed-width font, with a "Chiudi" button.

#include <QDialog>
#include <string>

class QPlainTextEdit;

namespace kal::ui {

class FinestraReport : public QDialog {
    Q_OBJECT
  public:
    explicit FinestraReport(QWidget* genitore = nullptr);
    // Loads the file (UTF-8, or code page 1252 as reports were once written); false when it
    // cannot be read (the window says so).
    bool carica(const std::string& percorso, const std::string& titolo);
    QString testo() const;

  private:
    QPlainTextEdit* testo_;
};

}  // namespace kal::ui
