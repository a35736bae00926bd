// The separate taxation of a notice indemnity (PREAV) of 1,000.00 at a TFR rate of 23 %, with the
// employee's 9.19 % INPS withholding taken off its taxable base, part of it given back at the
// reduced rate, or the part above the month's contribution ceiling charged at 9.19 %.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/tassazione_altre_indennita_tfr.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "payslip_engine/valori_modulo.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace sb = pds::sbuste;
namespace f = prova::rcb;
using testing::dec;
using testing::importo;

TEST(TassazioneAltreIndennitaTFR, PreavvisoTassatoSeparatamente) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    valoriModulo().flagValuta = 1;
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    testing::creaArchivio("dinps", "/usr/pag/base/dinps");
    pds::Record t(pds::dinps::tracciato);
    t.setTesto(pds::dinps::DI_TIPO, "A");
    t.setIntero(pds::dinps::DI_ANNO, 2024);
    pds::setDec(t.dati(), pds::dinps::DI_COPPIA_B, dec("5000"), 0);
    pds::setDec(t.dati(), pds::dinps::DI_ALIQUOTA_BUSTA, dec("9.19"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/dinps", t.immagine()), 0);

    struct Caso {
        const char* nome;
        char previdenziale;       // the row's contribution subjection
        const char* ridotta;      // payslip 1412: base at the reduced rate
        const char* datiInps;     // payslip 370: the month's contribution limit in use
        const char* imponibile;   // the month's INPS base
        const char* baseTassata;  // SBuste 234 after the step
        const char* ritenuta;     // SBuste 241
    };
    // 1,000.00 less 91.90: 908.10 at 23 % is 208.86. The reduced-rate base gives the 91.90 back:
    // 1,000.00 taxed, 230.00. With 4,600.00 of base the month's ceiling of 5,000.00 is passed by
    // 600.00, charged 55.14: 852.96 taxed, 196.18. A row outside contributions is taxed whole.
    for (const Caso& c : {
             Caso{"soggetta", '1', "0", "0", "4600", "0.00", "208.86"},
             Caso{"aliquota ridotta", '1', "2000", "0", "4600", "91.90", "230.00"},
             Caso{"oltre il massimale", '1', "0", "1", "4600", "-55.14", "196.18"},
             Caso{"non soggetta", '0', "0", "1", "4600", "0.00", "230.00"},
         }) {
        SCOPED_TRACE(c.nome);
        prova::Contesto ctx;
        std::vector<char> sbuste(4096, '\0');
        ctx->datiSBuste = sbuste.data();
        pds::setLettera(sbuste.data(), sb::SB_STATO_ALTRE_INDENNITA_TFR, 'S');
        dec("9.19").salva(ctx->valutazione.aliquotaContributiva, 7);
        dec("0").salva(ctx->valutazione.riduzioneAliquotaContributiva, 7);
        char* b = ctx.busta();
        pds::setIntero(b, bu::BU_ANNO_FISCALE, 2024);
        pds::setDec(b, bu::BU_ECCEDENZA_MASSIMALE_VOCI, dec(c.ridotta));
        pds::setDec(b, bu::BU_IMPORTO_DATI_INPS, dec(c.datiInps));
        pds::setDec(b, bu::BU_IMPONIBILE_CONTRIBUTI, dec(c.imponibile));
        prova::riga(ctx.get(), 0, 'C', 1, "PAGBAS");
        prova::riga(ctx.get(), 1, 'C', 700, "PREAV ");
        char* r = ctx->righeCausali[1];
        pds::setDec(r, f::RCB_IMPORTO, dec("1000"));
        pds::setLettera(r, f::RCB_CODICE_PREVIDENZIALE, c.previdenziale);
        pds::setLettera(r, f::RCB_CODICE_FISCALE, '6');
        pds::setDec(r, f::RCB_VALORE_165, dec("23"));
        sbTassazioneAltreIndennitaTFR(ctx.get());
        EXPECT_EQ(importo(sbuste.data(), sb::SB_IMPONIBILE_ALTRE_INDENNITA_TFR), c.baseTassata);
        EXPECT_EQ(importo(sbuste.data(), sb::SB_RITENUTA_ALTRE_INDENNITA_TFR), c.ritenuta);
    }
    valoriModulo().flagValuta = 0;
}

}  // namespace
}  // namespace kal::payslip
