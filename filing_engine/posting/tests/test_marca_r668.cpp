// The R668 marking after the employees: the contribution type "T1" for the workers of the month
// whose pay record carries the reduction or who have an R668 posting.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/marca_r668.hpp"
#include "filing_engine/posting/posta_voce_codice.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using namespace prova;
namespace mt = pds::mtele;

// The same for all the workers, so that only the tax code and the month tell the records apart.
constexpr const char* POSIZIONE = "1234567890";

// Workers are added to the archives first, postings are made for some of them, and then one run of
// the marking is checked by reading the contribution type back.
class MarcaR668 : public ::testing::Test {
  protected:
    MarcaR668() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"mtele", "tele_r", "tele_da", "tele_rv", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        // A second archive with the tele_rv layout, placed under the temporary home and not in the
        // company folder.
        kal::testing::creaArchivio("tele_rv", radice.home() + "/telrvtmp");
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        pds::setIntero(par.data(), pds::parametri::PAR_DIPENDENTE, 7);
        // Has to exist before posta() is used, since the marking finds the posted codes there. The
        // destructor removes it while the temporary root is still present.
        fnCreaArchivioCodiciPostati();
    }
    ~MarcaR668() override { sbCancellaArchivioCodiciPostati(); }

    // The code R668 in the code table, posted among the worker's coded items.
    static void definisciR668() {
        namespace cd = pds::codm10;
        std::string r(512, ' ');
        pds::setTesto(r.data(), cd::CDM_CODICE, "R668");
        for (const pds::Campo* f :
             {&cd::CDM_FLAG_LAVORATORI, &cd::CDM_FLAG_IMPONIBILE, &cd::CDM_FLAG_IMPORTO})
            pds::setTesto(r.data(), *f, "X");
        pds::setIntero(r.data(), cd::CDM_SEZIONE, 124);
        // An ASSERT in a helper ends only the helper, not the test that called it; it also
        // requires a void function, so lavoratore(), which returns a record, uses EXPECT.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
    }
    // A worker's declaration of the month and, unless `riduzione` is null, his pay record with
    // that reduction amount.
    static std::string lavoratore(const char* codice, int mese, const char* riduzione) {
        std::string m = recordTele("mtele", "DC", 2024, mese, POSIZIONE, codice);
        // The known starting value: a worker who is not marked must still show "00" after the run.
        pds::setTesto(m.data(), mt::MTDTIPCON, "00");
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", m), 0);
        // Null and "0" are different cases: null leaves the worker without a pay record, "0" gives
        // him one with no reduction.
        if (riduzione != nullptr) {
            std::string r = recordTele("tele_r", "RC", 2024, mese, POSIZIONE, codice, 1, 1, 0);
            pds::setDec(r.data(), pds::tele_r::TR_949, kal::testing::dec(riduzione));
            EXPECT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_r", r), 0);
        }
        return m;
    }
    // Scans the whole archive for tax code and month together, since the same worker may have
    // declarations for more than one month.
    static std::string tipo(const char* codice, int mese) {
        isam::ArchivioAperto a("/usr/lav/0001/mtele", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            if (pds::testo(r.data(), mt::MT_LAVORATORE) == codice &&
                pds::intero(r.data(), mt::MT_MESE) == mese)
                return std::string(pds::testo(r.data(), mt::MTDTIPCON));
        // Differs from both "00" and "T1", so a record that is not found fails either expectation.
        return "?";
    }
    void posta(const std::string& mtele) {
        std::string busta(2048, ' ');
        pds::setTesto(busta.data(), pds::buste::BU_GENERE, "C");
        // The temporary returned by dec7 lives until the end of this statement, so its pointer is
        // valid throughout the call but must not be kept after it.
        sbPostaVoceCodiceImporti(par.data(), mtele.data(), busta.data(), nullptr, "R668", nullptr,
                                 dec7("-50.00").data(), nullptr);
    }

    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    // Initialised before the constructor body runs, which then adds the employee number.
    std::string par = parametri(2024, 3);
};

TEST_F(MarcaR668, RiduzioneOPostaDelCodiceDelMese) {
    // Comes before the postings, which need the code in the table.
    definisciR668();
    lavoratore("RSSMRA80A01H501U", 3, "25.00");         // the reduction: marked
    posta(lavoratore("BNCNNA85B41H501V", 3, "0"));      // the posting: marked
    lavoratore("VRDLCU75C03H501U", 3, "0");             // neither
    // Posted but without a pay record, this worker stays at "00": a posting alone is not enough.
    posta(lavoratore("NRELGU70A01H501A", 3, nullptr));  // no pay record
    // Same worker and same reduction as the first one, but for February: his March record is
    // marked and this one is not, so the run is limited to the month in the parameters.
    lavoratore("RSSMRA80A01H501U", 2, "25.00");         // another month
    sbMarcaRecordR668(par.data());
    EXPECT_EQ(tipo("RSSMRA80A01H501U", 3), "T1");
    EXPECT_EQ(tipo("BNCNNA85B41H501V", 3), "T1");
    EXPECT_EQ(tipo("VRDLCU75C03H501U", 3), "00");
    EXPECT_EQ(tipo("NRELGU70A01H501A", 3), "00");
    EXPECT_EQ(tipo("RSSMRA80A01H501U", 2), "00");
}

// Without the code in the table only the pay record's reduction counts.
TEST_F(MarcaR668, CodiceNonDefinitoSoloLaRiduzione) {
    // The constructor leaves codm10 without records and definisciR668() is not called, so the run
    // must cope with an empty code table and still mark the first worker.
    lavoratore("RSSMRA80A01H501U", 3, "25.00");
    lavoratore("VRDLCU75C03H501U", 3, "0");
    sbMarcaRecordR668(par.data());
    EXPECT_EQ(tipo("RSSMRA80A01H501U", 3), "T1");
    EXPECT_EQ(tipo("VRDLCU75C03H501U", 3), "00");
}

}  // namespace
}  // namespace kal::filing
