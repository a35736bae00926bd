// The liable pay items of a payslip in the worker's tele_p record and the "*E07" item of its
// S-archive amounts.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/importi_assoggettati_tele_p.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using testing::CostruttoreRecord;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "TSTRSS80A01H501D";

namespace tp = pds::tele_p;
namespace par = pds::parametri;

using testing::importo;

// Sets up a May 2024 payslip of employee 3 that pays item 10 with 120 and item 11 with 30. Both
// items are liable but of different kinds, 'A' and 'T', and the unequal amounts show at once if
// one lands in the other's total.
class ImportiAssoggettati : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        // The archives that the update writes to must exist before a test runs; tele_p is opened
        // by aggiorna itself and tele_da is read back through vociTeleDA.
        for (const char* a : {"tele_p", "tele_da", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // The codtele archive has the record layout of codm10, so the same descriptor creates
        // both. The "*E07" definition goes into codtele, while codm10 stays empty.
        kal::testing::creaArchivio("codm10", "/usr/lav/base/codtele");
        std::string codice(512, ' ');
        namespace cd = pds::codm10;
        pds::setTesto(codice.data(), cd::CDM_CODICE, "*E07");
        // With all four flags set, the item accepts workers, units, a base and an amount. The
        // posting test relies on this for the base and the amount it reads back.
        for (const pds::Campo& flag : {cd::CDM_FLAG_LAVORATORI, cd::CDM_UNITA,
                                       cd::CDM_FLAG_IMPONIBILE, cd::CDM_FLAG_IMPORTO})
            pds::setTesto(codice.data(), flag, "X");
        pds::setIntero(codice.data(), cd::CDM_SEZIONE, 9);
        kal::testing::aggiungiRecord("/usr/lav/base/codtele", codice);
        // The kind decides the total an item adds to: 'A' goes to TP_VOCI_SOGGETTE_A and 'T' to
        // TP_VOCI_SOGGETTE_T.
        for (auto [codiceVoce, genere] : {std::tuple{10, 'A'}, std::tuple{11, 'T'}})
            kal::testing::aggiungiRecord(
                "/usr/pag/base/causa",
                CostruttoreRecord("causa")
                    .testo("CA_TIPO", " ")
                    .intero("CA_CODICE", codiceVoce)
                    .testo("CA_ASSOGGETTATA", "1")
                    .testo("CA_GENERE_ASSOGGETTAMENTO", std::string(1, genere))
                    .dati());
        fnCambiaCartellaAzienda(prova::AZIENDA, "pag");
        // The worker's record and the tele_p record carry the same month, position and worker
        // code, and differ in their archive and in their type, "DC" against "PC".
        mtele = prova::recordTele("mtele", "DC", 2024, 5, POSIZIONE, LAVORATORE);
        teleP = prova::recordTele("tele_p", "PC", 2024, 5, POSIZIONE, LAVORATORE);
        parametri = prova::parametri(2024, 5);
        // Must be the same employee number as BU_DIPENDENTE in the payslip below.
        pds::setIntero(parametri.data(), par::PAR_DIPENDENTE, 3);
        pds::setIntero(parametri.data(), par::PAR_LAVORO_3, 1);
        busta = CostruttoreRecord("buste")
                    .testo("BU_TIPO", "B")
                    .intero("BU_ANNO", 2024)
                    .intero("BU_DIPENDENTE", 3)
                    .intero("BU_MESE", 5)
                    .testo("BU_GENERE", "A")
                    .dati();
        // Zeroed S-archive amounts mean that nothing is due for "*E07". A test that wants the
        // posting fills them in after SetUp.
        sbuste.assign(4096, '\0');
        nuovoConguaglio.assign(2048, '\0');
        causali = CostruttoreRecord("cbuste")
                      .intero("CB_CODICE", 10, 0)
                      .decimale("CB_IMPORTO", "120", 0)
                      .intero("CB_CODICE", 11, 1)
                      .decimale("CB_IMPORTO", "30", 1)
                      .dati();
        // These two are globals that outlive a test. Without the reset, an 'S' left by one test
        // would break the check for a blank marker in another.
        MarcatoreVociAssoggettate = ' ';
        VoceE07Postata = false;
    }

    // Runs the update on the fixture's buffers and returns its result, which is 0 when no item is
    // posted and positive when "*E07" is. The totals are written into teleP in place, so tests
    // read them there after the call. The archive object lives just as long as the call, and tests
    // read the files back afterwards.
    int aggiorna(int novembre2011 = 0) {
        isam::ArchivioAperto archivio("/usr/lav/0001/tele_p", 'u', 'a');
        EXPECT_TRUE(archivio);
        return sbAggiornaImportiTeleP(archivio.handle(), teleP.data(), parametri.data(), nullptr,
                                      busta.data(), nuovoConguaglio.data(), sbuste.data(),
                                      causali.data(), mtele.data(), novembre2011);
    }

    testing::RadiceTemporanea radice{false};
    std::string mtele, teleP, parametri, busta, sbuste, nuovoConguaglio, causali;
};

TEST_F(ImportiAssoggettati, VociAssoggettateNelRecordTeleP) {
    EXPECT_EQ(aggiorna(), 0);
    EXPECT_EQ(importo(teleP, tp::TP_VOCI_SOGGETTE_A), "120.00");
    EXPECT_EQ(importo(teleP, tp::TP_VOCI_SOGGETTE_T), "30.00");
    EXPECT_EQ(MarcatoreVociAssoggettate, 'S');
    EXPECT_EQ(prova::vociTeleDA(), "");
}

// The posted amount joins two parts: the S archive's contribution of 50 and 2.5 percent of its
// base of 1000, which is 25. Together they give the 75.00 expected beside the base of 1000.00.
TEST_F(ImportiAssoggettati, VoceE07DagliImportiDellArchivioS) {
    pds::setDec(sbuste.data(), pds::sbuste::SB_IMPONIBILE_SGRAVATO, testing::dec("1000"));
    pds::setDec(sbuste.data(), pds::sbuste::SB_CONTRIBUTO_SGRAVATO, testing::dec("50"));
    pds::setDec(nuovoConguaglio.data(), pds::abuste::AB_NC_ALIQUOTA, testing::dec("2.5"));
    EXPECT_GT(aggiorna(), 0);
    EXPECT_EQ(prova::vociTeleDA(), "*E07 1000.00/75.00;");
    EXPECT_TRUE(VoceE07Postata);
    // The worker's tele_p record was written before the posting, with the liable items.
    const auto scritti = prova::tutti("/usr/lav/0001/tele_p");
    // Must stop the test here on failure, because the next line reads the first element.
    ASSERT_EQ(scritti.size(), 1u);
    EXPECT_EQ(importo(scritti[0], tp::TP_VOCI_SOGGETTE_A), "120.00");
}

// With the November 2011 switch on, a run of May 2024 does nothing. The same items that give 120
// and 30 elsewhere leave the total at zero and the marker blank.
TEST_F(ImportiAssoggettati, Novembre2011SoloLeSezioniL) {
    EXPECT_EQ(aggiorna(1), 0) << "not the run of November 2011";
    EXPECT_EQ(importo(teleP, tp::TP_VOCI_SOGGETTE_A), "0.00");
    EXPECT_EQ(MarcatoreVociAssoggettate, ' ');
}

}  // namespace
}  // namespace kal::filing
