// The recovery of the South decontribution of earlier months: the months of 2021 that count,
// the "ACAS" items already declared for a month, and the posting of what is still to recover.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/periodo_recupero_2021.hpp"
#include "filing_engine/employees/recupero_acas.hpp"
#include "filing_engine/employees/totale_acas_mese.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voce_dm10_archivio.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;

// Checks three steps of the recovery: whether a month counts, how much "ACAS" was already declared
// for it, and how the rest is posted. The month check needs just a company record in memory. The
// other two run on a fixture that builds empty archives under a temporary root; the tests fill
// them through small helpers and pass in a declaration record of March 2021. Amounts travel as
// 7-byte decimals, which the tests load back and compare as text with two decimals.
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* ALTRA_POSIZIONE = "9876543210";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

TEST(PeriodoRecupero2021, OpzioneAnnoEMeseDiPartenza) {
    struct Caso {
        char opzione;
        int meseAzienda, mese, anno, atteso;
    };
    // With company month 4, April and December 2021 count but March does not, and May of 2020 or
    // 2022 fails on the year. Option 'N' refuses a month that would otherwise count. A company
    // month of 0 sets no lower limit, so January 2021 counts.
    const Caso casi[] = {
        {'S', 4, 4, 2021, 1}, {'S', 4, 12, 2021, 1}, {'S', 4, 3, 2021, 0}, {'S', 4, 5, 2022, 0},
        {'S', 4, 5, 2020, 0}, {'N', 4, 5, 2021, 0},  {'S', 0, 1, 2021, 1},
    };
    for (const Caso& c : casi) {
        std::string azienda(2048, ' ');
        pds::setTesto(azienda.data(), pds::ditte::DT_RECUPERO_2021, std::string(1, c.opzione));
        pds::setIntero(azienda.data(), pds::ditte::DT_MESE_RECUPERO_2021, c.meseAzienda);
        EXPECT_EQ(fnPeriodoRecupero2021DaMeseAzienda(c.mese, c.anno, azienda.data()), c.atteso)
            << c.opzione << " " << c.meseAzienda << " " << c.mese << "/" << c.anno;
    }
    // A null company record is accepted and gives 0.
    EXPECT_EQ(fnPeriodoRecupero2021DaMeseAzienda(5, 2021, nullptr), 0);
}

class RecuperoDecontribuzione : public ::testing::Test {
  protected:
    RecuperoDecontribuzione() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_rv", "tele_ril", "mtele"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        std::string codice(512, ' ');
        namespace cdm = pds::codm10;
        pds::setTesto(codice.data(), cdm::CDM_CODICE, "ACAS");
        for (const pds::Campo& flag :
             {cdm::CDM_FLAG_LAVORATORI, cdm::CDM_FLAG_IMPONIBILE, cdm::CDM_FLAG_IMPORTO})
            pds::setTesto(codice.data(), flag, "X");
        pds::setIntero(codice.data(), cdm::CDM_SEZIONE, 5);
        // A non-fatal check, because the ASSERT macros of GoogleTest cannot be used in a
        // constructor.
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice), 0);
        pds::setIntero(par.data(), pds::parametri::PAR_DIPENDENTE, 7);
        pds::setIntero(par.data(), pds::parametri::PAR_LAVORO_3, 1);
        fnCreaArchivioCodiciPostati();
    }
    // The destructor body runs before the members are destroyed, so the posted codes are deleted
    // while the temporary root still exists.
    ~RecuperoDecontribuzione() override { sbCancellaArchivioCodiciPostati(); }

    // Year and worker are fixed; month, position and progressive tell the records apart, and an
    // item must repeat all three to belong to one.
    static void dc(int mese, const char* posizione, int progressivo) {
        EXPECT_EQ(aggiungi("/usr/lav/0001/mtele", recordTele("mtele", "DC", 2021, mese, posizione,
                                                             LAVORATORE, progressivo)),
                  0);
    }
    // Writes the item straight into tele_rv, without the posting code, so a test can also store
    // items that have no declaration record.
    static void voce(int mese, const char* posizione, int progressivo, int numero,
                     const char* codice, const char* primo, const char* secondo) {
        std::string r =
            recordTele("tele_rv", "VC", 2021, mese, posizione, LAVORATORE, progressivo, 0, numero);
        pds::setTesto(r.data(), pds::tele_rv::RV_CODICE_V, codice);
        pds::setDec(r.data(), pds::tele_rv::RV_IMPORTO_V, kal::testing::dec(primo));
        pds::setDec(r.data(), pds::tele_rv::RV_IMPORTO_V_2, kal::testing::dec(secondo));
        EXPECT_EQ(aggiungi("/usr/lav/0001/tele_rv", r), 0);
    }

    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    std::string par = parametri(2021, 3);
    // Held in memory and not written to mtele, so it does not count as a declaration record of the
    // month when totals are taken.
    std::string mtele = recordTele("mtele", "DC", 2021, 3, POSIZIONE, LAVORATORE);
};

TEST_F(RecuperoDecontribuzione, TotaliDelleVociACASDiOgniRecordDelMese) {
    dc(1, POSIZIONE, 1);
    dc(1, ALTRA_POSIZIONE, 2);
    voce(1, POSIZIONE, 1, 1, "ACAS", "10.00", "1.00");
    voce(1, POSIZIONE, 1, 2, "DESU", "99.00", "99.00");  // another code
    voce(1, ALTRA_POSIZIONE, 2, 1, "ACAS", "5.50", "0.50");
    voce(1, ALTRA_POSIZIONE, 1, 1, "ACAS", "70.00", "70.00");  // no record of its own
    voce(2, POSIZIONE, 1, 1, "ACAS", "40.00", "4.00");         // another month
    // The first total starts at 100.00 to show that the function adds to what it finds: 100.00 +
    // 10.00 + 5.50 = 115.50, and for the second 0 + 1.00 + 0.50 = 1.50.
    std::string primo = dec7("100.00"), secondo = dec7("0");
    EXPECT_EQ(fnTotaleACASMese(AZIENDA, mtele.data(), 1, 2021, primo.data(), secondo.data()), 1);
    EXPECT_EQ(Dec::carica(primo.data(), 7).testo(2), "115.50");
    EXPECT_EQ(Dec::carica(secondo.data(), 7).testo(2), "1.50");
    // One total only.
    std::string soloSecondo = dec7("0");
    // February has an item of 40.00 and 4.00 but no declaration record, so the result is 0 and the
    // total stays as it was. The null pointer leaves out the first total.
    EXPECT_EQ(fnTotaleACASMese(AZIENDA, mtele.data(), 2, 2021, nullptr, soloSecondo.data()), 0);
    EXPECT_EQ(Dec::carica(soloSecondo.data(), 7).testo(2), "0.00");
}

TEST_F(RecuperoDecontribuzione, SenzaRecordDelMeseNienteDaSommare) {
    voce(1, POSIZIONE, 1, 1, "ACAS", "10.00", "1.00");
    std::string primo = dec7("0");
    // The January item alone is not enough: the declaration records of the month lead to the
    // items, and here there are none.
    EXPECT_EQ(fnTotaleACASMese(AZIENDA, mtele.data(), 1, 2021, primo.data(), nullptr), 0);
    EXPECT_TRUE(Dec::carica(primo.data(), 7).zero());
}

TEST_F(RecuperoDecontribuzione, IlRecuperoSiDichiaraADebito) {
    std::string busta(2048, ' ');
    sbPostaRecuperoACAS(par.data(), mtele.data(), busta.data(), nullptr, dec7("42.10").data());
    auto v = std::make_unique<VoceDM10>();
    sbInizializzaVoceDM10(v.get(), par.data(), mtele.data());
    // Copies four characters without a terminator; the code must be set before the read, which
    // looks for the item posted under it.
    std::memcpy(v->Codice, "ACAS", 4);
    ASSERT_EQ(fnLeggiVoceDM10Archivio(v.get()), 1);
    // Must come before the comparison, which reads Importo; the 42.10 passed in as positive comes
    // back as -42.10.
    sbCopiaImportoRecordSezione(v.get());
    EXPECT_EQ(Dec::carica(v->Importo, 7).testo(2), "-42.10");
}

}  // namespace
}  // namespace kal::filing
