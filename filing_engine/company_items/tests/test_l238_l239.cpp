// The company items L238 and L239 of a position with a validity window: the window tests, the
// months of arrears, the monthly quota and its cap, the moves of the item totals.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/totali_codice_aziendale.hpp"
#include "filing_engine/company_items/voci_l238_l239.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"

namespace kal::filing {
namespace {

using prova::dec7;

using core::Dec;

std::string testo(const char* campo) {
    return Dec::carica(campo, 7).testo(2);
}

// Arrears start, window start and window end as (year, month); zero for an empty field.
std::string posizione(std::pair<int, int> arretrati, std::pair<int, int> inizio,
                      std::pair<int, int> fine, const char* importo = "0", char limite = ' ') {
    std::string p(2048, '\0');
    auto metti = [&](int offsetMese, std::pair<int, int> periodo) {
        core::salvaInt16(p.data() + offsetMese, static_cast<int16_t>(periodo.second));
        core::salvaInt16(p.data() + offsetMese + 2, static_cast<int16_t>(periodo.first));
    };
    metti(201, arretrati);
    metti(205, fine);
    metti(209, inizio);
    p.replace(26, 7, dec7(importo));
    p[268] = limite;
    return p;
}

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
    for (const Caso& c : casi)
        EXPECT_EQ(fnPeriodoInFinestraPosizione(c.posizione->data(), c.mese, c.anno), c.atteso)
            << c.anno << "/" << c.mese;
}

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
        char quota[7];
        sbQuotaMensilePosizione(c.posizione.data(), quota);
        EXPECT_EQ(testo(quota), c.quota);
    }
}

// Totals with the taxable amount at 247 and deductions at 254 and 310.
std::string totali(const char* imponibile, const char* deduzione = "0") {
    std::string t(2048, '\0');
    t.replace(247, 7, dec7(imponibile));
    t.replace(254, 7, dec7(deduzione));
    t.replace(310, 7, dec7(deduzione));
    return t;
}

TEST(VociL238L239, BaseDelCodice) {
    char base[7];
    sbBaseTotaliCodice(totali("1000", "100").data(), base);
    EXPECT_EQ(testo(base), "800.00");
    sbBaseTotaliCodice(totali("100", "60").data(), base);
    EXPECT_EQ(testo(base), "0.00");
}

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
        EXPECT_EQ(testo(quota), c.quota) << c.imponibile << " " << c.importo;
        EXPECT_EQ(testo(t.data() + 282), c.quota);
        const Dec base = Dec::carica(t.data() + 247, 7);
        if (c.limite == 'S') {
            EXPECT_LE(Dec::carica(quota, 7).scalato() * 100, base.scalato()) << c.imponibile;
        }
    }
}

TEST(VociL238L239, CopiaEArrotondaITotali) {
    std::string t(2048, '\0');
    for (int o : {247, 254, 261, 268, 275, 282, 289, 296, 303, 310, 317})
        t.replace(static_cast<std::size_t>(o), 7, dec7("1.234"));
    sbArrotondaTotaliCodice(t.data());
    for (int o : {247, 254, 261, 268, 275, 310, 317})
        EXPECT_EQ(testo(t.data() + o), "1.23") << o;
    EXPECT_EQ(Dec::carica(t.data() + 282, 7).testo(3), "1.234");

    std::string record(2048, 'x');
    sbCopiaTotaliCodice(t.data(), record.data());
    for (int o : {247, 254, 261, 268, 275, 282, 289, 296, 303, 310, 317})
        EXPECT_EQ(record.substr(static_cast<std::size_t>(o), 7),
                  t.substr(static_cast<std::size_t>(o), 7))
            << o;
    EXPECT_EQ(record.substr(324, 4), "xxxx");
}

}  // namespace
}  // namespace kal::filing
