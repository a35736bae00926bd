// The host callback: what each action code hands to the host, what comes back and where, and the
// refusals (no callback, a code above 40).

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "payslip_engine/chiamata_host.hpp"
#include "payslip_engine/contesto_busta.hpp"
#include "payslip_engine/valori_modulo.hpp"
#include "platform/core/handle.hpp"

namespace kal::payslip {
namespace {

// What the host saw at its last call; the host then overwrites both buffers of the record and
// marks the payslip slot, and answers 100 + the code.
struct VistaHost {
    // Still 0 after a refused call, which proves that the host was not reached.
    int chiamate = 0;
    int azione = -1;
    std::vector<char> record;
};
// The callback takes only the record and the code, so what it saw is kept at namespace level;
// SetUp clears it.
VistaHost vista;

int32_t host(char* record, int32_t azione) {
    ++vista.chiamate;
    vista.azione = azione;
    // The copy must come before the fills below, or the bytes placed by the engine would be lost
    // to the checks.
    vista.record.assign(record, record + host::DIMENSIONE);
    // The whole area is filled, so the number of 'H' or 'K' found later in the caller's buffers is
    // exactly what was copied back.
    std::memset(record + host::BUFFER_1, 'H', host::DIMENSIONE_BUFFER_1);
    std::memset(record + host::BUFFER_2, 'K', host::DIMENSIONE_BUFFER_2);
    record[host::SLOT_BUSTA] = 'P';
    record[host::BUSTECE + 4095] = 'E';
    return 100 + azione;
}

class ChiamataHost : public ::testing::Test {
  protected:
    void SetUp() override {
        vista = {};
        hostRecord_.assign(host::DIMENSIONE, '\0');
        contesto_.reset(new CalcoloBustaContext{});
        // The context's blocks are pointers into hostRecord_, so they are set after the assign
        // above, which may move the vector's storage.
        ctx()->recordBusta = hostRecord_.data() + host::SLOT_BUSTA;
        ctx()->altriDatiBusta = hostRecord_.data() + host::SLOT_ALTRI_DATI;
        ctx()->datiNuovoConguaglio = hostRecord_.data() + host::SLOT_NUOVO_CONGUAGLIO;
        ctx()->recordRBuste = hostRecord_.data() + host::RBUSTE;
        ctx()->datiSBuste = hostRecord_.data() + host::SBUSTE;
        ctx()->datiBusteCE = hostRecord_.data() + host::BUSTECE;
        // Five bytes: the four characters and the closing zero.
        std::memcpy(ctx()->codiceDittaTesto, "  12", 5);
        std::memcpy(ctx()->tipoOperazione, "IMM\0\0\0\0\0", 8);
        ctx()->modoHost = 1;
        ctx()->terzoSegnoConguaglio = 'S';
        valoriModulo().flagValuta = 1;
        hostRecord_[host::SLOT_ALTRI_DATI] = 'D';
        callback_ = &host;
        // What is registered is the address of the callback_ member, not the function, so a test
        // can change the pointer behind a handle that stays valid.
        handle_ = core::registraHandle(&callback_);
        ctx()->callbackHost = handle_;
        buffer1_.assign(host::DIMENSIONE_BUFFER_1, 'a');
        buffer2_.assign(host::DIMENSIONE_BUFFER_2, 'b');
    }
    void TearDown() override { core::rilasciaHandle(handle_); }

    CalcoloBustaContext* ctx() { return contesto_.get(); }
    // The words 11 and 22 differ, so the checks can tell which of them reached which place in the
    // record.
    int chiama(int azione) {
        ArgomentiHost a;
        a.parola1 = 11;
        a.parola2 = 22;
        a.buffer1 = buffer1_.data();
        a.buffer2 = buffer2_.data();
        return fnChiamaHost(ctx(), azione, a);
    }
    // Counts the bytes equal to `c` in the `quanti` positions from `da`; the vector must reach
    // that far. It gives an amount, not where the bytes lie.
    static int conta(const std::vector<char>& v, int da, int quanti, char c) {
        int n = 0;
        for (int i = da; i < da + quanti; ++i)
            n += v[i] == c;
        return n;
    }

    std::vector<char> hostRecord_, buffer1_, buffer2_;
    std::unique_ptr<CalcoloBustaContext> contesto_;
    BustaHostCallback callback_ = nullptr;
    uint32_t handle_ = 0;
};

// Per action code: how many bytes of each buffer the host gets and how many come back.
TEST_F(ChiamataHost, ArgomentiERitorniPerCodice) {
    struct Caso {
        int azione;
        int posati1, tornati1;   // bytes of buffer 1 placed at 9068 and copied back
        int posati2, tornati2;   // bytes of buffer 2 placed at 11168 and copied back
        int parola12, parola16;  // words found at 12 and 16
    };
    // Code 6, for example, places 512 bytes of buffer 1, brings none back and puts the second
    // word, 22, at 12. Code 32 places 2 bytes of buffer 1 and moves 2048 of buffer 2 both ways.
    const Caso casi[] = {
        {0, 0, 0, 0, 0, 11, 22},         {1, 0, 0, 0, 0, 0, 0},
        {2, 0, 0, 0, 0, 11, 0},          {3, 512, 512, 0, 0, 0, 0},
        {6, 512, 0, 0, 0, 22, 0},        {7, 0, 0, 0, 0, 0, 0},
        {9, 2048, 2048, 2048, 0, 0, 0},  {10, 2048, 2048, 2048, 2048, 0, 0},
        {11, 2048, 2048, 32, 0, 0, 0},   {12, 2048, 2048, 0, 0, 0, 0},
        {17, 0, 0, 0, 0, 0, 0},          {24, 0, 0, 0, 0, 11, 0},
        {25, 2100, 2100, 0, 0, 22, 0},   {29, 2048, 2048, 0, 0, 22, 0},
        {31, 2048, 2048, 32, 0, 0, 0},   {32, 2, 0, 2048, 2048, 11, 22},
        {34, 4, 0, 0, 0, 11, 22},        {36, 2048, 0, 0, 0, 0, 0},
        {38, 2048, 0, 2048, 2048, 0, 0}, {40, 2048, 0, 2048, 2048, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE("azione " + std::to_string(c.azione));
        SetUp();
        EXPECT_EQ(chiama(c.azione), 100 + c.azione);
        ASSERT_EQ(vista.chiamate, 1);
        EXPECT_EQ(vista.azione, c.azione);
        // The count runs over the whole area, so a byte placed beyond the expected length fails
        // the case too.
        EXPECT_EQ(conta(vista.record, host::BUFFER_1, host::DIMENSIONE_BUFFER_1, 'a'), c.posati1);
        EXPECT_EQ(conta(vista.record, host::BUFFER_2, host::DIMENSIONE_BUFFER_2, 'b'), c.posati2);
        EXPECT_EQ(conta(buffer1_, 0, host::DIMENSIONE_BUFFER_1, 'H'), c.tornati1);
        EXPECT_EQ(conta(buffer2_, 0, host::DIMENSIONE_BUFFER_2, 'K'), c.tornati2);
        EXPECT_EQ(leggiParola(vista.record.data(), host::ARGOMENTO_1), c.parola12);
        EXPECT_EQ(leggiParola(vista.record.data(), host::ARGOMENTO_2), c.parola16);
        TearDown();
    }
}

TEST_F(ChiamataHost, IlRecordDelHostPortaIValoriDelContesto) {
    chiama(4);
    const char* r = vista.record.data();
    // The company code is the text "  12" in the context and a number in the host's record.
    EXPECT_EQ(leggiParola(r, host::AZIENDA), 12);
    EXPECT_EQ(leggiParola(r, host::VALUTA), 1);
    EXPECT_EQ(leggiParola(r, host::MODO), 1);
    // Four bytes, so the zero after "IMM" is compared as well.
    EXPECT_EQ(std::memcmp(r + host::TIPO_OPERAZIONE, "IMM", 4), 0);
    EXPECT_EQ(r[host::TERZO_SEGNO_CONGUAGLIO], 'S');
    EXPECT_EQ(r[host::SLOT_ALTRI_DATI], 'D');
    // What the host changed in the payslip blocks is in the caller's record.
    EXPECT_EQ(hostRecord_[host::SLOT_BUSTA], 'P');
    EXPECT_EQ(hostRecord_[host::BUSTECE + 4095], 'E');
}

TEST_F(ChiamataHost, CodiceOltre40ECallbackMancante) {
    // The host would turn this byte into 'P'; an 'x' still there shows that nothing came back.
    hostRecord_[host::SLOT_BUSTA] = 'x';
    // 41 is the first code above the limit, and a negative code is refused in the same way.
    for (int azione : {41, -1}) {
        EXPECT_EQ(chiama(azione), -1) << azione;
        EXPECT_EQ(vista.chiamate, 0);
        EXPECT_EQ(hostRecord_[host::SLOT_BUSTA], 'x');
        EXPECT_EQ(conta(buffer1_, 0, host::DIMENSIONE_BUFFER_1, 'a'), host::DIMENSIONE_BUFFER_1);
    }
    // Zero, then a number this test never registered: neither leads to a callback.
    for (uint32_t handle : {0u, handle_ + 1000u}) {
        ctx()->callbackHost = handle;
        EXPECT_EQ(chiama(4), -1);
        EXPECT_EQ(vista.chiamate, 0);
    }
    // Here the handle is good but the pointer it leads to is null, so finding the handle is not
    // enough for a call.
    callback_ = nullptr;
    ctx()->callbackHost = handle_;
    EXPECT_EQ(chiama(4), -1);
    EXPECT_EQ(vista.chiamate, 0);
}

TEST_F(ChiamataHost, UnBufferMancanteNonVienePosatoNeRiportato) {
    ArgomentiHost a;  // no buffers
    // With both buffers code 10 moves 2048 bytes each way; without them the call still reaches the
    // host and answers 110, and the area of buffer 1 stays zero.
    EXPECT_EQ(fnChiamaHost(ctx(), 10, a), 110);
    EXPECT_EQ(conta(vista.record, host::BUFFER_1, host::DIMENSIONE_BUFFER_1, '\0'),
              host::DIMENSIONE_BUFFER_1);
}

}  // namespace
}  // namespace kal::payslip
