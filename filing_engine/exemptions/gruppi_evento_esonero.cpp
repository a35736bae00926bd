#include "filing_engine/exemptions/gruppi_evento_esonero.hpp"

#include <algorithm>
#include <cstring>

#include "filing_engine/archives/gruppi_evento.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/lav/tele_r_lavoro.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LD = 7;
namespace tr2 = pds::tele_r2;
namespace trl = pds::tele_r_lavoro;

// Event groups 11 and 12 of the tele_r work record: twelve amounts from the first amount of
// group 11, in the order tele_r2 keeps them.
constexpr int LUNGHEZZA_GRUPPI_11_12 =
    tr2::TR2_IMPORTI_EVENTO_11_12.ripetizioni * tr2::TR2_IMPORTI_EVENTO_11_12.passo;

void aggiungi(char* totale, const char* teleR, int offset) {
    if (totale == nullptr || offset < 0) return;
    (Dec::carica(totale, LD) + Dec::carica(teleR + offset, LD)).salva(totale, LD);
}

}  // namespace

void sbCopiaGruppiEvento11_12Da(const char* teleR, char* teleR2) {
    if (teleR == nullptr || teleR2 == nullptr) return;
    std::memcpy(pds::posto(teleR2, tr2::TR2_IMPORTI_EVENTO_11_12),
                pds::posto(teleR, trl::TRL_IMPORTI_GRUPPO_11), LUNGHEZZA_GRUPPI_11_12);
}

void sbCopiaGruppiEvento11_12In(char* teleR, const char* teleR2) {
    if (teleR == nullptr || teleR2 == nullptr) return;
    std::memcpy(pds::posto(teleR, trl::TRL_IMPORTI_GRUPPO_11),
                pds::posto(teleR2, tr2::TR2_IMPORTI_EVENTO_11_12), LUNGHEZZA_GRUPPI_11_12);
}

int fnSommaGruppiEvento(const char* teleR, int n, char* totale1, char* totale2, char* totale3,
                        char* totale4, char* quinto) {
    if (teleR == nullptr || n < 1) return 0;
    const int ultimo = std::min(n, 12);
    for (int g = 1; g <= ultimo; ++g) {
        aggiungi(totale1, teleR, fnOffsetImportoEvento1(g));
        aggiungi(totale2, teleR, fnOffsetImportoEvento2(g));
        aggiungi(totale3, teleR, fnOffsetImportoEvento3(g));
        aggiungi(totale4, teleR, fnOffsetImportoEvento4(g));
    }
    if (quinto != nullptr) std::memcpy(quinto, teleR + fnOffsetImportoEvento5(ultimo), LD);
    return n;
}

}  // namespace kal::filing
