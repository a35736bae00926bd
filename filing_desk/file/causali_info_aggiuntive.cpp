#include "filing_desk/file/causali_info_aggiuntive.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace kal::desk {

bool fnIsCausaleIdentCodiceFiscale(std::string_view causale, long annoRif, long meseRif) {
    static constexpr std::array<std::string_view, 16> sempre = {
        "L300", "L301", "L302", "L303", "L306", "L307", "L308", "L320",
        "L321", "L322", "L323", "L324", "L325", "L326", "L050", "L062"};
    if (std::find(sempre.begin(), sempre.end(), causale) != sempre.end()) return true;
    // Admitted from April 2023.
    return causale == "L328" && (annoRif > 2023 || (annoRif == 2023 && meseRif >= 4));
}

bool fnIsCausaleIdentData(std::string_view causale) {
    static constexpr std::array<std::string_view, 5> codici = {"ED23", "EG36", "EG48", "NE23",
                                                               "NC23"};
    return std::find(codici.begin(), codici.end(), causale) != codici.end();
}

std::optional<std::string> fnTipoIdentMotivoUtilizzo(std::string_view causale,
                                                     std::string_view identificativo, long annoRif,
                                                     long meseRif, bool uniemensCig) {
    if (uniemensCig) return "CF_PERS_FIS";
    if (causale == "L327") {
        const bool data =
            identificativo.size() >= 4 &&
            std::all_of(identificativo.begin(), identificativo.begin() + 4,
                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
        return data ? "DATA" : "CF_PERS_FIS";
    }
    if (fnIsCausaleIdentCodiceFiscale(causale, annoRif, meseRif)) return "CF_PERS_FIS";
    if (fnIsCausaleIdentData(causale)) return "DATA";
    return std::nullopt;
}

}  // namespace kal::desk
