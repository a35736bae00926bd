// The leave period of a suspended worker's payslip: the employee's leave cut to the pay period,
// the month's timetable resumption when the payslip has no leave dates, the host's correction
// taken into the context and the host's SBuste block, and the host's refusal.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/testata/periodo_aspettativa.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace da = pds::dipa;
namespace rp = pds::ripres;

int32_t giorno(int mese, int g) {
    return core::numeroGiorno(2024, mese, g);
}

// The host's leave window: it sees the proposed dates, may put its own, and answers.
struct Finestra {
    int32_t risposta = 1;
    int32_t correzioneInizio = 0;  // 0: the proposal is kept
    int32_t azione = -1;
    int32_t vistoInizio = 0;
    int32_t vistoFine = 0;
};
Finestra finestra;
int32_t host(char* record, int32_t azione) {
    char* busta = pds::posto(record, pds::busta_host::BH_SLOT_BUSTA);
    finestra.azione = azione;
    finestra.vistoInizio = pds::data(busta, bu::BU_DATA_EVENTO);
    finestra.vistoFine = pds::data(busta, bu::BU_DATA_EVENTO_2);
    pds::setLettera(busta, bu::BU_LETTERA_EVENTO, 'S');
    if (finestra.correzioneInizio != 0)
        pds::setData(busta, bu::BU_DATA_EVENTO, finestra.correzioneInizio);
    return finestra.risposta;
}

class PeriodoAspettativa : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        callback_ = &host;
        ctx_->callbackHost = core::registraHandle(&callback_);
        ctx_->datiSBuste = sbuste_.data();
        pds::setData(ctx_.busta(), bu::BU_PERIODO_INIZIO, giorno(3, 1));
        pds::setData(ctx_.busta(), bu::BU_PERIODO_FINE, giorno(3, 31));
        finestra = Finestra{};
    }
    void TearDown() override { core::rilasciaHandle(ctx_->callbackHost); }
    void aspettativa(int32_t dal, int32_t al) {
        pds::setData(ctx_->datiSupplementariDipendente, da::DA_INIZIO_ASPETTATIVA, dal);
        pds::setData(ctx_->datiSupplementariDipendente, da::DA_FINE_ASPETTATIVA, al);
    }
    void periodo(int32_t dal, int32_t al) {
        pds::setData(ctx_.busta(), bu::BU_DATA_EVENTO, dal);
        pds::setData(ctx_.busta(), bu::BU_DATA_EVENTO_2, al);
    }

    kal::testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    BustaHostCallback callback_ = nullptr;
    std::vector<char> sbuste_ = std::vector<char>(pds::sbuste::tracciato.lunghezza, '\0');
};

// The employee's leave against the March pay period: the overlap, or the payslip's dates left
// as they were when the leave lies outside the period.
TEST_F(PeriodoAspettativa, AspettativaTagliataAlPeriodo) {
    struct Caso {
        const char* nome;
        int32_t dal, al;  // the employee's leave
        int32_t attesoDal, attesoAl;
    };
    const Caso casi[] = {
        {"inside the month", giorno(3, 10), giorno(3, 20), giorno(3, 10), giorno(3, 20)},
        {"across the start", giorno(2, 15), giorno(3, 5), giorno(3, 1), giorno(3, 5)},
        {"across the end", giorno(3, 25), giorno(4, 30), giorno(3, 25), giorno(3, 31)},
        {"the whole month and more", giorno(1, 1), giorno(6, 30), giorno(3, 1), giorno(3, 31)},
        {"ended before the period", giorno(2, 1), giorno(2, 28), giorno(3, 6), giorno(3, 7)},
        {"starts after the period", giorno(4, 2), giorno(4, 9), giorno(3, 6), giorno(3, 7)},
        {"no end date", giorno(3, 10), 0, giorno(3, 6), giorno(3, 7)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        aspettativa(c.dal, c.al);
        periodo(giorno(3, 6), giorno(3, 7));
        EXPECT_EQ(fnPeriodoAspettativaBusta(ctx_.get()), 0);
        EXPECT_EQ(finestra.azione, 7);
        EXPECT_EQ(finestra.vistoInizio, c.attesoDal);
        EXPECT_EQ(finestra.vistoFine, c.attesoAl);
        // What the host left is the context's leave period.
        EXPECT_EQ(ctx_->datiBusta.segnoPeriodoRetribuito, 'S');
        EXPECT_EQ(pds::data(ctx_.busta(), bu::BU_DATA_EVENTO), c.attesoDal);
        EXPECT_EQ(std::memcmp(ctx_->datiBusta.inizioPeriodoRetribuito,
                              pds::posto(ctx_.busta(), bu::BU_DATA_EVENTO), 4),
                  0);
    }
}

// A company whose attendance module records timetable resumptions: the month's resumption gives
// its note, and its dates only to a payslip without leave dates of its own.
TEST_F(PeriodoAspettativa, RipresaDelMeseQuandoMancanoLeDate) {
    kal::testing::creaArchivio("ripres", "/usr/pag/0001/ripres");
    std::string r(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
    pds::setLettera(r, rp::RP_TIPO, 'R');
    pds::setIntero(r, rp::RP_ANNO, 2024);
    pds::setIntero(r, rp::RP_MESE, 3);
    pds::setIntero(r, rp::RP_DIPENDENTE, 12);
    pds::setData(r, rp::RP_INIZIO_ASPETTATIVA, giorno(3, 4));
    pds::setData(r, rp::RP_FINE_ASPETTATIVA, giorno(3, 8));
    pds::setTesto(r, rp::RP_NOTE_ASPETTATIVA, "ASPETT. NON RET");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/ripres", r), 0);

    // Without the company's option the resumption is not read.
    EXPECT_EQ(fnPeriodoAspettativaBusta(ctx_.get()), 0);
    EXPECT_EQ(finestra.vistoInizio, 0);

    pds::setLettera(ctx_->recordDitta, pds::ditte::DT_RIPRESE_ORARIO, 'S');
    EXPECT_EQ(fnPeriodoAspettativaBusta(ctx_.get()), 0);
    EXPECT_EQ(finestra.vistoInizio, giorno(3, 4));
    EXPECT_EQ(finestra.vistoFine, giorno(3, 8));
    EXPECT_EQ(pds::testo(ctx_.busta(), bu::BU_NOTE_ASPETTATIVA), "ASPETT. NON RET");
    EXPECT_EQ(pds::testo(sbuste_.data(), pds::sbuste::SB_NOTE_ASPETTATIVA), "ASPETT. NON RET");

    // The employee's own leave wins over the resumption's dates.
    aspettativa(giorno(3, 10), giorno(3, 20));
    periodo(0, 0);
    EXPECT_EQ(fnPeriodoAspettativaBusta(ctx_.get()), 0);
    EXPECT_EQ(finestra.vistoInizio, giorno(3, 10));
    EXPECT_EQ(finestra.vistoFine, giorno(3, 20));
}

// The host's correction reaches the context; an answer of 0 or less stops the payslip, and the
// context still holds what the host left.
TEST_F(PeriodoAspettativa, CorrezioneERifiutoDelHost) {
    aspettativa(giorno(3, 10), giorno(3, 20));
    finestra.correzioneInizio = giorno(3, 12);
    struct Caso {
        int32_t risposta;
        int esito;
    };
    for (const Caso& c : {Caso{1, 0}, Caso{5, 0}, Caso{0, 1}, Caso{-1, 1}}) {
        SCOPED_TRACE(c.risposta);
        finestra.risposta = c.risposta;
        periodo(0, 0);
        EXPECT_EQ(fnPeriodoAspettativaBusta(ctx_.get()), c.esito);
        EXPECT_EQ(std::memcmp(ctx_->datiBusta.inizioPeriodoRetribuito,
                              pds::posto(ctx_.busta(), bu::BU_DATA_EVENTO), 4),
                  0);
        EXPECT_EQ(pds::data(ctx_.busta(), bu::BU_DATA_EVENTO), giorno(3, 12));
        EXPECT_EQ(std::memcmp(ctx_->datiBusta.finePeriodoRetribuito,
                              pds::posto(ctx_.busta(), bu::BU_DATA_EVENTO_2), 4),
                  0);
    }
}

}  // namespace
}  // namespace kal::payslip
