#include "filing_desk/editor/sezioni/uc_gestione_tfr.hpp"

#include <fmt/format.h>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <array>
#include <cctype>
#include <string_view>
#include <tuple>

#include "filing_desk/core/accesso_archivi.hpp"
#include "filing_desk/core/codici_dm10.hpp"
#include "filing_desk/core/viste_lavoratori.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/righe_griglia.hpp"
#include "filing_desk/editor/sezioni/righe_variazioni.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/covip.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_statica.hpp"
#include "platform/ui/vista_tabella.hpp"

namespace kal::desk::editor {

namespace {

constexpr const char* PERCORSO = " (Denunce individuali - Gestione TFR)";

enum Input {
    TIPO_SCELTA,
    DATA_SCELTA,
    ISCRIZIONE_OBBLIGATORIA,
    ISCRIZIONE_COMPLEMENTARE,
    DATA_ADESIONE,
    FORMA,
    TIPO_QUOTA,
    MISURA_PERCENTUALE,
    BASE_CALCOLO_TFR,
    BASE_CALCOLO_PREVIDENZA,
    IMPORTO_ANTICIPAZIONE,
    IMPORTO_LIQUIDAZIONE,
    RECUPERO_CONTRIBUZIONE,
    IMPOSTA_SOSTITUTIVA,
    RIVALUTAZIONE,
    RESTITUZIONE_IMPOSTA,
    QUIR_MATURATO,
    QUIR_LIQUIDATO,
    FONDINPS_PREGRESSO,
    FONDINPS_CORRENTE,
    TIPO_SCELTA_ELIMINA,
    DATA_SCELTA_ELIMINA,
    ISCRIZIONE_OBBLIGATORIA_ELIMINA,
    ISCRIZIONE_COMPLEMENTARE_ELIMINA
};

// The check boxes, by their place.
enum Spunta { SPUNTA_FONDO_TESORERIA, SPUNTA_QUIR, SPUNTA_ELIMINA };

constexpr const char* PERCORSO_ELIMINA = " (Denunce individuali - Gestione TFR - Elimina)";

// The frames, by their place: the first tab's four, then those of the month's tabs.
enum Riquadro {
    RIQUADRO_DESTINAZIONE,
    RIQUADRO_PROFILO,
    RIQUADRO_PREVIDENZA_COMPLEMENTARE,
    RIQUADRO_SCELTA,
    RIQUADRO_BASI,
    RIQUADRO_PRESTAZIONE,
    RIQUADRO_CONTRIBUZIONE,
    RIQUADRO_QUIR_FINANZIATO,
    RIQUADRO_QUIR,
    RIQUADRO_FONDINPS,
    RIQUADRO_ELIMINA,
    RIQUADRO_PROFILO_ELIMINA
};

// The display of the current contribution: the total of the worker's reconciliation lines of
// this mapping, kept through its detail window (Ctrl+F1).
constexpr int DISPLAY_IMPORTO_CORRENTE = 0;
constexpr int32_t MAPPATURA_IMPORTO_CORRENTE = 126;

// A code list: the field whose input offers it, its title and its codes, each "code|description"
// with the lines of a description joined by CR LF.
struct ListaCodici {
    const char* campo;
    const char* titolo;
    std::initializer_list<const char*> voci;
};
const ListaCodici LISTE[] = {
    {"TPTFRTIPSCE",
     "Tipo scelta",
     {"T1|Scelta effettuata in modo esplicito utilizzando il mod.TFR1\r\n"
      "(lavoratori occupati al 31/12/2006)",
      "T2|Scelta effettuata in modo esplicito utilizzando il mod.TFR2\r\n"
      "ovvero secondo quanto previsto dal punto 1 della delibera\r\n"
      "COVIP del 21/3/2007\r\n"
      "(lavoratori il cui rapporto ha inizio in data successiva al\r\n"
      "31/12/2006 ovvero che rieffettuano la scelta per l'insorgere di\r\n"
      "nuove opportunit\xE0 a seguito del cambio di rapporto di lavoro)",
      "SA|Silenzio - assenso\r\n"
      "(lavoratori che non hanno manifestato la loro volont\xE0\r\n"
      "entro il termine del 30/6/2007, se occupati al\r\n"
      "31/12/2006, ed entro sei mesi dalla data di assunzione,\r\n"
      "se assunti successivamente al 31/12/2006)",
      "SP|Scelta effettuata precedentemente al 31/12/2006 con\r\n"
      "conferimento integrale del TFR\r\n"
      "(lavoratori non tenuti alla compilazione del mod.TFR1 o TFR2)",
      "VR|Variazione della scelta effettuata in precedenza\r\n"
      "nell'ambito dello stesso datore di lavoro",
      "IQ|Indica l\x92opzione del lavoratore per la liquidazione della\r\n"
      "Qu.I.R. (DPCM n. 29/2015)"}},
    {"TPTFRISCPREVOBB",
     "Iscrizione previdenza obbligatoria",
     {"A93|Anteriormente al 29/4/1993", "P93|Successivamente al 28/4/1993"}},
    {"TPTFRISCPREVCOM",
     "Iscrizione previdenza complementare",
     {"S1|Iscritto a Previdenza complementare ante 31/12/2006,\r\n"
      "con versamento di una quota di TFR",
      "S2|Iscritto a Previdenza complementare ante 31/12/2006,\r\n"
      "senza versamento di una quota di TFR",
      "NO|NON iscritto a Previdenza complementare al 31/12/2006"}},
    {"TPTFRTIPQUO",
     "Tipo quota",
     {"QTFR|Quota percentuale del TFR", "QRUT|Quota percentuale della retribuzione utile",
      "QFIS|Quota fissa"}},
};

// The code checks, in the order they are logged: field, input, the label the message names.
struct ControlloCodice {
    const char* campo;
    Input input;
    const char* etichetta;
};
// The fields of the cancelled choice, whose codes are those of the choice's own fields.
struct CampoElimina {
    const char* campo;
    const char* lista;  // the field of the same code list
    Input input;
    const char* etichetta;
};
constexpr CampoElimina ELIMINA[] = {
    {"TPTFRTIPSCE2", "TPTFRTIPSCE", TIPO_SCELTA_ELIMINA, "Tipo scelta"},
    {"TPSCEDESTFR2", "", DATA_SCELTA_ELIMINA, "Data scelta"},
    {"TPTFRISCPREOBB2", "TPTFRISCPREVOBB", ISCRIZIONE_OBBLIGATORIA_ELIMINA,
     "Iscrizione previdenza obbligatoria"},
    {"TPTFRISCPRECOM2", "TPTFRISCPREVCOM", ISCRIZIONE_COMPLEMENTARE_ELIMINA,
     "Iscrizione previdenza complementare"},
};

constexpr ControlloCodice CONTROLLI[] = {
    {"TPTFRTIPSCE", TIPO_SCELTA, "Tipo scelta"},
    {"TPTFRISCPREVOBB", ISCRIZIONE_OBBLIGATORIA, "Iscrizione previdenza obbligatoria"},
    {"TPTFRISCPREVCOM", ISCRIZIONE_COMPLEMENTARE, "Iscrizione previdenza complementare"},
    {"TPTFRTIPQUO", TIPO_QUOTA, "Tipo quota"},
};

// The fields of contribution row n (from 1): its amount and its contribution type.
std::string campoImporto(int n) {
    return n == 1 ? std::string("TPTFRIMPPRE") : "TPTFRIMPPRE" + std::to_string(n);
}
std::string campoTipo(int n) {
    return "TPTFRTIPIMP" + std::to_string(n);
}
std::string campoDecorrenza(int n) {
    return n == 1 ? std::string("TPTFRDECVERS") : "TPTFRDECVERS" + std::to_string(n);
}
// The grid's cells: amount, start date, contribution type.
std::string campoCella(int colonna, int riga) {
    return colonna == 1   ? campoImporto(riga)
           : colonna == 2 ? campoDecorrenza(riga)
                          : campoTipo(riga);
}

ui::CellaSpread cella(int colonna, int riga) {
    ui::CellaSpread c;
    c.KalMacro = campoCella(colonna, riga);
    c.proprieta["KalTipo"] = colonna == 1 ? "7" : colonna == 2 ? "6" : "0";
    c.proprieta["KalLenL"] = colonna == 1 ? "9" : colonna == 2 ? "8" : "4";
    if (colonna == 3) {
        c.proprieta["KalUppercase"] = "True";
        c.proprieta["KalAzioni"] = "F5;Lista per codice;F5;True|";
    }
    c.proprieta["KalHelp"] = "0";
    return c;
}

ControlloDati input(Input indice, const char* campo, const char* etichetta, int riquadro, int tipo,
                    int lunghezza, bool lista) {
    ControlloDati c;
    c.indice = indice;
    c.campo = campo;
    c.etichetta = etichetta;
    c.riquadro = riquadro;
    c.tipoInput = tipo;
    c.lunghezza = lunghezza;
    if (lista) c.azioni = "F5;Lista per codice;F5;True|";
    return c;
}

// The month's amounts: whole euros of at most nine digits.
ControlloDati importo(Input indice, const char* campo, const char* etichetta, Riquadro riquadro) {
    ControlloDati c = input(indice, campo, etichetta, riquadro, 7, 9, false);
    c.decimali = 0;
    return c;
}

// The lists of tele_s rows: a cause and its amount to pay and to recover, each posted to the
// worker's reconciliation; the financed QuIR paid out, never posted.
struct Misura {
    const char* didascalia;
    const char* lettera;
    int32_t mappatura;
    const char* causale;
    const char* importo;
};
constexpr std::array<Misura, 2> MISURE = {{
    {"Misure compensative a debito", "F", 127, "TSGTMCDEBCAU", "TSGTMCDEBIMP"},
    {"Misure compensative a credito", "G", 128, "TSGTMCCRECAU", "TSGTMCCREIMP"},
}};

std::vector<ElencoRighe> elenchi() {
    std::vector<ElencoRighe> v;
    for (const Misura& m : MISURE)
        v.push_back(
            fnElencoCausaleImporto(m.didascalia, m.lettera, m.causale, m.importo, m.mappatura));
    ElencoRighe quir;
    quir.didascalia = "";
    quir.lettera = "Q";
    quir.colonne = {
        {"Mese", "TSQUIRFINLIQME"}, {"Anno", "TSQUIRFINLIQAN"}, {"Importo", "TSQUIRFINLIQIMP"}};
    quir.dialogo = [](BrowseSection&) { return std::make_unique<frmInsModQuIRFinLiq>(); };
    v.push_back(std::move(quir));
    ElencoRighe recupero;
    recupero.didascalia = "";
    recupero.lettera = "R";
    recupero.colonne = {{"Anno", "TSCSANNO"},
                        {"Mese", "TSCSDESMESE"},
                        {"Base calcolo TFR", "TSRECUPTFR"},
                        {"Base calcolo prev.compl.", "TSRECUPPREV"}};
    recupero.colonneCalcolate = {fnColonnaNomeMese("TSCSDESMESE", "TSCSMESE")};
    recupero.dialogo = [](BrowseSection&) { return std::make_unique<frmInsModRecTFRAziCred>(); };
    v.push_back(std::move(recupero));
    return v;
}

DefinizioneSezione definizione() {
    DefinizioneSezione d;
    d.classe = "ucGestioneTFR";
    d.didascalia = "Gestione TFR";
    d.riquadri = {"Destinazione TFR",
                  "Profilo lavoratore",
                  "Scelta previdenza complementare",
                  "Scelta destinazione",
                  "",
                  "Prestazione",
                  "Contribuzione",
                  "QuIR finanziato",
                  "",
                  "",
                  "",
                  "Profilo lavoratore"};
    d.prefissoChiave = "TP";
    d.proprieta = {"RecordMTele"};
    ControlloDati fondo;
    fondo.tipo = ControlloDati::Tipo::Check;
    fondo.campo = "TPTFR_FT";
    fondo.etichetta = "Scelta TFR fo&ndo tesoreria";
    fondo.riquadro = RIQUADRO_SCELTA;
    fondo.indice = SPUNTA_FONDO_TESORERIA;
    ControlloDati quir = fondo;
    quir.indice = SPUNTA_QUIR;
    quir.campo = "TPQUIRSCE";
    quir.etichetta = "Scelta &QuIR";
    ControlloDati elimina = fondo;
    elimina.indice = SPUNTA_ELIMINA;
    elimina.campo = "TPTFRELIMINA";
    elimina.etichetta = "&Elimina";
    elimina.riquadro = RIQUADRO_ELIMINA;
    ControlloDati corrente;
    corrente.tipo = ControlloDati::Tipo::Display;
    corrente.indice = DISPLAY_IMPORTO_CORRENTE;
    corrente.campo = "TPTFRIMPCOR";
    corrente.etichetta = "Importo corrente";
    corrente.riquadro = RIQUADRO_CONTRIBUZIONE;
    corrente.mappatura = MAPPATURA_IMPORTO_CORRENTE;
    d.controlli = {
        input(TIPO_SCELTA, "TPTFRTIPSCE", "Tipo scelta", 0, 0, 2, true),
        input(DATA_SCELTA, "TPSCEDESTFR", "Data scelta", 0, 6, 8, false),
        input(ISCRIZIONE_OBBLIGATORIA, "TPTFRISCPREVOBB", "Iscrizione prev. obbligatoria", 1, 0, 3,
              true),
        input(ISCRIZIONE_COMPLEMENTARE, "TPTFRISCPREVCOM", "Iscrizione prev. complementare", 1, 0,
              2, true),
        input(DATA_ADESIONE, "TPTFRDATADE", "Data adesione", 2, 6, 8, false),
        input(FORMA, "TPTFRCODCOV", "Forma", 2, 1, 4, true),
        input(TIPO_QUOTA, "TPTFRTIPQUO", "Tipo quota", 2, 0, 4, true),
        input(MISURA_PERCENTUALE, "TPTFRMISPER", "Misura percentuale", 2, 5, 5, false),
        fondo,
        quir,
        elimina,
        input(TIPO_SCELTA_ELIMINA, "TPTFRTIPSCE2", "Tipo scelta", RIQUADRO_ELIMINA, 0, 2, true),
        input(DATA_SCELTA_ELIMINA, "TPSCEDESTFR2", "Data scelta", RIQUADRO_ELIMINA, 6, 8, false),
        input(ISCRIZIONE_OBBLIGATORIA_ELIMINA, "TPTFRISCPREOBB2", "Iscrizione prev. obbligatoria",
              RIQUADRO_PROFILO_ELIMINA, 0, 3, true),
        input(ISCRIZIONE_COMPLEMENTARE_ELIMINA, "TPTFRISCPRECOM2", "Iscrizione prev. complementare",
              RIQUADRO_PROFILO_ELIMINA, 0, 2, true),
        importo(BASE_CALCOLO_TFR, "TPTFRBASCAL", "Base calcolo TFR", RIQUADRO_BASI),
        importo(BASE_CALCOLO_PREVIDENZA, "TPBASCALPC", "Base calcolo previdenza complementare",
                RIQUADRO_BASI),
        importo(IMPORTO_ANTICIPAZIONE, "TPTFRIMPANT", "Importo anticipazione",
                RIQUADRO_PRESTAZIONE),
        importo(IMPORTO_LIQUIDAZIONE, "TPTFRIMPLIQ", "Importo liquidazione", RIQUADRO_PRESTAZIONE),
        importo(RECUPERO_CONTRIBUZIONE, "TPTFRRECCON", "Recupero contribuzione",
                RIQUADRO_PRESTAZIONE),
        importo(IMPOSTA_SOSTITUTIVA, "TPTFRIMPSOS", "Imposta sostitutiva", RIQUADRO_PRESTAZIONE),
        importo(RIVALUTAZIONE, "TPTFRRIVAL", "Rivalutazione", RIQUADRO_CONTRIBUZIONE),
        importo(RESTITUZIONE_IMPOSTA, "TPTFRRESIMPSOS", "Restituzione imposta sostitutiva",
                RIQUADRO_CONTRIBUZIONE),
        corrente,
        importo(QUIR_MATURATO, "TPQUIRFINMAT", "QuIR maturato", RIQUADRO_QUIR_FINANZIATO),
        importo(QUIR_LIQUIDATO, "TPQUIRLIQ", "QuIR liquidato", RIQUADRO_QUIR),
        importo(FONDINPS_PREGRESSO, "TPTFRFIPRE", "Importo pregresso", RIQUADRO_FONDINPS),
        importo(FONDINPS_CORRENTE, "TPTFRFICOR", "Importo corrente", RIQUADRO_FONDINPS),
    };
    return d;
}

}  // namespace

frmInsModQuIRFinLiq::frmInsModQuIRFinLiq()
    : DialogoRiga("QuIR finanziato liquidato", {{"Mese", "TSQUIRFINLIQME"},
                                                {"Anno", "TSQUIRFINLIQAN"},
                                                {"Importo", "TSQUIRFINLIQIMP"}}) {
    Input(0)->KalTipo(1);
    Input(0)->KalLenL(2);
    Input(1)->KalTipo(1);
    Input(1)->KalLenL(4);
    Input(2)->KalTipo(7);
    Input(2)->KalDec(0);
    Input(2)->KalLenL(9);
}

void frmInsModQuIRFinLiq::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    // The year first, then the month; the first missing one takes the focus.
    for (const auto& [campo, etichetta, indice] :
         {std::tuple{"TSQUIRFINLIQAN", "Anno", 1}, std::tuple{"TSQUIRFINLIQME", "Mese", 0}}) {
        const toolbox::RecordField* f = Record()->Campo(campo);
        if (f != nullptr && !f->Vuoto()) continue;
        log.Aggiungi(2, std::string(etichetta) + ": campo obbligatorio");
        if (primo == nullptr) primo = Input(indice);
    }
}

frmInsModRecTFRAziCred::frmInsModRecTFRAziCred()
    : DialogoRiga("Recupero TFR aziende credito",
                  {{"Anno", "TSCSANNO", 0},
                   {"Base calcolo TFR", "TSRECUPTFR", 2},
                   {"Base calcolo prev.compl.", "TSRECUPPREV", 3}}) {
    setObjectName("frmInsModRecTFRAziCred");
    KalInput(0)->KalTipo(1);
    KalInput(0)->KalLenL(4);
    for (int i : {2, 3}) {
        KalInput(i)->KalTipo(7);
        KalInput(i)->KalDec(0);
        KalInput(i)->KalLenL(9);
    }
    mese_ = new ui::KalCombo(this);
    mese_->setObjectName("KalCombo");
    mese_->Index(0);
    mese_->KalMacro("TSCSMESE");
    mese_->ElencoVoci(VOCI_MESI);
    Modulo()->insertRow(1, "Mese", mese_);
    AggiungiControllo(mese_);
}

void frmInsModRecTFRAziCred::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    // Both are tested; the year, when missing, keeps the focus.
    if (Record()->Campo("TSCSANNO")->Vuoto()) {
        log.Aggiungi(2, "Anno: campo obbligatorio");
        primo = KalInput(0);
    }
    if (Record()->Campo("TSCSMESE")->Vuoto()) {
        log.Aggiungi(2, "Mese: campo obbligatorio");
        if (primo == nullptr) mese_->setFocus();
    }
}

ucGestioneTFR::ucGestioneTFR() : BrowseSection(definizione(), fnRigheDatiParticolari(), elenchi()) {
    for (const ControlloDati& c : Definizione().controlli) {
        if (c.tipo != ControlloDati::Tipo::Input || c.tipoInput != 0) continue;
        ui::KalInput* in = KalInput(c.indice);
        in->KalUppercase(true);
        connect(in, &ui::KalInput::KalAzione, this,
                [in, campo = std::string(c.campo)](int, const QString&) {
                    scegliCodiceNellInput(in, [&campo](std::string& codice) {
                        ui::VistaStatica lista;
                        sbCaricaVistaCodiciTFR(campo, lista);
                        std::string descrizione;
                        return lista.Mostra(codice, descrizione) ? 0 : 1;
                    });
                });
    }
    connect(KalInput(FORMA), &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        if (tasto == "F5") sbListaForme();
    });
    KalInput(MISURA_PERCENTUALE)->KalDec(2);
    // The five contribution rows, below the current contribution.
    griglia_ = fnCreaGrigliaRighe(Riquadro(RIQUADRO_CONTRIBUZIONE), campoCella, 3, RIGHE_CONTRIBUTO,
                                  cella, {"Pregresso", "Decorrenza", "Tipo imp."}, [this] {
                                      sbMaiuscoloTipi();
                                      sbAbilitaRigheContribuzione();
                                  });
    for (int c = 0; c < 3; ++c)
        griglia_->setColumnWidth(c, c == 2 ? 55 : 80);
    connect(griglia_, &ui::KalSpread::KalAzione, this, [this](int colonna, int riga, int) {
        toolbox::AISRecord* r = IUCGest_Record();
        if (colonna != 3 || r == nullptr) return;
        sbVistaCodiciDM10(MappaturaDM10{MAPPATURA_TIPI_CONTRIBUTO_TFR, {}}, *r, campoTipo(riga));
        griglia_->Aggiorna();
    });
    cmdDettaglio(DISPLAY_IMPORTO_CORRENTE)->setToolTip("Dettaglio (Ctrl+F1)");

    // The list toolbars answer their own keys.
    const std::array<std::pair<int, const char*>, 4> tasti = {{{ELENCO_MISURE_DEBITO, "Shift"},
                                                               {ELENCO_MISURE_CREDITO, "Ctrl"},
                                                               {ELENCO_QUIR_FINANZIATO, "Alt"},
                                                               {ELENCO_RECUPERO_TFR, "Alt"}}};
    for (const auto& [n, tasto] : tasti) {
        Elenco(n).nuovo->setToolTip(QString("Nuovo (%1+F8)").arg(tasto));
        Elenco(n).modifica->setToolTip(QString("Modifica (%1+F7)").arg(tasto));
    }
    // The first tab: the destination's frames; the second: the bases above the month's tabs.
    QTabWidget* schede =
        creaSchede({"&Destinazione TFR", "&Mese TFR", "Rec&upero TFR aziende credito"});
    const auto sposta = [this](QWidget* w, QWidget* dove) {
        Colonna()->removeWidget(w);
        static_cast<QFormLayout*>(dove->layout())->addRow(w);
    };
    for (int n = RIQUADRO_DESTINAZIONE; n <= RIQUADRO_SCELTA; ++n)
        sposta(Riquadro(n), fraTab(0));
    // The cancelled choice, its profile inside it.
    sposta(Riquadro(RIQUADRO_ELIMINA), fraTab(0));
    sposta(Riquadro(RIQUADRO_PROFILO_ELIMINA), Riquadro(RIQUADRO_ELIMINA));
    connect(KalCheck(SPUNTA_ELIMINA), &ui::KalCheck::KalChange, this,
            [this](int) { sbAbilitaSezioneElimina(); });
    sposta(Riquadro(RIQUADRO_BASI), fraTab(1));
    schedeMese_ = new QTabWidget(fraTab(1));
    schedeMese_->setObjectName("SSTabMese");
    static_cast<QFormLayout*>(fraTab(1)->layout())->addRow(schedeMese_);
    const std::vector<std::vector<QWidget*>> pagine = {
        {Riquadro(RIQUADRO_PRESTAZIONE), Riquadro(RIQUADRO_CONTRIBUZIONE)},
        {Riquadro(RIQUADRO_QUIR_FINANZIATO), Riquadro(RIQUADRO_QUIR)},
        {Riquadro(RIQUADRO_FONDINPS)},
        {Elenco(ELENCO_MISURE_DEBITO).barra->parentWidget(),
         Elenco(ELENCO_MISURE_CREDITO).barra->parentWidget()}};
    const char* titoli[] = {"M&ese tesoreria", "Mese &QuIR", "Mese F&ondinps",
                            "Misure &compensative"};
    for (std::size_t p = 0; p < pagine.size(); ++p) {
        auto* cornice = new QFrame;
        cornice->setObjectName("fraTabMese");
        new QFormLayout(cornice);
        for (QWidget* w : pagine[p])
            sposta(w, cornice);
        fraMese_.push_back(cornice);
        schedeMese_->addTab(cornice, QString::fromLatin1(titoli[p]));
    }
    // The credit companies' recoveries of 2012 fill the third tab, above the text that says what
    // they are.
    sposta(Elenco(ELENCO_RECUPERO_TFR).barra->parentWidget(), fraTab(2));
    auto* spiegazione = new QLabel(
        "Questa sezione permette il recupero degli importi mensili presi a base del calcolo del "
        "TFR e della Previdenza Complementare nell'anno 2012 per le aziende del Credito, in "
        "conseguenza dell'Accordo di rinnovo del CCNL 8 dicembre 2007 per i Quadri direttivi e  "
        "per  il  Personale delle Aree professionali dipendenti dalle imprese creditizie, "
        "finanziarie e strumentali.",
        fraTab(2));
    spiegazione->setWordWrap(true);
    static_cast<QFormLayout*>(fraTab(2)->layout())->addRow(spiegazione);
    // The paid-out QuIR list stands in the financed QuIR's frame, below its amount.
    sposta(Elenco(ELENCO_QUIR_FINANZIATO).barra->parentWidget(),
           Riquadro(RIQUADRO_QUIR_FINANZIATO));
    // Of the month's tabs only the one shown is open.
    connect(schedeMese_, &QTabWidget::currentChanged, this, [this](int attuale) {
        for (std::size_t i = 0; i < fraMese_.size(); ++i)
            fraMese_[i]->setEnabled(static_cast<int>(i) == attuale);
    });
    Colonna()->addWidget(schede);
    collegaAiuto();
}

ucGestioneTFR::~ucGestioneTFR() = default;

void ucGestioneTFR::sbMaiuscoloTipi() {
    toolbox::AISRecord* r = IUCGest_Record();
    if (r == nullptr) return;
    bool cambiati = false;
    for (int n = 1; n <= RIGHE_CONTRIBUTO; ++n) {
        const std::string tipo = valore(r, campoTipo(n).c_str());
        std::string maiuscolo = tipo;
        for (char& c : maiuscolo)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (maiuscolo == tipo) continue;
        imposta(r, campoTipo(n).c_str(), maiuscolo);
        cambiati = true;
    }
    if (cambiati) griglia_->Aggiorna();
}

void ucGestioneTFR::sbAbilitaRigheContribuzione() {
    // Row 1's amount is always open; nothing is cleared, a closed cell keeps its value.
    griglia_->AbilitaCella(1, 1, true);
    for (int n = 1; n <= RIGHE_CONTRIBUTO; ++n) {
        const bool importo = !vuoto(campoImporto(n).c_str());
        griglia_->AbilitaCella(2, n, importo);
        griglia_->AbilitaCella(3, n, importo);
        if (n < RIGHE_CONTRIBUTO) griglia_->AbilitaCella(1, n + 1, importo);
    }
}

void ucGestioneTFR::IUCGest_sbAttachDetachCtls(bool bAttach) {
    BrowseSection::IUCGest_sbAttachDetachCtls(bAttach);
    griglia_->Aggancia(bAttach ? IUCGest_Record() : nullptr);
}

bool ucGestioneTFR::AltriCampiCompilati(toolbox::AISRecord&) {
    return Elenco(ELENCO_MISURE_DEBITO).lista->RowCount() > 0 ||
           Elenco(ELENCO_MISURE_CREDITO).lista->RowCount() > 0;
}

void ucGestioneTFR::selezionaPagina(int livello, int32_t pagina) {
    if (livello != 1) {
        BrowseSection::selezionaPagina(livello, pagina);
        return;
    }
    if (pagina >= 0 && pagina < schedeMese_->count()) schedeMese_->setCurrentIndex(pagina);
}

bool ucGestioneTFR::tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) {
    const Qt::KeyboardModifiers tasti =
        modificatori & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (codiceTasto == 112 && tasti == Qt::ControlModifier) {
        // The current contribution's detail, from whatever tab is shown.
        QPushButton* pulsante = cmdDettaglio(DISPLAY_IMPORTO_CORRENTE);
        if (pulsante->isEnabledTo(fraMese_.front()))
            sbApriDettaglioQuadratura(DISPLAY_IMPORTO_CORRENTE);
        return true;
    }
    if (codiceTasto != 118 && codiceTasto != 119)
        return SectionFrame::tastoSu(codiceTasto, modificatori);
    int elenco = -1;
    int scheda = SCHEDA_MISURE_COMPENSATIVE;
    if (tasti == Qt::ShiftModifier) {
        elenco = ELENCO_MISURE_DEBITO;
    } else if (tasti == Qt::ControlModifier) {
        elenco = ELENCO_MISURE_CREDITO;
    } else if (tasti == Qt::AltModifier) {
        elenco = ELENCO_QUIR_FINANZIATO;
        scheda = SCHEDA_MESE_QUIR;
    }
    // A list answers only while its tab of the month is the one shown.
    if (elenco < 0 || schedeMese_->currentIndex() != scheda) return false;
    Elenco(elenco).ButtonClick(codiceTasto == 119 ? "Nuovo" : "Modifica");
    return true;
}

void ucGestioneTFR::sbAbilitaSezioneElimina() {
    toolbox::AISRecord* r = IUCGest_Record();
    const bool spuntata = r != nullptr && valore(r, "TPTFRELIMINA") == "S";
    if (r != nullptr && !spuntata) {
        // Not ticked is a blank mark, and a choice not cancelled keeps no cancelled fields.
        if (!vuoto(r, "TPTFRELIMINA")) imposta(r, "TPTFRELIMINA", "");
        for (const CampoElimina& c : ELIMINA)
            if (!vuoto(r, c.campo)) imposta(r, c.campo, "");
    }
    for (const CampoElimina& c : ELIMINA)
        KalInput(c.input)->setEnabled(spuntata);
}

void ucGestioneTFR::sbCaricaVistaCodiciTFR(const std::string& campo, ui::VistaStatica& lista) {
    // The cancelled choice's fields offer the lists of the choice's own.
    std::string nome = campo;
    for (const CampoElimina& c : ELIMINA)
        if (campo == c.campo && *c.lista != '\0') nome = c.lista;
    for (const ListaCodici& l : LISTE) {
        if (nome != l.campo) continue;
        lista.ImpostaTitolo(l.titolo);
        int opzione = 0;
        lista.AggiungiRiga("Codice|Descrizione", 0, opzione);
        for (const char* voce : l.voci)
            lista.AggiungiRiga(voce, 1, opzione);
        lista.FinalizzaLista(2, 0);
        return;
    }
}

void ucGestioneTFR::sbSalvaStato() {
    toolbox::AISRecord* r = IUCGest_Record();
    copia_ = r != nullptr ? fnCopiaRecord(*r) : nullptr;
    recuperoSalvato_.clear();
    if (r == nullptr) return;
    if (const toolbox::RecordField* recupero = r->Campo("TPTFRRECCON"))
        recuperoSalvato_ = r->Buffer().substr(static_cast<std::size_t>(recupero->Offset()),
                                              static_cast<std::size_t>(recupero->Lunghezza()));
}

void ucGestioneTFR::Show() {
    BrowseSection::Show();
    sbSelezionaPrimaScheda();
    schedeMese_->setCurrentIndex(0);
    for (std::size_t i = 0; i < fraMese_.size(); ++i)
        fraMese_[i]->setEnabled(i == 0);
    sbSalvaStato();
}

void ucGestioneTFR::IUCGest_Refresh() {
    BrowseSection::IUCGest_Refresh();
    griglia_->Aggiorna();
    sbSalvaStato();
}

void ucGestioneTFR::IUCGest_TerminaUSC() {
    griglia_->Aggancia(nullptr);
    copia_.reset();
    BrowseSection::IUCGest_TerminaUSC();
}

void ucGestioneTFR::sbListaForme() {
    toolbox::AISRecord* r = IUCGest_Record();
    toolbox::RecordField* f = r != nullptr ? r->Campo("TPTFRCODCOV") : nullptr;
    if (f == nullptr) return;
    namespace cv = pds::covip;
    std::string chiave(static_cast<std::size_t>(cv::tracciato.lunghezza), ' ');
    pds::setTesto(chiave.data(), cv::TR, "A");
    pds::setIntero(chiave.data(), cv::COD, static_cast<int>(f->Intero()));
    // Each form is listed with its kind.
    cFillLineVista tipi;
    tipi.IdVista = 4;
    ui::VistaTabella vista;
    vista.ImpostaRiempimento(&tipi);
    if (vista.Mostra("lavcovv1", "", chiave, "", -1) != 0 ||
        chiave.size() < static_cast<std::size_t>(cv::COD.fine())) {
        KalInput(FORMA)->setFocus();
        return;
    }
    f->ImpostaIntero(pds::intero(chiave.data(), cv::COD));
    KalInput(FORMA)->CampoAggiornato();
}

bool fnEsisteFormaPensionistica(long codice) {
    toolbox::AISArchivio archivio;
    if (!archivio.OpenTable("/usr/lav/base/covip", 1, 1, 0) || archivio.NumeroArchivio() < 0) {
        static bool detto = false;
        if (!detto) {
            detto = true;
            base::Messaggio messaggio;
            messaggio.genere = base::GenereMessaggio::Avviso;
            messaggio.testo = fmt::format("Errore <{}> in apertura archivio \"\\lav\\base\\covip\"",
                                          archivio.ErroreIsam());
            base::servizioMessaggi().mostra(messaggio);
        }
        return true;
    }
    namespace cv = pds::covip;
    toolbox::AISRecord forma(cv::tracciato.lunghezza);
    forma.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    forma.ImpostaBuffer(std::string(static_cast<std::size_t>(cv::tracciato.lunghezza), ' '));
    forma.AggiungiCampo(cv::TR.nome, static_cast<int>(cv::TR.tipo), cv::TR.offset, cv::TR.lunghezza,
                        cv::TR.lunghezza, 0);
    forma.AggiungiCampo(cv::COD.nome, static_cast<int>(cv::COD.tipo), cv::COD.offset,
                        cv::COD.lunghezza, 4, 0);
    forma.Campo(cv::TR.nome)->ImpostaValore("A");
    forma.Campo(cv::COD.nome)->ImpostaIntero(codice);
    return forma.Refresh() == 0;
}

std::string ucGestioneTFR::fnTesto(const std::string& etichetta, const std::string& difetto) const {
    return etichetta + PERCORSO + ": " + difetto;
}

bool ucGestioneTFR::fnControlliSezione(cValidate& cVal) {
    toolbox::AISRecord* r = IUCGest_Record();
    if (r == nullptr) return true;
    bool valido = true;
    // A cancelled choice names its kind, date and the worker's enrolments, with codes of their
    // lists, and is not the choice the worker holds now.
    if (valore(r, "TPTFRELIMINA") == "S") {
        for (const CampoElimina& c : ELIMINA)
            if (vuoto(r, c.campo))
                errore(cVal, valido, 2,
                       std::string(c.etichetta) + PERCORSO_ELIMINA + ": campo obbligatorio",
                       KalInput(c.input), -1);
        const bool pieni = !vuoto(r, "TPTFRTIPSCE2") && !vuoto(r, "TPSCEDESTFR2") &&
                           !vuoto(r, "TPTFRTIPSCE") && !vuoto(r, "TPSCEDESTFR");
        if (pieni && valore(r, "TPTFRTIPSCE") == valore(r, "TPTFRTIPSCE2") &&
            valore(r, "TPSCEDESTFR") == valore(r, "TPSCEDESTFR2"))
            errore(cVal, valido, 2,
                   "I campi Tipo scelta e Data scelta non possono essere uguali agli omonimi "
                   "campi della sezione Elimina",
                   KalInput(TIPO_SCELTA_ELIMINA), -1);
        for (const CampoElimina& c : ELIMINA) {
            const std::string codice = valore(r, c.campo);
            if (*c.lista == '\0' || codice.empty()) continue;
            ui::VistaStatica lista;
            sbCaricaVistaCodiciTFR(c.campo, lista);
            if (!lista.ContieneCodice(codice))
                errore(cVal, valido, 1,
                       std::string(c.etichetta) + PERCORSO_ELIMINA + ": valore non valido",
                       KalInput(c.input), -1);
        }
    }
    for (const ControlloCodice& c : CONTROLLI) {
        // The form, checked against the register, comes before the kind of quota.
        if (c.input == TIPO_QUOTA && !vuoto(r, "TPTFRCODCOV") &&
            !fnEsisteFormaPensionistica(intero("TPTFRCODCOV")))
            errore(cVal, valido, 1, fnTesto("Forma", "valore non valido"), KalInput(FORMA), -1);
        const std::string codice = valore(r, c.campo);
        if (codice.empty()) continue;
        ui::VistaStatica lista;
        sbCaricaVistaCodiciTFR(c.campo, lista);
        if (!lista.ContieneCodice(codice))
            errore(cVal, valido, 1, fnTesto(c.etichetta, "valore non valido"), KalInput(c.input),
                   -1);
    }
    // Each contribution row with an amount needs its contribution type, one of mapping 125.
    for (int n = 1; n <= RIGHE_CONTRIBUTO; ++n) {
        if (vuoto(r, campoImporto(n).c_str())) continue;
        const std::string tipo = valore(r, campoTipo(n).c_str());
        const std::string riga =
            "Tipo imp." + std::string(PERCORSO) + "(riga " + std::to_string(n) + "): ";
        const char* difetto = nullptr;
        if (tipo.empty())
            difetto = "campo obbligatorio";
        else if (!fnValidaCodiceDM10(MappaturaDM10{MAPPATURA_TIPI_CONTRIBUTO_TFR, {}}, tipo))
            difetto = "valore non valido";
        if (difetto == nullptr) continue;
        if (cVal.ctl() == nullptr) cVal.Macro(campoTipo(n));
        errore(cVal, valido, 2, riga + difetto, griglia_, -1);
    }
    // The contribution recovery stands in the company declaration too: a change here must be
    // made there as well.
    if (const toolbox::RecordField* recupero = r->Campo("TPTFRRECCON")) {
        const std::string ora = r->Buffer().substr(static_cast<std::size_t>(recupero->Offset()),
                                                   static_cast<std::size_t>(recupero->Lunghezza()));
        if (ora != recuperoSalvato_) {
            const std::string azione = recupero->Vuoto() ? "eliminando" : "inserendo/modificando";
            errore(cVal, valido, 3,
                   "Si sta " + azione +
                       " una causale presente sia nella Denuncia aziendale - Recuperi fondo "
                       "tesoreria che nella sezione Denuncia individuale - Gestione TFR - "
                       "Recupero contribuzione.\r\n"
                       "Ricordarsi di effettuare la modifica in entrambe le sezioni.",
                   KalInput(RECUPERO_CONTRIBUZIONE), -1);
        }
    }
    if (valido) sbPostaContributi();
    return valido;
}

void ucGestioneTFR::sbPostaContributi() {
    toolbox::AISRecord* r = IUCGest_Record();
    if (copia_ == nullptr || r == nullptr || ospite() == nullptr) return;
    const auto posta = [this](int n, bool elimina) {
        std::string macro = campoTipo(n) + "|" + campoImporto(n);
        ospite()->sbQuadratura_AggiornaArchivioTeleRil("", macro, *copia_, false, elimina, false);
    };
    // A type posted last time and no longer among the rows goes to zero.
    for (int i = 1; i <= RIGHE_CONTRIBUTO; ++i) {
        const std::string tipo = valore(copia_.get(), campoTipo(i).c_str());
        if (tipo.empty()) break;
        bool presente = false;
        for (int j = 1; j <= RIGHE_CONTRIBUTO && !presente; ++j) {
            const std::string ora = valore(r, campoTipo(j).c_str());
            if (ora.empty()) break;
            presente = ora == tipo;
        }
        if (!presente) posta(i, true);
    }
    // The rows of one type post once, on the first of them, with the sum of their amounts; the
    // copy keeps the merged rows for the next comparison.
    copia_->ImpostaBuffer(r->Buffer());
    for (int i = 1; i <= RIGHE_CONTRIBUTO; ++i) {
        const std::string tipo = valore(copia_.get(), campoTipo(i).c_str());
        if (tipo.empty()) continue;
        toolbox::RecordField* importo = copia_->Campo(campoImporto(i));
        for (int j = i + 1; j <= RIGHE_CONTRIBUTO; ++j) {
            if (valore(copia_.get(), campoTipo(j).c_str()) != tipo) continue;
            toolbox::RecordField* altro = copia_->Campo(campoImporto(j));
            importo->ImpostaDecimale(importo->Decimale() + altro->Decimale());
            altro->Svuota();
            copia_->Campo(campoTipo(j))->Svuota();
        }
        posta(i, false);
    }
    ospite()->sbQuadratura_FunzioneRicalcolo();
}

}  // namespace kal::desk::editor
