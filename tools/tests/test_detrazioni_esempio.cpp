// The sample installation's 2024 deductions, on the deduction table's 2024 record beside the
// income brackets written before them.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/modelli.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/perca.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/svc4.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/detrazioni_2024.hpp"
#include "tools/generatore/archivi.hpp"

namespace {

using namespace kal;
namespace dz = pds::detraz;

TEST(DetrazioniEsempio, Detrazioni2024SulRecordDegliScaglioni) {
    kal::testing::RadiceTemporanea radice;
    ASSERT_EQ(pds::generaModelli(env::radiceDati()), 0);
    // The year's record as the payroll tables write it: the income brackets only.
    pds::Record scaglioni(dz::tracciato);
    scaglioni.setTesto(dz::DZ_TIPO, "I");
    scaglioni.setIntero(dz::DZ_ANNO, 2024);
    scaglioni.setDec(dz::DZ_ALIQUOTA, core::Dec::daIntero(35), 1);
    ASSERT_EQ(generatore::scriviArchivio("/usr/base/detraz", dz::tracciato, {scaglioni}), 0);
    ASSERT_EQ(generatore::scriviArchivio("/usr/pag/base/causa", pds::causa::tracciato, {}), 0);
    ASSERT_EQ(generatore::scriviArchivio("/usr/pag/base/perca", pds::perca::tracciato, {}), 0);
    ASSERT_EQ(strumenti::scriviDetrazioni2024(), 0);
    // The supplementary treatment's item: a tax item ('3') paid outside every base.
    std::string voce(static_cast<std::size_t>(pds::causa::tracciato.lunghezza), '\0');
    ASSERT_EQ(labor::svc4::LeggiArchivioLire_Euro(strumenti::CODICE_TRATTAMENTO_INTEGRATIVO, 0, ' ',
                                                  "/usr/pag/base/causa", voce.data(), 0),
              1);
    EXPECT_EQ(pds::testo(voce.data(), pds::causa::CA_CLASSE), "CUNIRP");
    EXPECT_EQ(pds::lettera(voce.data(), pds::causa::CA_SEGNO), '+');
    EXPECT_EQ(pds::lettera(voce.data(), pds::causa::CA_CATEGORIA), '3');
    EXPECT_EQ(pds::lettera(voce.data(), pds::causa::CA_CODICE_FISCALE), '0');
    std::string t(static_cast<std::size_t>(dz::tracciato.lunghezza), '\0');
    ASSERT_EQ(labor::svc4::LeggiArchivioLire_Euro(2024, 0, 'I', "/usr/base/detraz", t.data(), 0),
              1);
    const auto valore = [&](const pds::Campo& c, int i = 0) {
        return pds::dec(t.data(), c, i).testo(2);
    };
    EXPECT_EQ(valore(dz::DZ_ALIQUOTA, 1), "35.00");  // the brackets are still there
    EXPECT_EQ(valore(dz::DZ_LAVORO_MINIMA), "1955.00");
    EXPECT_EQ(valore(dz::DZ_LAVORO_BASE), "1910.00");
    EXPECT_EQ(valore(dz::DZ_LAVORO_AGGIUNTIVA), "1190.00");
    EXPECT_EQ(valore(dz::DZ_LAVORO_LIMITE, 2), "50000.00");
    EXPECT_EQ(valore(dz::DZ_ULTERIORE_DETRAZIONE), "65.00");
    EXPECT_EQ(valore(dz::DZ_CONIUGE_LIMITE, 2), "80000.00");
    EXPECT_EQ(valore(dz::DZ_CONIUGE_CORRETTIVO, 2), "30.00");
    EXPECT_EQ(valore(dz::DZ_FIGLI_BASE), "950.00");
    EXPECT_EQ(valore(dz::DZ_FIGLI_MINORE_3_ANNI), "0.00");
    EXPECT_EQ(valore(dz::DZ_ALTRI_BASE), "750.00");
}

}  // namespace
