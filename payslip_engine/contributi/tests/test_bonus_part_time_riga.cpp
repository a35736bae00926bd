// The BONUSP row of a subsidised part-time worker: the employer's IVS rate on the share of the
// full-time pay not worked, in proportion to the days up to a termination or to the end of the
// period within the month.

#include <gtest/gtest.h>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/bonus_part_time_riga.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace rcb = pds::riga_causale_busta;
namespace da = pds::dipa;
namespace di = pds::dip;
using core::Dec;
using core::numeroGiorno;
using testing::dec;

TEST(BonusPartTimeRiga, ContributoIvsDatorialeSullaQuotaNonLavorata) {
    // March 2024 (31 days), monthly pay 2,000.00, total IVS rate 33.00 entered for the employee
    // and his own 9.19 %: the employer's 23.81 % on the share of the full time he does not work.
    struct Caso {
        const char* nome;
        const char* partTime;  // master 628
        const char* ore;       // master 305 (with 173 full-time hours)
        const char* aliquotaDipendente;
        const char* pagaRiferimento;
        int32_t cessazione;
        int32_t finePeriodo;
        const char* atteso;
        const char* percentualeCassaEdile = nullptr;  // a building worker's fund table
    } casi[] = {
        {"meta tempo", "50", "0", "9.19", "0", 0, 0, "238.10"},
        {"9,49 vale 9,19", "50", "0", "9.49", "0", 0, 0, "238.10"},
        // 104 / 173 hours = 60.12 %: 2,000.00 x 39.88 % x 23.81 % = 189.91.
        {"dalle ore", "0", "104", "9.19", "0", 0, 0, "189.91"},
        {"paga di riferimento", "50", "0", "9.19", "2200.00", 0, 0, "261.91"},
        // Leaving on the 20th: 2,000.00 / 31 x 20 = 1,290.32 at 50 % and 23.81 %.
        {"cessazione il 20", "50", "0", "9.19", "0", numeroGiorno(2024, 3, 20), 0, "153.61"},
        // The pension-age requirement met on the 15th ends the period.
        {"fine periodo il 15", "50", "0", "9.19", "0", 0, numeroGiorno(2024, 3, 15), "115.21"},
        // A termination on the last day pays the whole month.
        {"cessazione il 31", "50", "0", "9.19", "0", numeroGiorno(2024, 3, 31), 0, "238.10"},
        // A building worker: the pay carries the fund's 4.95 % of annual rests, 2,099.00 at
        // 50 % and 23.81 % = 249.89.
        {"cassa edile", "50", "0", "9.19", "0", 0, 0, "249.89", "4.95"},
        // Leaving on the 20th: 2,099.00 / 31 x 20 = 1,354.19 at 50 % and 23.81 % = 161.22.
        {"cassa edile e cessazione il 20", "50", "0", "9.19", "0", numeroGiorno(2024, 3, 20), 0,
         "161.22", "4.95"},
    };
    valoriModulo().flagValuta = 1;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::Contesto ctx;
        char* a = ctx->anagraficaDipendente;
        char* s = ctx->datiSupplementariDipendente;
        char* b = ctx.busta();
        pds::setDec(b, bu::BU_RETRIBUZIONE_MENSILE, dec("2000.00"));
        pds::setDec(b, bu::BU_ALIQUOTA, dec(c.aliquotaDipendente));
        pds::setData(b, bu::BU_DATA_CESSAZIONE, c.cessazione);
        pds::setDec(a, di::DIP_PERCENTUALE_PART_TIME, dec(c.partTime));
        pds::setDec(a, di::DIP_ORE_MENSILI_PROPRIE, dec(c.ore));
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setDec(s, da::DA_ALIQUOTA_IVS, dec("33.00"));
        pds::setDec(s, da::DA_BASE_MENSILE, dec(c.pagaRiferimento));
        pds::setData(s, da::DA_FINE_RAPPORTO, c.finePeriodo);
        if (c.percentualeCassaEdile != nullptr) {
            pds::setIntero(b, bu::BU_CODICE_CASSA_EDILE, 1);
            dec(c.percentualeCassaEdile).salva(ctx->tabelle.cassaEdile.percentualeAggiuntiva, 7);
        }
        prova::riga(ctx.get(), 0, 'C', 10700, "BONUSP");
        sbCalcolaBonusPartTime(ctx.get(), a, s, b, ctx->datiNuovoConguaglio, 0);
        const char* r = ctx->righeCausali[0];
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).testo(2), c.atteso);
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO).testo(2), c.atteso);
    }
    valoriModulo().flagValuta = 0;
}

TEST(BonusPartTimeRiga, SenzaAliquotaDatorialeLaRigaVa) {
    // A total rate below the employee's own leaves no employer rate: the row is removed (the
    // valuation closes the gap).
    prova::Contesto ctx;
    char* b = ctx.busta();
    pds::setDec(b, bu::BU_RETRIBUZIONE_MENSILE, dec("2000.00"));
    pds::setDec(b, bu::BU_ALIQUOTA, dec("9.19"));
    pds::setDec(ctx->anagraficaDipendente, di::DIP_PERCENTUALE_PART_TIME, dec("50"));
    pds::setDec(ctx->datiSupplementariDipendente, da::DA_ALIQUOTA_IVS, dec("9.00"));
    prova::riga(ctx.get(), 0, 'C', 10700, "BONUSP");
    prova::riga(ctx.get(), 1, 'C', 10001, "VOCE  ");
    sbCalcolaBonusPartTime(ctx.get(), ctx->anagraficaDipendente, ctx->datiSupplementariDipendente,
                           b, ctx->datiNuovoConguaglio, 0);
    EXPECT_EQ(codiceRiga(ctx.get(), 0), 0);
    EXPECT_EQ(codiceRiga(ctx.get(), 1), 10001);
}

}  // namespace
}  // namespace kal::payslip
