// The amount parsers: a decimal text read into a value the way the fronts, the options records
// ("--campo NOME=VALORE") and the field routines read one ("1234.56", "-0.5", " 12 "). Any text is
// a value or a refusal, never a crash; a value read gives its text back, and that text reads as the
// same value; a value a field takes is the value stored.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/base/campi.hpp"
#include "platform/base/testo_numerico.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/campi.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"

namespace {

using kal::core::Dec;

void stessoValore(Dec d) {
    const auto di = Dec::daTesto(d.testo());
    if (!di || *di != d) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const std::string testo(reinterpret_cast<const char*>(dati), dimensione);

    const auto letto = Dec::daTesto(testo);
    if (letto) stessoValore(*letto);

    // The field routines' reading stops at the terminator and after the width.
    for (const int larghezza : {0, 9, 15}) {
        const auto numero = kal::base::leggiTestoNumerico(testo.c_str(), larghezza);
        if (numero) stessoValore(*numero);
    }
    kal::isam::dec_t valore{};
    if (kal::isam::deccvasc(testo.c_str(), static_cast<int>(testo.size()), &valore) == 0) {
        if (!letto && testo.find('\0') == std::string::npos) std::abort();
        stessoValore(Dec::daScalato(valore.valore));
    }

    // A record of one field of each kind, set from the text as an options record is.
    kal::toolbox::AISRecord record(40);
    record.AggiungiCampo("IMPORTO", 7, 0, 7, 13, 2);
    record.AggiungiCampo("DECIMALE", 5, 7, 7, 9, 5);
    record.AggiungiCampo("INTERO", 1, 14, 2, 5, 0);
    record.AggiungiCampo("LUNGO", 2, 16, 4, 9, 0);
    record.AggiungiCampo("TESTO", 0, 20, 20, 20, 0);
    for (const char* nome : {"IMPORTO", "DECIMALE", "INTERO", "LUNGO", "TESTO"}) {
        kal::toolbox::RecordField* campo = record.Campo(nome);
        if (campo == nullptr) std::abort();
        const std::string prima = record.Buffer();
        if (!campo->ImpostaValore(testo)) {
            if (record.Buffer() != prima) std::abort();  // a refusal leaves the record as it was
            continue;
        }
        if (campo->Tipo() == 5 || campo->Tipo() == 7) {
            const Dec stored = campo->Decimale();
            if (letto && *letto != stored) std::abort();
            stessoValore(stored);
        } else if (campo->Tipo() != 0) {
            // A whole number a field takes is a number of the amounts' reading too.
            if (!letto || *letto != Dec::daIntero(campo->Intero())) std::abort();
        }
        // The value read back sets the field to the same bytes (an amount shown with fewer
        // decimals than it holds reads back rounded).
        if ((campo->Tipo() == 5 || campo->Tipo() == 7) &&
            campo->Decimale().arrotondato(campo->Decimali()) != campo->Decimale())
            continue;
        // A text keeps what it shows: its trailing blanks and unfilled zero bytes are not shown.
        const std::string dopo = record.Buffer();
        const std::string mostrato = campo->Valore();
        if (!campo->ImpostaValore(mostrato)) std::abort();
        if (campo->Tipo() == 0 ? campo->Valore() != mostrato : record.Buffer() != dopo)
            std::abort();
    }

    // The C field routines: a decimal and a whole number stored from the text.
    char immagine[16] = {};
    const int esito = kal::base::cfstore(testo.c_str(), immagine, 0, 7, 5, 15, 2);
    if (esito == 0) {
        const auto numero = kal::base::leggiTestoNumerico(testo.c_str(), 15);
        if (!numero || Dec::carica(immagine, 7) != *numero) std::abort();
    }
    (void)kal::base::cfstore(testo.c_str(), immagine, 7, 2, 1, 6, 0);
    return 0;
}
