#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/sezioni_lavoratore.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/campi.hpp"
#include "platform/isam/isam.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::CostruttoreRecord;

namespace mt = pds::mtele;
namespace tr = pds::tele_r;

class SezioniLavoratore : public ::testing::Test {
  protected:
    void SetUp() override {
        radice_.cartellaDati("/usr/lav/0001");
        prova::creaArchiviAzienda(1);
        parametri.assign(512, ' ');
        pds::setIntero(parametri.data(), pds::parametri::PAR_AZIENDA, 1);
        lavoratore = CostruttoreRecord("mtele")
                         .testo("MT_TIPO", "DC")
                         .intero("MT_MESE", 3)
                         .intero("MT_ANNO", 2024)
                         .testo("MT_POSIZIONE", "1234567890")
                         .testo("MT_LAVORATORE", "TSTRSS80A01H501D")
                         .intero("MT_PROGRESSIVO", 1)
                         .dati();
        sbAzzeraIndicatoriSezioni();
    }
    std::string teleR() {
        std::string r(2048, '\0');
        EXPECT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), 'C', ACCESSO_LEGGI), 0);
        return r;
    }
    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    std::string parametri, lavoratore;
};

TEST_F(SezioniLavoratore, IndicatoriNeiRecordDelLavoratore) {
    std::fill_n(fnIndicatoriRecordLavoratore(), 4, 'S');
    IndicatoriSezioniLavoratore[3] = 'S';
    IndicatoriSezioniLavoratore[42] = 'S';
    char blocco[190];
    sbComponiIndicatoriSezioni(blocco);
    ASSERT_EQ(fnScriviRecordTeleRSezioni(blocco, lavoratore.data(), parametri.data()), 0);
    const std::string r = teleR();
    EXPECT_EQ(pds::testo(r.data(), tr::TR_TIPO), "RC");
    // Flag 40 + p in occurrence p of both section-flag rows.
    for (const pds::Campo& riga : {tr::TR_INDICATORI_SEZIONE, tr::TR_INDICATORI_SEZIONE_2}) {
        EXPECT_EQ(*pds::posto(r.data(), riga, 3), 'S');
        EXPECT_EQ(*pds::posto(r.data(), riga, 42), 'S');
        EXPECT_NE(*pds::posto(r.data(), riga, 4), 'S');
    }
    // Flags 0 to 3 go into the worker record, which the caller writes.
    for (const pds::Campo& riga : {mt::MT_INDICATORI_SEZIONE, mt::MT_INDICATORI_SEZIONE_2})
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(*pds::posto(lavoratore.data(), riga, i), i < 4 ? 'S' : ' ') << i;
}

TEST_F(SezioniLavoratore, IlRecordEsistenteConservaISuoiDati) {
    std::string r(2048, ' ');
    ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), 'C', ACCESSO_SOLO_CHIAVE), 0);
    pds::setDec(r.data(), tr::TR_IMPONIBILE, kal::testing::dec("2000"));
    ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), r.data(), 'C', ACCESSO_SCRIVI), 0);
    IndicatoriSezioniLavoratore[10] = 'S';
    char blocco[190];
    sbComponiIndicatoriSezioni(blocco);
    ASSERT_EQ(fnScriviRecordTeleRSezioni(blocco, lavoratore.data(), parametri.data()), 0);
    const std::string letto = teleR();
    EXPECT_EQ(pds::dec(letto.data(), tr::TR_IMPONIBILE), kal::testing::dec("2000"));
    EXPECT_EQ(*pds::posto(letto.data(), tr::TR_INDICATORI_SEZIONE, 10), 'S');
}

TEST_F(SezioniLavoratore, ArchivioAssente) {
    isam::rilasciaArchivio("/usr/lav/0001/tele_r");
    const std::string teleR = env::percorsoReale("/usr/lav/0001/tele_r");
    for (const char* estensione : {".dat", ".idx"})
        std::filesystem::remove(teleR + estensione);
    prompt_.atteso(base::GenereMessaggio::Errore, "in apertura archivio: tele_r");
    char blocco[190];
    sbComponiIndicatoriSezioni(blocco);
    EXPECT_EQ(fnScriviRecordTeleRSezioni(blocco, lavoratore.data(), parametri.data()), 1);
}

}  // namespace
}  // namespace kal::filing
