/*
 * Checks how a worker's section flags travel from shared global arrays into the worker's stored
 * records. A test sets flags, sbComponiIndicatoriSezioni packs them into a block, and
 * fnScriviRecordTeleRSezioni puts that block into the tele_r archive and into the worker record in
 * memory. The archive record is then read back and single positions are compared. Since the flags
 * are global, they are cleared before each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/employees/sezioni_lavoratore.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "platform/core/decimale.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/campi.hpp"
#include "platform/isam/isam.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::CostruttoreRecord;

class SezioniLavoratore : public ::testing::Test {
  protected:
    void SetUp() override {
        radice_.cartellaDati("/usr/lav/0001");
        prova::creaArchiviAzienda(1);
        parametri.assign(512, ' ');
        isam::stint(1, parametri.data() + PAR_AZIENDA);
        lavoratore = CostruttoreRecord("mtele")
                         .testo("MT_TIPO", "DC")
                         .intero("MT_MESE", 3)
                         .intero("MT_ANNO", 2024)
                         .testo("MT_POSIZIONE", "1234567890")
                         .testo("MT_LAVORATORE", "TSTRSS80A01H501Z")
                         .intero("MT_PROGRESSIVO", 1)
                         .dati();
        // Without this, flags set by an earlier test in the same process would be packed into the
        // next block.
        sbAzzeraIndicatoriSezioni();
    }
    std::string teleR() {
        // EXPECT is used because ASSERT cannot appear in a function that returns a value; after a
        // failed read the caller gets the buffer anyway.
        std::string r(2048, '\0');
        EXPECT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), 'C', ACCESSO_LEGGI), 0);
        return r;
    }
    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    std::string parametri, lavoratore;
};

TEST_F(SezioniLavoratore, IndicatoriNeiRecordDelLavoratore) {
    // These four flags have an array of their own, apart from the section flags set next.
    std::fill_n(fnIndicatoriRecordLavoratore(), 4, 'S');
    IndicatoriSezioniLavoratore[3] = 'S';
    IndicatoriSezioniLavoratore[42] = 'S';
    char blocco[190];
    sbComponiIndicatoriSezioni(blocco);
    ASSERT_EQ(fnScriviRecordTeleRSezioni(blocco, lavoratore.data(), parametri.data()), 0);
    const std::string r = teleR();
    EXPECT_EQ(r.substr(0, 2), "RC");
    // Flag 40 + p at 961 and 1111 + the flag's number.
    for (int base : {961, 1111}) {
        // Flag 3 lies at 40 + 3 and flag 42 at 40 + 42 from each base; flag 4 was not set, so its
        // place must not hold 'S'.
        EXPECT_EQ(r[base + 43], 'S');
        EXPECT_EQ(r[base + 82], 'S');
        EXPECT_NE(r[base + 44], 'S');
    }
    // Flags 0 to 3 go into the worker record, which the caller writes.
    for (int base : {86, 217})
        EXPECT_EQ(lavoratore.substr(base, 5), "SSSS ");
}

TEST_F(SezioniLavoratore, IlRecordEsistenteConservaISuoiDati) {
    std::string r(2048, ' ');
    // The key-only access comes before the amount is stored and the record written; the 2000 at
    // offset 82 is what the later flag update must leave intact.
    ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), 'C', ACCESSO_SOLO_CHIAVE), 0);
    Dec::daTesto("2000")->salva(r.data() + 82, 7);
    ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), 'C', ACCESSO_SCRIVI), 0);
    IndicatoriSezioniLavoratore[10] = 'S';
    char blocco[190];
    sbComponiIndicatoriSezioni(blocco);
    ASSERT_EQ(fnScriviRecordTeleRSezioni(blocco, lavoratore.data(), parametri.data()), 0);
    const std::string letto = teleR();
    EXPECT_EQ(Dec::carica(letto.data() + 82, 7), *Dec::daTesto("2000"));
    // Flag 10 lies at 40 + 10.
    EXPECT_EQ(letto[961 + 50], 'S');
}

TEST_F(SezioniLavoratore, ArchivioAssente) {
    // The archive is released before its two files are deleted, so the next access has to open it
    // again and fails.
    isam::rilasciaArchivio("/usr/lav/0001/tele_r");
    const std::string teleR = env::percorsoReale("/usr/lav/0001/tele_r");
    for (const char* estensione : {".dat", ".idx"})
        std::filesystem::remove(teleR + estensione);
    // The message has to be announced to the scripted prompt before the call that raises it.
    prompt_.atteso(base::GenereMessaggio::Errore, "in apertura archivio: tele_r");
    char blocco[190];
    sbComponiIndicatoriSezioni(blocco);
    EXPECT_EQ(fnScriviRecordTeleRSezioni(blocco, lavoratore.data(), parametri.data()), 1);
}

}  // namespace
}  // namespace kal::filing
