/*
 * Checks the three steps that take a domestic-work row into the worker's monthly record: reading
 * its period, deciding whether the row is due in the month, and accumulating its reference date
 * and taxable amount. PeriodoDomestico carries the dates from one step to the next. Dates are day
 * numbers, with 0 standing for a missing one. The accumulation is cumulative, so its tests call it
 * repeatedly on one record and check date and amount after each call.
 */
#include <gtest/gtest.h>

#include <string>

#include "filing_engine/monthly/lavoro_domestico.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::filing {
namespace {

int32_t giorno(int anno, int mese, int g) {
    return core::numeroGiorno(anno, mese, g);
}

// The rest of the row stays zero, and a date passed as 0 is how a case leaves it out.
std::string rigaDomi(int32_t inizio, int32_t fine, int32_t riferimento) {
    std::string r(512, '\0');
    core::salvaInt32(r.data() + DOMI_INIZIO_PERIODO, inizio);
    core::salvaInt32(r.data() + DOMI_FINE_PERIODO, fine);
    core::salvaInt32(r.data() + DOMI_DATA_RIFERIMENTO, riferimento);
    return r;
}

// The reader returns 0 only when both start and end are present, and 1 otherwise. Even when it
// returns 1 it has filled the structure with the dates it found, the reference date included.
TEST(LavoroDomestico, PeriodoDellaRiga) {
    const int32_t a = giorno(2024, 4, 2), b = giorno(2024, 4, 20), rif = giorno(2024, 4, 30);
    const struct {
        const char* nome;
        int32_t inizio, fine;
        int esito;
    } casi[] = {{"entrambe le date", a, b, 0},
                {"senza fine", a, 0, 1},
                {"senza inizio", 0, b, 1},
                {"nessuna data", 0, 0, 1}};
    for (const auto& c : casi) {
        PeriodoDomestico p;
        const std::string r = rigaDomi(c.inizio, c.fine, rif);
        EXPECT_EQ(fnLeggiPeriodoDomestico(r.data(), p), c.esito) << c.nome;
        EXPECT_EQ(p.inizio, c.inizio) << c.nome;
        EXPECT_EQ(p.fine, c.fine) << c.nome;
        EXPECT_EQ(p.riferimento, rif) << c.nome;
    }
}

// A row is due when its reference date is present, falls before the first of the month and is not
// earlier than the hiring. The bounds are the delicate part: 30 April is due in May and 1 May is
// not; a date equal to the hiring day counts and the day before does not. A missing hiring date
// sets no lower limit.
TEST(LavoroDomestico, RigaDaDichiarareNelMese) {
    const int32_t primo = giorno(2024, 5, 1);
    const struct {
        const char* nome;
        int32_t riferimento, assunzione;
        int atteso;
    } casi[] = {
        {"mese precedente", giorno(2024, 4, 30), giorno(2020, 1, 1), 1},
        {"giorno dell'assunzione", giorno(2024, 3, 1), giorno(2024, 3, 1), 1},
        {"prima dell'assunzione", giorno(2024, 2, 29), giorno(2024, 3, 1), 0},
        {"primo giorno del mese", primo, giorno(2020, 1, 1), 0},
        {"nel mese", giorno(2024, 5, 10), giorno(2020, 1, 1), 0},
        {"senza assunzione", giorno(2024, 4, 1), 0, 1},
        {"senza riferimento", 0, 0, 0},
    };
    for (const auto& c : casi) {
        PeriodoDomestico p{giorno(2024, 4, 1), giorno(2024, 4, 30), c.riferimento};
        EXPECT_EQ(fnPeriodoDomesticoDaDichiarare(p, primo, c.assunzione), c.atteso) << c.nome;
    }
}

class RecordDomestico : public ::testing::Test {
  protected:
    std::string teleR = std::string(2048, '\0');
    std::string busta(const char* imponibile) {
        return testing::CostruttoreRecord("buste")
            .decimale("BU_IMPONIBILE_CONTRIBUTI", imponibile)
            .dati();
    }
    int32_t data() const { return core::caricaInt32(teleR.data() + 99); }
    std::string importo() const { return core::Dec::carica(teleR.data() + 103, 7).testo(2); }
};

// The empty record's date of 0 means no date yet, so April is stored although 0 is smaller. March
// then replaces it, being earlier. The amounts add up with their sign: 1000.50 + 200 = 1200.50,
// then - 0.50 = 1200.00.
TEST_F(RecordDomestico, TieneLaDataPiuVecchiaESommaLImponibile) {
    const PeriodoDomestico marzo{giorno(2024, 3, 1), giorno(2024, 3, 31), giorno(2024, 3, 31)};
    const PeriodoDomestico aprile{giorno(2024, 4, 1), giorno(2024, 4, 30), giorno(2024, 4, 30)};
    EXPECT_EQ(sbAccumulaPeriodoDomestico(teleR.data(), aprile, busta("1000.50").data()), 0);
    EXPECT_EQ(data(), aprile.riferimento);
    EXPECT_EQ(importo(), "1000.50");
    EXPECT_EQ(sbAccumulaPeriodoDomestico(teleR.data(), marzo, busta("200").data()), 0);
    EXPECT_EQ(data(), marzo.riferimento);
    EXPECT_EQ(importo(), "1200.50");
    // A later reference date leaves the earliest one.
    EXPECT_EQ(sbAccumulaPeriodoDomestico(teleR.data(), aprile, busta("-0.50").data()), 0);
    EXPECT_EQ(data(), marzo.riferimento);
    EXPECT_EQ(importo(), "1200.00");
}

TEST_F(RecordDomestico, UnImportoCheNonEntraNonSiPerde) {
    const PeriodoDomestico p{giorno(2024, 4, 1), giorno(2024, 4, 30), giorno(2024, 4, 30)};
    // The largest amount of a 7-byte field: a further cent does not fit.
    const core::Dec massimo = core::Dec::daScalato((core::Dec::Grezzo(1) << 55) - 1);
    ASSERT_TRUE(massimo.salva(teleR.data() + 103, 7));
    // The overflow is reported by the return value 1, and the field keeps the old amount instead
    // of a truncated sum.
    EXPECT_EQ(sbAccumulaPeriodoDomestico(teleR.data(), p, busta("0.01").data()), 1);
    EXPECT_EQ(core::Dec::carica(teleR.data() + 103, 7), massimo);
}

}  // namespace
}  // namespace kal::filing
