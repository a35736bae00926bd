// The additional pays' quota over a number of months and the hourly quota that a wage-supplement
// hour carries of the 13th and 14th month pays, for a clerk of a March 2024 payslip.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/mensilita_tfr/quota_oraria_mensilita.hpp"
#include "payslip_engine/mensilita_tfr/rateo_mensilita_aggiuntiva.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace dt = pds::ditte;
using core::Dec;
using testing::dec;

void scrivi(char* valore7, const Dec& d) {
    d.salva(valore7, 7);
}

// A clerk of 173 monthly hours and 26 days: pay 1,798.00 and cost-of-living allowance 350.00,
// 2,148.00 a month, 12.50 an hour and 86.50 a day on the payslip; the company pays the 13th in
// December, the 14th in June (accrual year July to June) and the 15th; the 16th is not paid.
class QuotaOrariaMensilita : public ::testing::Test {
  protected:
    QuotaOrariaMensilita() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        char* d = ctx->recordDitta;
        for (const pds::Campo* c :
             {&dt::DT_TREDICESIMA, &dt::DT_QUATTORDICESIMA, &dt::DT_QUINDICESIMA})
            pds::setLettera(d, *c, 'S');
        pds::setIntero(d, dt::DT_FINE_MATURAZIONE_13, 12);
        pds::setIntero(d, dt::DT_FINE_MATURAZIONE_14, 6);
        char* a = ctx->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, a);
        for (const pds::Campo* c : {&di::DIP_TREDICESIMA, &di::DIP_QUATTORDICESIMA,
                                    &di::DIP_QUINDICESIMA, &di::DIP_SEDICESIMA})
            pds::setLettera(a, *c, 'S');
        pds::setLettera(a, di::DIP_TIPO_TREDICESIMA, 'M');
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setDec(a, di::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, di::DIP_ORE_GIORNALIERE, dec("8"));
        char* b = ctx.busta();
        pds::setDec(b, bu::BU_PAGA_BASE, dec("1798"));
        pds::setDec(b, bu::BU_CONTINGENZA, dec("350"));
        pds::setDec(b, bu::BU_RETRIBUZIONE_MENSILE, dec("2148"));
        pds::setDec(b, bu::BU_PAGA_ORARIA, dec("12.50"));
        pds::setDec(b, bu::BU_PAGA_GIORNALIERA, dec("86.50"));
        // The progressives of the year: two months of the 13th (January, February), eight of the
        // 14th (July to February).
        MensilitaAggiuntiveContesto& m = ctx->mensilitaAggiuntive;
        m.progressiviCaricati = 1;
        m.mesiTempoPieno[0] = 2;
        m.mesiTempoPieno[1] = 8;
    }
    ~QuotaOrariaMensilita() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }

    testing::RadiceTemporanea radice{true};
    prova::Contesto ctx;
};

// The quota of the months: the month's base in the employee's pay unit, times the months, over 12;
// a pay the company or the employee does not have leaves the result as it was.
TEST_F(QuotaOrariaMensilita, RateoPerUnitaDiPaga) {
    struct Caso {
        const char* nome;
        int tipo;
        int mesi;
        char unita;
        int esito;
        const char* quota;  // "-" left as it was
    };
    const Caso casi[] = {
        // 2,148.00 x 5 / 12 = 895.00
        {"13^ mensile", 0, 5, 'M', 0, "895.00000"},
        // 12.50 x 173 hours = 2,162.50 x 6 / 12 = 1,081.25
        {"14^ oraria", 1, 6, 'H', 0, "1081.25000"},
        // 86.50 x 26 days = 2,249.00 x 12 / 12
        {"13^ giornaliera", 0, 12, 'G', 0, "2249.00000"},
        // The 15th on the fixed elements 2,148.00 x 12 / 12.
        {"15^", 2, 12, 'M', 0, "2148.00000"},
        // The company does not pay the 16th, which answers as the 15th.
        {"16^ non pagata", 3, 12, 'M', 2, "-"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setLettera(ctx->anagraficaDipendente, di::DIP_TIPO_TREDICESIMA, c.unita);
        char quota[7];
        scrivi(quota, dec("-1"));
        EXPECT_EQ(
            fnRateoMensilitaAggiuntiva(ctx.get(), quota, c.mesi, c.tipo, ctx->anagraficaDipendente,
                                       ctx->recordDitta, ctx->altriDatiBusta),
            c.esito);
        EXPECT_EQ(Dec::carica(quota, 7).testo(5), c.esito == 0 ? c.quota : "-1.00000");
    }
    // An employee without the 14th.
    pds::setLettera(ctx->anagraficaDipendente, di::DIP_QUATTORDICESIMA, 'N');
    char quota[7];
    scrivi(quota, dec("-1"));
    EXPECT_EQ(fnRateoMensilitaAggiuntiva(ctx.get(), quota, 6, 1, ctx->anagraficaDipendente,
                                         ctx->recordDitta, ctx->altriDatiBusta),
              1);
    EXPECT_EQ(Dec::carica(quota, 7).testo(2), "-1.00");
}

// The hourly quota: the fixed elements of the months of the accrual year over those months' share
// of the year's hours, in whole hours, to the cent.
TEST_F(QuotaOrariaMensilita, QuotaOrariaDeiMesiDellAnno) {
    struct Caso {
        const char* nome;
        int tipo;
        int oreAnnue;
        int giornoCessazione;  // of March 2024, 0 none
        int mesiMaturati;
        const char* quota;
    };
    const Caso casi[] = {
        // 13th: 2 months accrued + March to December 10 = 12: 2,148.00 / 2,000 = 1.074 -> 1.07.
        {"13^ intero anno", 0, 2000, 0, 2, "1.07"},
        // 14th: 8 months accrued + March to June 4 = 12, the same 1.07.
        {"14^ anno luglio-giugno", 1, 2000, 0, 2, "1.07"},
        // A part-timer at 50%: 1,000 hours a year, 2,148.00 / 1,000 = 2.148 -> 2.15.
        {"part-time", 0, 1000, 0, 2, "2.15"},
        // Leaving on 20 March: the 2 months and March (the 15th or later) = 3:
        // 2,148.00 x 3 / 12 = 537.00 over 3 x 2,000 / 12 = 500 hours = 1.074 -> 1.07.
        {"cessato dopo il 15", 0, 2000, 20, 2, "1.07"},
        // Leaving on 14 March: 2 months, 358.00 over 333 hours (333.3 cut) = 1.07508 -> 1.08.
        {"cessato prima del 15", 0, 2000, 14, 2, "1.08"},
        // Nothing accrued, leaving on 20 March: 1 month, 179.00 over 166 hours = 1.07831 -> 1.08.
        {"solo il mese di cessazione", 0, 2000, 20, 0, "1.08"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ctx->mensilitaAggiuntive.mesiTempoPieno[0] = c.mesiMaturati;
        pds::setData(ctx.busta(), bu::BU_DATA_CESSAZIONE,
                     c.giornoCessazione == 0 ? 0 : core::numeroGiorno(2024, 3, c.giornoCessazione));
        char quota[7];
        scrivi(quota, dec("-1"));
        fnQuotaOrariaMensilitaAggiuntiva(ctx.get(), c.tipo, ctx->altriDatiBusta, quota, c.oreAnnue,
                                         48);
        EXPECT_EQ(Dec::carica(quota, 7).testo(5), std::string(c.quota) + "000");
    }
}

// No months to spread the pay over give no quota; the 15th and 16th have no hourly quota here, and
// a pay the employee does not have gives none.
TEST_F(QuotaOrariaMensilita, SenzaMesiOSenzaMensilita) {
    char quota[7];
    // Nothing accrued and leaving on 10 March: no months, no hours.
    ctx->mensilitaAggiuntive.mesiTempoPieno[0] = 0;
    pds::setData(ctx.busta(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 3, 10));
    scrivi(quota, dec("-1"));
    fnQuotaOrariaMensilitaAggiuntiva(ctx.get(), 0, ctx->altriDatiBusta, quota, 2000, 48);
    EXPECT_TRUE(Dec::carica(quota, 7).zero());
    pds::setData(ctx.busta(), bu::BU_DATA_CESSAZIONE, 0);
    for (int tipo : {2, 3}) {
        scrivi(quota, dec("-1"));
        fnQuotaOrariaMensilitaAggiuntiva(ctx.get(), tipo, ctx->altriDatiBusta, quota, 2000, 48);
        EXPECT_EQ(Dec::carica(quota, 7).testo(2), "-1.00") << tipo;
    }
    pds::setLettera(ctx->anagraficaDipendente, di::DIP_TREDICESIMA, 'N');
    scrivi(quota, dec("-1"));
    fnQuotaOrariaMensilitaAggiuntiva(ctx.get(), 0, ctx->altriDatiBusta, quota, 2000, 48);
    EXPECT_TRUE(Dec::carica(quota, 7).zero());
}

}  // namespace
}  // namespace kal::payslip
