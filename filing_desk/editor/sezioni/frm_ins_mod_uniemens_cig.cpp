#include "filing_desk/editor/sezioni/frm_ins_mod_uniemens_cig.hpp"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <exception>
#include <utility>

#include "filing_desk/core/accesso_archivi.hpp"
#include "filing_desk/core/calendario_giornaliero.hpp"
#include "filing_desk/core/calendario_mese.hpp"
#include "filing_desk/core/campi_griglia.hpp"
#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/core/letture_paghe.hpp"
#include "filing_desk/core/nome_mese.hpp"
#include "filing_desk/core/predicati_denuncia.hpp"
#include "filing_desk/core/progressivo_unicig.hpp"
#include "filing_desk/core/tabelle_codici.hpp"
#include "filing_desk/core/titolo_applicazione.hpp"
#include "filing_desk/core/utilita_sezioni.hpp"
#include "filing_desk/core/viste_codici.hpp"
#include "filing_desk/core/visualizza_presenze.hpp"
#include "filing_desk/editor/sezioni/frm_uniemens_cig_info_agg.hpp"
#include "filing_desk/editor/sezioni/griglia_calendario.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "filing_desk/editor/sezioni/sezione_elenco.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/handle_finestra.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_ed_hgrid.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_statica.hpp"

namespace kal::desk::editor {

namespace {

const ParametroListaCodici CONTESTO = std::string("UniemensCig");
constexpr int SETTIMANE = 6;
constexpr int RIGHE_EVENTI = 19;
constexpr int FOGLIO_ACCREDITO = 6;
constexpr int PAGINA_SETTIMANE = 0;
constexpr int PAGINA_CALENDARIO = 1;
constexpr int PAGINA_PAGAMENTO = 2;
constexpr int PAGINA_INFO = 3;
constexpr int LAYOUT_INFO_AGGIUNTIVE = 36;
// The inputs of week 1 to 6: progressive and coverage.
constexpr int INPUT_PROGRESSIVO[SETTIMANE] = {2, 3, 5, 7, 9, 11};
constexpr int INPUT_COPERTURA[SETTIMANE] = {1, 4, 6, 8, 10, 12};
constexpr int INPUT_DAL = 18;
constexpr int INPUT_AL = 19;
constexpr int INPUT_TIPO = 16;
constexpr int INPUT_IDENTIFICATIVO = 13;
constexpr int INPUT_SINDACATO = 0;
// The direct payment's data, open once the event is identified.
constexpr const char* CAMPI_PAGAMENTO[] = {"TUCIBAN", "TUCCODSIN", "TUCIMPASSFAM",
                                           "TUCIMPANFDL79", "TUCIMPTRAPEN"};
constexpr int INPUT_PAGAMENTO[] = {14, 0, 17, 20, 15};

std::vector<DialogoRiga::Campo> campi() {
    std::vector<DialogoRiga::Campo> c = {{"Dal", "TUCDATAIN", INPUT_DAL},
                                         {"Al", "TUCDATAFINE", INPUT_AL}};
    for (int w = 1; w <= SETTIMANE; ++w) {
        c.push_back({"Progressivo", "TRPROSET" + std::to_string(w), INPUT_PROGRESSIVO[w - 1]});
        c.push_back({"Copertura", "TRTIPCOP" + std::to_string(w), INPUT_COPERTURA[w - 1]});
    }
    c.insert(c.end(), {{"Tipo evento", "TUCTIPO", INPUT_TIPO},
                       {"Identificativo", "TUCIDENT", INPUT_IDENTIFICATIVO},
                       {"Coordinate bancarie", "TUCIBAN", 14},
                       {"Codice sindacale", "TUCCODSIN", INPUT_SINDACATO},
                       {"Importo ANF base", "TUCIMPASSFAM", 17},
                       {"Importo ANF magg. art.5 DL 79/2021", "TUCIMPANFDL79", 20},
                       {"Trattenuta pensionato", "TUCIMPTRAPEN", 15}});
    return c;
}

std::string campoEvento(int settimana, int riga) {
    return "TRCODEVE" + std::to_string(settimana) + "_" + std::to_string(riga);
}
std::string campoAccredito(const char* radice, int riga) {
    return radice + std::to_string(riga);
}

ui::CellaSpread cella(const std::string& campo, int lunghezza) {
    ui::CellaSpread c;
    c.KalMacro = campo;
    c.proprieta["KalLenL"] = std::to_string(lunghezza);
    return c;
}

bool codiceValido(const std::string& lista, const std::string& codice) {
    std::string descrizione;
    return fnValidazioneValoreCampo(lista, codice, descrizione, CONTESTO);
}

}  // namespace

frmInsModUniemensCig::frmInsModUniemensCig() : DialogoRiga("Uniemens-Cig", campi()) {
    lblTipoElemento_ = new QLabel(this);
    lblTipoElemento_->setObjectName("lblTipoElemento");
    Modulo()->insertRow(0, QString(), lblTipoElemento_);
    KalInput(INPUT_DAL)->KalTipo(6);
    KalInput(INPUT_AL)->KalTipo(6);
    schede_ = new QTabWidget(this);
    schede_->setObjectName("SSTab");
    if (auto* colonna = qobject_cast<QVBoxLayout*>(layout())) colonna->insertWidget(1, schede_);
    const char* titoli[] = {"&Settimane", "&Calendario giornaliero", "&Pagamento diretto",
                            "&Info aggiuntive"};
    for (const char* titolo : titoli) {
        auto* pagina = new QWidget(schede_);
        pagina->setObjectName("fraTab");
        schede_->addTab(pagina, titolo);
    }
    costruisciSettimane(schede_->widget(PAGINA_SETTIMANE));
    costruisciCalendario(schede_->widget(PAGINA_CALENDARIO));
    costruisciPagamento(schede_->widget(PAGINA_PAGAMENTO));
    costruisciInfoAggiuntive(schede_->widget(PAGINA_INFO));
    cmdGestPresenze_ = new QPushButton("Visualizza presenze (CTRL+F9)", this);
    cmdGestPresenze_->setObjectName("cmdGestPresenze");
    if (auto* colonna = qobject_cast<QVBoxLayout*>(layout())) colonna->addWidget(cmdGestPresenze_);
    connect(cmdGestPresenze_, &QPushButton::clicked, this, [this] { cmdGestPresenze_Click(); });
    connect(KalInput(INPUT_DAL), &ui::KalInput::KalChange, this, [this](int) {
        sbCambioPeriodo();
        sbAbilitaGrigliaCalendario();
    });
    connect(KalInput(INPUT_AL), &ui::KalInput::KalChange, this,
            [this](int) { sbAbilitaGrigliaCalendario(); });
}

frmInsModUniemensCig::~frmInsModUniemensCig() {
    sbChiudiArchivioAzienda(archivioInfo_);
    for (ui::KalSpread* f : fogli_)
        if (f != nullptr) f->Aggancia(nullptr);
}

// A row of the form moved into a page: the caption and its input.
static void spostaRiga(QFormLayout* da, QFormLayout* a, QWidget* input) {
    QFormLayout::TakeRowResult riga = da->takeRow(input);
    QWidget* etichetta = riga.labelItem != nullptr ? riga.labelItem->widget() : nullptr;
    delete riga.labelItem;
    delete riga.fieldItem;
    a->addRow(etichetta, input);
}

void frmInsModUniemensCig::costruisciSettimane(QWidget* pagina) {
    auto* griglia = new QGridLayout(pagina);
    for (int w = 1; w <= SETTIMANE; ++w) {
        auto* blocco = new QGroupBox("Settimana " + QString::number(w), pagina);
        auto* v = new QVBoxLayout(blocco);
        auto* modulo = new QFormLayout;
        v->addLayout(modulo);
        ui::KalInput* progressivo = KalInput(INPUT_PROGRESSIVO[w - 1]);
        ui::KalInput* copertura = KalInput(INPUT_COPERTURA[w - 1]);
        progressivo->KalTipo(1);
        progressivo->KalLenL(2);
        copertura->KalLenL(1);
        copertura->KalAzioni(AZIONE_LISTA_CODICI);
        spostaRiga(Modulo(), modulo, progressivo);
        spostaRiga(Modulo(), modulo, copertura);
        auto* foglio = new ui::KalSpread(blocco);
        foglio->setObjectName("KalSpread");
        for (int r = 1; r <= RIGHE_EVENTI; ++r)
            foglio->DefinisciCella(1, r, cella(campoEvento(w, r), 3));
        foglio->setHorizontalHeaderLabels({"Evento"});
        // The row header is the event's number.
        foglio->verticalHeader()->setVisible(true);
        v->addWidget(foglio);
        fogli_[static_cast<std::size_t>(w - 1)] = foglio;
        griglia->addWidget(blocco, (w - 1) / 3, (w - 1) % 3);
        const int indice = INPUT_PROGRESSIVO[w - 1];
        connect(progressivo, &ui::KalInput::KalChange, this,
                [this, indice](int) { sbAbilitaSettimana(indice); });
        connect(copertura, &ui::KalInput::KalAzione, this,
                [this, copertura](int, const QString& t) {
                    if (t != "F5" || Record() == nullptr) return;
                    ui::VistaStatica vista;
                    sbCaricaVistaCodiciCampo("TRTIPCOP", vista, CONTESTO);
                    std::string codice = copertura->text().toStdString(), descrizione;
                    if (vista.Mostra(codice, descrizione)) {
                        imposta(copertura->KalMacro(), codice);
                        copertura->CampoAggiornato();
                    }
                });
        connect(foglio, &ui::KalSpread::KalChange, this, [this, w](int colonna, int riga) {
            const ui::CellaSpread* c = fogli_[static_cast<std::size_t>(w - 1)]->FieldFromCoords(
                colonna, riga);
            if (c == nullptr) return;
            sbCompattaEventiSettimana(c->KalMacro, w - 1);
            sbAbilitaRigheEventiSettimana(w - 1, w, true);
        });
    }
    fraAccredito_ = new QGroupBox("Accredito", pagina);
    fraAccredito_->setObjectName("fraAccredito");
    auto* v = new QVBoxLayout(fraAccredito_);
    auto* accredito = new ui::KalSpread(fraAccredito_);
    accredito->setObjectName("KalSpread");
    for (int r = 1; r <= RIGHE_EVENTI; ++r) {
        accredito->DefinisciCella(1, r, cella(campoAccredito("TRACCEVE", r), 3));
        accredito->DefinisciCella(2, r, cella(campoAccredito("TRACCDIF", r), 9));
        accredito->DefinisciCella(3, r, cella(campoAccredito("TRACCSET", r), 3));
    }
    accredito->setHorizontalHeaderLabels({"Evento", "Differenza", "Sett."});
    v->addWidget(accredito);
    v->addWidget(new QLabel("1 = Totalmente non retribuita", fraAccredito_));
    v->addWidget(new QLabel("2 = Parzialmente retribuita", fraAccredito_));
    fogli_[FOGLIO_ACCREDITO] = accredito;
    griglia->addWidget(fraAccredito_, 0, 3, 2, 1);
    connect(accredito, &ui::KalSpread::KalChange, this, [this](int, int riga) {
        sbCompattaRigheAccredito(riga);
        sbAbilitaRigheAccredito();
    });
}

void frmInsModUniemensCig::costruisciCalendario(QWidget* pagina) {
    auto* v = new QVBoxLayout(pagina);
    auto* pulsanti = new QHBoxLayout;
    cmdCheckAll_ = new QPushButton("Seleziona tutti (Ctrl+F7)", pagina);
    cmdCheckAll_->setObjectName("cmdCheckAll");
    cmdUncheckAll_ = new QPushButton("Deseleziona tutti (Ctrl+F8)", pagina);
    cmdUncheckAll_->setObjectName("cmdUncheckAll");
    lblInfoCopGiorn_ = new QLabel("Info copertura giornaliera", pagina);
    lblInfoCopGiorn_->setObjectName("lblInfoCopGiorn");
    pulsanti->addWidget(cmdCheckAll_);
    pulsanti->addWidget(cmdUncheckAll_);
    pulsanti->addWidget(lblInfoCopGiorn_);
    v->addLayout(pulsanti);
    auto* riga = new QHBoxLayout;
    griglia_ = new ui::KalEdHGrid(pagina);
    griglia_->setObjectName("KalGrid");
    riga->addWidget(griglia_);
    v->addLayout(riga);
    connect(cmdCheckAll_, &QPushButton::clicked, this, [this] { sbSelezionaTuttiGiorni(true); });
    connect(cmdUncheckAll_, &QPushButton::clicked, this, [this] { sbSelezionaTuttiGiorni(false); });
    griglia_->ValoreCambiato = [this](int giorno, int colonna) {
        sbCellaCalendarioCambiata(giorno, colonna);
    };
    griglia_->TastoAzione = [this](int colonna, std::string& valore, const std::string& tasto) {
        if (!fnTastoAzioneColonnaCalendario(*griglia_, tasto, colonna) || tasto != "F5") return;
        const std::string lista = fnListaColonnaCalendario(colonna);
        if (lista.empty()) return;
        ui::VistaStatica vista;
        sbCaricaVistaCodiciCampo(lista, vista, CONTESTO);
        std::string codice = valore, descrizione;
        if (vista.Mostra(codice, descrizione)) valore = codice;
    };
}

void frmInsModUniemensCig::costruisciPagamento(QWidget* pagina) {
    auto* modulo = new QFormLayout(pagina);
    for (int indice : {INPUT_TIPO, INPUT_IDENTIFICATIVO, 14, INPUT_SINDACATO, 17, 20, 15})
        spostaRiga(Modulo(), modulo, KalInput(indice));
    KalInput(INPUT_TIPO)->KalLenL(1);
    KalInput(INPUT_TIPO)->KalAzioni(AZIONE_LISTA_CODICI);
    KalInput(INPUT_IDENTIFICATIVO)->KalLenL(16);
    KalInput(14)->KalLenL(27);
    KalInput(INPUT_SINDACATO)->KalLenL(4);
    for (int indice : {17, 20, 15}) {
        KalInput(indice)->KalTipo(7);
        KalInput(indice)->KalLenL(9);
    }
    detLavoro_ = new ui::KalCheck("D&etrazione lavoro dipendente", pagina);
    detFamiliari_ = new ui::KalCheck("Detrazione &familiari a carico", pagina);
    for (auto [check, campo, indice] :
         {std::tuple{detLavoro_, "TUCDETLAV", 2}, std::tuple{detFamiliari_, "TUCDETFAM", 3}}) {
        check->setObjectName("KalCheck");
        check->Index(indice);
        check->KalMacro(campo);
        modulo->addRow(check);
        AggiungiControllo(check);
    }
    for (int indice : {INPUT_TIPO, INPUT_IDENTIFICATIVO})
        connect(KalInput(indice), &ui::KalInput::KalChange, this,
                [this](int) { sbAbilitaCampiPagamento(); });
    // F5 on the union code: the payroll's union codes.
    ui::KalInput* sindacato = KalInput(INPUT_SINDACATO);
    sindacato->KalAzioni(AZIONE_LISTA_CODICI);
    connect(sindacato, &ui::KalInput::KalAzione, this, [sindacato](int, const QString& t) {
        if (t != "F5") return;
        scegliCodiceNellInput(sindacato, [](std::string& codice) {
            return fnScegliCodiceTabella("lavsinv1", codice);
        });
    });
    connect(KalInput(INPUT_TIPO), &ui::KalInput::KalAzione, this, [this](int, const QString& t) {
        if (t != "F5" || Record() == nullptr) return;
        ui::VistaStatica vista;
        sbCaricaVistaCodiciCampo("KALGRID_TIPEVECIG", vista, CONTESTO);
        std::string codice = valore("TUCTIPO"), descrizione;
        if (!vista.Mostra(codice, descrizione)) return;
        imposta("TUCTIPO", codice);
        KalInput(INPUT_TIPO)->CampoAggiornato();
        sbAbilitaCampiPagamento();
    });
}

void frmInsModUniemensCig::costruisciInfoAggiuntive(QWidget* pagina) {
    auto* v = new QVBoxLayout(pagina);
    auto* barra = new QHBoxLayout;
    for (const char* testo : {"Nuovo (Shift+F8)", "Modifica (Shift+F7)", "Elimina (Canc)"}) {
        auto* b = new QPushButton(testo, pagina);
        b->setObjectName("Toolbar");
        barra->addWidget(b);
        const std::string t(testo);
        connect(b, &QPushButton::clicked, this, [this, t] {
            if (t.rfind("Nuovo", 0) == 0)
                sbNuovaInfoAggiuntiva();
            else if (t.rfind("Modifica", 0) == 0)
                sbModificaInfoAggiuntiva();
            else
                sbEliminaInfoAggiuntiva();
        });
    }
    v->addLayout(barra);
    lista_ = new KalListView(pagina);
    lista_->setObjectName("KalListView");
    lista_->DefinisciColonne({{"Causale", "TRVKINFOCAUS"},
                              {"Motivo", "TRVKINFOID"},
                              {"Ticket", "TUKINFOTICKET"},
                              {"Anno", "TRVKINFOANNO"},
                              {"Mese", "TRVMESEDAL"},
                              {"Importo", "TRVKINFOIMPO"}});
    // Only the rows of the element's ticket, and the recoveries of arrears of family allowance.
    lista_->RigaNascosta = [this](toolbox::AISRecord& riga) {
        const toolbox::RecordField* ticket = riga.Campo("TUKINFOTICKET");
        const toolbox::RecordField* causale = riga.Campo("TRVKINFOCAUS");
        return (ticket == nullptr || ticket->Valore() != valore("TUCIDENT")) &&
               (causale == nullptr || causale->Valore() != "L036");
    };
    lista_->TestoCampo = [](const toolbox::AISRecord& riga, const std::string& campo) {
        if (campo == "TRVMESEDAL") {
            const toolbox::RecordField* mese = riga.Campo("TRVKINFOMESE");
            return mese != nullptr && !mese->Vuoto() ? fnNomeMese(static_cast<int>(mese->Intero()))
                                                      : std::string();
        }
        return fnTestoCella(riga, campo);
    };
    lista_->RowActivated = [this] { sbModificaInfoAggiuntiva(); };
    lista_->ListKeyDown = [this](int tasto) {
        if (tasto != 46) return false;
        sbEliminaInfoAggiuntiva();
        return true;
    };
    v->addWidget(lista_);
}

ui::KalCheck* frmInsModUniemensCig::KalCheck(int indice) const {
    return indice == 2 ? detLavoro_ : indice == 3 ? detFamiliari_ : nullptr;
}

void frmInsModUniemensCig::ImVar(int32_t modo) {
    // The element's period is open by its kind, not by the way the dialog was opened.
    imVar_ = modo;
}

std::string frmInsModUniemensCig::valore(const char* campo) const {
    const toolbox::RecordField* f = Record() != nullptr ? Record()->Campo(campo) : nullptr;
    return f != nullptr ? f->Valore() : std::string();
}

bool frmInsModUniemensCig::vuoto(const std::string& campo) const {
    const toolbox::RecordField* f = Record() != nullptr ? Record()->Campo(campo) : nullptr;
    return f == nullptr || f->Vuoto();
}

long frmInsModUniemensCig::intero(const char* campo) const {
    const toolbox::RecordField* f = Record() != nullptr ? Record()->Campo(campo) : nullptr;
    return f != nullptr ? f->Intero() : 0;
}

void frmInsModUniemensCig::imposta(const std::string& campo, const std::string& testo) {
    toolbox::RecordField* f = Record() != nullptr ? Record()->Campo(campo) : nullptr;
    if (f == nullptr) return;
    if (testo.empty())
        f->Svuota();
    else
        f->ImpostaValore(testo);
}

bool frmInsModUniemensCig::sportivo() const {
    return fnIsLavoratoreSportSpettacolo(mtele_);
}

void frmInsModUniemensCig::sbMesePeriodo(int16_t& mese, int16_t& anno) const {
    const bool precedente = intero("TRMP_MESE") != 0 && intero("TRMP_ANNO") != 0;
    mese = static_cast<int16_t>(intero(precedente ? "TRMP_MESE" : "TRMESE"));
    anno = static_cast<int16_t>(intero(precedente ? "TRMP_ANNO" : "TRANNO"));
}

void frmInsModUniemensCig::sbAggiornaControlli() {
    for (int i = 0; i < NumeroInput(); ++i)
        Input(i)->CampoAggiornato();
    detLavoro_->CampoAggiornato();
    detFamiliari_->CampoAggiornato();
}

void frmInsModUniemensCig::sbAggiornaFoglio(int foglio) {
    fogli_[static_cast<std::size_t>(foglio)]->Aggiorna();
}

void frmInsModUniemensCig::Form_Load() {
    if (Record() == nullptr) return;
    if (imVar_ == 0) imposta("TUCTIPOELEM", "M");
    for (ui::KalSpread* f : fogli_)
        f->Aggancia(Record());
    calendario_ = std::make_unique<toolbox::AISRecord>();
    sbDefinisciRecordCalendarioGiornaliero(*calendario_);
    sbImpostaTipoElemento();
    sbAbilitaCampiPagamento();
    schede_->setCurrentIndex(PAGINA_SETTIMANE);
    sbCaricaCalendarioElemento();
    sbCaricaGrigliaCalendario();
    cmdCheckAll_->hide();
    cmdUncheckAll_->hide();
    lblInfoCopGiorn_->hide();
    if (sportivo()) {
        fogli_[FOGLIO_ACCREDITO]->setHorizontalHeaderLabels({"Evento", "Differenza", "Giorni"});
        for (int r = 1; r <= RIGHE_EVENTI; ++r)
            fogli_[FOGLIO_ACCREDITO]->DefinisciCella(3, r, cella(campoAccredito("TRACCSET", r), 4));
        sbImpostaCalendarioSportSpettacolo();
    }
    // The handle stays open while the dialog is: the rows are written and deleted through it.
    if (!fnApriArchivioAzienda(archivioInfo_, CodiceAzienda(), "unicigrv", 3, 2, 0))
        sbChiudiArchivioAzienda(archivioInfo_);
    if (pds_ != nullptr) rigaInfo_ = pds_->RecordVuoto(LAYOUT_INFO_AGGIUNTIVE);
    if (rigaInfo_ != nullptr && archivioInfo_ != nullptr)
        rigaInfo_->ImpostaNumeroArchivio(archivioInfo_->NumeroArchivio());
    sbCaricaInfoAggiuntive();
    sbAggiornaControlli();
}

void frmInsModUniemensCig::sbImpostaTipoElemento() {
    const bool manuale = valore("TUCTIPOELEM") == "M";
    KalInput(INPUT_DAL)->setEnabled(manuale);
    KalInput(INPUT_AL)->setEnabled(manuale);
    lblTipoElemento_->setText(manuale ? "Elemento inserito manualmente" : "Elemento automatico");
    for (int indice : INPUT_PROGRESSIVO)
        sbAbilitaSettimana(indice);
    sbAbilitaRigheAccredito();
    // The attendance of the month, for a company that keeps it and a worker it knows.
    bool presenze = false;
    if (fnGestionePresenzeAzienda(CodiceAzienda())) {
        int16_t mese = 0, anno = 0;
        sbMesePeriodo(mese, anno);
        int32_t dipendente = 0;
        presenze = fnRicavaCodiceDipendentePaghe(static_cast<int16_t>(CodiceAzienda()),
                                                 valore("TRCFDIP"), mese, anno, dipendente);
    }
    sbAbilitaPulsanteSQ(*cmdGestPresenze_, presenze);
}

bool frmInsModUniemensCig::tastoGiu(int codiceTasto, Qt::KeyboardModifiers) {
    if ((codiceTasto != Qt::Key_Return && codiceTasto != Qt::Key_Enter) || lista_ == nullptr ||
        focusWidget() != lista_)
        return false;
    // Taken on the list whether or not a row is there to change.
    sbModificaInfoAggiuntiva();
    return true;
}

bool frmInsModUniemensCig::tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) {
    const Qt::KeyboardModifiers tasti =
        modificatori & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (tasti == Qt::ControlModifier && codiceTasto == Qt::Key_F9) {
        cmdGestPresenze_Click();
        return true;
    }
    if (tasti != Qt::ShiftModifier || (codiceTasto != Qt::Key_F8 && codiceTasto != Qt::Key_F7))
        return false;
    // The list's commands run only on its page; the keys are taken on any.
    if (schede_->currentIndex() != PAGINA_INFO) return true;
    if (codiceTasto == Qt::Key_F8)
        sbNuovaInfoAggiuntiva();
    else
        sbModificaInfoAggiuntiva();
    return true;
}

void frmInsModUniemensCig::cmdGestPresenze_Click() {
    if (!cmdGestPresenze_->isEnabled()) return;
    int16_t mese = 0, anno = 0;
    sbMesePeriodo(mese, anno);
    int32_t dipendente = 0;
    if (!fnRicavaCodiceDipendentePaghe(static_cast<int16_t>(CodiceAzienda()), valore("TRCFDIP"),
                                       mese, anno, dipendente))
        return;
    sbApriVisualizzazionePresenze(fnParametriPresenze(CodiceAzienda(), dipendente, mese, anno),
                                  ui::hWndDi(this), "UNIEMENS", CodiceAzienda());
}

void frmInsModUniemensCig::sbAbilitaSettimana(int indiceProgressivo) {
    int w = 0;
    for (int i = 0; i < SETTIMANE; ++i)
        if (INPUT_PROGRESSIVO[i] == indiceProgressivo) w = i + 1;
    if (w == 0 || Record() == nullptr) return;
    ui::KalSpread* foglio = fogli_[static_cast<std::size_t>(w - 1)];
    ui::KalInput* copertura = KalInput(INPUT_COPERTURA[w - 1]);
    const bool aperta = !vuoto("TRPROSET" + std::to_string(w));
    if (!aperta) {
        imposta(copertura->KalMacro(), "");
        copertura->CampoAggiornato();
        sbAzzeraCampiGriglia(*foglio, *Record());
        foglio->Aggiorna();
    }
    copertura->setEnabled(aperta);
    foglio->setEnabled(aperta);
    sbAbilitaRigheEventiSettimana(w - 1, w, aperta);
}

void frmInsModUniemensCig::sbAbilitaRigheEventiSettimana(int foglio, int settimana,
                                                         bool primaRiga) {
    ui::KalSpread* f = fogli_[static_cast<std::size_t>(foglio)];
    for (int r = 1; r <= RIGHE_EVENTI; ++r) {
        // Row 1 opens with the week; each further row once the row before holds an event.
        const bool aperta = primaRiga && r == 1
                                ? true
                                : !valore(campoEvento(settimana, primaRiga ? r - 1 : r).c_str())
                                       .empty();
        f->AbilitaCella(1, r, aperta);
    }
}

void frmInsModUniemensCig::sbCompattaEventiSettimana(const std::string& campo, int foglio) {
    if (!valore(campo.c_str()).empty()) return;
    const std::size_t trattino = campo.find('_');
    if (trattino == std::string::npos) return;
    const std::string radice = campo.substr(0, trattino + 1);
    const int riga = std::stoi(campo.substr(trattino + 1));
    for (int i = riga; i < RIGHE_EVENTI; ++i)
        imposta(radice + std::to_string(i), valore((radice + std::to_string(i + 1)).c_str()));
    imposta(radice + std::to_string(RIGHE_EVENTI), "");
    sbAggiornaFoglio(foglio);
}

void frmInsModUniemensCig::sbAbilitaRigheAccredito() {
    ui::KalSpread* f = fogli_[FOGLIO_ACCREDITO];
    for (int i = 1; i <= RIGHE_EVENTI; ++i) {
        const bool piena = !valore(campoAccredito("TRACCEVE", i).c_str()).empty();
        f->AbilitaCella(2, i, piena);
        f->AbilitaCella(3, i, piena);
        if (i == 1) f->AbilitaCella(1, 1, true);
        if (i < RIGHE_EVENTI) f->AbilitaCella(1, i + 1, piena);
    }
}

void frmInsModUniemensCig::sbCompattaRigheAccredito(int riga) {
    if (riga < 1 || !valore(campoAccredito("TRACCEVE", riga).c_str()).empty()) return;
    for (const char* radice : {"TRACCEVE", "TRACCDIF", "TRACCSET"}) {
        for (int i = riga; i < RIGHE_EVENTI; ++i)
            imposta(campoAccredito(radice, i), valore(campoAccredito(radice, i + 1).c_str()));
        imposta(campoAccredito(radice, RIGHE_EVENTI), "");
    }
    sbAggiornaFoglio(FOGLIO_ACCREDITO);
}

void frmInsModUniemensCig::sbCaricaCalendarioElemento() {
    if (calendario_ == nullptr || Record() == nullptr) return;
    int16_t mese = 0, anno = 0;
    sbMesePeriodo(mese, anno);
    sbAzzeraCalendarioGiornaliero(*calendario_, mese, anno);
    const std::string tipo = valore("TRTR_PER");
    if (tipo.size() < 2) return;
    sbCaricaCalendarioGiornalieroPerTipo(*calendario_, tipo[0], tipo[1], CodiceAzienda(),
                                         *Record());
}

void frmInsModUniemensCig::sbCaricaGrigliaCalendario() {
    if (calendario_ == nullptr) return;
    griglia_->setUpdatesEnabled(false);
    sbColonneCalendarioGiornaliero(*griglia_, "F1;Help;F1;True|");
    const auto mese = static_cast<int16_t>(calendario_->Campo("MESERIF")->Intero());
    const auto anno = static_cast<int16_t>(calendario_->Campo("ANNORIF")->Intero());
    sbGiorniCalendarioGiornaliero(*griglia_, mese, anno);
    for (int d = 1; d <= griglia_->Righe(); ++d) {
        sbGiornoInGriglia(*griglia_, calendario_.get(), d);
        sbAbilitaRigaCalendario(d);
    }
    griglia_->setUpdatesEnabled(true);
}

void frmInsModUniemensCig::sbAbilitaRigaCalendario(int giorno) {
    const core::DataCivile dal = core::dataDaNumero(static_cast<int32_t>(intero("TUCDATAIN")));
    const core::DataCivile al = core::dataDaNumero(static_cast<int32_t>(intero("TUCDATAFINE")));
    const int primo = dal.giorno > 0 ? dal.giorno : 1;
    const int ultimo =
        al.giorno > 0 ? al.giorno
                      : fnGiorniDelMese(static_cast<int16_t>(intero("TRMESE")),
                                        static_cast<int16_t>(intero("TRANNO")));
    if (giorno < primo || giorno > ultimo) {
        // Outside the period the day keeps what it holds, locked.
        for (int c = 1; c <= griglia_->Colonne(); ++c)
            griglia_->AbilitaCella(giorno, c, false);
        return;
    }
    for (int c = 1; c <= COLONNA_GIORNO_LAVORATO; ++c)
        griglia_->AbilitaCella(giorno, c, true);
    sbAbilitaCelleGiorno(*griglia_, giorno);
}

void frmInsModUniemensCig::sbAbilitaGrigliaCalendario() {
    for (int d = 1; d <= griglia_->Righe(); ++d)
        sbAbilitaRigaCalendario(d);
}

void frmInsModUniemensCig::sbCellaCalendarioCambiata(int giorno, int colonna) {
    if (calendario_ == nullptr || giorno < 1 || giorno > griglia_->Righe()) return;
    calendario_->Campo(fnNomeCampoGiorno(giorno, "MOD"))->ImpostaValore("S");
    calendario_->Campo(fnNomeCampoGiorno(giorno, "COMP"))
        ->ImpostaValore(fnGiornoCompilato(*griglia_, giorno) ? "S" : "N");
    // A sports or entertainment worker's day no longer worked loses its coverage.
    if (colonna == COLONNA_GIORNO_LAVORATO && sportivo() &&
        !griglia_->Spuntata(giorno, COLONNA_GIORNO_LAVORATO))
        griglia_->ImpostaValore(giorno, COLONNA_GIORNO_COPERTURA, "");
    sbAbilitaRigaCalendario(giorno);
    sbGrigliaInGiorno(*griglia_, calendario_.get(), giorno);
}

void frmInsModUniemensCig::sbSelezionaTuttiGiorni(bool seleziona) {
    QPushButton* pulsante = seleziona ? cmdCheckAll_ : cmdUncheckAll_;
    if (!pulsante->isEnabled() || calendario_ == nullptr) return;
    const int mese = static_cast<int>(calendario_->Campo("MESERIF")->Intero());
    const int anno = static_cast<int>(calendario_->Campo("ANNORIF")->Intero());
    griglia_->setUpdatesEnabled(false);
    for (int d = 1; d <= griglia_->Righe(); ++d) {
        // Saturdays and Sundays are not ticked; no coverage is written for them, since the
        // element's coverage list holds only the codes of unpaid and partly paid days.
        const int giornoSettimana = core::giornoSettimana(core::numeroGiorno(anno, mese, d));
        if (seleziona && giornoSettimana >= 6) {
            sbCellaCalendarioCambiata(d, COLONNA_GIORNO_COPERTURA);
            continue;
        }
        griglia_->ImpostaSpunta(d, COLONNA_GIORNO_LAVORATO, seleziona);
        sbCellaCalendarioCambiata(d, COLONNA_GIORNO_LAVORATO);
    }
    griglia_->setUpdatesEnabled(true);
}

void frmInsModUniemensCig::sbCambioPeriodo() {
    if (Record() == nullptr) return;
    const auto m = static_cast<int16_t>(intero("TRMESE"));
    const auto y = static_cast<int16_t>(intero("TRANNO"));
    int16_t pm = 0, py = 0;
    sbPeriodoMesePrecedente(m, y, pm, py);
    const core::DataCivile dal = core::dataDaNumero(static_cast<int32_t>(intero("TUCDATAIN")));
    if (dal.mese == m && dal.anno == y) {
        imposta("TRTR_PER", "UC");
        Record()->Campo("TRMP_MESE")->ImpostaIntero(0);
        Record()->Campo("TRMP_ANNO")->ImpostaIntero(0);
    } else if (dal.mese == pm && dal.anno == py) {
        imposta("TRTR_PER", "UP");
        Record()->Campo("TRMP_MESE")->ImpostaIntero(dal.mese);
        Record()->Campo("TRMP_ANNO")->ImpostaIntero(dal.anno);
    } else {
        // Neither month: the check of "Dal" tells it.
        return;
    }
    if (calendario_ != nullptr && (calendario_->Campo("MESERIF")->Intero() != dal.mese ||
                                   calendario_->Campo("ANNORIF")->Intero() != dal.anno)) {
        sbCaricaCalendarioElemento();
        sbCaricaGrigliaCalendario();
    }
}

void frmInsModUniemensCig::sbAbilitaCampiPagamento() {
    if (Record() == nullptr) return;
    const bool conTipo = !valore("TUCTIPO").empty();
    if (!conTipo) imposta("TUCIDENT", "");
    KalInput(INPUT_IDENTIFICATIVO)->setEnabled(conTipo);
    const bool identificato = !valore("TUCIDENT").empty();
    for (int indice : INPUT_PAGAMENTO)
        KalInput(indice)->setEnabled(identificato);
    detLavoro_->setEnabled(identificato);
    detFamiliari_->setEnabled(identificato);
    if (!identificato) {
        for (const char* campo : CAMPI_PAGAMENTO)
            imposta(campo, "");
        imposta("TUCDETLAV", "N");
        imposta("TUCDETFAM", "N");
    }
    sbAggiornaControlli();
}

void frmInsModUniemensCig::segnala(ui::LogValidazione& log, Fuoco& primo,
                                   const std::string& testo, Fuoco fuoco) {
    log.Aggiungi(2, testo);
    if (primo.controllo == nullptr) primo = std::move(fuoco);
}

void frmInsModUniemensCig::controlla(ui::LogValidazione& log, ui::KalInput*& primoInput) {
    Fuoco primo;
    const auto input = [this](int indice, int pagina) {
        Fuoco f;
        f.controllo = KalInput(indice);
        f.pagina = pagina;
        return f;
    };
    // The period, for an element the user entered.
    if (valore("TUCTIPOELEM") != "A") {
        const auto m = static_cast<int16_t>(intero("TRMESE"));
        const auto y = static_cast<int16_t>(intero("TRANNO"));
        int16_t pm = 0, py = 0;
        sbPeriodoMesePrecedente(m, y, pm, py);
        const auto meseValido = [&](const core::DataCivile& d) {
            return (d.mese == m && d.anno == y) || (d.mese == pm && d.anno == py);
        };
        const long nDal = intero("TUCDATAIN");
        const long nAl = intero("TUCDATAFINE");
        const core::DataCivile dal = core::dataDaNumero(static_cast<int32_t>(nDal));
        const core::DataCivile al = core::dataDaNumero(static_cast<int32_t>(nAl));
        if (nDal == 0)
            segnala(log, primo, "Dal: campo obbligatorio", input(INPUT_DAL, -1));
        else if (!meseValido(dal))
            segnala(log, primo, "Dal: mese/anno non validi", input(INPUT_DAL, -1));
        if (nAl == 0)
            segnala(log, primo, "Al: campo obbligatorio", input(INPUT_AL, -1));
        else if (!meseValido(al) || al.mese != dal.mese || al.anno != dal.anno)
            segnala(log, primo, "Al: mese/anno non validi", input(INPUT_AL, -1));
        else if (nAl < nDal)
            segnala(log, primo, "Al: non pu\xF2 essere antecedente la data Dal",
                    input(INPUT_AL, -1));
    }
    // The weeks.
    long precedente = 0;
    for (int w = 1; w <= SETTIMANE; ++w) {
        const std::string s = std::to_string(w);
        const bool senzaProgressivo = vuoto("TRPROSET" + s);
        if (w >= 2 && !senzaProgressivo && intero(("TRPROSET" + s).c_str()) <= precedente)
            segnala(log, primo,
                    "Settimane - Progressivo (settimana " + s +
                        "): non pu\xF2 essere minore/uguale di quelli precedenti",
                    input(INPUT_PROGRESSIVO[w - 1], PAGINA_SETTIMANE));
        precedente = intero(("TRPROSET" + s).c_str());
        if (senzaProgressivo) continue;
        const std::string copertura = valore(("TRTIPCOP" + s).c_str());
        if (copertura.empty())
            segnala(log, primo, "Settimane - Copertura (settimana " + s + "): campo obbligatorio",
                    input(INPUT_COPERTURA[w - 1], PAGINA_SETTIMANE));
        else if (!codiceValido("TRTIPCOP", copertura))
            segnala(log, primo, "Settimane - Copertura (settimana " + s + "): codice inesistente",
                    input(INPUT_COPERTURA[w - 1], PAGINA_SETTIMANE));
        for (int r = 1; r <= RIGHE_EVENTI; ++r) {
            const std::string campo = campoEvento(w, r);
            const std::string evento = valore(campo.c_str());
            if (evento.empty()) break;
            if (!codiceValido("TRCODEVE", evento)) {
                Fuoco f;
                f.controllo = fogli_[static_cast<std::size_t>(w - 1)];
                f.pagina = PAGINA_SETTIMANE;
                f.campo = campo;
                f.riga = r;
                f.colonna = 1;
                segnala(log, primo,
                        "Settimane - Evento (settimana " + s + ", riga " + std::to_string(r) +
                            "): valore non valido",
                        f);
            }
        }
    }
    // The credited events.
    for (int r = 1; r <= RIGHE_EVENTI; ++r) {
        const std::string campo = campoAccredito("TRACCEVE", r);
        const std::string evento = valore(campo.c_str());
        if (evento.empty()) break;
        if (codiceValido("TRACCEVE", evento)) continue;
        Fuoco f;
        f.controllo = fogli_[FOGLIO_ACCREDITO];
        f.pagina = sportivo() ? PAGINA_CALENDARIO : PAGINA_SETTIMANE;
        f.campo = campo;
        f.riga = r;
        f.colonna = 1;
        segnala(log, primo,
                std::string(sportivo() ? "Calendario giornaliero" : "Settimane") +
                    " - Evento (accredito riga " + std::to_string(r) + "): valore non valido",
                f);
    }
    // The daily calendar.
    for (int r = 1; r <= griglia_->Righe(); ++r) {
        const std::string riga = std::to_string(r);
        auto cellaGriglia = [&](int c) {
            Fuoco f;
            f.controllo = griglia_;
            f.pagina = PAGINA_CALENDARIO;
            f.riga = r;
            f.colonna = c;
            return f;
        };
        const std::string copertura = griglia_->Valore(r, COLONNA_GIORNO_COPERTURA);
        if (!copertura.empty() && !codiceValido("KALGRID_TIPCOPGIOR", copertura))
            segnala(log, primo,
                    "Calendario giornaliero - Tipo copertura giornaliera (riga " + riga +
                        "): valore non valido",
                    cellaGriglia(COLONNA_GIORNO_COPERTURA));
        for (int k = 1; k <= 3; ++k) {
            const int colonnaCodice = COLONNA_GIORNO_EVENTO1 + 4 * (k - 1);
            const std::string codice = griglia_->Valore(r, colonnaCodice);
            if (codice.empty()) break;
            if (!codiceValido("KALGRID_CODEVENTO", codice))
                segnala(log, primo,
                        "Calendario giornaliero - Codice evento " + std::to_string(k) + " (riga " +
                            riga + "): valore non valido",
                        cellaGriglia(colonnaCodice));
            const std::string tipo = griglia_->Valore(r, colonnaCodice + 2);
            if (!tipo.empty() && !codiceValido("KALGRID_TIPEVECIG", tipo))
                segnala(log, primo,
                        "Calendario giornaliero - Tipo evento " + std::to_string(k) + " (riga " +
                            riga + "): valore non valido",
                        cellaGriglia(colonnaCodice + 2));
        }
    }
    // The direct payment.
    const std::string tipo = valore("TUCTIPO");
    if (tipo.empty())
        segnala(log, primo, "Pagamento diretto - Tipo evento: campo obbligatorio",
                input(INPUT_TIPO, PAGINA_PAGAMENTO));
    else if (!codiceValido("KALGRID_TIPEVECIG", tipo))
        segnala(log, primo, "Pagamento diretto - Tipo evento: valore non valido",
                input(INPUT_TIPO, PAGINA_PAGAMENTO));
    if (valore("TUCIDENT").empty())
        segnala(log, primo, "Pagamento diretto - Identificativo: campo obbligatorio",
                input(INPUT_IDENTIFICATIVO, PAGINA_PAGAMENTO));
    const std::string sindacato = valore("TUCCODSIN");
    if (!sindacato.empty() && !fnEsisteCodiceSindacale(sindacato))
        segnala(log, primo, "Pagamento diretto - Codice sindacale: valore non valido",
                input(INPUT_SINDACATO, PAGINA_PAGAMENTO));
    // The first fault's page and control; an input takes the focus from the frame as usual.
    if (primo.controllo == nullptr) return;
    if (primo.pagina >= 0) schede_->setCurrentIndex(primo.pagina);
    if (auto* in = qobject_cast<ui::KalInput*>(primo.controllo)) {
        primoInput = in;
        return;
    }
    sbPortaFuoco(primo);
}

void frmInsModUniemensCig::sbPortaFuoco(const Fuoco& fuoco) {
    fuoco.controllo->setFocus();
    if (fuoco.controllo == griglia_) {
        if (fuoco.riga >= 1 && fuoco.riga <= griglia_->Righe() && fuoco.colonna >= 1 &&
            fuoco.colonna <= griglia_->Colonne())
            griglia_->Posiziona(fuoco.riga, fuoco.colonna);
        return;
    }
    if (auto* foglio = qobject_cast<ui::KalSpread*>(fuoco.controllo))
        foglio->setCurrentCell(fuoco.riga - 1, fuoco.colonna - 1);
}

bool frmInsModUniemensCig::fnScriviRiga() {
    // Whatever goes wrong while saving is told, and the dialog stays open.
    try {
        if (!elementoScritto_ && NuovaRiga()) {
            const int32_t progressivo =
                mtele_ != nullptr
                    ? fnProssimoProgressivoUnicig(CodiceAzienda(), *mtele_, valore("TRTR_PER"))
                    : 0;
            // No progressive (its archive did not open, after its message): nothing is written.
            if (progressivo <= 0) return false;
            Record()->Campo("TRPROREC")->ImpostaIntero(progressivo);
        }
        if (!DialogoRiga::fnScriviRiga()) return false;
        // Written once: a second "Conferma" after a failed calendar writes over it.
        elementoScritto_ = true;
        NuovaRiga(false);
        const std::string tipo = valore("TRTR_PER");
        const int falliti =
            calendario_ != nullptr && tipo.size() == 2
                ? sbSalvaCalendarioGiornalieroPerTipo(*calendario_, tipo[0], tipo[1],
                                                      CodiceAzienda(), *Record())
                : 0;
        if (falliti != 0) {
            base::Messaggio m;
            m.genere = base::GenereMessaggio::Errore;
            m.titolo = TitoloApplicazione();
            m.testo =
                "L'elemento \xE8 stato registrato, ma il suo calendario giornaliero no: "
                "confermare di nuovo per registrarlo.";
            base::servizioMessaggi().mostra(m);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        base::Messaggio m;
        m.genere = base::GenereMessaggio::Errore;
        m.titolo = TitoloApplicazione();
        m.testo = std::string("Errore in registrazione dell'elemento: ") + e.what();
        base::servizioMessaggi().mostra(m);
        return false;
    }
}

void frmInsModUniemensCig::Annulla() {
    const bool scritto = elementoScritto_;
    DialogoRiga::Annulla();
    // An element already stored (its calendar was not) is in the archive: the list must show it.
    if (scritto) SegnaCambiato();
}

void frmInsModUniemensCig::sbImpostaCalendarioSportSpettacolo() {
    schede_->setCurrentIndex(PAGINA_CALENDARIO);
    schede_->setTabVisible(PAGINA_SETTIMANE, false);
    schede_->widget(PAGINA_SETTIMANE)->setEnabled(false);
    if (auto* riga = griglia_->parentWidget()->layout()->itemAt(1)->layout())
        riga->addWidget(fraAccredito_);
    const bool nuovo = imVar_ == 0;
    sbAbilitaPulsante(*cmdCheckAll_, nuovo);
    sbAbilitaPulsante(*cmdUncheckAll_, nuovo);
    cmdCheckAll_->show();
    cmdUncheckAll_->show();
    lblInfoCopGiorn_->show();
}

void frmInsModUniemensCig::sbCaricaInfoAggiuntive() {
    lista_->BindRecord(rigaInfo_.get());
    lista_->ResetList();
    lista_->ResetKey();
    if (rigaInfo_ == nullptr || archivioInfo_ == nullptr) {
        lista_->Reload();
        return;
    }
    const std::string tipo = valore("TRTR_PER");
    lista_->AddKeyValue("TRVTR_PER", "K" + (tipo.size() > 1 ? tipo.substr(1, 1) : std::string()));
    const std::pair<const char*, const char*> chiave[] = {
        {"TRVANNO", "TRANNO"},   {"TRVMESE", "TRMESE"},     {"TRVMATRINPS", "TRMATRINPS"},
        {"TRVCFDIP", "TRCFDIP"}, {"TRVNUMELE", "TRNUMELE"}, {"TRVDATRET", "TRDATRET"}};
    for (const auto& [riga, elemento] : chiave)
        lista_->AddKeyValue(riga, valore(elemento));
    lista_->AddKeyField("TRVPROREC");
    lista_->Reload();
}

int32_t frmInsModUniemensCig::fnCercaUltimoRigoInfoAgg(char tipoRecord) const {
    std::unique_ptr<toolbox::AISArchivio> arc;
    if (pds_ == nullptr || !fnApriArchivioAzienda(arc, CodiceAzienda(), "unicigrv", 1, 1, 0)) {
        sbChiudiArchivioAzienda(arc);
        return 0;
    }
    std::unique_ptr<toolbox::AISRecord> r = pds_->RecordVuoto(LAYOUT_INFO_AGGIUNTIVE);
    r->ImpostaNumeroArchivio(arc->NumeroArchivio());
    const std::string tipo = valore("TRTR_PER");
    const std::string periodo =
        std::string(1, tipoRecord) + (tipo.size() > 1 ? tipo.substr(1, 1) : "");
    const std::pair<const char*, const char*> chiave[] = {
        {"TRVANNO", "TRANNO"},   {"TRVMESE", "TRMESE"},     {"TRVMATRINPS", "TRMATRINPS"},
        {"TRVCFDIP", "TRCFDIP"}, {"TRVNUMELE", "TRNUMELE"}, {"TRVDATRET", "TRDATRET"}};
    r->Campo("TRVTR_PER")->ImpostaValore(periodo);
    for (const auto& [riga, elemento] : chiave)
        r->Campo(riga)->ImpostaValore(valore(elemento));
    r->Campo("TRVPROREC")->ImpostaIntero(0);
    long ultimo = 0;
    for (int s = r->Requery(); s == 0; s = r->MoveNext()) {
        bool stessa = r->Campo("TRVTR_PER")->Valore() == periodo;
        for (const auto& [riga, elemento] : chiave)
            stessa = stessa && r->Campo(riga)->Valore() == valore(elemento);
        if (!stessa) break;
        ultimo = r->Campo("TRVPROREC")->Intero();
    }
    sbChiudiArchivioAzienda(arc);
    return static_cast<int32_t>(ultimo + 1);
}

void frmInsModUniemensCig::sbNuovaInfoAggiuntiva() {
    if (rigaInfo_ == nullptr || archivioInfo_ == nullptr) return;
    const int32_t progressivo = fnCercaUltimoRigoInfoAgg('K');
    if (progressivo <= 0) return;
    const int righe = lista_->RowCount();
    rigaInfo_->Svuota();
    lista_->ScriviFiltri(*rigaInfo_);
    rigaInfo_->Campo("TRVPROREC")->ImpostaIntero(progressivo);
    frmUniemensCigInfoAgg dialogo;
    dialogo.CodiceAzienda(CodiceAzienda());
    dialogo.HtmlHelp(HtmlHelp());
    dialogo.Record(rigaInfo_.get());
    dialogo.NuovaRiga(true);
    dialogo.ImVar(0);
    dialogo.RecordTeleR(Record());
    sbEseguiDialogoRiga(dialogo);
    lista_->Reload();
    if (lista_->RowCount() > righe && teleR_ != nullptr) {
        fnAggiungiCampoTmpBrowse(*teleR_, "TMPBROWSE");
        sbInvertiFlagTmpBrowse(*teleR_);
    }
}

void frmInsModUniemensCig::sbModificaInfoAggiuntiva() {
    if (rigaInfo_ == nullptr || lista_->RowCount() == 0 || lista_->SelectedRow() == 0) return;
    const int selezionata = lista_->SelectedRow();
    lista_->SelectRow(selezionata);
    frmUniemensCigInfoAgg dialogo;
    dialogo.CodiceAzienda(CodiceAzienda());
    dialogo.HtmlHelp(HtmlHelp());
    dialogo.Record(rigaInfo_.get());
    dialogo.NuovaRiga(false);
    dialogo.ImVar(1);
    dialogo.RecordTeleR(Record());
    sbEseguiDialogoRiga(dialogo);
    if (!dialogo.Changed()) return;
    lista_->Reload();
    lista_->SelectRow(selezionata);
}

void frmInsModUniemensCig::sbEliminaInfoAggiuntiva() {
    if (rigaInfo_ == nullptr || lista_->RowCount() == 0 || lista_->SelectedRow() == 0) return;
    lista_->SelectRow(lista_->SelectedRow());
    base::Messaggio domanda;
    domanda.genere = base::GenereMessaggio::Domanda;
    domanda.testo = "Conferma cancellazione dell'elemento?";
    domanda.titolo = TitoloApplicazione();
    domanda.stile = 4 + 32 + 256;  // Yes and No, question icon, No the default
    if (base::servizioMessaggi().mostra(domanda) != 0) return;
    if (rigaInfo_->Delete() != 0) {
        base::Messaggio m;
        m.genere = base::GenereMessaggio::Errore;
        m.titolo = TitoloApplicazione();
        m.testo = "CANCELLAZIONE:" + std::to_string(rigaInfo_->ErroreIsam());
        base::servizioMessaggi().mostra(m);
        return;
    }
    lista_->Reload();
    if (teleR_ != nullptr) {
        fnAggiungiCampoTmpBrowse(*teleR_, "TMPBROWSE");
        sbInvertiFlagTmpBrowse(*teleR_);
    }
}

}  // namespace kal::desk::editor
