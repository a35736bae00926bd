// The payslip of the hiring month under the company option that pays it empty: the computed days
// go, the period starts on the first of the month and the calendar counts are to be made again.

#include <gtest/gtest.h>

#include "payslip_engine/interfaccia/busta_mese_assunzione.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;

TEST(BustaMeseAssunzione, SoloConLOpzioneENelMeseDiAssunzione) {
    struct Caso {
        char opzione;
        int meseAssunzione;
        int esito;
    } casi[] = {{'S', 3, -1}, {'S', 2, 0}, {'N', 3, 0}};
    for (const Caso& c : casi) {
        prova::Contesto ctx;
        pds::setLettera(ctx->recordDitta, dt::DT_ORARIO_CALCOLATO, c.opzione);
        char* a = ctx->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2024, c.meseAssunzione, 11));
        pds::setDec(a, dip::DIP_ORE_MENSILI, testing::dec("26"));
        pds::setIntero(ctx.busta(), bu::BU_GIORNI, 15);
        pds::setData(ctx.busta(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 11));
        ctx->giorniCalendario.festivi = 2;
        EXPECT_EQ(fnBustaVuotaMeseSfalsato(ctx.get(), nullptr), c.esito) << c.opzione;
        if (c.esito == 0) {
            EXPECT_EQ(pds::intero(ctx.busta(), bu::BU_GIORNI), 15);
            EXPECT_EQ(ctx->giorniCalendario.festivi, 2);
            continue;
        }
        EXPECT_EQ(pds::intero(ctx.busta(), bu::BU_GIORNI), 0);
        EXPECT_EQ(pds::data(ctx.busta(), bu::BU_PERIODO_INIZIO), core::numeroGiorno(2024, 3, 1));
        EXPECT_EQ(ctx->giorniCalendario.primaAssunzione, 26);
        EXPECT_EQ(ctx->giorniCalendario.dopoCessazione, 26);
        EXPECT_EQ(ctx->giorniCalendario.festivi, -1);
        EXPECT_EQ(ctx->giorniCalendario.giorniR, -1);
    }
}

}  // namespace
}  // namespace kal::payslip
