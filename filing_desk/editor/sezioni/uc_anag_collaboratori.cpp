/*
 * Lays out the form over the worker's record and, below it, a list of relief rows kept in tele_rv.
 * Inputs are tied to the record by field name, and their numbers are how the code lists and the
 * checks find them again. Show opens the archive and then loads the list, while a refresh only
 * reloads it and so relies on the archive opened before. The list and the search for the last
 * progressive share one key derived from the record, and the "Tipo" property picks the letter of
 * that key and the wording of the messages.
 */
#include "filing_desk/editor/sezioni/uc_anag_collaboratori.hpp"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "filing_desk/core/accesso_archivi.hpp"
#include "filing_desk/core/codici_calamita.hpp"
#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/core/tabelle_codici.hpp"
#include "filing_desk/core/viste_codici.hpp"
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

// The empty list row and the search for the last progressive must use the same layout number,
// since both work on tele_rv.
constexpr int LAYOUT_TELE_RV = 9;
constexpr const char* F5 = "F5;Lista per codice;F5;True|";

}  // namespace

ucAnagCollaboratori::ucAnagCollaboratori() : SezioneLavoratore("ucAnagCollaboratori", true) {
    dichiaraProprieta("Tipo");
    auto* colonna = new QVBoxLayout(this);
    auto* dati = new QWidget(this);
    colonna->addWidget(dati);
    aggiungiInput(dati, 37, "MTCTIPRAP", "Tipo rapporto", F5);
    aggiungiInput(dati, 36, "MTCCODATT", "Codice attivit\xE0", F5);
    aggiungiInput(dati, 35, "MTCIMPONIB", "Imponibile");
    aggiungiInput(dati, 38, "MTCALIQ", "Aliquota", F5);
    aggiungiInput(dati, 34, "MTCALTASS", "Altra assicurazione", F5);
    // The period of the work is typed and shown as dates.
    aggiungiInput(dati, 33, "MTCDAL", "Dal", F5)->KalTipo(ui::KalInput::TIPO_DATA);
    aggiungiInput(dati, 43, "MTCAL", "Al")->KalTipo(ui::KalInput::TIPO_DATA);
    aggiungiInput(dati, 0, "MTCCODCAL", "Codice calamit\xE0", F5);
    aggiungiInput(dati, 1, "MTCCODCOMUNE", "Codice comune",
                  "F5;Lista per comune;F5;True|F6;Lista paesi esteri;F6;False|");
    aggiungiCombo(dati, 2, "MTCCODCERT", "Codice certificazione",
                  "001 - Direzione provinciale del lavoro;001|002 - Provincia;002|003 - "
                  "Universit\xE0;003|004 - Enti bilaterali;004|");
    aggiungiCheck(dati, 0, "MTINVIATO", "&Gi\xE0 inviato");
    aggiungiCheck(dati, 1, "MTELIMINA", "&Elimina");
    auto* cornice = new QGroupBox("Agevolazioni", this);
    auto* v = new QVBoxLayout(cornice);
    righe_ = std::make_unique<ElencoDettaglio>(
        cornice, std::vector<KalListView::Colonna>{{"Tipo", "TRVAGETIP"}, {"Importo", "TRVAGEIMP"}},
        "Nuovo (Shift+F8)", "Modifica (Shift+F7)");
    v->addWidget(righe_->barra);
    v->addWidget(righe_->lista);
    colonna->addWidget(cornice);
    // The progressive is looked up in the archive at each insertion, so it does not depend on what
    // the list shows.
    righe_->alNuovo = [this] {
        frmAgevolazioni dialogo;
        sbInserisciRiga(*righe_, dialogo, fnCercaUltimoRigo(), "TRVPROREC");
    };
    righe_->allaModifica = [this] {
        frmAgevolazioni dialogo;
        sbModificaRiga(*righe_, dialogo);
    };
    righe_->allEliminazione = [this] {
        // When the deletion returns false, focus, list and record are left as they were.
        if (!sbEliminaRiga(*righe_)) return;
        IUCGest_SettaFocus();
        righe_->lista->Reload();
        sbInvertiTmpBrowse(IUCGest_Record());
    };
    listaCodici(34, [](ui::VistaStatica& l) { sbCaricaVistaCodiciCampo("MTCALTASS", l); });
    // The rates of the declaration's year, from 2023 of the relationship type, with the texts that
    // say who owes each.
    listaCodici(38, [this](ui::VistaStatica& l) {
        // The pair is built each time the list is filled, so a relationship type typed after the
        // section was built still narrows the rates.
        sbCaricaVistaCodiciCampo(
            "MTCALIQ", l, std::pair<long, std::string>{intero("MTANNO"), valore("MTCTIPRAP")});
    });
    listaCodici(0, [](ui::VistaStatica& l) { sbCaricaVistaCalamita(l); });
    // The municipality, or with F6 the foreign country, of the work place.
    connect(KalInput(1), &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        if (tasto != "F5" && tasto != "F6") return;
        const char* vista = tasto == "F5" ? "unitcov1" : "Unitesv2";
        scegliCodiceNellInput(KalInput(1), [vista](std::string& codice) {
            return fnScegliCodiceTabella(vista, codice);
        });
    });
    collegaAiuto();
}

ucAnagCollaboratori::~ucAnagCollaboratori() {
    // The row record is a member and goes before the list widget, which Qt deletes with its
    // parent; the list must let go of it first.
    righe_->lista->BindRecord(nullptr);
    sbChiudiArchivioAzienda(teleRv_);
}

// The "C" tested here is a kind of worker and the "C" returned is a row letter: they are
// unrelated. An empty "Tipo" also gives "C".
std::string ucAnagCollaboratori::fnLetteraRighe() const {
    return testoProprieta("Tipo") == "C" ? "B" : "C";
}

// The first key part joins the row letter to the second character of MTTR_PER: with "Tipo" "C", a
// value "X1" gives "B1", and a value of one character or none gives just "B".
std::vector<std::pair<std::string, std::string>> ucAnagCollaboratori::chiave() const {
    const std::string tipo = valore("MTTR_PER");
    return {{"TRVTR_PER", fnLetteraRighe() + (tipo.size() > 1 ? tipo.substr(1, 1) : std::string())},
            {"TRVANNO", valore("MTANNO")},
            {"TRVMESE", valore("MTMESE")},
            {"TRVMATRINPS", valore("MTMATRINPS")},
            {"TRVCFDIP", valore("MTCFDIP")},
            {"TRVNUMELE", valore("MTNUMELE")},
            {"TRVDATRET", "0"}};
}

void ucAnagCollaboratori::Show() {
    // The archive must be open before the list is loaded, because sbCaricaBrowse reads its number.
    fnApriArchivioAzienda(teleRv_, codiceAzienda(), "tele_rv", 3, 2, 0);
    sbCaricaBrowse();
    IUCGest_sbAbilitaDisabilitaCampi();
}

void ucAnagCollaboratori::IUCGest_Refresh() {
    sbCaricaBrowse();
    IUCGest_sbAbilitaDisabilitaCampi();
}

void ucAnagCollaboratori::IUCGest_TerminaUSC() {
    // Unbind before the reset, or the list would point to a freed record. The archive stays open
    // until the destructor.
    righe_->lista->BindRecord(nullptr);
    rigaLista_.reset();
    SezioneLavoratore::IUCGest_TerminaUSC();
}

void ucAnagCollaboratori::sbCaricaBrowse() {
    KalListView& lista = *righe_->lista;
    lista.ResetList();
    // Without this the key values of the worker shown before would stay in the list's key.
    lista.ResetKey();
    righe_->archivioAperto = teleRv_ != nullptr && teleRv_->NumeroArchivio() >= 0;
    if (IUCGest_Record() != nullptr)
        for (const auto& [campo, testo] : chiave())
            lista.AddKeyValue(campo, testo);
    lista.AddKeyField("TRVPROREC");
    // The previous row record is freed here and the list gets the new one at BindRecord, so no
    // list call belongs between the two.
    rigaLista_ =
        IUCGest_myPds() != nullptr ? IUCGest_myPds()->RecordVuoto(LAYOUT_TELE_RV) : nullptr;
    if (rigaLista_ != nullptr && righe_->archivioAperto)
        rigaLista_->ImpostaNumeroArchivio(teleRv_->NumeroArchivio());
    // With the archive closed the list is bound to nothing, even if a row record exists.
    lista.BindRecord(righe_->archivioAperto ? rigaLista_.get() : nullptr);
    lista.hide();
    lista.Reload();
    lista.show();
    righe_->aggiornaPulsanti();
}

// Gives 0 when no record is loaded, because the key cannot be built without one.
int32_t ucAnagCollaboratori::fnCercaUltimoRigo() const {
    if (IUCGest_Record() == nullptr) return 0;
    return fnCercaUltimoRigoArchivio("tele_rv", LAYOUT_TELE_RV, chiave(), "TRVPROREC");
}

// The count comes from the loaded list, not from the record passed in, so it is right only after
// sbCaricaBrowse has run for that worker.
bool ucAnagCollaboratori::AltriCampiCompilati(toolbox::AISRecord&) {
    return righe_->lista->RowCount() > 0;
}

QWidget* ucAnagCollaboratori::controlloDelCampo(const std::string& campo) const {
    return campo == "MTCCODATT" ? KalInput(36) : nullptr;
}

bool ucAnagCollaboratori::tastoGiu(int codiceTasto, Qt::KeyboardModifiers) {
    // Enter counts only while the list has the focus. It is then reported as handled even if there
    // is no row to edit.
    if (codiceTasto != 13 || QApplication::focusWidget() != righe_->lista) return false;
    if (righe_->lista->RowCount() > 0 && righe_->modifica->isEnabled())
        righe_->ButtonClick("Modifica");
    return true;
}

bool ucAnagCollaboratori::tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) {
    // Other modifier bits, such as the keypad's, are masked out. The match is exact, so
    // Ctrl+Shift+F8 does not insert a row.
    const auto m = modificatori & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (m != Qt::ShiftModifier) return false;
    if (codiceTasto == 119) return righe_->ButtonClick("Nuovo"), true;
    if (codiceTasto == 118) return righe_->ButtonClick("Modifica"), true;
    return false;
}

// No check returns early: errore receives ok by reference and the user gets the whole set of
// messages in one pass. The last argument is -1 because this form has no pages.
bool ucAnagCollaboratori::IUCGest_Validate(cValidate& cVal) {
    confermaCampoAttivo();
    const std::string parola = testoProprieta("Tipo") == "C" ? "collaboratori" : "percipienti";
    const std::string sez = " (Denunce " + parola + ")";
    const bool elimina = valore("MTELIMINA") == "S";
    bool ok = true;
    std::string d;
    const std::string tipo = valore("MTCTIPRAP");
    if (tipo == "18" && vuoto("MTCCODATT"))
        errore(cVal, ok, 2,
               "Codice attivit\xE0" + sez +
                   ": campo obbligatorio in presenza di \"Tipo rapporto\" 18",
               KalInput(36), -1);
    if (!tipo.empty() && !fnEsisteTipoRapporto(tipo))
        errore(cVal, ok, 1, "Tipo rapporto" + sez + ": codice inesistente", KalInput(37), -1);
    if (!vuoto("MTCCODATT") && !fnEsisteCodiceAttemens(valore("MTCCODATT")))
        errore(cVal, ok, 1, "Codice attivit\xE0" + sez + ": codice inesistente", KalInput(36), -1);
    // The same rate can be valid for one year or relationship type and not for another, so all
    // three values are tested together.
    if (!vuoto("MTCALIQ") &&
        !fnAliquotaCollaboratoreValida(intero("MTANNO"), tipo, valore("MTCALIQ")))
        errore(cVal, ok, 1, "Aliquota" + sez + ": codice inesistente", KalInput(38), -1);
    if (!vuoto("MTCALTASS") && !fnValidazioneValoreCampo("MTCALTASS", valore("MTCALTASS"), d))
        errore(cVal, ok, 1, "Altra assicurazione" + sez + ": codice inesistente", KalInput(34),
               -1);
    // The dates are compared as whole numbers, and equal ones pass, as for work of a single day.
    if (!vuoto("MTCDAL") && !vuoto("MTCAL") && intero("MTCDAL") > intero("MTCAL"))
        errore(cVal, ok, 2, "Al: data non valida", KalInput(43), -1);
    if (!vuoto("MTCCODCAL") && !fnValidazioneValoreCampo("MTCCODCAL", valore("MTCCODCAL"), d))
        errore(cVal, ok, 1, "Codice calamit\xE0" + sez + ": codice inesistente", KalInput(0), -1);
    // The existence check above skips an empty type, so a missing type gets this message and not
    // that one too.
    if (tipo.empty())
        errore(cVal, ok, 1, "Tipo rapporto" + sez + ": campo obbligatorio", KalInput(37), -1);
    // A record marked for deletion may lack the taxable amount and the period, but still needs its
    // type and rate.
    if (!elimina && vuoto("MTCIMPONIB"))
        errore(cVal, ok, 1, "Imponibile" + sez + ": campo obbligatorio", KalInput(35), -1);
    if (vuoto("MTCALIQ"))
        errore(cVal, ok, 1, "Aliquota" + sez + ": campo obbligatorio", KalInput(38), -1);
    if (!elimina) {
        if (vuoto("MTCDAL"))
            errore(cVal, ok, 1, "Dal" + sez + ": campo obbligatorio", KalInput(33), -1);
        if (vuoto("MTCAL"))
            errore(cVal, ok, 1, "Al" + sez + ": campo obbligatorio", KalInput(43), -1);
    }
    return ok;
}

}  // namespace kal::desk::editor
