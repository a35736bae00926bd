// The notional-pay row RETFIG: added after the rows used so far, updated on a second call, and
// refused when no row is left.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/causali/riga_retfig.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace f = prova::rcb;
using testing::dec;
using testing::importo;

// Drives sbInserisciRigaRetfig over a small definitions archive in a temporary root. The
// constructor writes item 880 and occupies rows 0 and 1, so row 2 is the first free one. The tests
// put the month's quantity in the payslip, pass the row counter by pointer, and then read back
// both the counter and the grid.
class RigaRetfig : public ::testing::Test {
  protected:
    RigaRetfig() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        pds::Record retfig = prova::definizione(880, "RETFIG", '+', 'H');
        // The first test reads this proposed percentage back from the row, which shows that the
        // row is filled from the definition and not only from the payslip's quantity.
        pds::setDec(retfig.dati(), pds::causa::CA_PERCENTUALE_PROPOSTA, dec("100"));
        prova::scriviDefinizioni({retfig});
        prova::riga(ctx.get(), 0, 'C', 1, "PAGBAS");
        prova::riga(ctx.get(), 1, 'C', 2, "SUPMIN");
    }
    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

TEST_F(RigaRetfig, RigaDopoQuelleUsateEAggiornata) {
    // 12 notional hours of the month go into row 2; 16 hours a second time rewrite that row.
    int contatore = 2;
    pds::setDec(ctx.busta(), bu::BU_QUANTITA_RETFIG, dec("12"));
    sbInserisciRigaRetfig(ctx.get(), &contatore);
    EXPECT_EQ(contatore, 3);
    EXPECT_EQ(codiceRiga(ctx.get(), 2), 880);
    EXPECT_EQ(pds::lettera(riga(ctx.get(), 2), f::RCB_TIPO), 'C');
    EXPECT_EQ(importo(riga(ctx.get(), 2), f::RCB_ORE), "12.00");
    EXPECT_EQ(importo(riga(ctx.get(), 2), f::RCB_PERCENTUALE), "100.00");
    pds::setDec(ctx.busta(), bu::BU_QUANTITA_RETFIG, dec("16"));
    sbInserisciRigaRetfig(ctx.get(), &contatore);
    // The counter moves only when a row is added: 2 became 3 on the first call and stays 3 here. A
    // second append would give 4 and leave code 880 in row 3.
    EXPECT_EQ(contatore, 3);
    EXPECT_EQ(importo(riga(ctx.get(), 2), f::RCB_ORE), "16.00");
    EXPECT_EQ(codiceRiga(ctx.get(), 3), 0);
}

TEST_F(RigaRetfig, SenzaRigheLibereNienteCambia) {
    // The filler codes start at 102 and none is 880, so no row can pass for an existing RETFIG row
    // and only the lack of room decides the outcome.
    for (int n = 2; n < riga_causale::NUMERO_RIGHE; ++n)
        prova::riga(ctx.get(), n, 'C', 100 + n);
    const std::string prima = prova::griglia(ctx.get());
    int contatore = riga_causale::NUMERO_RIGHE;
    pds::setDec(ctx.busta(), bu::BU_QUANTITA_RETFIG, dec("12"));
    sbInserisciRigaRetfig(ctx.get(), &contatore);
    EXPECT_EQ(prova::griglia(ctx.get()), prima);
    EXPECT_EQ(contatore, riga_causale::NUMERO_RIGHE);
}

}  // namespace
}  // namespace kal::payslip
