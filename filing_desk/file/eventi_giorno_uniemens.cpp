#include "filing_desk/file/eventi_giorno_uniemens.hpp"

#include <algorithm>
#include <array>

namespace kal::desk {

namespace {

template <std::size_t N>
bool inElenco(const std::array<std::string_view, N>& elenco, std::string_view codice) {
    return std::find(elenco.begin(), elenco.end(), codice) != elenco.end();
}

bool daMese(long annoRif, long meseRif, long anno, long mese) {
    return annoRif > anno || (annoRif == anno && meseRif >= mese);
}

bool codiceMaternitaCM(std::string_view codice) {
    return codice == "MV6" || codice == "MV7" || codice == "MV8";
}

}  // namespace

bool fnIsEventoCig(std::string_view codice) {
    static constexpr std::array<std::string_view, 14> codici = {"CGO", "CGS", "CGD", "SOL", "COR",
                                                                "CSR", "CDR", "SLR", "ASR", "AOR",
                                                                "AOA", "ASA", "AIO", "AIS"};
    return inElenco(codici, codice);
}

bool fnIsEventoConInfoAggiuntive(std::string_view codice, long annoRif, long meseRif) {
    static constexpr std::array<std::string_view, 38> sempre = {
        "MA0", "MB0", "MV0", "MV1", "MV2", "MV3", "MV4", "MV5", "MV6", "MV7", "MA8", "MV9", "MZ0",
        "MZ1", "MZ2", "MZ3", "MZ5", "MZ6", "PF1", "PD0", "PD1", "PG0", "PG1", "PE0", "PE1", "PB0",
        "PB1", "TB0", "TB1", "MV8", "RA1", "QB5", "TA1", "MD1", "YA1", "YA2", "XB3", "MA2"};
    if (inElenco(sempre, codice)) return true;
    if (codice == "MA3" || codice == "MB4") return daMese(annoRif, meseRif, 2023, 6);
    if (codice == "MA1" || codice == "MB1") return daMese(annoRif, meseRif, 2023, 8);
    return false;
}

std::string fnTipoInfoAggEvento(std::string_view tipo, std::string_view codice,
                                const std::string& mappato) {
    if (tipo == "C") return codiceMaternitaCM(codice) ? "CM" : "CF";
    if (tipo == "M" && codiceMaternitaCM(codice)) return "CM";
    if (tipo == "D") return "DT";
    return mappato;
}

}  // namespace kal::desk
