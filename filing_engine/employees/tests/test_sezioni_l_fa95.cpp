// The worker sections of particular cases: the 'L' records of the months of 2011 with liable pay
// items (run of November 2011 only), and the fund items of the FA95 classes in the worker's
// tele_p record and in the 'E' and 'B' sections.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/sezioni_l_2011.hpp"
#include "filing_engine/tfr_funds/sezioni_fondo_fa95.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/campi.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using testing::CostruttoreRecord;

// Both go into the mtele and tele_p records built by prova::recordTele, so the worker key and the
// tele_p record of a test belong to the same worker.
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

namespace ab = pds::abuste;
namespace ts = pds::tele_s;

using testing::importo;

// Each test gets its own fixture object, hence its own temporary root with freshly created
// archives, so sections written by one test cannot show up in the lists another test compares. The
// tele_p archive is not part of the set-up; the test that posts the fund items creates it.
class SezioniParticolari : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folders come first because the archives created below are placed in them.
        for (const char* c : {"/usr/pag/base", "/usr/pag/0001", "/usr/lav/0001"})
            radice.cartellaDati(c);
        for (const char* a : {"buste", "cbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        kal::testing::creaArchivio("tele_s", "/usr/lav/0001/tele_s");
        // Item definitions: class, liability (93) and kind (577).
        for (auto [codice, classe, assoggettata, genere] :
             {std::tuple{10, "      ", '1', 'A'}, std::tuple{11, "      ", '2', 'T'},
              std::tuple{12, "      ", '0', 'A'}, std::tuple{20, "FA95RP", '0', ' '},
              std::tuple{21, "FA95GR", '0', ' '}, std::tuple{22, "AFA95R", '0', ' '},
              std::tuple{23, "AFA95T", '0', ' '}, std::tuple{24, "FA95CS", '0', ' '}})
            kal::testing::aggiungiRecord(
                "/usr/pag/base/causa",
                CostruttoreRecord("causa")
                    .testo("CA_TIPO", " ")
                    .intero("CA_CODICE", codice)
                    .testo("CA_CLASSE", classe)
                    .testo("CA_ASSOGGETTAMENTO", std::string(1, assoggettata))
                    .testo("CA_GENERE_ASSOGGETTAMENTO", std::string(1, genere))
                    .dati());
        // The key's month is November 2011, the month the tests also put in the run parameters,
        // apart from the October run that has to write nothing.
        chiave = prova::recordTele("mtele", "DC", 2011, 11, POSIZIONE, LAVORATORE);
    }

    // An item record with (code, amount, quantity) entries.
    static std::string causali(std::vector<std::tuple<int, const char*, const char*>> voci) {
        // Entry i of the list goes to occurrence i of the three repeated fields, so code, amount
        // and quantity of one item stay aligned. The record type and the key are not filled here.
        CostruttoreRecord c("cbuste");
        for (std::size_t i = 0; i < voci.size(); ++i) {
            const int k = static_cast<int>(i);
            c.intero("CB_CODICE", std::get<0>(voci[i]), k)
                .decimale("CB_IMPORTO", std::get<1>(voci[i]), k)
                .decimale("CB_QUANTITA", std::get<2>(voci[i]), k);
        }
        return c.dati();
    }

    // Writes a payslip of employee 5 and its items record as a pair that agrees on year, employee,
    // month, kind and number. It returns void because the ASSERT macros need that; a failed one
    // leaves this helper only, not the calling test.
    static void bustaConVoci(int mese, char genere, const std::string& voci) {
        const std::string b = CostruttoreRecord("buste")
                                  .testo("BU_TIPO", "B")
                                  .intero("BU_ANNO", 2011)
                                  .intero("BU_DIPENDENTE", 5)
                                  .intero("BU_MESE", mese)
                                  .testo("BU_GENERE", std::string(1, genere))
                                  .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string c = voci;
        pds::setTesto(c.data(), pds::cbuste::CB_TIPO, "C");
        // One descriptor serves both buffers, so the copy relies on the key fields having the same
        // place and type in the payslip and in the items record.
        for (const pds::Campo* campo :
             {&pds::cbuste::CB_ANNO, &pds::cbuste::CB_DIPENDENTE, &pds::cbuste::CB_MESE,
              &pds::cbuste::CB_GENERE, &pds::cbuste::CB_NUMERO})
            pds::copia(c.data(), b.data(), *campo);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
    }

    // The tele_s records as "letter progressive", in key order.
    static std::vector<std::string> sezioni() {
        // The type is two characters and the progressive is appended without padding, so the first
        // section of type EC reads as EC1.
        std::vector<std::string> esito;
        for (const std::string& r : prova::tutti("/usr/lav/0001/tele_s"))
            esito.push_back(std::string(pds::testo(r.data(), ts::TS_TIPO)) +
                            std::to_string(pds::intero(r.data(), ts::TS_PROGRESSIVO_3)));
        return esito;
    }

    testing::RadiceTemporanea radice{false};
    std::string chiave;
};

TEST_F(SezioniParticolari, SommaVociAssoggettatePerGenere) {
    // Item 10 is liable with kind A and item 11 with kind T, while item 12 has liability 0 and its
    // 999 must stay out of both totals.
    const std::string c =
        causali({{10, "100.004", "0"}, {11, "50", "0"}, {12, "999", "0"}, {10, "0.996", "0"}});
    // The A total starts at 1 to show that the routine adds to what it receives: 1 + 100.004 +
    // 0.996 = 102.00 for A, and 0 + 50 = 50.00 for T.
    std::string a = prova::dec7("1"), t = prova::dec7("0");
    sbSommaCausaliAssoggettateAT(c.data(), a.data(), t.data());
    EXPECT_EQ(core::Dec::carica(a.data(), 7).testo(2), "102.00");
    EXPECT_EQ(core::Dec::carica(t.data(), 7).testo(2), "50.00");
}

TEST_F(SezioniParticolari, SezioniL2011SoloANovembre) {
    // The two February payslips, of different kinds, must end up in one section: 200 from item 10
    // as the A amount and 30 from item 11 as the T amount.
    bustaConVoci(2, 'B', causali({{10, "200", "0"}}));
    bustaConVoci(2, 'A', causali({{11, "30", "0"}}));
    bustaConVoci(3, 'B', causali({{12, "500", "0"}}));  // not liable
    bustaConVoci(11, 'B', causali({{10, "70", "0"}}));  // past October
    // The number is the one field set, and it has to be the 5 that bustaConVoci writes, because it
    // links the employee to the payslips.
    std::string dipendente(2048, ' ');
    pds::setIntero(dipendente.data(), pds::dip::DIP_NUMERO, 5);
    // The payslips are already in the archive at this point, so the empty result comes from the
    // run month and not from missing data.
    EXPECT_EQ(fnSezioniL2011(prova::parametri(2011, 10).data(), chiave.data(), dipendente.data()),
              0);
    EXPECT_TRUE(sezioni().empty());
    // Of the three months with payslips just February gives a record: March has no liable item and
    // November lies beyond the months covered.
    EXPECT_EQ(fnSezioniL2011(prova::parametri(2011, 11).data(), chiave.data(), dipendente.data()),
              1);
    const std::vector<std::string> tutti = prova::tutti("/usr/lav/0001/tele_s");
    ASSERT_EQ(tutti.size(), 1u);
    EXPECT_EQ(pds::testo(tutti[0].data(), ts::TS_TIPO), "LC");
    EXPECT_EQ(pds::intero(tutti[0].data(), ts::TS_MESE_L), 2);
    EXPECT_EQ(importo(tutti[0], ts::TS_IMPORTO_A_L), "200.00");
    EXPECT_EQ(importo(tutti[0], ts::TS_IMPORTO_T_L), "30.00");
}

TEST_F(SezioniParticolari, CausaliFondoFA95) {
    // The values posted to tele_p are checked below in the teleP buffer, which the call updates in
    // place.
    kal::testing::creaArchivio("tele_p", "/usr/lav/0001/tele_p");
    std::string teleP = prova::recordTele("tele_p", "PC", 2011, 11, POSIZIONE, LAVORATORE);
    std::string altri(2048, '\0');
    // R and T share code 7 but have different value pairs, 5 to 9 and 3 to 12, while CS has code
    // 4. This is what makes the first two merge and the third stand apart.
    pds::setIntero(altri.data(), ab::AB_FA95_CODICE_R, 7);
    pds::setIntero(altri.data(), ab::AB_FA95_VALORE_R, 5, 0);
    pds::setIntero(altri.data(), ab::AB_FA95_VALORE_R, 9, 1);
    pds::setIntero(altri.data(), ab::AB_FA95_CODICE_T, 7);
    pds::setIntero(altri.data(), ab::AB_FA95_VALORE_T, 3, 0);
    pds::setIntero(altri.data(), ab::AB_FA95_VALORE_T, 12, 1);
    pds::setIntero(altri.data(), ab::AB_FA95_CODICE_CS, 4);
    // The marker is a global that outlives a single call, so it is cleared first; otherwise the
    // 'S' expected below could be left from earlier.
    MarcatoreCausaliFA95 = ' ';
    // The class decides whether the amount or the quantity counts: item 21 has amount 0 and gives
    // its 3.6 as days, the others have quantity 0 and give their amounts.
    const std::string c = causali(
        {{20, "-40", "0"}, {21, "0", "3.6"}, {22, "10", "0"}, {23, "15", "0"}, {24, "8", "0"}});
    const std::string p = prova::parametri(2011, 11);
    sbPostaCausaliFA95(teleP.data(), p.data(), nullptr, nullptr, altri.data(), c.data());
    EXPECT_EQ(importo(teleP, pds::tele_p::TP_IMPORTO_FA95RP), "40.00") << "made positive";
    // The 3.6 days are cut to 3, not rounded to 4.
    EXPECT_EQ(pds::intero(teleP.data(), pds::tele_p::TP_GIORNI_FA95), 3);
    EXPECT_EQ(MarcatoreCausaliFA95, 'S');
    // The two 'E' items of code 7 are one section: the amounts add up, the values widen.
    const std::vector<std::string> tutti = prova::tutti("/usr/lav/0001/tele_s");
    // Key order puts B before E, so tutti[0] is the code 4 section and tutti[1] the code 7 one,
    // although the CS item comes last in the payslip.
    ASSERT_EQ(sezioni(), (std::vector<std::string>{"BC1", "EC1"}));
    const std::string& e = tutti[1];
    EXPECT_EQ(pds::intero(e.data(), ts::TS_CODICE_FA95), 7);
    // The lower of 5 and 3; the second value below is the higher of 9 and 12.
    EXPECT_EQ(pds::intero(e.data(), ts::TS_PRIMO_VALORE_FA95), 3);
    EXPECT_EQ(pds::intero(e.data(), ts::TS_SECONDO_VALORE_FA95), 12);
    // The R item feeds the first amount and the T item the second, so 10 and 15 stay apart within
    // the one section.
    EXPECT_EQ(importo(e, ts::TS_PRIMO_IMPORTO_FA95), "10.00");
    EXPECT_EQ(importo(e, ts::TS_SECONDO_IMPORTO_FA95), "15.00");
    EXPECT_EQ(pds::intero(tutti[0].data(), ts::TS_CODICE_FA95), 4);
    EXPECT_EQ(importo(tutti[0], ts::TS_PRIMO_IMPORTO_FA95), "8.00");
}

TEST_F(SezioniParticolari, SezioneFA95DiAltroCodiceNuova) {
    const std::string teleP = prova::recordTele("tele_p", "PC", 2011, 11, POSIZIONE, LAVORATORE);
    const std::string p = prova::parametri(2011, 11);
    const std::string uno = prova::dec7("1");
    // Either amount may be null: this call gives just the first amount, the third call just the
    // second.
    EXPECT_EQ(fnScriviRecordTeleS_FA95(teleP.data(), p.data(), 'E', 7, 0, 4, uno.data(), nullptr),
              0);
    // Code 8 does not match the stored code 7, so it gets a new section with the next progressive.
    EXPECT_EQ(fnScriviRecordTeleS_FA95(teleP.data(), p.data(), 'E', 8, 2, 2, uno.data(), nullptr),
              0);
    // This must go back to the first section although another was written after it: sections are
    // matched by code, not by being the latest.
    EXPECT_EQ(fnScriviRecordTeleS_FA95(teleP.data(), p.data(), 'E', 7, 5, 1, nullptr, uno.data()),
              0);
    const std::vector<std::string> tutti = prova::tutti("/usr/lav/0001/tele_s");
    ASSERT_EQ(sezioni(), (std::vector<std::string>{"EC1", "EC2"}));
    // An unset first value (0) takes the next one given.
    EXPECT_EQ(pds::intero(tutti[0].data(), ts::TS_PRIMO_VALORE_FA95), 5);
    // The higher of 4 and 1 stays.
    EXPECT_EQ(pds::intero(tutti[0].data(), ts::TS_SECONDO_VALORE_FA95), 4);
    EXPECT_EQ(importo(tutti[0], ts::TS_SECONDO_IMPORTO_FA95), "1.00");
}

}  // namespace
}  // namespace kal::filing
