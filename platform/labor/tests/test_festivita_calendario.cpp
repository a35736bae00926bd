#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/festivita_calendario.hpp"

#include "platform/descriptors/campi.hpp"
namespace {

using namespace kal;
namespace ca = pds::calenda;
namespace dt = pds::ditte;

// June 2024 (the 1st a Saturday, cell 5): 'S' on Saturdays, 'D' on Sundays, 'F' on the 2nd
// replaced by 'E' (a Sunday holiday), 'L' otherwise, with its counters.
std::vector<char> giugno2024() {
    std::vector<char> r(ca::tracciato.lunghezza, 0);
    pds::setIntero(r.data(), ca::CA_ANNO, 2024);
    const std::string celle =
        "NNNNNSE"
        "LLLLLSD"
        "LLLLLSD"
        "LLLLLSD"
        "LLLLLSD"
        "NNNNNNN";
    pds::setTesto(r, ca::CA_GRIGLIA, celle, 5);
    pds::setIntero(r.data(), ca::CA_LAVORATIVI, 20, 5);
    return r;
}

std::string ditta(int mese, int giorno) {
    std::string d(dt::tracciato.lunghezza, ' ');
    pds::setIntero(d.data(), dt::DT_SANTO_PATRONO_MESE, mese);
    pds::setIntero(d.data(), dt::DT_SANTO_PATRONO_GIORNO, giorno);
    return d;
}

TEST(FestivitaCalendario, SantoPatronoDellAzienda) {
    const struct {
        int meseSanto, giornoSanto, mese, giorno;
        char prima, dopo;
        int lavorativi, festivi;
    } casi[] = {
        {6, 24, 6, 24, 'L', 'F', 19, 1},  // a working day becomes a holiday
        {6, 29, 6, 29, 'S', 'F', 20, 1},  // a Saturday off too
        {6, 30, 6, 30, 'D', 'E', 20, 0},  // a Sunday becomes a Sunday holiday
        {6, 2, 6, 2, 'E', 'E', 20, 0},    // already a holiday
        {6, 24, 7, 24, 'L', 'L', 20, 0},  // another month
        {6, 31, 6, 24, 'L', 'L', 20, 0},  // no such day
        {0, 0, 6, 24, 'L', 'L', 20, 0},   // no patron saint
    };
    for (const auto& c : casi) {
        std::vector<char> r = giugno2024();
        char* cella = pds::posto(r, ca::CA_GRIGLIA, 5) + 4 + c.giorno;
        ASSERT_EQ(*cella, c.prima) << c.giorno;
        labor::svc5::sbSettaFestivitaSantoPatronoW32(
            r.data(), ditta(c.meseSanto, c.giornoSanto).data(), c.mese, nullptr, -1, -1);
        EXPECT_EQ(*cella, c.dopo) << c.meseSanto << "/" << c.giornoSanto << " in " << c.mese;
        EXPECT_EQ(pds::intero(r.data(), ca::CA_LAVORATIVI, 5), c.lavorativi);
        EXPECT_EQ(pds::intero(r.data(), ca::CA_FESTIVI, 5), c.festivi);
    }
    std::vector<char> r = giugno2024();
    labor::svc5::sbSettaFestivitaSantoPatronoW32(r.data(), nullptr, 6, nullptr, -1, -1);
    EXPECT_EQ(r, giugno2024());
}

}  // namespace
