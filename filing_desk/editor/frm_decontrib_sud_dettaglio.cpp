#include "filing_desk/editor/frm_decontrib_sud_dettaglio.hpp"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "filing_desk/core/periodi_esposizione.hpp"
#include "filing_desk/editor/frm_dec_sud_altri_incentivi.hpp"
#include "filing_desk/editor/frm_esonero_dettaglio.hpp"
#include "filing_desk/editor/frm_quadratura_azi.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_label.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace {

constexpr const char* DIDASCALIA = "Dettaglio decontribuzione SUD";

// An amount on 9 characters with its cents, or a rate with 4 decimals.
class DisplayValore : public ui::KalDisplay {
  public:
    DisplayValore(bool aliquota, QWidget* genitore)
        : ui::KalDisplay(genitore), aliquota_(aliquota) {}
    void CampoAggiornato() override {
        const toolbox::RecordField* f = campo();
        if (f == nullptr) return;
        setText(aliquota_ ? QString::fromStdString(f->Decimale().testo(4))
                          : ui::daAnsi(fnImportoQuadraturaVisto(f->Decimale(), false)));
    }

  private:
    bool aliquota_;
};

struct RigaDesu {
    const char* didascalia;
    const char* campo;
    const char* ratei;  // the thirteenth-month part, or null
    const char* segno;
    bool aliquota;
};
const RigaDesu righe[] = {
    {"Imponibile INPS", "TR2DSUDIMPO", "TR2DSUDIMPO_R", "", false},
    {"% totale", "TR2DSUDPERCTOT", nullptr, "", true},
    {"% IVS ex Enpals lorda", "TRRPERCIVS", nullptr, "", true},
    {"Contributo totale", "TR2DSUDCONTOT", "TR2DSUDCONTOT_R", "-", false},
    {"Contributi c/dipendente", "TR2DSUDCONDIP", "TR2DSUDCONDIP_R", "-", false},
    {"Contributo fondi solidariet\xE0/residuali", "TR2DSUDFONRES", "TR2DSUDFONRES_R", "-", false},
    {"Contributo Add.ASpI/NASpI art.25 L.845/78 (fondi interprofessionali)", "TR2DSUDCONADD",
     "TR2DSUDCONADD_R", "-", false},
    {"Contributo su integrazione c/azienda per maternit\xE0", "TR2DSUDDETMAT", nullptr, "-", false},
    {"Misure compensative", "TR2DSUDMISCOMP", "TR2DSUDMISCOM_R", "=", false},
    {"Contribuzione piena azienda", "DSP_SUBTOT1", nullptr, "-", false},
    {"Altri incentivi", "TR2DSUDALTINCEN", "TR2DSUDALTINC_R", "=", false},
    {"Contribuzione netta azienda", "DSP_SUBTOT2", nullptr, "", false},
    {"Decontribuzione SUD (30% contribuzione netta azienda)", "TR2DSUDPERC30", nullptr, "", false},
};

core::Dec valore(const toolbox::AISRecord* r, const char* campo) {
    const toolbox::RecordField* f = r != nullptr ? r->Campo(campo) : nullptr;
    return f != nullptr ? f->Decimale() : core::Dec();
}

}  // namespace

frmDecontribSud_Dettaglio::frmDecontribSud_Dettaglio(QWidget* genitore) : QDialog(genitore) {
    setObjectName("frmDecontribSud_Dettaglio");
    setWindowTitle(DIDASCALIA);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* cornice = new QFrame(this);
    cornice->setObjectName("Frame1");
    cornice->setFrameShape(QFrame::StyledPanel);
    auto* griglia = new QGridLayout(cornice);
    int r = 0;
    for (const RigaDesu& riga : righe) {
        if (std::string(riga.campo).rfind("DSP_", 0) == 0) {
            // A rule above each subtotal.
            auto* linea = new QFrame(cornice);
            linea->setFrameShape(QFrame::HLine);
            griglia->addWidget(linea, r++, 1);
        }
        auto* etichetta = new ui::KalLabel(ui::daAnsi(riga.didascalia), cornice);
        etichetta->setObjectName("KalLabel");
        griglia->addWidget(etichetta, r, 0);
        auto* d = new DisplayValore(riga.aliquota, cornice);
        d->setObjectName("KalDisplay");
        d->KalMacro(riga.campo);
        d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        d->setMinimumWidth(110);
        etichetta->KalControl(d);
        display_[riga.campo] = d;
        griglia->addWidget(d, r, 1);
        if (*riga.segno != '\0') griglia->addWidget(new QLabel(riga.segno, cornice), r, 2);
        if (riga.ratei != nullptr) {
            auto* di = new QLabel("di cui ratei 13^", cornice);
            auto* dr = new DisplayValore(false, cornice);
            dr->setObjectName("KalDisplay");
            dr->KalMacro(riga.ratei);
            dr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            dr->setMinimumWidth(110);
            display_[riga.ratei] = dr;
            griglia->addWidget(di, r, 3);
            griglia->addWidget(dr, r, 4);
            colonnaRatei_.push_back(di);
            colonnaRatei_.push_back(dr);
        }
        if (std::string(riga.campo) == "TR2DSUDALTINCEN") {
            cmdDettaglioIncentivi_ = new QPushButton("&Altri incentivi", cornice);
            cmdDettaglioIncentivi_->setObjectName("cmdDettaglioIncentivi");
            griglia->addWidget(cmdDettaglioIncentivi_, r, 0, Qt::AlignLeft);
            connect(cmdDettaglioIncentivi_, &QPushButton::clicked, this,
                    [this] { sbApriAltriIncentivi(); });
        }
        ++r;
    }
    layout->addWidget(cornice);
    cmdOK_ = new QPushButton("OK", this);
    cmdOK_->setObjectName("cmdOK");
    layout->addWidget(cmdOK_, 0, Qt::AlignRight);
    connect(cmdOK_, &QPushButton::clicked, this, [this] { accept(); });
}

frmDecontribSud_Dettaglio::~frmDecontribSud_Dettaglio() {
    sbCollegaControlli(false);
}

void frmDecontribSud_Dettaglio::Prepara() {
    if (preparato_) return;
    preparato_ = true;
    subtotali_ = fnRecordSubtotali();
    sbCalcolaSubtotali();
    sbCollegaControlli(true);
    sbNascondiColonnaRatei();
    adjustSize();
    if (const QScreen* schermo = QApplication::primaryScreen()) {
        const QRect area = schermo->geometry();
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
}

void frmDecontribSud_Dettaglio::showEvent(QShowEvent* evento) {
    Prepara();
    QDialog::showEvent(evento);
}

void frmDecontribSud_Dettaglio::sbCalcolaSubtotali() {
    const core::Dec altri = valore(teleR2_, "TR2DSUDALTINCEN");
    cmdDettaglioIncentivi_->setEnabled(altri > core::Dec());
    const core::Dec piena = valore(teleR2_, "TR2DSUDCONTOT") - valore(teleR2_, "TR2DSUDCONDIP") -
                            valore(teleR2_, "TR2DSUDFONRES") - valore(teleR2_, "TR2DSUDCONADD") -
                            valore(teleR2_, "TR2DSUDDETMAT") - valore(teleR2_, "TR2DSUDMISCOMP");
    subtotali_->Campo("DSP_SUBTOT1")->ImpostaDecimale(piena);
    subtotali_->Campo("DSP_SUBTOT2")->ImpostaDecimale(piena - altri);
    if (mtele_ != nullptr &&
        fnIsPeriodoDaLuglio2022(
            static_cast<int16_t>(pds::intero(mtele_->Buffer(), pds::mtele::MTMESE)),
            static_cast<int16_t>(pds::intero(mtele_->Buffer(), pds::mtele::MTANNO))))
        setWindowTitle(QString(DIDASCALIA) + " DESU");
}

void frmDecontribSud_Dettaglio::sbCollegaControlli(bool collega) {
    if (!collega && !collegato_) return;
    collegato_ = collega;
    for (auto& [nome, d] : display_) {
        if (!collega) {
            d->Aggancia(nullptr);
            continue;
        }
        for (toolbox::AISRecord* r : {teleR_, teleR2_, subtotali_.get()})
            if (r != nullptr && d->Aggancia(r)) break;
    }
}

// The thirteenth-month accruals were declared apart only in December 2020.
void frmDecontribSud_Dettaglio::sbNascondiColonnaRatei() {
    const bool dicembre2020 = mtele_ != nullptr &&
                              pds::intero(mtele_->Buffer(), pds::mtele::MTANNO) == 2020 &&
                              pds::intero(mtele_->Buffer(), pds::mtele::MTMESE) == 12;
    for (QWidget* w : colonnaRatei_)
        w->setVisible(dicembre2020);
}

bool frmDecontribSud_Dettaglio::ColonnaRateiVisibile() const {
    return !colonnaRatei_.empty() && !colonnaRatei_.front()->isHidden();
}

ui::KalDisplay* frmDecontribSud_Dettaglio::Display(const std::string& campo) const {
    const auto i = display_.find(campo);
    return i == display_.end() ? nullptr : i->second;
}

core::Dec frmDecontribSud_Dettaglio::Subtotale(int quale) const {
    return valore(subtotali_.get(), quale == 1 ? "DSP_SUBTOT1" : "DSP_SUBTOT2");
}

void frmDecontribSud_Dettaglio::done(int esito) {
    sbCollegaControlli(false);
    QDialog::done(esito);
}

void frmDecontribSud_Dettaglio::keyReleaseEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_F1) {
        sbMostraGuidaControllo(guida_, QApplication::focusWidget());
        evento->accept();
        return;
    }
    QDialog::keyReleaseEvent(evento);
}

void frmDecontribSud_Dettaglio::sbApriAltriIncentivi() {
    frmDecSudAltriIncentivi altri(this);
    altri.Record(mtele_);
    altri.ChildApp(contesto_);
    altri.Pds(pds_);
    altri.CodiceAzienda(codiceAzienda_);
    altri.CodiceDM("ACAS");
    altri.HtmlHelp(guida_);
    altri.Carica();
    eseguiDialogoEsoneri(altri);
}

}  // namespace kal::desk::editor
