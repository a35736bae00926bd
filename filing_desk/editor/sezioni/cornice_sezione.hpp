#pragma once
// SectionFrame: a section of the worker's month described by a table. The table names the
// section's frames, its bound controls (kind, place in the control array, record field, label,
// input settings, the field that must hold a value for the control to be open) and its mandatory
// fields; the frame builds the form from it, binds it through the common section frame, and runs
// the validation every section follows: commit the focused input, leave a previous-month section
// unchecked when the section asks so, log each missing value in the declaration's wording, give
// the focus to the first faulty control. A section adds only what its table cannot say (further
// rules, a list, a grid) by overriding the hooks.

#include <QVBoxLayout>
#include <map>
#include <string>
#include <vector>

#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"

class QGroupBox;
class QPushButton;

namespace kal::desk::editor {

// One bound control of a section's form.
struct ControlloDati {
    enum class Tipo { Input, Display, Check, Combo };
    Tipo tipo = Tipo::Input;
    int indice = 0;  // place in its control array: KalInput(indice), KalCombo(indice), ...
    const char* campo = "";
    const char* etichetta = "";
    int riquadro = 0;   // the frame it stands in, by its place in the section's frames
    int tipoInput = 0;  // of an input or a display: 0 text, 1 whole number, 7 amount
    int lunghezza = 0;  // of an input: its maximum length
    int decimali = 2;   // of an amount: the decimals shown
    const char* azioni = "";
    const char* aiuto = "";
    const char* voci = "";  // of a combo: "text;value|text;value|"
    // A field that must hold a value for this control to be open: while it is empty the
    // control is disabled and its own field emptied.
    const char* apertoSe = "";
    // Of a display: the mapping code of the worker's reconciliation lines whose total it shows.
    // The display then has a "..." button beside it (Ctrl+F1 for the display of place 0, Ctrl+F2
    // for place 1, ...) that opens those lines; a confirmed change stores their total in the
    // field and has the balancing recomputed.
    int mappatura = 0;
    // Of an input: a tax-code input (KalCF).
    bool codiceFiscale = false;
};

// The kinds of an input's value (`tipoInput`).
namespace tipo_input {
inline constexpr int TESTO = 0;
inline constexpr int INTERO = 1;
inline constexpr int DATA = 6;
inline constexpr int IMPORTO = 7;
}  // namespace tipo_input

// An input of a section's own fields in its frame `riquadro` (0: the first, or the fields above
// the rows), amounts shown without decimals.
ControlloDati inputSezione(int indice, const char* campo, const char* etichetta, int tipo,
                           int lunghezza, int riquadro);

// A field that must hold a value: the control that receives the focus, the label the message
// names and the message's level. With `soloSePieno` the rule applies only while that field holds
// a value.
struct ObbligoDati {
    ControlloDati::Tipo tipo = ControlloDati::Tipo::Input;
    int indice = 0;
    const char* campo = "";
    const char* etichetta = "";
    int livello = 1;
    const char* soloSePieno = "";
};

struct DefinizioneSezione {
    std::string classe;      // the control's name ("ucDatiPart_Dazieri")
    std::string didascalia;  // the node's caption in the editor's tree, named by the messages
    std::vector<std::string> riquadri;
    std::vector<ControlloDati> controlli;
    std::vector<ObbligoDati> obblighi;
    // The mandatory fields are alternatives: one of them holding a value is enough.
    bool almenoUno = false;
    // The section of the previous month (Periodo 1) is not checked.
    bool soloMeseCorrente = false;
    // A text shown in the first frame, above its controls.
    const char* testo = "";
    // The prefix of the record's year, month, tax code and INPS position fields ("TR", "TP"),
    // which the reconciliation lines of a display are read by.
    const char* prefissoChiave = "TR";
    // The further records the editor hands over by name ("RecordMTele").
    std::vector<std::string> proprieta = {};
};

class SectionFrame : public SezioneLavoratore {
  public:
    explicit SectionFrame(DefinizioneSezione definizione, bool conTmpBrowse = false);

    const DefinizioneSezione& Definizione() const { return definizione_; }

    // Showing applies the enabling rules and then declares the record unchanged: what the
    // rules cleared is no change of the user's.
    void Show() override;
    void IUCGest_sbAbilitaDisabilitaCampi() override;
    bool IUCGest_Validate(cValidate& cVal) override;

    // The text of a fault of the section: the label, the section's place in the declaration
    // and the fault ("campo obbligatorio", "valore non valido").
    std::string fnTestoErrore(const std::string& etichetta, const std::string& difetto) const;
    QWidget* Controllo(ControlloDati::Tipo tipo, int indice) const;
    QGroupBox* Riquadro(int n) const { return riquadri_.at(static_cast<std::size_t>(n)); }
    // The "..." button of the display of that place; null when the display has none.
    QPushButton* cmdDettaglio(int indice) const;
    // Opens the reconciliation lines of the display of that place.
    void sbApriDettaglioQuadratura(int indice);

  protected:
    // The section's own checks, after the table's mandatory fields; false on a fault.
    virtual bool fnControlliSezione(cValidate&) { return true; }
    // The section's own enabling rules, after the table's.
    virtual void sbAbilitaCampiSezione() {}
    // The layout below the frames, for a list or a grid of the section's own.
    QVBoxLayout* Colonna() const { return colonna_; }
    int32_t PeriodoSezione() const { return periodo(); }
    // Ctrl alone with F1, F2, ...: the "..." button of the display of place 0, 1, ...
    bool tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) override;

  private:
    DefinizioneSezione definizione_;
    QVBoxLayout* colonna_ = nullptr;
    std::vector<QGroupBox*> riquadri_;
    std::map<int, QPushButton*> dettagli_;
};

}  // namespace kal::desk::editor
