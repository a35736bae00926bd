#include "payslip_engine/contesto/campi_log_cig.hpp"

#include <array>
#include <string_view>

#include "payslip_engine/contesto/righe_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;

// The sixth characters in the order the fields follow them.
constexpr std::string_view SEQUENZA = "123456789ABCDEFG";

// A run of consecutive fields: the kind, the first and last sixth character, the first field.
struct Intervallo {
    std::string_view tipo;
    char primo;
    char ultimo;
    int campo;
};
constexpr std::array<Intervallo, 13> INTERVALLI = {{
    {"CIGOR", '1', '5', 48},
    {"CIGOR", '6', 'F', 284},
    {"CIGST", '1', '5', 53},
    {"CIGSS", '1', '5', 58},
    {"CIGOS", '1', '5', 63},
    {"CIGOS", '6', 'F', 294},
    {"CIGDE", '1', '5', 68},
    {"CIGFI", '2', 'F', 304},
    {"CIGFI", 'G', 'G', 73},
    {"CGSFI", '2', '5', 364},
    {"CGSFI", 'G', 'G', 74},
    {"CGDFI", '2', 'F', 329},
    {"CGDFI", 'G', 'G', 75},
}};

std::string_view personalizzazione(const CalcoloBustaContext* ctx, int n) {
    return pds::testo(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE);
}

}  // namespace

int fnCampoLogCausaleCig(const CalcoloBustaContext* ctx, int n) {
    const std::string_view p = personalizzazione(ctx, n);
    if (p.size() < 6) return 0;
    const std::size_t posto = SEQUENZA.find(p[5]);
    if (posto == std::string_view::npos) return 0;
    for (const Intervallo& i : INTERVALLI) {
        if (p.substr(0, 5) != i.tipo) continue;
        const std::size_t primo = SEQUENZA.find(i.primo);
        const std::size_t ultimo = SEQUENZA.find(i.ultimo);
        if (posto >= primo && posto <= ultimo) return i.campo + static_cast<int>(posto - primo);
    }
    return 0;
}

int fnCampoLogCausaleSolidarieta(const CalcoloBustaContext* ctx, int n) {
    const std::string_view p = personalizzazione(ctx, n);
    if (p == "SOLID1") return 82;
    if (p == "SOLID2") return 83;
    if (p == "SOLID3") return 84;
    return 0;
}

}  // namespace kal::payslip
