#include "filing_desk/editor/sezioni/uc_enp_causale_extra.hpp"

#include "filing_desk/core/letture_paghe.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_statica.hpp"
#include "platform/ui/vista_tabella.hpp"

namespace kal::desk::editor {

namespace {

constexpr int INPUT_CAUSALE = 0;
constexpr int INPUT_ALIQUOTA = 3;
constexpr int INPUT_IMPORTO = 4;
constexpr int COMBO_DARE_AVERE = 0;
constexpr const char* AZIONE_F5 = "F5;Lista per codice;F5;True|";
constexpr const char* TABELLA_ALIQUOTE = "/usr/lav/base/ageali";
// A rate code of the rate table: its record kind, then the code in three characters.
constexpr char TIPO_ALIQUOTA = 'Q';
constexpr std::size_t LUNGHEZZA_CODICE_TABELLA = 3;
constexpr std::size_t LUNGHEZZA_CODICE_ALIQUOTA = 2;
constexpr int INIZIO_DESCRIZIONE_AGEALI = 6;
constexpr int LUNGHEZZA_DESCRIZIONE_AGEALI = 50;

ControlloDati controllo(ControlloDati::Tipo tipo, int indice, const char* campo,
                        const char* etichetta) {
    ControlloDati c;
    c.tipo = tipo;
    c.indice = indice;
    c.campo = campo;
    c.etichetta = etichetta;
    return c;
}

DefinizioneSezione definizione() {
    using T = ControlloDati::Tipo;
    DefinizioneSezione d;
    d.classe = "ucEnpCausaleExtra";
    d.didascalia = "Causale extracontributiva";
    d.riquadri = {"Causale extracontributiva"};
    ControlloDati causale = controllo(T::Input, INPUT_CAUSALE, "AT_MOMCODCAU", "Codice causale");
    causale.lunghezza = 3;
    causale.azioni = AZIONE_F5;
    ControlloDati aliquota = controllo(T::Input, INPUT_ALIQUOTA, "AT_MOMCODALI", "Codice aliquota");
    aliquota.lunghezza = static_cast<int>(LUNGHEZZA_CODICE_ALIQUOTA);
    aliquota.azioni = AZIONE_F5;
    ControlloDati importo = controllo(T::Input, INPUT_IMPORTO, "AT_MOMIMPCAU", "Importo causale");
    importo.tipoInput = 7;
    importo.apertoSe = "AT_MOMCODCAU";
    ControlloDati segno = controllo(T::Combo, COMBO_DARE_AVERE, "AT_MOMDAREAVERE", "Dare/Avere");
    segno.voci = "D - Dare;D|A - Avere;A|";
    segno.apertoSe = "AT_MOMCODCAU";
    ControlloDati riferimento = controllo(T::Input, 5, "AT_MOMIMPRIF", "Importo riferimento");
    riferimento.tipoInput = 7;
    ControlloDati inizio = controllo(T::Input, 6, "AT_MOMDAINIZIO", "Data inizio");
    inizio.tipoInput = ui::KalInput::TIPO_DATA;
    ControlloDati fine = controllo(T::Input, 7, "AT_MOMDAFINE", "Data fine");
    fine.tipoInput = ui::KalInput::TIPO_DATA;
    d.controlli = {causale, aliquota, importo, segno, riferimento, inizio, fine};
    return d;
}

// The rate table's key of a code: the record kind, the code's characters and two zero bytes.
std::string chiaveAliquota(char tipo, const std::string& codice, std::size_t lunghezza) {
    std::string chiave(lunghezza, ' ');
    chiave[0] = tipo;
    for (std::size_t i = 0; i < LUNGHEZZA_CODICE_TABELLA && i < codice.size(); ++i)
        chiave[1 + i] = codice[i];
    chiave[1 + LUNGHEZZA_CODICE_TABELLA] = '\0';
    chiave[2 + LUNGHEZZA_CODICE_TABELLA] = '\0';
    return chiave;
}

// The view lists the rate codes alone: the table's other kinds (the relief codes) are not
// rates.
class SoloAliquote : public ui::IRecordRead {
  public:
    int OnRecordRead(toolbox::AISRecord& record) override {
        const std::string& b = record.Buffer();
        return !b.empty() && b[0] == TIPO_ALIQUOTA ? 1 : 0;
    }
};

}  // namespace

ucEnpCausaleExtra::ucEnpCausaleExtra() : SectionFrame(definizione()) {
    connect(KalInput(INPUT_CAUSALE), &ui::KalInput::KalAzione, this,
            [this](int, const QString& tasto) {
                if (tasto == QLatin1String("F5")) sbListaCausale();
            });
    connect(KalInput(INPUT_ALIQUOTA), &ui::KalInput::KalAzione, this,
            [this](int, const QString& tasto) {
                if (tasto == QLatin1String("F5")) sbListaAliquota();
            });
}

void ucEnpCausaleExtra::sbCaricaVistaCausaleExtra(ui::VistaStatica& lista) {
    lista.ImpostaTitolo("Codice causale extracontributiva");
    int opzione = 0;
    lista.AggiungiRiga("Codice|Descrizione", 0, opzione);
    lista.AggiungiRiga("044|Versamento somme aggiuntive per emesso o tardivo versamento", 1,
                       opzione);
    lista.FinalizzaLista(2, 0);
}

void ucEnpCausaleExtra::sbListaCausale() {
    ui::KalInput* in = KalInput(INPUT_CAUSALE);
    ui::VistaStatica lista;
    sbCaricaVistaCausaleExtra(lista);
    std::string codice = ui::inAnsi(in->text()), descrizione;
    if (!lista.Mostra(codice, descrizione)) return;
    in->setText(ui::daAnsi(codice));
    in->Conferma();
}

void ucEnpCausaleExtra::sbListaAliquota() {
    toolbox::AISRecord* r = IUCGest_Record();
    ui::KalInput* in = KalInput(INPUT_ALIQUOTA);
    if (r == nullptr) return;
    // The view opens on the code held; the kind stays blank, the filter keeps the rates.
    std::string chiave = chiaveAliquota(' ', valore("AT_MOMCODALI"), 2048);
    chiave[1 + LUNGHEZZA_CODICE_TABELLA] = ' ';
    chiave[2 + LUNGHEZZA_CODICE_TABELLA] = ' ';
    ui::VistaTabella vista;
    SoloAliquote filtro;
    vista.ImpostaFiltro(&filtro);
    vista.ImpostaTitolo("Codici aliquota");
    vista.AggiungiColonna("Codice", "Codice", 1, 0, static_cast<int>(LUNGHEZZA_CODICE_TABELLA), 8);
    vista.AggiungiColonna("Descr", "Descrizione", INIZIO_DESCRIZIONE_AGEALI, 0,
                          LUNGHEZZA_DESCRIZIONE_AGEALI, 50);
    if (vista.Mostra("lavaliv1", env::percorsoReale(TABELLA_ALIQUOTE), chiave, "", -1) != 0) {
        in->setFocus();
        return;
    }
    // The table's code in three characters; the declaration's rate code is its first two.
    imposta(r, "AT_MOMCODALI", chiave.substr(1, LUNGHEZZA_CODICE_ALIQUOTA));
    in->CampoAggiornato();
}

bool ucEnpCausaleExtra::fnControlliSezione(cValidate& cVal) {
    // Every check runs, in this order; the first fault keeps the focus.
    bool valido = true;
    if (!vuoto("AT_MOMCODCAU")) {
        ui::VistaStatica causali;
        sbCaricaVistaCausaleExtra(causali);
        if (!causali.ContieneCodice(valore("AT_MOMCODCAU")))
            errore(cVal, valido, 2, "Codice causale: valore non valido", KalInput(INPUT_CAUSALE),
                   -1);
    }
    if (!vuoto("AT_MOMCODALI")) {
        // A table that cannot be read lets the code pass.
        std::string chiave = chiaveAliquota(TIPO_ALIQUOTA, valore("AT_MOMCODALI"), 512);
        if (!fnLeggiRecordPerIndice(chiave, env::percorsoReale(TABELLA_ALIQUOTE), 0))
            errore(cVal, valido, 2, "Codice aliquota: valore non valido", KalInput(INPUT_ALIQUOTA),
                   -1);
    }
    if (vuoto("AT_MOMCODCAU"))
        errore(cVal, valido, 1, "Codice causale: campo obbligatorio", KalInput(INPUT_CAUSALE), -1);
    // The amount and the sign are asked for while their controls are open.
    if (vuoto("AT_MOMIMPCAU") && KalInput(INPUT_IMPORTO)->isEnabled())
        errore(cVal, valido, 1, "Importo: campo obbligatorio", KalInput(INPUT_IMPORTO), -1);
    if (vuoto("AT_MOMDAREAVERE") && KalCombo(COMBO_DARE_AVERE)->isEnabled())
        errore(cVal, valido, 1, "Dare/Avere: campo obbligatorio", KalCombo(COMBO_DARE_AVERE), -1);
    return valido;
}

}  // namespace kal::desk::editor
