#include "filing_desk/editor/sezioni/frm_ins_mod_brani_diritti.hpp"

#include <cstdlib>
#include <functional>

#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/core/tabelle_codici.hpp"
#include "filing_desk/core/viste_codici.hpp"
#include "filing_desk/editor/sezioni/sezione_lavoratore.hpp"
#include "filing_desk/editor/sezioni/vista_tipo_lavoratore.hpp"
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
constexpr const char* LISTA_PER_CODICE = "F5;Lista per codice;F5;True|";
constexpr const char* LISTA_TIPI_LAVORATORE =
    "F4;Lista per codici lavoratori soggetti ENPALS;F4;False|F5;Lista per codice;F5;True|";
constexpr const char* LISTA = "F5;Lista;F5;True|";

// The inputs of a piece by their place in the control array.
enum InputBrano {
    BRA_CODICE = 0,
    BRA_FASCIA = 1,
    BRA_CONTRIBUTO = 2,
    BRA_DATA = 16,
    BRA_IMPONIBILE = 17
};
// And those of a rights payment.
enum InputDiritti {
    DIR_FINE = 0,
    DIR_CONTRIBUTO = 1,
    DIR_QUALIFICA2 = 2,
    DIR_NUMERO_ATTIVITA = 7,
    DIR_CODICE_GRUPPO = 8,
    DIR_QUALIFICA3 = 9,
    DIR_QUALIFICA1 = 10,
    DIR_TIPO_CONTRIBUZIONE = 11,
    DIR_TIPO_LAVORATORE = 12,
    DIR_MATRICOLA = 13,
    DIR_INIZIO = 16,
    DIR_IMPORTO = 17
};
constexpr InputInquadramento INQUADRAMENTO_DIRITTI{DIR_QUALIFICA1,      DIR_QUALIFICA2,
                                                   DIR_QUALIFICA3,      DIR_TIPO_CONTRIBUZIONE,
                                                   DIR_TIPO_LAVORATORE, DIR_MATRICOLA};

std::string testoCampo(const toolbox::AISRecord* r, const std::string& campo) {
    const toolbox::RecordField* f = r != nullptr ? r->Campo(campo) : nullptr;
    return f != nullptr ? f->Valore() : std::string();
}

bool vuotoCampo(const toolbox::AISRecord* r, const std::string& campo) {
    const toolbox::RecordField* f = r != nullptr ? r->Campo(campo) : nullptr;
    return f == nullptr || f->Vuoto();
}

void difetto(ui::LogValidazione& log, ui::KalInput*& primo, int livello, const char* testo,
             ui::KalInput* input) {
    log.Aggiungi(livello, testo);
    if (primo == nullptr) primo = input;
}

}  // namespace

void sbPreparaInputInquadramento(DialogoRiga& dialogo, const InputInquadramento& input) {
    for (int i : {input.qualifica1, input.qualifica2, input.qualifica3}) {
        dialogo.KalInput(i)->KalLenL(1);
        dialogo.KalInput(i)->KalUppercase(true);
        dialogo.KalInput(i)->KalAzioni(LISTA_PER_CODICE);
    }
    for (int i : {input.tipoContribuzione, input.tipoLavoratore}) {
        dialogo.KalInput(i)->KalLenL(2);
        dialogo.KalInput(i)->KalUppercase(true);
    }
    dialogo.KalInput(input.tipoContribuzione)->KalAzioni(LISTA_PER_CODICE);
    dialogo.KalInput(input.tipoLavoratore)->KalAzioni(LISTA_TIPI_LAVORATORE);
    dialogo.KalInput(input.matricola)->KalLenL(10);
    dialogo.KalInput(input.matricola)->KalAzioni(LISTA);
    const std::pair<int, const char*> viste[] = {{input.qualifica1, "unitquv1"},
                                                 {input.qualifica2, "unitquv2"},
                                                 {input.qualifica3, "unitquv3"},
                                                 {input.tipoContribuzione, "unicldv1"}};
    for (const auto& [indice, vista] : viste) {
        ui::KalInput* in = dialogo.KalInput(indice);
        QObject::connect(
            in, &ui::KalInput::KalAzione, &dialogo, [in, v = vista](int, const QString&) {
                scegliCodiceNellInput(
                    in, [v](std::string& codice) { return fnScegliCodiceTabella(v, codice); });
            });
    }
    ui::KalInput* tipo = dialogo.KalInput(input.tipoLavoratore);
    QObject::connect(tipo, &ui::KalInput::KalAzione, &dialogo, [tipo](int, const QString& azione) {
        if (azione == QLatin1String("F4")) {
            // The worker types of every kind, the sport and entertainment ones among them.
            ui::VistaStatica lista;
            sbCaricaVistaTipoLavoratore(lista, "");
            std::string codice = ui::inAnsi(tipo->text()), descrizione;
            if (!lista.Mostra(codice, descrizione)) return;
            tipo->setText(ui::daAnsi(codice));
            tipo->Conferma();
            return;
        }
        scegliCodiceNellInput(
            tipo, [](std::string& codice) { return fnScegliCodiceTabella("lavtipv1", codice); });
    });
    ui::KalInput* matricola = dialogo.KalInput(input.matricola);
    DialogoRiga* d = &dialogo;
    QObject::connect(matricola, &ui::KalInput::KalAzione, &dialogo,
                     [d, matricola](int, const QString&) {
                         scegliCodiceNellInput(matricola, [d](std::string& codice) {
                             return fnScegliPosizioneInps(d->CodiceAzienda(), codice);
                         });
                     });
}

void sbControllaInquadramento(const DialogoRiga& dialogo, const InputInquadramento& input,
                              ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::AISRecord* r = dialogo.Record();
    const struct {
        const char* campo;
        const char* sezione;
        const char* testo;
        int input;
    } qualifiche[] = {{"TSINQQUA1", "A", "Qualifica1: valore non valido", input.qualifica1},
                      {"TSINQQUA2", "B", "Qualifica2: valore non valido", input.qualifica2},
                      {"TSINQQUA3", "C", "Qualifica3: valore non valido", input.qualifica3}};
    for (const auto& q : qualifiche)
        if (!vuotoCampo(r, q.campo) && !fnEsisteQualifica(q.sezione, testoCampo(r, q.campo)))
            difetto(log, primo, 2, q.testo, dialogo.KalInput(q.input));
    if (!vuotoCampo(r, "TSINQTIPCON") && !fnEsisteCodiceTabcld(testoCampo(r, "TSINQTIPCON")))
        difetto(log, primo, 2, "Tipo contribuzione: valore non valido",
                dialogo.KalInput(input.tipoContribuzione));
    if (!vuotoCampo(r, "TSINQTIPLAV") && !fnEsisteCodiceTipol(testoCampo(r, "TSINQTIPLAV")))
        difetto(log, primo, 2, "Tipo lavoratore: valore non valido",
                dialogo.KalInput(input.tipoLavoratore));
}

// ---------------------------------------------------------------------------------------------
// A piece recorded in a studio

frmInsModBrani::frmInsModBrani()
    : DialogoRiga("Brano", {{"Imponibile convenzionale", "TSBRAIMPCONV", BRA_IMPONIBILE},
                            {"Data brano", "TSBRADATA", BRA_DATA},
                            {"Codice brano", "TSBRACOD", BRA_CODICE},
                            {"Codice fascia", "TSBRAFASCIA", BRA_FASCIA},
                            {"Contributo sala incisione", "TSBRACONTR", BRA_CONTRIBUTO}}) {
    setObjectName("frmInsModBrani");
    KalInput(BRA_CODICE)->KalLenL(12);
    ui::KalInput* fascia = KalInput(BRA_FASCIA);
    fascia->KalTipo(TIPO_INTERO);
    fascia->KalLenL(2);
    fascia->KalAzioni(LISTA_PER_CODICE);
    for (int i : {BRA_IMPONIBILE, BRA_CONTRIBUTO}) {
        KalInput(i)->KalTipo(TIPO_IMPORTO);
        KalInput(i)->KalLenL(9);
    }
    KalInput(BRA_DATA)->KalTipo(TIPO_DATA);
    connect(fascia, &ui::KalInput::KalAzione, this, [this](int, const QString& tasto) {
        if (tasto == QLatin1String("F5")) sbListaFasce();
    });
}

void frmInsModBrani::sbListaFasce() {
    toolbox::RecordField* campo = Record() != nullptr ? Record()->Campo("TSBRAFASCIA") : nullptr;
    if (campo == nullptr) return;
    ui::VistaStatica lista;
    sbCaricaVistaCodiciCampo("TSBRAFASCIA", lista);
    std::string codice = campo->Vuoto() ? std::string() : campo->Valore(), descrizione;
    if (!lista.Mostra(codice, descrizione)) return;
    // The chosen band goes straight into the row, as a number.
    campo->ImpostaIntero(std::atol(codice.c_str()));
    KalInput(BRA_FASCIA)->CampoAggiornato();
}

void frmInsModBrani::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    const toolbox::AISRecord* r = Record();
    if (vuotoCampo(r, "TSBRAFASCIA")) {
        difetto(log, primo, 2, "Codice fascia: campo obbligatorio", KalInput(BRA_FASCIA));
        return;
    }
    std::string descrizione;
    if (!fnValidazioneValoreCampo("TSBRAFASCIA", testoCampo(r, "TSBRAFASCIA"), descrizione))
        difetto(log, primo, 1, "Codice fascia: valore non valido", KalInput(BRA_FASCIA));
}

// ---------------------------------------------------------------------------------------------
// A payment of rights

frmInsModDiritti::frmInsModDiritti()
    : DialogoRiga("Compenso diritti",
                  {{"Numero attivit\xE0", "TSNUMATT", DIR_NUMERO_ATTIVITA},
                   {"Codice gruppo", "TSCODGRU", DIR_CODICE_GRUPPO},
                   {"Qualifica1", "TSINQQUA1", DIR_QUALIFICA1},
                   {"Qualifica2", "TSINQQUA2", DIR_QUALIFICA2},
                   {"Qualifica3", "TSINQQUA3", DIR_QUALIFICA3},
                   {"Tipo contribuzione", "TSINQTIPCON", DIR_TIPO_CONTRIBUZIONE},
                   {"Tipo lavoratore", "TSINQTIPLAV", DIR_TIPO_LAVORATORE},
                   {"Matricola INPS", "TSINQMATR", DIR_MATRICOLA},
                   {"Data inizio", "TSDIRDATINI", DIR_INIZIO},
                   {"Data fine", "TSDIRDATFIN", DIR_FINE},
                   {"Importo diritti", "TSDIRIMP", DIR_IMPORTO},
                   {"Contributo diritti", "TSDIRCONTR", DIR_CONTRIBUTO}}) {
    setObjectName("frmInsModDiritti");
    KalInput(DIR_NUMERO_ATTIVITA)->KalLenL(3);
    KalInput(DIR_CODICE_GRUPPO)->KalLenL(6);
    sbPreparaInputInquadramento(*this, INQUADRAMENTO_DIRITTI);
    for (int i : {DIR_INIZIO, DIR_FINE})
        KalInput(i)->KalTipo(TIPO_DATA);
    for (int i : {DIR_IMPORTO, DIR_CONTRIBUTO}) {
        KalInput(i)->KalTipo(TIPO_IMPORTO);
        KalInput(i)->KalLenL(9);
    }
}

void frmInsModDiritti::controlla(ui::LogValidazione& log, ui::KalInput*& primo) {
    sbControllaInquadramento(*this, INQUADRAMENTO_DIRITTI, log, primo);
    if (vuotoCampo(Record(), "TSDIRIMP"))
        difetto(log, primo, 2, "Importo diritti: campo obbligatorio", KalInput(DIR_IMPORTO));
}

}  // namespace kal::desk::editor
