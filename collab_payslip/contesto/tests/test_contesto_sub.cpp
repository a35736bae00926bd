// The context of a collaborators' payslip operation: the No Tax amount of the fiscal taxable
// walks the rows up to the first free one, and the host callback hands over and back only what
// each action gives.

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
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace rcb = pds::riga_causale_busta;
namespace bh = pds::busta_host;
namespace bho = pds::busta_host_operazione;
namespace host = pds::host_busta::host;
using pds::host_busta::leggiParola;
using testing::dec;

// Rows 0 and 2 are No Tax items of 100.00 and 50.00 subject to tax ('1'); row 1 is free, so that
// only row 0 is taken off the fiscal taxable of 1,000.00: 900.00.
TEST(ContestoSub, NoTaxFinoAllaPrimaRigaLibera) {
    auto ctx = std::make_unique<CalcoloBustaSubContext>();
    std::string busta(pds::sub_buste_lavoro::LUNGHEZZA_SLOT, '\0');
    ctx->busta = busta.data();
    pds::setDec(ctx->busta, sb::SB_IMPONIBILE_FISCALE, dec("1000"));
    auto riga = [&](int k, int codice, const char* personalizzazione, const char* importo) {
        char* r = ctx->righe[k];
        pds::host_busta::scriviParola(r, rcb::RCB_CODICE, codice);
        pds::setTesto(r, rcb::RCB_PERSONALIZZAZIONE, personalizzazione);
        pds::setTesto(r, rcb::RCB_CODICE_FISCALE, "1");
        pds::setDec(r, rcb::RCB_IMPORTO, dec(importo));
    };
    riga(0, 501, "NOTAX1", "100");
    riga(2, 502, "FNOTAX", "50");
    sbImpostaDatiBustaContestoSub(ctx.get());
    EXPECT_EQ(ctx->imponibileFiscaleNoTax, dec("900"));
}

// The host changes both records of action 20: only the second comes back to the step, while the
// payslip the host changed reaches the context in every action.
char* ultimoRecord = nullptr;
int32_t host20(char* record, int32_t azione) {
    char* op = host::operazione(record);
    std::memset(pds::posto(op, bho::BHO_BUFFER_1), 'H', 2048);
    std::memset(pds::posto(op, bho::BHO_BUFFER_2), 'K', 2048);
    pds::setIntero(pds::posto(record, pds::busta_host::BH_SLOT_BUSTA), sb::SB_MESE, 4);
    ultimoRecord = record;
    return azione;
}
BustaHostCallbackSub callback20 = host20;

// The context's payslip, its other data, its adjustment data and its RBuste over `slot`.
void collegaSlot(CalcoloBustaSubContext* ctx, std::string& slot) {
    slot.assign(3 * 3000 + 2048, '\0');
    ctx->busta = slot.data();
    ctx->altriDati = slot.data() + 3000;
    ctx->datiConguaglio = slot.data() + 6000;
    ctx->datiRBuste = slot.data() + 9000;
}

TEST(ContestoSub, Azione20RestituisceSoloIlSecondoRecord) {
    auto ctx = std::make_unique<CalcoloBustaSubContext>();
    std::string slot;
    collegaSlot(ctx.get(), slot);
    const uint32_t handle = core::registraHandle(&callback20);
    ctx->callbackHost = handle;
    std::string primo(2048, 'a'), secondo(2048, 'b');
    ArgomentiHostSub arg;
    arg.buffer1 = primo.data();
    arg.buffer2 = secondo.data();
    EXPECT_EQ(fnChiamaHostSub(ctx.get(), 20, arg), 20);
    EXPECT_EQ(primo, std::string(2048, 'a'));
    EXPECT_EQ(secondo, std::string(2048, 'K'));
    EXPECT_EQ(pds::intero(ctx->busta, sb::SB_MESE), 4);
    // Above 20 the host is not called, and the answer is -1.
    EXPECT_EQ(fnChiamaHostSub(ctx.get(), 21, arg), -1);
    ctx->callbackHost = 0;
    EXPECT_EQ(fnChiamaHostSub(ctx.get(), 3, arg), -1);
    core::rilasciaHandle(handle);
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

TEST(ContestoSub, ScambiDiOgniAzioneDelCallback) {
    auto ctx = std::make_unique<CalcoloBustaSubContext>();
    std::string slot;
    collegaSlot(ctx.get(), slot);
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
