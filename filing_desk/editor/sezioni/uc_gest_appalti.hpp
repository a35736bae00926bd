#pragma once
// ucGestAppalti: the contracts under which the worker was employed in the month, rows of kind
// "Z" of tele_rv (the contract's identifier and the tax codes of up to three contractors), each
// row written by frmInsModGestAppalti. The rows carry no amount: nothing is posted to the
// worker's reconciliation.

#include <memory>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/sezione_elenco.hpp"

namespace kal::desk::editor {

// "Gestione appalti": the identifier, which "Conferma" requires, and the three contractors'
// tax codes, which may be empty or repeated.
class frmInsModGestAppalti : public DialogoRiga {
  public:
    frmInsModGestAppalti();

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;
};

std::unique_ptr<BrowseSection> fnNuovaSezioneGestAppalti();

}  // namespace kal::desk::editor
