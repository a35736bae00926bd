// The monthly attendance summary: the timetable of the month, the record left in the caller's
// buffer, and no summary (and no message) for another month or a company without the archive.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace rp = pds::ripres;

TEST(RiepilogoPresenze, OrarioDelMeseEMeseSenzaRiepilogo) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    testing::PromptScriptato prompt;  // no message in any case
    char record[rp::tracciato.lunghezza] = {};
    // A company without the archive has no summaries.
    EXPECT_EQ(fnLeggiRipres(12, 2024, 3, record), 0);

    testing::creaArchivio("ripres", "/usr/pag/0001/ripres");
    std::string r(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
    pds::setLettera(r, rp::RP_TIPO, 'R');
    pds::setIntero(r, rp::RP_ANNO, 2024);
    pds::setIntero(r, rp::RP_MESE, 3);
    pds::setIntero(r, rp::RP_DIPENDENTE, 12);
    pds::setIntero(r, rp::RP_CODICE_ORARIO, 7);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/ripres", r), 0);

    EXPECT_EQ(fnLeggiRipres(12, 2024, 3, record), 7);
    EXPECT_EQ(std::string(record, sizeof record), r);
    EXPECT_EQ(fnLeggiRipres(12, 2024, 4, record), 0);
    EXPECT_EQ(fnLeggiRipres(13, 2024, 3, record), 0);
    // The timetable code alone, as the engine's calendar and table readers ask it.
    EXPECT_EQ(fnCodiceOrarioRipres(12, 2024, 3), 7);
    EXPECT_EQ(fnCodiceOrarioRipres(12, 2024, 4), 0);
    EXPECT_TRUE(prompt.mostrati().empty());
}

}  // namespace
}  // namespace kal::payslip
