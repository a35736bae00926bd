// The wage-supplement amounts of 2020 for the bonus and credit income: which items count, and
// their value within the master's ceilings net of the reduction and of the row amount.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/cig_anno_2020.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace di = pds::dip;
namespace rcb = pds::riga_causale_busta;
using core::Dec;
using testing::dec;

TEST(CigAnno2020, TipiDiEventoECodiciSenzaEvento) {
    for (const char* t : {"56", "60", "64", "80", "99"})
        EXPECT_EQ(fnIsTipoEventoCigEscluso(t), 1) << t;
    for (const char* t : {"55", "65", "79", "10", "", "5"})
        EXPECT_EQ(fnIsTipoEventoCigEscluso(t), 0) << t;
    EXPECT_EQ(fnIsCodiceConorSenzaEventoCig("S121"), 1);
    EXPECT_EQ(fnIsCodiceConorSenzaEventoCig("S120"), 0);
    for (int c : {10439, 10444, 10449, 10451, 10457, 10462})
        EXPECT_EQ(fnIsCausaleConorSenzaEventoCig(c), 1) << c;
    for (int c : {10438, 10445, 10452, 10463})
        EXPECT_EQ(fnIsCausaleConorSenzaEventoCig(c), 0) << c;
}

// A payslip of March 2020 with four rows: CONOR items exempt by item code (hours) and by CONOR
// code (days), one that needs an event it does not have, one whose value goes negative.
TEST(CigAnno2020, VociDellaBustaEntroIMassimali) {
    testing::RadiceTemporanea radice;
    radice.cartellaDati("/usr/pag/base");
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    testing::creaArchivio("causa", "/usr/pag/base/causa");
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    const struct {
        int codice;
        const char* conor;
        char unita;
    } voci[] = {
        {10440, "L000", 'H'}, {10500, "S121", 'G'}, {10600, "X000", 'H'}, {10441, "L000", 'H'}};
    for (const auto& v : voci) {
        pds::Record d = prova::definizione(v.codice, "CONOR ", '+', v.unita);
        pds::setTesto(d.dati(), ca::CA_CODICE_DM10, v.conor);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/causa", d.immagine()), 0);
    }
    prova::Contesto ctx;
    char* b = ctx.busta();
    pds::setIntero(b, bu::BU_ANNO, 2020);
    pds::setDec(b, bu::BU_PAGA_ORARIA, dec("12"));
    pds::setDec(b, bu::BU_PAGA_GIORNALIERA, dec("50"));
    pds::setDec(b, bu::BU_ALIQUOTA, dec("5.84"));
    char* a = ctx->anagraficaDipendente;
    pds::setIntero(a, di::DIP_ANNO, 2020);
    pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("8"));  // hourly ceiling
    pds::setDec(a, di::DIP_ORE_MENSILI, dec("5"));      // daily ceiling
    const struct {
        const char* quantita;
        const char* importo;
    } righe[] = {{"10", "0"}, {"2", "20"}, {"4", "0"}, {"1", "50"}};
    for (int n = 0; n < 4; ++n) {
        prova::riga(ctx.get(), n, 'C', voci[n].codice, "CONOR ");
        pds::setDec(ctx->righeCausali[n], rcb::RCB_ORE, dec(righe[n].quantita));
        pds::setDec(ctx->righeCausali[n], rcb::RCB_IMPORTO, dec(righe[n].importo));
    }
    char totale[7];
    // 12 x 8 = 96 less 5.84 % = 90.3936; 50 x 2 = 100 less 5.84 % less 20 = 74.16; the third has
    // no event; the fourth, 11.2992 less 50, is negative.
    EXPECT_EQ(fnImportiCigAnno2020(ctx.get(), b, ctx->recordDitta, a, totale, 0), 1);
    EXPECT_EQ(Dec::carica(totale, 7).testo(), "164.55360");
    // Another year has none.
    pds::setIntero(a, di::DIP_ANNO, 2021);
    EXPECT_EQ(fnImportiCigAnno2020(ctx.get(), b, ctx->recordDitta, a, totale, 0), 0);
    EXPECT_TRUE(Dec::carica(totale, 7).zero());
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
