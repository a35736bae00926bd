#pragma once
// The common frame of the worker sections of the declaration editor: the browse flag appended to
// the record, the tab pages whose hidden pages the Tab key never reaches, the help topic of the
// focused control relayed to the editor (and shown on F1), the list of detail rows with its
// toolbar, the next progressive of a worker's rows and the services the sections ask of the
// editor that hosts them.

#include <QTabWidget>
#include <QToolBar>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "filing_desk/editor/controllo_sezione.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "platform/base/messaggi.hpp"

class QAction;
class QFrame;

namespace kal::ui {
class VistaStatica;
class KalInput;
class KalCheck;
class KalCombo;
class KalDisplay;
}  // namespace kal::ui

class QDialog;

namespace kal::toolbox {
class AISArchivio;
}
namespace kal::shell {
class ClsClientApplication;
}

namespace kal::desk::editor {

class DialogoRiga;
struct GuidaHtml;

// What a worker section asks of the editor that hosts it. The editor (or a test) implements it
// on one of the section's ancestors; the sections find it by walking up their parents.
class OspiteSezioni {
  public:
    virtual ~OspiteSezioni() = default;
    // Posts the causal and amount of a row (fields named by `sMacroCampiCauImp`, "causal|amount")
    // into the worker's reconciliation and, with `bnRicalcoloTotali`, recomputes the balancing.
    virtual void sbQuadratura_AggiornaArchivioTeleRil(const std::string& pbCodDMFittizio,
                                                      std::string& sMacroCampiCauImp,
                                                      toolbox::AISRecord& oRec,
                                                      bool bnDaDenunciaAziendale = false,
                                                      bool bnElimina = false,
                                                      bool bnRicalcoloTotali = true,
                                                      int32_t lNumEleSezAzi = 0) = 0;
    virtual void sbQuadratura_FunzioneRicalcolo() = 0;
    virtual bool TreeView_NodeChecked(const std::string& chiave) const = 0;
    virtual void sbRecordCalendarioGiornaliero_RicaricaMesePrecedente(int32_t mese,
                                                                      int32_t anno) = 0;
    virtual void SettaCheckListView() = 0;
    virtual void SettaIconeListView() = 0;
    // The text of the status bar's information panel ("Pronto", a grid column's keys).
    virtual void sbInfoBarraStato(const std::string&) {}
    // The editor's command ("SAVECONTINUE": the worker saved without leaving him; true when
    // saved), and the closing and reopening of its declaration archives around a job that
    // writes them. A host without them saves nothing, so that no job runs.
    virtual bool Execute(std::string_view) { return false; }
    virtual void sbChiudiArchiviMenTel() {}
    virtual bool fnApriArchiviMenTel() { return true; }
};

// The worker's mapped amount whose reconciliation lines the detail window edits.
struct DettaglioMappatura {
    toolbox::AISRecord* record = nullptr;
    toolbox::AISRecord* recordMTele = nullptr;
    int16_t anno = 0;
    int16_t mese = 0;
    std::string codiceFiscale;
    std::string matricolaInps;
    int16_t codiceMappatura = 0;
    int32_t codiceAzienda = 0;
    // The section's application context (its work folder holds the window's work archive).
    shell::ClsClientApplication* contesto = nullptr;
    // The section's help, for F1 in the window.
    GuidaHtml* guida = nullptr;
};

// How the sections' detail windows are shown: by default the desk's own windows, modal; a test
// installs its own answer in place of a window. A window of the desk is shown through
// `eseguiFinestra` (a row dialog inside it through `eseguiDialogo`) when a test installed one.
struct FinestreSezioni {
    // The reconciliation-detail window of one mapped amount: true when confirmed, with the total
    // of its lines as the 7 bytes of a stored decimal in `totale`.
    std::function<bool(const DettaglioMappatura&, std::string& totale)> dettaglioMappatura;
    // The company-contribution detail of the transport exemption (shown only).
    std::function<void(toolbox::AISRecord& record, int32_t codiceAzienda)> dettaglioEsonero;
    // The regularisation detail: edits the fields named in `macroCampi` of the worker's record,
    // checks and writes it on confirmation; true when it changed the record.
    std::function<bool(toolbox::AISRecord& record, const std::string& macroCampi,
                       int32_t codiceAzienda)>
        dettaglioRegolarizzazione;
    // How a row dialog is shown: modal by default; tests drive it.
    std::function<void(DialogoRiga&)> eseguiDialogo;
    // How another window of a section is shown: modal by default; tests drive it.
    std::function<void(QDialog&)> eseguiFinestra;
};
FinestreSezioni& finestreSezioni();
// Shows a row dialog the way the sections do: after its Form_Load, modal (or as the tests drive
// it).
void sbEseguiDialogoRiga(DialogoRiga& dialogo);

// The detail windows the sections open. The reconciliation detail of a mapped amount: true when
// confirmed, with the total of the lines in `totale`. The company-contribution detail of the
// exemption, shown only (`recordTelR2` may be absent). The regularisation detail of the record,
// which writes it itself on confirmation: true when the record changed.
bool fnApriDettaglioMappatura(const DettaglioMappatura& dettaglio, std::string& totale);
void sbApriDettaglioEsonero(toolbox::AISRecord& record, toolbox::AISRecord* recordTelR2,
                            int32_t codiceAzienda, GuidaHtml* guida = nullptr);
bool fnApriDettaglioRegolarizzazione(toolbox::AISRecord& record, const std::string& macroCampi,
                                     int32_t codiceAzienda, GuidaHtml* guida = nullptr);

// A list of detail rows with its toolbar ("Nuovo", "Modifica", "Elimina").
class ElencoDettaglio {
  public:
    ElencoDettaglio(QWidget* genitore, const std::vector<KalListView::Colonna>& colonne,
                    const std::string& suggerimentoNuovo, const std::string& suggerimentoModifica);

    KalListView* lista = nullptr;
    QToolBar* barra = nullptr;
    QAction* nuovo = nullptr;
    QAction* modifica = nullptr;
    QAction* elimina = nullptr;
    // Whether the detail archive behind the list is open: while it is not, the whole toolbar and
    // the row activation stay disabled, so that no row can be written outside the archive.
    bool archivioAperto = true;
    std::function<void()> alNuovo, allaModifica, allEliminazione;

    // The toolbar's click by button key; "Modifica" and "Elimina" only while enabled.
    void ButtonClick(const std::string& chiave);
    void aggiornaPulsanti();
};

// A look-up behind an input: `scegli` starts from the input's text and answers 0 when the user
// chose a code, which then becomes the input's value; otherwise the focus goes back to the input.
void scegliCodiceNellInput(ui::KalInput* in, const std::function<int(std::string&)>& scegli);

class SezioneLavoratore : public ControlloSezione {
  public:
    // `nomeClasse`: the section's class name, which the help relay and the shown event carry;
    // `conTmpBrowse`: whether setting the record appends the browse flag.
    SezioneLavoratore(std::string nomeClasse, bool conTmpBrowse);
    ~SezioneLavoratore() override;

    void IUCGest_Record(toolbox::AISRecord* record) override;
    using ControlloSezione::IUCGest_Record;

    const std::string& NomeClasse() const { return nomeClasse_; }
    QTabWidget* Schede() const { return schede_; }
    // The frame of page n: enabled only while its page is shown.
    QFrame* fraTab(int n) const { return fraTab_.at(static_cast<std::size_t>(n)); }

    // The section's own Show: runs once, the first time the section becomes visible.
    virtual void Show() = 0;

    // The section's key handling (the form's key preview): true when the key was used.
    bool KeyDown(int codiceTasto, Qt::KeyboardModifiers modificatori);
    bool KeyUp(int codiceTasto, Qt::KeyboardModifiers modificatori);

  protected:
    // Builds the tab pages, each page's controls in its frame.
    QTabWidget* creaSchede(const std::vector<std::string>& didascalie);
    void sbSelezionaPrimaScheda();
    void selezionaPagina(int livello, int32_t pagina) override;
    // Relays the help topic of every focusable child control; called once the controls exist.
    void collegaAiuto();
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    // The section's own keys after the frame's F1 help; true when the key was used.
    virtual bool tastoGiu(int, Qt::KeyboardModifiers) { return false; }
    virtual bool tastoSu(int, Qt::KeyboardModifiers) { return false; }
    // The help topic of a grid of the section's own (true, with the topic) that F1 asks for when
    // the grid has the focus; false for every other control.
    virtual bool aiutoGriglia(const QWidget*, int32_t&) const { return false; }

    OspiteSezioni* ospite() const;
    // A message box titled with the desk's message title.
    int messaggio(base::GenereMessaggio genere, const std::string& testo,
                  const std::string& titolo = {}) const;
    // Record fields by name (empty text / 0 for a missing field).
    static std::string valore(const toolbox::AISRecord* record, const char* campo);
    static bool vuoto(const toolbox::AISRecord* record, const char* campo);
    static long intero(const toolbox::AISRecord* record, const char* campo);
    static void imposta(toolbox::AISRecord* record, const char* campo, const std::string& valore);
    std::string valore(const char* campo) const { return valore(IUCGest_Record(), campo); }
    bool vuoto(const char* campo) const { return vuoto(IUCGest_Record(), campo); }
    long intero(const char* campo) const { return intero(IUCGest_Record(), campo); }

    // Detail rows. The list reads with `rigaLista` (a row of layout `layoutRighe`, bound to the
    // archive). Insert: a new row keyed by the filters and the next progressive, written by the
    // row dialog; true when the list grew. Modify: true when the dialog changed the row. Delete:
    // asks, deletes the selected row; true when it was deleted.
    bool sbInserisciRiga(ElencoDettaglio& elenco, DialogoRiga& dialogo, int32_t progressivo,
                         const std::string& campoProgressivo);
    bool sbModificaRiga(ElencoDettaglio& elenco, DialogoRiga& dialogo);
    bool sbEliminaRiga(ElencoDettaglio& elenco);
    // The next progressive of the rows whose key fields hold `chiave` (every key field but the
    // progressive, in key order): last progressive + 1, 1 when none, 0 when the archive does not
    // open (after the opener's message).
    int32_t fnCercaUltimoRigoArchivio(
        const std::string& archivio, int layout,
        const std::vector<std::pair<std::string, std::string>>& chiave,
        const std::string& campoProgressivo) const;
    // Deletes the rows of that key through the open archive `numeroArchivio`; false when a
    // delete failed.
    bool fnCancellaRigheChiave(int numeroArchivio, int layout,
                               const std::vector<std::pair<std::string, std::string>>& chiave,
                               const std::string& campoProgressivo) const;
    // Deletes the rows of each key in `chiavi` from the company archive `archivio` (opened by
    // `indice`): through `proprio`, the section's own handle of it, when that is open (the row it
    // read last is held by it, so that another handle could not delete that row), else through a
    // handle opened for the purpose. False when the archive does not open or a delete failed.
    bool fnCancellaRigheChiavi(
        toolbox::AISArchivio* proprio, const std::string& archivio, int16_t indice, int layout,
        const std::vector<std::vector<std::pair<std::string, std::string>>>& chiavi,
        const std::string& campoProgressivo);
    // Appends TMPBROWSE (when the layout lacks it) and flips it when rows were added or removed.
    void sbInvertiTmpBrowse(toolbox::AISRecord* record) const;

    // Bound controls, laid out one under the other in `contenitore` with their label; each is
    // found again by its place in its array (KalInput(n), KalCheck(n), KalCombo(n)).
    ui::KalInput* aggiungiInput(QWidget* contenitore, int indice, const char* campo,
                                const char* etichetta, const char* azioni = "",
                                const char* aiuto = "", bool codiceFiscale = false);
    ui::KalCheck* aggiungiCheck(QWidget* contenitore, int indice, const char* campo,
                                const char* didascalia);
    ui::KalCombo* aggiungiCombo(QWidget* contenitore, int indice, const char* campo,
                                const char* etichetta, const char* voci);
    ui::KalDisplay* aggiungiDisplay(QWidget* contenitore, int indice, const char* campo,
                                    const char* etichetta);

    // Look-ups behind an input's function keys (the keys its action list declares): a static
    // list filled by `carica`, whose chosen code becomes the input's value; a unit of the company
    // (productive units only when asked). `tasto` empty: any declared key.
    void listaCodici(int indiceInput, std::function<void(ui::VistaStatica&)> carica,
                     const std::string& tasto = {});
    void listaUnita(int indiceInput, bool soloProduttive);
    // A code table's view ("unitquv1"-"unitquv3", "unicldv1", "lavtipv1") behind any key but
    // `escluso`, or the company's INPS positions: the chosen code becomes the input's value;
    // leaving the list gives the focus back to the input.
    void listaTabella(int indiceInput, const std::string& vista, const std::string& escluso = {});
    void listaPosizioniInps(int indiceInput);
    // The INPS position whose units the unit look-ups offer: by default the worker record's
    // MTMATRINPS. And its element in the payroll's position table (0 when it has none, and the
    // look-ups then offer every unit of the company).
    virtual std::string matricolaPosizioneUnita() const;
    int16_t fnPosizioneInpsUnita() const;

  public:
    ui::KalInput* KalInput(int indice) const;
    ui::KalCheck* KalCheck(int indice) const;
    ui::KalCombo* KalCombo(int indice) const;
    ui::KalDisplay* KalDisplay(int indice) const;

  protected:
    // The South decontribution detail of the worker's month, read-only: nothing comes back.
    void sbApriDettaglioDecontribSud();
    // One fault of a validation: its line in the log, and the first fault's control and page.
    static void errore(cValidate& cVal, bool& valido, int livello, const std::string& testo,
                       QWidget* controllo, int pagina);

    bool mostrata_ = false;

  private:
    std::string nomeClasse_;
    bool conTmpBrowse_;
    QTabWidget* schede_ = nullptr;
    std::vector<QFrame*> fraTab_;
    std::map<int, ui::KalInput*> input_;
    std::map<int, ui::KalCheck*> check_;
    std::map<int, ui::KalCombo*> combo_;
    std::map<int, ui::KalDisplay*> display_;
    mutable std::unique_ptr<OspiteSezioni> adattatore_;
    int paginaPrecedente_ = 0;
};

}  // namespace kal::desk::editor
