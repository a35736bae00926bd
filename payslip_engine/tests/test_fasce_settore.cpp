// The bands of the sector-identification table: reading a sector and its band, the search of
// the band of the same family whose range holds an average (limits included), and the move of
// the new-adjustment data to it.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/fasce_settore.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace is = pds::idsett;

// Runs the sector reader, the band search and the update of the adjustment data against a small
// archive built under a temporary root. Type 'A' images are sectors and type 'B' images their
// bands; the two limits are written for 'B' alone. The fixture writes the same six images before
// each of its tests, so no test depends on another. The last test does without the fixture, so
// that the archive is absent when the reader tries to open it.
std::string record(char tipo, int settore, int fascia, const std::string& descrizione,
                   int minimo = 0, int massimo = 0) {
    std::string r(LUNGHEZZA_RECORD_IDSETT, '\0');
    pds::setLettera(r, is::IS_TIPO, tipo);
    pds::setIntero(r, is::IS_SETTORE, settore);
    pds::setIntero(r, is::IS_FASCIA, fascia);
    pds::setTesto(r, is::IS_DESCRIZIONE, descrizione);
    if (tipo == 'B') {
        pds::setIntero(r, is::IS_FASCIA_MINIMO, minimo);
        pds::setIntero(r, is::IS_FASCIA_MASSIMO, massimo);
    }
    return r;
}

class FasceSettore : public ::testing::Test {
  protected:
    FasceSettore() {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("idsett", ARCHIVIO_IDSETT);
        // Bands 2 and 3 have the same range and differ only in the family name, so a search by
        // range alone would confuse them. The "Terziario" ranges meet without a gap (15/16,
        // 50/51), and sector 41 has no band.
        for (const std::string& r :
             {record('A', 40, 0, "Commercio"), record('B', 40, 1, "Terziario (fino a 15)", 0, 15),
              record('B', 40, 2, "Terziario (da 16 a 50)", 16, 50),
              record('B', 40, 3, "Vigilanza (da 16 a 50)", 16, 50),
              record('B', 40, 4, "Terziario (oltre 50)", 51, 9999),
              record('A', 41, 0, "Industria")})
            EXPECT_EQ(testing::aggiungiRecord(ARCHIVIO_IDSETT, r), 0);
    }
    testing::RadiceTemporanea radice;
};

TEST_F(FasceSettore, LetturaDelSettoreEDellaFascia) {
    char settore[LUNGHEZZA_RECORD_IDSETT] = {}, fascia[LUNGHEZZA_RECORD_IDSETT] = {};
    // Each buffer receives its own record: the 'A' image of sector 40 and the 'B' image of band 2,
    // whose lower limit is 16.
    EXPECT_EQ(fnLeggiIdentificativoSettore(40, 2, settore, fascia), 0);
    EXPECT_TRUE(pds::inizia(settore, is::IS_DESCRIZIONE, "Commercio"));
    EXPECT_EQ(pds::intero(fascia, is::IS_FASCIA_MINIMO), 16);
    // A sector without the band still answers 0, the band buffer untouched; no sector, -1.
    char vuota[LUNGHEZZA_RECORD_IDSETT] = {};
    // The sector buffer may be null: the sector is still looked up and only the band buffer is
    // offered.
    EXPECT_EQ(fnLeggiIdentificativoSettore(41, 7, nullptr, vuota), 0);
    EXPECT_EQ(vuota[0], '\0');
    EXPECT_EQ(fnLeggiIdentificativoSettore(42, 1, nullptr, nullptr), -1);
}

TEST_F(FasceSettore, FasciaDellaStessaFamigliaCheContieneLaMedia) {
    struct Caso {
        int fascia, media, esito, trovata;
    };
    // In the fourth row band 4 (51 to 9999) does hold 60, but its description begins with
    // "Terziario", so from band 3 it is no match.
    const Caso casi[] = {
        {2, 51, 1, 4},   // above: the next band of the "Terziario" family
        {2, 50, 1, 2},   // a limit lies inside
        {4, 15, 1, 1},   // below
        {3, 60, 0, 0},   // no "Vigilanza" band over 50
        {9, 10, 0, 0},   // the current band cannot be read
    };
    for (const Caso& c : casi) {
        char trovata[LUNGHEZZA_RECORD_IDSETT] = {};
        EXPECT_EQ(fnCercaFasciaSettoreMedia(40, c.fascia, c.media, trovata), c.esito)
            << c.fascia << " " << c.media;
        // After a 0 there is no band to compare; the `trovata` of those rows is only a filler.
        if (c.esito == 1) {
            EXPECT_EQ(pds::intero(trovata, is::IS_FASCIA), c.trovata);
        }
    }
}

TEST_F(FasceSettore, SpostamentoDelNuovoConguaglioAllaFasciaGiusta) {
    char elemento[LUNGHEZZA_RECORD_IDSETT] = {};
    pds::setLettera(elemento, is::IS_TIPO, 'D');
    pds::setIntero(elemento, is::IS_SETTORE, 40);
    pds::setIntero(elemento, is::IS_FASCIA, 2);
    // The element carries its own limits, 16 to 50, beside the sector and band it names.
    pds::setIntero(elemento, is::IS_REQUISITO_MINIMO, 16);
    pds::setIntero(elemento, is::IS_REQUISITO_MASSIMO, 50);
    char conguaglio[2048] = {};
    pds::setIntero(conguaglio, pds::abuste::AB_SETTORE, 40);
    pds::setIntero(conguaglio, pds::abuste::AB_FASCIA, 2);
    // 16 is the element's lower limit and counts as inside, so the band stays 2 and the answer is
    // 0.
    EXPECT_EQ(fnAggiornaFasciaSettore(nullptr, nullptr, conguaglio, 16, elemento), 0);
    EXPECT_EQ(pds::intero(conguaglio, pds::abuste::AB_FASCIA), 2);
    // 73 lies beyond 50; the "Terziario" band that holds it is 4, which is written into the
    // adjustment data.
    EXPECT_EQ(fnAggiornaFasciaSettore(nullptr, nullptr, conguaglio, 73, elemento), 1);
    EXPECT_EQ(pds::intero(conguaglio, pds::abuste::AB_SETTORE), 40);
    EXPECT_EQ(pds::intero(conguaglio, pds::abuste::AB_FASCIA), 4);
    // From band 3 no "Vigilanza" range reaches 73. The 4 left by the call before must survive,
    // which shows that a failed search writes nothing.
    pds::setIntero(elemento, is::IS_FASCIA, 3);
    EXPECT_EQ(fnAggiornaFasciaSettore(nullptr, nullptr, conguaglio, 73, elemento), -1);
    EXPECT_EQ(pds::intero(conguaglio, pds::abuste::AB_FASCIA), 4);
}

TEST(FasceSettoreSenzaTabella, ErroreDiApertura) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/base/idsett");
    // The answer is the same -1 as for a sector that does not exist; the expected message is what
    // tells the two cases apart.
    EXPECT_EQ(fnLeggiIdentificativoSettore(40, 2, nullptr, nullptr), -1);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
