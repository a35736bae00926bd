/*
 * Builds the bilateral-agreement row dialog on top of DialogoRiga and checks the row before it is
 * accepted. The inputs are bound to record fields by name, and the month, which is a combo rather
 * than an input, is inserted among them by hand. F5 on the code opens a picker whose choice goes
 * into the record first and then to the input. The check reads the record, looks the code up in
 * the INPS causal table, then among the special codes, and reports the first faulty control so
 * that the focus can go there.
 */
#include "filing_desk/editor/sezioni/frm_ins_mod_conv_bilat.hpp"

#include <QFormLayout>

#include "filing_desk/core/causali_conv_bilat.hpp"
#include "filing_desk/core/viste_codici.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {

namespace {

// Each entry pairs the text shown with the value after the semicolon, so "3 - Marzo;3" shows the
// month's name and stands for 3; a bar closes each entry, the last included.
constexpr const char* MESI =
    "1 - Gennaio;1|2 - Febbraio;2|3 - Marzo;3|4 - Aprile;4|5 - Maggio;5|6 - Giugno;6|"
    "7 - Luglio;7|8 - Agosto;8|9 - Settembre;9|10 - Ottobre;10|11 - Novembre;11|"
    "12 - Dicembre;12|";

void erroreCausali(const std::string& testo) {
    base::Messaggio m;
    m.genere = base::GenereMessaggio::Errore;
    m.testo = testo;
    m.titolo = "Errore !!";
    base::servizioMessaggi().mostra(m);
}

}  // namespace

// Looks the code up by its full key, kind "A" plus causal. A Refresh of 0 means found and a
// negative one is a read error, shown to the user; a positive one is a plain miss and gives false
// without a message.
bool fnEsisteCausaleConvBilat(const std::string& codice) {
    toolbox::PdsDescrittore descrittore;
    if (!descrittore.ApriDescrittore("unicainp")) return false;
    std::unique_ptr<toolbox::AISRecord> causale = descrittore.RecordVuoto(0);
    if (causale == nullptr) return false;
    toolbox::AISArchivio arc;
    if (!arc.OpenTable("/usr/base/cauinps", 1, 1)) {
        erroreCausali("Errore <" + std::to_string(arc.ErroreIsam()) + "> in apertura archivio.");
        return false;
    }
    causale->ImpostaNumeroArchivio(arc.NumeroArchivio());
    causale->Campo("UNICAINPTREC")->ImpostaValore("A");
    causale->Campo("UNICAINPCAUS")->ImpostaValore(codice);
    const int stato = causale->Refresh();
    if (stato < 0)
        erroreCausali("Errore <" + std::to_string(causale->ErroreIsam()) + "> in lettura record.");
    return stato == 0;
}

// The number in each field entry is the control's index, not its place on the form: the total is
// KalInput(17) and the year KalInput(16), though they are shown fifth and sixth.
frmInsModConvBilat::frmInsModConvBilat()
    : DialogoRiga("Convenzione bilaterale", {{"Codice", "TSCBCOD", 0},
                                             {"Imponibile", "TSCBIMPONIB", 1},
                                             {"Contributo variabile", "TSCBCONTRVAR", 2},
                                             {"Contributo fisso", "TSCBCONTRFIS", 3},
                                             {"Importo totale", "TSCBIMP", 17},
                                             {"Anno", "TSCBANNO", 16}}) {
    mese_ = new ui::KalCombo(this);
    mese_->setObjectName("KalCombo");
    mese_->Index(0);
    mese_->KalMacro("TSCBMESE");
    mese_->ElencoVoci(MESI);
    // Month before year, as the row is read.
    Modulo()->insertRow(5, "Mese", mese_);
    AggiungiControllo(mese_);
    KalInput(0)->KalLenL(4);
    KalInput(0)->KalUppercase(true);
    KalInput(0)->KalAzioni("F5;Lista per codice;F5;True|");
    for (int i : {1, 2, 3, 17}) {
        KalInput(i)->KalTipo(7);
        KalInput(i)->KalLenL(9);
    }
    KalInput(16)->KalTipo(1);
    KalInput(16)->KalLenL(4);
    connect(KalInput(0), &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        if (tasto == "F5") sbListaCodici();
    });
}

// A result of 0 from the picker means a code was chosen. The record is then written directly, so
// the input has to be told through CampoAggiornato; otherwise the focus just returns to the code.
void frmInsModConvBilat::sbListaCodici() {
    toolbox::RecordField* campo = Record() != nullptr ? Record()->Campo("TSCBCOD") : nullptr;
    if (campo == nullptr) return;
    std::string codice = campo->Valore();
    if (fnScegliCodiceTabella("unicaiv1", codice) == 0) {
        campo->ImpostaValore(codice);
        KalInput(0)->CampoAggiornato();
    } else {
        KalInput(0)->setFocus();
    }
}

// An empty code is logged at level 2, the other faults at level 1. Faults are tested in form
// order, because segna keeps just the first input it is given.
void frmInsModConvBilat::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    toolbox::AISRecord& r = *Record();
    auto segna = [&primo](ui::KalInput* in) {
        if (primo == nullptr) primo = in;
    };
    bool meseSegnato = false;
    const std::string codice = r.Campo("TSCBCOD")->Valore();
    if (r.Campo("TSCBCOD")->Vuoto()) {
        log.Aggiungi(2, "Codice: campo obbligatorio");
        segna(KalInput(0));
    } else if (!fnEsisteCausaleConvBilat(codice) && !fnIsCausaleConvBilatSpeciale(codice)) {
        log.Aggiungi(1, "Codice: valore non valido");
        segna(KalInput(0));
    }
    if (r.Campo("TSCBIMP")->Vuoto()) {
        log.Aggiungi(1, "Importo: campo non compilato");
        segna(KalInput(17));
    }
    if (r.Campo("TSCBMESE")->Vuoto()) {
        log.Aggiungi(1, "Mese: campo non compilato");
        meseSegnato = primo == nullptr;
    }
    // With month and year both empty and nothing wrong before them, the month has claimed the
    // focus, so the year is logged without becoming the first fault.
    if (r.Campo("TSCBANNO")->Vuoto()) {
        log.Aggiungi(1, "Anno: campo non compilato");
        if (!meseSegnato) segna(KalInput(16));
    }
    // The month is a list, not an input: when it is the first fault the focus goes to it here.
    if (meseSegnato) {
        if (mese_->isEnabled() && !mese_->isHidden()) mese_->setFocus();
        primo = nullptr;
    }
}

}  // namespace kal::desk::editor
