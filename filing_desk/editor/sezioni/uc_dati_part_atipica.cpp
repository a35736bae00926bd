#include "filing_desk/editor/sezioni/uc_dati_part_atipica.hpp"

#include <QPushButton>

#include "filing_desk/editor/c_validate.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk::editor {

namespace {

constexpr int INTERO = 1;
constexpr int DATA = 6;
constexpr int IMPORTO = 7;
constexpr int MAPPATURA_ATIPICA = 102;

ControlloDati input(int indice, const char* campo, const char* etichetta, int tipo, int lunghezza,
                    const char* apertoSe = "") {
    ControlloDati c = inputSezione(indice, campo, etichetta, tipo, lunghezza, 0);
    c.apertoSe = apertoSe;
    return c;
}

DefinizioneSezione definizione() {
    using I = ucDatiPart_Atipica::Input;
    DefinizioneSezione d;
    d.classe = "ucDatiPart_Atipica";
    d.didascalia = "Atipica";
    d.riquadri = {"Contribuzione atipica"};
    ControlloDati contributo;
    contributo.tipo = ControlloDati::Tipo::Display;
    contributo.indice = 0;
    contributo.campo = "TPCACONTR";
    contributo.etichetta = "Contributo";
    contributo.tipoInput = IMPORTO;
    contributo.mappatura = MAPPATURA_ATIPICA;
    d.controlli = {input(I::Dal, "TPCADAL", "Dal", DATA, 8),
                   input(I::Al, "TPCAAL", "Al", DATA, 8, "TPCADAL"),
                   input(I::Settimane, "TPCASETT", "N. settimane", INTERO, 2),
                   input(I::Imponibile, "TPCAIMPONIB", "Imponibile", IMPORTO, 9), contributo};
    d.prefissoChiave = "TP";
    d.proprieta = {"RecordMTele"};
    return d;
}

}  // namespace

ucDatiPart_Atipica::ucDatiPart_Atipica() : SectionFrame(definizione()) {}

bool ucDatiPart_Atipica::fnControlliSezione(cValidate& cVal) {
    // The date order first, then what a period asks for; every fault is listed.
    bool valido = true;
    if (!vuoto("TPCAAL") && intero("TPCADAL") > intero("TPCAAL"))
        errore(cVal, valido, 2, fnTestoErrore("Al", "data non valida"), KalInput(Al), -1);
    if (vuoto("TPCADAL") || PeriodoSezione() != 0) return valido;
    struct Richiesto {
        const char* campo;
        const char* etichetta;
        QWidget* controllo;
    };
    for (const Richiesto& r : {Richiesto{"TPCAAL", "Al", KalInput(Al)},
                               Richiesto{"TPCASETT", "N. settimane", KalInput(Settimane)},
                               Richiesto{"TPCAIMPONIB", "Imponibile", KalInput(Imponibile)},
                               Richiesto{"TPCACONTR", "Contributo", cmdDettaglio(0)}})
        if (vuoto(r.campo))
            errore(cVal, valido, 1, fnTestoErrore(r.etichetta, "campo obbligatorio"), r.controllo,
                   -1);
    return valido;
}

}  // namespace kal::desk::editor
