#pragma once
// frmLavMenTel: the declaration editor ("Visualizzazione modello"). The consultant names a
// worker's record of the month in the key frame; the editor loads the worker's declaration
// records, shows the tree of the sections the worker's kind has (check box: the section belongs
// to the declaration; icon: it holds data), hosts the section of the selected node, validates it
// when the user leaves it or saves, and writes the worker's records back in a fixed order.
//
// The records are the editor's; the sections edit them in place. Changes are told from the
// records' bytes as they stood after the last load or save: a record whose bytes differ carries
// the changed mark, so nothing the user typed can escape the unsaved-changes question.

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "filing_desk/core/indicizzazione.hpp"
#include "filing_desk/editor/albero_sezioni.hpp"
#include "filing_desk/editor/c_listener.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "platform/shell/i_main_form.hpp"
#include "platform/shell/stato_barra_standard.hpp"

class QFrame;
class QPushButton;
class QTextBrowser;
class QToolButton;

namespace kal::toolbox {
class AISRecord;
class AISArchivio;
class PdsDescrittore;
}  // namespace kal::toolbox
namespace kal::shell {
class ClsClientApplication;
}
namespace kal::ui {
class KalInput;
class KalLabel;
class KalLavIntestaAzienda;
class KalDisplay;
}  // namespace kal::ui

namespace kal::desk::editor {

class ControlloSezione;
class cCollRecUniemens;
class frmExDmagTrimestre;
class cValidate;
class ucGridRicerca;

// The editor's records, in the order every walk over them keeps.
enum class RecordEditor : int {
    Ced,
    ATele,
    MTele,
    RTele,
    TelR2,
    PTele,
    PTeleCal,
    RDTele,
    MTeleP,
    RTeleP,
    PTeleP,
    // A public employee's companion records of the period's pay record ("IC") and of the earlier
    // period's ("IP"): tele_r2 (paying bodies, other amounts) and tele_rpa (adjustment, pension
    // fund); the current period's tele_r2 is TelR2.
    TelR2P,
    RPa,
    RPaP,
    // The worker's daily calendars, of the declaration month and of the month before: records
    // of no archive, loaded from and written back to the company's tele_cg day by day.
    CalGioCor,
    CalGioPre,
    // The companions of tele_p and of its previous-month twin (tele_p2, of the same keys).
    PTele2,
    PTele2P,
    // The companion of the previous month's pay record ("RP"): tele_rmp, of the same key.
    RMpP,
};
inline constexpr int NUMERO_RECORD_EDITOR = 19;

// The declaration archives the editor keeps open while it shows a company (the editor's files
// name them).
enum class ArchivioEditor : int;
inline constexpr int NUMERO_ARCHIVI_EDITOR = 7;

class frmLavMenTel : public QWidget, public shell::IMainForm {
  public:
    explicit frmLavMenTel(QWidget* genitore = nullptr);
    ~frmLavMenTel() override;
    frmLavMenTel(const frmLavMenTel&) = delete;
    frmLavMenTel& operator=(const frmLavMenTel&) = delete;

    // What the job sets before the load: the application context, the options record of the run
    // (month, year, company) and the companies the wizard selected.
    void ClsChildApp(shell::ClsClientApplication* contesto) { contesto_ = contesto; }
    void Record(toolbox::AISRecord* opzioni) { opzioni_ = opzioni; }
    void DitteSelezionate(std::vector<int32_t> codici) { ditte_ = std::move(codici); }
    // The kind and position chosen on the options page, applied to the key once.
    void SelezioneConVista(std::string tipo, std::string matricola) {
        preTipo_ = std::move(tipo);
        preMatricola_ = std::move(matricola);
    }
    // A new run "V" on a loaded editor: the first company again, key entry, the choices applied.
    void SyncWithWizard();

    // The window's load: descriptor, records, archives of the first company, key entry. False,
    // after the message, when the descriptor cannot be loaded.
    bool Carica();
    // Closing does not end the job: the open worker is left (with the unsaved-changes question,
    // which may refuse the close), the archives close, the window hides and the job's wizard runs
    // again (`EseguiWizard`, set by the job): when it completes the job shows the window again,
    // when it is cancelled the window unloads. False when the close was refused.
    bool fnChiudi();
    std::function<bool()> EseguiWizard;
    // The unload: key entry, the toolbar offer withdrawn, the archives closed, the section and
    // the descriptor released; a later Show loads the window again.
    void Scarica();

    // The editor's actions: "SAVE", "SAVECONTINUE", "ESC", "NEW", "DELETE", "NEXT", "PREVIOUS",
    // "FIRST", "LAST". Matched in upper case.
    bool Execute(std::string_view azione);
    bool IsLoaded() const { return pds_ != nullptr; }

    // The form as the host embeds it.
    bool ByLink() const override { return perCollegamento_; }
    // Shown by link the window has a toolbar of its own and tells the job nothing.
    void setByLink(bool perCollegamento) override;
    std::string Buffer() const override { return buffer_; }
    void setBuffer(std::string buffer) override { buffer_ = std::move(buffer); }
    bool Execute(std::string_view azione, std::string_view) override { return Execute(azione); }
    void Show() override;
    std::string Caption() const override { return titolo_ + " UNIEMENS"; }
    bool Cancel() const override { return false; }
    int32_t Flags() const override { return flags_; }
    void setFlags(int32_t flags) override { flags_ = flags; }

    // Members the sections call back.
    bool fnApriArchiviMenTel();
    void sbChiudiArchiviMenTel();
    void SettaCheckListView();
    void SettaIconeListView(int nParte = 0);
    // The status bar's information panel.
    void sbInfoBarraStato(const std::string& testo);
    std::string InfoBarraStato() const;
    bool TreeView_NodeChecked(const std::string& chiave) const;
    bool fnPreChangeSezione(QTreeWidgetItem* nodo);

    // The look-ups of the key inputs: F5 on any of them (the list of positions, of kinds, of the
    // month's worker records, of their elements or pay-data records), F8 on the tax code (the
    // company's worker registry). A choice writes the key fields it carries.
    void sbAzioneChiave(int indice, const std::string& tasto);
    // The display group beside the key: the qualification fields of an employee, the labour
    // type of an agricultural worker with its description.
    QWidget* FrameCampiQualifica() const { return fraCampiQualifica_; }
    QWidget* FrameTipoManodopera() const { return fraTipoManodopera_; }
    std::string TestoCampoQualifica(int indice) const;
    std::string DescrizioneTipoManodopera() const;

    // Key entry: the check of the typed key and the worker's load.
    bool fnControllaChiave();
    void sbCaricaLavoratore();
    // The save; bEsci leaves the worker afterwards.
    bool fnSalvaDenuncia(bool bEsci);
    bool fnValidaSezioneCorrente(QTreeWidgetItem* destinazione, bool bMarca, bool bRilascia,
                                 bool bControlliIncrociati);
    // Leaves the open worker (asking about unsaved changes); false when the user stays.
    bool fnAbbandonaLavoratore();
    bool fnRecordDenunciaModificati() const;
    // The company header's buttons: 1 first, 2 previous, 3 next, 4 last company of the selection.
    void sbNavigaAzienda(int pulsante);
    int sbCalcolaIndiceAzienda(int pulsante) const;
    ui::KalLavIntestaAzienda* IntestaAzienda() const { return intestaAzienda_; }
    int IndiceAzienda() const { return indiceDitta_; }
    void sbImpostaRecordModificati(bool valore);

    // Balancing of the position's month. A section that changed an amount row posts it into the
    // worker's reconciliation rows (code from `pbCodDMFittizio` or the row's code field, amount
    // from the row, zero when the row goes) and, by default, recomputes the position's debit and
    // credit totals into the company-month record; the recomputation alone leaves the worker
    // unmarked unless he already was.
    void sbQuadratura_FunzioneRicalcolo();
    void sbQuadratura_AggiornaArchivioTeleRil(const std::string& pbCodDMFittizio,
                                              const std::string& sMacroCampiCauImp,
                                              toolbox::AISRecord& oRec,
                                              bool bnDaDenunciaAziendale = false,
                                              bool bnElimina = false,
                                              bool bnRicalcoloTotali = true,
                                              int32_t lNumEleSezAzi = 0);
    // The difference the balancing frame shows: rounded debit minus rounded credit.
    std::string DifferenzaQuadratura() const;
    // The previous month's daily calendar again, for the month and year the previous-month
    // section now shows: cleared for them and loaded from tele_cg.
    void sbRecordCalendarioGiornaliero_RicaricaMesePrecedente(int32_t nMesePrec, int32_t nAnnoPrec);
    // The frame's text of total 0 (debit), 1 (credit) or 2 (difference).
    std::string TotaleQuadratura(int indice) const;
    QWidget* FrameQuadratura() const { return fraQuadratura_; }
    // "Quadratura aziendale": the company reconciliation of the position's month, modal.
    void cmdQuadraturaAzi_Click();
    QPushButton* PulsanteQuadraturaAziendale() const { return cmdQuadraturaAzi_; }

    // The checks of fields that are mandatory because of another section's data, over every
    // checked section but the one that has just validated itself. Each fault goes into the log;
    // the first one names the field and tab to focus. Answers the first fault's node key, or "".
    std::string fnControlliIncrociati(cValidate& oValidazione, const std::string& sChiaveValidata);

    // Deletion of the shown pay-data record and what hangs on it ("DELETE").
    bool fnCancellaDenuncia(bool bEsci);
    bool fnUltimaRetribuzioneLavoratore() const;
    bool fnUltimoRecordPosizione() const;

    // The host's standard toolbar as the editor's state offers it; published to the host (the job
    // hands it to its container) at every change of state, when the editor is not shown by link.
    const shell::StatoBarraStandard& StatoBarra() const { return statoBarra_; }
    std::function<void(const shell::StatoBarraStandard&)> StdTbChange;

    // Stepping through the month's records ("NEXT", "PREVIOUS", "FIRST", "LAST").
    bool fnMuoviRecord(std::string_view azione);
    bool MovimentoInCorso() const { return movimentoInCorso_; }
    // The navigation bars: 0 beside the worker's name, 1 beside the period. A click steps with the
    // button's action; the bar clicked chooses the index order of the steps that follow.
    void ClickNavigazione(int barra, std::string_view pulsante);
    bool BarraNavigazioneAbilitata(int barra) const;
    bool SecondaBarraNav() const { return secondaBarraNav_; }
    // The captions of the navigation labels 0 (name), 1 (period), 2 (element), 3 (pay data).
    std::string EtichettaNav(int indice) const;

    // State, for the job, the sections and the tests.
    int32_t ImVar() const { return imVar_; }
    const std::string& Titolo() const { return titolo_; }
    const std::string& Stato() const { return stato_; }
    int32_t CodiceAzienda() const { return codiceAzienda_; }
    toolbox::AISRecord& RecordDenuncia(RecordEditor r) const { return *record_[indice(r)]; }
    QTreeWidget* Albero() const { return albero_; }
    ui::KalInput* InputChiave(int indice) const {
        return chiave_[static_cast<std::size_t>(indice)];
    }
    // The caption of a key input's label (0 the position: "Matricola INPS", "Matr. ENPALS",
    // "CIDA").
    std::string EtichettaChiave(int indice) const;
    ControlloSezione* SezioneCorrente() const { return sezione_.get(); }
    QLabel* EtichettaSezioneDisabilitata() const { return lblQuadroDisabilitato_; }
    // Node `indice` (from 1) of the tree; null outside it.
    QTreeWidgetItem* Nodo(int indice) const;
    QTreeWidgetItem* NodoDaChiave(std::string_view chiave) const;
    int NumeroNodi() const { return static_cast<int>(nodi_.size()); }
    int IndiceNodo(const QTreeWidgetItem* nodo) const;
    // The picture a node shows: 8 compiled, 9 empty, 0 the folder picture of a new tree.
    int ImmagineNodo(int indice) const;
    // The node's tag, a key=value list ("FlagCompilato=1;").
    std::string TagNodo(int indice) const;
    int PosizioneQuadro(int indice) const;
    // The joined selection (or compiled) flags of the open worker.
    std::string FlagSezioni(bool compilati) const;
    QTimer& tmrTreeView() { return tmrTreeView_; }
    QTimer& tmrTemp() { return tmrTemp_; }

    static constexpr const char* NOME_DESCRITTORE = "lavmente";

    // The print and preview of the host's toolbar: the editor prints nothing of its own.
    bool fnPrint(std::string_view) { return true; }
    // The window's own toolbar when shown by link: "New", "Delete", "Save", "Help", "Exit".
    QWidget* BarraPropria() const { return toolbar_; }
    void sbAggiornaToolbarPropria(const shell::StatoBarraStandard& stato);

    // Section search. The kind's index file (program root, "wlav", "lavmente_<kind>.srch")
    // filtered to the nodes the loaded tree has becomes the work file the grid lists; a chosen
    // section is opened (its node ticked for the time being when it was not), a chosen text's
    // tab pages brought forward.
    void sbApriRicerca();
    void sbChiudiRicerca();
    bool fnPreparaFileRicerca(const std::string& fileIndice, const std::string& fileLavoro);
    bool fnEsisteNodoChiave(std::string_view chiave) const;
    void ucGridRicerca1_SezioneScelta(const std::string& chiave);
    void sbPosizionaCampoRicerca(const std::string& testo, QWidget* controllo);
    // Under the debug switch: the status-bar panel that writes the index file of one section.
    void sbAggiungiPannelloIndicizzazione();
    void sbIndicizzaSezione(const std::string& chiave);
    // The sections ticked only by a search jump: the snapshot of the worker's records when such
    // a section is placed, the test whether they changed since, and the unticking of its node.
    bool fnMemorizzaBufferRecord(const std::string& chiave);
    bool fnRecordModificati(const std::string& chiave) const;
    void sbDeselezionaSezione(int nIndice);
    void sbImpostaOggettoRicerca();
    // The side column: the search grid or the help pane, with the balancing frame below it for
    // employees; hidden while an agricultural worker's pay data is shown.
    void sbDisponiPannelloLaterale();
    void sbNascondiPannelloRicerca(bool bNascondi);

    ucGridRicerca* GrigliaRicerca() const { return ucGridRicerca1_; }
    QTextBrowser* PannelloGuida() const { return ucShowHelp1_; }
    QFrame* FrameCerca() const { return fraCerca_; }
    QFrame* FrameDati() const { return fraDati_; }
    QWidget* BarraRicerca() const { return toolbarRicerca_; }
    // The picture of the search bar's button: 1 usable, 2 not.
    int ImmagineRicerca() const { return immagineRicerca_; }
    const CollezioneChiavi* SezioniDaRicerca() const { return sezioniDaRicerca_.get(); }
    const std::string& FileRicerca() const { return fileRicerca_; }
    QToolButton* PannelloIndicizzazione() const { return pannelloIndicizzazione_; }

    // The quarter and year view of an agricultural worker's pay rows, one beside the editor,
    // kept on the current worker; the agricultural pay-data section shows and hides it.
    frmExDmagTrimestre* Trimestre() const { return trimestre_; }

  protected:
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    // F1, on release: the help of the focused control.
    void keyReleaseEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

  private:
    static std::size_t indice(RecordEditor r) { return static_cast<std::size_t>(r); }
    toolbox::AISRecord& rec(RecordEditor r) const { return *record_[indice(r)]; }
    toolbox::AISArchivio& arc(ArchivioEditor a) const {
        return *archivi_[static_cast<std::size_t>(a)];
    }
    char tipoRecord() const;

    void costruisciFinestra();
    bool fnCaricaDescrittore();
    void sbCollegaControlliRecord(bool collega);
    void sbAzzeraRecordDenuncia();
    void sbImpostaPosizioniQuadri();
    void sbAbilitaDisabilitaChiave(bool chiave);
    void sbImpostaCampiChiave();
    void sbCaricaAlberoSezioni();
    void sbAggiornaDescrizioneMesePrecedente();
    void sbCambiaLayoutLavoratore(int layoutMTele, int layoutRTele);
    bool fnNuovoNumero(bool datiRetributivi);
    void sbChiaveTeleRDaMTele();
    void sbSalvaSelezioneNodo(int indiceNodo);
    void sbAbilitaPrecedenteSuccessiva();
    void sbCaricaSezione(QTreeWidgetItem* nodo);
    void sbDistruggiSezione();
    void sbLegaSezione(ControlloSezione& sezione, const std::string& chiave);
    void sbPosizionaSezione(ControlloSezione& sezione);
    void sbSegnaCompilato();
    void sbImpostaImmagine(QTreeWidgetItem* nodo, int immagine);
    void sbImpostaTag(QTreeWidgetItem* nodo, const std::string& tag);
    void sbNodoSpuntato(QTreeWidgetItem* nodo);
    void sbCambioSelezione();
    void sbTornaAllaChiave();
    void sbNuovoLavoratore();
    void sbImpostaIntestazioneAzienda();
    bool sbIndietroNellaChiave();
    void sbApplicaSelezioneVista();
    void sbPassaSezione(bool avanti);
    toolbox::AISRecord* fnRecordSezione(const std::string& chiave) const;
    toolbox::AISArchivio* fnArchivioBrowseSezione(const std::string& chiave) const;
    std::string fnTestoConfermaModifiche() const;
    // The save question on unsaved changes (Yes/No/Cancel): the answer of the message service.
    int fnDomandaSalvataggio() const;

    // Record operations by mode: 0 keys only, 1 read, 2 save, 3 delete. The save and delete
    // answer false after telling the first failed write.
    bool fnOperazioneRecordQuadri(const std::vector<int>& nodiRecord, toolbox::AISRecord& record,
                                  int modo, bool forza, const char* nomeArchivio);
    bool sbOperazioneRecordATele(int modo);
    bool sbOperazioneRecordCed(int modo);
    int fnOperazioneRecordTeleR(int modo, bool& scritto);
    int fnOperazioneRecordTeleR2(int modo, bool& scritto);
    // A public employee's companion records of the period's pay record, keyed as it: read (1),
    // written (2) or deleted (3) with it.
    int fnOperazioneRecordCompagniPA(int modo, bool& scritto);
    // Whether the companion record's archive is open; when it is not, a write (mode 2) of a
    // record holding data is told as a failed write (`scritto` false).
    bool fnArchivioCompagnoAperto(const toolbox::AISRecord& compagno, const char* nome, int modo,
                                  bool& scritto) const;
    bool sbOperazioneRecordCollegati(int modo);
    // Opens the company's tele_p2 (`ditta` its labour folder) and binds the companions to it.
    void sbApriArchivioTeleP2(const std::string& ditta);
    // Reads (1), writes or deletes by the nodes' flags (2) or deletes (3) a companion of tele_p;
    // without the archive a write of a filled node fails with the opening's error.
    bool fnOperazioneCompagnoTeleP(RecordEditor r, const std::vector<int>& nodiRecord, int modo);
    bool fnAltriDatiRetributiviElemento() const;
    void sbChiaveDerivata(toolbox::AISRecord& record, char lettera, std::string_view tipo) const;

    void sbComponiFlagSezioni(std::string& risultato, bool compilati) const;
    void sbScomponiFlagSezioni(const std::string& flag, bool compilati);

    int messaggio(int genere, const std::string& testo) const;
    bool segnalaScrittura(const toolbox::AISRecord& record, const char* nomeArchivio,
                          const char* operazione) const;

    void costruisciNavigazione(QWidget* genitore, QLayout* layout);
    void costruisciGruppoChiave(QWidget* genitore, QLayout* layout);
    void sbCollegaGruppoChiave(bool collega);
    void sbMostraCampiQualifica();
    void sbMostraTipoManodopera();
    void sbAggiornaTipoManodopera();
    void costruisciQuadratura(QWidget* genitore, QLayout* layout);
    void costruisciColonnaLaterale(QWidget* genitore, QLayout* layout);
    void costruisciBarraPropria(QLayout* layout);
    // Editing, as the section search and the balancing button know it: a worker is open.
    bool corpoAttivo() const;
    void sbRilasciaRicerca();
    void sbImmagineRicerca(int immagine);
    void sbAggiornaQuadratura();
    // The company-month difference ATDIFDEBCRE of an employee's position computed again; the
    // computed figure alone does not make the worker modified.
    void sbAggiornaDifferenzaDebitoCredito();
    // Both daily calendars cleared for their months (the declaration month of the options, the
    // month before) and, with a worker loaded, filled from tele_cg for his pay-data record.
    void sbAzzeraCalendari();
    void sbCaricaCalendari();
    // The daily calendars of an employee written back as his selected pay-data sections say;
    // false after a failed write, which the calendar's save has told.
    bool fnSalvaCalendari();
    void sbAbilitaToolbarNav(bool bAbilita);
    void sbAggiornaEtichetteNav();
    void sbImpostaStatoNavigazione();
    void sbImpostaStatoToolbar();
    bool fnWillChangeRecord();
    bool fnAltriElementiLavoratore() const;
    void sbCancellaRiconciliazioneLavoratore();
    void sbCancellaDettagliEnpals();
    std::string fnNomeIndiceNavigazione(int nArchivio) const;

    bool perCollegamento_ = false;
    std::string buffer_;
    int32_t flags_ = 0;
    shell::ClsClientApplication* contesto_ = nullptr;
    toolbox::AISRecord* opzioni_ = nullptr;
    std::vector<int32_t> ditte_;
    std::string preTipo_, preMatricola_;
    int indiceDitta_ = 0;
    int32_t codiceAzienda_ = 0;

    std::unique_ptr<toolbox::PdsDescrittore> pds_;
    std::string titolo_;
    std::array<std::unique_ptr<toolbox::AISRecord>, NUMERO_RECORD_EDITOR> record_;
    std::array<std::string, NUMERO_RECORD_EDITOR> istantanee_;
    std::array<std::unique_ptr<toolbox::AISArchivio>, NUMERO_ARCHIVI_EDITOR> archivi_;
    // The company's tele_p2, made from its template when the company's folder lacks it; while it
    // cannot be opened the companions are bound to no archive and read empty.
    std::unique_ptr<toolbox::AISArchivio> archivioTeleP2_;
    bool archiviAperti_ = false;
    std::string erroreApertura_;  // the message of the last failed opening
    int layoutMTele_ = 4;

    int32_t imVar_ = -1;
    std::string stato_ = "Selezione";
    bool caricamentoInCorso_ = false;
    bool impostandoChiave_ = false;
    bool quadriCaricati_ = false;
    std::vector<int> posizioneQuadro_;  // index 0 unused
    std::string quadriSelIniziali_;

    // Window.
    ui::KalLavIntestaAzienda* intestaAzienda_ = nullptr;
    QFrame* fraChiave_ = nullptr;
    QFrame* fraCorpo_ = nullptr;
    QFrame* fraDati_ = nullptr;
    std::array<ui::KalInput*, 5> chiave_{};
    std::array<ui::KalLabel*, 5> etichetteChiave_{};
    QWidget* txtFittizio_ = nullptr;
    QTreeWidget* albero_ = nullptr;
    QLabel* lblQuadroDisabilitato_ = nullptr;
    QLabel* lblStato_ = nullptr;
    QLabel* lblNominativo_ = nullptr;
    QPushButton* comPrec_ = nullptr;
    QPushButton* comSucc_ = nullptr;
    std::vector<QTreeWidgetItem*> nodi_;
    bool alberoDaProgramma_ = false;
    int primoNodo_ = 1;
    int ultimoNodo_ = 2;
    int nodoCorrente_ = 0;
    bool nodoCorrenteSelezionato_ = false;
    bool fuocoSezione_ = false;
    QTimer tmrTreeView_;
    QTimer tmrTemp_;
    std::string nodoDaRispuntare_;

    // Display group beside the key.
    QFrame* fraCampiQualifica_ = nullptr;
    std::array<ui::KalDisplay*, 5> campiQualifica_{};
    QFrame* fraTipoManodopera_ = nullptr;
    ui::KalDisplay* tipoManodopera_ = nullptr;
    QLabel* lblTipoManodopera_ = nullptr;

    // Balancing frame and navigation.
    QFrame* fraQuadratura_ = nullptr;
    std::array<QLabel*, 3> totaliQuadratura_{};
    QLabel* lblDifferenza_ = nullptr;
    QFrame* fraNav_ = nullptr;
    std::array<QWidget*, 2> barreNav_{};
    std::array<QLabel*, 4> lblNav_{};
    bool secondaBarraNav_ = false;
    shell::StatoBarraStandard statoBarra_;
    bool movimentoInCorso_ = false;

    // Own toolbar, search bar, side column and search state.
    QWidget* toolbar_ = nullptr;
    QWidget* toolbarRicerca_ = nullptr;
    QToolButton* pulsanteRicerca_ = nullptr;
    int immagineRicerca_ = 2;
    QWidget* colonnaLaterale_ = nullptr;
    QFrame* fraCerca_ = nullptr;
    ucGridRicerca* ucGridRicerca1_ = nullptr;
    QTextBrowser* ucShowHelp1_ = nullptr;
    QPushButton* cmdQuadraturaAzi_ = nullptr;
    QToolButton* pannelloIndicizzazione_ = nullptr;
    std::unique_ptr<CollezioneChiavi> sezioniDaRicerca_;
    std::unique_ptr<cCollRecUniemens> bufferIniziali_;
    bool saltoDaRicerca_ = false;
    std::string fileRicerca_;

    frmExDmagTrimestre* trimestre_ = nullptr;  // a child of the window
    void sbPreparaTrimestre(bool caricamento);
    void sbTrimestreSulLavoratore();

    std::unique_ptr<ControlloSezione> sezione_;
    cListener listener_;
    GuidaHtml guida_;
};

}  // namespace kal::desk::editor
