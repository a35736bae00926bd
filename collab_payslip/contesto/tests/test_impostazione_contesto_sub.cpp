// The set-up of a collaborators' payslip operation without reading the company and the
// collaborator, and what each action of the host callback hands to the host and takes back.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "collab_payslip/contesto/chiamata_host_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/impostazione_contesto_sub.hpp"
#include "platform/core/handle.hpp"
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
namespace bho = pds::busta_host_operazione;
namespace sb = pds::sub_buste;
namespace host = pds::host_busta::host;
using pds::host_busta::leggiParola;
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

// The host sees, of the caller's buffers, what each action hands over (its two work buffers and
// its two arguments), fills its work buffers with 'H' and 'K', and answers the action; what comes
// back into the caller's buffers is only what the action takes back.
struct Vista {
    std::string buffer1, buffer2;
    int32_t argomento1 = 0, argomento2 = 0;
};
Vista vista;
int32_t hostCheGuarda(char* record, int32_t azione) {
    char* op = host::operazione(record);
    vista.buffer1.assign(pds::posto(op, bho::BHO_BUFFER_1), 16);
    vista.buffer2.assign(pds::posto(op, bho::BHO_BUFFER_2), 16);
    vista.argomento1 = leggiParola(record, bh::BH_ARGOMENTO_1);
    vista.argomento2 = leggiParola(record, bh::BH_ARGOMENTO_2);
    std::memset(pds::posto(op, bho::BHO_BUFFER_1), 'H', 2048);
    std::memset(pds::posto(op, bho::BHO_BUFFER_2), 'K', 2048);
    return azione;
}
BustaHostCallbackSub callbackCheGuarda = hostCheGuarda;

TEST(ImpostazioneContestoSub, ScambiDiOgniAzioneDelCallback) {
    auto ctx = std::make_unique<CalcoloBustaSubContext>();
    std::string slot(3 * 3000 + 2048, '\0');
    ctx->busta = slot.data();
    ctx->altriDati = slot.data() + 3000;
    ctx->datiConguaglio = slot.data() + 6000;
    ctx->datiRBuste = slot.data() + 9000;
    const uint32_t handle = core::registraHandle(&callbackCheGuarda);
    ctx->callbackHost = handle;
    // Per action: the bytes of each caller's buffer the host sees (of its first 16) and takes
    // back into it, and which of the two arguments reach it.
    struct Caso {
        int32_t azione;
        std::size_t visti1, indietro1, visti2, indietro2;
        bool a, b;
    } casi[] = {
        {0, 0, 0, 0, 0, true, true},         {1, 0, 0, 0, 0, true, false},
        {3, 0, 0, 0, 0, false, false},       {2, 16, 512, 0, 0, false, false},
        {8, 7, 7, 0, 0, false, false},       {9, 16, 2048, 0, 0, false, false},
        {10, 16, 2048, 16, 0, false, false}, {17, 0, 0, 0, 0, true, false},
        {18, 7, 7, 7, 7, false, false},      {19, 4, 0, 0, 0, true, true},
        {20, 16, 0, 16, 2048, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.azione);
        std::string primo(2048, 'a'), secondo(2048, 'b');
        const char valore4[] = "aaaa";
        ArgomentiHostSub arg;
        arg.a = 7;
        arg.b = 9;
        arg.buffer1 = primo.data();
        arg.buffer2 = secondo.data();
        if (c.azione == 19) arg.valore4 = valore4;
        vista = {};
        EXPECT_EQ(fnChiamaHostSub(ctx.get(), c.azione, arg), c.azione);
        EXPECT_EQ(vista.buffer1, std::string(c.visti1, 'a') + std::string(16 - c.visti1, '\0'));
        EXPECT_EQ(vista.buffer2, std::string(c.visti2, 'b') + std::string(16 - c.visti2, '\0'));
        EXPECT_EQ(primo, std::string(c.indietro1, 'H') + std::string(2048 - c.indietro1, 'a'));
        EXPECT_EQ(secondo, std::string(c.indietro2, 'K') + std::string(2048 - c.indietro2, 'b'));
        EXPECT_EQ(vista.argomento1, c.a ? 7 : 0);
        EXPECT_EQ(vista.argomento2, c.b ? 9 : 0);
    }
    core::rilasciaHandle(handle);
}

}  // namespace
}  // namespace kal::collab
