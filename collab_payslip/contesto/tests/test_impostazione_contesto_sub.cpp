// The set-up of a collaborators' payslip operation without reading the company and the
// collaborator.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/impostazione_contesto_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::collab {
namespace {

namespace bh = pds::busta_host;
namespace sb = pds::sub_buste;
namespace host = pds::host_busta::host;
using pds::host_busta::scriviParola;

// Without the read flag the set-up succeeds with no company archive at all, and the company and
// master records stay as the caller of the set-up left them; the members taken from the host
// record and the payslip are set as with it.
TEST(ImpostazioneContestoSub, SenzaLetturaLasciaDittaEAnagrafica) {
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/sub/0001"));
    testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
    std::string record(host::DIMENSIONE, '\0');
    scriviParola(record.data(), bh::BH_AZIENDA, 1);
    scriviParola(record.data(), bh::BH_VALUTA, 1);
    scriviParola(record.data(), bh::BH_MODO, 1);
    char* b = pds::posto(record.data(), bh::BH_SLOT_BUSTA);
    pds::setIntero(b, sb::SB_ANNO, 2024);
    pds::setIntero(b, sb::SB_COLLABORATORE, 3);
    pds::setIntero(b, sb::SB_MESE, 3);
    auto ctx = std::make_unique<CalcoloBustaSubContext>();
    std::memset(ctx->ditta, 'D', sizeof ctx->ditta);
    std::memset(ctx->anagrafica, 'M', sizeof ctx->anagrafica);
    EXPECT_EQ(fnInizializzaContestoSub(ctx.get(), record.data(), 0), 1);
    EXPECT_EQ(std::string(ctx->ditta, sizeof ctx->ditta), std::string(sizeof ctx->ditta, 'D'));
    EXPECT_EQ(std::string(ctx->anagrafica, sizeof ctx->anagrafica),
              std::string(sizeof ctx->anagrafica, 'M'));
    EXPECT_EQ(ctx->modo, 1);
    EXPECT_STREQ(ctx->descrittore, "subbuv02");
    EXPECT_STREQ(ctx->dittaTesto, "   1");
    EXPECT_EQ(ctx->mese, 3);
    EXPECT_EQ(ctx->rigaCorrente, -1);
    EXPECT_EQ(ctx->busta, b);
    EXPECT_EQ(*ctx->busta, 'B');
    EXPECT_TRUE(prompt.esaurito());
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::collab
