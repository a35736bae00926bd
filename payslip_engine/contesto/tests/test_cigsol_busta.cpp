// The wage-supplement work archive cigsol: deletion of a payslip's records with and without a
// filter, the ceilings of the new-adjustment data cleared when no wage supplement remains, the
// copy between the company archive and the TEMP copy, and the solidarity items treated as wage
// supplement.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/causale_solidarieta.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/descriptors/record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace cs = pds::cigsol;
using core::Dec;

// SOLFIG counts whatever the flags say, while a SOLID item counts only if the flag picked by its
// sixth character is marked.
TEST(CausaleSolidarieta, EsclusaComeIntegrazione) {
    // Blank means not marked, so the buffer starts as spaces. The flag index is zero-based: index
    // 1 belongs to SOLID2, and SOLID1 and SOLID3 beside it stay at 0.
    std::vector<char> nc(3000, ' ');
    *pds::posto(nc.data(), ab::AB_NC_SOLIDARIETA_ESCLUSA, 1) = 'X';  // SOLID2 marked
    struct Caso {
        const char* codice;
        int atteso;
    };
    const Caso casi[] = {{"SOLFIG", 1}, {"SOLID1", 0}, {"SOLID2", 1},
                         {"SOLID3", 0}, {"SOLID ", 0}, {"CIGOR ", 0}};
    for (const Caso& c : casi)
        EXPECT_EQ(fnCausaleSolidarietaEsclusa(c.codice, nc.data()), c.atteso) << c.codice;
    // Without the adjustment data there are no flags to read: SOLID2 falls back to 0, while
    // SOLFIG, which needs none, still gives 1.
    EXPECT_EQ(fnCausaleSolidarietaEsclusa("SOLID2", nullptr), 0);
    EXPECT_EQ(fnCausaleSolidarietaEsclusa("SOLFIG", nullptr), 1);
}

// Holds one payslip and two archives, the TEMP copy and the company's. The helpers take the key
// from the payslip as it stands at the call, so changing its month or year changes which records
// they reach.
class ArchivioCigsol : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each path must be filled in before its archive is created: 0 asks for the TEMP copy, 1
        // for the company archive.
        ASSERT_GT(fnNuovaCig_SetPathArc(0, temp_), 0);
        ASSERT_EQ(fnCreaArchivioCigsol(temp_), 1);
        ASSERT_GT(fnNuovaCig_SetPathArc(1, ditta_), 0);
        testing::creaArchivio("cigsol", ditta_);
        // Both ceilings start above zero, so a later zero can only come from the code under test.
        pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_MASSIMALE_CIG_INFERIORE,
                    Dec::daIntero(1392));
        pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_FONDO_MASSIMALE_3, Dec::daIntero(1673));
    }
    void scrivi(const char* percorso, int causale, const std::string& codice, char manuale = ' ') {
        pds::Record r(cs::tracciato);
        sbChiaveBusta(ctx_.busta(), r.dati());
        r.setIntero(cs::CS_CAUSALE, causale);
        r.setTesto(cs::CS_PERSONALIZZAZIONE, codice);
        r.setTesto(cs::CS_MANUALE, std::string(1, manuale));
        ASSERT_EQ(testing::aggiungiRecord(percorso, r.immagine()), 0);
    }
    bool esiste(const char* percorso, int causale) {
        return fnLeggiRecordCigsol(percorso, causale, 0, ctx_.busta(), nullptr) == 1;
    }
    // True only when both ceilings are zero; one left standing is enough to make it false.
    bool massimaliAzzerati() {
        return pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_MASSIMALE_CIG_INFERIORE).zero() &&
               pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_FONDO_MASSIMALE_3).zero();
    }

    testing::RadiceTemporanea radice_{true};
    prova::Contesto ctx_;
    char temp_[LUNGHEZZA_PERCORSO];
    char ditta_[LUNGHEZZA_PERCORSO];
};

TEST_F(ArchivioCigsol, LImmissioneConservaIRecordFissatiAMano) {
    scrivi(temp_, 101, "CIGOR ");
    // The 'X' marks the record as fixed by hand, which is what spares it from the deletion that
    // removes 101.
    scrivi(temp_, 102, "CIGST ", 'X');
    EXPECT_EQ(fnCancellaCigSolImmissione(ctx_.get()), 0);
    EXPECT_FALSE(esiste(temp_, 101));
    EXPECT_TRUE(esiste(temp_, 102));
    // A wage-supplement record is left: the ceilings stay.
    EXPECT_FALSE(massimaliAzzerati());
}

TEST_F(ArchivioCigsol, SenzaRecordIMassimaliSonoAzzerati) {
    EXPECT_EQ(fnCancellaCigSolImmissione(ctx_.get()), 0);
    EXPECT_TRUE(massimaliAzzerati());
    // An empty source is no error: the copy returns the number of records copied, here 0.
    EXPECT_EQ(fnCopiaRecordCigsolBusta(ditta_, temp_, ctx_.busta()), 0);
}

TEST_F(ArchivioCigsol, CancellazioneDiUnaCausaleEResidui) {
    struct Caso {
        const char* altro;  // the personalisation of the record that stays
        bool azzerati;
    };
    // A plain solidarity item is no wage supplement; SOLFIG and another CIG item are.
    const Caso casi[] = {{"SOLID1", true}, {"SOLFIG", false}, {"CIGOS ", false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.altro);
        // The framework has already run this once, but a pass may clear the ceilings. Running it
        // again puts back 1392 and 1673; otherwise the SOLFIG case would find the zeros left by
        // SOLID1.
        SetUp();
        scrivi(temp_, 101, "CIGOR ");
        scrivi(temp_, 205, c.altro);
        // Only item 101 is named, so 205 survives, and its code alone decides whether the ceilings
        // are cleared.
        EXPECT_EQ(fnCancellaRecordCigsolBusta(ctx_.get(), temp_, 101, ctx_.busta(),
                                              ctx_->datiNuovoConguaglio, nullptr, nullptr),
                  0);
        EXPECT_FALSE(esiste(temp_, 101));
        EXPECT_TRUE(esiste(temp_, 205));
        EXPECT_EQ(massimaliAzzerati(), c.azzerati);
    }
}

TEST_F(ArchivioCigsol, CopiaDallaDittaEArchivioMancante) {
    scrivi(ditta_, 101, "CIGOR ");
    scrivi(ditta_, 102, "SOLID1");
    EXPECT_EQ(fnCopiaRecordCigsolBusta(ditta_, temp_, ctx_.busta()), 2);
    EXPECT_TRUE(esiste(temp_, 102));
    // Another payslip of the employee is not touched.
    pds::setIntero(ctx_.busta(), pds::buste::BU_MESE, 4);
    // Record 101 was copied under the payslip's former month; the lookup now builds its key with
    // month 4 and finds nothing.
    EXPECT_FALSE(esiste(temp_, 101));

    testing::PromptScriptato prompt;
    // The expected message is set before the call that raises it. An archive that can't be opened
    // gives 1, against 0 for a deletion that went through.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0009/cigsol");
    EXPECT_EQ(fnCancellaRecordCigsolBusta(ctx_.get(), "/usr/pag/0009/cigsol", 0, ctx_.busta(),
                                          nullptr, nullptr, nullptr),
              1);
}

}  // namespace
}  // namespace kal::payslip
