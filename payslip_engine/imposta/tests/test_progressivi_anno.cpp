// The year's progressive figures of the adjustment loaded into the calculation context: the
// previous year's for its recomputation and for a leaver's first adjustment in the deferred month,
// the payslip's year's for the second; the previous year has no previous December's days and no
// 406 withholdings of its own, and a reopened payslip (calculation mode 1) leaves out the 938
// withholdings and, for the payslip's year, the previous December.

#include <gtest/gtest.h>

#include <vector>

#include "payslip_engine/imposta/progressivi_anno.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace nu = pds::numerica;
namespace lf = labor::files;
using testing::dec;

constexpr int DIPENDENTE = 12;

// The employee's card of a year: days, tax withheld (153 and 938), the 406 withholdings and the
// previous December's days, taxable income and tax.
void scheda(int anno, int giorni, const char* ritenute, const char* ritenute938,
            const char* imponibileDicembre, const char* ritenuteDicembre) {
    std::vector<char> n(2048, '\0');
    pds::setIntero(n.data(), nu::NU_SECONDO_CONTEGGIO, giorni);
    pds::setIntero(n.data(), nu::NU_CONTATORE_1329, 31);
    pds::setDec(n.data(), nu::NU_IMPONIBILE_FISCALE, dec(anno == 2023 ? "30000.00" : "2500.00"));
    pds::setDec(n.data(), nu::NU_RITENUTE_IRPEF, dec(ritenute));
    pds::setDec(n.data(), nu::NU_RITENUTE_938, dec(ritenute938));
    pds::setDec(n.data(), nu::NU_RITENUTE_406, dec("35.00"));
    pds::setDec(n.data(), nu::NU_IMPONIBILE_DICEMBRE_PRECEDENTE, dec(imponibileDicembre));
    pds::setDec(n.data(), nu::NU_RITENUTE_DICEMBRE_PRECEDENTE, dec(ritenuteDicembre));
    ASSERT_EQ(lf::fnLAVAccessoNumericaDipendentiW32(n.data(), anno, DIPENDENTE, 3, 0), 0);
    std::vector<char> d(2048, '\0');
    ASSERT_EQ(lf::fnLAVAccessoAltriDatiDipendentiW32(d.data(), anno, DIPENDENTE, 3, 0), 0);
}

TEST(ProgressiviAnno, AnnoPrecedenteEAnnoDellaBusta) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    for (const char* a : {"dip", "dipa", "dipd", "dipprec"})
        testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    // 2023: a clerk's whole year (365 days, 6,900.00 withheld and 120.00 more at 938), and the
    // December 2022 not adjusted then (2,100.00 of income, 483.00 of tax); 2024: January.
    scheda(2023, 365, "6900.00", "120.00", "2100.00", "483.00");
    scheda(2024, 31, "575.00", "0", "2300.00", "529.00");
    std::vector<char> s(2048, '\0');
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipendentiW32(s.data(), 2023, DIPENDENTE, 3, 0), 0);

    struct Caso {
        const char* nome;
        int anno;
        int modo;
        const char* ritenute;
        int giorniDicembre;
        const char* ritenute406;
        const char* imponibileDicembre;
        const char* ritenuteDicembre;
    };
    const Caso casi[] = {
        // 6,900.00 + 120.00 = 7,020.00.
        {"anno precedente", 2023, 0, "7020.00", 0, "0.00", "2100.00", "483.00"},
        {"anno precedente, busta riaperta", 2023, 1, "6900.00", 0, "0.00", "2100.00", "483.00"},
        {"anno della busta", 2024, 0, "575.00", 31, "35.00", "2300.00", "529.00"},
        {"anno della busta, busta riaperta", 2024, 1, "575.00", 0, "35.00", "0.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::Contesto ctx;
        pds::setIntero(ctx.busta(), bu::BU_ANNO, 2024);
        pds::setIntero(ctx.busta(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(ctx->anagraficaDipendente, dip::DIP_ANNO, 2024);
        pds::setIntero(ctx->anagraficaDipendente, dip::DIP_NUMERO, DIPENDENTE);
        ctx->tipoConguaglio = c.modo;
        ASSERT_EQ(fnCaricaProgressiviAnno(ctx.get(), c.anno), 0);
        const ProgressiviConguaglio p = fnProgressiviConguaglio(ctx.get(), nullptr);
        EXPECT_EQ(p.giorniAnno, c.anno == 2023 ? 365 : 31);
        EXPECT_EQ(p.imponibileFiscale.testo(2), c.anno == 2023 ? "30000.00" : "2500.00");
        EXPECT_EQ(p.ritenuteAnno.testo(2), c.ritenute);
        EXPECT_EQ(p.giorniDicembrePrecedente, c.giorniDicembre);
        EXPECT_EQ(p.ritenute406.testo(2), c.ritenute406);
        EXPECT_EQ(p.imponibileDicembrePrecedente.testo(2), c.imponibileDicembre);
        EXPECT_EQ(p.ritenuteDicembrePrecedente.testo(2), c.ritenuteDicembre);
    }

    // A previous year without supplementary data: the figures stay cleared, the year's days
    // as they were.
    prova::Contesto ctx;
    pds::setIntero(ctx.busta(), bu::BU_ANNO, 2024);
    pds::setIntero(ctx.busta(), bu::BU_DIPENDENTE, DIPENDENTE);
    pds::setIntero(ctx->anagraficaDipendente, dip::DIP_ANNO, 2024);
    pds::setIntero(ctx->anagraficaDipendente, dip::DIP_NUMERO, DIPENDENTE);
    ASSERT_EQ(fnCaricaProgressiviAnno(ctx.get(), 2024), 0);
    scheda(2022, 200, "4000.00", "0", "0", "0");
    EXPECT_EQ(fnCaricaProgressiviAnno(ctx.get(), 2022), 1);
    const ProgressiviConguaglio p = fnProgressiviConguaglio(ctx.get(), nullptr);
    EXPECT_EQ(p.giorniAnno, 31);
    EXPECT_TRUE(p.ritenuteAnno.zero());
    EXPECT_TRUE(p.imponibileFiscale.zero());
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
