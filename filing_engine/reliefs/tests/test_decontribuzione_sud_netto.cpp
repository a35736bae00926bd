// The net contributions of a worker's month that the South decontribution relieves, and the
// clearing of its amounts.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/reliefs/decontribuzione_sud_netto.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"

namespace kal::filing {
namespace {

namespace r2 = pds::tele_r2;
using kal::testing::dec;

using testing::importoSalvato;

// The tests call the two routines directly on a zeroed tele_r2 record in memory, without archives
// or fixture. The first fills the contributions and the parts to take off and compares the net and
// the relief returned with hand-worked figures. The second fills the relief's amounts, clears them
// and checks that the thirteenth-month base survives.
std::string recordVuoto() {
    return std::string(static_cast<std::size_t>(r2::tracciato.lunghezza), '\0');
}

// The excluded amount is taken off five times, for the four slots of TR2_ESCLUSO and for
// TR2_ESCLUSO_337: 1,500.00 - 5 x 100.00 = 1,000.00, less 200.00 already relieved = 800.00. The
// net may go below zero, 300.00 - 500.00 = -200.00, but the relief stops at zero.
TEST(DecontribuzioneSudNetto, NettoESgravioNonNegativo) {
    struct Caso {
        const char *contributi, *esclusi, *giaSgravato, *netto, *sgravio;
    } casi[] = {
        {"1500.00", "100.00", "200.00", "1000.00", "800.00"},
        {"1500.00", "100.00", "1200.00", "1000.00", "0.00"},  // more relieved than due
        {"300.00", "100.00", "0.00", "-200.00", "0.00"},      // parts above the contributions
    };
    for (const Caso& c : casi) {
        std::string r = recordVuoto();
        pds::setDec(r.data(), r2::TR2_CONTRIBUTI, dec(c.contributi));
        // Every slot gets the same amount, so one the routine left out would raise the net by
        // 100.00.
        for (int i = 0; i < r2::TR2_ESCLUSO.ripetizioni; ++i)
            pds::setDec(r.data(), r2::TR2_ESCLUSO, dec(c.esclusi), i);
        pds::setDec(r.data(), r2::TR2_ESCLUSO_337, dec(c.esclusi));
        pds::setDec(r.data(), r2::TR2_GIA_SGRAVATO, dec(c.giaSgravato));
        // No row expects 77.00: the relief returned must be worked out from the other fields and
        // not read from this one.
        pds::setDec(r.data(), r2::TR2_SGRAVIO, dec("77.00"));
        char netto[7], sgravio[7];
        sbDecontribuzioneSud_Netto(r.data(), netto, sgravio);
        EXPECT_EQ(importoSalvato(netto), c.netto) << c.contributi << " " << c.giaSgravato;
        EXPECT_EQ(importoSalvato(sgravio), c.sgravio) << c.contributi << " " << c.giaSgravato;
        sbDecontribuzioneSud_Netto(r.data(), nullptr, sgravio);
        EXPECT_EQ(importoSalvato(sgravio), c.sgravio) << "the net is optional";
    }
}

TEST(DecontribuzioneSudNetto, AzzeraSoloGliImportiDelloSgravio) {
    struct Importo {
        const pds::Campo* campo;
        int ripetizione;
    };
    // The list drives both the filling and the check, so a relief amount added to the record has
    // to be added here to be covered.
    const Importo sgravio[] = {{&r2::TR2_BASE_SGRAVIO, 0}, {&r2::TR2_ALIQUOTA_SGRAVIO, 0},
                               {&r2::TR2_CONTRIBUTI, 0},   {&r2::TR2_ESCLUSO, 0},
                               {&r2::TR2_ESCLUSO, 1},      {&r2::TR2_ESCLUSO, 2},
                               {&r2::TR2_ESCLUSO_337, 0},  {&r2::TR2_ESCLUSO, 3},
                               {&r2::TR2_GIA_SGRAVATO, 0}, {&r2::TR2_SGRAVIO, 0}};
    std::string r = recordVuoto();
    // Filled with something other than zero, since in an empty record clearing would change
    // nothing.
    for (const Importo& i : sgravio)
        pds::setDec(r.data(), *i.campo, dec("5.00"), i.ripetizione);
    pds::setDec(r.data(), r2::TR2_BASE_TREDICESIMA,
                dec("9.00"));  // the thirteenth-month base stays
    sbAzzeraImportiTeleR2(r.data());
    for (const Importo& i : sgravio)
        EXPECT_EQ(kal::testing::importo(r.data(), *i.campo, i.ripetizione), "0.00")
            << i.campo->nome << " " << i.ripetizione;
    EXPECT_EQ(kal::testing::importo(r.data(), r2::TR2_BASE_TREDICESIMA), "9.00");
}

}  // namespace
}  // namespace kal::filing
