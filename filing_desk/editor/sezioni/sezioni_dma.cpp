#include "filing_desk/editor/sezioni/sezioni_dma.hpp"

#include <QFormLayout>
#include <QGroupBox>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/core/tabelle_dma.hpp"
#include "filing_desk/core/viste_lavoratori.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/frm_dma_altri_imp_cong.hpp"
#include "filing_desk/editor/sezioni/frm_dma_altri_importi.hpp"
#include "filing_desk/editor/sezioni/righe_variazioni.hpp"
#include "filing_desk/editor/sezioni/uc_dati_mittente.hpp"
#include "filing_desk/editor/sezioni/uc_dma_period_prec.hpp"
#include "platform/descriptors/base/coef07.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/dmaditte.hpp"
#include "platform/descriptors/lav/dmaenti.hpp"
#include "platform/descriptors/lav/dmasedi.hpp"
#include "platform/descriptors/lav/tabdma.hpp"
#include "platform/descriptors/lav/tabfgdma.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_cf.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_comune.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_tabella.hpp"

namespace kal::desk::editor {

namespace {

// The tax codes of a body or firm.
constexpr int TIPO_CODICE_FISCALE_ENTE = 1;

// The depreciation row's inputs, top to bottom, with their help topics.
struct InputAmmortamento {
    const char* etichetta;
    const char* campo;
    int tipo;  // 1 whole number, 7 amount, 0 as the field says
    int lunghezza;
    const char* aiuto;
};
// The inputs' kind of a date: shown and typed as dd/mm/yyyy, stored as the day's number.
constexpr int TIPO_DATA = ui::KalInput::TIPO_DATA;
constexpr InputAmmortamento INPUT_AMMORTAMENTO[] = {
    {"Anno versamento non dichiarato", "DMB_F1ANNOVER", 1, 4, "342"},
    {"Anno di riferimento", "DMB_F1ANNORIF", 1, 4, ""},
    {"Codice gestione", "DMB_F1CASSA", 1, 2, ""},
    {"Tipo piano", "DMB_F1TIPOLOGIA", 0, 2, "343"},
    {"Data inizio  piano di ammortamento", "DMB_F1DATINIZ", TIPO_DATA, 0, ""},
    {"Data scadenza piano di ammortamento", "DMB_F1DATSCAD", TIPO_DATA, 0, "345"},
    {"Progressivo rata", "DMB_F1PRORATA", 1, 4, ""},
    {"Totale rate", "DMB_F1TOTRATE", 1, 4, ""},
    {"Data ripristino", "DMB_F1DATRIPR", TIPO_DATA, 0, ""},
    {"Importo", "DMB_F1IMPORTO", 7, 0, ""},
    {"PRG Azienda", "DMB_F1PRGAZI", 0, 5, ""},
};
constexpr int INPUT_CASSA = 2;
constexpr int INPUT_TIPO_PIANO = 3;
constexpr int INPUT_IMPORTO = 9;
constexpr int INPUT_PRG_AZIENDA = 10;

std::vector<DialogoRiga::Campo> campiAmmortamento() {
    std::vector<DialogoRiga::Campo> campi;
    for (const InputAmmortamento& i : INPUT_AMMORTAMENTO)
        campi.push_back({i.etichetta, i.campo});
    return campi;
}

// A month combo of the row, in the form's row given.
ui::KalCombo* comboMese(QWidget* finestra, QFormLayout* modulo, int riga, const char* campo,
                        const char* etichetta, const char* aiuto) {
    auto* c = new ui::KalCombo(finestra);
    c->setObjectName("KalCombo");
    c->KalMacro(campo);
    c->ElencoVoci(VOCI_MESI);
    if (*aiuto != '\0') c->setProperty("KalHelp", aiuto);
    modulo->insertRow(riga, ui::daAnsi(etichetta), c);
    return c;
}

// The rows of the company's other amounts of the declaration month, of one kind.
ArchivioRighe righeAltriImporti(const char* tipo) {
    ArchivioRighe a;
    a.archivio = "tele_z2";
    a.layout = 22;
    a.chiave = {{"DMB_Z2ANNO", "ATANNO"}, {"DMB_Z2MESE", "ATMESE"}};
    a.campoProgressivo = "DMB_Z2PROG";
    a.valoriFissi = {{"DMB_Z2TREC", tipo}};
    return a;
}

DefinizioneSezione definizione(const char* classe, const char* didascalia) {
    DefinizioneSezione d;
    d.classe = classe;
    d.didascalia = didascalia;
    return d;
}

std::vector<ElencoRighe> elencoAltriImporti() {
    ElencoRighe e;
    e.didascalia = "Altri importi dovuti Z2";
    e.colonne = {{"Anno", "DMB_Z2ANNORIF"},
                 {"Mese", "DMB_Z2MESERIF"},
                 {"Gestione", "DMB_Z2CASSA"},
                 {"Tipo", "DMB_Z2TIPOLVERS"},
                 {"Importo", "DMB_Z2IMPORTO"}};
    e.dialogo = [](BrowseSection&) -> std::unique_ptr<DialogoRiga> {
        return std::make_unique<frmDmaAltriImporti>();
    };
    e.selezione = SelezioneDopo::SeSelezionata;
    return {std::move(e)};
}

std::vector<ElencoRighe> elencoAltriImpCong() {
    ElencoRighe e;
    e.didascalia = "Altri importi a conguaglio";
    e.colonne = {{"Tipo", "DMB_TIPCONG"}, {"Importo", "DMB_Z2IMPORTO"}};
    e.dialogo = [](BrowseSection&) -> std::unique_ptr<DialogoRiga> {
        return std::make_unique<frmDmaAltriImpCong>();
    };
    e.selezione = SelezioneDopo::SeSelezionata;
    return {std::move(e)};
}

// The depreciation rows of a pay record repeat its year, month, tax code, element and number.
ArchivioRighe righeAmmortamento() {
    ArchivioRighe a;
    a.archivio = "tele_f1";
    a.layout = 21;
    a.chiave = {{"DMB_F1ANNO", "TRANNO"},
                {"DMB_F1MESE", "TRMESE"},
                {"DMB_F1CODFI", "TRCFDIP"},
                {"DMB_F1NUELE", "TRNUMELE"},
                {"DMB_F1NURET", "TRDATRET"}};
    a.campoProgressivo = "DMB_F1PROG";
    a.valoriFissi = {{"DMB_F1TREC", "F1"}};
    return a;
}

std::vector<ElencoRighe> elencoAmmortamento() {
    ElencoRighe e;
    e.didascalia = "F1 Ammortamenti";
    e.colonne = {{"Anno", "DMB_F1ANNORIF"},    {"Mese", "DMB_F1MESERIF"},
                 {"Gestione", "DMB_F1CASSA"},  {"Tipo", "DMB_F1TIPOLOGIA"},
                 {"Inizio", "DMB_F1DATINIZ"},  {"Scadenza", "DMB_F1DATSCAD"},
                 {"Progr.", "DMB_F1PRORATA"},  {"Tot.", "DMB_F1TOTRATE"},
                 {"Importo", "DMB_F1IMPORTO"}, {"Operaz.", "DMB_F1TIPOPERAZ"}};
    e.dialogo = [](BrowseSection&) -> std::unique_ptr<DialogoRiga> {
        return std::make_unique<frmDmaAmmortamenti>();
    };
    e.selezione = SelezioneDopo::Nessuna;
    return {std::move(e)};
}

DefinizioneSezione definizionePeriodoMese() {
    constexpr auto INPUT = ControlloDati::Tipo::Input;
    DefinizioneSezione d = definizione("ucDmaPeriodMese", "E0 Periodo nel mese");
    d.riquadri = {""};
    d.controlli = {{.tipo = INPUT,
                    .indice = 0,
                    .campo = "DM2_E0DATAINIZ",
                    .etichetta = "Giorno inizio",
                    .tipoInput = TIPO_DATA,
                    .aiuto = "305"},
                   {.tipo = INPUT,
                    .indice = 1,
                    .campo = "DM2_E0DATAFINE",
                    .etichetta = "Giorno fine",
                    .tipoInput = TIPO_DATA,
                    .aiuto = "306"},
                   {.tipo = INPUT,
                    .indice = 11,
                    .campo = "DM2_E0CESSAZ",
                    .etichetta = "Codice cessazione",
                    .tipoInput = 1},
                   {.tipo = INPUT,
                    .indice = 2,
                    .campo = "DM2_NUMMENS",
                    .etichetta = "Numero mensilit\xE0",
                    .tipoInput = 7},
                   {.tipo = INPUT,
                    .indice = 9,
                    .campo = "DM2_E0RETRTEOR",
                    .etichetta = "Retribuzione teorica tabellare TFR",
                    .tipoInput = 7,
                    .aiuto = "307"},
                   {.tipo = INPUT,
                    .indice = 10,
                    .campo = "DM2_E0RETRUTILE",
                    .etichetta = "Retribuzione valutabile TFR",
                    .tipoInput = 7,
                    .aiuto = "308"},
                   {.tipo = INPUT,
                    .indice = 4,
                    .campo = "DM2_E0DAFINECAL",
                    .etichetta = "Data fine beneficio calamit\xE0",
                    .tipoInput = TIPO_DATA,
                    .aiuto = "309"}};
    return d;
}

}  // namespace

frmDmaAmmortamenti::frmDmaAmmortamenti() : DialogoRiga("Ammortamenti", campiAmmortamento()) {
    setObjectName("frmDmaAmmortamenti");
    for (int i = 0; i < NumeroInput(); ++i) {
        const InputAmmortamento& d = INPUT_AMMORTAMENTO[i];
        if (d.tipo != 0) Input(i)->KalTipo(d.tipo);
        if (d.lunghezza != 0) Input(i)->KalLenL(d.lunghezza);
        Input(i)->KalHelp(d.aiuto);
    }
    QFormLayout* modulo = Modulo();
    // Each month stands above its year.
    meseVersamento_ =
        comboMese(this, modulo, 0, "DMB_F1MESEVER", "Mese versamento non dichiarato", "342");
    meseRiferimento_ = comboMese(this, modulo, 2, "DMB_F1MESERIF", "Mese di riferimento", "");
    AggiungiControllo(meseVersamento_);
    AggiungiControllo(meseRiferimento_);
    // Before the takeover, below the reinstatement; the kind of operation below the amount.
    int riga = 0;
    QFormLayout::ItemRole ruolo{};
    modulo->getWidgetPosition(Input(INPUT_IMPORTO), &riga, &ruolo);
    anteSubentro_ = new ui::KalCheck(QStringLiteral("&Ante subentro"), this);
    anteSubentro_->setObjectName("KalCheck");
    anteSubentro_->KalMacro("DMB_F1ANTESUB");
    modulo->insertRow(riga, anteSubentro_);
    AggiungiControllo(anteSubentro_);
    tipoOperazione_ = new ui::KalCombo(this);
    tipoOperazione_->setObjectName("KalCombo");
    tipoOperazione_->KalMacro("DMB_F1TIPOPERAZ");
    tipoOperazione_->ElencoVoci("V - Versamento;V|R - Rimborso;R|S - Storno;S|");
    modulo->insertRow(riga + 2, QStringLiteral("Tipo operazione"), tipoOperazione_);
    AggiungiControllo(tipoOperazione_);
    // The other paying entity: its tax code and progressive, in a frame of their own.
    ui::KalInput* progressivo = Input(INPUT_PRG_AZIENDA);
    const QFormLayout::TakeRowResult tolta = modulo->takeRow(progressivo);
    if (tolta.labelItem != nullptr) {
        delete tolta.labelItem->widget();
        delete tolta.labelItem;
    }
    delete tolta.fieldItem;
    auto* ente = new QGroupBox(QStringLiteral("Altro ente versante"), this);
    auto* moduloEnte = new QFormLayout(ente);
    codiceFiscale_ = new ui::KalCF(ente);
    codiceFiscale_->setObjectName("KalCF");
    codiceFiscale_->KalMacro("DMB_F1CFAZI");
    moduloEnte->addRow(QStringLiteral("Codice fiscale azienda"), codiceFiscale_);
    AggiungiControllo(codiceFiscale_);
    moduloEnte->addRow(QStringLiteral("PRG Azienda"), progressivo);
    modulo->addRow(ente);
    // The fund and the kind of plan are chosen from the public-sector table; the other paying
    // company's tax code from the unified master-data register.
    sbCollegaListaTabellaDma(*this, Input(INPUT_CASSA), 'C', "Tabella codici casse");
    sbCollegaListaTabellaDma(*this, Input(INPUT_TIPO_PIANO), 'P',
                             "Tabella codici tipo contributo per piani di ammortamento");
    codiceFiscale_->cftipo(TIPO_CODICE_FISCALE_ENTE);
    codiceFiscale_->KalAzioni("F5;Anagrafica unica;F5;True|");
    connect(codiceFiscale_, &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        if (tasto != "F5" || Record() == nullptr) return;
        toolbox::RecordField* f = Record()->Campo(codiceFiscale_->KalMacro());
        std::string chiave;
        if (f == nullptr || !fnSceltaRegistroUnico(f->Valore(), chiave)) {
            codiceFiscale_->setFocus();
            return;
        }
        f->ImpostaValore(fnCodiceFiscaleRegistro(chiave));
        codiceFiscale_->CampoAggiornato();
    });
}

void frmDmaAmmortamenti::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::AISRecord& r = *Record();
    bool difetto = false;
    auto segna = [&](const char* testo, ui::KalInput* in) {
        log.Aggiungi(2, testo);
        if (!difetto) primo = in;
        difetto = true;
    };
    std::string descrizione;
    // Any fund of the table, whatever its management.
    const long cassa = r.Campo("DMB_F1CASSA")->Intero();
    if (cassa == 0)
        segna("Codice gestione: campo obbligatorio", Input(INPUT_CASSA));
    else if (!fnLeggiDescrizioneTabDma("tabdma", "C", static_cast<int32_t>(cassa), descrizione, ""))
        segna("Codice gestione: valore non valido", Input(INPUT_CASSA));
    const std::string piano = r.Campo("DMB_F1TIPOLOGIA")->Valore();
    if (piano.empty())
        segna("Tipo piano: campo obbligatorio", Input(INPUT_TIPO_PIANO));
    else if (piano.find_first_not_of("0123456789") != std::string::npos ||
             !fnLeggiDescrizioneTabDma("tabdma", "P", std::stoi(piano), descrizione, ""))
        segna("Tipo piano: valore non valido", Input(INPUT_TIPO_PIANO));
    if (r.Campo("DMB_F1TIPOPERAZ")->Valore().empty()) {
        // The kind of operation is chosen from its list, which then takes the focus.
        if (!difetto) tipoOperazione_->setFocus();
        segna("Tipo operazione: campo obbligatorio", nullptr);
    }
}

ucDmaAltriImporti::ucDmaAltriImporti()
    : BrowseSection(definizione("ucDmaAltriImporti", "Altri importi dovuti Z2"),
                    righeAltriImporti("Z2"), elencoAltriImporti()) {}

ucDmaAltriImpCong::ucDmaAltriImpCong()
    : BrowseSection(definizione("ucDmaAltriImpCong", "Altri importi a conguaglio"),
                    righeAltriImporti("AC"), elencoAltriImpCong()) {}

ucDmaAmmortamento::ucDmaAmmortamento()
    : BrowseSection(definizione("ucDmaAmmortamento", "F1 Ammortamenti"), righeAmmortamento(),
                    elencoAmmortamento()) {}

ucDmaPeriodMese::ucDmaPeriodMese() : SectionFrame(definizionePeriodoMese()) {}

namespace {

constexpr int INPUT_CASSA_PREVIDENZIALE = 0;

DefinizioneSezione definizioneGestPrev() {
    constexpr auto INPUT = ControlloDati::Tipo::Input;
    DefinizioneSezione d = definizione("ucDmaGestPrev", "Gest. previdenziale");
    d.riquadri = {""};
    d.proprieta = {"RecordMTele"};
    const auto importo = [](int indice, const char* campo, const char* etichetta,
                            const char* aiuto) {
        return ControlloDati{.tipo = ControlloDati::Tipo::Input,
                             .indice = indice,
                             .campo = campo,
                             .etichetta = etichetta,
                             .tipoInput = 7,
                             .aiuto = aiuto};
    };
    d.controlli = {{.tipo = INPUT,
                    .indice = INPUT_CASSA_PREVIDENZIALE,
                    .campo = "DM2_E0CASSAPREV",
                    .etichetta = "Codice gestione",
                    .tipoInput = 1,
                    .lunghezza = 2,
                    .azioni = "F5;Lista per codice;F5;True|"},
                   importo(1, "DM2_E0IMPTFREAQ", "Imponibile TFR", ""),
                   importo(2, "DM2_E0CONTFREAQ", "Contributo TFR", ""),
                   importo(3, "DM2_GRIMPECCMAS", "Imponibile TFR eccedente il massimale", ""),
                   importo(4, "DM2_IMPTFRULTEM", "Imponibile TFR Ulteriori elementi", ""),
                   importo(5, "DM2_CONTFRULTEM", "Contributo TFR Ulteriori elementi", ""),
                   importo(6, "DM2_E0IMPTFS", "Imponibile TFS", "319"),
                   importo(7, "DM2_E0CONTRTFS", "Contributo TFS", "320"),
                   importo(8, "DM2_GSIMPECCMAS", "Imponibile TFS eccedente il massimale", ""),
                   importo(9, "DM2_E0CONPRESOS",
                           "Contributo previdenziale sospeso per eventi calamitosi", "321")};
    return d;
}

}  // namespace

ucDmaGestPrev::ucDmaGestPrev() : SectionFrame(definizioneGestPrev()) {
    connect(KalInput(INPUT_CASSA_PREVIDENZIALE), &ui::KalInput::KalAzione, this,
            [this](int, const QString& tasto) {
                if (tasto == "F5") sbListaCasse();
            });
}

void ucDmaGestPrev::sbAbilitaCampiSezione() {
    const std::string regime = valore("DM2_D0FINESERV");
    const bool tfr = regime == "001" || regime == "002";
    KalInput(1)->setEnabled(tfr);
    KalInput(2)->setEnabled(tfr);
}

bool ucDmaGestPrev::fnControlliSezione(cValidate& cVal) {
    bool valido = true;
    const long cassa = intero("DM2_E0CASSAPREV");
    std::string descrizione;
    if (cassa == 0) {
        if (intero(recordProprieta("RecordMTele"), "DM1_PCCODTIP") == 1)
            errore(cVal, valido, 1, "Codice gestione: campo obbligatorio",
                   KalInput(INPUT_CASSA_PREVIDENZIALE), -1);
    } else if (!fnLeggiDescrizioneTabDma("tabdma", "C", static_cast<int32_t>(cassa), descrizione,
                                         "Previdenziale")) {
        errore(cVal, valido, 2, "Codice gestione: valore non valido",
               KalInput(INPUT_CASSA_PREVIDENZIALE), -1);
    }
    return valido;
}

void ucDmaGestPrev::sbListaCasse() {
    ui::KalInput* in = KalInput(INPUT_CASSA_PREVIDENZIALE);
    toolbox::RecordField* f =
        IUCGest_Record() != nullptr ? IUCGest_Record()->Campo("DM2_E0CASSAPREV") : nullptr;
    if (f == nullptr) return;
    // Only the end-of-service funds are listed.
    int codice = static_cast<int>(f->Intero());
    if (fnSceltaTabellaDma('C', "Tabella codici casse", "DM2_E0CASSAPREV", codice)) {
        f->ImpostaIntero(codice);
        in->CampoAggiornato();
        return;
    }
    in->setFocus();
}

bool ucDmaPeriodMese::fnControlliSezione(cValidate& cVal) {
    bool valido = true;
    const auto difetto = [&](const char* testo, ui::KalInput* in) {
        cVal.Log().Aggiungi(2, testo);
        if (cVal.ctl() == nullptr) cVal.ctl(in);
        valido = false;
    };
    // The same day at both ends is a period of one day; with either day empty nothing is compared.
    const long inizio = intero("DM2_E0DATAINIZ");
    const long fine = intero("DM2_E0DATAFINE");
    if (inizio > 0 && fine > 0 && fine < inizio)
        difetto("Giorno fine: non pu\xF2 essere antecedente la data di \"Giorno inizio\"",
                KalInput(1));
    const long cessazione = intero("DM2_E0CESSAZ");
    std::string descrizione;
    if (cessazione != 0 &&
        !fnLeggiDescrizioneTabDma("tabdma", "D", static_cast<int32_t>(cessazione), descrizione, ""))
        difetto("Codice cessazione: valore non valido", KalInput(11));
    return valido;
}

namespace {

DefinizioneSezione definizioneSedeLav() {
    DefinizioneSezione d = definizione("ucDmaSedeLav", "Dati sede lavoro");
    d.riquadri = {"Dati sede lavoro"};
    return d;
}

}  // namespace

ucDmaSedeLav::ucDmaSedeLav() : SectionFrame(definizioneSedeLav()) {
    comune_ = new ui::KalComune(Riquadro(0));
    comune_->setObjectName("KalComune");
    const char* const campi[ui::KalComune::PARTI] = {"DM1_SLCOMUNE", "DM1_SLPROV", "DM1_SLCAP",
                                                     "DM1_SLCODCOM"};
    for (int i = 0; i < ui::KalComune::PARTI; ++i)
        comune_->KalMacro(i, campi[i]);
    static_cast<QFormLayout*>(Riquadro(0)->layout())
        ->addRow(ui::daAnsi("Comune / CAP / Codice Comune"), comune_);
}

namespace {

constexpr int INPUT_TIPO_ISCRIZIONE = 0;

DefinizioneSezione definizionePrevCompl() {
    DefinizioneSezione d = definizione("ucDmaPrevCompl", "Dati prev. complementare");
    d.riquadri = {"Dati previdenza complementare"};
    d.controlli = {{.tipo = ControlloDati::Tipo::Check,
                    .indice = 1,
                    .campo = "DM1_D0FLAGTFR",
                    .etichetta = "Sil&enzio assenso TFR"},
                   {.tipo = ControlloDati::Tipo::Input,
                    .indice = 8,
                    .campo = "DM1_D0DATATFR",
                    .etichetta = "Giorno opzione TFR",
                    .tipoInput = TIPO_DATA,
                    .aiuto = "304"},
                   {.tipo = ControlloDati::Tipo::Input,
                    .indice = INPUT_TIPO_ISCRIZIONE,
                    .campo = "DM1_PCCODTIP",
                    .etichetta = "Codice tipo iscrizione fondo",
                    .tipoInput = 1,
                    .lunghezza = 1,
                    .azioni = "F5;Lista per codice;F5;True|"}};
    return d;
}

}  // namespace

ucDmaPrevCompl::ucDmaPrevCompl() : SectionFrame(definizionePrevCompl()) {
    KalCheck(1)->setProperty("KalHelp", QStringLiteral("303"));
    listaCodici(
        INPUT_TIPO_ISCRIZIONE,
        [](ui::VistaStatica& l) { sbCaricaVistaCodiciCampo("DM1_PCCODTIP", l); }, "F5");
}

bool ucDmaPrevCompl::fnControlliSezione(cValidate& cVal) {
    bool valido = true;
    const long tipo = intero("DM1_PCCODTIP");
    std::string descrizione;
    if (tipo != 0 && !fnValidazioneValoreCampo("DM1_PCCODTIP", std::to_string(tipo), descrizione))
        errore(cVal, valido, 2, "Codice tipo iscrizione fondo: valore non valido",
               KalInput(INPUT_TIPO_ISCRIZIONE), -1);
    return valido;
}

namespace {

// The ISTAT activity codes from a code: true with the chosen one.
bool fnSceltaIstat(std::string& codice) {
    namespace co = pds::coef07;
    std::string chiave(static_cast<std::size_t>(co::LUNGHEZZA_RECORD), ' ');
    pds::setTesto(chiave.data(), co::COEF07_CODICE, codice);
    ui::VistaTabella vista;
    vista.ImpostaTitolo("Codici ISTAT");
    vista.AggiungiColonna("Codice", "Codice", co::COEF07_CODICE.offset, 0,
                          co::COEF07_CODICE.lunghezza, 8);
    if (vista.Mostra("unico7v1", env::percorsoReale("/usr/base/coef07"), chiave, "", -1) != 0)
        return false;
    codice = std::string(pds::testo(chiave.data(), co::COEF07_CODICE));
    return true;
}

// The declaration's legal forms (the table's records of kind "F") from a code: true with the
// chosen one.
bool fnSceltaFormaGiuridica(std::string& codice) {
    namespace fg = pds::tabfgdma;
    std::string chiave(static_cast<std::size_t>(fg::tracciato.lunghezza), ' ');
    pds::setTesto(chiave.data(), fg::FGDMA_TREC, "F");
    pds::setTesto(chiave.data(), fg::FGDMA_CODICE, codice);
    ui::VistaTabella vista;
    vista.ImpostaTitolo("Tabella forma giuridica per Uniemens");
    vista.AggiungiColonna("TipRec", "", fg::FGDMA_TREC.offset, 0, 1, 1, 1);
    vista.AggiungiColonna("Codice", "Codice", fg::FGDMA_CODICE.offset, 0,
                          fg::FGDMA_CODICE.lunghezza, 8);
    vista.AggiungiColonna("Descr", "Descrizione", fg::FGDMA_DESCR.offset, 0, 60, 60);
    if (vista.Mostra("lavtfgv2", env::percorsoReale("/usr/lav/base/tabfgdma"), chiave, "", -1) != 0)
        return false;
    codice = std::string(pds::testo(chiave.data(), fg::FGDMA_CODICE));
    return true;
}

// A list behind an input's F5: it opens on the field's value; the code chosen becomes the
// field's value, leaving the list gives the focus back to the input.
void sbListaSuCampo(toolbox::AISRecord* record, ui::KalInput* in,
                    bool (*scelta)(std::string& codice)) {
    toolbox::RecordField* f = record != nullptr ? record->Campo(in->KalMacro()) : nullptr;
    if (f == nullptr) return;
    std::string codice = f->Valore();
    if (!scelta(codice)) {
        in->setFocus();
        return;
    }
    f->ImpostaValore(codice);
    in->CampoAggiornato();
}

// The ISTAT and legal-form inputs of a public-sector section open their lists on F5.
void sbCollegaListeIstatEForma(SectionFrame& sezione, int inputIstat, int inputForma) {
    for (const auto& [indice, scelta] :
         {std::pair{inputIstat, &fnSceltaIstat}, std::pair{inputForma, &fnSceltaFormaGiuridica}}) {
        ui::KalInput* in = sezione.KalInput(indice);
        QObject::connect(in, &ui::KalInput::KalAzione, &sezione,
                         [&sezione, in, scelta = scelta](int, const QString& tasto) {
                             if (tasto == "F5")
                                 sbListaSuCampo(sezione.IUCGest_Record(), in, scelta);
                         });
    }
}

// Which of an ISTAT code and a legal form, each checked only when given, their tables do not
// hold: the coefficients' ISTAT codes, the table's legal forms of kind "F".
struct DifettiIstatForma {
    bool istat = false, forma = false;
};
DifettiIstatForma fnControllaIstatEForma(const std::string& istat, const std::string& forma) {
    std::string descrizione;
    return {
        .istat = !istat.empty() && !fnEsisteCodiceCoef07(istat),
        .forma = !forma.empty() && !fnLeggiDescrizioneFgdma("tabfgdma", "F", forma, descrizione)};
}

}  // namespace

namespace {

constexpr int INPUT_ENTE = 0, INPUT_CF_ENTE = 1, INPUT_ISTAT_ENTE = 4, INPUT_FORMA_ENTE = 3;
constexpr int INPUT_NOME_ENTE = 5, INPUT_SEDE = 6, INPUT_CF_SEDE = 7, INPUT_NOME_SEDE = 10;
constexpr int CHECK_ELIMINA = 1;
// The common register's record as its look-up gives it: the tax code, the surname or firm name and
// the first name or the name's second part.
constexpr pds::Campo REGISTRO_CODICE_FISCALE{"REGISTRO_CODICE_FISCALE", 85, 11,
                                             pds::TipoCampo::Testo, 0};
constexpr pds::Campo REGISTRO_NOME{"REGISTRO_NOME", 19, 40, pds::TipoCampo::Testo, 0};
constexpr pds::Campo REGISTRO_NOME_SECONDA_PARTE{"REGISTRO_NOME_SECONDA_PARTE", 59, 25,
                                                 pds::TipoCampo::Testo, 0};
constexpr int LUNGHEZZA_CHIAVE_REGISTRO = 2048;
// The body list's and the seat list's key buffers, and where the seat list's line filler writes
// the description of each seat's body.
constexpr int LUNGHEZZA_CHIAVE_ENTI = 3138;
constexpr int OFFSET_DESCRIZIONE_ENTE_SEDE = 2048;
constexpr int TIPO_COLONNA_DESCRIZIONE = 2100;
constexpr int VISTA_ENTI_E_SEDI = 7;

DefinizioneSezione definizioneDenunce() {
    constexpr auto INPUT = ControlloDati::Tipo::Input;
    DefinizioneSezione d = definizione("ucDmaDenunce", "Denunce ex INPDAP (DMA)");
    d.riquadri = {"Ente appartenenza", "Sede servizio", ""};
    const auto testo = [](int indice, const char* campo, const char* etichetta, int lunghezza,
                          int riquadro, const char* aiuto = "") {
        return ControlloDati{.tipo = ControlloDati::Tipo::Input,
                             .indice = indice,
                             .campo = campo,
                             .etichetta = etichetta,
                             .riquadro = riquadro,
                             .lunghezza = lunghezza,
                             .aiuto = aiuto};
    };
    // The code inputs open their lists on F5, the tax codes the common register.
    const auto lista = [](ControlloDati c) {
        c.azioni = "F5;Lista per codice;F5;True|";
        return c;
    };
    const auto codiceFiscale = [](int indice, const char* campo, int riquadro) {
        return ControlloDati{.tipo = ControlloDati::Tipo::Input,
                             .indice = indice,
                             .campo = campo,
                             .etichetta = "Codice fiscale",
                             .riquadro = riquadro,
                             .lunghezza = 11,
                             .azioni = "F5;Anagrafica unica;F5;True|",
                             .codiceFiscale = true};
    };
    d.controlli = {{.tipo = INPUT,
                    .indice = INPUT_ENTE,
                    .campo = "DM1_CODENTE",
                    .etichetta = "Ente",
                    .tipoInput = 1,
                    .lunghezza = 4,
                    .azioni = "F5;Lista per codice;F5;True|"},
                   codiceFiscale(INPUT_CF_ENTE, "DM1_FRPARIVAA", 0),
                   testo(2, "DM1_EAPRGAZI", "PRG Azienda", 5, 0),
                   lista(testo(INPUT_FORMA_ENTE, "DM1_EAFORMGIURU", "Forma giuridica", 6, 0)),
                   lista(testo(INPUT_ISTAT_ENTE, "DM1_FRCOATECO7A", "ISTAT", 6, 0)),
                   testo(5, "DM1_FRRAGA", "Ragione sociale azienda", 40, 0),
                   {.tipo = INPUT,
                    .indice = INPUT_SEDE,
                    .campo = "DM1_CODSEDE",
                    .etichetta = "Sede",
                    .riquadro = 1,
                    .tipoInput = 1,
                    .lunghezza = 4,
                    .azioni = "F5;Lista per codice;F5;True|"},
                   codiceFiscale(INPUT_CF_SEDE, "DM1_FRPARIVAS", 1),
                   testo(8, "DM1_SSPRGAZI", "PRG Azienda", 5, 1),
                   testo(9, "DM1_FRCODIDSPTS", "Codice IDMef-SPT", 7, 1, "301"),
                   testo(10, "DM1_FRRAGS", "Denominazione", 40, 1),
                   {.tipo = ControlloDati::Tipo::Check,
                    .indice = 0,
                    .campo = "DM1_INVIATO",
                    .etichetta = "&Gi\xE0 inviato",
                    .riquadro = 2},
                   {.tipo = ControlloDati::Tipo::Check,
                    .indice = CHECK_ELIMINA,
                    .campo = "DM1_ELIMINA",
                    .etichetta = "&Elimina",
                    .riquadro = 2}};
    return d;
}

}  // namespace

bool fnSceltaTabellaDma(char tipo, const char* titolo, const std::string& campoCassa, int& codice) {
    // The rows of the kind (the fixed column) from the code typed.
    std::string chiave(static_cast<std::size_t>(pds::tabdma::tracciato.lunghezza), ' ');
    chiave[static_cast<std::size_t>(pds::tabdma::TBDMA_TREC.offset)] = tipo;
    pds::setIntero(chiave.data(), pds::tabdma::TBDMA_CODICE, codice);
    cFiltraVistaCassa filtro;
    filtro.IdVista = 1;
    filtro.TipoCassa = fnTipoGestioneDaCampoCassa(campoCassa);
    ui::VistaTabella vista;
    vista.ImpostaTitolo(titolo);
    if (tipo == 'C') vista.ImpostaFiltro(&filtro);
    vista.AggiungiColonna("Tipo", "Tipo", pds::tabdma::TBDMA_TREC.offset, 0, 1, 4, 1);
    vista.AggiungiColonna("Codice", "Codice", pds::tabdma::TBDMA_CODICE.offset, 1, 2, 6);
    vista.AggiungiColonna("Descrizione", "Descrizione", pds::tabdma::TBDMA_DESCR.offset, 0, 60, 40);
    if (vista.Mostra("lavtdmv1", env::percorsoReale("/usr/lav/base/tabdma"), chiave, "", 1) != 0 ||
        chiave.size() < static_cast<std::size_t>(pds::tabdma::TBDMA_CODICE.fine()))
        return false;
    codice = pds::intero(chiave.data(), pds::tabdma::TBDMA_CODICE);
    return true;
}

bool fnSceltaRegistroUnico(const std::string& codiceFiscale, std::string& chiave) {
    chiave.assign(LUNGHEZZA_CHIAVE_REGISTRO, ' ');
    pds::setTesto(chiave.data(), REGISTRO_CODICE_FISCALE, codiceFiscale);
    ui::VistaTabella vista;
    return vista.Mostra("uniuniv3", "", chiave, "", -1) == 0 &&
           chiave.size() >= static_cast<std::size_t>(REGISTRO_CODICE_FISCALE.fine());
}

std::string fnCodiceFiscaleRegistro(const std::string& chiave) {
    return std::string(pds::testo(chiave.data(), REGISTRO_CODICE_FISCALE));
}

void sbCollegaListaTabellaDma(DialogoRiga& dialogo, ui::KalInput* in, char tipo,
                              const char* titolo) {
    in->KalAzioni("F5;Lista per codice;F5;True|");
    QObject::connect(in, &ui::KalInput::KalAzione, &dialogo,
                     [&dialogo, in, tipo, titolo](int, const QString& tasto) {
                         if (tasto != "F5" || dialogo.Record() == nullptr) return;
                         toolbox::RecordField* f = dialogo.Record()->Campo(in->KalMacro());
                         if (f == nullptr) return;
                         const std::string valore = f->Valore();
                         int codice = valore.find_first_not_of("0123456789 ") == std::string::npos
                                          ? std::atoi(valore.c_str())
                                          : 0;
                         if (!fnSceltaTabellaDma(tipo, titolo, in->KalMacro(), codice)) {
                             in->setFocus();
                             return;
                         }
                         char due[8];
                         std::snprintf(due, sizeof due, "%02d", codice);
                         f->ImpostaValore(due);
                         in->CampoAggiornato();
                     });
}

ucDmaDenunce::ucDmaDenunce() : SectionFrame(definizioneDenunce()) {
    // The entity's change looks at the seat's number before the enabling empties it: the frame's
    // own enabling on that input gives way to the change's, which ends with it.
    disconnect(KalInput(INPUT_ENTE), &ui::KalInput::KalChange, this, nullptr);
    connect(KalInput(INPUT_ENTE), &ui::KalInput::KalChange, this, [this](int) { sbCambioEnte(); });
    connect(KalInput(INPUT_SEDE), &ui::KalInput::KalChange, this, [this](int) { sbCambioSede(); });
    for (int indice : {INPUT_CF_ENTE, INPUT_CF_SEDE})
        CodiceFiscale(indice)->cftipo(TIPO_CODICE_FISCALE_ENTE);
    const std::pair<int, void (ucDmaDenunce::*)()> liste[] = {
        {INPUT_ENTE, &ucDmaDenunce::sbListaEnti}, {INPUT_SEDE, &ucDmaDenunce::sbListaSedi}};
    for (const auto& [indice, lista] : liste)
        connect(KalInput(indice), &ui::KalInput::KalAzione, this,
                [this, lista = lista](int, const QString& tasto) {
                    if (tasto == "F5") (this->*lista)();
                });
    sbCollegaListeIstatEForma(*this, INPUT_ISTAT_ENTE, INPUT_FORMA_ENTE);
    for (const auto& [cf, nome] : {std::pair{INPUT_CF_ENTE, INPUT_NOME_ENTE},
                                   std::pair{INPUT_CF_SEDE, INPUT_NOME_SEDE}})
        connect(KalInput(cf), &ui::KalInput::KalAzione, this,
                [this, cf = cf, nome = nome](int, const QString& tasto) {
                    if (tasto == "F5") sbListaRegistro(CodiceFiscale(cf), KalInput(nome));
                });
    // The deletion mark is "S" when ticked and blank when not.
    KalCheck(CHECK_ELIMINA)->setProperty("KalHelp", QStringLiteral("302"));
    connect(KalCheck(CHECK_ELIMINA), &ui::KalCheck::KalChange, this, [this](int) {
        toolbox::AISRecord* r = IUCGest_Record();
        if (r != nullptr && valore(r, "DM1_ELIMINA") != "S") imposta(r, "DM1_ELIMINA", "");
    });
}

ui::KalCF* ucDmaDenunce::CodiceFiscale(int indice) const {
    return qobject_cast<ui::KalCF*>(KalInput(indice));
}

void ucDmaDenunce::IUCGest_sbAttachDetachCtls(bool bAttach) {
    SectionFrame::IUCGest_sbAttachDetachCtls(bAttach);
    // Each tax code goes with the name of its frame.
    CodiceFiscale(INPUT_CF_ENTE)->KalNome(bAttach ? KalInput(INPUT_NOME_ENTE) : nullptr);
    CodiceFiscale(INPUT_CF_SEDE)->KalNome(bAttach ? KalInput(INPUT_NOME_SEDE) : nullptr);
}

bool ucDmaDenunce::fnScelta(ui::VistaTabella& vista, const char* nomeVista,
                            const std::string& percorso, std::string& chiave, int indiceInput) {
    if (vista.Mostra(nomeVista, env::percorsoReale(percorso), chiave, "", -1) == 0) return true;
    KalInput(indiceInput)->setFocus();
    return false;
}

void ucDmaDenunce::sbScriviNumero(int indiceInput, const char* campo, long valore) {
    IUCGest_Record()->Campo(campo)->ImpostaIntero(valore);
    KalInput(indiceInput)->CampoAggiornato();
}

void ucDmaDenunce::sbListaEnti() {
    if (IUCGest_Record() == nullptr) return;
    namespace de = pds::dmaenti;
    std::string chiave(LUNGHEZZA_CHIAVE_ENTI, ' ');
    pds::setTesto(chiave.data(), de::DMA_EATR, "A");
    pds::setIntero(chiave.data(), de::DMA_EACODAZI, codiceAzienda());
    pds::setIntero(chiave.data(), de::DMA_EACODI, static_cast<int>(intero("DM1_CODENTE")));
    ui::VistaTabella vista;
    vista.ImpostaTitolo("Enti");
    vista.AggiungiColonna("TipRec", "", de::DMA_EATR.offset, 0, 1, 1, 1);
    vista.AggiungiColonna("CodAzi", "", de::DMA_EACODAZI.offset, 1, 2, 4, 1);
    vista.AggiungiColonna("Codice", "Ente", de::DMA_EACODI.offset, 1, 2, 4);
    vista.AggiungiColonna("Descr", "Descrizione", de::DMA_EADESCR.offset, 0,
                          de::DMA_EADESCR.lunghezza, 30);
    if (!fnScelta(vista, "laventv1", "/usr/lav/base/dmaenti", chiave, INPUT_ENTE)) return;
    sbScriviNumero(INPUT_ENTE, "DM1_CODENTE", pds::intero(chiave.data(), de::DMA_EACODI));
    sbCambioEnte();
}

void ucDmaDenunce::sbListaSedi() {
    if (IUCGest_Record() == nullptr) return;
    namespace ds = pds::dmasedi;
    std::string chiave(LUNGHEZZA_CHIAVE_ENTI, ' ');
    pds::setTesto(chiave.data(), ds::DMA_SSTR, "A");
    pds::setIntero(chiave.data(), ds::DMA_SSCODAZI, codiceAzienda());
    pds::setIntero(chiave.data(), ds::DMA_SSCODIENTE, static_cast<int>(intero("DM1_CODENTE")));
    pds::setIntero(chiave.data(), ds::DMA_SSCODI, static_cast<int>(intero("DM1_CODSEDE")));
    // Each seat's line shows the description of its body too.
    cFillLineVista riempimento;
    riempimento.IdVista = VISTA_ENTI_E_SEDI;
    riempimento.CodiceAzienda = codiceAzienda();
    ui::VistaTabella vista;
    vista.ImpostaTitolo("Sedi");
    vista.ImpostaRiempimento(&riempimento);
    vista.AggiungiColonna("TipRec", "", ds::DMA_SSTR.offset, 0, 1, 1, 1);
    vista.AggiungiColonna("CodAzi", "", ds::DMA_SSCODAZI.offset, 1, 2, 4, 1);
    vista.AggiungiColonna("Ente", "Ente", ds::DMA_SSCODIENTE.offset, 1, 2, 4);
    vista.AggiungiColonna("DescrEnte", "Descrizione ente", OFFSET_DESCRIZIONE_ENTE_SEDE,
                          TIPO_COLONNA_DESCRIZIONE, pds::dmaenti::DMA_EADESCR.lunghezza, 30);
    vista.AggiungiColonna("Codice", "Sede", ds::DMA_SSCODI.offset, 1, 2, 4);
    vista.AggiungiColonna("Descr", "Descrizione", ds::DMA_SSDESCR.offset, 0,
                          ds::DMA_SSDESCR.lunghezza, 30);
    if (!fnScelta(vista, "lavsedv1", "/usr/lav/base/dmasedi", chiave, INPUT_SEDE)) return;
    sbScriviNumero(INPUT_SEDE, "DM1_CODSEDE", pds::intero(chiave.data(), ds::DMA_SSCODI));
    sbCambioSede();
}

void ucDmaDenunce::sbListaRegistro(ui::KalCF* codice, ui::KalInput* nome) {
    toolbox::AISRecord* r = IUCGest_Record();
    if (r == nullptr) return;
    std::string chiave;
    if (!fnSceltaRegistroUnico(r->Campo(codice->KalMacro())->Valore(), chiave)) {
        codice->setFocus();
        return;
    }
    r->Campo(codice->KalMacro())->ImpostaValore(fnCodiceFiscaleRegistro(chiave));
    // The name: its two parts trimmed, one blank between them.
    const auto pulito = [](std::string_view t) {
        const std::size_t inizio = t.find_first_not_of(' ');
        if (inizio == std::string_view::npos) return std::string();
        return std::string(t.substr(inizio, t.find_last_not_of(' ') - inizio + 1));
    };
    r->Campo(nome->KalMacro())
        ->ImpostaValore(pulito(pds::testo(chiave.data(), REGISTRO_NOME)) + " " +
                        pulito(pds::testo(chiave.data(), REGISTRO_NOME_SECONDA_PARTE)));
    codice->CampoAggiornato();
    nome->CampoAggiornato();
}

void ucDmaDenunce::sbDatiDitta(const char* codiceFiscale, const char* nome,
                               const std::string& ditta, bool trovata) {
    namespace dt = pds::dmaditte;
    toolbox::AISRecord* r = IUCGest_Record();
    r->Campo(codiceFiscale)
        ->ImpostaValore(trovata ? std::string(pds::testo(ditta.data(), dt::DT_CODICE_FISCALE))
                                : "");
    r->Campo(nome)->ImpostaValore(trovata ? std::string(pds::testo(ditta.data(), dt::DT_NOME))
                                          : "");
}

void ucDmaDenunce::sbCambioEnte() {
    toolbox::AISRecord* r = IUCGest_Record();
    if (r == nullptr) return;
    std::string ditta;
    const bool trovata = fnLeggiDittaDma(codiceAzienda(), ditta);
    const long ente = intero("DM1_CODENTE");
    if (ente == 0) {
        for (const char* campo : {"DM1_EAPRGAZI", "DM1_FRCOATECO7A", "DM1_EAFORMGIURU"})
            r->Campo(campo)->ImpostaValore("");
        sbDatiDitta("DM1_FRPARIVAA", "DM1_FRRAGA", ditta, trovata);
        if (intero("DM1_CODSEDE") != 0) {
            for (const char* campo : {"DM1_SSPRGAZI", "DM1_FRCODIDSPTS"})
                r->Campo(campo)->ImpostaValore("");
            sbDatiDitta("DM1_FRPARIVAS", "DM1_FRRAGS", ditta, trovata);
        }
    } else {
        namespace de = pds::dmaenti;
        std::string descrizione, e;
        if (fnLeggiEnteDma(codiceAzienda(), static_cast<int32_t>(ente), descrizione, e)) {
            const std::pair<const char*, const pds::Campo*> copie[] = {
                {"DM1_FRPARIVAA", &de::DMA_EAPARIVA},
                {"DM1_EAPRGAZI", &de::DMA_EACODID},
                {"DM1_FRCOATECO7A", &de::DMA_EACODATECO7},
                {"DM1_FRRAGA", &de::DMA_EARAG},
                {"DM1_EAFORMGIURU", &de::DMA_EAFORMGIURU}};
            for (const auto& [campo, origine] : copie)
                r->Campo(campo)->ImpostaValore(std::string(pds::testo(e.data(), *origine)));
        }
    }
    IUCGest_sbAbilitaDisabilitaCampi();
}

void ucDmaDenunce::sbCambioSede() {
    toolbox::AISRecord* r = IUCGest_Record();
    if (r == nullptr) return;
    const long sede = intero("DM1_CODSEDE");
    if (sede == 0) {
        std::string ditta;
        const bool trovata = fnLeggiDittaDma(codiceAzienda(), ditta);
        for (const char* campo : {"DM1_SSPRGAZI", "DM1_FRCODIDSPTS"})
            r->Campo(campo)->ImpostaValore("");
        sbDatiDitta("DM1_FRPARIVAS", "DM1_FRRAGS", ditta, trovata);
    } else {
        namespace ds = pds::dmasedi;
        std::string descrizione, s;
        if (fnLeggiSedeDma(codiceAzienda(), static_cast<int32_t>(intero("DM1_CODENTE")),
                           static_cast<int32_t>(sede), descrizione, s)) {
            const std::pair<const char*, const pds::Campo*> copie[] = {
                {"DM1_FRPARIVAS", &ds::DMA_SSPARIVA},
                {"DM1_SSPRGAZI", &ds::DMA_SSCODID},
                {"DM1_FRCODIDSPTS", &ds::DMA_SSCODIDSPT},
                {"DM1_FRRAGS", &ds::DMA_SSRAG}};
            for (const auto& [campo, origine] : copie)
                r->Campo(campo)->ImpostaValore(std::string(pds::testo(s.data(), *origine)));
        }
    }
}

void ucDmaDenunce::sbAbilitaCampiSezione() {
    // The seat is chosen only under an entity: without one its number is emptied.
    const bool conEnte = intero("DM1_CODENTE") != 0;
    KalInput(INPUT_SEDE)->setEnabled(conEnte);
    if (!KalInput(INPUT_SEDE)->isEnabled() && IUCGest_Record() != nullptr &&
        intero("DM1_CODSEDE") != 0)
        IUCGest_Record()->Campo("DM1_CODSEDE")->ImpostaIntero(0);
}

bool ucDmaDenunce::fnControlliSezione(cValidate& cVal) {
    bool valido = true;
    if (vuoto("DM1_FRPARIVAA"))
        errore(cVal, valido, 2, "Codice fiscale (Ente appartenenza): campo obbligatorio",
               KalInput(INPUT_CF_ENTE), -1);
    const DifettiIstatForma d =
        fnControllaIstatEForma(vuoto("DM1_FRCOATECO7A") ? "" : valore("DM1_FRCOATECO7A"),
                               vuoto("DM1_EAFORMGIURU") ? "" : valore("DM1_EAFORMGIURU"));
    if (d.istat)
        errore(cVal, valido, 2, "ISTAT: codice inesistente", KalInput(INPUT_ISTAT_ENTE), -1);
    if (d.forma)
        errore(cVal, valido, 2, "Forma giuridica: valore non valido", KalInput(INPUT_FORMA_ENTE),
               -1);
    if (vuoto("DM1_FRPARIVAS"))
        errore(cVal, valido, 2, "Codice fiscale (Sede servizio): campo obbligatorio",
               KalInput(INPUT_CF_SEDE), -1);
    return valido;
}

namespace {

constexpr int INPUT_PRG_AZIENDA_DITTA = 0, INPUT_CF_FIRMATARIO = 1, INPUT_ISTAT_DITTA = 2,
              INPUT_FORMA_DITTA = 3, INPUT_CF_MEF = 4, INPUT_PRG_MEF = 5;
// The signatory's tax code is a person's.
constexpr int TIPO_CODICE_FISCALE_PERSONA = 2;

DefinizioneSezione definizioneDatiAzienda() {
    constexpr auto INPUT = ControlloDati::Tipo::Input;
    constexpr auto DISPLAY = ControlloDati::Tipo::Display;
    constexpr const char* LISTA = "F5;Lista per codice;F5;True|";
    DefinizioneSezione d = definizione("ucDmaDatiAzienda", "Dati azienda");
    // The MEF paying body stands in its own frame below the company's fields.
    d.riquadri = {"", "Ente versante MEF"};
    d.controlli = {
        {.tipo = DISPLAY, .indice = 0, .campo = "ATCODFIS", .etichetta = "Codice fiscale"},
        {.tipo = DISPLAY, .indice = 1, .campo = "ATRAG", .etichetta = "Ragione sociale"},
        {.tipo = ControlloDati::Tipo::Check,
         .indice = 0,
         .campo = "AT_DMADENVAR",
         .etichetta = "&Denuncia di variazione"},
        {.tipo = INPUT,
         .indice = INPUT_PRG_AZIENDA_DITTA,
         .campo = "AT_FRCODIDD",
         .etichetta = "PRG Azienda",
         .lunghezza = 5,
         .aiuto = "300"},
        {.tipo = INPUT,
         .indice = INPUT_CF_FIRMATARIO,
         .campo = "AT_FRCODFISF",
         .etichetta = "Cod.fisc. firmatario denuncia",
         .lunghezza = 16,
         .azioni = "Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|F5;Anagrafica "
                   "comune;F5;True|",
         .codiceFiscale = true},
        {.tipo = INPUT,
         .indice = INPUT_ISTAT_DITTA,
         .campo = "AT_FRCOATECO7A",
         .etichetta = "ISTAT",
         .lunghezza = 6,
         .azioni = LISTA},
        {.tipo = INPUT,
         .indice = INPUT_FORMA_DITTA,
         .campo = "AT_EAFORMGIURU",
         .etichetta = "Forma giuridica",
         .lunghezza = 7,
         .azioni = LISTA},
        {.tipo = INPUT,
         .indice = INPUT_CF_MEF,
         .campo = "AT_MEFCODFIS",
         .etichetta = "Codice fiscale",
         .riquadro = 1,
         .lunghezza = 16,
         .azioni = "Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|F5;Anagrafica "
                   "comune;F5;True|",
         .codiceFiscale = true},
        {.tipo = INPUT,
         .indice = INPUT_PRG_MEF,
         .campo = "AT_MEFPRGAZI",
         .etichetta = "PRG Azienda",
         .riquadro = 1,
         .lunghezza = 5}};
    return d;
}

// The common register behind the signatory's tax code: the code chosen becomes the field's.
bool fnSceltaCodiceFiscale(std::string& codice) {
    std::string nome;
    return fnSceltaAnagraficaComune(codice, nome);
}

}  // namespace

ucDmaDatiAzienda::ucDmaDatiAzienda() : SectionFrame(definizioneDatiAzienda()) {
    sbCollegaListeIstatEForma(*this, INPUT_ISTAT_DITTA, INPUT_FORMA_DITTA);
    for (int indice : {INPUT_CF_FIRMATARIO, INPUT_CF_MEF}) {
        auto* codice = qobject_cast<ui::KalCF*>(KalInput(indice));
        codice->cftipo(TIPO_CODICE_FISCALE_PERSONA);
        connect(codice, &ui::KalInput::KalAzione, this, [this, codice](int, const QString& t) {
            if (t == "F5") sbListaSuCampo(IUCGest_Record(), codice, &fnSceltaCodiceFiscale);
        });
    }
    // The caption of the MEF paying body's frame is bold, its inputs are not.
    Riquadro(1)->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
}

bool ucDmaDatiAzienda::fnControlliSezione(cValidate& cVal) {
    bool valido = true;
    const DifettiIstatForma d =
        fnControllaIstatEForma(vuoto("AT_FRCOATECO7A") ? "" : valore("AT_FRCOATECO7A"),
                               vuoto("AT_EAFORMGIURU") ? "" : valore("AT_EAFORMGIURU"));
    if (d.istat)
        errore(cVal, valido, 2, "ISTAT: codice inesistente", KalInput(INPUT_ISTAT_DITTA), -1);
    if (d.forma)
        errore(cVal, valido, 2, "Forma giuridica: valore non valido", KalInput(INPUT_FORMA_DITTA),
               -1);
    return valido;
}

void sbAggiungiSezioniDma(std::map<std::string, FabbricaSezione, std::less<>>& fabbriche) {
    fabbriche["KalFilingDesk.ucDmaAltriImporti"] = [] {
        return std::make_unique<ucDmaAltriImporti>();
    };
    fabbriche["KalFilingDesk.ucDmaAltriImpCong"] = [] {
        return std::make_unique<ucDmaAltriImpCong>();
    };
    fabbriche["KalFilingDesk.ucDmaAmmortamento"] = [] {
        return std::make_unique<ucDmaAmmortamento>();
    };
    fabbriche["KalFilingDesk.ucDmaPeriodMese"] = [] { return std::make_unique<ucDmaPeriodMese>(); };
    fabbriche["KalFilingDesk.ucDmaPeriodPrec"] = [] { return std::make_unique<ucDmaPeriodPrec>(); };
    fabbriche["KalFilingDesk.ucDmaGestPrev"] = [] { return std::make_unique<ucDmaGestPrev>(); };
    fabbriche["KalFilingDesk.ucDmaSedeLav"] = [] { return std::make_unique<ucDmaSedeLav>(); };
    fabbriche["KalFilingDesk.ucDmaPrevCompl"] = [] { return std::make_unique<ucDmaPrevCompl>(); };
    fabbriche["KalFilingDesk.ucDmaDenunce"] = [] { return std::make_unique<ucDmaDenunce>(); };
    fabbriche["KalFilingDesk.ucDmaDatiAzienda"] = [] {
        return std::make_unique<ucDmaDatiAzienda>();
    };
}

}  // namespace kal::desk::editor
