#include "archive_objects/scadenze/codici_scadenze.hpp"

#include <array>
#include <utility>

namespace kal::archivi {

namespace {

// Payment type and the number it is stored as.
constexpr std::array<std::pair<int32_t, int32_t>, 7> PAGAMENTI = {{
    {RimessaDiretta, 1},
    {RicevutaBancaria, 2},
    {Tratta, 3},
    {Cambiale, 4},
    {Contanti, 5},
    {Altro1, 6},
    {Altro2, 7},
}};

}  // namespace

int32_t fnEnumScadenzaAttivaPassivaFromValue(std::string_view codice) {
    if (codice == "A") return ScadenzaAttiva;
    if (codice == "P") return ScadenzaPassiva;
    return 0;
}

std::string fnValueScadenzaAttivaPassivaFromEnum(int32_t valore) {
    if (valore == ScadenzaAttiva) return "A";
    if (valore == ScadenzaPassiva) return "P";
    return {};
}

int32_t fnEnumTipoPagamentoFromValue(int32_t numero) {
    for (const auto& [valore, memorizzato] : PAGAMENTI)
        if (memorizzato == numero) return valore;
    return 0;
}

int32_t fnValueTipoPagamentoFromEnum(int32_t valore) {
    for (const auto& [v, memorizzato] : PAGAMENTI)
        if (v == valore) return memorizzato;
    return 0;
}

}  // namespace kal::archivi
