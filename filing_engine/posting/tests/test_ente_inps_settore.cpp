// Whether a payslip's sector counts the INPS ("0001") among its bodies.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/ente_inps_settore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

// The test files two sector records and one employee, then asks fnEsisteEnteCodice0001 about
// payslips that differ only in their sector. A sector on the payslip is looked up directly; when
// it is 0, the sector of the employee decides.
TEST(EnteInpsSettore, CodiceDelSettoreODelDipendente) {
    testing::RadiceTemporanea radice{false};
    testing::PromptScriptato prompt;
    for (const char* c : {"/usr/pag/0001", "/usr/pag/base"})
        radice.cartellaDati(c);
    kal::testing::creaArchivio("tabae", "/usr/pag/base/tabae");
    kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
    // The lookup below gets a null pointer and the payslip, with no path or company number, so the
    // company folder has to be set first. A failure here ends the test.
    ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
    // Sector 3 has the INPS as its third body, sector 4 only other bodies.
    for (auto [settore, ente] : {std::pair{3, "0001"}, {4, "0007"}})
        kal::testing::aggiungiRecord("/usr/pag/base/tabae",
                                     testing::CostruttoreRecord("tabae")
                                         .testo("TB_TIPO", "A")
                                         .intero("TB_SETTORE", settore)
                                         .testo("TB_CODICE_ENTE_MAPPATO", "0009", 0)
                                         .testo("TB_CODICE_ENTE_MAPPATO", ente, 2)
                                         .dati());
    std::string d(2048, '\0');
    namespace dp = pds::dip;
    // The employee carries the same number 7 and year 2022 as the payslips, which ties the two
    // together. Sector 3 is the one that has the INPS.
    pds::setTesto(d.data(), dp::DIP_TIPO, "A");
    pds::setIntero(d.data(), dp::DIP_NUMERO, 7);
    pds::setIntero(d.data(), dp::DIP_ANNO, 2022);
    pds::setIntero(d.data(), dp::DIP_SETTORE, 3);
    kal::testing::aggiungiRecord("/usr/pag/0001/dip", d);

    // Sectors 3 and 4 give 1 and 0 from their own records. Sector 9 has no record and gives 0,
    // without falling back on the employee. Sector 0 takes the employee's sector 3 and gives 1.
    struct Caso {
        int settoreBusta;
        int atteso;
    } const casi[] = {{3, 1}, {4, 0}, {9, 0}, {0, 1}};
    for (const Caso& c : casi) {
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", 2022)
                            .intero("BU_DIPENDENTE", 7)
                            .intero("BU_MESE", 10)
                            .intero("BU_SETTORE", c.settoreBusta)
                            .dati();
        EXPECT_EQ(fnEsisteEnteCodice0001(nullptr, b.data()), c.atteso) << c.settoreBusta;
    }
}

}  // namespace
}  // namespace kal::filing
