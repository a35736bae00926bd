#include "filing_desk/file/riga_con_importo.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace kal::desk {

namespace {

using Importo = std::pair<std::string_view, std::string_view>;

constexpr std::array<Importo, 8> importiTeleDa = {{{"QV", "TDACONASSIMP"},
                                                   {"VT", "TDAVERFTIMP"},
                                                   {"RT", "TDARECFONIMP"},
                                                   {"BV", "TDABANVERIMP"},
                                                   {"BR", "TDABANRECIMP"},
                                                   {"RS", "TDARECSOLIMP"},
                                                   {"AD", "TDADEBSOM"},
                                                   {"AC", "TDACRESOM"}}};
constexpr std::array<Importo, 13> importiTeleRv = {{{"D", "TRVMALDEBIMP"},
                                                    {"E", "TRVMALCREIMP"},
                                                    {"F", "TRVMATDEBIMP"},
                                                    {"G", "TRVMATCREIMP"},
                                                    {"H", "TRVANFDEBIMP"},
                                                    {"I", "TRVANFCREIMP"},
                                                    {"P", "TRVCODEBIMP"},
                                                    {"Q", "TRVCOCREACIMP"},
                                                    {"S", "TRVCSDEBIMP"},
                                                    {"T", "TRVCSCREACIMP"},
                                                    {"L", "TRVPENTRAIMP"},
                                                    {"O", "TRVALTCIMP"},
                                                    {"N", "TRVALTDIMPDEB"}}};
constexpr std::array<Importo, 1> importiTeleS = {{{"H", "TSCBIMP"}}};

template <std::size_t N>
const Importo* cerca(const std::array<Importo, N>& elenco, std::string_view tipo) {
    const auto it = std::find_if(elenco.begin(), elenco.end(),
                                 [tipo](const Importo& i) { return i.first == tipo; });
    return it != elenco.end() ? &*it : nullptr;
}

bool pieno(const toolbox::AISRecord& riga, std::string_view campo) {
    const auto* c = riga.Campo(campo);
    return c != nullptr && !c->Vuoto();
}

}  // namespace

bool fnRigaConImporto(std::string_view tipo, int numeroRecord, const toolbox::AISRecord& riga) {
    const Importo* importo = nullptr;
    switch (numeroRecord) {
        case 12:
            importo = cerca(importiTeleDa, tipo);
            break;
        case 9:
            importo = cerca(importiTeleRv, tipo);
            // The other debit items of days and amount of their own are written without one.
            if (tipo == "N") {
                const auto* causale = riga.Campo("TRVALTDCAU");
                const std::string codice = causale != nullptr ? causale->Valore() : std::string();
                if ((codice == "P300" || codice == "P400") && pieno(riga, "TRVALTDNUMGG") &&
                    pieno(riga, "TRVALTDALTIMP"))
                    importo = nullptr;
            }
            break;
        case 7:
            importo = cerca(importiTeleS, tipo);
            break;
        default:
            break;
    }
    return importo == nullptr || pieno(riga, importo->second);
}

}  // namespace kal::desk
