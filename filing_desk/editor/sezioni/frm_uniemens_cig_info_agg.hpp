#pragma once
// "Informazioni aggiuntive": one additional-information row of a UniEmens-CIG element (a row of
// "unicigrv"): the causal among the five of the wage-supplement flow, the reason, the element's
// ticket, the year and month it refers to, the amount and the reference base. The inputs open
// only once a causal is given (emptying it empties them); a new row takes the element's ticket.

#include <string>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

class QLabel;

namespace kal::ui {
class KalCombo;
}

namespace kal::desk::editor {

class frmUniemensCigInfoAgg : public DialogoRiga {
  public:
    frmUniemensCigInfoAgg();

    // The element the row belongs to: its TUCIDENT is the ticket of a new row.
    void RecordTeleR(toolbox::AISRecord* elemento) { elemento_ = elemento; }
    void ImVar(int32_t modo) override;
    ui::KalCombo* KalCombo(int indice) const { return indice == 0 ? mese_ : nullptr; }
    std::string DescrizioneCausale() const;

    void Form_Load() override;
    // F5 on the causal: the five causals of the flow.
    void sbListaCodici();

  protected:
    void sbAbilitaCampi() override;
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    void sbMostraDescrizioneCausale();

    ui::KalCombo* mese_ = nullptr;
    QLabel* lblDescCausale_ = nullptr;
    toolbox::AISRecord* elemento_ = nullptr;
    int32_t imVar_ = 0;
};

}  // namespace kal::desk::editor
