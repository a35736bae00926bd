#pragma once
// The row dialogs of the worker sections: one detail row of a child archive, edited in inputs
// bound to its fields, checked and written by the dialog itself on "Conferma" (a refused write
// shows "SCRITTURA:" and the error number and keeps the dialog open), put back as it was on
// "Annulla". `Changed` tells the section whether a row was written. F1 shows the help of the
// focused input (of the field at the current cell of a grid) when the opener gave a help object.

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "filing_desk/core/codici_dm10.hpp"
#include "platform/ui/log_validazione.hpp"

namespace kal::toolbox {
class AISRecord;
}
class QFormLayout;

namespace kal::ui {
class VistaStatica;
class ControlloCampo;
class KalCheck;
class KalInput;
}

namespace kal::desk::editor {

struct GuidaHtml;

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
    // An insertion: the row is added, never written over a stored row of the same key (that is
    // refused with "SCRITTURA:" and the duplicate-key number). The opener of a new row sets it.
    void NuovaRiga(bool nuova) { nuovaRiga_ = nuova; }
    bool NuovaRiga() const { return nuovaRiga_; }
    // The help object of the editor; F1 does nothing without one.
    void HtmlHelp(GuidaHtml* guida) { guida_ = guida; }
    GuidaHtml* HtmlHelp() const { return guida_; }
    // The company whose declaration the row belongs to.
    void CodiceAzienda(int32_t codice) { codiceAzienda_ = codice; }
    int32_t CodiceAzienda() const { return codiceAzienda_; }
    ui::KalInput* Input(int indice) const { return input_.at(static_cast<std::size_t>(indice)); }
    // The input of that place in the control array; null when there is none.
    ui::KalInput* KalInput(int indice) const;
    int NumeroInput() const { return static_cast<int>(input_.size()); }

    // Prepares the window for the row and the properties it was given, just before it shows.
    virtual void Form_Load() {}

    // The buttons.
    void Conferma();
    virtual void Annulla();
    // A key released in the window (its own controls' keys included): F1 shows the help.
    void Form_KeyUp(int codiceTasto);
    // The window's own keys, pressed and released (Qt's key codes), before the control with the
    // focus sees them: true when the window took the key. By default it takes none.
    virtual bool tastoGiu(int, Qt::KeyboardModifiers) { return false; }
    virtual bool tastoSu(int, Qt::KeyboardModifiers) { return false; }

  protected:
    // The dialog's checks; messages into `log`, the first faulty input into `primo`.
    virtual void controlla(ui::LogValidazione&, ui::KalInput*&) {}
    // Writes the checked row; false keeps the dialog open. By default through the row's own
    // archive, a refusal shown as "SCRITTURA:" and the record manager's number.
    virtual bool fnScriviRiga();
    // Runs when a row is handed over, after its copy for "Annulla" was kept and before the
    // controls show it: the dialog's own rules on the row's values.
    virtual void sbPrimaDelCollegamento() {}
    // The dialog's enabling rule on the row's values; it runs before the controls are bound to
    // the row, or after, for a dialog whose rule reads what its bound controls show.
    virtual void sbAbilitaCampi() {}
    void CollegaPrimaDiAbilitare(bool si) { collegaPrima_ = si; }
    // The close box is "Annulla".
    void reject() override { Annulla(); }
    // The form the inputs stand in, for the dialog's own rows; and a bound control of its own
    // (a combo, a display) that follows the row as the inputs do.
    QFormLayout* Modulo() const { return modulo_; }
    void AggiungiControllo(ui::ControlloCampo* controllo) { altri_.push_back(controllo); }
    // A detail the dialog wrote on its own while open changed what the opener shows: `Changed`
    // stays true after "Conferma" even when the row itself did not change.
    void SegnaCambiato() { changed_ = true; }
    // Binds the inputs, in their order, to the fields of "field|field|...": for the dialogs whose
    // fields the opener names. An empty text leaves them unbound.
    void sbImpostaCampiDaMacro(const std::string& macro);

  private:
    QFormLayout* modulo_ = nullptr;
    std::vector<ui::ControlloCampo*> altri_;
    std::vector<ui::KalInput*> input_;
    toolbox::AISRecord* record_ = nullptr;
    std::string copia_;
    bool changed_ = false;
    bool nuovaRiga_ = false;
    bool cambiatoPrima_ = false;
    bool collegaPrima_ = false;
    GuidaHtml* guida_ = nullptr;
    int32_t codiceAzienda_ = 0;
    QObject* tasti_ = nullptr;
};

// "Altre a debito": causal, days, hours, other amount, amount due of a worker's debit row. The
// days and the hours exclude each other; F5 on the causal lists the DM10 codes of the debit
// items; "Conferma" refuses an empty causal, for a new row the fictitious "M7XX" and an ordinary
// causal the worker's month already holds (the "M7" codes with a number repeat, one a renewal
// of a fixed-term contract, told apart by the renewal progressive, open only for them), and
// warns of a causal that is no code of the debit items.
class frmAltreADebito : public DialogoRiga {
  public:
    explicit frmAltreADebito(const std::string& titolo);
    void ImVar(int32_t modo) override;
    int32_t ImVar() const { return imVar_; }
    void sbListaCodici();

  protected:
    void sbAbilitaCampi() override;
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    void sbAbilitaCampiChiave();
    void sbAbilitaProgressivoRinnovo();

    int32_t imVar_ = 0;
};

// The DM10 codes of a worker's other debit items.
inline constexpr int32_t MAPPATURA_ALTRE_A_DEBITO = 123;
// One causal-and-amount row of a worker's or the company's statement: `macroCampi` names the
// bound fields, "causal field|amount field", and for the associations' contributions
// ("TDACONASSCOD") a third, the field of the "&Sospensione" check, shown only then. F5 on the
// causal lists the DM10 codes of the causal field's mapping (`fnMappaturaCausale`); "Conferma"
// refuses an empty causal and, for a new row, one another row of the same parent already holds,
// and warns of a code outside the mapping. A mapping given by the opener (`codiceMappatura` not
// 0) replaces the field's.
class frmInsModProspCauImp : public DialogoRiga {
  public:
    frmInsModProspCauImp(const std::string& titolo, const std::string& macroCampi,
                         int32_t codiceMappatura = 0);
    void ImVar(int32_t modo) override;
    int32_t ImVar() const { return imVar_; }
    int32_t CodiceMappatura() const { return codiceMappatura_; }
    // The check "&Sospensione": null unless the causal field is the associations' code.
    ui::KalCheck* CheckSospensione() const { return sospensione_; }
    void sbListaCodici();
    // The DM10 mapping of a causal field, as the opener's mapping or the table of the statement
    // rows gives it; an empty mapping (code 0, no list) for a field the table does not know.
    MappaturaDM10 fnMappaturaCausale(const std::string& campoCausale) const;

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;

  private:
    int32_t codiceMappatura_ = 0;
    int32_t imVar_ = 0;
    ui::KalCheck* sospensione_ = nullptr;
};

// A collaborator's or payee's relief row: type (code list) and amount, checked on "Conferma".
class frmAgevolazioni : public DialogoRiga {
  public:
    frmAgevolazioni();

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;
};

// The disabled worker's regional benefit row (tele_rv, fields TRVLDA*): the region or autonomous
// province granting it ("H01" to "H21", F5 its list), the current and the arrears amount. The
// region is owed and must be one of the list; the amounts are not checked. No section opens it
// yet: its opener gives it a caption in place of the design one, "Caption".
class frmLavDivAbileBeneficio : public DialogoRiga {
  public:
    frmLavDivAbileBeneficio();
    // The region list for the region field; the list stays empty for any other field.
    static void sbCaricaVistaCodici(const std::string& campo, ui::VistaStatica& lista);

  protected:
    void controlla(ui::LogValidazione& log, ui::KalInput*& primo) override;
};

}  // namespace kal::desk::editor
