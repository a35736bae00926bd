// The withholding row on the severance pay paid in part: the row of an earlier calculation
// (between a fixed row and another item) goes; a withholding of 154.80 (15% of 1,032.00) takes
// its place, withheld.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/mensilita_tfr/riga_tfrmar.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace rcb = pds::riga_causale_busta;
using testing::dec;

// The definition, the stale row and the expected codes all share this number, so the row found
// afterwards can be matched by code alone.
constexpr int TFRMAR = 650;

TEST(RigaTfrmar, RitenutaSulTfrParziale) {
    struct Caso {
        const char* nome;
        const char* importo;
        int codici[3];  // the first three rows afterwards (0 free)
    };
    // The stale row sits at position 1. With "0" it goes and SUPERM moves up from 2 to 1, leaving
    // position 2 free. With 154.80 the row stands between 10 and 20 again, and SUPERM stays at 2,
    // so no second TFRMAR has been added.
    const Caso casi[] = {
        {"nessuna ritenuta", "0", {10, 20, 0}},
        {"ritenuta", "154.80", {10, TFRMAR, 20}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::RadiceTemporanea radice;
        prova::scriviDefinizioni({prova::definizione(10, "PAGBAS"),
                                  prova::definizione(20, "SUPERM"),
                                  prova::definizione(TFRMAR, "TFRMAR", '-', 'I')});
        prova::Contesto ctx;
        pds::setLettera(ctx.busta(), pds::buste::BU_GENERE, 'B');
        prova::riga(ctx.get(), 0, 'T', 10, "PAGBAS");
        prova::riga(ctx.get(), 1, 'C', TFRMAR, "TFRMAR");
        pds::setLettera(riga(ctx.get(), 1), rcb::RCB_SEGNO, '-');
        // The old amount differs from the new one on purpose: a row left as it was would have the
        // right code and position but fail the amount check below.
        pds::setDec(riga(ctx.get(), 1), rcb::RCB_IMPORTO, dec("-99"));
        prova::riga(ctx.get(), 2, 'C', 20, "SUPERM");
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        EXPECT_EQ(sbRigaTfrmar(ctx.get(), ctx.busta(), dec(c.importo)), 0);
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(codiceRiga(ctx.get(), n), c.codici[n]) << n;
        // With no withholding, position 1 holds SUPERM, so the row's amounts are read in the other
        // case alone.
        if (c.codici[1] == TFRMAR) {
            const char* r = riga(ctx.get(), 1);
            EXPECT_EQ(pds::lettera(r, rcb::RCB_TIPO), 'C');
            // The unit amount stays positive; the minus sign appears in the row's amount.
            EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).testo(2), "154.80");
            EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO).testo(2), "-154.80");
        }
    }
}

}  // namespace
}  // namespace kal::payslip
