/*
 * Checks the functions that fill a tele_p record: day and Saturday counts, yearly event groups,
 * notice pay, the POSPEN amount and the special-period amounts. Inputs are raw record buffers
 * written through field descriptors, and results are read back from the tele_p buffer and from the
 * global IndicatoriSezioniLavoratore flags. The steps that recognise an item by its class need the
 * causa archive, which the second fixture builds before each test. Amounts add up across calls and
 * flags stay set, so the looped cases clear the buffer, and the flag they look at, before each
 * run.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/pay_records/record_tele_p.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using kal::testing::CostruttoreRecord;

using testing::giorno;

using kal::testing::dec;
namespace bu = pds::buste;
namespace dp = pds::dip;
namespace sb = pds::sbuste;
namespace tp = pds::tele_p;

// Two functions are checked on the same ranges. The day count leaves out Sundays and stops at 312:
// 2023 and 2024 together have 731 days, 105 of them Sundays, so 626 is cut to 312. The weekday
// count has no such cap and gives all 104 Saturdays. A missing start or a reversed range gives 0
// in both.
TEST(GiorniEvento, GiorniESettimaneDelPeriodo) {
    struct Caso {
        // The second row pins an edge: 2 March 2024 is itself a Saturday, yet with start and end
        // equal the weekday count is 0 while the day count is 1.
        const char* nome;
        int32_t dal, al;
        int giorni, sabati;
    } casi[] = {
        // 1-7 March 2024: Friday to Thursday, one Sunday and one Saturday.
        {"one week", giorno(2024, 3, 1), giorno(2024, 3, 7), 6, 1},
        {"start equals end", giorno(2024, 3, 2), giorno(2024, 3, 2), 1, 0},
        {"no start", 0, giorno(2024, 3, 7), 0, 0},
        {"end before start", giorno(2024, 3, 7), giorno(2024, 3, 1), 0, 0},
        // A whole year holds more than 312 days without Sundays: capped.
        {"capped", giorno(2023, 1, 1), giorno(2024, 12, 31), 312, 104},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(fnGiorniPeriodoEvento(c.dal, c.al), c.giorni);
        // The last argument selects the weekday to count; 6 stands for Saturday.
        EXPECT_EQ(fnContaGiorniSettimana(c.dal, c.al, 6), c.sabati);
    }
}

// gtest builds a new fixture object for each test, so every test starts with a record that holds
// no event group.
class GruppiEventoTeleP : public ::testing::Test {
  protected:
    // Zero bytes make the numeric fields read back as 0, which lets a test tell an untouched group
    // from a filled one.
    std::string teleP = std::string(2048, '\0');
};

// Groups are taken in order of arrival: 2022 goes to index 0, 2023 to 1 and 2024 to 2. The
// function returns 1 when the amounts found a group and 0 when they did not.
TEST_F(GruppiEventoTeleP, UnGruppoPerAnnoFinoATre) {
    // After the dates come the weeks, the days and the hours code. The blank category used here is
    // the one that stores weeks.
    for (int anno : {2022, 2023, 2024})
        EXPECT_EQ(fnAggiungiGruppoEvento(teleP.data(), "  ", anno, dec("100"), dec("30"),
                                         giorno(anno, 3, 1), giorno(anno, 3, 7), 1, 6, 0),
                  1);
    // The same year again adds into its group; a fourth year finds no free group.
    EXPECT_EQ(fnAggiungiGruppoEvento(teleP.data(), "  ", 2023, dec("50"), dec("60"), 0, 0, 0, 0, 0),
              1);
    // The refused year must leave the record as it was, which the check on index 2 still holding
    // 2024 confirms.
    EXPECT_EQ(fnAggiungiGruppoEvento(teleP.data(), "  ", 2021, dec("10"), dec("0"), 0, 0, 0, 0, 0),
              0);
    EXPECT_EQ(pds::intero(teleP.data(), tp::TP_EVENTO_ANNO, 1), 2023);
    // 100 - 30, then 50 - 60 counts as nothing; the part amounts add up.
    EXPECT_EQ(pds::dec(teleP, tp::TP_EVENTO_IMPORTO_1), dec("70"));
    EXPECT_EQ(pds::dec(teleP, tp::TP_EVENTO_IMPORTO_PARTE, 1), dec("90"));
    // Dates not given leave the group's dates alone.
    EXPECT_EQ(pds::data(teleP.data(), tp::TP_EVENTO_INIZIO_1), giorno(2023, 3, 1));
    EXPECT_EQ(pds::intero(teleP.data(), tp::TP_EVENTO_ANNO, 2), 2024);
}

// The category decides which pair of fields is written, and the other pair stays 0. With 60 weeks,
// 300 days and code 12, a blank category stores weeks cut to 52 plus the code, while SX and SC
// store the 300 days and put the code in the field for their kind.
TEST_F(GruppiEventoTeleP, SettimaneOGiorniSecondoLaCategoria) {
    struct Caso {
        const char* categoria;
        int settimane, codice, giorni, codiceSpettacolo;
    } casi[] = {{"  ", 52, 12, 0, 0}, {"SX", 0, 0, 300, 12}, {"SC", 0, 0, 300, 12}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.categoria);
        // All cases use the year 2024, so without this reset a later case would be added to the
        // group of the one before.
        teleP.assign(2048, '\0');
        ASSERT_EQ(fnAggiungiGruppoEvento(teleP.data(), c.categoria, 2024, dec("1"), dec("0"), 0, 0,
                                         60, 300, 12),
                  1);
        EXPECT_EQ(pds::intero(teleP.data(), tp::TP_EVENTO_SETTIMANE), c.settimane);
        EXPECT_EQ(pds::intero(teleP.data(), tp::TP_EVENTO_CODICE_ORE), c.codice);
        EXPECT_EQ(pds::intero(teleP.data(), tp::TP_EVENTO_GIORNI), c.giorni);
        EXPECT_EQ(pds::intero(teleP.data(), tp::TP_EVENTO_CODICE_ORE_SPETTACOLO),
                  c.codiceSpettacolo);
    }
}

// The steps that read the pay-item table: notice pay, pension-related amount, special period.
class PassiTeleP : public ::testing::Test {
  protected:
    // Runs before every test of the fixture. The payslip is a kind 'B' of March 2024, and its 26.4
    // paid days and 2000 taxable amount are the source of the special-period results.
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/base");
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        // These records are what ties code 7 to PREAV and code 8 to POSPEN; the item tables built
        // below hold the codes alone.
        for (auto [codice, classe] : {std::pair{7, "PREAV"}, std::pair{8, "POSPEN"}})
            kal::testing::aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                                    .testo("CA_TIPO", " ")
                                                                    .intero("CA_CODICE", codice)
                                                                    .testo("CA_CLASSE", classe)
                                                                    .dati());
        // The flag array is global and outlives the fixture, so an 'S' left by an earlier test
        // would still be there.
        std::fill(std::begin(IndicatoriSezioniLavoratore), std::end(IndicatoriSezioniLavoratore),
                  ' ');
        busta = CostruttoreRecord("buste")
                    .intero("BU_ANNO", 2024)
                    .intero("BU_MESE", 3)
                    .testo("BU_GENERE", "B")
                    .decimale("BU_GG_ORE_RETRIBUITE", "26.4")
                    .decimale("BU_IMPONIBILE_CONTRIBUTI", "2000")
                    .dati();
    }
    // A pay-item record with the notice item (7) and the pension item (8).
    std::string causali(const char* preavviso) {
        // The last argument of each setter is the slot. The notice item in slot 0 has a variable
        // amount and the dates 1 to 16 March; the pension item in slot 1 is fixed at 12.5 and has
        // no dates.
        CostruttoreRecord c("cbuste");
        c.intero("CB_CODICE", 7, 0).decimale("CB_IMPORTO", preavviso, 0);
        c.data("CB_DATA_INIZIO", 2024, 3, 1, 0).data("CB_DATA_FINE", 2024, 3, 16, 0);
        c.intero("CB_CODICE", 8, 1).decimale("CB_IMPORTO", "12.5", 1);
        return c.dati();
    }
    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    std::string teleP = std::string(2048, '\0');
    // Spaces leave the one-letter flags of these records unset, whereas the record of the S
    // archive starts as zeros, so that its amounts and dates read as absent.
    std::string dipendente = std::string(2048, ' ');
    std::string altri = std::string(2048, ' ');
    std::string sbuste = std::string(4096, '\0');
    std::string busta;
};

// A group is made only when the amount is not zero and the termination reason does not begin with
// 4. The all-zero S-archive record offers no group of its own, so year, dates and amount come from
// the notice item.
TEST_F(PassiTeleP, PreavvisoNeiGruppiEvento) {
    struct Caso {
        const char* nome;
        const char* motivo;
        const char* importo;
        bool gruppo;
    } casi[] = {{"notice pay", "1A", "800", true},
                {"termination reason 4", "4B", "800", false},
                {"zero notice amount", "1A", "0", false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        teleP.assign(2048, '\0');
        // The step only ever has to raise this flag, so the loop puts it back to blank; otherwise
        // the first case would decide the later ones.
        IndicatoriSezioniLavoratore[4] = ' ';
        pds::setTesto(busta.data(), bu::BU_MOTIVO_CESSAZIONE, c.motivo);
        const std::string voci = causali(c.importo);
        sbEventoPreavviso(teleP.data(), nullptr, dipendente.data(), busta.data(), nullptr,
                          voci.data(), altri.data(), sbuste.data());
        // Without a group the year keeps the 0 of the cleared buffer.
        EXPECT_EQ(pds::intero(teleP.data(), tp::TP_EVENTO_ANNO), c.gruppo ? 2024 : 0);
        EXPECT_EQ(IndicatoriSezioniLavoratore[4], c.gruppo ? 'S' : ' ');
        if (!c.gruppo) continue;
        EXPECT_EQ(pds::dec(teleP, tp::TP_EVENTO_IMPORTO), dec("800"));
        // 1-16 March: three Saturdays.
        EXPECT_EQ(pds::intero(teleP.data(), tp::TP_EVENTO_SETTIMANE), 3);
        EXPECT_EQ(pds::data(teleP.data(), tp::TP_EVENTO_FINE), giorno(2024, 3, 16));
    }
}

// The S-archive amounts take precedence over the 800 passed in: 500 less the part of 100 gives
// 400. The year is that of the event dates, 2023, and not the payslip's 2024. From Monday 4 to
// Saturday 9 December there is one Saturday, hence one week.
TEST_F(PassiTeleP, GruppiDallArchivioS) {
    pds::setDec(sbuste.data(), sb::SB_EVENTO_IMPORTO, dec("500"), 1);
    pds::setDec(sbuste.data(), sb::SB_ECCEDENZA_2, dec("100"));
    pds::setData(sbuste.data(), sb::SB_EVENTO_INIZIO, giorno(2023, 12, 4), 1);
    pds::setData(sbuste.data(), sb::SB_EVENTO_FINE, giorno(2023, 12, 9), 1);
    sbGruppoEventoPreavviso(teleP.data(), nullptr, nullptr, dipendente.data(), busta.data(),
                            altri.data(), sbuste.data(), 0, 0, dec("800"));
    // The S-archive group gives its own year, amount and part.
    EXPECT_EQ(pds::intero(teleP.data(), tp::TP_EVENTO_ANNO), 2023);
    EXPECT_EQ(pds::dec(teleP, tp::TP_EVENTO_IMPORTO), dec("400"));
    EXPECT_EQ(pds::dec(teleP, tp::TP_EVENTO_IMPORTO_PARTE), dec("100"));
    EXPECT_EQ(pds::intero(teleP.data(), tp::TP_EVENTO_SETTIMANE), 1);
}

// For a kind 'B' payslip the item is looked up by class in the item table and the index argument
// plays no part.
TEST_F(PassiTeleP, ImportoPOSPEN) {
    const std::string voci = causali("0");
    sbImportoPOSPEN(teleP.data(), nullptr, nullptr, busta.data(), 0, voci.data());
    EXPECT_EQ(pds::dec(teleP, tp::TP_POSPEN), dec("12.5"));
    EXPECT_EQ(IndicatoriSezioniLavoratore[5], 'S');
    // Other kinds carry the amount in the payslip itself, by item index.
    pds::setTesto(busta.data(), bu::BU_GENERE, "C");
    pds::setDec(busta.data(), bu::BU_VOCE_IMPORTO, dec("3"), 2);
    // The item table is passed again but must not be read for kind 'C': the total is 12.5 + 3 =
    // 15.5, while a second lookup would have added another 12.5.
    sbImportoPOSPEN(teleP.data(), nullptr, nullptr, busta.data(), 2, voci.data());
    EXPECT_EQ(pds::dec(teleP, tp::TP_POSPEN), dec("15.5"));
}

// The period has to overlap the payslip's month and needs an end date. The amounts are not shared
// out by days: a period ending on 5 March still takes the full 2000 and 26 units, the whole part
// of 26.4. Kind 'A' brings its amount but no units.
TEST_F(PassiTeleP, PeriodoSpeciale) {
    struct Caso {
        const char* nome;
        char senza;
        int32_t dal, al;
        char genere;
        int unita;
        const char* importo;
    } casi[] = {
        {"inside the period", ' ', giorno(2024, 1, 10), giorno(2024, 3, 5), 'B', 26, "2000"},
        {"additional payslip", ' ', giorno(2024, 1, 10), giorno(2024, 3, 5), 'A', 0, "2000"},
        {"period ended in February", ' ', giorno(2024, 1, 10), giorno(2024, 2, 29), 'B', 0, "0"},
        {"period from April", ' ', giorno(2024, 4, 1), giorno(2024, 6, 30), 'B', 0, "0"},
        {"no end date", ' ', giorno(2024, 1, 10), 0, 'B', 0, "0"},
        {"employee without special period", 'N', giorno(2024, 1, 10), giorno(2024, 3, 5), 'B', 0,
         "0"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        teleP.assign(2048, '\0');
        IndicatoriSezioniLavoratore[9] = ' ';
        *pds::posto(dipendente.data(), dp::DIP_FLAG_1874) = c.senza;
        // The employee and payslip buffers are shared by all the cases, so each case writes every
        // field it depends on.
        pds::setData(dipendente.data(), dp::DIP_INIZIO_PERIODO_SPECIALE, c.dal);
        pds::setData(dipendente.data(), dp::DIP_FINE_PERIODO_SPECIALE, c.al);
        *pds::posto(busta.data(), bu::BU_GENERE) = c.genere;
        sbImportiPeriodoSpeciale(teleP.data(), nullptr, dipendente.data(), busta.data());
        EXPECT_EQ(pds::intero(teleP.data(), tp::TP_PERIODO_SPECIALE_UNITA), c.unita);
        EXPECT_EQ(pds::dec(teleP, tp::TP_PERIODO_SPECIALE_IMPORTO), dec(c.importo));
        // The flag follows the amount and not the units: the additional payslip has 0 units and
        // still raises it.
        EXPECT_EQ(IndicatoriSezioniLavoratore[9], std::string(c.importo) != "0" ? 'S' : ' ');
    }
}

}  // namespace
}  // namespace kal::filing
