// The exported query of the minimum table with an hourly amount: found under its name, it answers
// as the engine's routine does.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/ferie/riposo_compensativo.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace tc = pds::tabco;

TEST(EsportazioniRichieste, TabellaMinimaleConImportoOrario) {
    testing::RadiceTemporanea radice;
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    // Minimum table 12 pays an hourly amount of 9.50; table 13 none.
    for (const auto& [codice, orario] : {std::pair{12, "9.50"}, std::pair{13, "0"}}) {
        std::string r(2048, ' ');
        pds::setLettera(r.data(), tc::TC_TIPO, '4');
        pds::setIntero(r.data(), tc::TC_CONTRATTO_NUMERO, codice);
        pds::setLettera(r.data(), tc::TC_LIVELLO, 'M');
        pds::setDec(r.data(), tc::TC_MINIMO_ORARIO, *core::Dec::daTesto(orario));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", r), 0);
    }
    using Routine = int32_t (*)(int32_t);
    const auto esportata =
        reinterpret_cast<Routine>(trovaEsportazione("fnTabellaMinimaleConImportoOrarioW32"));
    ASSERT_NE(esportata, nullptr);
    for (const int codice : {12, 13, 14}) {
        EXPECT_EQ(esportata(codice), fnTabellaMinimaleConImportoOrario(codice)) << codice;
    }
    EXPECT_EQ(esportata(12), -1);
    EXPECT_EQ(esportata(13), 0);
}

}  // namespace
}  // namespace kal::payslip
