// The accrual figures and the agricultural position data live in each calculation context: two
// contexts in use at once keep their own, and the set-up of a context starts them afresh.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contributi/posizione_agricola.hpp"
#include "payslip_engine/ferie/maturazioni_contratto.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::payslip {
namespace {

TEST(FigureDelContesto, DueContestiTengonoLeProprie) {
    prova::Contesto primo, secondo;
    testing::dec("26").salva(maturazioniContratto(primo.get()).rateoAnnuoFerie, 7);
    datiPosizioneAgricola(primo.get()).impostati = 1;
    datiPosizioneAgricola(primo.get()).carattere = 'S';
    // Asking for the second context's figures leaves the first's where they are.
    testing::dec("22").salva(maturazioniContratto(secondo.get()).rateoAnnuoFerie, 7);
    EXPECT_EQ(datiPosizioneAgricola(secondo.get()).impostati, 0);
    EXPECT_EQ(core::Dec::carica(maturazioniContratto(primo.get()).rateoAnnuoFerie, 7),
              testing::dec("26"));
    EXPECT_EQ(core::Dec::carica(maturazioniContratto(secondo.get()).rateoAnnuoFerie, 7),
              testing::dec("22"));
    EXPECT_EQ(datiPosizioneAgricola(primo.get()).impostati, 1);
    EXPECT_EQ(datiPosizioneAgricola(primo.get()).carattere, 'S');
    EXPECT_EQ(&maturazioniContratto(primo.get()), &primo->maturazioni);
    EXPECT_EQ(&datiPosizioneAgricola(secondo.get()), &secondo->posizioneAgricola);
}

TEST(FigureDelContesto, LImpostazioneLeRiparteDaCapo) {
    prova::Contesto ctx;
    testing::dec("26").salva(maturazioniContratto(ctx.get()).rateoAnnuoFerie, 7);
    datiPosizioneAgricola(ctx.get()).impostati = 1;
    std::string host(host::DIMENSIONE, '\0');
    sbImpostaParametriContesto(ctx.get(), host.data());
    EXPECT_TRUE(core::Dec::carica(ctx->maturazioni.rateoAnnuoFerie, 7).zero());
    EXPECT_EQ(ctx->posizioneAgricola.impostati, 0);
    EXPECT_EQ(ctx->posizioneAgricola.carattere, ' ');
    EXPECT_EQ(std::string(ctx->posizioneAgricola.testo, 3), "   ");
}

}  // namespace
}  // namespace kal::payslip
