#include "filing_desk/editor/sezioni/frm_esonero190_dettaglio.hpp"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "filing_desk/editor/guida_html.hpp"
#include "platform/core/decimale.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace {

constexpr int DECIMALE = 7;
constexpr int TIPO_DECIMALE = static_cast<int>(toolbox::TipoRecordField::Decimale);
// Rows whose place in the window the kinds of exemption change.
constexpr int RIGA_INAIL = 8;
constexpr int RIGA_MISURE = 9;
constexpr int RIGA_MATERNITA = 10;
constexpr int RIGA_SUBTOTALE = 11;
constexpr int RIGA_TOTALE = 12;

struct DefinizioneRiga {
    const char* didascalia;
    const char* campo;
    const char* segno;
};
constexpr std::array<DefinizioneRiga, 12> RIGHE = {{
    {"Imponibile INPS", "TRRIMPONIB_C", ""},
    {"% totale", "TRRPERCTOT", ""},
    {"% IVS ex Enpals lorda", "TRRPERCIVS", ""},
    {"Contributo totale", "TRESO190DETTOT", "-"},
    {"Contributi c/dipendente", "TRESO190DETDIP", "-"},
    {"Contributo fondi solidariet\xE0/residuali", "TRESO190DETRES", "-"},
    {"Contributo Add.ASpI/NASpI art.25 L.845/78 (fondi interprofessionali)", "TRESO190DETCIGS",
     "-"},
    {"Contribuzione INAIL", "TR2ESO190DETINA", "-"},
    {"Misure compensative", "TRESO190DETTES", "-"},
    {"Contributo su integrazione c/azienda per maternit\xE0", "TRESO190DETMAT", "="},
    {"Contributi azienda", "DSP_SUBTOT", ""},
    {"Contributi azienda", "TRESO190AZI", ""},
}};

// An amount of a record by name: zero when the record or the field is missing.
core::Dec importo(const toolbox::AISRecord* r, const char* campo) {
    const toolbox::RecordField* f = r != nullptr ? r->Campo(campo) : nullptr;
    return f != nullptr ? f->Decimale() : core::Dec{};
}

long intero(const toolbox::AISRecord* r, const char* campo) {
    const toolbox::RecordField* f = r != nullptr ? r->Campo(campo) : nullptr;
    return f != nullptr ? f->Intero() : 0;
}

std::string testo(const toolbox::AISRecord* r, const char* campo) {
    const toolbox::RecordField* f = r != nullptr ? r->Campo(campo) : nullptr;
    return f != nullptr ? f->Valore() : std::string();
}

}  // namespace

frmEsonero190_Dettaglio::frmEsonero190_Dettaglio(QWidget* genitore) : QDialog(genitore) {
    setObjectName("frmEsonero190_Dettaglio");
    setWindowTitle("Dettaglio contributi azienda");
    setModal(true);
    auto* esterno = new QVBoxLayout(this);
    auto* cornice = new QFrame(this);
    cornice->setObjectName("Frame");
    cornice->setFrameShape(QFrame::StyledPanel);
    auto* colonna = new QVBoxLayout(cornice);
    for (std::size_t i = 0; i < RIGHE.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        if (n == RIGA_SUBTOTALE) {
            auto* linea = new QFrame(cornice);
            linea->setObjectName("Line1");
            linea->setFrameShape(QFrame::HLine);
            colonna->addWidget(linea);
        }
        Riga r;
        r.cornice = new QFrame(cornice);
        auto* fila = new QHBoxLayout(r.cornice);
        fila->setContentsMargins(0, 0, 0, 0);
        r.didascalia = new QLabel(ui::daAnsi(RIGHE[i].didascalia), r.cornice);
        r.didascalia->setObjectName("KalLabel");
        r.importo = new ui::KalDisplay(r.cornice);
        r.importo->setObjectName("KalDisplay");
        r.importo->KalMacro(RIGHE[i].campo);
        r.importo->setFrameShape(QFrame::StyledPanel);
        r.importo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        r.importo->setFixedWidth(120);
        r.segno = new QLabel(QString::fromLatin1(RIGHE[i].segno), r.cornice);
        r.segno->setFixedWidth(12);
        fila->addWidget(r.didascalia, 1);
        fila->addWidget(r.importo);
        fila->addWidget(r.segno);
        colonna->addWidget(r.cornice);
        righe_.push_back(r);
    }
    fraContribInail_ = righe_[RIGA_INAIL - 1].cornice;
    fraContribInail_->setObjectName("fraContribInail");
    fraEsoBiennale_ = righe_[RIGA_SUBTOTALE - 1].cornice;
    fraEsoBiennale_->setObjectName("fraEsoBiennale");
    fraTotale_ = righe_[RIGA_TOTALE - 1].cornice;
    fraTotale_->setObjectName("fraTotale");
    esterno->addWidget(cornice);
    cmdOK_ = new QPushButton("OK", this);
    cmdOK_->setObjectName("cmdOK");
    esterno->addWidget(cmdOK_, 0, Qt::AlignRight);
    connect(cmdOK_, &QPushButton::clicked, this, [this] { accept(); });

    locale_ = std::make_unique<toolbox::AISRecord>(2 * DECIMALE);
    locale_->AggiungiCampo("DSP_SUBTOT", TIPO_DECIMALE, 0, DECIMALE, 12, 2);
    locale_->AggiungiCampo("DSP_50PERC", TIPO_DECIMALE, DECIMALE, DECIMALE, 12, 2);
    locale_->Svuota();
}

frmEsonero190_Dettaglio::~frmEsonero190_Dettaglio() {
    sbCollegaControlli(false);
}

bool frmEsonero190_Dettaglio::RigaVisibile(int riga) const {
    return !righe_.at(static_cast<std::size_t>(riga - 1)).cornice->isHidden();
}

void frmEsonero190_Dettaglio::Form_Load() {
    sbImpostaDettaglio();
    sbCollegaControlli(true);
    adjustSize();
}

void frmEsonero190_Dettaglio::sbImpostaDettaglio() {
    const int k = static_cast<int>(intero(record_, "TRTIPOESONERO"));
    bool nascondiSubtotale = true;
    Riga& totale = righe_[RIGA_TOTALE - 1];
    if (k == 2) {
        totale.didascalia->setText("40% contributi azienda");
        nascondiSubtotale = false;
    } else if (k == 6) {
        totale.importo->KalMacro("TRESOTRASIMP");
        totale.didascalia->setText("80% contributi azienda");
        nascondiSubtotale = false;
    } else if (k == 18 || k == 19) {
        totale.didascalia->setText(totale.didascalia->text().replace("azienda", "totali"));
        setWindowTitle(windowTitle().replace("azienda", "totali"));
    } else if (testo(record_, "TR50CONAZIFLAG") == "S") {
        if (k == 11 || k == 13 || k == 15 || k == 23) {
            // Half of the employer contribution, rounded in the company's currency of the year.
            totale.importo->KalMacro("DSP_50PERC");
            core::Dec meta =
                core::Dec::dividi(importo(record_, "TRESO190AZI") * core::Dec::daIntero(50),
                                  core::Dec::daIntero(100));
            int euro = 1;
            labor::svc4::fnSettaGestioneEuro_LireW32(
                codiceAzienda_, static_cast<int>(intero(record_, "TRANNO")), &euro);
            char grezzo[DECIMALE];
            meta.salva(grezzo, DECIMALE);
            labor::svc4::fnArrotondLire_EuroW32(grezzo, 0, euro);
            locale_->Campo("DSP_50PERC")->ImpostaDecimale(core::Dec::carica(grezzo, DECIMALE));
        }
        totale.didascalia->setText("50% contributi azienda");
        nascondiSubtotale = false;
    }
    // INAIL counts only for the kinds whose exemption takes it in.
    if (k != 35 && k != 37) fraContribInail_->hide();
    if (nascondiSubtotale) {
        fraEsoBiennale_->hide();
        return;
    }
    if (k == 6) {
        // The maternity row goes; the column still ends with "=".
        righe_[RIGA_MATERNITA - 1].cornice->hide();
        righe_[RIGA_MISURE - 1].segno->setText(righe_[RIGA_MATERNITA - 1].segno->text());
    }
    // Every amount is subtracted, whatever row is hidden.
    core::Dec subtotale = importo(record_, "TRESO190DETTOT");
    for (const char* campo : {"TRESO190DETDIP", "TRESO190DETRES", "TRESO190DETCIGS"})
        subtotale -= importo(record_, campo);
    subtotale -= importo(recordTelR2_, "TR2ESO190DETINA");
    for (const char* campo : {"TRESO190DETTES", "TRESO190DETMAT"})
        subtotale -= importo(record_, campo);
    locale_->Campo("DSP_SUBTOT")->ImpostaDecimale(subtotale);
}

void frmEsonero190_Dettaglio::sbCollegaControlli(bool collega) {
    for (Riga& r : righe_) {
        if (!collega) {
            r.importo->Aggancia(nullptr);
            continue;
        }
        // Each amount shows the field of whichever record holds it; one none holds stays empty.
        for (toolbox::AISRecord* record : {record_, recordTelR2_, locale_.get()})
            if (record != nullptr && r.importo->Aggancia(record)) break;
    }
}

void frmEsonero190_Dettaglio::keyReleaseEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_F1) sbMostraGuidaControllo(guida_, QApplication::focusWidget());
    QDialog::keyReleaseEvent(evento);
}

void frmEsonero190_Dettaglio::done(int esito) {
    sbCollegaControlli(false);
    QDialog::done(esito);
}

}  // namespace kal::desk::editor
