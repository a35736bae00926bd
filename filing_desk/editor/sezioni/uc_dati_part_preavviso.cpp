#include "filing_desk/editor/sezioni/uc_dati_part_preavviso.hpp"

#include <QFormLayout>
#include <QGroupBox>

#include "filing_desk/editor/c_validate.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {

namespace {

constexpr int INTERO = 1;
constexpr int DATA = 6;
constexpr int IMPORTO = 7;

struct CampiBlocco {
    const char* anno;
    const char* imponibile;
    const char* dal;
    const char* al;
    const char* settimane;
    const char* giorni;
    const char* settimaneUtili;
    const char* eccedenza;   // the amount over the ceiling, "Ecc.massimale"
    const char* eccedenza2;  // the second one, "Ecc.massimale2"
    const char* giorniUtili;
};

// The first block's names are not uniform: the year, the excess amounts, the days and the useful
// days carry the block's number, the taxable amount, the dates, the weeks and the useful weeks do
// not. The excess amounts are numbered by block, then 1 or 2.
constexpr CampiBlocco CAMPI[ucDatiPart_Preavviso::BLOCCHI] = {
    {"TPPREANNO1", "TPPREIMPONIB", "TPPREDAL", "TPPREAL", "TPPRENSET", "TPPRENGG1", "TPPRESETTUTI",
     "TPPREMASS11", "TPPREMASS12", "TPPREGGUTI1"},
    {"TPPREANNO2", "TPPREIMPONIB2", "TPPREDAL2", "TPPREAL2", "TPPRENSET2", "TPPRENGG2",
     "TPPRESETTUTI2", "TPPREMASS21", "TPPREMASS22", "TPPREGGUTI2"},
    {"TPPREANNO3", "TPPREIMPONIB3", "TPPREDAL3", "TPPREAL3", "TPPRENSET3", "TPPRENGG3",
     "TPPRESETTUTI3", "TPPREMASS31", "TPPREMASS32", "TPPREGGUTI3"},
};

ControlloDati input(int blocco, int riga, const char* campo, const char* etichetta, int tipo,
                    int lunghezza, const char* apertoSe) {
    ControlloDati c;
    c.indice = blocco * 10 + riga;
    c.campo = campo;
    c.etichetta = etichetta;
    c.tipoInput = tipo;
    c.lunghezza = lunghezza;
    c.riquadro = blocco;
    c.decimali = 0;
    c.apertoSe = apertoSe;
    return c;
}

DefinizioneSezione definizione() {
    DefinizioneSezione d;
    d.classe = "ucDatiPart_Preavviso";
    d.didascalia = "Preavviso";
    d.riquadri = {"Preavviso 1", "Preavviso 2", "Preavviso 3"};
    // The previous month's notice is not checked.
    d.soloMeseCorrente = true;
    using R = ucDatiPart_Preavviso::Riga;
    for (int b = 0; b < ucDatiPart_Preavviso::BLOCCHI; ++b) {
        const CampiBlocco& c = CAMPI[b];
        d.controlli.push_back(input(b, R::Anno, c.anno, "Anno", INTERO, 4, ""));
        d.controlli.push_back(
            input(b, R::Imponibile, c.imponibile, "Imponibile", IMPORTO, 9, c.anno));
        d.controlli.push_back(
            input(b, R::Eccedenza, c.eccedenza, "Ecc.massimale", IMPORTO, 9, c.anno));
        d.controlli.push_back(
            input(b, R::Eccedenza2, c.eccedenza2, "Ecc.massimale2", IMPORTO, 9, c.anno));
        d.controlli.push_back(input(b, R::Dal, c.dal, "Dal", DATA, 8, c.anno));
        d.controlli.push_back(input(b, R::Al, c.al, "Al", DATA, 8, c.anno));
        d.controlli.push_back(
            input(b, R::Settimane, c.settimane, "N. settimane", INTERO, 2, c.anno));
        d.controlli.push_back(input(b, R::Giorni, c.giorni, "N. giorni", INTERO, 3, c.anno));
        d.controlli.push_back(
            input(b, R::SettUtili, c.settimaneUtili, "Settimane utili", INTERO, 4, c.anno));
        d.controlli.push_back(
            input(b, R::GiorniUtili, c.giorniUtili, "Giorni utili", INTERO, 4, c.anno));
    }
    return d;
}

std::string testoBlocco(const char* etichetta, int blocco, const char* difetto) {
    return std::string(etichetta) + " (Denunce individuali - Dati retributivi - Preavviso " +
           std::to_string(blocco + 1) + "): " + difetto;
}

}  // namespace

ucDatiPart_Preavviso::ucDatiPart_Preavviso() : SectionFrame(definizione()) {}

ui::KalInput* ucDatiPart_Preavviso::InputBlocco(int blocco, Riga riga) const {
    return KalInput(blocco * 10 + riga);
}

void ucDatiPart_Preavviso::Show() {
    SectionFrame::Show();
    // The previous month's notice carries no taxable amount and no amount over the ceiling.
    if (PeriodoSezione() != 1) return;
    for (int b = 0; b < BLOCCHI; ++b) {
        for (Riga riga : {Imponibile, Eccedenza, Eccedenza2}) {
            ui::KalInput* in = InputBlocco(b, riga);
            if (in == nullptr) continue;
            auto* righe = static_cast<QFormLayout*>(Riquadro(b)->layout());
            if (QWidget* etichetta = righe->labelForField(in)) etichetta->hide();
            in->hide();
        }
    }
}

bool ucDatiPart_Preavviso::fnControlliSezione(cValidate& cVal) {
    bool valido = true;
    // A block is open while its inputs are, that is while its year holds a value.
    for (int b = 0; b < BLOCCHI; ++b) {
        ui::KalInput* in = InputBlocco(b, Settimane);
        if (in->isEnabled() && intero(CAMPI[b].settimane) > 52)
            errore(cVal, valido, 2,
                   testoBlocco("N. settimane", b, "valore non valido (valore massimo 52)"), in,
                   -1);
    }
    // An amount over the ceiling stands for the taxable amount; the second one does not.
    for (int b = 0; b < BLOCCHI; ++b) {
        ui::KalInput* in = InputBlocco(b, Imponibile);
        if (in->isEnabled() && vuoto(CAMPI[b].imponibile) && vuoto(CAMPI[b].eccedenza))
            errore(cVal, valido, 1, testoBlocco("Imponibile", b, "campo obbligatorio"), in, -1);
    }
    return valido;
}

}  // namespace kal::desk::editor
