// The carried-over adjustment item "IMCODE" after the collaborator's end-of-collaboration
// payslip of the year, and the 2011 reduction of the second income-tax advance.

#include <gtest/gtest.h>

#include <string>

#include "collab_payslip/causali/conguaglio_riportato_sub.hpp"
#include "collab_payslip/causali/riduzione_acconto_2011_sub.hpp"
#include "collab_payslip/causali/tests/preparazione_prova.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/tests/tabelle_prova_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace rcb = pds::riga_causale_busta;
using pds::host_busta::leggiParola;
using testing::dec;

constexpr int COLLABORATORE = 7;
constexpr int RICODE = 400, IMCODE_PIU = 401, IMCODE_MENO = 402, IRPAC2_PIU = 410, IRPAC4_PIU = 411;

class VociRiportate : public prova::PreparazioneVoci {
  protected:
    void SetUp() override {
        prompt_.tolleraDiagnostiche();
        PreparazioneVoci::SetUp();
        prova::definizioneVoceNetto(RICODE, "RIMBORSO CONGUAGLIO", "RICODE", "+");
        prova::definizioneVoceNetto(IMCODE_PIU, "CONGUAGLIO RIPORTATO", "IMCODE", "+");
        prova::definizioneVoceNetto(IMCODE_MENO, "RECUPERO CONGUAGLIO RIPORTATO", "IMCODE", "-");
        prova::definizioneVoceNetto(IRPAC2_PIU, "RIMBORSO II ACCONTO IRPEF", "IRPAC2", "+");
        prova::definizioneVoceNetto(IRPAC4_PIU, "RIMBORSO II ACCONTO IRPEF CONIUGE", "IRPAC4", "+");
    }

    static void registrata(int anno, int mese, int numero, bool fine, int codice,
                           const char* importo) {
        prova::bustaRegistrata(anno, COLLABORATORE, mese, numero, fine, codice, importo);
    }
    // The payslip in work, its table holding an "IMCODE" row from an earlier calculation.
    void busta(int anno, int mese, int numero) {
        char* b = ctx_->busta;
        std::fill(busta_.begin(), busta_.end(), '\0');
        pds::setTesto(b, sb::SB_TIPO, "B");
        pds::setIntero(b, sb::SB_ANNO, anno);
        pds::setIntero(b, sb::SB_COLLABORATORE, COLLABORATORE);
        pds::setIntero(b, sb::SB_MESE, mese);
        pds::setTesto(b, sb::SB_GENERE, "B");
        pds::setIntero(b, sb::SB_NUMERO, numero);
        pds::setTesto(b, sb::SB_TIPO_COLLABORATORE, "1");
        for (auto& r : ctx_->righe)
            std::fill(std::begin(r), std::end(r), '\0');
        char* r = ctx_->righe[0];
        pds::host_busta::scriviParola(r, rcb::RCB_CODICE, IMCODE_PIU);
        pds::setLettera(r, rcb::RCB_TIPO, 'C');
        pds::setLettera(r, rcb::RCB_SEGNO, '+');
        pds::setTesto(r, rcb::RCB_PERSONALIZZAZIONE, "IMCODE");
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, dec("999"));
        ctx_->motivoRifiuto[0] = '\0';
    }
};

// The collaboration ends with May 2024's payslip 0, whose adjustment refunded 100.00 through
// "RICODE" (a '+' item: the total, negated, is -100.00). May's payslip 1 already carried 40.00
// back through "IMCODE": payslip 2 takes -100.00 + 40.00 = -60.00, a '-' "IMCODE" of 60.00;
// payslip 1 itself, with no earlier "IMCODE", takes the whole 100.00 back. A recovery of 50.00
// (a "RICODE" stored at -50.00) gives +50.00, a '+' "IMCODE" of 50.00. April, before the end of
// the collaboration, carries nothing and loses the stale row.
TEST_F(VociRiportate, ConguaglioRiportatoDopoLaFineCollaborazione) {
    registrata(2024, 5, 0, true, RICODE, "100");
    registrata(2024, 5, 1, false, IMCODE_MENO, "40");
    registrata(2023, 5, 0, true, RICODE, "-50");
    const struct {
        int anno, mese, numero;
        const char* atteso;
    } casi[] = {{2024, 5, 2, "402 60.00"},
                {2024, 5, 1, "402 100.00"},
                {2023, 6, 0, "401 50.00"},
                {2024, 4, 0, ""}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.mese) + "/" + std::to_string(c.anno) + " n. " +
                     std::to_string(c.numero));
        busta(c.anno, c.mese, c.numero);
        sbInserisciCausaleIMCODESub(ctx_.get(), ctx_->busta);
        EXPECT_STREQ(ctx_->motivoRifiuto, "");
        EXPECT_EQ(primaRiga(), c.atteso);
        EXPECT_EQ(leggiParola(ctx_->righe[1], rcb::RCB_CODICE), 0);
    }
}

// An earlier payslip whose items cannot be read (no stored pay-item record) stops the payslip:
// counting it as nothing would carry the refund twice.
TEST_F(VociRiportate, BustaPrecedenteIlleggibileRifiutaIlCalcolo) {
    registrata(2024, 5, 0, true, RICODE, "100");
    pds::Record p(sb::tracciato);
    p.setTesto(sb::SB_TIPO, "B");
    p.setIntero(sb::SB_ANNO, 2024);
    p.setIntero(sb::SB_COLLABORATORE, COLLABORATORE);
    p.setIntero(sb::SB_MESE, 5);
    p.setTesto(sb::SB_GENERE, "B");
    p.setIntero(sb::SB_NUMERO, 1);
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/buste", p.immagine()), 0);
    busta(2024, 5, 2);
    prompt_.atteso(base::GenereMessaggio::Errore, "non sono leggibili");
    sbInserisciCausaleIMCODESub(ctx_.get(), ctx_->busta);
    EXPECT_NE(std::string(ctx_->motivoRifiuto), "");
    EXPECT_TRUE(prompt_.esaurito());
}

// November 2011, the collaborator asking for the reduction: his return's advances 500.00 and
// 490.00 give back 490.00 - (990.00 x 100 / 99 x 82 / 100 - 500.00) = 170.00 ("IRPAC2"); the
// second return's 300.00 and 294.00 give back 294.00 - (492.00 - 300.00) = 102.00 ("IRPAC4").
// December after a November payslip that refunded gets nothing; October gets nothing; without the
// master's request the answer is -1.
TEST_F(VociRiportate, RiduzioneSecondoAcconto2011) {
    namespace dd = pds::dipd;
    std::string altri(LUNGHEZZA_RECORD, '\0');
    pds::setDec(altri.data(), dd::DD_PRIMO_ACCONTO_IRPEF, dec("500"));
    pds::setDec(altri.data(), dd::DD_SECONDO_ACCONTO_IRPEF, dec("490"));
    pds::setDec(altri.data(), dd::DD_PRIMO_ACCONTO_IRPEF_SECONDO_730, dec("300"));
    pds::setDec(altri.data(), dd::DD_SECONDO_ACCONTO_IRPEF_SECONDO_730, dec("294"));
    ASSERT_EQ(
        labor::files::fnLAVAccessoAltriDatiDipendentiW32(altri.data(), 2011, COLLABORATORE, 3, 1),
        0);
    pds::setLettera(ctx_->anagrafica, pds::sub_dip::SD_RIDUZIONE_ACCONTO_2011, 'S');
    const auto calcola = [&](int mese) {
        busta(2011, mese, 0);
        for (auto& r : ctx_->righe)
            std::fill(std::begin(r), std::end(r), '\0');
        int riga = 0;
        EXPECT_EQ(sbRiduzioneSecondoAcconto2011Sub(ctx_.get(), riga), 0);
        std::string righe;
        for (int k = 0; k < riga; ++k)
            righe += std::to_string(leggiParola(ctx_->righe[k], rcb::RCB_CODICE)) + " " +
                     pds::dec(ctx_->righe[k], rcb::RCB_IMPORTO_UNITARIO).testo(2) + ";";
        return righe;
    };
    EXPECT_EQ(calcola(11), "410 170.00;411 102.00;");
    EXPECT_EQ(calcola(10), "");
    EXPECT_EQ(calcola(12), "410 170.00;411 102.00;");
    registrata(2011, 11, 0, false, IRPAC2_PIU, "170");
    EXPECT_EQ(calcola(12), "");
    pds::setLettera(ctx_->anagrafica, pds::sub_dip::SD_RIDUZIONE_ACCONTO_2011, 'N');
    int riga = 0;
    EXPECT_EQ(sbRiduzioneSecondoAcconto2011Sub(ctx_.get(), riga), -1);
}

}  // namespace
}  // namespace kal::collab
