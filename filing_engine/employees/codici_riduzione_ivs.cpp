#include "filing_engine/employees/codici_riduzione_ivs.hpp"

#include <cstring>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"

namespace kal::filing {

namespace {

// The highest base that still earns the higher band from 2023.
constexpr core::Dec SOGLIA_MAGGIORATA = core::Dec::daScalato(192300000);

// The code of an item for a year and month; null when the item has none.
const char* codicePeriodo(int voce, int anno, int mese) {
    if (anno < 2022) return voce == 10470 && mese == 12 ? "L025" : nullptr;
    if (anno == 2022 && mese <= 9) {
        switch (voce) {
            case 10465:
            case 10468:
                return "L024";
            case 10466:
            case 10467:
            case 10469:
            case 10470:
                return "L026";
            default:
                return nullptr;
        }
    }
    const bool anno2022 = anno == 2022;
    switch (voce) {
        case 10465:
            return "L094";
        case 10466:
            return "L095";
        case 10467:
            return "L025";
        case 10468:
            return anno2022 ? "L096" : "L094";
        case 10469:
            return anno2022 ? "L097" : "L095";
        case 10470:
            return anno2022 && mese < 12 ? "L097" : "L025";
        default:
            return nullptr;
    }
}

}  // namespace

void fnCodiceRiduzioneIVS(const char* parametri, int voce, char* codice) {
    const char* trovato = codicePeriodo(voce, annoParametri(parametri), meseParametri(parametri));
    if (trovato == nullptr)
        std::memset(codice, 0, 4);
    else
        std::memcpy(codice, trovato, 4);
}

void sbCodiceRiduzioneIVSMaggiorata(int voce, char* codice) {
    switch (voce) {
        case 10465:
        case 10468:
            std::memcpy(codice, "L098", 4);
            break;
        case 10466:
        case 10469:
            std::memcpy(codice, "L100", 4);
            break;
        case 10467:
        case 10470:
            std::memcpy(codice, "L099", 4);
            break;
        default:
            break;
    }
}

int fnRiduzioneIVSMaggiorata(int anno, const char* aliquota, const char* imponibile) {
    if (anno < 2023) return 0;
    if (aliquota != nullptr) {
        const core::Dec a = campi::decimale(aliquota, 0);
        if (a == core::Dec::daIntero(3) || a == core::Dec::daIntero(7)) return 1;
    }
    if (imponibile != nullptr) {
        const core::Dec b = campi::decimale(imponibile, 0);
        if (!b.zero() && !(SOGLIA_MAGGIORATA < b)) return 1;
    }
    return 0;
}

}  // namespace kal::filing
