// The contribution base an exemption of a payslip is computed on.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/imponibile_esonero.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;

// Sector 7 names body "0001" third; the payslip's other data hold 300 as that body's base and
// 900 as the first body's.
class ImponibileEsonero : public FixturePaghe {
  protected:
    // Maps body "0001" for sector 7 at index 2 of the mapped codes. No row exists for any other
    // sector, so sector 8 in the cases below stands for one that names no body.
    void SetUp() override {
        FixturePaghe::SetUp();
        testing::creaArchivio("tabae", "/usr/pag/base/tabae");
        testing::creaArchivio("abuste", "abuste");
        aggiungiRecord("/usr/pag/base/tabae", CostruttoreRecord("tabae")
                                                  .testo("TB_TIPO", "A")
                                                  .intero("TB_SETTORE", 7)
                                                  .testo("TB_CODICE_ENTE_MAPPATO", "0001", 2)
                                                  .dati());
    }
    // Runs the calculation for one payslip and returns the result as text with two decimals. The
    // three possible bases come in as parameters: the payslip's own, that of body "0001" and the
    // 1202 amount used as a last resort.
    std::string base(const char* imponibile, int settore, const char* ente, const char* b1202) {
        std::string b = busta(2023, 5, 7, 'B')
                            .decimale("BU_IMPONIBILE_CONTRIBUTI", imponibile)
                            .intero("BU_SETTORE", settore)
                            .dati();
        namespace ab = pds::abuste;
        namespace bu = pds::buste;
        pds::setTesto(b.data(), bu::BU_IMPONIBILE_1202, prova::dec7(b1202));
        std::string d(2048, '\0');
        pds::setTesto(d.data(), ab::AB_TIPO, "D");
        // The payslip's key, from its year to its number.
        std::memcpy(pds::posto(d.data(), ab::AB_ANNO), pds::posto(b.data(), bu::BU_ANNO),
                    bu::BU_NUMERO.fine() - bu::BU_ANNO.offset);
        // Index 0 holds a decoy. Code that took the first base instead of the one at the mapped
        // index 2 would return 900 and not the expected 300.
        pds::setTesto(d.data(), ab::AB_IMPONIBILI_ENTI, prova::dec7("900"), 0);
        pds::setTesto(d.data(), ab::AB_IMPONIBILI_ENTI, prova::dec7(ente), 2);
        // Creating the archive again empties it. The key is the same in all cases, so a record
        // left by an earlier case could otherwise supply its base to the next one.
        testing::creaArchivio("abuste", "abuste");
        aggiungiRecord("abuste", d);
        char uscita[7];
        sbImponibileEsonero(b.data(), uscita);
        return core::Dec::carica(uscita, 7).testo(2);
    }
};

TEST_F(ImponibileEsonero, BaseDellaBustaPoiDellEntePoiAlternativa) {
    struct Caso {
        const char* descrizione;
        const char* imponibile;
        int settore;
        const char* ente;
        const char* atteso;
    };
    // The last resort is 50 throughout. A payslip base of 1500 wins over 300 and 50, and a zero
    // one gives way to the body's 300. With that at zero too the result is 50, and so it is for
    // sector 8, whose 300 cannot be reached without a mapping.
    const Caso casi[] = {
        {"payslip base", "1500", 7, "300", "1500.00"},
        {"base of body 0001", "0", 7, "300", "300.00"},
        {"body 0001 without base", "0", 7, "0", "50.00"},
        {"sector without body 0001", "0", 8, "300", "50.00"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(base(c.imponibile, c.settore, c.ente, "50"), c.atteso) << c.descrizione;
}

}  // namespace
}  // namespace kal::filing
