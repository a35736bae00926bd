#pragma once
// "Dettaglio regolarizzazione": the act behind a contribution regularisation of the worker's or of
// the company's month (the authority that drew it up, its date, its identifier and the
// identifier of its submission to INPS). The fields it edits are named by the opener; the kind of
// regularisation, chosen in the opening section, decides which of them are asked for. The dialog
// writes the opener's record itself on "Conferma"; "Annulla" gives it back as it came.

#include <string>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"

class QLabel;

namespace kal::desk::editor {

struct GuidaHtml;

class frmDettRegol : public DialogoRiga {
  public:
    frmDettRegol();
    // The four fields, "|"-separated, in the order of the inputs: authority code, act date, act
    // identifier, submission identifier. Set before `Record`.
    void MacroCampi(const std::string& macroCampi);
    // The dialog has no insertion and modification modes.
    void ImVar(int32_t) override {}
    // The field of the kind of regularisation: the company's when the authority input is bound to
    // the company record's field, otherwise the worker's.
    std::string fnCampoTipoRegolarizzazione() const;
    void sbAggiornaDescrizioneEnte();
    void sbListaEnti();
    QLabel* lblDesCodEnte() const { return descrizioneEnte_; }
    void Form_Load() override { sbAggiornaDescrizioneEnte(); }

  protected:
    // Inputs enabled by the kind; the fields of the first three inputs that stay off are emptied
    // in the record, before the inputs show it ("Annulla" gives them back).
    void sbPrimaDelCollegamento() override;
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    QLabel* descrizioneEnte_ = nullptr;
};

}  // namespace kal::desk::editor
