// The contract contribution rows at the end of the contract's items: the rows the sources just
// added are known by their definitions, so a classified employee loses his COCONT rows and an
// hourly COCONT row of another takes the month's hours.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "payslip_engine/causali/causali_tainqcoe.hpp"
#include "payslip_engine/causali/personalizzazione_righe.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/tainqcoe.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace tq = pds::tainqcoe;
namespace f = prova::rcb;

// Rows as the automatic sources leave them: code, letter and values, no personalisation.
void rigaNuda(CalcoloBustaContext* ctx, int n, int codice) {
    // The shared helper writes a complete row, then its name and unit are blanked, so the name and
    // hours checked later can only come from the functions under test.
    prova::riga(ctx, n, 'C', codice);
    pds::setTesto(riga(ctx, n), f::RCB_PERSONALIZZAZIONE, "");
    pds::setLettera(riga(ctx, n), f::RCB_UNITA, ' ');
}

// Each test starts with three bare rows, codes 30, 9 and 31: an hourly and a monthly COCONT row
// around a STRAOR row that must survive. The dipf archive is created empty, so the employee counts
// as unclassified until a test writes his record.
class ContributoContratto : public ::testing::Test {
  protected:
    ContributoContratto() {
        // This setting is global and outlives the fixture object, so the destructor puts it back
        // to empty for the tests that follow.
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(30, "COCONT", '+', 'H'),
                                  prova::definizione(31, "COCONT", '+', 'M'),
                                  prova::definizione(9, "STRAOR", '+', 'H')});
        const std::string reale = env::percorsoReale(ARCHIVIO_TAINQCOE);
        std::filesystem::create_directories(std::filesystem::path(reale).parent_path());
        const auto chiavi = pds::descrizioniChiavi(tq::tracciato);
        // The build works on the real path, so the parent folder has to exist first. A negative
        // answer means failure, hence the comparison with 0.
        EXPECT_GE(isam::ais_build(reale.c_str(), tq::tracciato.lunghezza, 0, chiavi.data(),
                                  static_cast<int>(chiavi.size()), 'C'),
                  0);
        std::string r(static_cast<std::size_t>(tq::tracciato.lunghezza), '\0');
        pds::setLettera(r, tq::TQ_TIPO, 'A');
        pds::setIntero(r, tq::TQ_CODICE, 5);
        pds::setDec(r, tq::TQ_IMPORTO_MENSILE, testing::dec("1000"));
        EXPECT_EQ(testing::aggiungiRecord(ARCHIVIO_TAINQCOE, r), 0);
        testing::creaArchivio("dipf", "/usr/pag/0001/dipf");
        pds::setDec(ctx.busta(), pds::buste::BU_ORE_LAVORATE, testing::dec("160"));
        rigaNuda(ctx.get(), 0, 30);
        rigaNuda(ctx.get(), 1, 9);
        rigaNuda(ctx.get(), 2, 31);
    }
    ~ContributoContratto() override { env::impostaCartellaCorrente(""); }

    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
};

// The names must be put on the rows before the adjustment, which looks for "COCONT". Row 0, hourly
// by definition 30, then takes the payslip's 160 hours; STRAOR stays between the two COCONT rows
// and the count remains 3.
TEST_F(ContributoContratto, RigheNonClassificatePrendonoLeOre) {
    int righe = 3;
    sbRiportaPersonalizzazioneRighe(ctx.get());
    sbAdeguaRigheCOCONT(ctx.get(), "COCONT", &righe);
    EXPECT_EQ(righe, 3);
    EXPECT_EQ(testing::importo(riga(ctx.get(), 0), f::RCB_ORE), "160.00");
    EXPECT_EQ(pds::testo(riga(ctx.get(), 1), f::RCB_PERSONALIZZAZIONE), "STRAOR");
    EXPECT_EQ(codiceRiga(ctx.get(), 2), 31);
}

// Classification 5 matches code 5 of the coefficients archive. Rows 0 and 2 go, the count falls
// from 3 to 1, and code 9 moves up from row 1 to row 0, leaving row 1 empty.
TEST_F(ContributoContratto, ClassificatoPerdeLeRigheCocont) {
    char dipf[2048] = {};
    pds::setIntero(dipf, pds::dipf::DF_CLASSIFICAZIONE, 5);
    // Required and not just expected: without this record the employee would be unclassified and
    // the rest would test the other case.
    ASSERT_EQ(labor::files::fnLAVAccessoDatiSupplementariDipFDipendentiW32(dipf, 2024, 12, 3, 1),
              0);
    int righe = 3;
    sbRiportaPersonalizzazioneRighe(ctx.get());
    sbAdeguaRigheCOCONT(ctx.get(), "COCONT", &righe);
    EXPECT_EQ(righe, 1);
    EXPECT_EQ(codiceRiga(ctx.get(), 0), 9);
    EXPECT_EQ(codiceRiga(ctx.get(), 1), 0);
}

}  // namespace
}  // namespace kal::payslip
