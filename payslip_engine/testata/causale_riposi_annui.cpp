#include "payslip_engine/testata/causale_riposi_annui.hpp"

#include <cctype>
#include <string>
#include <string_view>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/causa.hpp"

namespace kal::payslip {

namespace {

namespace ca = pds::causa;

constexpr std::string_view FORMULA_RIPOSI_ANNUI = "4.95%I3";

// The text without its trailing blanks (or the zero bytes of a field never written).
std::string_view senzaBianchiFinali(std::string_view testo) {
    const std::size_t fine = testo.find_last_not_of(std::string_view(" \0", 2));
    return fine == std::string_view::npos ? std::string_view{} : testo.substr(0, fine + 1);
}

}  // namespace

int fnIsCausaleRiposiAnnui(const char* definizione) {
    if (definizione == nullptr) return 0;
    if (!senzaBianchiFinali(pds::testo(definizione, ca::CA_CLASSE)).empty()) return 0;
    std::string descrizione(pds::testo(definizione, ca::CA_DESCRIZIONE));
    for (char& c : descrizione)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (descrizione.find("RIPOSI ANNUI") != std::string::npos) return 1;
    return pds::lettera(definizione, ca::CA_TIPO_CALCOLO) == 'P' &&
                   senzaBianchiFinali(pds::testo(definizione, ca::CA_FORMULA)) ==
                       FORMULA_RIPOSI_ANNUI
               ? 1
               : 0;
}

}  // namespace kal::payslip
