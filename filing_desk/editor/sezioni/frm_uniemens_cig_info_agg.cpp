#include "filing_desk/editor/sezioni/frm_uniemens_cig_info_agg.hpp"

#include <QFormLayout>
#include <QLabel>

#include "filing_desk/core/codici_campo.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_statica.hpp"

namespace kal::desk::editor {

namespace {

constexpr const char* MESI =
    "1 - Gennaio;1|2 - Febbraio;2|3 - Marzo;3|4 - Aprile;4|5 - Maggio;5|6 - Giugno;6|"
    "7 - Luglio;7|8 - Agosto;8|9 - Settembre;9|10 - Ottobre;10|11 - Novembre;11|"
    "12 - Dicembre;12|";
const ParametroListaCodici CONTESTO = std::string("UniemensCig");

}  // namespace

frmUniemensCigInfoAgg::frmUniemensCigInfoAgg()
    : DialogoRiga("Informazioni aggiuntive",
                  {{"Codice causale", "TRVKINFOCAUS", 0},
                   {"Motivo", "TRVKINFOID", 1},
                   {"Ticket Fondi solidariet\xE0/CIG", "TUKINFOTICKET", 4},
                   {"Anno", "TRVKINFOANNO", 2},
                   {"Importo", "TRVKINFOIMPO", 3},
                   {"BaseRif", "TUKINFOBASERIF", 5}}) {
    lblDescCausale_ = new QLabel(this);
    lblDescCausale_->setObjectName("lblDescCausale");
    Modulo()->insertRow(1, "", lblDescCausale_);
    mese_ = new ui::KalCombo(this);
    mese_->setObjectName("KalCombo");
    mese_->Index(0);
    mese_->KalMacro("TRVKINFOMESE");
    mese_->ElencoVoci(MESI);
    Modulo()->insertRow(5, "Mese", mese_);
    AggiungiControllo(mese_);
    KalInput(0)->KalLenL(4);
    KalInput(0)->KalUppercase(true);
    KalInput(0)->KalAzioni("F5;Lista codici Informazioni aggiuntive;F5;True|");
    KalInput(1)->KalLenL(50);
    KalInput(4)->KalLenL(16);
    KalInput(2)->KalTipo(1);
    KalInput(2)->KalLenL(4);
    for (int i : {3, 5}) {
        KalInput(i)->KalTipo(7);
        KalInput(i)->KalLenL(9);
    }
    connect(KalInput(0), &ui::KalInput::KalChange, this, [this](int) {
        sbAbilitaCampi();
        sbMostraDescrizioneCausale();
    });
    connect(KalInput(0), &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        if (tasto == "F5") sbListaCodici();
    });
}

void frmUniemensCigInfoAgg::ImVar(int32_t modo) {
    imVar_ = modo;
}

void frmUniemensCigInfoAgg::Form_Load() {
    sbAbilitaCampi();
    sbMostraDescrizioneCausale();
}

void frmUniemensCigInfoAgg::sbAbilitaCampi() {
    toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    const bool conCausale = !r->Campo("TRVKINFOCAUS")->Vuoto();
    for (int i : {1, 2, 3, 5})
        KalInput(i)->setEnabled(conCausale);
    mese_->setEnabled(conCausale);
    if (!conCausale)
        for (const char* campo :
             {"TRVKINFOID", "TRVKINFOANNO", "TRVKINFOMESE", "TUKINFOBASERIF", "TRVKINFOIMPO"})
            if (!r->Campo(campo)->Vuoto()) r->Campo(campo)->Svuota();
    KalInput(4)->setEnabled(false);
    // A new row belongs to the element it is opened from.
    if (imVar_ == 0 && elemento_ != nullptr && elemento_->Campo("TUCIDENT") != nullptr)
        r->Campo("TUKINFOTICKET")->ImpostaValore(elemento_->Campo("TUCIDENT")->Valore());
    for (int i : {1, 2, 3, 4, 5})
        KalInput(i)->CampoAggiornato();
    mese_->CampoAggiornato();
}

std::string frmUniemensCigInfoAgg::DescrizioneCausale() const {
    return ui::inAnsi(lblDescCausale_->text());
}

void frmUniemensCigInfoAgg::sbMostraDescrizioneCausale() {
    std::string descrizione;
    const std::string codice = Record() != nullptr ? Record()->Campo("TRVKINFOCAUS")->Valore() : "";
    if (!fnValidazioneValoreCampo("TRVKINFOCAUS", codice, descrizione, CONTESTO))
        descrizione.clear();
    lblDescCausale_->setText(ui::daAnsi(descrizione));
}

void frmUniemensCigInfoAgg::sbListaCodici() {
    if (Record() == nullptr) return;
    ui::VistaStatica lista;
    sbCaricaVistaCodiciCampo("TRVKINFOCAUS", lista, CONTESTO);
    std::string codice = Record()->Campo("TRVKINFOCAUS")->Valore();
    std::string descrizione;
    if (!lista.Mostra(codice, descrizione)) return;
    Record()->Campo("TRVKINFOCAUS")->ImpostaValore(codice);
    KalInput(0)->CampoAggiornato();
    sbAbilitaCampi();
    sbMostraDescrizioneCausale();
}

void frmUniemensCigInfoAgg::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    toolbox::AISRecord& r = *Record();
    bool meseSegnato = false;
    auto segna = [&](ui::KalInput* in) {
        if (primo == nullptr && !meseSegnato) primo = in;
    };
    std::string descrizione;
    if (r.Campo("TRVKINFOCAUS")->Vuoto()) {
        log.Aggiungi(2, "Codice causale: campo obbligatorio");
        segna(KalInput(0));
    } else if (!fnValidazioneValoreCampo("TRVKINFOCAUS", r.Campo("TRVKINFOCAUS")->Valore(),
                                         descrizione, CONTESTO)) {
        log.Aggiungi(1, "Codice causale: valore non valido");
        segna(KalInput(0));
    }
    if (r.Campo("TRVKINFOID")->Vuoto()) {
        log.Aggiungi(2, "Motivo: campo obbligatorio");
        segna(KalInput(1));
    }
    if (r.Campo("TUKINFOTICKET")->Vuoto()) {
        log.Aggiungi(2, "Ticket Fondi solidariet\xE0/CIG: campo obbligatorio");
        segna(KalInput(4));
    }
    if (r.Campo("TRVKINFOANNO")->Vuoto()) {
        log.Aggiungi(2, "Anno: campo obbligatorio");
        segna(KalInput(2));
    }
    if (r.Campo("TRVKINFOMESE")->Vuoto()) {
        log.Aggiungi(2, "Mese: campo obbligatorio");
        meseSegnato = primo == nullptr;
    }
    if (r.Campo("TRVKINFOIMPO")->Vuoto()) {
        log.Aggiungi(2, "Importo: campo obbligatorio");
        segna(KalInput(3));
    }
    // The month is a list, not an input: when it is the first fault the focus goes to it here.
    if (meseSegnato) {
        if (mese_->isEnabled() && !mese_->isHidden()) mese_->setFocus();
        primo = nullptr;
    }
}

}  // namespace kal::desk::editor
