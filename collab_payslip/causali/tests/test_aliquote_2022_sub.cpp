// The recovery of the separate management's rate of 2022 (34.23 % raised to 35.03 % from
// March): the main payslip of March takes the 0.80 points on the year's earlier payslips at the
// old rate, 0.533 to the company and 0.267 to a collaborator bearing a share (all 0.80 to the
// company otherwise). Worked by hand: January's and February's 3,000.00 with the collaborator's
// share: 15.99 + 8.01 each; an additional February payslip of 1,000.00 without a share: 8.00 to
// the company; company 15.99 + 15.99 + 8.00 = 39.98, collaborator 8.01 + 8.01 = 16.02.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collab_payslip/causali/aliquote_2022_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
using testing::dec;

constexpr int COLLABORATORE = 3;

class RecuperoAliquota2022 : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/sub/0001"));
        testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
        registrata(1, 'B', "3000", "11.41");
        registrata(2, 'B', "3000", "11.41");
        registrata(2, 'A', "1000", "0");
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // A payslip of 2022 at the old rate: its contribution taxable and the collaborator's share.
    void registrata(int mese, char genere, const char* imponibile, const char* quota,
                    const char* aliquota = "34.23", const char* recupero = "0") {
        pds::Record p(sb::tracciato);
        p.setTesto(sb::SB_TIPO, "B");
        p.setIntero(sb::SB_ANNO, 2022);
        p.setIntero(sb::SB_COLLABORATORE, COLLABORATORE);
        p.setIntero(sb::SB_MESE, mese);
        p.setTesto(sb::SB_GENERE, std::string(1, genere));
        p.setDec(sb::SB_IMPONIBILE_ARROTONDATO, dec(imponibile));
        p.setDec(sb::SB_ALIQUOTA_COLLABORATORE, dec(quota));
        p.setDec(sb::SB_ALIQUOTA_TOTALE, dec(aliquota));
        p.setDec(sb::SB_CONTRIBUTO_AGGIUNTIVO_AZIENDA, dec(recupero));
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/buste", p.immagine()), 0);
    }
    // The payslip in work: month, number and rate.
    void calcola(int mese, int numero = 0, const char* aliquota = "35.03") {
        busta_.assign(busta_.size(), '\0');
        char* b = busta_.data();
        pds::setTesto(b, sb::SB_TIPO, "B");
        pds::setIntero(b, sb::SB_ANNO, 2022);
        pds::setIntero(b, sb::SB_COLLABORATORE, COLLABORATORE);
        pds::setIntero(b, sb::SB_MESE, mese);
        pds::setTesto(b, sb::SB_GENERE, "B");
        pds::setIntero(b, sb::SB_NUMERO, numero);
        pds::setDec(b, sb::SB_ALIQUOTA_TOTALE, dec(aliquota));
        sbCatchUpAliquota2022Sub(ctx_.get(), b);
    }
    Dec azienda() { return pds::dec(busta_.data(), sb::SB_CONTRIBUTO_AGGIUNTIVO_AZIENDA); }
    Dec collaboratore() {
        return pds::dec(busta_.data(), sb::SB_CONTRIBUTO_AGGIUNTIVO_COLLABORATORE);
    }

    testing::RadiceTemporanea radice_{true};
    std::unique_ptr<CalcoloBustaSubContext> ctx_ = std::make_unique<CalcoloBustaSubContext>();
    std::string busta_ = std::string(pds::sub_buste_lavoro::LUNGHEZZA_SLOT, '\0');
};

TEST_F(RecuperoAliquota2022, MarzoRecuperaLeBustePrecedenti) {
    calcola(3);
    EXPECT_EQ(azienda(), dec("39.98"));
    EXPECT_EQ(collaboratore(), dec("16.02"));
    // Not on a second payslip of March, nor on one still at the old rate.
    calcola(3, 1);
    EXPECT_EQ(azienda(), Dec{});
    calcola(3, 0, "34.23");
    EXPECT_EQ(azienda(), Dec{});
}

// April recovers only when no payslip of March carried the recovery.
TEST_F(RecuperoAliquota2022, AprileSoloSenzaRecuperoDiMarzo) {
    registrata(3, 'B', "3000", "11.41", "35.03", "0");
    calcola(4);
    EXPECT_EQ(azienda(), dec("39.98"));
    EXPECT_EQ(collaboratore(), dec("16.02"));
    testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
    registrata(1, 'B', "3000", "11.41");
    registrata(3, 'B', "3000", "11.41", "35.03", "15.99");
    calcola(4);
    EXPECT_EQ(azienda(), Dec{});
    EXPECT_EQ(collaboratore(), Dec{});
}

}  // namespace
}  // namespace kal::collab
