// The rate of separate taxation that the host asks of a payslip: the employee's own rate, the
// first band's rate of the year's tax table, or the payslip's rate drawn from its separate tax.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/interfaccia/interrogazioni_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dz = pds::detraz;
using core::Dec;

Dec dec(const char* testo) {
    return *Dec::daTesto(testo);
}

// The 2024 tax table: 23 % on the first band, up to 28,000.00.
TEST(AliquotaTassazioneSeparata, DallaPersonaDallaTabellaODallaBusta) {
    testing::RadiceTemporanea radice;
    testing::creaArchivio("detraz", "/usr/base/detraz");
    pds::Record tabella(dz::tracciato);
    tabella.setTesto(dz::DZ_TIPO, "I");
    tabella.setIntero(dz::DZ_ANNO, 2024);
    tabella.setDec(dz::DZ_AMPIEZZA, dec("2333.33"));
    tabella.setDec(dz::DZ_ALIQUOTA, dec("23"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", tabella.immagine()), 0);

    struct Caso {
        const char* nome;
        int annoTabella;
        const char* propria;          // the employee's own rate of the header
        const char* redditi;          // each of the two previous years' incomes
        const char* arretrati;        // 978, the arrears taxed apart
        const char* contributi;       // 999, their contributions
        const char* imposta;          // 992, the separate tax
        const char* impostaNegativa;  // 1819, the part of it taken off before
        const char* atteso;
    };
    for (const Caso& c : {
             Caso{"no table year", 0, "0", "0", "0", "0", "0", "0", "0"},
             Caso{"no table of 2023", 2023, "0", "0", "0", "0", "0", "0", "0"},
             Caso{"own rate first", 2024, "27.5", "31000", "5000", "460", "1100", "35", "27.5"},
             Caso{"no previous incomes: first band", 2024, "0", "0", "5000", "460", "1100", "35",
                  "23"},
             // (1,100.00 + 35.00) x 100 / (5,000.00 - 460.00) = 113,500 / 4,540 = 25 %.
             Caso{"the payslip's own rate", 2024, "0", "31000", "5000", "460", "1100", "35", "25"},
             // Arrears all taken by their contributions: no base, no rate.
             Caso{"no net arrears", 2024, "0", "31000", "460", "460", "1100", "35", "0"},
         }) {
        SCOPED_TRACE(c.nome);
        auto ctx = std::make_unique<CalcoloBustaContext>();
        dec(c.propria).salva(ctx->imposta.aliquotaTassazioneSeparata, 7);
        pds::Record busta(bu::tracciato);
        busta.setIntero(bu::BU_ANNO, 2024);
        busta.setIntero(bu::BU_ANNO_RIFERIMENTO_VOCI, c.annoTabella);
        busta.setDec(bu::BU_978, dec(c.arretrati));
        busta.setDec(bu::BU_CONTRIBUTI_TASSAZIONE_SEPARATA, dec(c.contributi));
        busta.setDec(bu::BU_IMPOSTA_SEPARATA, dec(c.imposta));
        busta.setDec(bu::BU_1819, dec(c.impostaNegativa));
        pds::Record anagrafica(dip::tracciato);
        anagrafica.setDec(dip::DIP_REDDITO_ANNO_PRECEDENTE_1, dec(c.redditi));
        anagrafica.setDec(dip::DIP_REDDITO_ANNO_PRECEDENTE_2, dec(c.redditi));
        char aliquota[7];
        Dec{}.salva(aliquota, 7);
        sbAliquotaTassazioneSeparata(ctx.get(), aliquota, busta.dati(), anagrafica.dati());
        EXPECT_EQ(Dec::carica(aliquota, 7), dec(c.atteso));
    }
}

}  // namespace
}  // namespace kal::payslip
