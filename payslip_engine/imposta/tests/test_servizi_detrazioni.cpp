// Two small services of the income-tax steps: the pair of deductible charges sharing a limit, and
// the name of the employee's tax incentive.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/imposta/descrizione_incentivo.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/labor/limite_condiviso.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::payslip {
namespace {

using core::Dec;
using testing::dec;

// Limits of 1,500.00 for the first charge and 3,000.00 for the second and for the two together.
TEST(LimiteCondiviso, QuotaDiCiascunOnere) {
    pds::Record o(pds::detraz::tracciato);
    o.setTesto(pds::detraz::DZ_TIPO, "O");
    o.setDec(pds::detraz::DZ_LIMITE_ONERE_PRIMO, dec("1500"));
    o.setDec(pds::detraz::DZ_LIMITE_ONERI_CONDIVISO, dec("3000"));
    const struct {
        const char* primo;
        const char* secondo;
        const char* quotaPrimo;
        const char* quotaSecondo;
    } casi[] = {
        {"0", "0", "0.00", "0.00"},
        {"1200", "0", "1200.00", "0.00"},
        {"2000", "0", "1500.00", "0.00"},  // alone, up to its own limit
        {"0", "3500", "0.00", "3000.00"},
        {"1200", "1000", "1200.00", "1000.00"},
        {"1400", "2000", "1000.00", "2000.00"},  // together above 3,000: the first gives way
        {"2000", "2800", "200.00", "2800.00"},
        {"1000", "4000", "0.00", "3000.00"},  // the second fills the shared limit alone
    };
    for (const auto& c : casi) {
        char a[7], b[7], r0[7], r1[7];
        dec(c.primo).salva(a, 7);
        dec(c.secondo).salva(b, 7);
        labor::sbImportoConLimiteCondiviso(a, b, o.dati(), r0, 0);
        labor::sbImportoConLimiteCondiviso(a, b, o.dati(), r1, 1);
        EXPECT_EQ(Dec::carica(r0, 7).testo(2), c.quotaPrimo) << c.primo << " " << c.secondo;
        EXPECT_EQ(Dec::carica(r1, 7).testo(2), c.quotaSecondo) << c.primo << " " << c.secondo;
    }
}

TEST(DescrizioneIncentivo, CodiciEAnni) {
    const struct {
        char codice;
        int anno;
        const char* descrizione;
        int esito;
    } casi[] = {
        {' ', 2024, "", 0},
        {'1', 2024, "Incentivo D.L.185/2008", 0},
        {'5', 2024, "Inc.D.lgs.147/15 art.16", 4},
        {'C', 2024, "Inc.D.lgs.147/15 art.16 c.5-quater", 18},
        {'D', 2024, "Provv.Dir. AdE 3 marzo 2021 (50%)", 19},
        {'D', 2020, "", 19},  // the 2021 measure names nothing in an earlier year
        {'E', 2021, "Provv.Dir. AdE 3 marzo 2021 (90%)", 20},
        {'3', 2024, "", 2},
    };
    for (const auto& c : casi) {
        pds::Record s(pds::dipa::tracciato);
        pds::setLettera(s.dati(), pds::dipa::DA_INCENTIVO_CODICE, c.codice);
        char descrizione[64];
        EXPECT_EQ(fnDescrizioneIncentivo(s.dati(), c.anno, 12, descrizione), c.esito) << c.codice;
        EXPECT_STREQ(descrizione, c.descrizione) << c.codice << " " << c.anno;
    }
}

}  // namespace
}  // namespace kal::payslip
