#include "filing_desk/editor/sezioni/cornice_sezione.hpp"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "filing_desk/editor/c_validate.hpp"
#include "platform/core/decimale.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

ControlloDati inputSezione(int indice, const char* campo, const char* etichetta, int tipo,
                           int lunghezza, int riquadro) {
    ControlloDati c;
    c.indice = indice;
    c.campo = campo;
    c.etichetta = etichetta;
    c.tipoInput = tipo;
    c.lunghezza = lunghezza;
    c.riquadro = riquadro;
    c.decimali = 0;
    return c;
}

SectionFrame::SectionFrame(DefinizioneSezione definizione, bool conTmpBrowse)
    : SezioneLavoratore(definizione.classe, conTmpBrowse), definizione_(std::move(definizione)) {
    for (const std::string& nome : definizione_.proprieta)
        dichiaraProprieta(nome);
    colonna_ = new QVBoxLayout(this);
    for (const std::string& didascalia : definizione_.riquadri) {
        auto* riquadro = new QGroupBox(ui::daAnsi(didascalia), this);
        riquadro->setObjectName("Frame");
        new QFormLayout(riquadro);
        colonna_->addWidget(riquadro);
        riquadri_.push_back(riquadro);
    }
    if (*definizione_.testo != '\0' && !riquadri_.empty()) {
        auto* testo = new QLabel(ui::daAnsi(definizione_.testo), riquadri_.front());
        testo->setWordWrap(true);
        static_cast<QFormLayout*>(riquadri_.front()->layout())->addRow(testo);
    }
    for (const ControlloDati& c : definizione_.controlli) {
        QWidget* dove = riquadri_.empty() ? static_cast<QWidget*>(this)
                                          : riquadri_.at(static_cast<std::size_t>(c.riquadro));
        switch (c.tipo) {
            case ControlloDati::Tipo::Input: {
                ui::KalInput* in =
                    aggiungiInput(dove, c.indice, c.campo, c.etichetta, c.azioni, c.aiuto,
                                  c.codiceFiscale);
                in->KalTipo(c.tipoInput);
                in->KalDec(c.decimali);
                if (c.lunghezza > 0) in->KalLenL(c.lunghezza);
                // A value committed may open or close the controls that depend on it.
                connect(in, &ui::KalInput::KalChange, this,
                        [this](int) { IUCGest_sbAbilitaDisabilitaCampi(); });
                break;
            }
            case ControlloDati::Tipo::Display: {
                ui::KalDisplay* d = aggiungiDisplay(dove, c.indice, c.campo, c.etichetta);
                d->KalTipo(c.tipoInput);
                d->KalDec(c.decimali);
                if (c.mappatura > 0) {
                    auto* pulsante = new QPushButton("...", dove);
                    pulsante->setObjectName("cmdDettaglio");
                    pulsante->setProperty("Index", c.indice);
                    pulsante->setToolTip(QString("Dettaglio (Ctrl+F%1)").arg(c.indice + 1));
                    pulsante->setMaximumWidth(30);
                    static_cast<QFormLayout*>(dove->layout())->addRow(pulsante);
                    const int indice = c.indice;
                    connect(pulsante, &QPushButton::clicked, this,
                            [this, indice] { sbApriDettaglioQuadratura(indice); });
                    dettagli_[c.indice] = pulsante;
                }
                break;
            }
            case ControlloDati::Tipo::Check:
                aggiungiCheck(dove, c.indice, c.campo, c.etichetta);
                break;
            case ControlloDati::Tipo::Combo:
                aggiungiCombo(dove, c.indice, c.campo, c.etichetta, c.voci)
                    ->setProperty("KalHelp", QString::fromLatin1(c.aiuto));
                break;
        }
    }
    collegaAiuto();
}

QWidget* SectionFrame::Controllo(ControlloDati::Tipo tipo, int indice) const {
    switch (tipo) {
        case ControlloDati::Tipo::Input:
            return KalInput(indice);
        case ControlloDati::Tipo::Display:
            return KalDisplay(indice);
        case ControlloDati::Tipo::Check:
            return KalCheck(indice);
        case ControlloDati::Tipo::Combo:
            return KalCombo(indice);
    }
    return nullptr;
}

QPushButton* SectionFrame::cmdDettaglio(int indice) const {
    const auto it = dettagli_.find(indice);
    return it != dettagli_.end() ? it->second : nullptr;
}

void SectionFrame::sbApriDettaglioQuadratura(int indice) {
    toolbox::AISRecord* r = IUCGest_Record();
    const ControlloDati* display = nullptr;
    for (const ControlloDati& c : definizione_.controlli)
        if (c.tipo == ControlloDati::Tipo::Display && c.indice == indice && c.mappatura > 0)
            display = &c;
    if (r == nullptr || display == nullptr) return;
    const std::string p = definizione_.prefissoChiave;
    DettaglioMappatura d;
    d.record = r;
    d.recordMTele = recordProprieta("RecordMTele");
    d.anno = static_cast<int16_t>(intero((p + "ANNO").c_str()));
    d.mese = static_cast<int16_t>(intero((p + "MESE").c_str()));
    d.codiceFiscale = valore((p + "CFDIP").c_str());
    d.matricolaInps = valore((p + "MATRINPS").c_str());
    d.codiceMappatura = static_cast<int16_t>(display->mappatura);
    d.codiceAzienda = codiceAzienda();
    d.contesto = IUCGest_ClsChildApp();
    d.guida = IUCGest_HtmlHelp();
    std::string totale;
    if (!fnApriDettaglioMappatura(d, totale)) return;
    // The total travels as the stored bytes of a 7-byte decimal, never through a code page.
    toolbox::RecordField* f = r->Campo(display->campo);
    if (f == nullptr || totale.size() != static_cast<std::size_t>(f->Lunghezza())) return;
    f->ImpostaDecimale(core::Dec::carica(totale.data(), f->Lunghezza()));
    if (auto* legato = dynamic_cast<ui::ControlloCampo*>(KalDisplay(indice)))
        legato->CampoAggiornato();
    if (OspiteSezioni* o = ospite()) o->sbQuadratura_FunzioneRicalcolo();
}

bool SectionFrame::tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) {
    if ((modificatori & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) !=
            Qt::ControlModifier ||
        dettagli_.empty() || codiceTasto < 112 || codiceTasto > 123)
        return false;
    QPushButton* pulsante = cmdDettaglio(codiceTasto - 112);
    if (pulsante == nullptr) return false;
    if (pulsante->isEnabled()) sbApriDettaglioQuadratura(codiceTasto - 112);
    return true;
}

void SectionFrame::Show() {
    IUCGest_sbAbilitaDisabilitaCampi();
    if (IUCGest_Record() != nullptr) IUCGest_Record()->IsChanged(false);
}

void SectionFrame::IUCGest_sbAbilitaDisabilitaCampi() {
    for (const ControlloDati& c : definizione_.controlli) {
        if (*c.apertoSe == '\0') continue;
        QWidget* controllo = Controllo(c.tipo, c.indice);
        const bool aperto = !vuoto(c.apertoSe);
        if (!aperto && IUCGest_Record() != nullptr && !vuoto(c.campo)) {
            imposta(IUCGest_Record(), c.campo, "");
            if (auto* legato = dynamic_cast<ui::ControlloCampo*>(controllo))
                legato->CampoAggiornato();
        }
        if (controllo != nullptr) controllo->setEnabled(aperto);
    }
    sbAbilitaCampiSezione();
}

std::string SectionFrame::fnTestoErrore(const std::string& etichetta,
                                        const std::string& difetto) const {
    return etichetta + " (Denunce individuali - Dati retributivi - " + definizione_.didascalia +
           "): " + difetto;
}

bool SectionFrame::IUCGest_Validate(cValidate& cVal) {
    confermaCampoAttivo();
    if (definizione_.soloMeseCorrente && PeriodoSezione() != 0) return true;
    bool valido = true;
    bool unoPieno = false;
    for (const ObbligoDati& o : definizione_.obblighi)
        unoPieno = unoPieno || !vuoto(o.campo);
    if (!(definizione_.almenoUno && unoPieno)) {
        for (const ObbligoDati& o : definizione_.obblighi) {
            if (*o.soloSePieno != '\0' && vuoto(o.soloSePieno)) continue;
            if (!vuoto(o.campo)) continue;
            errore(cVal, valido, o.livello, fnTestoErrore(o.etichetta, "campo obbligatorio"),
                   Controllo(o.tipo, o.indice), -1);
        }
    }
    // The section's own rules run even after a missing value, so that every fault is listed.
    if (!fnControlliSezione(cVal)) valido = false;
    return valido;
}

}  // namespace kal::desk::editor
