/*
 * Checks three helpers behind the weekly coverage: whether a week has attendance hours within a
 * month, how many CIG hours a day holds for a group, and when coverage drops to '0' for lack of
 * pay. The first two read attendance records that presenza writes, with the event archive giving
 * the mark of each event number. The third works on two records in memory and needs no fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "filing_engine/calendar/calendario_cig_settimane.hpp"
#include "filing_engine/calendar/coperture_settimana.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using core::Dec;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;
using testing::dec;

constexpr int DIPENDENTE = 5;
// The event numbers are arbitrary, but SetUp stores them in the event archive and presenza in the
// day's slot, so both sides must use these constants.
constexpr int CIG = 30;
constexpr int MALATTIA = 31;

// The attendance sheet of the company and two events: a CIG absence and a sickness.
class CopertureSettimana : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        creaArchivio("pres", "/usr/pag/0001/pres");
        creaArchivio("eventi", "/usr/pag/base/eventi");
        for (auto [codice, marca] : {std::pair{CIG, "CIG"}, std::pair{MALATTIA, "MAL"}})
            aggiungiRecord("/usr/pag/base/eventi", CostruttoreRecord("eventi")
                                                       .testo("EV_TIPO", "A")
                                                       .intero("EV_CODICE", codice)
                                                       .testo("EV_MARCA", marca)
                                                       .testo("EV_GENERE", "A")
                                                       .dati());
    }

    // One day of attendance: own hours and one event slot.
    static void presenza(int mese, int g, const char* ore, int evento = 0,
                         const char* oreEvento = "0") {
        std::string r = CostruttoreRecord("pres")
                            .testo("PR_TIPO", "A")
                            .intero("PR_ANNO", 2024)
                            .intero("PR_MESE", mese)
                            .intero("PR_GIORNO", g)
                            .intero("PR_DIPENDENTE", DIPENDENTE)
                            .decimale("PR_ORE", ore)
                            .dati();
        // With the default arguments the slot holds event 0 and no hours, which stands for a day
        // without events.
        pds::setIntero(r.data(), pds::pres::PR_EVENTO, evento);
        pds::setDec(r.data(), pds::pres::PR_ORE_EVENTO, dec(oreEvento));
        aggiungiRecord("/usr/pag/0001/pres", r);
    }

    // The week number of 2024 of the day.
    static int settimana(int mese, int g) {
        // Tries each week until the day lies between its first and last dates, both included:
        // Saturday 1 June is the last day of its week and would be missed by a strict comparison.
        // An answer of 0 means that no week matched.
        for (int n = 1; n <= 53; ++n) {
            char d1[4], d2[4];
            sbDateSettimana(n, 2024, d1, d2);
            const int32_t x = giorno(2024, mese, g);
            if (x >= core::caricaInt32(d1) && x <= core::caricaInt32(d2)) return n;
        }
        return 0;
    }
};

TEST_F(CopertureSettimana, SettimanaSenzaOreNelMese) {
    // Week from Sunday 26 May to Saturday 1 June: only the 1st belongs to June.
    const int n = settimana(6, 1);
    // The 8 hours of 27 May lie in the same week as 1 June, so one week number gives opposite
    // answers: empty for June, not empty for May.
    presenza(5, 27, "8");
    EXPECT_EQ(fnIsSettimanaSenzaPresenze(n, 2024, 6, DIPENDENTE), 1);
    EXPECT_EQ(fnIsSettimanaSenzaPresenze(n, 2024, 5, DIPENDENTE), 0);
    // Event hours count as attendance hours too.
    presenza(6, 12, "0", MALATTIA, "8");
    EXPECT_EQ(fnIsSettimanaSenzaPresenze(settimana(6, 12), 2024, 6, DIPENDENTE), 0);
    // No record exists for the week of 19 June, and missing days count as days without hours.
    EXPECT_EQ(fnIsSettimanaSenzaPresenze(settimana(6, 19), 2024, 6, DIPENDENTE), 1);
}

TEST_F(CopertureSettimana, OreCigDelGiornoPerGruppo) {
    presenza(6, 12, "4", CIG, "4");
    presenza(6, 13, "0", MALATTIA, "8");
    char ore[7] = {};
    // Starting from 1 rather than 0 shows that the hours are added to the total: 1 plus the 4 CIG
    // hours of 12 June gives 5.
    Dec::daIntero(1).salva(ore, 7);
    EXPECT_EQ(fnOreCigPresenzeGiorno(DIPENDENTE, giorno(2024, 6, 12), "CIG", ore), 1);
    EXPECT_EQ(Dec::carica(ore, 7), dec("5"));
    EXPECT_EQ(fnOreCigPresenzeGiorno(DIPENDENTE, giorno(2024, 6, 12), "CIS", ore), 1);
    // The answer 1 says that the day has an attendance record, not that it has matching hours.
    // Neither the "CIS" group nor the day of sickness adds anything, so the total is still 5
    // below, while 14 June, without a record, answers 0.
    EXPECT_EQ(fnOreCigPresenzeGiorno(DIPENDENTE, giorno(2024, 6, 13), "CIG", ore), 1);
    EXPECT_EQ(Dec::carica(ore, 7), dec("5"));
    EXPECT_EQ(fnOreCigPresenzeGiorno(DIPENDENTE, giorno(2024, 6, 14), "CIG", ore), 0);
}

// The first case meets all three conditions and gets '0'; each of the others breaks exactly one,
// the amount or one of the two flags, and keeps the 'X' passed in.
TEST(CoperturaZeroSenzaRetribuzione, SoloDipendenteMarcatoSenzaImponibile) {
    struct Caso {
        char d232, d673;
        const char* imponibile;
        char attesa;
    } casi[] = {
        {'D', 'S', "0", '0'},
        {'D', 'S', "10", 'X'},
        {'D', 'N', "0", 'X'},
        {' ', 'S', "0", 'X'},
    };
    for (const Caso& c : casi) {
        // Both records are built anew for each case, so just the two flags and the amount set
        // below differ between cases.
        std::string dip(pds::dip::tracciato.lunghezza, ' '),
            busta(pds::buste::tracciato.lunghezza, '\0');
        *pds::posto(dip.data(), pds::dip::DIP_TIPO_DIPENDENTE) = c.d232;
        *pds::posto(dip.data(), pds::dip::DIP_REGIME_COOPERATIVA) = c.d673;
        pds::setDec(busta.data(), pds::buste::BU_IMPONIBILE_CONTRIBUTI, dec(c.imponibile));
        EXPECT_EQ(fnCoperturaZeroSenzaRetribuzione(dip.data(), busta.data(), 'X'), c.attesa)
            << c.d232 << c.d673 << c.imponibile;
    }
}

}  // namespace
}  // namespace kal::filing
