#pragma once
// "Dati CIG pregressa": one record of wage-supplement periods before the declared month (tele_r,
// kind "C"): year, month and worker type, the classification of the period, its six weeks
// (number, coverage, first event code) and two credit differences by event. A week is typed only
// below a numbered one and its coverage and event only once it has its number; emptying a week's
// number moves the weeks below it up.

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

namespace kal::ui {
class KalCombo;
class KalSpread;
}  // namespace kal::ui

namespace kal::desk::editor {

class frmDatiCIG_C : public DialogoRiga {
  public:
    frmDatiCIG_C();
    ~frmDatiCIG_C() override;

    ui::KalSpread* GrigliaSettimane() const { return settimane_; }
    ui::KalSpread* GrigliaAccredito() const { return accredito_; }
    ui::KalCombo* KalCombo(int indice) const { return indice == 0 ? mese_ : tipoLavoratore_; }

    void sbAbilitaRigheSettimane();
    void sbAbilitaRigheAccredito();
    // After a week's (a difference's) cell changed: the rows below an emptied one move up.
    void sbCompattaSettimane(int riga);
    void sbCompattaAccredito(int riga);

    static constexpr int SETTIMANE = 6;
    static constexpr int RIGHE_ACCREDITO = 2;

  protected:
    void sbPrimaDelCollegamento() override;
    void sbAbilitaCampi() override;
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    void mostraGriglia(ui::KalSpread& griglia) const;

    ui::KalCombo* mese_ = nullptr;
    ui::KalCombo* tipoLavoratore_ = nullptr;
    ui::KalSpread* settimane_ = nullptr;
    ui::KalSpread* accredito_ = nullptr;
};

}  // namespace kal::desk::editor
