#pragma once
// The row dialogs of the worker sections: one detail row of a child archive, edited in inputs
// bound to its fields, checked and written by the dialog itself on "Conferma" (a refused write
// shows "SCRITTURA:" and the error number and keeps the dialog open), put back as it was on
// "Annulla". `Changed` tells the section whether a row was written.

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/log_validazione.hpp"

namespace kal::toolbox {
class AISRecord;
}
class QFormLayout;

namespace kal::ui {
class ControlloCampo;
class KalInput;
}

namespace kal::desk::editor {

class DialogoRiga : public QDialog {
  public:
    struct Campo {
        std::string etichetta;
        std::string nome;
        // The input's place in its control array; by default its place in the list.
        int indice = -1;
    };
    DialogoRiga(const std::string& titolo, std::vector<Campo> campi, QWidget* genitore = nullptr);
    ~DialogoRiga() override;

    // The row: bound to the open archive, holding the worker's key and the row's progressive.
    // The dialog keeps a copy of its bytes for "Annulla".
    void Record(toolbox::AISRecord* record);
    toolbox::AISRecord* Record() const { return record_; }
    // 0 insertion, 1 modification (the inputs of the key and of the causal are then disabled).
    virtual void ImVar(int32_t modo);
    bool Changed() const { return changed_; }
    ui::KalInput* Input(int indice) const { return input_.at(static_cast<std::size_t>(indice)); }
    // The input of that place in the control array; null when there is none.
    ui::KalInput* KalInput(int indice) const;
    int NumeroInput() const { return static_cast<int>(input_.size()); }

    // Prepares the window for the row and the properties it was given, just before it shows.
    virtual void Form_Load() {}

    // The buttons.
    void Conferma();
    void Annulla();

  protected:
    // The dialog's checks; messages into `log`, the first faulty input into `primo`.
    virtual void controlla(ui::LogValidazione&, ui::KalInput*&) {}
    // Runs when a row is handed over, after its copy for "Annulla" was kept and before the
    // controls show it: the dialog's own rules on the row's values.
    virtual void sbPrimaDelCollegamento() {}
    void reject() override { Annulla(); }
    // The form the inputs stand in, for the dialog's own rows; and a bound control of its own
    // (a combo, a display) that follows the row as the inputs do.
    QFormLayout* Modulo() const { return modulo_; }
    void AggiungiControllo(ui::ControlloCampo* controllo) { altri_.push_back(controllo); }
    // A detail the dialog wrote on its own while open changed what the opener shows: `Changed`
    // stays true after "Conferma" even when the row itself did not change.
    void SegnaCambiato() { changed_ = true; }

  private:
    QFormLayout* modulo_ = nullptr;
    std::vector<ui::ControlloCampo*> altri_;
    std::vector<ui::KalInput*> input_;
    toolbox::AISRecord* record_ = nullptr;
    std::string copia_;
    bool changed_ = false;
};

// Titles and fields of the dialogs.
// "Altre a debito": causal, days, hours, other amount, amount due of a debit row.
std::unique_ptr<DialogoRiga> frmAltreADebito(const std::string& titolo);
// One causal-and-amount row: `macroCampi` is "causal field|amount field".
std::unique_ptr<DialogoRiga> frmInsModProspCauImp(const std::string& titolo,
                                                  const std::string& macroCampi);
// The same row with the DM10 mapping its causal must belong to (0: any code of the table): F5
// on the causal lists the mapping's codes; "Conferma" refuses an empty causal and, for a new
// row, one another row of the same parent already holds, and warns of a code outside the
// mapping.
class frmInsModProspCauImpMappato : public DialogoRiga {
  public:
    frmInsModProspCauImpMappato(const std::string& titolo, const std::string& macroCampi,
                                int32_t codiceMappatura);
    void ImVar(int32_t modo) override;
    int32_t ImVar() const { return imVar_; }
    int32_t CodiceMappatura() const { return codiceMappatura_; }
    void sbListaCodici();

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    int32_t codiceMappatura_ = 0;
    int32_t imVar_ = 0;
};

// An earlier wage-supplement period of the worker.
std::unique_ptr<DialogoRiga> frmDatiCIG_C();

// A collaborator's or payee's relief row: type (code list) and amount, checked on "Conferma".
class frmAgevolazioni : public DialogoRiga {
  public:
    frmAgevolazioni();

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;
};

}  // namespace kal::desk::editor
