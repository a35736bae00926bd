// The company items L238 and L239 of a position with a validity window: the window tests, the
// months of arrears, the monthly quota and its cap, the moves of the item totals.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/totali_codice_aziendale.hpp"
#include "filing_engine/company_items/voci_l238_l239.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::dec;
namespace da = pds::tele_da;
namespace in = pds::inps;

using testing::importoSalvato;

// Arrears start, window start and window end as (year, month); zero for an empty field.
std::string posizione(std::pair<int, int> arretrati, std::pair<int, int> inizio,
                      std::pair<int, int> fine, const char* importo = "0", char limite = ' ') {
    std::string p(2048, '\0');
    // The pair holds the year first, so {2023, 10} puts 10 in the month field and 2023 in the year
    // field.
    auto metti = [&](const pds::Campo& mese, const pds::Campo& anno, std::pair<int, int> periodo) {
        pds::setIntero(p.data(), mese, periodo.second);
        pds::setIntero(p.data(), anno, periodo.first);
    };
    metti(in::IN_MESE_ARRETRATI, in::IN_ANNO_ARRETRATI, arretrati);
    metti(in::IN_MESE_FINE_FINESTRA, in::IN_ANNO_FINE_FINESTRA, fine);
    metti(in::IN_MESE_INIZIO_FINESTRA, in::IN_ANNO_INIZIO_FINESTRA, inizio);
    pds::setDec(p.data(), in::IN_26, dec(importo));
    *pds::posto(p.data(), in::IN_LIMITE_UNO_PER_CENTO) = limite;
    return p;
}

// Both ends belong to the window, and year and month are compared together: December 2023 is out
// although 12 lies between 3 and 12, and January 2025 is out although it comes after the start.
// Without an end even the first month is out.
TEST(VociL238L239, PeriodoNellaFinestra) {
    const std::string p = posizione({2023, 10}, {2024, 3}, {2024, 12});
    const std::string senzaFine = posizione({2023, 10}, {2024, 3}, {0, 0});
    struct Caso {
        const std::string* posizione;
        int anno, mese, atteso;
    } const casi[] = {
        {&p, 2024, 3, 1}, {&p, 2024, 12, 1}, {&p, 2024, 7, 1},         {&p, 2024, 2, 0},
        {&p, 2025, 1, 0}, {&p, 2023, 12, 0}, {&senzaFine, 2024, 3, 0},
    };
    // The function takes the month before the year, the reverse of the table; as both are int, a
    // swap would compile unnoticed.
    for (const Caso& c : casi)
        EXPECT_EQ(fnPeriodoInFinestraPosizione(c.posizione->data(), c.mese, c.anno), c.atteso)
            << c.anno << "/" << c.mese;
}

// The answer is 1 only in the window's first month, and only when the arrears start before it.
// April 2024 is already too late, and arrears that start in April lie after a window opened in
// March.
TEST(VociL238L239, InizioFinestraConArretrati) {
    const std::string conArretrati = posizione({2023, 10}, {2024, 3}, {2024, 12});
    const std::string senza = posizione({0, 0}, {2024, 3}, {2024, 12});
    const std::string arretratiDopo = posizione({2024, 4}, {2024, 3}, {2024, 12});
    struct Caso {
        const std::string* posizione;
        int anno, mese, atteso;
    } const casi[] = {
        {&conArretrati, 2024, 3, 1},
        {&conArretrati, 2024, 4, 0},
        {&senza, 2024, 3, 0},
        {&arretratiDopo, 2024, 3, 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(fnPeriodoInizioFinestraConArretrati(c.posizione->data(), c.mese, c.anno),
                  c.atteso)
            << c.anno << "/" << c.mese;
}

// The list runs from the first month of arrears up to, but not including, the start of the window,
// in order and across year ends: October 2023 to March 2024 gives 3 + 2 = 5 months. The same month
// for both, or no arrears start, gives an empty list.
TEST(VociL238L239, MesiDegliArretrati) {
    using Mesi = std::vector<std::pair<int, int>>;
    struct Caso {
        std::pair<int, int> arretrati, inizio;
        Mesi attesi;
    };
    const Caso casi[] = {
        {{2023, 10}, {2024, 3}, {{2023, 10}, {2023, 11}, {2023, 12}, {2024, 1}, {2024, 2}}},
        {{2024, 1}, {2024, 3}, {{2024, 1}, {2024, 2}}},
        {{2022, 12},
         {2024, 1},
         {{2022, 12},
          {2023, 1},
          {2023, 2},
          {2023, 3},
          {2023, 4},
          {2023, 5},
          {2023, 6},
          {2023, 7},
          {2023, 8},
          {2023, 9},
          {2023, 10},
          {2023, 11},
          {2023, 12}}},
        {{2024, 3}, {2024, 3}, {}},
        {{0, 0}, {2024, 3}, {}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(fnMesiArretratiPosizione(posizione(c.arretrati, c.inizio, {2024, 12}).data()),
                  c.attesi)
            << c.arretrati.first << "/" << c.arretrati.second;
}

// The amount is divided by the months from the start of the arrears to the end of the window, both
// included: 1500 over 3 + 12 months is 100.00, and 100 over 3 months becomes 33.33. An empty start
// or end gives 0.00, as there is no span to divide by.
TEST(VociL238L239, QuotaMensile) {
    struct Caso {
        std::string posizione;
        const char* quota;
    };
    const Caso casi[] = {
        // October 2023 to December 2024: 15 months.
        {posizione({2023, 10}, {2024, 3}, {2024, 12}, "1500"), "100.00"},
        {posizione({2024, 1}, {2024, 1}, {2024, 3}, "100"), "33.33"},
        {posizione({2024, 1}, {2024, 1}, {2024, 3}, "0"), "0.00"},
        {posizione({0, 0}, {2024, 1}, {2024, 3}, "100"), "0.00"},
        {posizione({2024, 1}, {2024, 1}, {0, 0}, "100"), "0.00"},
    };
    for (const Caso& c : casi) {
        // The result is a saved decimal of seven bytes. The array is not initialised, so the
        // function has to write it for the zero cases as well.
        char quota[7];
        sbQuotaMensilePosizione(c.posizione.data(), quota);
        EXPECT_EQ(importoSalvato(quota), c.quota);
    }
}

// Totals with the taxable amount and two deductions.
std::string totali(const char* imponibile, const char* deduzione = "0") {
    std::string t(static_cast<std::size_t>(da::tracciato.lunghezza), '\0');
    pds::setDec(t.data(), da::TDADETCONTOT, dec(imponibile));
    // The same deduction goes into two fields, so 100 lowers the base by 200.
    pds::setDec(t.data(), da::TDADETCONDIP, dec(deduzione));
    pds::setDec(t.data(), da::TDADETMISCOMP, dec(deduzione));
    return t;
}

// The base is the taxable amount less both deductions: 1000 - 100 - 100 = 800.00, while 100 - 60 -
// 60 would be -20 and is held at 0.00.
TEST(VociL238L239, BaseDelCodice) {
    char base[7];
    sbBaseTotaliCodice(totali("1000", "100").data(), base);
    EXPECT_EQ(importoSalvato(base), "800.00");
    sbBaseTotaliCodice(totali("100", "60").data(), base);
    EXPECT_EQ(importoSalvato(base), "0.00");
}

// The monthly share is lowered to 1 % of the base with 'S', otherwise to the base itself: 600 over
// 3 months is 200, cut to 100.00 on 10000 or to 150.00 on 150. A fraction of a cent is dropped,
// since 12.35 would exceed 1 % of 1234.56. With no base the result is 0.
TEST(VociL238L239, QuotaLimitataAllUnoPerCento) {
    struct Caso {
        const char* imponibile;
        const char* importo;  // of the position, over 3 months
        char limite;
        int esito;
        const char* quota;
    };
    const Caso casi[] = {
        {"10000", "300", 'S', 1, "100.00"},   // 1 % exactly
        {"10000", "600", 'S', 1, "100.00"},   // lowered to the cap
        {"1234.56", "600", 'S', 1, "12.34"},  // 12.3456: never above 1 %
        {"10000", "600", ' ', 1, "200.00"},   // no cap
        {"150", "600", ' ', 1, "150.00"},     // lowered to the base
        {"0", "600", 'S', 0, "0.00"},
    };
    for (const Caso& c : casi) {
        std::string t = totali(c.imponibile);
        const std::string p = posizione({2024, 1}, {2024, 1}, {2024, 3}, c.importo, c.limite);
        char quota[7];
        EXPECT_EQ(fnQuotaTotaliCodicePosizione(t.data(), p.data(), quota), c.esito);
        EXPECT_EQ(importoSalvato(quota), c.quota) << c.imponibile << " " << c.importo;
        // The share is also left in the totals, where it must equal the one handed back through
        // quota.
        EXPECT_EQ(kal::testing::importo(t.data(), da::TDADETESOUTI), c.quota);
        const Dec base = pds::dec(t.data(), da::TDADETCONTOT);
        if (c.limite == 'S') {
            // Multiplying avoids a division and its rounding: 12.34 x 100 = 1234.00 must not
            // exceed 1234.56.
            EXPECT_LE(Dec::carica(quota, 7).scalato() * 100, base.scalato()) << c.imponibile;
        }
    }
}

// Seven amounts are rounded to cents, 1.234 to 1.23, while TDADETESOUTI keeps its third decimal;
// the copy then has to carry both groups over byte for byte.
TEST(VociL238L239, CopiaEArrotondaITotali) {
    const pds::Campo* arrotondati[] = {&da::TDADETCONTOT,  &da::TDADETCONDIP, &da::TDADETCONFS,
                                       &da::TDADETCONADD,  &da::TDADETALTINC, &da::TDADETMISCOMP,
                                       &da::TDADETCONINAIL};
    const pds::Campo* lasciati[] = {&da::TDADETESOUTI, &da::TDADETESORES, &da::TDADETESOUTINO,
                                    &da::TDADETESOTEOORI};
    std::string t(static_cast<std::size_t>(da::tracciato.lunghezza), '\0');
    for (const auto& gruppo : {std::span<const pds::Campo* const>(arrotondati),
                               std::span<const pds::Campo* const>(lasciati)})
        for (const pds::Campo* f : gruppo)
            pds::setDec(t.data(), *f, dec("1.234"));
    sbArrotondaTotaliCodice(t.data());
    for (const pds::Campo* f : arrotondati)
        EXPECT_EQ(kal::testing::importo(t.data(), *f), "1.23") << f->nome;
    // Read with three decimals, because at two a value rounded to 1.230 would look the same.
    EXPECT_EQ(pds::dec(t.data(), da::TDADETESOUTI).testo(3), "1.234");

    // Filled with 'x' so that bytes the copy does not reach can be told from copied ones.
    std::string record(t.size(), 'x');
    sbCopiaTotaliCodice(t.data(), record.data());
    for (const auto& gruppo : {std::span<const pds::Campo* const>(arrotondati),
                               std::span<const pds::Campo* const>(lasciati)})
        for (const pds::Campo* f : gruppo)
            EXPECT_EQ(pds::testo(record.data(), *f), pds::testo(t.data(), *f)) << f->nome;
    // Past the copied amounts the item record is left as it was.
    EXPECT_EQ(pds::testo(record.data(), da::TDADETESOUTI2).substr(0, 4), "xxxx");
}

}  // namespace
}  // namespace kal::filing
