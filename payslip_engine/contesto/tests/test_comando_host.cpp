// The engine's fixed host commands: the attendance commands hand over to the host whatever it
// answers; a statement the host accepts is marked on the payslip, which is then processed again
// from the archive, and one it declines takes the payslip written for it away.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/interfaccia/passi_nuova_busta.hpp"
#include "payslip_engine/interfaccia/rielabora_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
using P = PassoNuovaBusta;

int rispostaHost = 0;
int azioneHost = -1;
int32_t host(char*, int32_t azione) {
    azioneHost = azione;
    return rispostaHost;
}

// The steps the command reaches: the reload that opens the processing again (it fails here, so
// the processing ends at once) and the deletion of the payslip written for the host.
int ricariche = 0;
int cancellazioni = 0;
int ricarica(CalcoloBustaContext*, ArgomentiPasso&) {
    ++ricariche;
    return 1;
}
int cancella(CalcoloBustaContext*, ArgomentiPasso&) {
    ++cancellazioni;
    return 0;
}

class ComandoHost : public ::testing::Test {
  protected:
    void SetUp() override {
        salvati_ = passiNuovaBusta();
        passiNuovaBusta()[static_cast<std::size_t>(P::RicaricaAnagraficaDipendente)] = ricarica;
        passiNuovaBusta()[static_cast<std::size_t>(P::CancellaBustaTemporanea)] = cancella;
        callback_ = &host;
        handle_ = core::registraHandle(&callback_);
        ctx_->callbackHost = handle_;
    }
    void TearDown() override {
        passiNuovaBusta() = salvati_;
        core::rilasciaHandle(handle_);
    }
    prova::Contesto ctx_;
    TabellaPassiNuovaBusta salvati_;
    BustaHostCallback callback_ = nullptr;
    uint32_t handle_ = 0;
};

TEST_F(ComandoHost, OgniComandoConLaSuaAzione) {
    struct Caso {
        const char* comando;
        int risposta;  // the host's
        int esito;
        int azione;        // the host action asked, -1 none
        char malattia;     // payslip 119 after the command
        char infortunio;   // payslip 199 after the command
        int rielaborata;   // the payslip processed again from the archive
        int cancellata;    // the payslip written for the host deleted
    } casi[] = {
        {"paggespr pagvispr NEWGES", 1, -99, 17, ' ', ' ', 0, 0},
        // The attendance hands over even when the host refuses.
        {"paggespr pagvispr CALGES", 0, -99, 18, ' ', ' ', 0, 0},
        {"paggespr pagvispr CIMGES", 1, -99, 19, ' ', ' ', 0, 0},
        {"paggespr pagvispr CCAGES", 1, -99, 20, ' ', ' ', 0, 0},
        {"paginf02 paginf02 IMP1", 1, 0, 23, ' ', 'S', 1, 0},
        {"pagmal02 pagmal02 IMPR", 1, 0, 22, 'S', ' ', 1, 0},
        {"pagmal02 pagmal02 IMP2", 0, 0, 22, ' ', ' ', 0, 1},
        {"paginf02 paginf02 IMP3", 0, 0, 23, ' ', ' ', 0, 1},
        // Outside the table: nothing is done.
        {"pagimmbu pagbus02 IMM", 1, -1, -1, ' ', ' ', 0, 0},
        {"pagmal02 pagmal02 IMP4", 1, -1, -1, ' ', ' ', 0, 0},
        {"paggespr pagvispr NEWGES ", 1, -1, -1, ' ', ' ', 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.comando);
        pds::setLettera(ctx_.busta(), bu::BU_MALATTIA, ' ');
        pds::setLettera(ctx_.busta(), bu::BU_INFORTUNIO, ' ');
        rispostaHost = c.risposta;
        azioneHost = -1;
        ricariche = 0;
        cancellazioni = 0;
        EXPECT_EQ(fnEseguiComandoHost(ctx_.get(), ctx_->altriDatiBusta, nullptr, nullptr,
                                      c.comando),
                  c.esito);
        EXPECT_EQ(azioneHost, c.azione);
        EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_MALATTIA), c.malattia);
        EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_INFORTUNIO), c.infortunio);
        EXPECT_EQ(ricariche, c.rielaborata);
        EXPECT_EQ(cancellazioni, c.cancellata);
    }
}

}  // namespace
}  // namespace kal::payslip
