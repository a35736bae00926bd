// The conventional minimum of 1,500.40 as the payslip's contribution base: 677 rounded to the
// whole euro (1,500.00), 684 unrounded; the contribution at 9.19 % less a reduction of 4.19 is
// 5 % of 1,500.40 = 75.02; the qualification's further rate of 1 % gives 15.004.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/minimale_convenzionale_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
using testing::dec;

// One row holds the starting minimum, refusal flag and relief base, then the return value and the
// amounts expected after the call.
struct Caso {
    const char* nome;
    const char* minimo;   // the context's conventional minimum
    char rifiuto;         // payslip 224
    const char* sgravio;  // payslip 670 before
    int esito;
    // Expected amounts as text: b677 is the social security base, b684 the same base unrounded,
    // b698 the contributions base, b1202 and b670 the 1202 and relief bases, b705 the INPS
    // deduction. nc99 is the further contribution, read from the new-adjustment data and not from
    // the payslip.
    const char *b677, *b684, *b698, *b1202, *b670, *b705, *nc99;
};

// Every row starts from a base of 1,300.00, so a result of 1300.00 means the minimum was not
// applied. When it is applied a relief base of 1,200 rises to 1,500.00, but one of zero stays
// zero; when it is refused or absent the call returns 0 and the bases keep their starting values.
TEST(MinimaleConvenzionaleBusta, BasiEContributo) {
    const Caso casi[] = {
        {"minimo applicato", "1500.40", ' ', "1200", 1, "1500.00", "1500.40", "1500.00", "1500.00",
         "1500.00", "75.02", "15.00400"},
        {"base di sgravio nulla resta", "1500.40", ' ', "0", 1, "1500.00", "1500.40", "1500.00",
         "1500.00", "0.00", "75.02", "15.00400"},
        {"la busta rifiuta il minimo", "1500.40", 'S', "1200", 0, "1300.00", "0.00", "0.00", "0.00",
         "1200.00", "0.00", "0.00000"},
        {"nessun minimo", "0", ' ', "1200", 0, "1300.00", "0.00", "0.00", "0.00", "1200.00", "0.00",
         "0.00000"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::RadiceTemporanea radice;
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        std::string qualifica(2048, '\0');
        pds::setLettera(qualifica, pds::tabqu::TQ_TIPO, '2');
        // This code must equal the BU_QUALIFICA set on the payslip below, or the further rate of 1
        // % would not be found.
        pds::setIntero(qualifica, pds::tabqu::TQ_CODICE, 2);
        pds::setDec(qualifica.data(), pds::tabqu::TQ_ALIQUOTA_ULTERIORE_2013, dec("1"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica), 0);
        // The currency flag is shared by the whole module, not held in the context, so it is set
        // for the call and put back to 0 right after it.
        valoriModulo().flagValuta = 1;
        prova::Contesto ctx;
        char* b = ctx.busta();
        dec(c.minimo).salva(ctx->contributiInps.minimaleMensile, 7);
        dec("4.19").salva(ctx->valutazione.riduzioneAliquotaContributiva, 7);
        pds::setIntero(b, bu::BU_QUALIFICA, 2);
        pds::setLettera(b, bu::BU_SENZA_MINIMALE, c.rifiuto);
        pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE, dec("1300"));
        pds::setDec(b, bu::BU_BASE_SGRAVIO, dec(c.sgravio));
        // The reduction of 4.19 saved above is taken off this rate: 9.19 - 4.19 = 5, and 5 % of
        // 1,500.40 is 75.02. On the rounded base it would be 75.00, so the figure also shows which
        // base is used.
        pds::setDec(b, bu::BU_ALIQUOTA, dec("9.19"));
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        EXPECT_EQ(fnMinimaleConvenzionaleBusta(ctx.get(), ctx->altriDatiBusta), c.esito);
        valoriModulo().flagValuta = 0;
        EXPECT_EQ(pds::dec(b, bu::BU_IMPONIBILE_PREVIDENZIALE).testo(2), c.b677);
        EXPECT_EQ(pds::dec(b, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO).testo(2), c.b684);
        EXPECT_EQ(pds::dec(b, bu::BU_IMPONIBILE_CONTRIBUTI).testo(2), c.b698);
        EXPECT_EQ(pds::dec(b, bu::BU_IMPONIBILE_1202).testo(2), c.b1202);
        EXPECT_EQ(pds::dec(b, bu::BU_BASE_SGRAVIO).testo(2), c.b670);
        EXPECT_EQ(pds::dec(b, bu::BU_RITENUTE_INPS).testo(2), c.b705);
        // Five decimals are needed here: at two, 15.004 would read 15.00, the same as 1 % of the
        // rounded base.
        EXPECT_EQ(
            pds::dec(ctx->datiNuovoConguaglio, pds::abuste::AB_NC_CONTRIBUTO_ULTERIORE_QUALIFICA)
                .testo(5),
            c.nc99);
    }
}

}  // namespace
}  // namespace kal::payslip
