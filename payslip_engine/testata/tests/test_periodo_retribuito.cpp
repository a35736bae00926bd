// The paid period asked of the host: the period the host writes into the payslip comes into the
// context; an answer below 1 stops the payslip.

#include <gtest/gtest.h>

#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/testata/periodo_retribuito.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;

int32_t rispostaHost = 0;
int32_t azioneVista = -1;
// The host's paid-period window: the worker on leave is paid from the 1st to the 15th of March.
int32_t hostPeriodo(char* record, int32_t azione) {
    azioneVista = azione;
    char* busta = pds::posto(record, pds::busta_host::BH_SLOT_BUSTA);
    pds::setLettera(busta, bu::BU_LETTERA_EVENTO, 'P');
    pds::setData(busta, bu::BU_DATA_EVENTO, core::numeroGiorno(2024, 3, 1));
    pds::setData(busta, bu::BU_DATA_EVENTO_2, core::numeroGiorno(2024, 3, 15));
    return rispostaHost;
}

TEST(PeriodoRetribuito, PeriodoDalHostNelContesto) {
    prova::Contesto ctx;
    BustaHostCallback callback = &hostPeriodo;
    ctx->callbackHost = core::registraHandle(&callback);
    struct Caso {
        int32_t risposta;
        int esito;
    };
    for (const Caso& c : {Caso{1, 0}, Caso{0, 1}, Caso{-1, 1}}) {
        SCOPED_TRACE(c.risposta);
        rispostaHost = c.risposta;
        azioneVista = -1;
        ctx->datiBusta.segnoPeriodoRetribuito = ' ';
        EXPECT_EQ(fnChiediPeriodoRetribuito(ctx.get()), c.esito);
        EXPECT_EQ(azioneVista, 7);
        if (c.esito == 0) {
            EXPECT_EQ(ctx->datiBusta.segnoPeriodoRetribuito, 'P');
            EXPECT_EQ(std::memcmp(ctx->datiBusta.inizioPeriodoRetribuito,
                                  pds::posto(ctx.busta(), bu::BU_DATA_EVENTO), 4),
                      0);
            EXPECT_EQ(pds::data(ctx.busta(), bu::BU_DATA_EVENTO_2),
                      core::numeroGiorno(2024, 3, 15));
        } else {
            EXPECT_EQ(ctx->datiBusta.segnoPeriodoRetribuito, ' ');
        }
    }
    core::rilasciaHandle(ctx->callbackHost);
}

}  // namespace
}  // namespace kal::payslip
