// The amount an advance of the 13th or 14th month is valued on, per month: the pay elements at the
// row's columns (1,900.00 of base pay and 530.00 of cost-of-living allowance, 2,430.00 on a
// contract of 173 hours), brought for a part-timer paid by his own 104 hours to the integrative
// hours of the pay when it accrues monthly.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/mensilita_tfr/importi_mensilita.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace f = prova::rcb;
using testing::dec;

TEST(ImportiAssoggettatiMensilita, OreIntegrativeDelPartTime) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    valoriModulo().flagValuta = 1;
    struct Caso {
        const char* nome;
        const char* personalizzazione;
        char partTime;     // master 1452
        char maturazione;  // the additional pays' accrual mode
        char genere, sottogenere;
        const char* quota;
    };
    // 2,430.00 / 173 = 14.04624 an hour; x 104 hours of the 13th = 1,460.80896, a twelfth 121.73;
    // x 98 hours of the 14th = 1,376.53152, a twelfth 114.71. Otherwise a twelfth of 2,430.00.
    for (const Caso& c : {
             Caso{"anticipo 13a", "ANTTRE", 'S', 'M', 'B', ' ', "121.73"},
             Caso{"anticipo 14a", "ANTQUA", 'S', 'M', 'B', ' ', "114.71"},
             Caso{"busta di 13a", "ANTTRE", 'S', 'M', 'A', 'T', "202.50"},
             Caso{"busta di 14a", "ANTQUA", 'S', 'M', 'A', 'Q', "202.50"},
             Caso{"maturazione non mensile", "ANTTRE", 'S', 'P', 'B', ' ', "202.50"},
             Caso{"tempo pieno", "ANTTRE", ' ', 'M', 'B', ' ', "202.50"},
         }) {
        SCOPED_TRACE(c.nome);
        prova::Contesto ctx;
        char* a = ctx->anagraficaDipendente;
        pds::setLettera(a, di::DIP_FLAG_PART_TIME, c.partTime);
        pds::setDec(a, di::DIP_ORE_MENSILI_PROPRIE, dec("104"));
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setDec(a, di::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, di::DIP_RAPPORTO_TREDICESIMA, dec("104"));
        pds::setDec(a, di::DIP_RAPPORTO_QUATTORDICESIMA, dec("98"));
        ctx->mensilitaAggiuntive.tipoRetribuzione = c.maturazione;
        char* b = ctx.busta();
        pds::setLettera(b, bu::BU_GENERE, c.genere);
        pds::setLettera(b, bu::BU_SOTTOGENERE, c.sottogenere);
        pds::setDec(b, bu::BU_PAGA_BASE, dec("1900"));
        pds::setDec(b, bu::BU_CONTINGENZA, dec("530"));
        prova::riga(ctx.get(), 0, 'C', 70, c.personalizzazione);
        char* r = riga(ctx.get(), 0);
        pds::setLettera(r, f::RCB_UNITA, 'M');
        for (int i = 0; i < 4; ++i)
            pds::setDec(r, f::RCB_PERCENTUALI_PAGA, dec("100"), i);
        char quota[7] = {};
        EXPECT_EQ(fnImportiAssoggettatiCausale(ctx.get(), 0, quota, -1), 0);
        EXPECT_EQ(core::Dec::carica(quota, 7).testo(2), c.quota);
    }
    valoriModulo().flagValuta = 0;
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
