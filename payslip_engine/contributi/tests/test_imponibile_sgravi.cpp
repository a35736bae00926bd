// The contribution relief attached to the employee (item 10453): its share of the employee's IVS
// rate of the sector element in force, on the INPS base, less the same share of the IVS reduction
// items the payslip pays and less what the month's 50 % reduction already relieved; nothing for
// an employee without relief or with a relief not in force.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/imponibile_sgravi.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace sg = pds::sgravi;
namespace tq = pds::tabqu;
using testing::dec;

// These two keys tie the fixture together: the employee carries both, the tabqu record is stored
// under 7 and the sgravi record under 3.
constexpr int QUALIFICA = 7;
constexpr int SGRAVIO = 3;

// gtest builds a new object for each test, so payslip rows never pass from one test to another.
// Within a test every call to sgravio works on the same ctx_ and finds the rows left by the calls
// before it.
class ImponibileSgravi : public ::testing::Test {
  protected:
    // A constructor cannot hold ASSERT_EQ, which returns from the function, so a failed write is
    // reported by EXPECT_EQ and the setup goes on.
    ImponibileSgravi() {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        prova::scriviDefinizioni({prova::definizione(1, "PAGBAS", '+', 'M'),
                                  prova::definizione(10453, "      ", '+', 'M'),
                                  prova::definizione(10465, "      ", '+', 'M')});
        testing::creaArchivio("sgravi", "/usr/pag/base/sgravi");
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        testing::creaArchivio("idsett", "/usr/pag/base/idsett");
        pds::Record s(sg::tracciato);
        s.setTesto(sg::SG_TIPO, "A");
        s.setIntero(sg::SG_CHIAVE, SGRAVIO);
        s.setTesto(sg::SG_ATTIVO, "S");
        s.setTesto(sg::SG_BASE_PRIMA_ALIQUOTA, "S");
        // A share of the employee's rate, not a rate on the base: 50 % of 9.19 is 4.595 %.
        pds::setDec(s.dati(), sg::SG_ALIQUOTA, dec("50"));
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/sgravi", s.immagine()), 0);
        pds::Record q(tq::tracciato);
        q.setTesto(tq::TQ_TIPO, "2");
        q.setIntero(tq::TQ_CODICE, QUALIFICA);
        // Sector 40 with 2 below must match the idsett record, since the employee reaches the 9.19
        // rate only through his QUALIFICA.
        q.setIntero(tq::TQ_SETTORE, 40);
        q.setIntero(tq::TQ_FASCIA, 2);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q.immagine()), 0);
        // In force from 1 January 2016, so it covers the payslip dated 1 March 2024.
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/idsett",
                                          testing::CostruttoreRecord("idsett")
                                              .testo("IS_TIPO", "D")
                                              .intero("IS_SETTORE", 40)
                                              .intero("IS_FASCIA", 2)
                                              .intero("IS_ELEMENTO", 1)
                                              .data("IS_DECORRENZA", 2016, 1, 1)
                                              .decimale("IS_ALIQUOTA_IVS_DIPENDENTE", "9.19")
                                              .dati()),
                  0);
        pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_CODICE_SGRAVIO, SGRAVIO);
        pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_QUALIFICA, QUALIFICA);
        pds::setData(ctx_.busta(), bu::BU_DATA, core::numeroGiorno(2024, 3, 1));
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("2000"));
        // Row 0 must hold an item: the scan in sgravio stops at the first row with code 0.
        prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    }
    // flagValuta is shared by the whole module and would otherwise stay 1 for later tests.
    ~ImponibileSgravi() override { valoriModulo().flagValuta = 0; }
    // Runs the step with the amount already relieved, passed as a 7-byte decimal, and reads the
    // result back from the payslip rows.
    std::string sgravio(const char* giaSgravato) {
        char x[7] = {};
        dec(giaSgravato).salva(x, 7);
        sbImponibileSgravi(ctx_.get(), ctx_->anagraficaDipendente,
                           ctx_->datiSupplementariDipendente, ctx_.busta(), x);
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx_.get(), n) != 0; ++n)
            if (codiceRiga(ctx_.get(), n) == 10453)
                return testing::importo(riga(ctx_.get(), n), prova::rcb::RCB_IMPORTO);
        // Reached when no row carries 10453, so a missing item differs from one of 0.00.
        return "";
    }

    // Declared before ctx_, so the temporary root is destroyed after it.
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(ImponibileSgravi, MetaDellAliquotaIVSMenoLeRiduzioni) {
    // 2,000.00 x (9.19 x 50 %) = 91.90.
    EXPECT_EQ(sgravio("0"), "91.90");
    // The 50 % reduction of the month already relieved 30.00.
    EXPECT_EQ(sgravio("30"), "61.90");
    // An IVS reduction item of 129.00: half of it is no longer relieved.
    prova::riga(ctx_.get(), 1, 'C', 10465);
    // Half of 129.00 is 64.50, and 91.90 - 64.50 = 27.40.
    pds::setDec(riga(ctx_.get(), 1), prova::rcb::RCB_IMPORTO, dec("129"));
    EXPECT_EQ(sgravio("0"), "27.40");
    // 27.40 - 30.00 is below zero, so no item is due; the row of 27.40 from the call above must be
    // gone too.
    EXPECT_EQ(sgravio("30"), "");
}

TEST_F(ImponibileSgravi, NienteSenzaSgravioInVigore) {
    pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_CODICE_SGRAVIO, 0);
    EXPECT_EQ(sgravio("0"), "");
    // Code 4 has no record in sgravi, unlike code 0, which means no relief at all.
    pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_CODICE_SGRAVIO, SGRAVIO + 1);
    EXPECT_EQ(sgravio("0"), "");
}

}  // namespace
}  // namespace kal::payslip
