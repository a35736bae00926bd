// The month's ex-holidays on the payslip's other data: accrual from the STFIG rows, the taken
// quantity charged to the earlier residue first, and a second calculation of the same payslip.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/ferie/ex_festivita_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
using testing::dec;

// 32 hours of ex-holidays a year (four suppressed holidays of 8 hours), two months accrued by
// March, 8 hours left from 2023; the month's STFIG row accrues a twelfth.
TEST(ExFestivita, MeseDelleExFestivita) {
    struct Caso {
        const char* nome;
        char genere;
        bool annuale;
        const char* goduto;  // taken in the month
        // residue of earlier years, taken from it, accrued, taken in the year, residue
        const char* attesi[5];
    };
    for (const Caso& c : {
             Caso{"nessun godimento",
                  'B',
                  false,
                  "0",
                  {"8.000", "0.000", "8.001", "0.000", "8.001"}},
             Caso{"busta aggiuntiva",
                  'A',
                  false,
                  "0",
                  {"8.000", "0.000", "5.334", "0.000", "5.334"}},
             Caso{"maturazione annua",
                  'B',
                  true,
                  "0",
                  {"8.000", "0.000", "5.334", "0.000", "5.334"}},
             Caso{"oltre il residuo precedente",
                  'B',
                  false,
                  "10",
                  {"0.000", "8.000", "8.001", "2.000", "6.001"}},
             Caso{"entro il residuo precedente",
                  'B',
                  false,
                  "4",
                  {"4.000", "4.000", "8.001", "0.000", "8.001"}},
         }) {
        SCOPED_TRACE(c.nome);
        prova::Contesto ctx;
        pds::setLettera(ctx.busta(), bu::BU_GENERE, c.genere);
        prova::riga(ctx.get(), 0, 'C', 310, "STFIG ");
        pds::setDec(ctx->righeCausali[0], prova::rcb::RCB_ORE, dec("2.667"));
        char* altri = ctx->altriDatiBusta;
        pds::setDec(altri, ab::AB_ORE_RIPOSO_COMPENSATIVO, dec("8"));
        pds::setDec(altri, ab::AB_EX_FESTIVITA_MATURATO, dec("5.334"));
        pds::setDec(altri, ab::AB_ORE_RIPOSO_COMPENSATIVO_2, dec("5.334"));
        pds::setDec(altri, ab::AB_ORE_BANCA_ORE, dec(c.goduto));
        // A second calculation starts again from the balances carried in.
        for (int volta = 0; volta < 2; ++volta) {
            sbMaturazioneExFestivitaMese(ctx.get(), altri, c.annuale);
            const pds::Campo* campi[5] = {
                &ab::AB_ORE_RIPOSO_COMPENSATIVO, &ab::AB_EX_FESTIVITA_GODUTO_PRECEDENTE,
                &ab::AB_EX_FESTIVITA_MATURATO, &ab::AB_EX_FESTIVITA_GODUTO_ANNO,
                &ab::AB_ORE_RIPOSO_COMPENSATIVO_2};
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(pds::dec(altri, *campi[i]).testo(3), c.attesi[i]) << campi[i]->nome;
        }
    }
}

}  // namespace
}  // namespace kal::payslip
