#pragma once
// ucDenunciaAziendale: the company declaration of one month and INPS position. It edits the
// fields of the company record of the month (the editor writes it once every section agreed) and
// shows the company-level items of the month kept in the company's "tele_da", thirteen lists
// whose rows the row dialogs write and the section deletes; every change of an item is posted
// into the company reconciliation through the editor and the debit-credit difference follows.
// The wage-supplement adjustments show the debit and credit items of each authorisation, and a
// bar of contribution-code buttons opens the reconciliation detail of each code the month uses.

#include <QPushButton>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "platform/core/decimale.hpp"

class QGroupBox;
class QLabel;

namespace kal::desk::editor {

class ToolbarDettaglioEsoneri;
class ucDenunciaAziendale;

// An entry of the contribution-code table as it crosses to the engine: the code in 16
// characters (4 and blanks), then the flag the engine sets (not 0: the code's button shows).
struct VoceCodiceDM {
    char codice[16];
    int32_t abilitato;
};
static_assert(sizeof(VoceCodiceDM) == 20);

// The engine routines the section calls, bound by name to the engine library on first use.
// Tests install a table of their own.
struct RoutineDenunciaAziendale {
    // Sets the flag of every entry of the 51-entry code table (16-character code, 4-byte flag)
    // whose code carries an amount in the month's company reconciliation.
    int32_t (*fnDenunciaAziendaleConguagliCIG_AttivaDisattivaBottoniW32)(
        int32_t azienda, int32_t anno, int32_t mese, const char* posizione,
        char* bottoni) = nullptr;
    // Deletes the wage-supplement items ("AD" or "AC") of an authorisation from tele_cig and
    // takes their amounts out of the reconciliation.
    int32_t (*fnSezioneUniEmens_CancellaFileTeleCigW32)(int32_t azienda, const char* tipo,
                                                         int32_t anno, int32_t mese,
                                                         const char* posizione,
                                                         int32_t progressivo,
                                                         int32_t progressivoTeleCig) = nullptr;
};
const RoutineDenunciaAziendale& routineDenunciaAziendale();
void impostaRoutineDenunciaAziendale(const RoutineDenunciaAziendale* routine);

// The windows of other parts of the desk that the section opens, in place of its own ones when
// installed (a test's).
struct FinestreDenunciaAziendale {
    // The row dialog of a list (by its index) whose window is not the code-and-amount one, in
    // place of the section's own (the wage-supplement authorisation); `macroCampi` as the list
    // hands it.
    std::function<std::unique_ptr<DialogoRiga>(int indice, const std::string& titolo,
                                               const std::string& macroCampi)>
        dialogoRiga;
    // The workforce detail in a window of its own (the section's own window when not set): 0 the
    // workers, 1 the company workforce.
    std::function<void(toolbox::AISRecord& azienda, int tipoCalcolo, int32_t codiceAzienda)>
        dettaglioNumeroForza;
};
FinestreDenunciaAziendale& finestreDenunciaAziendale();

class ucDenunciaAziendale : public SezioneLavoratore {
  public:
    static constexpr int NUMERO_ELENCHI = 13;
    static constexpr int NUMERO_CODICI_DM = 51;

    ucDenunciaAziendale();
    ~ucDenunciaAziendale() override;

    void Show() override;
    void IUCGest_sbAbilitaDisabilitaCampi() override;
    void IUCGest_Refresh() override;
    bool IUCGest_Validate(cValidate& cVal) override;
    void IUCGest_TerminaUSC() override;
    void IUCGest_OnSettaFocusCampoErrato(cValidate& cVal) override;
    void IUCGest_OnAzzeraCampi(toolbox::AISRecord& record) override;
    bool AltriCampiCompilati(toolbox::AISRecord& record) override;

    // The list's record code, its frame caption and its code-and-amount macro.
    static std::string fnTipoRecBrowse(int indice);
    static std::string fnCaptionBrowse(int indice);
    static std::string fnMacroCampiBrowse(int indice);
    // The contribution code of a detail button (blank past the table).
    // The workers counted in the number of workers (0) or the workforce (1) of the month.
    void sbMostraDettaglioNumeroForza(toolbox::AISRecord& azienda, int tipoCalcolo);
    static std::string fnCodiceDM(int indice);

    // The next free progressive of a code in the month and position: 0 when tele_da does not
    // open.
    int32_t fnCercaUltimoRigo(const std::string& sTipoRec) const;
    // The sums of two fields over the items of a code in the month and position; false when
    // tele_da does not open.
    bool fnCumulaImportiBrowse(const std::string& sTipoRec, const std::string& sMacroDeb,
                               core::Dec& importoDeb, const std::string& sMacroCre,
                               core::Dec& importoCre) const;

    // The toolbar of list i ("Nuovo", "Modifica", "Elimina").
    void ButtonClick(int indice, const std::string& chiave);
    ElencoDettaglio& Elenco(int indice) { return *elenchi_.at(static_cast<std::size_t>(indice)); }
    // The frame of list i (the credit list's holds the exemption menu beside its toolbar).
    QGroupBox* Frame(int indice) const { return cornici_.at(static_cast<std::size_t>(indice)); }
    // The exemption detail menu beside the credit list's toolbar.
    ToolbarDettaglioEsoneri* Esoneri() const { return esoneri_; }

    // The debit less the credit, as the engine computes it.
    void sbRicalcolaDifferenza();
    // The regularisation detail button: enabled while a kind is given; with clearing allowed an
    // emptied kind empties the four details.
    void sbAbilitaDettaglioRegolarizzazione(bool bnAzzera);
    bool fnTipoRegolarizzazioneCompilato() const { return !vuoto("ATTIPREG"); }
    // The wage-supplement row's display values: its kind's text, its debit and credit items.
    void sbValoriRigaConguagliCig(toolbox::AISRecord& riga) const;
    void sbSommaImportiTeleCig(toolbox::AISRecord& riga, const std::string& codice,
                               const std::string& campo) const;
    // The contribution-code buttons: the codes, their enabling by the engine, their order.
    void sbCaricaCodiciDM();
    void sbAbilitaBottoniCodiciDM();
    void sbDisponiBottoniCodiciDM();
    void sbApriDettaglioCodiceDM(int indice);
    // Tab layout flags: every tab still to lay out, then the tab laid out.
    void sbSegnaTabDaDisporre();
    void sbDisponiTab(int tab);
    bool TabDaDisporre(int tab) const { return daDisporre_.at(static_cast<std::size_t>(tab)); }

    QPushButton* cmdDettaglio(int indice) const {
        return dettagli_.at(static_cast<std::size_t>(indice));
    }
    QPushButton* cmdDettCodDM(int indice) const {
        return codiciDM_.at(static_cast<std::size_t>(indice));
    }
    QPushButton* cmdQuadraturaAzi() const { return quadratura_; }
    QGroupBox* fraDettaglio() const { return fraDettaglio_; }
    // The button order of the bar, left to right.
    const std::vector<int>& OrdineCodiciDM() const { return ordineCodiciDM_; }
    // The code table as it crosses to the engine: 51 entries of 20 bytes.
    std::string TabellaCodiciDM() const;

  protected:
    QWidget* controlloDelCampo(const std::string& campo) const override;
    bool tastoGiu(int codiceTasto, Qt::KeyboardModifiers modificatori) override;
    bool tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) override;

  private:
    struct CodiceDM {
        std::string codice;
        int32_t abilitato = 0;
    };

    void sbCaricaBrowse(int indice);
    void sbCaricaTuttiBrowse();
    void sbAbilitaPulsantiElenco(int indice);
    std::unique_ptr<DialogoRiga> dialogo(int indice) const;
    void sbInserisci(int indice);
    void sbModifica(int indice);
    void sbElimina(int indice);
    void sbPostaRiga(int indice, toolbox::AISRecord& riga, bool elimina);
    void sbPostaTotaliSolidarieta(toolbox::AISRecord& riga);
    void sbRitiraVociCig(toolbox::AISRecord& riga);
    void sbAbilitaMenuEsoneri();
    void sbAggiornaBottoniCodiciDM();
    std::vector<std::pair<std::string, std::string>> chiave(const toolbox::AISRecord& azienda,
                                                            const std::string& codice) const;

    std::array<std::unique_ptr<ElencoDettaglio>, NUMERO_ELENCHI> elenchi_;
    std::array<std::unique_ptr<toolbox::AISRecord>, NUMERO_ELENCHI> righe_;
    std::array<QGroupBox*, NUMERO_ELENCHI> cornici_{};
    std::unique_ptr<toolbox::AISArchivio> teleDa_;
    std::array<QPushButton*, 3> dettagli_{};
    QPushButton* quadratura_ = nullptr;
    QLabel* descrizioneRegolarizzazione_ = nullptr;
    QGroupBox* fraDettaglio_ = nullptr;
    ToolbarDettaglioEsoneri* esoneri_ = nullptr;
    std::array<QPushButton*, NUMERO_CODICI_DM> codiciDM_{};
    std::array<CodiceDM, NUMERO_CODICI_DM> tabellaCodiciDM_;
    std::vector<int> ordineCodiciDM_;
    std::vector<bool> daDisporre_;
    bool salto_ = false;
    QMetaObject::Connection cambioFuoco_;
};

}  // namespace kal::desk::editor
