// The host callback: what each action code hands to the host, what comes back and where, and the
// refusals (no callback, a code above 40).

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/cbuste.hpp"

namespace kal::payslip {
namespace {

namespace bh = pds::busta_host;
namespace bho = pds::busta_host_operazione;
namespace bha = pds::busta_host_archivi;
namespace bhc = pds::busta_host_bustece;

// What the host saw at its last call; the host then overwrites both buffers of the record and
// marks the payslip slot, and answers 100 + the code.
struct VistaHost {
    // The counter tells a refused call from one that reached the host, and -1 stands for no action
    // seen. The record is a copy taken on entry, since the host then overwrites the buffers in the
    // original.
    int chiamate = 0;
    int azione = -1;
    std::vector<char> record;
};
// It lives at namespace scope because the callback is a plain function and receives only the
// record and the code. SetUp clears it, so each test counts from zero.
VistaHost vista;

int32_t host(char* record, int32_t azione) {
    ++vista.chiamate;
    vista.azione = azione;
    // The copy must come before the fills below; after them the test would find H and K instead of
    // the bytes that the engine placed.
    vista.record.assign(record, record + host::DIMENSIONE);
    std::memset(pds::posto(host::operazione(record), bho::BHO_BUFFER_1), 'H',
                host::DIMENSIONE_BUFFER_1);
    std::memset(pds::posto(host::operazione(record), bho::BHO_BUFFER_2), 'K',
                host::DIMENSIONE_BUFFER_2);
    *pds::posto(record, bh::BH_SLOT_BUSTA) = 'P';
    // Marking the last byte of the block shows that its whole length travels back, not just its
    // beginning.
    pds::posto(host::bustece(record), bhc::BHC_BUSTECE)[host::DIMENSIONE_BUSTECE - 1] = 'E';
    // The answer differs for each code and cannot be mistaken for the -1 of a refusal, so it also
    // proves that the host's own result is passed on.
    return 100 + azione;
}

// The context points into a record owned by the fixture, as a caller of the engine would lay it
// out, and the two buffers stay outside it. A test can therefore look at three places: what the
// host saw, what came back into the payslip blocks, and what came back into the buffers.
class ChiamataHost : public ::testing::Test {
  protected:
    void SetUp() override {
        vista = {};
        // The record must have its full size before the pointers below are taken, because a later
        // reallocation would leave the context pointing at freed memory.
        hostRecord_.assign(host::DIMENSIONE, '\0');
        contesto_.reset(new CalcoloBustaContext{});
        ctx()->recordBusta = pds::posto(hostRecord_.data(), bh::BH_SLOT_BUSTA);
        ctx()->altriDatiBusta = pds::posto(hostRecord_.data(), bh::BH_SLOT_ALTRI_DATI);
        ctx()->datiNuovoConguaglio =
            pds::posto(host::operazione(hostRecord_.data()), bho::BHO_SLOT_NUOVO_CONGUAGLIO);
        ctx()->recordRBuste = pds::posto(host::archivi(hostRecord_.data()), bha::BHA_RBUSTE);
        ctx()->datiSBuste = pds::posto(host::archivi(hostRecord_.data()), bha::BHA_SBUSTE);
        ctx()->datiBusteCE = pds::posto(host::bustece(hostRecord_.data()), bhc::BHC_BUSTECE);
        std::memcpy(ctx()->codiceDittaTesto, "  12", 5);
        std::memcpy(ctx()->tipoOperazione, "IMM\0\0\0\0\0", 8);
        ctx()->modoHost = 1;
        ctx()->terzoSegnoConguaglio = 'S';
        valoriModulo().flagValuta = 1;
        *pds::posto(hostRecord_.data(), bh::BH_SLOT_ALTRI_DATI) = 'D';
        callback_ = &host;
        // The handle is registered for the address of the member, not for the function. A test can
        // therefore set callback_ to null while the handle still resolves. The member has to stay
        // alive until TearDown releases the handle.
        handle_ = core::registraHandle(&callback_);
        ctx()->callbackHost = handle_;
        buffer1_.assign(host::DIMENSIONE_BUFFER_1, 'a');
        buffer2_.assign(host::DIMENSIONE_BUFFER_2, 'b');
    }
    void TearDown() override { core::rilasciaHandle(handle_); }

    CalcoloBustaContext* ctx() { return contesto_.get(); }
    // Passes both words and both buffers whatever the code is, so any difference in what the host
    // sees comes from the action code alone.
    int chiama(int azione) {
        ArgomentiHost a;
        a.parola1 = 11;
        a.parola2 = 22;
        a.buffer1 = buffer1_.data();
        a.buffer2 = buffer2_.data();
        return fnChiamaHost(ctx(), azione, a);
    }
    // Counts matching bytes over the whole length, so the number equals the bytes copied as long
    // as the rest of the buffer holds another character.
    static int conta(const char* p, int quanti, char c) {
        int n = 0;
        for (int i = 0; i < quanti; ++i)
            n += p[i] == c;
        return n;
    }
    static const char* buffer(const std::vector<char>& record, const pds::Campo& campo) {
        return pds::posto(host::operazione(record.data()), campo);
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
    // Code 32 reads: 2 bytes of buffer 1 go out and none return, 2048 bytes of buffer 2 go both
    // ways, and the words 11 and 22 arrive in their own places. For codes 6, 25 and 29 it is the
    // second word, 22, that lands in the first place. Code 25 fills buffer 1 completely: 11168 -
    // 9068 = 2100.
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
        // Every case needs fresh buffers and an empty view: an H left by the previous code would
        // be counted as returned, and the number of calls would no longer be 1.
        SetUp();
        EXPECT_EQ(chiama(c.azione), 100 + c.azione);
        ASSERT_EQ(vista.chiamate, 1);
        EXPECT_EQ(vista.azione, c.azione);
        EXPECT_EQ(conta(buffer(vista.record, bho::BHO_BUFFER_1), host::DIMENSIONE_BUFFER_1, 'a'),
                  c.posati1);
        EXPECT_EQ(conta(buffer(vista.record, bho::BHO_BUFFER_2), host::DIMENSIONE_BUFFER_2, 'b'),
                  c.posati2);
        EXPECT_EQ(conta(buffer1_.data(), host::DIMENSIONE_BUFFER_1, 'H'), c.tornati1);
        EXPECT_EQ(conta(buffer2_.data(), host::DIMENSIONE_BUFFER_2, 'K'), c.tornati2);
        EXPECT_EQ(leggiParola(vista.record.data(), bh::BH_ARGOMENTO_1), c.parola12);
        EXPECT_EQ(leggiParola(vista.record.data(), bh::BH_ARGOMENTO_2), c.parola16);
        TearDown();
    }
}

TEST_F(ChiamataHost, IlRecordDelHostPortaIValoriDelContesto) {
    chiama(4);
    const char* r = vista.record.data();
    // The context holds the company code as text padded with blanks, "  12"; the host receives it
    // as the integer 12.
    EXPECT_EQ(leggiParola(r, bh::BH_AZIENDA), 12);
    EXPECT_EQ(leggiParola(r, bh::BH_VALUTA), 1);
    EXPECT_EQ(leggiParola(r, bh::BH_MODO), 1);
    // Four bytes are compared, so the terminator after the three letters is checked too.
    EXPECT_EQ(std::memcmp(pds::posto(host::operazione(r), bho::BHO_TIPO_OPERAZIONE), "IMM", 4), 0);
    EXPECT_EQ(*pds::posto(host::operazione(r), bho::BHO_TERZO_SEGNO_CONGUAGLIO), 'S');
    EXPECT_EQ(*pds::posto(r, bh::BH_SLOT_ALTRI_DATI), 'D');
    // What the host changed in the payslip blocks is in the caller's record.
    EXPECT_EQ(*pds::posto(hostRecord_.data(), bh::BH_SLOT_BUSTA), 'P');
    EXPECT_EQ(pds::posto(host::bustece(hostRecord_.data()),
                         bhc::BHC_BUSTECE)[host::DIMENSIONE_BUSTECE - 1],
              'E');
}

TEST_F(ChiamataHost, CodiceOltre40ECallbackMancante) {
    *pds::posto(hostRecord_.data(), bh::BH_SLOT_BUSTA) = 'x';
    // The codes just outside the range on both sides are refused before the host is called: the
    // result is -1, the payslip slot keeps its x and the buffers keep their content.
    for (int azione : {41, -1}) {
        EXPECT_EQ(chiama(azione), -1) << azione;
        EXPECT_EQ(vista.chiamate, 0);
        EXPECT_EQ(*pds::posto(hostRecord_.data(), bh::BH_SLOT_BUSTA), 'x');
        EXPECT_EQ(conta(buffer1_.data(), host::DIMENSIONE_BUFFER_1, 'a'),
                  host::DIMENSIONE_BUFFER_1);
    }
    // Neither the zero handle nor one that was never registered leads to a function, and both give
    // the same -1 as a code out of range.
    for (uint32_t handle : {0u, handle_ + 1000u}) {
        ctx()->callbackHost = handle;
        EXPECT_EQ(chiama(4), -1);
        EXPECT_EQ(vista.chiamate, 0);
    }
    // The last refusal is a handle that resolves to a null function. The valid handle has to be
    // put back first, because the loop above left an unknown one in the context.
    callback_ = nullptr;
    ctx()->callbackHost = handle_;
    EXPECT_EQ(chiama(4), -1);
    EXPECT_EQ(vista.chiamate, 0);
}

TEST_F(ChiamataHost, UnBufferMancanteNonVienePosatoNeRiportato) {
    ArgomentiHost a;  // no buffers
    // Code 10 normally moves 2048 bytes of both buffers in each direction. With null pointers the
    // call still takes place and returns 110, and buffer 1 reaches the host as zeros.
    EXPECT_EQ(fnChiamaHost(ctx(), 10, a), 110);
    EXPECT_EQ(conta(buffer(vista.record, bho::BHO_BUFFER_1), host::DIMENSIONE_BUFFER_1, '\0'),
              host::DIMENSIONE_BUFFER_1);
}

// The record crosses the library boundary: each field of its four parts, and the mode-0 outputs
// of the pay-item record in buffer 1, lie at the byte of the record where the callers put them.
TEST(RecordHost, ICampiStannoDoveLiMettonoIChiamanti) {
    std::vector<char> record(host::DIMENSIONE);
    char* r = record.data();
    // The pay-item record starts where buffer 1 does, so the offsets of its fields add to 9068:
    // the option code at 10424 lies 1356 bytes into it.
    char* causali = pds::posto(host::operazione(r), bho::BHO_BUFFER_1);
    struct Caso {
        const char* campo;
        const char* posto;
        long atteso;
    };
    // The positions follow from the sizes of the parts before them. Buffer 2 at 11168 plus 2048
    // gives 13216 for the carried amounts; they take 7 bytes each, so index 18, the nineteenth, is
    // at 13216 + 18 x 7 = 13342 and the signs start at 13349. Changing the width of one field
    // shifts all that follow.
    const Caso casi[] = {
        {"BH_CALLBACK", pds::posto(r, bh::BH_CALLBACK), 56},
        {"BH_SLOT_BUSTA", pds::posto(r, bh::BH_SLOT_BUSTA), 60},
        {"BH_AVVISO_FORZA_AZIENDALE", pds::posto(r, bh::BH_AVVISO_FORZA_AZIENDALE), 60 + 2354},
        {"BH_SLOT_ALTRI_DATI", pds::posto(r, bh::BH_SLOT_ALTRI_DATI), 3060},
        {"BHO_SLOT_NUOVO_CONGUAGLIO",
         pds::posto(host::operazione(r), bho::BHO_SLOT_NUOVO_CONGUAGLIO), 6060},
        {"BHO_TIPO_OPERAZIONE", pds::posto(host::operazione(r), bho::BHO_TIPO_OPERAZIONE), 9060},
        {"BHO_BUFFER_1", causali, 9068},
        {"CB_OPZIONE_CODICE", pds::posto(causali, pds::cbuste::CB_OPZIONE_CODICE), 10424},
        {"CB_RIGHE_NOTE", pds::posto(causali, pds::cbuste::CB_RIGHE_NOTE), 10533},
        {"CB_OPZIONE_NUMERO", pds::posto(causali, pds::cbuste::CB_OPZIONE_NUMERO), 10773},
        {"CB_CHIAVE_QUALIFICA", pds::posto(causali, pds::cbuste::CB_CHIAVE_QUALIFICA), 10775},
        {"BHO_BUFFER_2", pds::posto(host::operazione(r), bho::BHO_BUFFER_2), 11168},
        {"BHO_IMPORTI_RIPORTATI", pds::posto(host::operazione(r), bho::BHO_IMPORTI_RIPORTATI),
         13216},
        {"BHO_IMPORTI_RIPORTATI 19",
         pds::posto(host::operazione(r), bho::BHO_IMPORTI_RIPORTATI, 18), 13342},
        {"BHO_SEGNO_CONGUAGLIO_FISCALE",
         pds::posto(host::operazione(r), bho::BHO_SEGNO_CONGUAGLIO_FISCALE), 13349},
        {"BHO_TERZO_SEGNO_CONGUAGLIO",
         pds::posto(host::operazione(r), bho::BHO_TERZO_SEGNO_CONGUAGLIO), 13351},
        {"BHO_IMPORTO_CONGUAGLIO", pds::posto(host::operazione(r), bho::BHO_IMPORTO_CONGUAGLIO),
         13352},
        {"BHA_RBUSTE", pds::posto(host::archivi(r), bha::BHA_RBUSTE), 13359},
        {"BHA_SBUSTE", pds::posto(host::archivi(r), bha::BHA_SBUSTE), 15407},
        {"BHC_BUSTECE", pds::posto(host::bustece(r), bhc::BHC_BUSTECE), 19503},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(c.posto - r, c.atteso) << c.campo;
    // The total size is part of the agreement with the host as well: a field added at the end
    // would leave every offset above unchanged and show up only here.
    EXPECT_EQ(host::DIMENSIONE, 23616);
}

}  // namespace
}  // namespace kal::payslip
