/*
 * Derives what a tele_r2 record's contribution fields leave for the relief, and resets those
 * fields; both functions walk a table of field and repetition pairs and do nothing with a null
 * record.
 */
#include "filing_engine/reliefs/decontribuzione_sud_netto.hpp"

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace r2 = pds::tele_r2;

constexpr int LD = 7;

// Some of these fields repeat, so the descriptor alone does not pick the slot.
struct Importo {
    const pds::Campo* campo;
    int ripetizione;
};
// The parts the relief does not cover.
constexpr Importo R2_ESCLUSI[] = {{&r2::TR2_ESCLUSO, 0},
                                  {&r2::TR2_ESCLUSO, 1},
                                  {&r2::TR2_ESCLUSO, 2},
                                  {&r2::TR2_ESCLUSO_337, 0},
                                  {&r2::TR2_ESCLUSO, 3}};
// The amounts of the relief that a new computation clears.
constexpr Importo R2_IMPORTI_SGRAVIO[] = {
    {&r2::TR2_BASE_SGRAVIO, 0}, {&r2::TR2_ALIQUOTA_SGRAVIO, 0}, {&r2::TR2_CONTRIBUTI, 0},
    {&r2::TR2_ESCLUSO, 0},      {&r2::TR2_ESCLUSO, 1},          {&r2::TR2_ESCLUSO, 2},
    {&r2::TR2_ESCLUSO_337, 0},  {&r2::TR2_ESCLUSO, 3},          {&r2::TR2_GIA_SGRAVATO, 0},
    {&r2::TR2_SGRAVIO, 0}};

}  // namespace

void sbDecontribuzioneSud_Netto(const char* teleR2, char* netto, char* sgravio) {
    if (teleR2 == nullptr) return;
    Dec n = pds::dec(teleR2, r2::TR2_CONTRIBUTI);
    for (const Importo& i : R2_ESCLUSI)
        n -= pds::dec(teleR2, *i.campo, i.ripetizione);
    if (netto != nullptr) n.salva(netto, LD);
    if (sgravio != nullptr) {
        // With 1000 of contributions, 100 not covered and 950 already relieved, the net is 900 and
        // the difference -50, so the room is stored as 0. A negative net is stored as it is.
        Dec s = n - pds::dec(teleR2, r2::TR2_GIA_SGRAVATO);
        if (s.segno() < 0) s = Dec{};
        s.salva(sgravio, LD);
    }
}

void sbAzzeraImportiTeleR2(char* teleR2) {
    if (teleR2 == nullptr) return;
    for (const Importo& i : R2_IMPORTI_SGRAVIO)
        pds::setDec(teleR2, *i.campo, Dec{}, i.ripetizione);
}

}  // namespace kal::filing
