// The holiday-pay base of the contract: the month rule of a contract's pay item, and the cases in
// which the contract gives no base of its own (validity over, the selector's switch off).

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/regole_comuni/base_ferie.hpp"
#include "payslip_engine/testata/base_ferie.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace tc = pds::tabco;
namespace tv = pds::tabco_voci;

// Runs the month rule on bare records in memory, with no archive or context, so each result
// depends only on the five numbers of its case.
TEST(BaseFerie, RegolaDelMeseDiUnaVoceDelContratto) {
    struct Caso {
        int passo, meseVoce, annoVoce, meseBusta, annoBusta, atteso;
    };
    // With a step, the payslip month must be a multiple of it: step 3 accepts 3, 6 and 12, while 4
    // leaves a remainder of 1 and gives 0. With step 0 the item's own month decides: month 7 with
    // year 0 matches July of 2024, but with year 2023 it does not. Step and month both 0 match
    // nothing.
    const Caso casi[] = {
        {3, 0, 0, 3, 2024, 1}, {3, 0, 0, 6, 2024, 1}, {3, 0, 0, 12, 2024, 1},
        {3, 0, 0, 4, 2024, 0}, {0, 7, 0, 7, 2024, 1}, {0, 7, 2023, 7, 2024, 0},
        {0, 7, 2024, 7, 2024, 1}, {0, 0, 0, 7, 2024, 0},
    };
    for (const Caso& c : casi) {
        // Fresh zero-filled records for each case, so nothing carries over from the one before.
        std::string voce(tv::LUNGHEZZA, '\0'), busta(2048, '\0');
        pds::setIntero(voce, tv::TV_CAU_INTERVALLO, c.passo);
        pds::setIntero(voce, tv::TV_CAU_MESE, c.meseVoce);
        pds::setIntero(voce, tv::TV_CAU_ANNO, c.annoVoce);
        pds::setIntero(busta, bu::BU_MESE, c.meseBusta);
        pds::setIntero(busta, bu::BU_ANNO, c.annoBusta);
        // The three item fields are passed as descriptors, so the rule reads whichever step, month
        // and year fields the caller names.
        EXPECT_EQ(fnMeseBaseFerie(busta.data(), voce.data(), tv::TV_CAU_INTERVALLO, tv::TV_CAU_MESE,
                                  tv::TV_CAU_ANNO),
                  c.atteso)
            << "step " << c.passo << " month " << c.meseVoce << "/" << c.annoVoce << " payslip "
            << c.meseBusta << "/" << c.annoBusta;
    }
}

TEST(BaseFerie, NessunaBaseFuoriValiditaOConSelettoreSpento) {
    testing::RadiceTemporanea radice;
    // The archives below are created and filled under the temporary root, so this must come before
    // them.
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
    // Contract 12 level 'C': its holiday base holds up to March 2024, selector 4 on, 8 off.
    std::string contratto(2048, '\0');
    pds::setLettera(contratto, tc::TC_TIPO, '1');
    pds::setIntero(contratto, tc::TC_CONTRATTO_NUMERO, 12);
    pds::setLettera(contratto, tc::TC_LIVELLO, 'C');
    pds::setData(contratto, tc::TC_FINE_BASE_FERIE, core::numeroGiorno(2024, 3, 31));
    pds::setData(contratto, tc::TC_DATA_BASE_FERIE, core::numeroGiorno(2023, 6, 1));
    // All four switches go to 'N' first and the third is then set to 'S'; in the reverse order the
    // loop would turn it off again.
    for (int i = 0; i < 4; ++i) pds::setLettera(contratto, tc::TC_SELETTORI_BASE_FERIE, 'N', i);
    pds::setLettera(contratto, tc::TC_SELETTORI_BASE_FERIE, 'S', 2);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);
    std::string qualifica(2048, '\0');
    pds::setLettera(qualifica, pds::tabqu::TQ_TIPO, '2');
    pds::setIntero(qualifica, pds::tabqu::TQ_CODICE, 2);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica), 0);

    prova::Contesto ctx;
    // Contract 12, level 'C' and qualification 2 repeat the keys of the two records written above.
    pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_CONTRATTO, 12);
    pds::setLettera(ctx->anagraficaDipendente, pds::dip::DIP_LIVELLO, 'C');
    pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_QUALIFICA, 2);
    struct Caso {
        const char* perche;
        int mese, selettore;
    };
    // Each case isolates one reason: April uses selector 4, which is on, so only the date can
    // refuse it; the other two stay in March, within the validity, so only the selector can.
    const Caso casi[] = {
        {"April, after the month the base holds to", 4, 4},
        {"selector 8 with its switch off", 3, 8},
        {"a selector that is none of the four", 3, 3},
    };
    for (const Caso& c : casi) {
        pds::setIntero(ctx.busta(), bu::BU_MESE, c.mese);
        char base[7] = {};
        // Only the return value is checked, 0 meaning no base; the content of the 7-byte buffer is
        // not.
        EXPECT_EQ(fnBaseFerieTabellaQualifica(ctx.get(), ctx->recordDitta,
                                              ctx->anagraficaDipendente, ctx.busta(), base,
                                              c.selettore),
                  0)
            << c.perche;
    }
}

}  // namespace
}  // namespace kal::payslip
