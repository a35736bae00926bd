#include "filing_desk/editor/sezioni/uc_lav_div_abile.hpp"

#include <QFormLayout>
#include <QGroupBox>
#include <array>

#include "filing_desk/editor/c_validate.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_statica.hpp"

namespace kal::desk::editor {

namespace {

constexpr int INPUT_CAUSALE = 0;
constexpr int INPUT_REGIONE = 2;
constexpr const char* AZIONE_F5 = "F5;Lista per codice;F5;True|";

constexpr std::array<const char*, 4> CAUSALI = {
    "D50|Disabili-agevolazione 50%- cumulo benefici",
    "D60|Disabili-agevolazione 60%- cumulo benefici",
    "D75|Disabili-agevolazione 75%- cumulo benefici",
    "D00|Disabili-agevolazione 100% - cumulo benefici",
};

constexpr std::array<const char*, 21> REGIONI = {
    "H01|Beneficio disabili regione Abruzzo",
    "H02|Beneficio disabili regione Basilicata",
    "H03|Beneficio disabili regione Calabria",
    "H04|Beneficio disabili regione Campania",
    "H05|Beneficio disabili regione Emilia Romagna",
    "H06|Beneficio disabili regione Friuli Venezia Giulia",
    "H07|Beneficio disabili regione Lazio",
    "H08|Beneficio disabili regione Liguria",
    "H09|Beneficio disabili regione Lombardia",
    "H10|Beneficio disabili regione Marche",
    "H11|Beneficio disabili regione Molise",
    "H12|Beneficio disabili regione Piemonte",
    "H13|Beneficio disabili regione Puglia",
    "H14|Beneficio disabili regione Sardegna",
    "H15|Beneficio disabili regione Sicilia",
    "H16|Beneficio disabili regione Toscana",
    "H17|Beneficio disabili regione Umbria",
    "H18|Beneficio disabili regione Valle d'Aosta",
    "H19|Beneficio disabili regione Veneto",
    "H20|Beneficio disabili provincia auton. Trento",
    "H21|Beneficio disabili provincia auton. Bolzano",
};

ControlloDati input(int indice, const char* campo, const char* etichetta, int riquadro) {
    ControlloDati c;
    c.indice = indice;
    c.campo = campo;
    c.etichetta = etichetta;
    c.riquadro = riquadro;
    c.lunghezza = 3;
    c.azioni = AZIONE_F5;
    return c;
}

ControlloDati importo(int indice, const char* campo, const char* etichetta, int mappatura) {
    ControlloDati c;
    c.tipo = ControlloDati::Tipo::Display;
    c.indice = indice;
    c.campo = campo;
    c.etichetta = etichetta;
    c.riquadro = 1;
    c.tipoInput = 7;
    c.mappatura = mappatura;
    return c;
}

DefinizioneSezione definizione() {
    DefinizioneSezione d;
    d.classe = "ucLavDivAbile";
    d.didascalia = "Lav.div.abile";
    // The frame "Beneficio" stands inside the section's frame, above the causal.
    d.riquadri = {"Lavoratore diversamente abile", "Beneficio"};
    d.proprieta = {"RecordMTele"};
    d.controlli = {input(INPUT_REGIONE, "TRLDABENREG", "Codice regione", 1),
                   importo(0, "TRLDABENCOR", "Importo corrente", 137),
                   importo(1, "TRLDABENARR", "Importo arretrato", 138),
                   input(INPUT_CAUSALE, "TRLAVDISCAU", "Causale", 0)};
    return d;
}

}  // namespace

ucLavDivAbile::ucLavDivAbile() : SectionFrame(definizione()) {
    QGroupBox* beneficio = Riquadro(1);
    Colonna()->removeWidget(beneficio);
    static_cast<QFormLayout*>(Riquadro(0)->layout())->insertRow(0, beneficio);
    for (int indice : {INPUT_CAUSALE, INPUT_REGIONE})
        connect(KalInput(indice), &ui::KalInput::KalAzione, this,
                [this, indice](int, const QString& tasto) {
                    if (tasto == QLatin1String("F5")) sbListaCodici(indice);
                });
}

void ucLavDivAbile::sbCaricaVistaCodiciDivAbile(const std::string& campo, ui::VistaStatica& lista) {
    if (campo == "TRLDABENREG") {
        sbCaricaVistaRegioni(lista);
        return;
    }
    if (campo != "TRLAVDISCAU") return;
    lista.ImpostaTitolo("Codici lavoratori");
    int opzione = 0;
    lista.AggiungiRiga("Codice|Descrizione", 0, opzione);
    for (const char* riga : CAUSALI)
        lista.AggiungiRiga(riga, 1, opzione);
    lista.FinalizzaLista(2, 0);
}

void ucLavDivAbile::sbCaricaVistaRegioni(ui::VistaStatica& lista) {
    lista.ImpostaTitolo("Codici regioni");
    int opzione = 0;
    lista.AggiungiRiga("Codice|Descrizione", 0, opzione);
    for (const char* riga : REGIONI)
        lista.AggiungiRiga(riga, 1, opzione);
    lista.FinalizzaLista(2, 0);
}

void ucLavDivAbile::sbListaCodici(int indice) {
    ui::KalInput* in = KalInput(indice);
    if (in == nullptr || (indice != INPUT_CAUSALE && indice != INPUT_REGIONE)) return;
    ui::VistaStatica lista;
    sbCaricaVistaCodiciDivAbile(indice == INPUT_CAUSALE ? "TRLAVDISCAU" : "TRLDABENREG", lista);
    std::string codice = ui::inAnsi(in->text()), descrizione;
    if (!lista.Mostra(codice, descrizione)) return;
    in->setText(ui::daAnsi(codice));
    in->Conferma();
}

bool ucLavDivAbile::fnControlliSezione(cValidate& cVal) {
    // Both checks run, each against a list made for it, so that every fault is listed; the
    // messages name the field alone.
    bool valido = true;
    std::string descrizione;
    if (vuoto("TRLDABENREG")) {
        errore(cVal, valido, 1, "Codice regione: campo obbligatorio", KalInput(INPUT_REGIONE), -1);
    } else {
        ui::VistaStatica regioni;
        sbCaricaVistaCodiciDivAbile("TRLDABENREG", regioni);
        if (!regioni.CercaCodice(valore("TRLDABENREG"), descrizione))
            errore(cVal, valido, 1, "Codice regione: valore non valido", KalInput(INPUT_REGIONE),
                   -1);
    }
    if (vuoto("TRLAVDISCAU")) return valido;
    ui::VistaStatica causali;
    sbCaricaVistaCodiciDivAbile("TRLAVDISCAU", causali);
    if (!causali.CercaCodice(valore("TRLAVDISCAU"), descrizione))
        errore(cVal, valido, 1, "Causale: valore non valido", KalInput(INPUT_CAUSALE), -1);
    return valido;
}

}  // namespace kal::desk::editor
