#include "filing_desk/editor/sezioni/righe_variazioni.hpp"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/core/tabelle_codici.hpp"
#include "filing_desk/core/viste_codici.hpp"
#include "filing_desk/core/voce_vista_statica.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "filing_desk/editor/sezioni/uc_dati_retributivi.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_statica.hpp"

namespace kal::desk::editor {

const char* const VOCI_MESI =
    "1 - Gennaio;1|2 - Febbraio;2|3 - Marzo;3|4 - Aprile;4|5 - Maggio;5|6 - Giugno;6|"
    "7 - Luglio;7|8 - Agosto;8|9 - Settembre;9|10 - Ottobre;10|11 - Novembre;11|"
    "12 - Dicembre;12|";

namespace {

constexpr const char* AZIONE_F5 = "F5;Lista per codice;F5;True|";

// The causes of an included pay variation with their descriptions, as the list shows them.
constexpr const char* CAUSALI_INCLUSE[] = {
    "AUMIMP|Aumento dell'imponibile in conseguenza di voci retributive (es. straordinario) "
    "di\r\ncompetenza dell'anno precedente. Si precisa che, per i lavoratori dello "
    "spettacolo e\r\ndello sport professionistico iscritti a forme pensionistiche "
    "obbligatorie al 31/12/1995,\r\nè utilizzabile in ogni mese dell'anno in cui sia "
    "necessario comunicare un aumento\r\ndegli elementi variabili della retribuzione del "
    "mese precedente di cui si sia venuti a\r\nconoscenza dopo la chiusura delle buste paga",
    "DIMIMP|Diminuzione imponibile in conseguenza di voci retributive (es. malattia) di "
    "competenza\r\ndell'anno precedente. Si precisa che, per i lavoratori dello spettacolo e "
    "dello sport\r\nprofessionistico iscritti a forme pensionistiche obbligatorie al "
    "31/12/1995, è utilizzabile\r\nin ogni mese dell'anno in cui sia necessario comunicare "
    "una diminuzione degli\r\nelementi variabili della retribuzione del mese precedente di "
    "cui si sia venuti a\r\nconoscenza dopo la chiusura delle buste paga",
    "AIMPFI|Aumento dell'imponibile del Fondo integrativo del mese in corso in "
    "conseguenza\r\ndi voci retributive (es.: straordinario) di competenza dell'anno "
    "precedente",
    "DIMPFI|Diminuzione dell'imponibile del Fondo integrativo del mese in corso in "
    "conseguenza\r\ndi eventi (es.: malattia, maternità) di competenza dell'anno precedente",
    "FERIE |Fruizione delle ferie precedentemente assoggettate a contribuzione previdenziale "
    "e indicate nell'imponibile della denuncia originaria sulla quale deve agire la "
    "variabile in diminuzione",
    "DIMMAS|Errato conteggio, per difetto, della quota dell'imponibile eccedente il massimale",
    "AUMMAS|Errato conteggio, per eccesso, della quota dell'imponibile eccedente il massimale",
    "ROL   |Fruizione dei permessi per riduzione di orario di lavoro e/o ex festività, "
    "precedentemente assoggettati a contribuzione previdenziale e indicati nell'imponibile "
    "della denuncia originaria sulla quale deve agire la variabile in diminuzione",
    "DIMSP1|Indica, per gli sportivi professionisti (<TipoLavoratore> = \"ST\", \"SZ\", "
    "\"SE\", \"SF\", \"SP\"), l'errato conteggio, per difetto, della quota dell'imponibile "
    "eccedente il primo massimale giornaliero/annuo, vale a dire il massimale superato il "
    "quale opera l'obbligo della contribuzione IVS di solidarietà. Ciò comporta la "
    "diminuzione dell'imponibile già assoggettato per eccesso alla contribuzione IVS nella "
    "denuncia originaria",
    "AUMSP1|Indica, per gli sportivi professionisti (<TipoLavoratore> = \"ST\", \"SZ\", "
    "\"SE\", \"SF\", \"SP\"), l'errato conteggio, per eccesso, della quota dell'imponibile "
    "eccedente il primo massimale giornaliero/annuo, vale a dire il massimale superato il "
    "quale opera l'obbligo della contribuzione IVS di solidarietà. Ciò comporta l'aumento "
    "dell'imponibile da assoggettare alla contribuzione IVS nella denuncia originaria",
    "AUMSP2|Indica, per gli sportivi professionisti iscritti (<TipoLavoratore> = \"ST\", "
    "\"SZ\", \"SE\", \"SF\", \"SP\"), l'errato conteggio, per eccesso, della quota "
    "dell'imponibile eccedente il secondo massimale giornaliero/annuo, vale a dire il "
    "massimale superato il quale non opera alcun obbligo contributivo ai fini IVS. Ciò "
    "comporta l'incremento dell'imponibile da assoggettare alla contribuzione IVS di "
    "solidarietà nella denuncia originaria",
    "DIMSP2|Indica, per gli sportivi professionisti iscritti (<TipoLavoratore> = \"ST\", "
    "\"SZ\", \"SE\", \"SF\", \"SP\"), l'errato conteggio, per difetto, della quota "
    "dell'imponibile eccedente il secondo massimale giornaliero/annuo, vale a dire il "
    "massimale superato il quale non opera alcun obbligo contributivo ai fini IVS. Ciò "
    "comporta la diminuzione dell'imponibile già assoggettato per eccesso alla contribuzione "
    "IVS di solidarietà nella denuncia originaria",
    "FRIBEN|Indica che l'imponibile del mese della denuncia originaria sul quale deve agire "
    "la variabile retributiva deve essere diminuito del valore indicato, in conseguenza del "
    "fringe benefit.\r\nPuò essere utilizzata solamente nel mese di dicembre 2022 (Messaggio "
    "n. 4616/2022) e nel mese di dicembre 2023 (Messaggio n. 3884/2023). Ai fini del conto "
    "assicurativo individuale, determina la diminuzione dell'imponibile della denuncia "
    "originaria, a partire da quella con decorrenza \"2022-01\", di un importo del fringe "
    "benefit indicato nell'elemento <ImponibileVarRetr>",
    "FRBDIM|Indica che l'imponibile eccedente il massimale del mese della denuncia "
    "originariasul quale deve agire la variabile retributiva deve essere diminuito del "
    "valore indicato, in conseguenza del fringe benefit.\r\nPuò essere utilizzata solamente "
    "nel mese di dicembre 2022 (Messaggio n. 4616/2022) e nel mese di dicembre 2023 "
    "(Messaggio n. 3884/2023). Determina la diminuzione dell'imponibile eccedente il "
    "massimale di un importo del fringe benefit indicato nell'elemento <ImponibileVarRetr>",
    "FRBMAS|Permette di riportare parte dell'eccedenza massimale, presente nelle denunce di "
    "competenze successive a quelle interessate dai fringe benefit, nell'imponibile, per "
    "effetto della diminuzione degli imponibili delle competenze precedenti.\r\nPuò essere "
    "utilizzata solamente nel mese di dicembre 2022 (Messaggio n. 4616/2022) e nel mese di "
    "dicembre 2023 (Messaggio n. 3884/2023). Ai fini del conto assicurativo individuale, "
    "determina l'aumento dell'imponibile della denuncia originaria e la corrispondente "
    "diminuzione dell'imponibile eccedente il massimale, in funzione di quanto indicato "
    "nell'elemento <ImponibileVarRetr>.",
    "MANCE |Indica che l'imponibile del mese della denuncia originaria sul quale deve agire "
    "la variabile retributiva deve essere diminuito dell'importo delle mance oggetto "
    "dell'agevolazione. Può essere utilizzata solamente nel mese di dicembre 2023.\r\nAi "
    "fini del conto assicurativo individuale, determina la diminuzione dell'imponibile della "
    "denuncia originaria, a partire da quella con decorrenza \"2023-01\", di un importo "
    "della mancia indicato nell'elemento <ImponibileVarRet>",
    "MANDIM|Indica che l'imponibile eccedente il massimale del mese della denuncia "
    "originaria sul quale deve agire la variabile retributiva deve essere diminuito del "
    "valore indicato, in conseguenza alle mance. Può essere utilizzata solamente nel mese di "
    "dicembre 2023. Determina la diminuzione dell'imponibile eccedente il massimale di un "
    "importo della mancia indicato nell'elemento <ImponibileVarRet>",
    "MANMAS|Permette di riportare parte dell'eccedenza massimale, presente nelle denunce di "
    "competenze successive a quelle interessate dalle mance, nell'imponibile, per effetto "
    "della diminuzione degli imponibili delle competenze precedenti.\r\nPuò essere "
    "utilizzata solamente nel mese di dicembre 2023 (utilizzabile a seguito della "
    "pubblicazione di specifico messaggio/circolare). Ai fini del conto assicurativo "
    "individuale, determina l'aumento dell'imponibile della denuncia originaria e la "
    "corrispondente diminuzione dell'imponibile eccedente il massimale, in funzione di "
    "quanto indicato nell'elemento <ImponibileVarRet>",
};

// The causes that move only the taxable amount.
bool senzaContributo(const std::string& causale) {
    return causale == "AUMIMP" || causale == "DIMIMP" || causale == "AIMPFI" ||
           causale == "DIMPFI";
}

const toolbox::RecordField* campo(const toolbox::AISRecord* r, const char* nome) {
    return r != nullptr ? r->Campo(nome) : nullptr;
}

bool vuoto(const toolbox::AISRecord* r, const char* nome) {
    const toolbox::RecordField* f = campo(r, nome);
    return f == nullptr || f->Vuoto();
}

std::string valore(const toolbox::AISRecord* r, const char* nome) {
    const toolbox::RecordField* f = campo(r, nome);
    return f != nullptr ? f->Valore() : std::string();
}

void svuota(toolbox::AISRecord* r, const char* nome) {
    if (r == nullptr) return;
    if (toolbox::RecordField* f = r->Campo(nome)) f->Svuota();
}

// The period combo of a row dialog, bound to `nomeCampo`, under the year.
ui::KalCombo* comboMese(DialogoRiga& dialogo, QFormLayout* modulo, int riga,
                        const char* nomeCampo) {
    auto* c = new ui::KalCombo(&dialogo);
    c->setObjectName("KalCombo");
    c->Index(0);
    c->KalMacro(nomeCampo);
    c->ElencoVoci(VOCI_MESI);
    modulo->insertRow(riga, "Mese", c);
    return c;
}

// The look-up of a static list behind an input: the chosen code becomes its value.
void scegliDaLista(ui::KalInput* in, const std::function<void(ui::VistaStatica&)>& carica) {
    ui::VistaStatica lista;
    carica(lista);
    std::string codice = in->text().toStdString(), descrizione;
    if (!lista.Mostra(codice, descrizione)) return;
    in->setText(ui::daAnsi(codice));
    in->Conferma();
}

// The checks both pay-variation dialogs end with: the cause, required and one of the dialog's
// list (compared as stored, trailing blanks included: "FERIE ", "ROL   "), the taxable amount,
// and the contribution while its input is open.
template <typename Segna>
void controllaCausaleEImporti(const DialogoRiga& d,
                              void (*carica)(const std::string&, ui::VistaStatica&), Segna& segna) {
    const toolbox::AISRecord* r = d.Record();
    if (vuoto(r, "TRVVRCAUS")) {
        segna("Causale: campo obbligatorio", d.KalInput(0));
    } else {
        ui::VistaStatica lista;
        carica("TRVVRCAUS", lista);
        if (!lista.ContieneCodice(std::string(campo(r, "TRVVRCAUS")->Testo())))
            segna("Causale: valore non valido", d.KalInput(0));
    }
    if (vuoto(r, "TRVVRIMPO")) segna("Imponibile: campo obbligatorio", d.KalInput(17));
    if (d.KalInput(18)->isEnabled() && vuoto(r, "TRVVRCONTR"))
        segna("Contributo: campo obbligatorio", d.KalInput(18));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Included pay variations

frmVariazioneRetributiva::frmVariazioneRetributiva()
    : DialogoRiga("Variabili retributive incluse",
                  {{"Causale", "TRVVRCAUS", 0},
                   {"Anno", "TRV_ANNO", 16},
                   {"Imponibile", "TRVVRIMPO", 17},
                   {"Contributo", "TRVVRCONTR", 18},
                   {"Qualifica1", "TRVVRINQQUA1", 3},
                   {"Qualifica2", "TRVVRINQQUA2", 1},
                   {"Qualifica3", "TRVVRINQQUA3", 2},
                   {"Tipo contribuzione", "TRVVRINQTIPCON", 4},
                   {"Tipo lavoratore", "TRVVRINQTIPLAV", 5},
                   {"Matricola INPS", "TRVVRINQMATR", 6},
                   {"Numero attivit\xE0", "TRVVRNUMATT", 7},
                   {"Codice gruppo", "TRVVRCODGRU", 8}}) {
    mese_ = comboMese(*this, Modulo(), 2, "TRVDAL");
    AggiungiControllo(mese_);
    const std::pair<int, int> misure[] = {{0, 6},  {16, 4}, {17, 9}, {18, 9}, {3, 1}, {1, 1},
                                          {2, 1},  {4, 2},  {5, 2},  {6, 10}, {7, 3}, {8, 6}};
    for (const auto& [indice, lunghezza] : misure)
        KalInput(indice)->KalLenL(lunghezza);
    KalInput(16)->KalTipo(1);
    // Whole-euro amounts, as the declaration carries them.
    for (int i : {17, 18}) {
        KalInput(i)->KalTipo(7);
        KalInput(i)->KalDec(0);
    }
    for (int i : {0, 1, 2, 3, 4})
        KalInput(i)->KalAzioni(AZIONE_F5);
    KalInput(5)->KalAzioni(
        "F4;Lista per codici lavoratori soggetti ENPALS;F4;False|F5;Lista per codice;F5;True|");
    KalInput(6)->KalAzioni("F5;Lista;F5;True|");
    connect(KalInput(0), &ui::KalInput::KalChange, this, [this](int) { sbAbilitaContributo(); });
    for (int i : {0, 1, 2, 3, 4, 5, 6})
        connect(KalInput(i), &ui::KalInput::KalAzione, this,
                [this, i](int, const QString& azione) { sbLookup(i, azione); });
}

frmVariazioneRetributiva::~frmVariazioneRetributiva() = default;

void frmVariazioneRetributiva::sbAbilitaContributo() {
    const bool conContributo = !senzaContributo(valore(Record(), "TRVVRCAUS"));
    KalInput(18)->setEnabled(conContributo);
    if (!conContributo) {
        svuota(Record(), "TRVVRCONTR");
        KalInput(18)->CampoAggiornato();
    }
}

void frmVariazioneRetributiva::sbCaricaVistaCausale(const std::string& nomeCampo,
                                                    ui::VistaStatica& lista) {
    if (nomeCampo != "TRVVRCAUS") return;
    int32_t opzione = 0;
    lista.ImpostaTitolo("Causale");
    sbAggiungiVoceVistaStatica(&lista, "Codice|Descrizione", 0, opzione);
    for (const char* riga : CAUSALI_INCLUSE)
        sbAggiungiVoceVistaStatica(&lista, riga, 1, opzione);
    sbAggiungiVoceVistaStatica(nullptr, {}, 0, opzione);
    lista.FinalizzaLista(2, 0);
}

void frmVariazioneRetributiva::sbLookup(int indice, const QString& azione) {
    // The cause list; the classification codes from their tables (on F4 the worker type offers
    // the sport and entertainment types); the company's INPS positions.
    ui::KalInput* in = KalInput(indice);
    if (indice == 0) {
        scegliDaLista(in, [](ui::VistaStatica& l) { sbCaricaVistaCausale("TRVVRCAUS", l); });
        return;
    }
    if (indice == 5 && azione == "F4") {
        scegliDaLista(in, [](ui::VistaStatica& l) { sbCaricaVistaTipoLavoratore(l, ""); });
        return;
    }
    if (indice == 6) {
        scegliCodiceNellInput(in, [this](std::string& matricola) {
            matricola = valore(Record(), "TRVVRINQMATR");
            return fnScegliPosizioneInps(codiceAzienda_, matricola);
        });
        return;
    }
    const char* viste[] = {nullptr, "unitquv2", "unitquv3", "unitquv1", "unicldv1", "lavtipv1"};
    scegliCodiceNellInput(in, [&viste, indice](std::string& codice) {
        return fnScegliCodiceTabella(viste[indice], codice);
    });
}

void frmVariazioneRetributiva::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::AISRecord* r = Record();
    QWidget* bersaglio = nullptr;
    auto segna = [&](const std::string& testo, QWidget* controllo) {
        log.Aggiungi(2, testo);
        if (bersaglio == nullptr) bersaglio = controllo;
    };
    if (vuoto(r, "TRV_ANNO")) segna("Anno: campo obbligatorio", KalInput(16));
    if (vuoto(r, "TRVDAL")) segna("Mese: campo obbligatorio", mese_);
    const struct {
        const char* campo;
        const char* sezione;
        const char* testo;
        int input;
    } qualifiche[] = {{"TRVVRINQQUA1", "A", "Qualifica1: valore non valido", 3},
                      {"TRVVRINQQUA2", "B", "Qualifica2: valore non valido", 1},
                      {"TRVVRINQQUA3", "C", "Qualifica3: valore non valido", 2}};
    for (const auto& q : qualifiche)
        if (!vuoto(r, q.campo) && !fnEsisteQualifica(q.sezione, valore(r, q.campo)))
            segna(q.testo, KalInput(q.input));
    if (!vuoto(r, "TRVVRINQTIPCON") && !fnEsisteCodiceTabcld(valore(r, "TRVVRINQTIPCON")))
        segna("Tipo contribuzione: valore non valido", KalInput(4));
    if (!vuoto(r, "TRVVRINQTIPLAV") && !fnEsisteCodiceTipol(valore(r, "TRVVRINQTIPLAV")))
        segna("Tipo lavoratore: valore non valido", KalInput(5));
    controllaCausaleEImporti(*this, &sbCaricaVistaCausale, segna);
    primo = dynamic_cast<ui::KalInput*>(bersaglio);
    if (bersaglio != nullptr && primo == nullptr) bersaglio->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Excluded pay variations

frmVariazioneRetributiva2::frmVariazioneRetributiva2()
    : DialogoRiga("Variabili retributive escluse", {{"Anno", "TRV_ANNO", 16},
                                                     {"Causale", "TRVVRCAUS", 0},
                                                     {"Imponibile", "TRVVRIMPO", 17},
                                                     {"Contributo", "TRVVRCONTR", 18}}) {
    auto* nota = new QLabel(
        ui::daAnsi("La sezione sar\xE0 compilata solo per le variabili retributive FERIE / ROL se "
                   "trascorsi pi\xF9 di 18 mesi (per le denunce calcolate nel 2019) ovvero 12 mesi "
                   "(per le denunce calcolate dall'anno 2020) rispetto alla denuncia originaria in "
                   "cui sono state assoggettate a contribuzione. Di tali causali non si terr\xE0 "
                   "conto nella quadratura aziendale."),
        this);
    nota->setObjectName("Label1");
    nota->setWordWrap(true);
    Modulo()->insertRow(0, nota);
    mese_ = comboMese(*this, Modulo(), 2, "TRVDAL");
    AggiungiControllo(mese_);
    KalInput(16)->KalTipo(1);
    KalInput(16)->KalLenL(4);
    KalInput(0)->KalLenL(6);
    KalInput(0)->KalAzioni(AZIONE_F5);
    for (int i : {17, 18}) {
        KalInput(i)->KalTipo(7);
        KalInput(i)->KalDec(0);
        KalInput(i)->KalLenL(9);
    }
    connect(KalInput(0), &ui::KalInput::KalAzione, this, [this](int, const QString&) {
        scegliDaLista(KalInput(0),
                      [](ui::VistaStatica& l) { sbCaricaVistaCausali("TRVVRCAUS", l); });
    });
}

frmVariazioneRetributiva2::~frmVariazioneRetributiva2() = default;

void frmVariazioneRetributiva2::sbCaricaVistaCausali(const std::string& nomeCampo,
                                                     ui::VistaStatica& lista) {
    if (nomeCampo != "TRVVRCAUS") return;
    int opzione = 0;
    lista.ImpostaTitolo("Causale");
    lista.AggiungiRiga("Codice|Descrizione", 0, opzione);
    lista.AggiungiRiga(
        "FERIE |Fruizione delle ferie precedentemente assoggettate a contribuzione previdenziale",
        1, opzione);
    lista.AggiungiRiga("ROL   |Diminuzione imponibile per permessi", 1, opzione);
    lista.FinalizzaLista(2, 0);
}

void frmVariazioneRetributiva2::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::AISRecord* r = Record();
    QWidget* bersaglio = nullptr;
    auto segna = [&](const std::string& testo, QWidget* controllo) {
        log.Aggiungi(2, testo);
        if (bersaglio == nullptr) bersaglio = controllo;
    };
    if (vuoto(r, "TRV_ANNO")) segna("Anno: campo obbligatorio", KalInput(16));
    if (vuoto(r, "TRVDAL")) segna("Mese: campo obbligatorio", mese_);
    controllaCausaleEImporti(*this, &sbCaricaVistaCausali, segna);
    primo = dynamic_cast<ui::KalInput*>(bersaglio);
    if (bersaglio != nullptr && primo == nullptr) bersaglio->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Additional information

namespace {

constexpr const char* CAUSALI_ESONERO[] = {"DOVI", "GI36", "GI48", "EG36", "EG48", "TURI",
                                           "INDO", "ED23", "RIOC", "ESWB", "RDCM", "ESCA"};

// The code of the exemption kind in the caption of the incentive paid.
const char* codiceTipoEsonero(long tipo) {
    switch (tipo) {
        case 27: return "DOVI";
        case 28: return "RIOC";
        case 29:
        case 30: return "INDO";
        case 31: return "GI36";
        case 32: return "GI48";
        case 33:
        case 34: return "TURI";
        case 35: return "ESWB";
        case 36: return "RDCM";
        case 37: return "ESCA";
        case 38:
        case 39: return "ED23";
        case 40: return "EG36";
        case 41: return "EG48";
        default: return nullptr;
    }
}

// The display record's fields, seven amounts end to end.
constexpr const char* CAMPI_ESONERO[] = {"TMP_ESO190TEO",   "TMP_ESO190AZI",   "TMP_ESO190ESO",
                                         "TMP_ESO190COMP",  "TMP_ESO190TEO_C", "TMP_ESO190AZI_C",
                                         "TMP_ESO190TRIE_C"};

}  // namespace

frmInsModInfoAgg::frmInsModInfoAgg()
    : DialogoRiga("Informazioni aggiuntive", {{"Codice causale", "TRVKINFOCAUS", 0},
                                              {"Motivo", "TRVKINFOID", 1},
                                              {"Anno", "TRVKINFOANNO", 2},
                                              {"BaseRif", "TUKINFOBASERIF", 5},
                                              {"Importo", "TRVKINFOIMPO", 3},
                                              {"Importo residuo", "TRVKINFORESIDUO", 11}}) {
    descrizione_ = new QLabel(this);
    descrizione_->setObjectName("lblDescCausale");
    descrizione_->setWordWrap(true);
    Modulo()->insertRow(1, descrizione_);
    mese_ = comboMese(*this, Modulo(), 4, "TRVKINFOMESE");
    AggiungiControllo(mese_);
    const std::pair<int, int> misure[] = {{0, 4}, {1, 50}, {2, 4}, {5, 9}, {3, 9}, {11, 9}};
    for (const auto& [indice, lunghezza] : misure)
        KalInput(indice)->KalLenL(lunghezza);
    KalInput(1)->KalUppercase(false);
    KalInput(2)->KalTipo(1);
    for (int i : {5, 3, 11})
        KalInput(i)->KalTipo(7);
    KalInput(0)->KalAzioni("F5;Lista codici Informazioni aggiuntive;F5;True|");

    esoneri_ = new QGroupBox("Esoneri e incentivi vari", this);
    esoneri_->setObjectName("fraEsoIncVari");
    auto* e = new QFormLayout(esoneri_);
    progressivi_ = new QGroupBox("Progressivi", esoneri_);
    progressivi_->setObjectName("fraProgressivi");
    auto* p = new QFormLayout(progressivi_);
    const struct {
        int display;
        int etichetta;
        const char* campo;
        const char* testo;
        bool progressivo;
    } figure[] = {{0, 0, "TMP_ESO190TEO", "Importo teorico", false},
                  {2, 2, "TMP_ESO190AZI", "Contributi azienda", false},
                  {3, 3, "TMP_ESO190ESO", "Importo esonero", false},
                  {12, 12, "TMP_ESO190COMP", "Ecced.complessiva", false},
                  {10, 10, "TMP_ESO190TEO_C", "Importo teorico", true},
                  {6, 6, "TMP_ESO190AZI_C", "Contributi azienda", true},
                  {13, 13, "TMP_ESO190TRIE_C", "Incentivo corrisposto cod. TRIE", true}};
    for (const auto& f : figure) {
        auto* etichetta = new QLabel(ui::daAnsi(f.testo), f.progressivo ? progressivi_ : esoneri_);
        etichetta->setObjectName("Label");
        auto* d = new ui::KalDisplay(f.progressivo ? progressivi_ : esoneri_);
        d->setObjectName("KalDisplay");
        d->Index(f.display);
        d->KalMacro(f.campo);
        (f.progressivo ? p : e)->addRow(etichetta, d);
        etichette_.emplace_back(f.etichetta, etichetta);
        display_.emplace_back(f.display, d);
    }
    dettaglio_ = new QPushButton("Dettaglio contributi azienda mese corrente", esoneri_);
    dettaglio_->setObjectName("cmdDettaglio");
    e->addRow(dettaglio_);
    e->addRow(progressivi_);
    Modulo()->addRow(esoneri_);
    connect(dettaglio_, &QPushButton::clicked, this, [this] {
        if (recordTeleR_ != nullptr)
            sbApriDettaglioEsonero(*recordTeleR_, recordTelR2_, codiceAzienda_);
    });
    connect(KalInput(0), &ui::KalInput::KalChange, this, [this](int) {
        sbAbilitaCampiInfo();
        sbAggiornaDescrizioneCausale();
    });
    connect(KalInput(0), &ui::KalInput::KalAzione, this, [this](int, const QString& azione) {
        if (azione != "F5") return;
        scegliDaLista(KalInput(0),
                      [](ui::VistaStatica& l) { sbCaricaVistaCodiciCampo("TRVKINFOCAUS", l); });
        sbAggiornaDescrizioneCausale();
    });
}

frmInsModInfoAgg::~frmInsModInfoAgg() {
    for (auto& [indice, d] : display_)
        d->Aggancia(nullptr);
}

QLabel* frmInsModInfoAgg::Label(int indice) const {
    for (const auto& [i, l] : etichette_)
        if (i == indice) return l;
    return nullptr;
}

ui::KalDisplay* frmInsModInfoAgg::KalDisplay(int indice) const {
    for (const auto& [i, d] : display_)
        if (i == indice) return d;
    return nullptr;
}

std::string frmInsModInfoAgg::causale() const { return valore(Record(), "TRVKINFOCAUS"); }

void frmInsModInfoAgg::Form_Load() {
    if (fnMostraEsoneri()) {
        sbCaricaImportiEsonero();
        sbImpostaEtichetteEsonero();
    }
    for (auto& [indice, d] : display_)
        d->Aggancia(esonero_.get());
    sbAbilitaCampiInfo();
    sbAggiornaDescrizioneCausale();
}

bool frmInsModInfoAgg::fnStessoMeseDenuncia() const {
    const toolbox::AISRecord* r = Record();
    return r != nullptr && recordTeleR_ != nullptr &&
           valore(r, "TRVKINFOANNO") == valore(recordTeleR_, "TRANNO") &&
           valore(r, "TRVKINFOMESE") == valore(recordTeleR_, "TRMESE");
}

bool frmInsModInfoAgg::fnCausaleConEsonero() const {
    const std::string c = causale();
    for (const char* e : CAUSALI_ESONERO)
        if (c == e) return true;
    return false;
}

std::string frmInsModInfoAgg::fnSuffissoMese(int mese) {
    switch (mese) {
        case 1: return "G";
        case 2: return "F";
        case 3: return "M";
        case 4: return "A";
        default: return std::to_string(mese);
    }
}

bool frmInsModInfoAgg::fnMostraEsoneri() {
    const bool mostra = modo_ == 1 && fnCausaleConEsonero();
    esoneri_->setVisible(mostra);
    const bool stessoMese = fnStessoMeseDenuncia();
    dettaglio_->setVisible(stessoMese);
    progressivi_->setVisible(stessoMese);
    // A hidden frame leaves no gap.
    if (!mostra) adjustSize();
    return mostra;
}

void frmInsModInfoAgg::sbCaricaImportiEsonero() {
    esonero_ = std::make_unique<toolbox::AISRecord>();
    int offset = 0;
    for (const char* nome : CAMPI_ESONERO) {
        esonero_->AggiungiCampo(nome, 7, offset, 7, 12, 0);
        offset += 7;
    }
    if (recordTeleR_ == nullptr) return;
    auto copia = [this](const std::string& da, const char* a) {
        const toolbox::RecordField* f = recordTeleR_->Campo(da);
        if (f != nullptr) esonero_->Campo(a)->ImpostaDecimale(f->Decimale());
    };
    if (fnStessoMeseDenuncia()) {
        const char* sorgenti[] = {"TRESO190TEO",   "TRESO190AZI",   "TRESO190ESO",
                                  "TRESO190COMP",  "TRESO190TEO_C", "TRESO190AZI_C",
                                  "TRESO190TRIE_C"};
        for (std::size_t i = 0; i < std::size(sorgenti); ++i)
            copia(sorgenti[i], CAMPI_ESONERO[i]);
        return;
    }
    const std::string suffisso =
        fnSuffissoMese(static_cast<int>(campo(Record(), "TRVKINFOMESE") != nullptr
                                            ? campo(Record(), "TRVKINFOMESE")->Intero()
                                            : 0));
    const char* radici[] = {"TRESO190TEO_", "TRESO190AZI_", "TRESO190ESO_", "TRESO190COMP_"};
    for (std::size_t i = 0; i < std::size(radici); ++i)
        copia(radici[i] + suffisso, CAMPI_ESONERO[i]);
}

void frmInsModInfoAgg::sbImpostaEtichetteEsonero() {
    if (recordTeleR_ == nullptr) return;
    const toolbox::RecordField* f = recordTeleR_->Campo("TRTIPOESONERO");
    const long tipo = f != nullptr ? f->Intero() : 0;
    if (tipo == 29 || tipo == 30 || tipo == 38 || tipo == 39) {
        Label(0)->setText("Esonero annuale");
        Label(12)->setText("Esonero annuale residuo");
        Label(10)->setText("Esonero annuale");
    }
    if (const char* codice = codiceTipoEsonero(tipo)) {
        QString testo = Label(13)->text();
        testo.replace("TRIE", codice);
        Label(13)->setText(testo);
    }
}

void frmInsModInfoAgg::sbAbilitaCampiInfo() {
    toolbox::AISRecord* r = Record();
    const bool pieno = !vuoto(r, "TRVKINFOCAUS");
    for (int i : {1, 2, 5, 3})
        KalInput(i)->setEnabled(pieno);
    mese_->setEnabled(pieno);
    if (!pieno)
        for (const char* nome : {"TRVKINFOID", "TRVKINFOANNO", "TRVKINFOMESE", "TUKINFOBASERIF",
                                 "TRVKINFOIMPO"})
            svuota(r, nome);
    const std::string c = causale();
    const bool residuo = pieno && (c == "NC23" || c == "NE23");
    KalInput(11)->setEnabled(residuo);
    if (!residuo) svuota(r, "TRVKINFORESIDUO");
    if (r != nullptr) {
        for (int i = 0; i < NumeroInput(); ++i)
            Input(i)->CampoAggiornato();
        mese_->CampoAggiornato();
    }
}

void frmInsModInfoAgg::sbAggiornaDescrizioneCausale() {
    std::string descrizione;
    if (!vuoto(Record(), "TRVKINFOCAUS") &&
        fnValidazioneValoreCampo("TRVKINFOCAUS", causale(), descrizione)) {
        std::string riga;
        for (std::size_t i = 0; i < descrizione.size(); ++i) {
            if (descrizione.compare(i, 2, "\r\n") == 0) {
                riga += ' ';
                ++i;
            } else {
                riga += descrizione[i];
            }
        }
        descrizione_->setText(QString::fromStdString(riga));
    } else {
        descrizione_->clear();
    }
}

void frmInsModInfoAgg::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::AISRecord* r = Record();
    QWidget* bersaglio = nullptr;
    auto segna = [&](int livello, const std::string& testo, QWidget* controllo) {
        log.Aggiungi(livello, testo);
        if (bersaglio == nullptr) bersaglio = controllo;
    };
    std::string descrizione;
    if (vuoto(r, "TRVKINFOCAUS"))
        segna(2, "Codice causale: campo obbligatorio", KalInput(0));
    else if (!fnValidazioneValoreCampo("TRVKINFOCAUS", causale(), descrizione))
        segna(1, "Codice causale: valore non valido", KalInput(0));
    if (vuoto(r, "TRVKINFOID")) segna(2, "Motivo: campo obbligatorio", KalInput(1));
    if (vuoto(r, "TRVKINFOANNO")) segna(2, "Anno: campo obbligatorio", KalInput(2));
    if (vuoto(r, "TRVKINFOMESE")) segna(2, "Mese: campo obbligatorio", mese_);
    if (vuoto(r, "TRVKINFOIMPO") && causale() != "FRBI")
        segna(2, "Importo: campo obbligatorio", KalInput(3));
    primo = dynamic_cast<ui::KalInput*>(bersaglio);
    if (bersaglio != nullptr && primo == nullptr) bersaglio->setFocus();
}

}  // namespace kal::desk::editor
