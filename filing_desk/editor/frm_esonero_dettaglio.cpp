#include "filing_desk/editor/frm_esonero_dettaglio.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "filing_desk/core/conferma_controllo.hpp"
#include "filing_desk/editor/frm_dec_sud_altri_incentivi.hpp"
#include "filing_desk/editor/frm_quadratura_azi.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_label.hpp"
#include "platform/ui/misure_twips.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {

namespace {

constexpr int DECIMALE = 7;
constexpr int IMPORTO = static_cast<int>(toolbox::TipoRecordField::Importo);

std::function<void(QDialog&)>& esecuzione() {
    static std::function<void(QDialog&)> esegui;
    return esegui;
}

// An amount shown with its cents, thousands points and decimal comma; zero shows 0,00.
class DisplayImporto : public ui::KalDisplay {
  public:
    using ui::KalDisplay::KalDisplay;
    void CampoAggiornato() override {
        const toolbox::RecordField* f = campo();
        if (f != nullptr) setText(ui::daAnsi(fnImportoQuadraturaVisto(f->Decimale(), false)));
    }
};

// An editable amount shown with two decimals; what the user types goes to the field as it is.
class InputImporto : public ui::KalInput {
  public:
    using ui::KalInput::KalInput;
    void CampoAggiornato() override {
        ui::KalInput::CampoAggiornato();
        const toolbox::RecordField* f = campo();
        if (f != nullptr) setText(QString::fromStdString(f->Decimale().testo(2)));
    }
};

// A row of the frame: its label, its value (an editable input or a display, by its index in its
// array), the bound field and the operator that tells how the rows combine.
struct RigaEsonero {
    int etichetta;
    const char* didascalia;
    int valore;
    bool editabile;
    const char* campo;
    const char* operatore;
};

// The rows of the art. 3 form; the others differ as told by `righe`.
constexpr int RIGA_ALTRI_INCENTIVI = 11;
constexpr int RIGA_UTILIZZATO = 6;

std::vector<RigaEsonero> righe(FamigliaEsonero famiglia) {
    const RigaEsonero inizio[] = {
        {0, "Contributo totale", 0, false, "TDADETCONTOT", "-"},
        {1, "Contributi c/dipendente", 1, false, "TDADETCONDIP", "-"},
        {2, "Contributo fondi solidariet\xE0/residuali", 2, false, "TDADETCONFS", "-"},
        {3, "Contributo Add.ASpI/NASpI art.25 L.845/78 (fondi interprofessionali)", 3, false,
         "TDADETCONADD", "-"}};
    const RigaEsonero inail{10, "Contribuzione INAIL", 8, false, "TDADETCONINAIL", "-"};
    const RigaEsonero fine[] = {
        {9, "Misure compensative", 9, false, "TDADETMISCOMP", "="},
        {4, "Contribuzione piena azienda", 4, false, "DSP_SUBTOT1", "-"},
        {RIGA_ALTRI_INCENTIVI, "Altri incentivi", 11, false, "TDADETALTINC", "="},
        {7, "Contribuzione netta azienda", 7, false, "DSP_SUBTOT2", ""},
        {RIGA_UTILIZZATO, "Esonero utilizzato", 6, famiglia == FamigliaEsonero::L238,
         "TDADETESOUTI", ""},
        {8, "Esonero residuo", 8, true, "TDADETESORES", ""},
        {5, "Esonero non utilizzabile", 5, false, "TDADETESOUTINO", ""}};
    if (famiglia == FamigliaEsonero::DL104_88)
        return {
            {0, "Contributo totale", 0, false, "TDADETCONTOT", "-"},
            {2, "Contributo fondi solidariet\xE0/residuali", 2, false, "TDADETCONFS", "-"},
            {9, "Misure compensative", 9, false, "TDADETMISCOMP", "="},
            {4, "Contribuzione piena azienda", 4, false, "DSP_SUBTOT1", "-"},
            {RIGA_ALTRI_INCENTIVI, "Altri incentivi", 11, false, "TDADETALTINC", "="},
            {7, "Contribuzione netta azienda", 7, false, "DSP_SUBTOT2", ""},
            {RIGA_UTILIZZATO, "Esonero utilizzato - anno 2020 (L233) o (L235)", 6, false,
             "TDADETESOUTI", ""},
            {8, "Esonero residuo - anno 2020", 8, true, "TDADETESORES", ""},
            {12, "Esonero utilizzato - anno 2021 (L234) o (L236)", 12, false, "TDADETESOUTI2", ""},
            {13, "Esonero residuo - anno 2021", 13, true, "TDADETESORES2", ""},
            {5, "Esonero utilizzato ad oggi", 5, false, "TDADETESOUTINO", ""}};
    std::vector<RigaEsonero> r(std::begin(inizio), std::end(inizio));
    if (famiglia != FamigliaEsonero::DL104) r.push_back(inail);
    r.insert(r.end(), std::begin(fine), std::end(fine));
    return r;
}

const char* didascaliaProgetto(FamigliaEsonero famiglia) {
    switch (famiglia) {
        case FamigliaEsonero::DL104:
            return "Esonero art. 3 DL n. 104/2020";
        case FamigliaEsonero::DL016:
            return "Esonero art. 16 e 16Bis DL n. 137/2020";
        case FamigliaEsonero::DL104_88:
            return "Esonero art. 88 DL n. 104/2022";
        case FamigliaEsonero::L238:
            return "Dettaglio esonero";
    }
    return "";
}

bool tra(int valore, int da, int a) {
    return valore >= da && valore <= a;
}

// Layout of the frame, in twips: rows 450 apart from the first one's top.
constexpr int ALTO_PRIMA_RIGA = 270;
constexpr int PASSO_RIGA = 450;
constexpr int ALTEZZA_RIGA = 315;
constexpr int SINISTRA_ETICHETTA = 120;
constexpr int LARGHEZZA_ETICHETTA = 6600;
constexpr int SINISTRA_DETTAGLIO = 6780;
constexpr int LARGHEZZA_DETTAGLIO = 375;
constexpr int SINISTRA_VALORE = 7200;
constexpr int LARGHEZZA_VALORE = 1800;
constexpr int SINISTRA_OPERATORE = 9060;
constexpr int LARGHEZZA_CORNICE = 9360;
constexpr int MARGINE = 120;
constexpr int LARGHEZZA_PULSANTE = 1215;
constexpr int ALTEZZA_PULSANTE = 375;

}  // namespace

void impostaEsecuzioneDialoghiEsoneri(std::function<void(QDialog&)> esegui) {
    esecuzione() = std::move(esegui);
}

void eseguiDialogoEsoneri(QDialog& dialogo) {
    if (esecuzione())
        esecuzione()(dialogo);
    else
        dialogo.exec();
}

std::unique_ptr<toolbox::AISRecord> fnRecordSubtotali() {
    auto r = std::make_unique<toolbox::AISRecord>(2 * DECIMALE);
    r->AggiungiCampo("DSP_SUBTOT1", IMPORTO, 0, DECIMALE, 12, 2);
    r->AggiungiCampo("DSP_SUBTOT2", IMPORTO, DECIMALE, DECIMALE, 12, 2);
    r->Svuota();
    return r;
}

DialogoEsonero::DialogoEsonero(FamigliaEsonero famiglia, QWidget* genitore)
    : QDialog(genitore), famiglia_(famiglia) {
    static const char* const nomi[] = {"frmEsoneroDL104_Dettaglio", "frmEsoneroDL016_Dettaglio",
                                       "frmEsoneroDL104_88_Dettaglio", "frmEsoneroL238_Dettaglio"};
    setObjectName(nomi[static_cast<int>(famiglia)]);
    setModal(true);
    setWindowTitle(ui::daAnsi(didascaliaProgetto(famiglia)));
    costruisciRighe();
}

DialogoEsonero::~DialogoEsonero() {
    sbCollegaControlli(false);
}

void DialogoEsonero::posiziona(QWidget* w, Geometria g) {
    geometrie_[w] = g;
    w->setGeometry(ui::inPixel(g.sinistra), ui::inPixel(g.alto), ui::inPixel(g.larghezza),
                   ui::inPixel(g.altezza));
}

void DialogoEsonero::spostaAlto(QWidget* w, int alto) {
    Geometria g = geometrie_[w];
    g.alto = alto;
    posiziona(w, g);
}

int DialogoEsonero::AltoTwips(const QWidget* controllo) const {
    const auto i = geometrie_.find(controllo);
    return i == geometrie_.end() ? 0 : i->second.alto;
}

void DialogoEsonero::costruisciRighe() {
    cornice_ = new QFrame(this);
    cornice_->setObjectName("Frame1");
    cornice_->setFrameShape(QFrame::StyledPanel);
    const std::vector<RigaEsonero> tabella = righe(famiglia_);
    int alto = ALTO_PRIMA_RIGA;
    for (const RigaEsonero& r : tabella) {
        auto* etichetta = new ui::KalLabel(ui::daAnsi(r.didascalia), cornice_);
        etichetta->setObjectName("KalLabel");
        etichette_[r.etichetta] = etichetta;
        posiziona(etichetta, {SINISTRA_ETICHETTA, alto, LARGHEZZA_ETICHETTA, ALTEZZA_RIGA});
        QWidget* valore = nullptr;
        if (r.editabile) {
            auto* in = new InputImporto(cornice_);
            in->setObjectName("KalInput");
            in->Index(r.valore);
            in->KalMacro(r.campo);
            in->setAlignment(Qt::AlignRight);
            input_[r.valore] = in;
            valore = in;
        } else {
            auto* d = new DisplayImporto(cornice_);
            d->setObjectName("KalDisplay");
            d->Index(r.valore);
            d->KalMacro(r.campo);
            d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            display_[r.valore] = d;
            valore = d;
        }
        etichetta->KalControl(valore);
        posiziona(valore, {SINISTRA_VALORE, alto, LARGHEZZA_VALORE, ALTEZZA_RIGA});
        if (*r.operatore != '\0') {
            auto* operatore = new QLabel(r.operatore, cornice_);
            operatore->setObjectName("lblOperatore");
            posiziona(operatore, {SINISTRA_OPERATORE, alto, 200, ALTEZZA_RIGA});
        }
        if (r.etichetta == RIGA_ALTRI_INCENTIVI) {
            // The button covers the row's label; hidden, it uncovers it.
            cmdDettaglioIncentivi_ = new QPushButton("&Altri incentivi", cornice_);
            cmdDettaglioIncentivi_->setObjectName("cmdDettaglioIncentivi");
            posiziona(cmdDettaglioIncentivi_,
                      {SINISTRA_ETICHETTA, alto - 30, 1800, ALTEZZA_RIGA + 60});
            connect(cmdDettaglioIncentivi_, &QPushButton::clicked, this,
                    [this] { sbApriAltriIncentivi(); });
        }
        if (r.etichetta == RIGA_UTILIZZATO && famiglia_ != FamigliaEsonero::DL104_88) {
            cmdDettaglio_ = new QToolButton(cornice_);
            cmdDettaglio_->setObjectName("cmdDettaglio");
            cmdDettaglio_->setToolTip("Dettaglio quadratura aziendale");
            posiziona(cmdDettaglio_, {SINISTRA_DETTAGLIO, alto, LARGHEZZA_DETTAGLIO, ALTEZZA_RIGA});
            connect(cmdDettaglio_, &QToolButton::clicked, this,
                    [this] { sbApriDettaglioQuadratura(); });
            cmdDettaglio_->hide();
            cmdDettaglio_->setEnabled(false);
        }
        alto += PASSO_RIGA;
    }
    altezzaCornice_ = alto - PASSO_RIGA + ALTEZZA_RIGA + ALTO_PRIMA_RIGA;
    posiziona(cornice_, {MARGINE, MARGINE, LARGHEZZA_CORNICE, altezzaCornice_});
    const int altoPulsanti = MARGINE + altezzaCornice_ + MARGINE;
    cmdOK_ = new QPushButton("Conferma", this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setDefault(true);
    cmdAnnulla_ = new QPushButton("Annulla", this);
    cmdAnnulla_->setObjectName("cmdAnnulla");
    const int destra = MARGINE + LARGHEZZA_CORNICE;
    posiziona(cmdOK_, {destra - 2 * LARGHEZZA_PULSANTE - MARGINE, altoPulsanti, LARGHEZZA_PULSANTE,
                       ALTEZZA_PULSANTE});
    posiziona(cmdAnnulla_,
              {destra - LARGHEZZA_PULSANTE, altoPulsanti, LARGHEZZA_PULSANTE, ALTEZZA_PULSANTE});
    connect(cmdOK_, &QPushButton::clicked, this, [this] { Conferma(); });
    connect(cmdAnnulla_, &QPushButton::clicked, this, [this] { Annulla(); });
    altezza_ = altoPulsanti + ALTEZZA_PULSANTE + MARGINE;
    setFixedSize(ui::inPixel(LARGHEZZA_CORNICE + 2 * MARGINE), ui::inPixel(altezza_));
}

ui::KalLabel* DialogoEsonero::Etichetta(int indice) const {
    const auto i = etichette_.find(indice);
    return i == etichette_.end() ? nullptr : i->second;
}
ui::KalDisplay* DialogoEsonero::Display(int indice) const {
    const auto i = display_.find(indice);
    return i == display_.end() ? nullptr : i->second;
}
ui::KalInput* DialogoEsonero::Input(int indice) const {
    const auto i = input_.find(indice);
    return i == input_.end() ? nullptr : i->second;
}

void DialogoEsonero::RecordTeleDA(toolbox::AISRecord* riga) {
    riga_ = riga;
    copia_ = riga != nullptr ? riga->Buffer() : std::string();
}

core::Dec DialogoEsonero::importo(const char* campo) const {
    const toolbox::RecordField* f = riga_ != nullptr ? riga_->Campo(campo) : nullptr;
    return f != nullptr ? f->Decimale() : core::Dec();
}

core::Dec DialogoEsonero::Subtotale(int quale) const {
    const toolbox::RecordField* f =
        subtotali_ != nullptr ? subtotali_->Campo(quale == 1 ? "DSP_SUBTOT1" : "DSP_SUBTOT2")
                              : nullptr;
    return f != nullptr ? f->Decimale() : core::Dec();
}

void DialogoEsonero::Prepara() {
    if (preparato_) return;
    preparato_ = true;
    subtotali_ = fnRecordSubtotali();
    sbImpostaDettaglio();
    sbCalcolaSubtotali();
    sbCollegaControlli(true);
}

void DialogoEsonero::showEvent(QShowEvent* evento) {
    Prepara();
    QDialog::showEvent(evento);
}

void DialogoEsonero::sbCalcolaSubtotali() {
    core::Dec piena = importo("TDADETCONTOT") - importo("TDADETCONFS") - importo("TDADETMISCOMP");
    if (famiglia_ != FamigliaEsonero::DL104_88)
        piena = piena - importo("TDADETCONDIP") - importo("TDADETCONADD");
    if (famiglia_ == FamigliaEsonero::DL016 || famiglia_ == FamigliaEsonero::L238)
        piena -= importo("TDADETCONINAIL");
    subtotali_->Campo("DSP_SUBTOT1")->ImpostaDecimale(piena);
    subtotali_->Campo("DSP_SUBTOT2")->ImpostaDecimale(piena - importo("TDADETALTINC"));
}

void DialogoEsonero::sbImpostaDettaglio() {
    // Other incentives to list only when the row carries some.
    cmdDettaglioIncentivi_->setEnabled(importo("TDADETALTINC") > core::Dec());
    const int a = riga_ != nullptr ? pds::intero(riga_->Buffer(), pds::tele_da::TDAANNO) : 0;
    const int m = riga_ != nullptr ? pds::intero(riga_->Buffer(), pds::tele_da::TDAMESE) : 0;
    switch (famiglia_) {
        case FamigliaEsonero::DL104:
            sbImpostaDettaglioDL104(a, m);
            break;
        case FamigliaEsonero::DL016:
            sbImpostaDettaglioDL016(a, m);
            break;
        case FamigliaEsonero::L238:
            sbImpostaDettaglioL238();
            break;
        case FamigliaEsonero::DL104_88:
            break;
    }
}

void DialogoEsonero::sbImpostaDettaglioDL104(int anno, int mese) {
    sbMostraBottoneDettaglio(false);
    const char* didascalia = nullptr;
    bool conCodice = false;
    bool dettaglio = false;
    if (codiceDM_ == "L551" && ((anno == 2021 && mese >= 4) || anno > 2021)) {
        didascalia = "Esonero art. 222 DL n. 34/2020";
        conCodice = true;
    } else if (codiceDM_ == "L553" && anno == 2022 && tra(mese, 1, 5)) {
        didascalia = "Esonero art. 43 DL n. 73/2021";
        conCodice = dettaglio = true;
    } else if (codiceDM_ == "L904" && anno == 2021 && tra(mese, 5, 8)) {
        didascalia = "Esonero art. 12 DL n. 137/2020";
    } else if (codiceDM_ == "L906" && anno == 2022 && tra(mese, 1, 3)) {
        didascalia = "Esonero art. 1 L.178/2020";
        conCodice = dettaglio = true;
    }
    if (didascalia == nullptr) return;
    setWindowTitle(didascalia);
    if (conCodice) {
        Etichetta(RIGA_UTILIZZATO)->setText(ui::daAnsi("Esonero utilizzato (" + codiceDM_ + ")"));
        Etichetta(5)->setText("Esonero utilizzato ad oggi");
    }
    sbMostraBottoneDettaglio(dettaglio);
}

void DialogoEsonero::sbImpostaDettaglioDL016(int anno, int mese) {
    const char* didascalia = nullptr;
    if (codiceDM_ == "L548" &&
        ((anno == 2021 && tra(mese, 9, 12)) || (anno == 2022 && tra(mese, 3, 6))))
        didascalia = "Esonero art. 16 e 16Bis DL n. 137/2020";
    else if (codiceDM_ == "L556" && anno == 2022 && tra(mese, 3, 8))
        didascalia = "Esonero art. 70 DL n. 73/2021";
    else if (codiceDM_ == "L572" && anno == 2022 && tra(mese, 10, 12))
        didascalia = "Esonero contributivo agenzia di viaggi e tour operator";
    sbMostraBottoneDettaglio(didascalia != nullptr);
    if (didascalia == nullptr) return;
    setWindowTitle(didascalia);
    if (codiceDM_ == "L572") Etichetta(5)->setText("Esonero utilizzato ad oggi");
}

void DialogoEsonero::sbImpostaDettaglioL238() {
    sbMostraBottoneDettaglio(false);
    if (codiceDM_ != "L238" && codiceDM_ != "L239") return;
    setWindowTitle(ui::daAnsi("Esonero contributivo parit\xE0 di genere art. 5 L. n. 162/2021 (" +
                              codiceDM_ + ")"));
    sbDisponiRigheEsonero();
    sbMostraBottoneDettaglio(true);
    if (codiceDM_ == "L239") {
        cmdDettaglioIncentivi_->setEnabled(false);
        cmdDettaglioIncentivi_->hide();
    }
}

// The gender-parity rows: the used exemption carries the code; without an amount used to date the
// residual and the last row go, otherwise the "1%" row takes the used exemption's place above it.
void DialogoEsonero::sbDisponiRigheEsonero() {
    ui::KalLabel* utilizzato = Etichetta(RIGA_UTILIZZATO);
    ui::KalInput* inUtilizzato = Input(RIGA_UTILIZZATO);
    ui::KalLabel* residuo = Etichetta(8);
    ui::KalInput* inResiduo = Input(8);
    ui::KalLabel* ultima = Etichetta(5);
    ui::KalDisplay* inUltima = Display(5);
    utilizzato->setText(utilizzato->text() + ui::daAnsi(" (" + codiceDM_ + ")"));
    int distanza = 0;
    if (importo("TDADETESOUTINO").zero()) {
        for (QWidget* w : std::initializer_list<QWidget*>{residuo, inResiduo, ultima, inUltima})
            w->hide();
        inResiduo->setEnabled(false);
        distanza = AltoTwips(inUltima) - AltoTwips(inUtilizzato);
    } else {
        distanza = AltoTwips(inResiduo) - AltoTwips(inUtilizzato);
        ultima->setText("1%");
        const int altoEtichetta = AltoTwips(utilizzato);
        const int altoValore = AltoTwips(inUtilizzato);
        spostaAlto(ultima, altoEtichetta);
        spostaAlto(inUltima, altoValore);
        spostaAlto(utilizzato, AltoTwips(residuo));
        spostaAlto(inUtilizzato, AltoTwips(inResiduo));
        spostaAlto(cmdDettaglio_, AltoTwips(inUtilizzato));
        residuo->hide();
        inResiduo->hide();
        inResiduo->setEnabled(false);
    }
    altezzaCornice_ -= distanza;
    Geometria c = geometrie_[cornice_];
    c.altezza = altezzaCornice_;
    posiziona(cornice_, c);
    spostaAlto(cmdOK_, AltoTwips(cmdOK_) - distanza);
    spostaAlto(cmdAnnulla_, AltoTwips(cmdAnnulla_) - distanza);
    altezza_ -= distanza;
    setFixedSize(ui::inPixel(LARGHEZZA_CORNICE + 2 * MARGINE), ui::inPixel(altezza_));
}

void DialogoEsonero::sbMostraBottoneDettaglio(bool mostra) {
    if (cmdDettaglio_ == nullptr) return;
    cmdDettaglio_->setEnabled(mostra);
    cmdDettaglio_->setVisible(mostra);
    if (mostra) cmdDettaglio_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
}

// Every control offered to the company record, the credit row and the subtotals, in that order:
// the first record that holds its field takes it.
void DialogoEsonero::sbCollegaControlli(bool collega) {
    if (!collega && !collegato_) return;
    collegato_ = collega;
    const auto lega = [&](ui::ControlloCampo* c) {
        if (!collega) {
            c->Aggancia(nullptr);
            return;
        }
        for (toolbox::AISRecord* r : {atele_, riga_, subtotali_.get()})
            if (r != nullptr && c->Aggancia(r)) return;
    };
    for (auto& [i, d] : display_)
        lega(d);
    for (auto& [i, in] : input_)
        lega(in);
    if (!collega)
        for (auto& [i, e] : etichette_)
            e->KalControl(nullptr);
}

void DialogoEsonero::Conferma() {
    if (sbConfermaControlloAttivo() == -1) return;
    changed_ = riga_ != nullptr && riga_->Buffer() != copia_;
    sbCollegaControlli(false);
    accept();
}

void DialogoEsonero::Annulla() {
    if (riga_ != nullptr) riga_->ImpostaBuffer(copia_);
    changed_ = false;
    sbCollegaControlli(false);
    QDialog::reject();
}

// Esc cancels; the window's close box closes without putting the row back (and without a change
// to write).
void DialogoEsonero::reject() {
    if (chiusoDallaFinestra_) {
        changed_ = false;
        sbCollegaControlli(false);
        QDialog::reject();
        return;
    }
    Annulla();
}

void DialogoEsonero::closeEvent(QCloseEvent* evento) {
    chiusoDallaFinestra_ = true;
    QDialog::closeEvent(evento);
    chiusoDallaFinestra_ = false;
}

void DialogoEsonero::keyReleaseEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_F1) {
        sbMostraGuidaControllo(guida_, QApplication::focusWidget());
        evento->accept();
        return;
    }
    QDialog::keyReleaseEvent(evento);
}

void DialogoEsonero::sbApriAltriIncentivi() {
    frmDecSudAltriIncentivi altri(this);
    altri.Record(mtele_);
    altri.ChildApp(contesto_);
    altri.Pds(pds_);
    altri.CodiceAzienda(codiceAzienda_);
    altri.CodiceDM(codiceDM_);
    altri.HtmlHelp(guida_);
    altri.Carica();
    eseguiDialogoEsoneri(altri);
}

void DialogoEsonero::sbApriDettaglioQuadratura() {
    frmQuadrAzi_Dettaglio dettaglio(this);
    dettaglio.Record(atele_);
    dettaglio.ChildApp(contesto_);
    dettaglio.Pds(pds_);
    dettaglio.CodiceAzienda(codiceAzienda_);
    dettaglio.HtmlHelp(guida_);
    dettaglio.CodiceDM(codiceDM_);
    dettaglio.Carica();
    eseguiFinestraQuadratura(dettaglio);
}

std::unique_ptr<DialogoEsonero> fnCreaDialogoEsonero(const std::string& chiave, QWidget* genitore) {
    if (chiave == "L548" || chiave == "L556" || chiave == "L572")
        return std::make_unique<frmEsoneroDL016_Dettaglio>(genitore);
    if (chiave == "L233_L234" || chiave == "L235_L236")
        return std::make_unique<frmEsoneroDL104_88_Dettaglio>(genitore);
    if (chiave == "L238" || chiave == "L239")
        return std::make_unique<frmEsoneroL238_Dettaglio>(genitore);
    return std::make_unique<frmEsoneroDL104_Dettaglio>(genitore);
}

}  // namespace kal::desk::editor
