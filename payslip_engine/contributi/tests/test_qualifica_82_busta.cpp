// The total contribution rate of a decree contribution of type "82": the qualification as in
// force today replaces the rate of the period's tables, unless its version starts later.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contributi/qualifica_82_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace tq = pds::tabqu;

// The payslip's rate starts at 32.30 and the qualification's is 28.34, so the final value alone
// tells whether it was replaced.
TEST(Qualifica82, AliquotaDellaQualificaInVigoreOggi) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
    // Qualification 30 rated 28.34 % since January 2024; qualification 31 only from June.
    for (const auto& [codice, decorrenza] : {std::pair{30, core::numeroGiorno(2024, 1, 1)},
                                             std::pair{31, core::numeroGiorno(2024, 6, 1)}}) {
        std::string q(2048, '\0');
        pds::setLettera(q, tq::TQ_TIPO, '2');
        pds::setIntero(q, tq::TQ_CODICE, codice);
        // The start date is the only thing besides the code that differs between the two records,
        // so the different outcomes for 30 and 31 can only come from it.
        pds::setData(q, tq::TQ_DATA_PERIODO, decorrenza);
        pds::setDec(q, tq::TQ_RIFERIMENTO_PRIMO, testing::dec("28.34"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q), 0);
    }
    // Fixing today at 15 March 2024 puts it between the two start dates, 1 January and 1 June;
    // with the real date the result for qualification 31 would change with the day of the run.
    base::impostaGiornoCorrente(core::numeroGiorno(2024, 3, 15));
    struct Caso {
        const char* nome;
        int qualifica;
        const char* aliquota;
    };
    const Caso casi[] = {
        {"in vigore", 30, "28.34"},
        {"decorre dopo oggi", 31, "32.30"},
        {"qualifica assente", 99, "32.30"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::Contesto ctx;
        pds::setIntero(ctx->anagraficaDipendente, pds::dip::DIP_QUALIFICA, c.qualifica);
        pds::setDec(ctx.busta(), bu::BU_ALIQUOTA_2, testing::dec("32.30"));
        // The return value is 0 whether or not the rate is replaced, even for qualification 99,
        // which has no record, so only the rate checked next tells the cases apart.
        EXPECT_EQ(fnContribuzioneQualifica82InVigore(ctx.get()), 0);
        EXPECT_EQ(testing::importo(ctx.busta(), bu::BU_ALIQUOTA_2), c.aliquota);
    }
    // The current day, the archive and the current folder are shared beyond this test, so they are
    // reset for those that run after it.
    base::impostaGiornoCorrente(0);
    isam::rilasciaArchivio("/usr/pag/base/tabqu");
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
