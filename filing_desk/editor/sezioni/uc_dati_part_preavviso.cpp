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
    const char* settimaneUtili;  // only the first block has its own field
};

// The first block's names are not uniform: the year and the days carry the block's number, the
// taxable amount, the dates and the weeks do not.
constexpr CampiBlocco CAMPI[ucDatiPart_Preavviso::BLOCCHI] = {
    {"TPPREANNO1", "TPPREIMPONIB", "TPPREDAL", "TPPREAL", "TPPRENSET", "TPPRENGG1",
     "TPPRESETTUTI"},
    {"TPPREANNO2", "TPPREIMPONIB2", "TPPREDAL2", "TPPREAL2", "TPPRENSET2", "TPPRENGG2", ""},
    {"TPPREANNO3", "TPPREIMPONIB3", "TPPREDAL3", "TPPREAL3", "TPPRENSET3", "TPPRENGG3", ""},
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
        d.controlli.push_back(input(b, R::Dal, c.dal, "Dal", DATA, 8, c.anno));
        d.controlli.push_back(input(b, R::Al, c.al, "Al", DATA, 8, c.anno));
        d.controlli.push_back(
            input(b, R::Settimane, c.settimane, "N. settimane", INTERO, 2, c.anno));
        d.controlli.push_back(input(b, R::Giorni, c.giorni, "N. giorni", INTERO, 3, c.anno));
        if (*c.settimaneUtili != '\0')
            d.controlli.push_back(
                input(b, R::SettUtili, c.settimaneUtili, "Settimane utili", INTERO, 4, c.anno));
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
    // The previous month's notice carries no taxable amount.
    if (PeriodoSezione() != 1) return;
    for (int b = 0; b < BLOCCHI; ++b) {
        ui::KalInput* in = InputBlocco(b, Imponibile);
        if (in == nullptr) continue;
        auto* righe = static_cast<QFormLayout*>(Riquadro(b)->layout());
        if (QWidget* etichetta = righe->labelForField(in)) etichetta->hide();
        in->hide();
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
    for (int b = 0; b < BLOCCHI; ++b) {
        ui::KalInput* in = InputBlocco(b, Imponibile);
        if (in->isEnabled() && vuoto(CAMPI[b].imponibile))
            errore(cVal, valido, 1, testoBlocco("Imponibile", b, "campo obbligatorio"), in, -1);
    }
    return valido;
}

}  // namespace kal::desk::editor
