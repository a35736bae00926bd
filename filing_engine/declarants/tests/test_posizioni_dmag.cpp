// The agricultural company records of kind "M" (before and after the workers, with the position
// filter and without overwriting at the company's end step) and the labour-registry worker of an
// agricultural position.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/passo_posizioni.hpp"
#include "filing_engine/declarants/posizioni_dmag.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using kal::testing::CostruttoreRecord;
using kal::testing::dec;
namespace at = pds::atele;
namespace mt = pds::mtele;
namespace pa = pds::posagr;

// SetUp creates atele and posagr by these paths, while mtele lies in a numbered company folder and
// is not named there, so creaArchiviAzienda has to provide it before recordMC can append.
constexpr const char* ATELE = "/usr/lav/base/atele";
constexpr const char* MTELE = "/usr/lav/0001/mtele";
constexpr const char* POSAGR = "/usr/lav/base/posagr";

// Removes one record so that a test can see whether the routine writes it again. The result is the
// open error if the archive does not open, otherwise the delete's own code, so 0 means the record
// is gone.
int cancella(const std::string& percorso, const std::string& record) {
    const int fd = isam::isamoo(percorso.c_str(), 'u', 'm');
    if (fd < 0) return isam::get_iserrno();
    // The code is held in rc so that the archive is closed whether or not the delete succeeds.
    const int rc = isam::isamdr(fd, record.data());
    isam::isamcl(fd);
    return rc;
}

// Gives both tests a temporary data root holding one company, three agricultural positions and the
// company's archives. Position 1 has INPS code 0111111111, position 2 has 0222222222 and position
// 3 has ten blanks. The tests call the production routines and then read the archives back from
// disk.
class PosizioniDmag : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/base", "/usr/base", "/usr/lav/0001", "/usr/pag/base"})
            radice_.cartellaDati(c);
        prova::aggiungiAzienda(prova::AZIENDA, "AZIENDA AGRICOLA", "VERDI");
        kal::testing::creaArchivio("atele", ATELE);
        kal::testing::creaArchivio("posagr", POSAGR);
        prova::creaArchiviAzienda(prova::AZIENDA);
        // Position 3 is a real row with a blank INPS code, which tests the skip on the code itself
        // rather than on an absent position.
        for (auto [numero, codice] : {std::pair{1, "0111111111"}, std::pair{2, "0222222222"},
                                      std::pair{3, "          "}}) {
            std::string p = CostruttoreRecord("posagr").dati();
            pds::setTesto(p.data(), pa::PA_TIPO, "A");
            pds::setIntero(p.data(), pa::PA_DITTA, prova::AZIENDA);
            pds::setIntero(p.data(), pa::PA_POSIZIONE, numero);
            pds::setTesto(p.data(), pa::PA_POSIZIONE_INPS, codice);
            // This value must come back as '3' in AT_DMAG_CODICE_306 of the company's record.
            pds::setTesto(p.data(), pa::PA_CODICE_57, "3");
            kal::testing::aggiungiRecord(POSAGR, p);
        }
        ditta_ = CostruttoreRecord("ditte").dati();
        // The flag is set on the in-memory company record handed to the routine, and comes back as
        // 'S' in AT_DMAG_TESORERIA.
        pds::setTesto(ditta_.data(), pds::ditte::DT_FONDO_TESORERIA, "S");
    }

    // Rereads the archive at each call, so a vector taken earlier does not follow later writes.
    // The tests index the result and rely on 0111111111 coming before 0222222222.
    std::vector<std::string> recordM() const {
        std::vector<std::string> esito;
        for (const std::string& r : prova::tutti(ATELE))
            if (pds::lettera(r.data(), at::AT_CATEGORIA) == 'M') esito.push_back(r);
        return esito;
    }
    // A worker's "MC" record of March 2024 with its FISLAF amount.
    static void recordMC(const char* posizione, const char* lavoratore, int progressivo,
                         char manodopera, const char* fislaf) {
        std::string r = prova::recordTele("mtele", "MC", 2024, 3, posizione, lavoratore,
                                          progressivo);
        pds::setLettera(r.data(), mt::DMAGD_TIPMAN, manodopera);
        pds::setDec(r.data(), mt::DMAGD_FISLAF, dec(fislaf));
        // A failed ASSERT leaves just this helper, so the calling test would run on without the
        // record.
        ASSERT_EQ(kal::testing::aggiungiRecord(MTELE, r), 0);
    }

    // Declared first, the temporary root is built before the other members and destroyed after
    // them.
    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    std::string ditta_;
};

// Runs the company record through its life: created in phase 2, completed in phase 3, added again
// without overwriting, then limited to one position. The steps share one archive, so their order
// matters.
TEST_F(PosizioniDmag, FasiDelRecordAziendaleEFiltro) {
    std::string p = prova::parametri(2024, 3, 'M');
    ASSERT_EQ(fnScriviRecordAteleDmag(p.data(), ditta_.data(), POSAGR, 2, 1), 0);
    auto m = recordM();
    // The position without an INPS position gets no record.
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(pds::testo(m[0].data(), at::AT_POSIZIONE), "0111111111");
    EXPECT_EQ(pds::lettera(m[0].data(), at::AT_EMENS), 'S');
    EXPECT_EQ(pds::lettera(m[0].data(), at::AT_DMAG_CODICE_306), '3');
    EXPECT_EQ(pds::lettera(m[0].data(), at::AT_DMAG_TESORERIA), 'S');

    // Phase 3: the OTD and OTI records of one worker count him once; the FISLAF amounts add up.
    recordMC("0111111111", "BNQBKF94T76E712S", 1, '1', "12.50");
    // Same worker and position as the record before, with progressive 2 and the other labour type:
    // it must add its amount but not another worker.
    recordMC("0111111111", "BNQBKF94T76E712S", 2, '2', "7.50");
    recordMC("0111111111", "NRTPNR08L14O064H", 1, '2', "0");
    recordMC("0222222222", "VRUJKD45J65A134V", 1, '1', "3");
    ASSERT_EQ(fnScriviRecordAteleDmag(p.data(), ditta_.data(), POSAGR, 3, 1), 0);
    m = recordM();
    ASSERT_EQ(m.size(), 2u);
    // Three records name two distinct workers, so the count is 2, while the amount is 12.50 + 7.50
    // + 0 = 20.00.
    EXPECT_EQ(pds::intero(m[0].data(), at::ATDANUMLAV), 2);
    EXPECT_EQ(pds::dec(m[0].data(), at::AT_DMAG_IMPORTO), dec("20"));
    EXPECT_EQ(pds::lettera(m[0].data(), at::AT_DMAG_CODICE_306), '3');  // phase 2's field kept
    EXPECT_EQ(pds::intero(m[1].data(), at::ATDANUMLAV), 1);

    // The company's end step adds a missing record and leaves a written one as it is.
    const std::string scritto = m[1];
    ASSERT_EQ(cancella(ATELE, m[0]), 0);
    ASSERT_EQ(fnScriviRecordAteleDmag(p.data(), ditta_.data(), POSAGR, 2, 0), 0);
    m = recordM();
    ASSERT_EQ(m.size(), 2u);
    // The MC records are still in mtele, yet the count is 0: phase 2 builds the record without
    // counting workers, which phase 3 does.
    EXPECT_EQ(pds::intero(m[0].data(), at::ATDANUMLAV), 0);
    EXPECT_EQ(m[1], scritto);

    // With a position filter only that position's record is written.
    for (const std::string& r : recordM()) ASSERT_EQ(cancella(ATELE, r), 0);
    p = prova::parametri(2024, 3, 'M', 0, "0222222222");
    ASSERT_EQ(fnScriviRecordAteleDmag(p.data(), ditta_.data(), POSAGR, 2, 1), 0);
    m = recordM();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(pds::testo(m[0].data(), at::AT_POSIZIONE), "0222222222");
}

// Three registry workers cover the position lookup: 1 is in posagr, 0 means none, and 9 matches no
// row written by SetUp.
TEST_F(PosizioniDmag, LavoratoreDelRegistroSullaPosizioneAgricola) {
    for (auto [numero, codice, posizione] :
         {std::tuple{1, "BNQBKF94T76E712S", 1}, std::tuple{2, "NRTPNR08L14O064H", 0},
          std::tuple{3, "VRUJKD45J65A134V", 9}}) {
        CostruttoreRecord r("lavdip");
        r.testo("LV_TIPO", "A")
            .intero("LV_NUMERO", numero)
            .testo("LV_COGNOME", "BIANCHI")
            .testo("LV_NOME", "LUCA")
            .testo("LV_CODICE_LAVORATORE", codice)
            .intero("LV_POSIZIONE_AGRICOLA", posizione)
            .testo("LV_DICHIARATO", "S", 5);
        kal::testing::aggiungiRecord("/usr/lav/0001/lavdip", r.dati());
    }
    std::string p = prova::parametri(2024, 3, 'M');
    std::string lavditte(2048, ' ');
    ASSERT_EQ(fnCalcolaLavoratoriRegistroLav(p.data(), lavditte.data(), 'M', nullptr, 0), 0);
    // Only the worker whose position exists gets his record; none without a position.
    const auto r = prova::tutti(MTELE);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(pds::testo(r[0].data(), mt::MT_TIPO), "MC");
    // The registry holds position number 1; the record carries that position's INPS code, here and
    // in DMAGD_CIDA.
    EXPECT_EQ(pds::testo(r[0].data(), mt::MT_POSIZIONE), "0111111111");
    EXPECT_EQ(pds::testo(r[0].data(), mt::MT_LAVORATORE), "BNQBKF94T76E712S");
    EXPECT_EQ(pds::intero(r[0].data(), mt::MT_PROGRESSIVO), 1);
    EXPECT_EQ(pds::intero(r[0].data(), mt::DMAGD_CODICE_DIPENDENTE), 1);
    EXPECT_EQ(pds::testo(r[0].data(), mt::DMAGD_CIDA), "0111111111");
    EXPECT_EQ(pds::lettera(r[0].data(), mt::DMAGD_TIPDIC), 'P');
    EXPECT_EQ(pds::lettera(r[0].data(), mt::DMAGD_INVIATO_MC), 'N');
    // Seven raw bytes are compared, so the blanks in the fourth and seventh places are checked
    // too.
    EXPECT_EQ(std::string(pds::posto(r[0].data(), mt::MT_INDICATORI_SEZIONE), 7), "SSS SS ");
    // A second pass keeps the record.
    ASSERT_EQ(fnCalcolaLavoratoriRegistroLav(p.data(), lavditte.data(), 'M', nullptr, 0), 0);
    // The count stays 1, so a repeated run does not add the same worker under a further
    // progressive.
    EXPECT_EQ(prova::tutti(MTELE).size(), 1u);
}

}  // namespace
}  // namespace kal::filing
