#pragma once
// The worker step of the wizard, for a run on one company: the company's workers of the payroll
// (/usr/pag/<company>/dip, the records of kind 'A', one line per worker whatever the years his
// records cover), each with its code and name and a check box. A company shown for the first
// time has every worker chosen.

#include <QWidget>
#include <vector>

class QLabel;
class QListWidget;

namespace kal::ui {

class PassoSelezioneDipendenti : public QWidget {
    Q_OBJECT
  public:
    explicit PassoSelezioneDipendenti(QWidget* genitore = nullptr);

    // Reads the workers of `azienda`; 0 done, or the record manager's error number (the list is
    // then empty and says why). Shown again for the same company, the workers chosen before stay
    // chosen; another company starts with all of its workers chosen.
    int carica(int azienda);
    // Chooses or leaves a worker; false when the company has no such worker.
    bool scegli(int codice, bool scelta = true);
    // The chosen workers, in code order.
    std::vector<int> dipendentiScelti() const;
    int numeroDipendenti() const;

  private:
    QListWidget* elenco_;
    QLabel* avviso_;
    int azienda_ = 0;
};

// The codes of every worker of `azienda` in the payroll, in code order; empty when the archive
// cannot be read, with the record manager's error number in `errore` (0 otherwise).
std::vector<int> fnDipendentiAzienda(int azienda, int& errore);

}  // namespace kal::ui
