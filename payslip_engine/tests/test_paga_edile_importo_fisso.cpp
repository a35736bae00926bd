// The building contract's pay of a building worker paid a fixed amount, in the reference pay of
// the wage supplement: a half-timer on her own 86.5 monthly hours ('I'), whose building contract
// record gives an hourly pay of 12.60 and no hourly option, is measured at 12.60 x 86.5 =
// 1,089.90, above the 1,075.00 of her fixed pay (2,150.00 / 173 x 86.5), which it replaces. No
// supplementary amount is needed for that pay, and no ex-holiday row stands on the payslip.

#include <gtest/gtest.h>

#include "payslip_engine/retribuzione_riferimento_cig.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace tc = pds::tabco;
using testing::dec;
using testing::importo;

TEST(PagaEdileImportoFisso, DISABLED_PagaOrariaEdileSulleOreProprieDelPartTime) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    prova::Contesto ctx;
    char* dip = ctx->anagraficaDipendente;
    pds::setLettera(dip, di::DIP_CLASSE_ORARIO, '3');
    pds::setLettera(dip, di::DIP_1452, 'S');
    pds::setLettera(dip, di::DIP_TIPO_PART_TIME, 'I');
    pds::setDec(dip, di::DIP_305, dec("86.5"));
    pds::setDec(dip, di::DIP_ORE_TEMPO_PIENO, dec("173"));
    pds::setIntero(dip, di::DIP_TABELLA_MINIMI, 3);
    char* busta = ctx.busta();
    pds::setLettera(busta, bu::BU_GENERE, 'B');
    pds::setData(busta, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
    pds::setData(busta, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
    pds::Record edile(tc::tracciato);
    edile.setTesto(tc::TC_TIPO, "4");
    edile.setIntero(tc::TC_CONTRATTO_NUMERO, 3);
    edile.setTesto(tc::TC_LIVELLO, "M");
    edile.setDec(tc::TC_PAGA_ORARIA, dec("12.60"));
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", edile.immagine()), 0);
    char* lavoro = ctx->datiNuovoConguaglio;
    pds::setDec(lavoro, ab::AB_NC_RETRIBUZIONE_TEORICA, dec("1075"));

    EXPECT_EQ(sbRetribuzioneRiferimentoEdili(ctx.get(), ctx->recordDitta, dip, busta, lavoro), 1);
    EXPECT_EQ(importo(lavoro, ab::AB_NC_RETRIBUZIONE_TEORICA), "1089.90");
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
