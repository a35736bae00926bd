// The worker's tele_r record written afresh from the blank layout; the payslip window of the
// "CF03" recovery.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/record_tele_r.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/tfr_funds/tesoreria_cf03_finestra.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace tr = pds::tele_r;

// IndicatoriSezioniLavoratore is a global that outlives a test, so the fixture blanks it both
// before and after. Without that, an 'S' left by an earlier test would satisfy the flag check
// below.
class RecordTeleRNuovo : public ::testing::Test {
  protected:
    // The data folder is made here but no tele_r archive. Each test decides on that, and
    // ArchivioMancante relies on its absence.
    RecordTeleRNuovo() {
        radice.cartellaDati("/usr/lav/0001");
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
        // "PM" is the one non-blank field of the employee record, so the category read back later
        // can come from nowhere else.
        pds::setTesto(dipendente.data(), pds::dip::DIP_CATEGORIA, "PM");
    }
    ~RecordTeleRNuovo() override {
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
    }

    testing::RadiceTemporanea radice{true};
    std::string parametri = prova::parametri(2014, 5);
    std::string lavoratore = prova::recordTele("mtele", "DC", 2014, 5, "1234567890", "0007");
    std::string dipendente = std::string(2048, ' ');
};

// The old record's data go: the new one holds the key, the category and the 'N' flags only, and
// section flag 43 is raised.
TEST_F(RecordTeleRNuovo, RiscriveDalTracciatoVuoto) {
    prova::creaDaModello("tele_r");
    std::string vecchio(2048, '\0');
    // The key-only call must come before the three fields are planted, because the record it
    // prepares is the one then written. "XX", "S" and "ABCD" all differ from what the rewrite
    // should leave, so a surviving old value shows up.
    fnAccessoRecordTeleR(1, lavoratore.data(), vecchio.data(), 'C', ACCESSO_SOLO_CHIAVE);
    pds::setTesto(vecchio.data(), tr::TR_CATEGORIA, "XX");
    pds::setTesto(vecchio.data(), tr::TR_834, "S");
    pds::setTesto(vecchio.data(), tr::TR_CODICE_RETRIBUZIONE, "ABCD");
    ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), vecchio.data(), 'C', ACCESSO_SCRIVI), 0);

    EXPECT_EQ(fnPreparaRecordTeleR(parametri.data(), dipendente.data(), lavoratore.data()), 0);
    EXPECT_EQ(IndicatoriSezioniLavoratore[INDICATORE_TELE_R_SCRITTO], 'S');

    // Reading into a fresh buffer makes the checks see the archive's content and not what is left
    // in vecchio.
    std::string letto(2048, '\0');
    ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), letto.data(), 'C', ACCESSO_LEGGI), 0);
    EXPECT_EQ(pds::testo(letto.data(), tr::TR_CATEGORIA), "PM");
    for (const pds::Campo* flag :
         {&tr::TR_834, &tr::TR_1399, &tr::TR_1468, &tr::TR_ESONERO_DIMEZZATO})
        EXPECT_EQ(pds::testo(letto.data(), *flag), "N") << flag->nome;
    // This check asks just that the old code is gone, whatever the blank layout holds in that
    // field.
    EXPECT_NE(pds::testo(letto.data(), tr::TR_CODICE_RETRIBUZIONE), "ABCD");
}

// Without the archive the write fails and its result is given back.
TEST_F(RecordTeleRNuovo, ArchivioMancante) {
    EXPECT_EQ(fnPreparaRecordTeleR(parametri.data(), dipendente.data(), lavoratore.data()), 1);
}

// Month 0 gives the whole window of a year. A month narrows it for 2013 and 2015 (2013/6 gives
// June 2014 alone) but not for 2011, where month 5 still gives October to December 2012. January
// to March 2016 belong to the sums of 2014, so 2015/3 answers with annoSomme 2014, while 2015/4
// answers with 2015.
TEST(FinestraCF03, PerAnnoDiRiferimento) {
    struct Caso {
        int anno, mese;
        FinestraCF03 attesa;
    } casi[] = {
        {2010, 0, {2012, 7, 9, 2010}}, {2011, 5, {2012, 10, 12, 2011}},
        {2014, 0, {2016, 1, 3, 2014}}, {2013, 0, {2014, 9, 12, 2013}},
        {2013, 6, {2014, 6, 6, 2013}}, {2015, 3, {2016, 3, 3, 2014}},
        {2015, 4, {2016, 4, 4, 2015}}, {2015, 0, {2016, 9, 12, 2015}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.anno << "/" << c.mese);
        const FinestraCF03 f = fnFinestraCF03(c.anno, c.mese);
        EXPECT_EQ(f.anno, c.attesa.anno);
        EXPECT_EQ(f.daMese, c.attesa.daMese);
        EXPECT_EQ(f.aMese, c.attesa.aMese);
        EXPECT_EQ(f.annoSomme, c.attesa.annoSomme);
    }
}

}  // namespace
}  // namespace kal::filing
