// The worker's coded information items of tele_rv: merging an item of the same identity,
// numbering a new one, the base codes and the items kept apart by their personalisation code.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace vo = pds::tele_rv_voce;

using testing::decimaleSalvato;

// The tests write items for one worker in two ways and read tele_rv back as raw records. scrivi
// passes the single values to fnScriviVoceTeleRV, while the second test hands complete item
// records to fnAggiornaVoceTeleRV.
class VociInformative : public ::testing::Test {
  protected:
    VociInformative() {
        radice.cartellaDati("/usr/lav/0001");
        prova::creaDaModello("tele_rv");
    }
    // The records come in the order of the first index, so the tests can address them by position.
    // One buffer serves the whole loop, and push_back stores a copy of it.
    static std::vector<std::string> voci() {
        std::vector<std::string> tutte;
        isam::ArchivioAperto a("/usr/lav/0001/tele_rv", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            tutte.push_back(r);
        return tutte;
    }
    // The reference year is fixed at 2023, so only code, text and month can tell two items apart.
    // The temporary that holds the decimal lives until the call has returned, which keeps its data
    // pointer valid.
    int scrivi(const char* codice, const char* testo, const char* valore, int mese = 5) {
        return fnScriviVoceTeleRV(parametri.data(), lavoratore.data(), codice, testo, mese, 2023,
                                  decimaleSalvato(valore).data());
    }
    std::string parametri = prova::parametri(2023, 10);
    std::string lavoratore =
        prova::recordTele("tele_r", "RC", 2023, 10, "1234567890", "RSSMRA80A01H501U", 1, 0);
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
};

// Four writes leave three records: the second is added to the first, 10 + 2.50 = 12.50, and the
// other two get numbers 2 and 3. The lower-case spelling still matches, and the result is 1 both
// for a merge and for a new item.
TEST_F(VociInformative, StessaVoceSiSommaUnaNuovaSiNumera) {
    EXPECT_EQ(scrivi("GIOV", "IDENTIFICATIVO-0001-A", "10"), 1);
    // The identifiers differ only after their 16th character: the same item.
    EXPECT_EQ(scrivi("GIOV", "identificativo-0001-B", "2.50"), 1);
    EXPECT_EQ(scrivi("GIOV", "ALTRO", "1"), 1);
    EXPECT_EQ(scrivi("GIOV", "IDENTIFICATIVO-0001-A", "4", 6), 1);  // another month of reference
    const auto v = voci();
    // The size check ends the test on a mismatch, before the positions below are read.
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(pds::testo(v[0].data(), vo::RVV_TIPO), "KC");
    EXPECT_EQ(pds::intero(v[0].data(), vo::RVV_PROGRESSIVO_3), 1);
    EXPECT_EQ(pds::dec(v[0], vo::RVV_IMPORTO), *Dec::daTesto("12.50"));
    EXPECT_EQ(pds::intero(v[1].data(), vo::RVV_PROGRESSIVO_3), 2);
    EXPECT_EQ(pds::intero(v[2].data(), vo::RVV_PROGRESSIVO_3), 3);
    EXPECT_EQ(pds::testo(v[0].data(), vo::RVV_CODICE), "GIOV");
    EXPECT_EQ(pds::intero(v[0].data(), vo::RVV_MESE_RIFERIMENTO), 5);
    EXPECT_EQ(pds::intero(v[0].data(), vo::RVV_ANNO_RIFERIMENTO), 2023);
}

TEST_F(VociInformative, CodiciDiBaseEPersonalizzazione) {
    // The record starts as zero bytes and the text is copied in without padding. The reference
    // month and the amount are the same for all items, so they cannot be what keeps two of them
    // apart.
    auto voce = [](const char* codice, const char* base, const char* personalizzazione) {
        std::string v(vo::tracciato.lunghezza, '\0');
        pds::setTesto(v.data(), vo::RVV_CODICE, codice);
        std::memcpy(pds::posto(v.data(), vo::RVV_TESTO), "PRIMO", 5);
        pds::setIntero(v.data(), vo::RVV_MESE_RIFERIMENTO, 9);
        pds::setIntero(v.data(), vo::RVV_ANNO_RIFERIMENTO, 2023);
        pds::setDec(v.data(), vo::RVV_IMPORTO, *Dec::daTesto("1"));
        pds::setDec(v.data(), vo::RVV_BASE_ACCUMULATA, *Dec::daTesto(base));
        pds::setTesto(v.data(), vo::RVV_PERSONALIZZAZIONE, personalizzazione);
        return v;
    };
    std::string a = voce("L024", "1000", "      ");
    std::string b = voce("L024", "234", "      ");
    // The two "L024" items now differ in text, which would make two items of an ordinary code.
    std::memcpy(pds::posto(b.data(), vo::RVV_TESTO), "ALTRO", 5);
    EXPECT_EQ(fnAggiornaVoceTeleRV(parametri.data(), a.data(), lavoratore.data()), 1);
    EXPECT_EQ(fnAggiornaVoceTeleRV(parametri.data(), b.data(), lavoratore.data()), 1);
    // These two share code, text and month; only the personalisation code differs, and that is
    // enough to keep them as two records.
    std::string c = voce("L074", "0", "CURA01");
    std::string d = voce("L074", "0", "CURA02");
    EXPECT_EQ(fnAggiornaVoceTeleRV(parametri.data(), c.data(), lavoratore.data()), 1);
    EXPECT_EQ(fnAggiornaVoceTeleRV(parametri.data(), d.data(), lavoratore.data()), 1);
    const auto v = voci();
    ASSERT_EQ(v.size(), 3u) << "base codes merge whatever their identifiers";
    EXPECT_EQ(pds::dec(v[0], vo::RVV_BASE_ACCUMULATA), *Dec::daTesto("1234"));
    // The text of a base code is replaced by the accumulated base, 1000 + 234 = 1234, set to the
    // right in 12 characters.
    EXPECT_EQ(pds::testo(v[0].data(), vo::RVV_TESTO).substr(0, 12), "        1234");
    EXPECT_EQ(pds::testo(v[1].data(), vo::RVV_PERSONALIZZAZIONE), "CURA01");
    EXPECT_EQ(pds::testo(v[2].data(), vo::RVV_PERSONALIZZAZIONE), "CURA02");
}

}  // namespace
}  // namespace kal::filing
