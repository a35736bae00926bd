/*
 * Builds the employee's form on three pages, keeps dependent fields in step while the user types,
 * and checks the record. Change signals from the guiding inputs run the same methods that Show and
 * a refresh run for a loaded record; these enable inputs and also clear values that no longer
 * apply. The third page lists tele_r rows found by a key derived from the record. The section does
 * not open that archive: the editor lends it through the "ArchivioBrowse" property, which must be
 * set before the list is loaded. Input and page numbers used in the constructor come back in the
 * validation.
 */
#include "filing_desk/editor/sezioni/uc_anag_dipendenti.hpp"

#include "filing_desk/editor/sezioni/frm_dati_cig_c.hpp"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <tuple>
#include <QVBoxLayout>

#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/core/nome_mese.hpp"
#include "filing_desk/core/tabelle_codici.hpp"
#include "filing_desk/core/viste_codici.hpp"
#include "filing_desk/core/tipi_cessazione.hpp"
#include "filing_desk/core/unita_operative.hpp"
#include "filing_desk/editor/c_listener.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/servizi_sezioni.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {

namespace {

constexpr const char* F5 = "F5;Lista per codice;F5;True|";
constexpr int LAYOUT_TELE_R = 5;
// The detail dialog's field string and the first check of IUCGest_Validate name these same four
// fields; a change here must be made there too.
const char* const CAMPI_REGOLARIZZAZIONE[] = {"MTDCODENTRED", "MTDATTODATA", "MTDATTOIDENT",
                                              "MTDATTOIDINVIO"};

// The description is thrown away, as only the yes or no matters. Each caller tests for an empty
// field first, so this never decides whether a field may be blank.
bool inLista(const char* campo, const std::string& valore) {
    std::string descrizione;
    return fnValidazioneValoreCampo(campo, valore, descrizione);
}

}  // namespace

ucAnagDipendenti::ucAnagDipendenti() : SezioneLavoratore("ucAnagDipendenti", true) {
    // The year and month given here set the number of days in the month for the hiring and leaving
    // days; RecordCalGio is searched for wage supplement events.
    dichiaraProprieta("AnnoOpzioni");
    dichiaraProprieta("MeseOpzioni");
    dichiaraProprieta("ArchivioBrowse");
    dichiaraProprieta("RecordCalGio");
    auto* colonna = new QVBoxLayout(this);
    // The pages must exist before fraTab is called. Their order also matters to IUCGest_Validate,
    // which passes 0 or 1 as the page of the wrong field.
    colonna->addWidget(creaSchede({"Dati anagrafici &1^ parte", "Dati anagrafici &2^ parte",
                                   "Dati &CIG pregressa"}));
    QWidget* p0 = fraTab(0);
    // The fields ending in _V hold the variation of the worker's classification. They carry the
    // same labels as the plain ones further down, so the field name is what tells them apart.
    aggiungiInput(p0, 29, "MTDQUAL1_V", "Qualifica1", F5);
    aggiungiInput(p0, 25, "MTDQUAL2_V", "Qualifica2", F5);
    aggiungiInput(p0, 28, "MTDQUAL3_V", "Qualifica3", F5);
    aggiungiInput(p0, 30, "MTDTIPCON_V", "Tipo contribuzione", F5);
    aggiungiInput(p0, 0, "MTDQUAL1", "Qualifica1", F5);
    aggiungiInput(p0, 1, "MTDQUAL2", "Qualifica2", F5);
    aggiungiInput(p0, 2, "MTDQUAL3", "Qualifica3", F5);
    aggiungiInput(p0, 3, "MTDTIPCON", "Tipo contribuzione", F5);
    aggiungiInput(p0, 4, "MTDCODCOM", "Codice comune", F5);
    aggiungiInput(p0, 5, "MTDCODCONTR4", "Codice contratto",
                  "F4;Lista per codice contratto;F4;False|F5;Lista per codice;F5;True|");
    aggiungiInput(p0, 37, "MTDTIPCODCONTR", "Tipo cod.contr.", F5);
    aggiungiInput(p0, 27, "MTDTFRACC", "TFR accantonato");
    aggiungiCheck(p0, 0, "MTINVIATO", "&Gi\xE0 inviato");
    aggiungiCheck(p0, 1, "MTELIMINA", "&Elimina");
    aggiungiInput(p0, 14, "MTDPERCPT", "% part-time");
    aggiungiInput(p0, 15, "MTDNUMMENS", "Numero mensilit\xE0");
    aggiungiInput(p0, 16, "MTCITTAD", "Cittadinanza", F5);
    aggiungiInput(p0, 17, "MTDTIPREG", "Tipo regolarizz.", F5);
    cmdDettaglio_ = new QPushButton("&Dettaglio", p0);
    cmdDettaglio_->setObjectName("cmdDettaglio");
    // Relies on the page having a form layout, since the cast gives null for another kind.
    qobject_cast<QFormLayout*>(p0->layout())->addRow(cmdDettaglio_);
    // Combos, checks and inputs are numbered separately: combo 0 is the type of pay, while input 0
    // is the first qualification.
    aggiungiCombo(p0, 0, "MTDTIPPAG", "Tipo paga", "H - Oraria;H|G - Giornaliera;G|M - Mensile;M|");
    aggiungiInput(p0, 23, "MTDPERCPTM", "% part-time mese");
    aggiungiCheck(p0, 2, "MTREGPOST95", "Regi&me post 95");
    aggiungiInput(p0, 32, "MTTIPCONGEHH", "Tipo applicazione congedo parentale ad ore", F5);
    aggiungiInput(p0, 34, "MTDUNITOP2", "Unit\xE0 operativa", F5);
    aggiungiInput(p0, 13, "MTDORACON", "Orario contrattuale");
    aggiungiInput(p0, 21, "MTDUNITOP", "Unit\xE0 produttiva", F5);
    aggiungiInput(p0, 22, "MTDDIVORACON", "Divisore orario contrattuale");
    aggiungiInput(p0, 24, "MTDTIPAPPR", "Tipo apprendistato", F5);
    aggiungiInput(p0, 31, "MTDORAGMCON", "Orario giorn.medio contratt.");
    aggiungiInput(p0, 33, "MTDMORESGL", "Monte ore giorn. equival.");
    aggiungiInput(p0, 35, "MTDQUAPROIST", "Qualifica professionale", F5);
    aggiungiInput(p0, 36, "MTDTRATRETR", "Tipo trattamento retributivo", F5);
    QWidget* p1 = fraTab(1);
    aggiungiInput(p1, 8, "MTDCESSTIP", "Tipo", F5);
    aggiungiInput(p1, 9, "MTDCESSGG", "Giorno");
    aggiungiInput(p1, 6, "MTDASSGG", "Giorno");
    aggiungiInput(p1, 7, "MTDASSTIP", "Tipo", F5);
    aggiungiInput(p1, 12, "MTDASSMATR", "Matricola provenienza");
    aggiungiInput(p1, 11, "MTDANFCLA", "Classe");
    aggiungiInput(p1, 26, "MTDANFCOMP", "N. componenti");
    aggiungiInput(p1, 10, "MTDANFTAB", "Tabella", F5);
    aggiungiInput(p1, 18, "MTDEMAIL", "E-mail");
    aggiungiInput(p1, 19, "MTDTELABIT", "Telefono abitazione");
    aggiungiInput(p1, 20, "MTDTELCELL", "Telefono cellulare");
    // An e-mail address keeps the case in which it was typed.
    KalInput(18)->KalUppercase(false);
    righe_ = std::make_unique<ElencoDettaglio>(
        fraTab(2),
        std::vector<KalListView::Colonna>{{"Anno", "TRCANNO"},
                                          {"Mese", "TRCDESMESE"},
                                          {"Inquadramento", "TRCINQMATR"},
                                          {"Qualifica1", "TRCINQQUA1"},
                                          {"Qualifica2", "TRCINQQUA2"},
                                          {"Qualifica3", "TRCINQQUA3"},
                                          {"Tipo contribuzione", "TRCINQTIPCON"},
                                          {"Tipo lavoratore", "TRCTIPLAV"}},
        "Nuovo (Shift+F8)", "Modifica (Shift+F7)");
    auto* m2 = qobject_cast<QFormLayout*>(fraTab(2)->layout());
    m2->addRow(new QLabel("Indicare le informazioni relative ad eventuali periodi di cassa "
                          "integrazione precedenti al mese della denuncia."));
    m2->addRow(righe_->barra);
    m2->addRow(righe_->lista);
    // The month column has no stored value. As each row loads, its number in TRCMESE is turned
    // into a name and put in the extra field that sbCaricaBrowse adds to the row record.
    righe_->lista->RowLoading = [](toolbox::AISRecord& riga) {
        imposta(&riga, "TRCDESMESE", fnNomeMese(static_cast<int>(intero(&riga, "TRCMESE"))));
    };
    righe_->alNuovo = [this] {
        auto dialogo = std::make_unique<frmDatiCIG_C>();
        sbInserisciRiga(*righe_, *dialogo, fnCercaUltimoRigo(), "TRPROREC");
    };
    righe_->allaModifica = [this] {
        auto dialogo = std::make_unique<frmDatiCIG_C>();
        sbModificaRiga(*righe_, *dialogo);
    };
    // The list is reloaded only after a deletion that took place; otherwise nothing on the page
    // changes.
    righe_->allEliminazione = [this] {
        if (sbEliminaRiga(*righe_)) {
            IUCGest_SettaFocus();
            righe_->lista->Reload();
            sbInvertiTmpBrowse(IUCGest_Record());
        }
    };

    // Inputs 0 and 29 lead two parallel groups, the current qualifications and their variation.
    // The index is captured by value because the loop variable is gone when the signal fires.
    for (int i : {0, 29})
        connect(KalInput(i), &ui::KalInput::KalChange, this, [this, i] {
            if (i == 0)
                sbAbilitaCampiVariazione(0, 1, 2);
            else
                sbAbilitaCampiVariazione(29, 25, 28);
        });
    // Each change of the contract code sets its type code again, replacing one the user may have
    // chosen in input 37.
    connect(KalInput(5), &ui::KalInput::KalChange, this, [this] { sbTipoCodiceContratto(); });
    // Passing true marks a change made in the form, which may arm the focus jump or clear the
    // detail fields. Loading a record passes false.
    connect(KalInput(17), &ui::KalInput::KalChange, this,
            [this] { sbAbilitaDettaglioRegolarizzazione(true); });
    connect(KalInput(32), &ui::KalInput::KalChange, this, [this] { sbAbilitaMonteOreCongedo(); });
    connect(cmdDettaglio_, &QPushButton::clicked, this, [this] {
        // The dialog works directly on the record, so without one the button does nothing.
        if (IUCGest_Record() != nullptr)
            fnApriDettaglioRegolarizzazione(*IUCGest_Record(),
                                            "MTDCODENTRED|MTDATTODATA|MTDATTOIDENT|MTDATTOIDINVIO",
                                            codiceAzienda(), IUCGest_HtmlHelp());
    });
    KalInput(22)->setToolTip("Inserire il valore in centesimi");
    // Only the first element spells out std::pair, which fixes the type of the others. The field
    // name is copied into a string owned by the lambda, which outlives the loop.
    for (const auto& [indice, campo] :
         {std::pair{7, "MTDASSTIP"}, {10, "MTDANFTAB"}, {17, "MTDTIPREG"}, {24, "MTDTIPAPPR"},
          {32, "MTTIPCONGEHH"}, {36, "MTDTRATRETR"}, {37, "MTDTIPCODCONTR"}})
        listaCodici(indice, [c = std::string(campo)](ui::VistaStatica& l) {
            sbCaricaVistaCodiciCampo(c, l);
        });
    listaCodici(8, [](ui::VistaStatica& l) { sbCaricaVistaTipoCessazione(l, 2); });
    // The flag says whether production units are included: true for input 21, false for input 34.
    // The validation makes the same distinction through AncheUnitProd.
    listaUnita(21, true);
    listaUnita(34, false);
    // A qualification and its variation share one view, as inputs 0 and 29 do, so both offer the
    // same codes.
    for (const auto& [indice, vista] :
         {std::pair{0, "unitquv1"}, {29, "unitquv1"}, {1, "unitquv2"}, {25, "unitquv2"},
          {2, "unitquv3"}, {28, "unitquv3"}, {3, "unicldv1"}, {30, "unicldv1"}})
        listaTabella(indice, vista);
    listaTabella(4, "unitcov1");
    listaTabella(16, "lavclav1");
    listaTabella(35, "lavclav8");
    // The contract code: F4 lists the contract codes (from December 2021 by the code of the
    // national contracts archive), F5 the national contracts themselves.
    connect(KalInput(5), &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        const char* vista = tasto == "F5" ? "lavcnlv1"
                            : fnDaDicembre2021(intero("MTANNO"), intero("MTMESE")) ? "lavcodv3"
                                                                                   : "lavcodv1";
        scegliCodiceNellInput(KalInput(5), [vista](std::string& codice) {
            return fnScegliCodiceTabella(vista, codice);
        });
    });
    // Once a regularisation type was typed, the focus goes to its detail on the way to the
    // first qualification.
    fuoco_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* vecchio,
                                                                      QWidget* nuovo) {
        // The jump needs the focus to leave input 17 while a jump is armed; other focus changes in
        // the application end here.
        if (vecchio != KalInput(17) || !KalInput(17)->isEnabled() || !saltaAlDettaglio_) return;
        // The cast gives null when the focus leaves the application or goes to another kind of
        // widget, and then there is no jump.
        auto* in = dynamic_cast<ui::KalInput*>(nuovo);
        if (in == nullptr || in->KalMacro() != "MTDQUAL1" || !cmdDettaglio_->isEnabled()) return;
        // Cleared before setFocus, which raises focusChanged again from inside this handler. One
        // typed type therefore gives one jump, and the user can then go back to the qualification
        // freely.
        saltaAlDettaglio_ = false;
        cmdDettaglio_->setFocus();
    });
    collegaAiuto();
}

ucAnagDipendenti::~ucAnagDipendenti() {
    // The focus moves while the controls go: no more jumps once the section is going.
    disconnect(fuoco_);
    // The section owns the row record, so the list must drop its pointer before the record is
    // freed.
    righe_->lista->BindRecord(nullptr);
}

toolbox::AISArchivio* ucAnagDipendenti::archivioBrowse() const {
    // The editor hands the open tele_r of the company under "ArchivioBrowse".
    return archivio_;
}

// A value that is not an archive pointer leaves the section without an archive. The list is not
// reloaded here, so a new archive shows only after the next Show or refresh. The base class still
// receives the property.
bool ucAnagDipendenti::ImpostaProprieta(std::string_view nome, const ValoreProprieta& v) {
    if (nome == "ArchivioBrowse") {
        const auto* a = std::get_if<toolbox::AISArchivio*>(&v);
        archivio_ = a != nullptr ? *a : nullptr;
    }
    return SezioneLavoratore::ImpostaProprieta(nome, v);
}

void ucAnagDipendenti::Show() {
    sbCaricaBrowse();
    IUCGest_sbAbilitaDisabilitaCampi();
    sbSelezionaPrimaScheda();
    // The listener is told last, when list, enabled fields and page are already in place. It is
    // optional.
    if (listener() != nullptr) listener()->AferShow(NomeClasse());
}

// Besides enabling inputs, these calls can empty fields of the loaded record that its guiding
// values rule out. Only the regularisation detail is left untouched, because false says that the
// user changed nothing.
void ucAnagDipendenti::IUCGest_sbAbilitaDisabilitaCampi() {
    sbAbilitaCampiVariazione(0, 1, 2);
    sbAbilitaCampiVariazione(29, 25, 28);
    sbAbilitaDettaglioRegolarizzazione(false);
    sbAbilitaMonteOreCongedo();
}

void ucAnagDipendenti::IUCGest_Refresh() {
    sbCaricaBrowse();
    IUCGest_sbAbilitaDisabilitaCampi();
}

void ucAnagDipendenti::IUCGest_TerminaUSC() {
    righe_->lista->BindRecord(nullptr);
    rigaLista_.reset();
    SezioneLavoratore::IUCGest_TerminaUSC();
    // The archive belongs to the editor, so it is only forgotten here and not closed.
    archivio_ = nullptr;
}

// The guiding qualification decides which of the two others may be filled. Field names are taken
// from the inputs themselves, so one method serves both groups.
void ucAnagDipendenti::sbAbilitaCampiVariazione(int guida, int primo, int secondo) {
    ui::KalInput* g = KalInput(guida);
    ui::KalInput* a = KalInput(primo);
    ui::KalInput* b = KalInput(secondo);
    toolbox::AISRecord* r = IUCGest_Record();
    const std::string valoreGuida = valore(g->KalMacro().c_str());
    // With "A" or "Z" neither of the others applies. For the group 0, 1, 2 this empties MTDQUAL2
    // and MTDQUAL3 and disables both inputs.
    if (valoreGuida == "A" || valoreGuida == "Z") {
        imposta(r, a->KalMacro().c_str(), "");
        imposta(r, b->KalMacro().c_str(), "");
        a->setEnabled(false);
        b->setEnabled(false);
    } else if (valoreGuida == "I") {
        // With "I" only the last one is ruled out: MTDQUAL3 is emptied while MTDQUAL2 stays open
        // and keeps its value.
        imposta(r, b->KalMacro().c_str(), "");
        b->setEnabled(false);
        a->setEnabled(true);
    } else {
        // Any other value, an empty one included, opens both inputs. Values cleared earlier do not
        // come back.
        a->setEnabled(true);
        b->setEnabled(true);
    }
}

// The detail button follows the regularisation type. Typing a type enables it and arms the focus
// jump; loading a record that has one enables it without arming the jump.
void ucAnagDipendenti::sbAbilitaDettaglioRegolarizzazione(bool daUtente) {
    const bool tipo = !vuoto("MTDTIPREG");
    cmdDettaglio_->setEnabled(tipo);
    if (!tipo)
        saltaAlDettaglio_ = false;
    else if (daUtente)
        saltaAlDettaglio_ = true;
    // The detail makes no sense without its type, so it is emptied when the user removes the type.
    // On loading, the stored detail is kept.
    if (!tipo && daUtente)
        for (const char* c : CAMPI_REGOLARIZZAZIONE)
            imposta(IUCGest_Record(), c, "");
}

void ucAnagDipendenti::sbAbilitaMonteOreCongedo() {
    // The equivalent daily hours apply to "C" alone. Another value empties and disables the field,
    // while under "C" IUCGest_Validate requires it.
    const bool abilitato = valore("MTTIPCONGEHH") == "C";
    KalInput(33)->setEnabled(abilitato);
    if (!abilitato) imposta(IUCGest_Record(), "MTDMORESGL", "");
}

// Keeps the type code in line with the period of the declaration: November 2021 gives "01",
// December 2021 gives "02". The validation refuses "02" before that month and requires it from
// then on.
void ucAnagDipendenti::sbTipoCodiceContratto() {
    imposta(IUCGest_Record(), "MTDTIPCODCONTR",
            fnDaDicembre2021(intero("MTANNO"), intero("MTMESE")) ? "02" : "01");
}

// The record is a parameter because IUCGest_OnAzzeraCampi passes the one being cleared. The letter
// "C" replaces the first character of MTTR_PER and the rest follows, so "X12" gives "C12". The
// minimum keeps substr in range for an empty value, which gives "C" alone.
std::vector<std::pair<std::string, std::string>> ucAnagDipendenti::chiaveRighe(
    const toolbox::AISRecord& r) const {
    return {{"TRTR_PER", "C" + valore(&r, "MTTR_PER").substr(std::min<std::size_t>(
                                   1, valore(&r, "MTTR_PER").size()))},
            {"TRANNO", valore(&r, "MTANNO")},
            {"TRMESE", valore(&r, "MTMESE")},
            {"TRMATRINPS", valore(&r, "MTMATRINPS")},
            {"TRCFDIP", valore(&r, "MTCFDIP")},
            {"TRNUMELE", valore(&r, "MTNUMELE")}};
}

void ucAnagDipendenti::sbCaricaBrowse() {
    KalListView& lista = *righe_->lista;
    // Rows and key of the previous worker are dropped first, since the key parts are added one by
    // one below.
    lista.ResetList();
    lista.ResetKey();
    toolbox::AISRecord* r = IUCGest_Record();
    toolbox::AISArchivio* arc = archivioBrowse();
    // A negative number means that the archive is not open, even if the pointer is set.
    righe_->archivioAperto = arc != nullptr && arc->NumeroArchivio() >= 0;
    if (r != nullptr)
        for (const auto& [campo, testo] : chiaveRighe(*r))
            lista.AddKeyValue(campo, testo);
    // The list shows only rows with a zero TRDATRET. This condition is added here and is not part
    // of chiaveRighe, so the row search and the deletion do not apply it.
    lista.AddKeyValue("TRDATRET", "0");
    lista.AddKeyField("TRPROREC");
    rigaLista_ =
        IUCGest_myPds() != nullptr ? IUCGest_myPds()->RecordVuoto(LAYOUT_TELE_R) : nullptr;
    if (rigaLista_ != nullptr) {
        // The month's name is shown only: it lies past the stored record.
        rigaLista_->AggiungiCampo("TRCDESMESE", 0, rigaLista_->Lunghezza(), 20, 20, 0);
        if (righe_->archivioAperto) rigaLista_->ImpostaNumeroArchivio(arc->NumeroArchivio());
    }
    // Bound only now, because one column shows the month's name and the record must already have
    // that field. With the archive closed the list gets no record.
    lista.BindRecord(righe_->archivioAperto ? rigaLista_.get() : nullptr);
    lista.hide();
    lista.Reload();
    lista.show();
    // Comes last, when the state of the archive and the rows are known.
    righe_->aggiornaPulsanti();
}

int32_t ucAnagDipendenti::fnCercaUltimoRigo() const {
    // Without a record there is no key to search by, and the answer is 0.
    if (IUCGest_Record() == nullptr) return 0;
    return fnCercaUltimoRigoArchivio("tele_r", LAYOUT_TELE_R, chiaveRighe(*IUCGest_Record()),
                                     "TRPROREC");
}

// Clearing the section also deletes the worker's tele_r rows, which would otherwise stay behind
// under the same key. Without a lent archive nothing is deleted.
void ucAnagDipendenti::IUCGest_OnAzzeraCampi(toolbox::AISRecord& record) {
    toolbox::AISArchivio* arc = archivioBrowse();
    if (arc == nullptr) return;
    fnCancellaRigheChiave(arc->NumeroArchivio(), LAYOUT_TELE_R, chiaveRighe(record), "TRPROREC");
}

// Counts the rows on the third page, so a worker whose only data are those rows still counts as
// filled in. The list must already be loaded for that worker.
bool ucAnagDipendenti::AltriCampiCompilati(toolbox::AISRecord&) {
    return righe_->lista->RowCount() > 0;
}

// Names the control for just these fields; for the others the answer is null.
QWidget* ucAnagDipendenti::controlloDelCampo(const std::string& campo) const {
    if (campo == "MTDTIPPAG") return KalCombo(0);
    if (campo == "MTDDIVORACON") return KalInput(22);
    if (campo == "MTDTIPAPPR") return KalInput(24);
    if (campo == "MTDASSMATR") return KalInput(12);
    return nullptr;
}

bool ucAnagDipendenti::IUCGest_Validate(cValidate& cVal) {
    // Comes before the first read, so that the checks work on the record as it stands after the
    // active field is confirmed.
    confermaCampoAttivo();
    const toolbox::AISRecord* r = IUCGest_Record();
    bool ok = true;
    const long anno = intero("MTANNO"), mese = intero("MTMESE");
    const bool daDic2021 = fnDaDicembre2021(anno, mese);
    // True only when the pay data node is ticked in the host's tree and the daily calendar holds
    // such events. The calendar is not looked at if the node is unticked or there is no host.
    const bool cig = ospite() != nullptr && ospite()->TreeView_NodeChecked("DatiRetributivi") &&
                     fnPresenzaEventiCigCalendario(recordProprieta("RecordCalGio"));
    // The length of the month comes from the options' month and year, not from the MTANNO and
    // MTMESE read above.
    const int giorniMese = fnGiorniNelMese(interoProprieta("MeseOpzioni"),
                                           interoProprieta("AnnoOpzioni"));
    const std::string sez = " (Denunce individuali)";
    auto v = [this](const char* c) { return valore(c); };
    auto e = [this](const char* c) { return vuoto(c); };

    // 1-2 regularisation
    if (!e("MTDTIPREG") && inLista("MTDTIPREG", v("MTDTIPREG")) && e("MTDCODENTRED") &&
        e("MTDATTODATA") && e("MTDATTOIDENT") && e("MTDATTOIDINVIO"))
        errore(cVal, ok, 2,
               "Dettaglio regolarizzazione" + sez +
                   ": compilare i campi previsti all'interno della sezione di dettaglio del tipo "
                   "regolarizzazione",
               cmdDettaglio_, 0);
    // Complements the check above: an unknown type gets only this message, while a known type is
    // asked for its detail. One filled detail field is enough to satisfy that check.
    if (!e("MTDTIPREG") && !inLista("MTDTIPREG", v("MTDTIPREG")))
        errore(cVal, ok, 2, "Tipo regolarizzazione" + sez + ": valore non valido", KalInput(17), 0);
    // 3-8 qualifications
    struct Qual {
        const char* campo;
        const char* sezione;
        const char* testo;
        int input;
    };
    // The section letter follows the rank of the qualification, so a variation is looked up among
    // the same codes as the plain field.
    const Qual qualifiche[] = {
        {"MTDQUAL1", "A", "Qualifica1 (Denunce individuali): valore non valido", 0},
        {"MTDQUAL2", "B", "Qualifica2 (Denunce individuali): valore non valido", 1},
        {"MTDQUAL3", "C", "Qualifica3 (Denunce individuali): valore non valido", 2},
        {"MTDQUAL1_V", "A",
         "Variazione inquadramento lavoratore - Qualifica1: valore non valido", 29},
        {"MTDQUAL2_V", "B",
         "Variazione inquadramento lavoratore - Qualifica2: valore non valido", 25},
        {"MTDQUAL3_V", "C",
         "Variazione inquadramento lavoratore - Qualifica3: valore non valido", 28},
    };
    // Empty qualifications are skipped here; a missing MTDQUAL1 is reported further down among the
    // required fields.
    for (const Qual& q : qualifiche)
        if (!e(q.campo) && !fnEsisteQualifica(q.sezione, v(q.campo)))
            errore(cVal, ok, 2, q.testo, KalInput(q.input), 0);
    // 9-10 apprenticeship
    if (e("MTDTIPAPPR") && !e("MTDTIPCON") && anno >= 2013 && anno < 2016 &&
        fnTipoContribuzioneApprendista(v("MTDTIPCON")) && v("MTDQUAL1") != "5")
        errore(cVal, ok, 2,
               "Tipo apprendistato" + sez +
                   ": campo obbligatorio in presenza di Tipo contribuzione uguale a "
                   "J0,J1,J2,J3,J4,J5,J6,J7,J8 o K0,K1,K2,K3,K4,K5,K6,K7,K8",
               KalInput(24), 0);
    if (!e("MTDTIPAPPR") && !inLista("MTDTIPAPPR", v("MTDTIPAPPR")))
        errore(cVal, ok, 2, "Tipo apprendistato" + sez + ": valore non valido", KalInput(24), 0);
    // 11 citizenship
    std::string descrizione;
    if (!e("MTCITTAD") && !fnLeggiDescrizioneCtcla("D", v("MTCITTAD"), descrizione))
        errore(cVal, ok, 2, "Cittadinanza" + sez + ": valore non valido", KalInput(16), 0);
    // 12-13 units
    for (const auto& [campo, produttiva, testo, input] :
         {std::tuple{"MTDUNITOP", true, "Unit\xE0 produttiva", 21},
          std::tuple{"MTDUNITOP2", false, "Unit\xE0 operativa", 34}}) {
        if (e(campo)) continue;
        // The company, the kind of unit and the INPS position must be set before the code is
        // validated, since they limit which units are valid.
        cVistaUniOper unita;
        unita.CodAzi = codiceAzienda();
        unita.AncheUnitProd = produttiva;
        unita.PosINPS = fnPosizioneInpsUnita();
        std::string d;
        if (!unita.ValidazioneValoreEx(static_cast<int32_t>(intero(campo)), d))
            errore(cVal, ok, 2, std::string(testo) + sez + ": valore non valido", KalInput(input),
                   0);
    }
    // 14-17 professional qualification, municipality, contract
    if (!e("MTDQUAPROIST") && !fnEsisteCodiceCtclacp(v("MTDQUAPROIST")))
        errore(cVal, ok, 2, "Qualifica professionale" + sez + ": valore non valido", KalInput(35),
               0);
    if (!e("MTDCODCOM")) {
        // Works on a local copy, so the lookup cannot alter the code held in the record.
        std::string comune = v("MTDCODCOM");
        if (!fnEsisteCodiceComune(comune))
            errore(cVal, ok, 2, "Codice comune" + sez + ": valore non valido", KalInput(4), 0);
    }
    // The archive to search depends on the period, as it does for the F4 list: the national
    // contracts from December 2021, the older contract codes before.
    if (!e("MTDCODCONTR4") && !(daDic2021 ? fnLeggiContrattoCnel(v("MTDCODCONTR4"))
                                          : fnEsisteCodiceContratto(v("MTDCODCONTR4"))))
        errore(cVal, ok, 2, "Codice contratto" + sez + ": valore non valido", KalInput(5), 0);
    if (!e("MTDTIPCODCONTR")) {
        const std::string t = v("MTDTIPCODCONTR");
        // For November 2021 "02" is refused; for December 2021 "01" is refused, even though it is
        // a code of the list.
        if (!inLista("MTDTIPCODCONTR", t) || (!daDic2021 && t == "02") || (daDic2021 && t != "02"))
            errore(cVal, ok, 2, "Tipo cod.contr." + sez + ": valore non valido", KalInput(37), 0);
    }
    // 18-19 wage supplement by ticket
    const std::string cigTesto =
        ": campo obbligatorio in presenza di CIG/Solidariet\xE0 esposti con il nuovo sistema "
        "(domanda con rilascio del ticket)";
    // Type of pay and hourly divisor may be blank unless the calendar shows wage supplement
    // events, as worked out in cig.
    if (e("MTDTIPPAG") && cig) errore(cVal, ok, 2, "Tipo paga" + cigTesto, KalCombo(0), 0);
    if (e("MTDDIVORACON") && cig)
        errore(cVal, ok, 2, "Divisore orario contrattuale" + cigTesto, KalInput(22), 0);
    // 20-22
    if (!e("MTDTRATRETR") && !inLista("MTDTRATRETR", v("MTDTRATRETR")))
        errore(cVal, ok, 2, "Tipo trattamento retributivo" + sez + ": valore non valido",
               KalInput(36), 0);
    if (!e("MTTIPCONGEHH") && !inLista("MTTIPCONGEHH", v("MTTIPCONGEHH")))
        errore(cVal, ok, 2,
               "Tipo applicazione congedo parentale ad ore" + sez + ": valore non valido",
               KalInput(32), 0);
    // The field can be typed in only under "C", the one case in which it is required.
    if (e("MTDMORESGL") && v("MTTIPCONGEHH") == "C")
        errore(cVal, ok, 2, "Monte ore giorn. equival.: Campo obbligatorio", KalInput(33), 0);
    // 23-28 page 2
    if (!e("MTDASSGG") && (intero("MTDASSGG") < 0 || intero("MTDASSGG") > giorniMese))
        errore(cVal, ok, 2, "Giorno assunzione" + sez + ": valore non valido", KalInput(6), 1);
    if (!e("MTDASSTIP") && !inLista("MTDASSTIP", v("MTDASSTIP")))
        errore(cVal, ok, 2, "Tipo assunzione" + sez + ": codice inesistente", KalInput(7), 1);
    // The originating number is required for hiring types "1M" and "2T" in any year, but for "2"
    // only in 2008: the same "2" in 2009 passes without it.
    if (e("MTDASSMATR") && (v("MTDASSTIP") == "1M" || v("MTDASSTIP") == "2T" ||
                            (anno == 2008 && v("MTDASSTIP") == "2")))
        errore(cVal, ok, 2,
               "Matricola provenienza" + sez + ": campo obbligatorio in presenza di \"Tipo "
               "assunzione\" " + v("MTDASSTIP"),
               KalInput(12), 1);
    // A day beyond the end of the month is refused, such as 31 in a month of 30 days.
    if (!e("MTDCESSGG") && (intero("MTDCESSGG") < 0 || intero("MTDCESSGG") > giorniMese))
        errore(cVal, ok, 2, "Giorno cessazione" + sez + ": valore non valido", KalInput(9), 1);
    // The description is only an output that the call demands; the result is what counts.
    if (!e("MTDCESSTIP") && !fnDescrizioneTipoCessazione(v("MTDCESSTIP"), descrizione))
        errore(cVal, ok, 2, "Tipo cessazione" + sez + ": valore non valido", KalInput(8), 1);
    if (!e("MTDANFTAB") && !inLista("MTDANFTAB", v("MTDANFTAB")))
        errore(cVal, ok, 2, "Tabella ANF" + sez + ": codice inesistente", KalInput(10), 1);
    // 29-35 required fields
    if (e("MTDQUAL1"))
        errore(cVal, ok, 1, "Qualifica1" + sez + ": campo obbligatorio", KalInput(0), 0);
    if (!e("MTDTIPCON") && !fnEsisteCodiceTabcld(v("MTDTIPCON")))
        errore(cVal, ok, 1, "Tipo contribuzione" + sez + ": valore non valido", KalInput(3), 0);
    if (!e("MTDTIPCON_V") && !fnEsisteCodiceTabcld(v("MTDTIPCON_V")))
        errore(cVal, ok, 1,
               "Variazione inquadramento lavoratore - Tipo contribuzione: valore non valido",
               KalInput(30), 0);
    // Like the first qualification, citizenship is required even for a record marked for deletion.
    if (e("MTCITTAD"))
        errore(cVal, ok, 1, "Cittadinanza" + sez + ": campo obbligatorio", KalInput(16), 0);
    // A record to be deleted needs no municipality or contract. Codes that are present have still
    // been checked above.
    if (valore(r, "MTELIMINA") != "S") {
        if (e("MTDCODCOM"))
            errore(cVal, ok, 1, "Codice comune" + sez + ": campo obbligatorio", KalInput(4), 0);
        if (e("MTDCODCONTR4"))
            errore(cVal, ok, 1, "Codice contratto" + sez + ": campo obbligatorio", KalInput(5), 0);
        // The type code became necessary only with the national contract codes, so earlier periods
        // may leave it blank.
        if (e("MTDTIPCODCONTR") && daDic2021)
            errore(cVal, ok, 1, "Tipo cod.contr." + sez + ": campo obbligatorio", KalInput(37), 0);
    }
    return ok;
}

}  // namespace kal::desk::editor
