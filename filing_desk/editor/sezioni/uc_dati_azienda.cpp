#include "filing_desk/editor/sezioni/uc_dati_azienda.hpp"

#include <QFormLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <cmath>

#include "filing_desk/core/tabelle_dma.hpp"
#include "filing_desk/editor/c_listener.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/vista_tabella.hpp"

namespace kal::desk::editor {

namespace {

constexpr const char* AZIONE_F5 = "F5;Lista per codice;F5;True|";
constexpr int RIGHE_CARATTERISTICHE = 4;
// Inputs of the section by their place in its array.
constexpr int INPUT_CAP = 0;
constexpr int INPUT_ISTAT = 1;

ui::CellaSpread cellaTesto(const std::string& campo, int caratteri) {
    ui::CellaSpread c;
    c.KalMacro = campo;
    c.proprieta["KalLenL"] = std::to_string(caratteri);
    c.proprieta["KalTipo"] = "0";
    return c;
}

int16_t argomento(const std::string& testo) {
    try {
        return static_cast<int16_t>(std::lround(std::stod(testo)));
    } catch (...) {
        return 0;
    }
}

}  // namespace

ucDatiAzienda::ucDatiAzienda() : SezioneLavoratore("ucDatiAzienda", false) {
    dichiaraProprieta("Tipo");
    auto* colonna = new QVBoxLayout(this);
    auto* corpo = new QWidget(this);
    modulo_ = new QFormLayout(corpo);
    colonna->addWidget(corpo);
    colonna->addStretch();
    aggiungiDisplay(corpo, 0, "ATCODFIS", "Codice fiscale");
    aggiungiDisplay(corpo, 1, "ATRAG", "Ragione sociale");
    aggiungiDisplay(corpo, 2, "ATMATRINPS", "Matricola INPS");
    ui::KalInput* cap = aggiungiInput(corpo, INPUT_CAP, "ATCAP", "CAP");
    cap->KalTipo(0);
    cap->KalLenL(5);
    ui::KalInput* istat = aggiungiInput(corpo, INPUT_ISTAT, "ATISTAT", "Codice ISTAT", AZIONE_F5);
    istat->KalTipo(0);
    istat->KalLenL(6);
    connect(istat, &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        if (tasto == "F5") sbListaIstat();
    });

    griglia_ = new ui::KalSpread(corpo);
    griglia_->setObjectName("KalSpread");
    for (int r = 1; r <= RIGHE_CARATTERISTICHE; ++r) {
        griglia_->DefinisciCella(1, r, ui::CellaSpread{});
        griglia_->DefinisciCella(2, r, cellaTesto("ATCODAUT" + std::to_string(r), 16));
        griglia_->DefinisciCella(3, r, cellaTesto("ATCSC" + std::to_string(r), 6));
    }
    griglia_->setHorizontalHeaderLabels({"Caratteristica", "Codice autorizzazione", "C.S.C."});
    griglia_->verticalHeader()->hide();
    griglia_->setColumnWidth(0, 140);
    griglia_->setColumnWidth(1, 160);
    griglia_->setColumnWidth(2, 80);
    // The grid is as tall and wide as its four rows and three columns.
    griglia_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    griglia_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    sbScriviCaratteristiche();
    // The help topic of the cell taking the focus.
    connect(griglia_, &QTableWidget::currentCellChanged, this, [this](int riga, int colonnaCella,
                                                                      int, int) {
        if (listener() == nullptr || IUCGest_HtmlHelp() == nullptr) return;
        const ui::CellaSpread* c = griglia_->FieldFromCoords(colonnaCella + 1, riga + 1);
        const std::string aiuto = c != nullptr ? c->KalControlProperty("KalHelp") : std::string();
        listener()->RefreshHelp(IUCGest_HtmlHelp()->file, argomento(aiuto), NomeClasse());
    });
    modulo_->addRow(griglia_);
    collegaAiuto();
}

void ucDatiAzienda::sbScriviCaratteristiche() {
    // The first column is fixed text: the grid's refresh leaves its cells empty.
    for (int r = 1; r <= RIGHE_CARATTERISTICHE; ++r) {
        auto* elemento = new QTableWidgetItem(QString("Contributiva n. %1").arg(r));
        elemento->setFlags(Qt::ItemIsEnabled);
        const bool bloccati = griglia_->blockSignals(true);
        griglia_->setItem(r - 1, 0, elemento);
        griglia_->blockSignals(bloccati);
    }
}

void ucDatiAzienda::Show() {
    IUCGest_sbAbilitaDisabilitaCampi();
    if (listener() != nullptr) listener()->AferShow(NomeClasse());
}

QWidget* ucDatiAzienda::campoRiga(const char* campo) const {
    const std::string c = campo;
    if (c == "ATCODFIS") return KalDisplay(0);
    if (c == "ATRAG") return KalDisplay(1);
    if (c == "ATMATRINPS") return KalDisplay(2);
    if (c == "ATCAP") return KalInput(INPUT_CAP);
    if (c == "ATISTAT") return KalInput(INPUT_ISTAT);
    if (c == "KalSpread") return griglia_;
    return nullptr;
}

bool ucDatiAzienda::RigaVisibile(const char* campo) const {
    QWidget* w = campoRiga(campo);
    if (w == nullptr) return false;
    int riga = -1;
    QFormLayout::ItemRole ruolo{};
    modulo_->getWidgetPosition(w, &riga, &ruolo);
    return riga >= 0 && modulo_->isRowVisible(riga);
}

int ucDatiAzienda::PosizioneRiga(const char* campo) const {
    QWidget* w = campoRiga(campo);
    int riga = -1;
    QFormLayout::ItemRole ruolo{};
    if (w != nullptr) modulo_->getWidgetPosition(w, &riga, &ruolo);
    return riga;
}

void ucDatiAzienda::IUCGest_sbAbilitaDisabilitaCampi() {
    const std::string tipo = Tipo();
    const bool dipendenti = tipo == "D" || tipo == "A";
    const bool collaboratori = tipo == "C" || tipo == "P";
    if (!dipendenti && !collaboratori && tipo != "I") return;
    // The postal code takes the place of the INPS position for collaborators and payees, and
    // goes back under it for the other kinds.
    QWidget* cap = KalInput(INPUT_CAP);
    const int posto = collaboratori ? 2 : 3;
    if (PosizioneRiga("ATCAP") != posto) {
        QFormLayout::TakeRowResult presa = modulo_->takeRow(cap);
        QWidget* etichetta = presa.labelItem != nullptr ? presa.labelItem->widget() : nullptr;
        delete presa.labelItem;
        delete presa.fieldItem;
        modulo_->insertRow(posto, etichetta, cap);
    }
    auto mostra = [this](const char* campo, bool visibile) {
        if (QWidget* w = campoRiga(campo)) modulo_->setRowVisible(w, visibile);
    };
    mostra("ATMATRINPS", dipendenti);
    mostra("KalSpread", dipendenti);
    mostra("ATCAP", collaboratori);
    mostra("ATISTAT", collaboratori);
}

void ucDatiAzienda::IUCGest_Refresh() {
    IUCGest_sbAbilitaDisabilitaCampi();
    griglia_->Aggiorna();
    sbScriviCaratteristiche();
}

void ucDatiAzienda::IUCGest_sbAttachDetachCtls(bool bAttach) {
    SezioneLavoratore::IUCGest_sbAttachDetachCtls(bAttach);
    sbScriviCaratteristiche();
}

void ucDatiAzienda::IUCGest_TerminaUSC() {
    griglia_->Aggancia(nullptr);
    sbScriviCaratteristiche();
    SezioneLavoratore::IUCGest_TerminaUSC();
}

bool ucDatiAzienda::IUCGest_Validate(cValidate& cVal) {
    confermaCampoAttivo();
    const std::string tipo = Tipo();
    if (tipo != "C" && tipo != "P") return true;
    const std::string istat = valore("ATISTAT");
    std::string testo;
    if (istat.find_first_not_of(' ') == std::string::npos)
        testo = "Codice ISTAT (Dati azienda): campo obbligatorio";
    else if (!fnEsisteCodiceCoef07(istat))
        testo = "Codice ISTAT (Dati azienda): codice inesistente";
    else
        return true;
    bool valido = true;
    errore(cVal, valido, 1, testo, KalInput(INPUT_ISTAT), -1);
    return valido;
}

QWidget* ucDatiAzienda::controlloDelCampo(const std::string& campo) const {
    return campoRiga(campo.c_str());
}

void ucDatiAzienda::sbListaIstat() {
    ui::KalInput* in = KalInput(INPUT_ISTAT);
    toolbox::RecordField* f =
        IUCGest_Record() != nullptr ? IUCGest_Record()->Campo("ATISTAT") : nullptr;
    if (f == nullptr) return;
    std::string buffer(512, ' ');
    const std::string attuale = f->Valore().substr(0, 6);
    buffer.replace(0, attuale.size(), attuale);
    ui::VistaTabella vista;
    vista.ImpostaTitolo("Codici ISTAT");
    vista.AggiungiColonna("Codice", "Codice", 0, 0, 6, 8);
    if (vista.Mostra("unico7v1", env::percorsoReale("/usr/base/coef07"), buffer, "", 1) == 0 &&
        buffer.size() >= 6) {
        f->ImpostaValore(buffer.substr(0, 6));
        return;
    }
    in->setFocus();
}

}  // namespace kal::desk::editor
