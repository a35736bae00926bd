// The 13th and 14th month accruals that an old-regime CIG row carries, within the 2024 hourly
// ceiling: the monthly ceiling of 1,392.89 over 173 hours gives 8.05139 an hour.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/cig/netto_vecchia_cig.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace di = pds::dip;
using core::Dec;
using testing::dec;

QuoteVecchiaCig quote(const char* paga, const char* q13, const char* q14, const char* perc) {
    QuoteVecchiaCig q;
    q.quotaOraria[0] = dec(q13);
    q.quotaOraria[1] = dec(q14);
    q.sommaQuote = dec(q13) + dec(q14);
    q.massimaleOrario = dec("8.05139");
    q.pagaOrariaContrattuale = dec(paga);
    q.percentualeIntegrazione = dec(perc);
    q.ore = dec("40");
    return q;
}

// Hourly pay and quotas at 80 %, or whole when no percentage is set.
TEST(NettoVecchiaCig, QuotaOrariaSottoIlMassimale) {
    struct Caso {
        const char *paga, *q13, *q14, *perc, *attesa;
    } casi[] = {
        // 10.50 x 80 % = 8.40 reaches the ceiling: nothing is left for the accruals.
        {"10.50", "0.875", "0.875", "80", "0.00000"},
        // 8.00 x 80 % = 6.40, quotas 1.3334 x 80 % = 1.06672: 7.46672 stays below the ceiling,
        // the 13th's quota is 0.6667 x 80 % = 0.53336.
        {"8.00", "0.6667", "0.6667", "80", "0.53336"},
        // 9.00 x 80 % = 7.20 plus 1.20 goes past the ceiling: 8.05139 - 7.20 = 0.85139.
        {"9.00", "0.75", "0.75", "80", "0.85139"},
        // Without a percentage: 7.00 + 1.05139 equals the ceiling, which is not below it, so the
        // quota is the ceiling less the pay, 1.05139 (the same as the quota here).
        {"7.00", "0.52570", "0.52569", "0", "1.05139"},
        // The pay exactly at the ceiling gives nothing.
        {"8.05139", "0.5", "0.5", "0", "0.00000"},
    };
    prova::Contesto ctx;
    for (const Caso& c : casi) {
        Dec q;
        EXPECT_EQ(fnQuotaNettaVecchiaCIG(ctx.get(), quote(c.paga, c.q13, c.q14, c.perc), 0, q), 0);
        EXPECT_EQ(q.testo(5), c.attesa) << c.paga << " " << c.q13 << " " << c.perc;
    }
}

// 40 hours at 0.53336 = 21.3344 into the accruals in deduction and their CIG share, for each pay
// the employee accrues; a call without a row leaves the CIG share; blank flags book nothing.
TEST(NettoVecchiaCig, RateiInDetrazione) {
    struct Caso {
        char f13, f14;
        int riga;
        const char* attesa;  // deduction 13th, 14th | CIG share 13th, 14th
    } casi[] = {
        {'S', 'S', 3, "21.3344 21.3344 | 21.3344 21.3344"},
        {'S', ' ', 3, "21.3344 0.0000 | 21.3344 0.0000"},
        {'S', 'S', -1, "21.3344 21.3344 | 0.0000 0.0000"},
        {' ', ' ', 3, "0.0000 0.0000 | 0.0000 0.0000"},
    };
    for (const Caso& c : casi) {
        prova::Contesto ctx;
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_TREDICESIMA, c.f13);
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_QUATTORDICESIMA, c.f14);
        fnNettoVecchiaCIG(ctx.get(), quote("8.00", "0.6667", "0.6667", "80"), ctx->altriDatiBusta,
                          c.riga);
        const std::string visto =
            pds::dec(ctx->altriDatiBusta, ab::AB_DETRAZIONE_RATEI, 0).testo(4) + " " +
            pds::dec(ctx->altriDatiBusta, ab::AB_DETRAZIONE_RATEI, 1).testo(4) + " | " +
            pds::dec(ctx->datiNuovoConguaglio, ab::AB_NC_DEDUZIONI, 0).testo(4) + " " +
            pds::dec(ctx->datiNuovoConguaglio, ab::AB_NC_DEDUZIONI, 1).testo(4);
        EXPECT_EQ(visto, c.attesa) << c.f13 << c.f14 << " row " << c.riga;
    }
}

}  // namespace
}  // namespace kal::payslip
