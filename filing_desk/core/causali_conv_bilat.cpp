#include "filing_desk/core/causali_conv_bilat.hpp"

#include <algorithm>

namespace kal::desk {

const std::vector<std::string>& fnCausaliConvBilatSpeciali() {
    static const std::vector<std::string> elenco = {"ART2", "META", "METB", "METC", "METD",
                                                    "METE", "METF", "EBMQ", "FAVA", "FASF"};
    return elenco;
}

bool fnIsCausaleConvBilatSpeciale(std::string_view codice) {
    const auto& elenco = fnCausaliConvBilatSpeciali();
    return std::find(elenco.begin(), elenco.end(), codice) != elenco.end();
}

}  // namespace kal::desk
