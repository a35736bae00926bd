#include "filing_desk/editor/sezioni/frm_ins_mod_retr_sport_spet.hpp"

#include <QFormLayout>
#include <QLabel>

#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_brani_diritti.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_statica.hpp"

namespace kal::desk::editor {

namespace {

constexpr int TIPO_INTERO = 1;
constexpr int TIPO_DATA = 6;
constexpr int TIPO_IMPORTO = 7;
// The most useful days of a month, in hundredths of a day (26 days).
constexpr long MASSIMO_CENTESIMI_GIORNI = 2600;
constexpr const char* LISTA_PER_CODICE = "F5;Lista per codice;F5;True|";

// The inputs of an ordinary-pay row by their place in the control array.
enum InputOrdinaria { ORD_TIPO = 0, ORD_GIORNI_LAVORATI = 2, ORD_GIORNI_UTILI = 3,
                      ORD_INIZIO = 16, ORD_FINE = 17, ORD_IMPORTO = 18 };
// And those of a special-pay row.
enum InputSpeciale {
    SPEC_CAUSALE = 2,
    SPEC_IMPORTO = 3,
    SPEC_INIZIO = 4,
    SPEC_FINE = 5,
    SPEC_QUALIFICA2 = 6,
    SPEC_NUMERO_ATTIVITA = 7,
    SPEC_CODICE_GRUPPO = 8,
    SPEC_QUALIFICA3 = 9,
    SPEC_QUALIFICA1 = 10,
    SPEC_TIPO_CONTRIBUZIONE = 11,
    SPEC_TIPO_LAVORATORE = 12,
    SPEC_MATRICOLA = 13
};
constexpr InputInquadramento INQUADRAMENTO_SPECIALE{SPEC_QUALIFICA1,      SPEC_QUALIFICA2,
                                                    SPEC_QUALIFICA3,      SPEC_TIPO_CONTRIBUZIONE,
                                                    SPEC_TIPO_LAVORATORE, SPEC_MATRICOLA};

// A level-2 fault on an input; the focus goes to the first one.
void difetto(ui::LogValidazione& log, ui::KalInput*& primo, int livello, const char* testo,
             ui::KalInput* input) {
    log.Aggiungi(livello, testo);
    if (primo == nullptr) primo = input;
}

// "Data inizio" and "Data fine" of a period: both required, the end not before the start.
void controllaPeriodo(const toolbox::AISRecord& r, const char* inizio, const char* fine,
                      ui::KalInput* inputInizio, ui::KalInput* inputFine,
                      ui::LogValidazione& log, ui::KalInput*& primo, bool soloIlPrimo) {
    const bool senzaInizio = r.Campo(inizio)->Vuoto();
    const bool senzaFine = r.Campo(fine)->Vuoto();
    if (senzaInizio) {
        difetto(log, primo, 2, "Data inizio: campo obbligatorio", inputInizio);
        if (soloIlPrimo) return;
    }
    if (senzaFine) {
        difetto(log, primo, 2, "Data fine: campo obbligatorio", inputFine);
        if (soloIlPrimo) return;
    }
    if (!senzaInizio && !senzaFine && r.Campo(fine)->Intero() < r.Campo(inizio)->Intero())
        difetto(log, primo, 2, "Data fine: non pu\xF2 essere antecedente la data inizio",
                inputFine);
}

QLabel* etichettaDescrizione(QWidget* dialogo, QFormLayout* modulo, int riga, const char* nome) {
    auto* l = new QLabel(dialogo);
    l->setObjectName(nome);
    modulo->insertRow(riga, QString(), l);
    return l;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Ordinary pay

frmInsModRetrOrd::frmInsModRetrOrd()
    : DialogoRiga("Retribuzione ordinaria", {{"Data inizio", "TSORDDATINI", ORD_INIZIO},
                                             {"Data fine", "TSORDDATFIN", ORD_FINE},
                                             {"Importo", "TSORDIMPRET", ORD_IMPORTO},
                                             {"Giorni lavorati", "TSORDGGLAV", ORD_GIORNI_LAVORATI},
                                             {"Giorni utili", "TSORDGGUTI", ORD_GIORNI_UTILI},
                                             {"Tipo retribuzione", "TSTIPRET", ORD_TIPO}}) {
    setObjectName("frmInsModRetrOrd");
    for (int i : {ORD_INIZIO, ORD_FINE})
        KalInput(i)->KalTipo(TIPO_DATA);
    KalInput(ORD_IMPORTO)->KalTipo(TIPO_IMPORTO);
    KalInput(ORD_IMPORTO)->KalLenL(9);
    for (int i : {ORD_GIORNI_LAVORATI, ORD_GIORNI_UTILI}) {
        KalInput(i)->KalTipo(TIPO_INTERO);
        KalInput(i)->KalLenL(4);
    }
    KalInput(ORD_GIORNI_UTILI)->setToolTip("Inserire il valore in centesimi");
    ui::KalInput* tipo = KalInput(ORD_TIPO);
    tipo->KalLenL(2);
    tipo->KalUppercase(true);
    tipo->KalAzioni(LISTA_PER_CODICE);
    descrizione_ = etichettaDescrizione(this, Modulo(), NumeroInput(), "Label");
    connect(tipo, &ui::KalInput::KalChange, this, [this](int) { sbAggiornaDescrizione(ORD_TIPO); });
    connect(tipo, &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        if (tasto == "F5") sbListaTipiRetribuzione();
    });
}

void frmInsModRetrOrd::Form_Load() { sbAggiornaDescrizione(-1); }

void frmInsModRetrOrd::sbCaricaVistaTipoRetribuzione(const std::string& campo,
                                                     ui::VistaStatica& lista) {
    if (campo != "TSTIPRET") return;
    lista.ImpostaTitolo("Tipo retribuzione");
    int opzione = 0;
    lista.AggiungiRiga("Codice|Descrizione", 0, opzione);
    lista.AggiungiRiga("RN|Retribuzione normale del mese", 1, opzione);
    for (const char* codice : {"P1", "P2", "P3", "P4", "P5"})
        lista.AggiungiRiga(std::string(codice) +
                               "|Retribuzione contratti part-time o prestazioni a ore (1-5 ore)",
                           1, opzione);
    for (const char* codice : {"P6", "P7", "P8"})
        lista.AggiungiRiga(
            std::string(codice) +
                "|Retribuzione contratti part-time o prestazioni a ore (pi\xF9 di 5 ore)",
            1, opzione);
}

void frmInsModRetrOrd::sbAggiornaDescrizione(int indice) {
    if (indice != ORD_TIPO && indice != -1) return;
    descrizione_->clear();
    const toolbox::AISRecord* r = Record();
    if (r == nullptr) return;
    ui::VistaStatica lista;
    sbCaricaVistaTipoRetribuzione("TSTIPRET", lista);
    std::string descrizione;
    if (lista.CercaCodice(r->Campo("TSTIPRET")->Valore(), descrizione))
        descrizione_->setText(ui::daAnsi(descrizione));
}

void frmInsModRetrOrd::sbListaTipiRetribuzione() {
    ui::KalInput* in = KalInput(ORD_TIPO);
    ui::VistaStatica lista;
    sbCaricaVistaTipoRetribuzione(in->KalMacro(), lista);
    std::string codice = ui::inAnsi(in->text()), descrizione;
    if (!lista.Mostra(codice, descrizione)) return;
    in->setText(ui::daAnsi(codice));
    in->Conferma();
    sbAggiornaDescrizione(ORD_TIPO);
}

void frmInsModRetrOrd::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::AISRecord& r = *Record();
    const toolbox::RecordField* utili = r.Campo("TSORDGGUTI");
    if (!utili->Vuoto() && (utili->Intero() > MASSIMO_CENTESIMI_GIORNI || utili->Intero() < 0))
        difetto(log, primo, 2,
                "Giorni utili: valore non valido (deve essere compreso tra 0 e 2600)",
                KalInput(ORD_GIORNI_UTILI));
    controllaPeriodo(r, "TSORDDATINI", "TSORDDATFIN", KalInput(ORD_INIZIO), KalInput(ORD_FINE),
                     log, primo, false);
}

// ---------------------------------------------------------------------------------------------
// Special pay

frmInsModRetrSpec::frmInsModRetrSpec()
    : DialogoRiga("Retribuzione speciale",
                  {{"Numero attivit\xE0", "TSNUMATT", SPEC_NUMERO_ATTIVITA},
                   {"Codice gruppo", "TSCODGRU", SPEC_CODICE_GRUPPO},
                   {"Qualifica1", "TSINQQUA1", SPEC_QUALIFICA1},
                   {"Qualifica2", "TSINQQUA2", SPEC_QUALIFICA2},
                   {"Qualifica3", "TSINQQUA3", SPEC_QUALIFICA3},
                   {"Tipo contribuzione", "TSINQTIPCON", SPEC_TIPO_CONTRIBUZIONE},
                   {"Tipo lavoratore", "TSINQTIPLAV", SPEC_TIPO_LAVORATORE},
                   {"Matricola INPS", "TSINQMATR", SPEC_MATRICOLA},
                   {"Data inizio", "TSSPECDATINI", SPEC_INIZIO},
                   {"Data fine", "TSSPECDATFIN", SPEC_FINE},
                   {"Imponibile", "TSSPECIMP", SPEC_IMPORTO},
                   {"Causale retrib. speciale", "TSSPECCAUS", SPEC_CAUSALE}}) {
    setObjectName("frmInsModRetrSpec");
    KalInput(SPEC_NUMERO_ATTIVITA)->KalLenL(3);
    KalInput(SPEC_CODICE_GRUPPO)->KalLenL(6);
    sbPreparaInputInquadramento(*this, INQUADRAMENTO_SPECIALE);
    for (int i : {SPEC_INIZIO, SPEC_FINE})
        KalInput(i)->KalTipo(TIPO_DATA);
    KalInput(SPEC_IMPORTO)->KalTipo(TIPO_IMPORTO);
    KalInput(SPEC_IMPORTO)->KalLenL(9);
    ui::KalInput* causale = KalInput(SPEC_CAUSALE);
    causale->KalLenL(2);
    causale->KalUppercase(true);
    causale->KalAzioni(LISTA_PER_CODICE);
    descrizione_ = etichettaDescrizione(this, Modulo(), NumeroInput(), "Label");
    connect(causale, &ui::KalInput::KalChange, this,
            [this](int) { sbAggiornaDescrizione("TSSPECCAUS", SPEC_CAUSALE); });
    connect(causale, &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        if (tasto == "F5") sbListaCausali();
    });
}

void frmInsModRetrSpec::Form_Load() { sbAggiornaDescrizione("TSSPECCAUS", SPEC_CAUSALE); }

void frmInsModRetrSpec::sbAggiornaDescrizione(const std::string& campo, int etichetta) {
    QLabel* l = Label(etichetta);
    if (l == nullptr) return;
    l->clear();
    if (Record() != nullptr) l->setText(ui::daAnsi(fnDescrizioneValoreCampo(*Record(), campo)));
}

void frmInsModRetrSpec::sbListaCausali() {
    toolbox::RecordField* campo = Record() != nullptr ? Record()->Campo("TSSPECCAUS") : nullptr;
    if (campo == nullptr) return;
    ui::VistaStatica lista;
    sbCaricaVistaCodiciCampo("TSSPECCAUS", lista);
    std::string codice = campo->Valore(), descrizione;
    if (!lista.Mostra(codice, descrizione)) return;
    // The chosen code goes straight into the row.
    campo->ImpostaValore(codice);
    KalInput(SPEC_CAUSALE)->CampoAggiornato();
    sbAggiornaDescrizione("TSSPECCAUS", SPEC_CAUSALE);
}

void frmInsModRetrSpec::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    // The classification's codes first, then the cause and its period.
    sbControllaInquadramento(*this, INQUADRAMENTO_SPECIALE, log, primo);
    const toolbox::AISRecord& r = *Record();
    const toolbox::RecordField* causale = r.Campo("TSSPECCAUS");
    if (causale->Vuoto()) {
        difetto(log, primo, 2, "Causale retrib. speciale: campo obbligatorio",
                KalInput(SPEC_CAUSALE));
        return;
    }
    // The period is asked for once a cause is given, one fault at a time.
    controllaPeriodo(r, "TSSPECDATINI", "TSSPECDATFIN", KalInput(SPEC_INIZIO),
                     KalInput(SPEC_FINE), log, primo, true);
    std::string descrizione;
    if (!fnValidazioneValoreCampo("TSSPECCAUS", causale->Valore(), descrizione))
        difetto(log, primo, 1, "Causale retrib. speciale: valore non valido",
                KalInput(SPEC_CAUSALE));
}

}  // namespace kal::desk::editor
