/*
 * Works out the net contributions and the relief still available from the amounts of a tele_r2
 * record, and clears those amounts on request. Either output may be null and is then skipped.
 */
#include "filing_engine/company/decontribuzione_sud_netto.hpp"

#include "platform/core/decimale.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LD = 7;
constexpr int R2_CONTRIBUTI = 288;
constexpr int R2_ESCLUSI[] = {295, 302, 309, 337, 316};
constexpr int R2_GIA_SGRAVATO = 323;
constexpr int R2_IMPORTI_SGRAVIO[] = {435, 344, 288, 295, 302, 309, 337, 316, 323, 330};

Dec importo(const char* record, int offset) {
    return Dec::carica(record + offset, LD);
}

}  // namespace

void sbDecontribuzioneSud_Netto(const char* teleR2, char* netto, char* sgravio) {
    if (teleR2 == nullptr) return;
    Dec n = importo(teleR2, R2_CONTRIBUTI);
    for (int o : R2_ESCLUSI)
        n -= importo(teleR2, o);
    if (netto != nullptr) n.salva(netto, LD);
    if (sgravio != nullptr) {
        Dec s = n - importo(teleR2, R2_GIA_SGRAVATO);
        // Contributions of 1000 less exclusions of 100 give a net of 900; with 950 already
        // relieved the remainder is -50, stored as 0.
        if (s.segno() < 0) s = Dec{};
        s.salva(sgravio, LD);
    }
}

void sbAzzeraImportiTeleR2(char* teleR2) {
    if (teleR2 == nullptr) return;
    for (int o : R2_IMPORTI_SGRAVIO)
        Dec{}.salva(teleR2 + o, LD);
}

}  // namespace kal::filing
