#pragma once
// The company step of the wizard: the companies of the labour company register
// (/usr/lav/base/lavditte, the records of kind 'A'), each with its code and name and a check box.

#include <QWidget>
#include <vector>

class QLabel;
class QListWidget;

namespace kal::ui {

class PassoSelezioneDitte : public QWidget {
    Q_OBJECT
  public:
    explicit PassoSelezioneDitte(QWidget* genitore = nullptr);

    // Reads the register again; 0 done, or the record manager's error number (the list is then
    // empty and says why). The companies chosen before stay chosen when they are still there.
    int carica();
    // Chooses or leaves a company; false when the register does not hold it.
    bool scegli(int codice, bool scelta = true);
    // The chosen companies, in the register's order.
    std::vector<int> ditteScelte() const;
    int numeroDitte() const;

  private:
    QListWidget* elenco_;
    QLabel* avviso_;
};

}  // namespace kal::ui
