// The sample installation's standard calendar of 2024 (code 0): Saturdays are working days, as
// the company's monthly pay is divided by 26 days, so a full month of work counts the whole
// divisor and a monthly worker's declared theoretical pay is his monthly pay.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/modelli.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/generatore/calendari.hpp"

namespace {

using namespace kal;
using core::Dec;
namespace ca = pds::calenda;

int lavorativi(const std::string& calendario, int mese) {
    const std::string_view griglia = pds::testo(calendario.data(), ca::CA_GRIGLIA, mese - 1);
    return static_cast<int>(std::count(griglia.begin(), griglia.end(), 'L'));
}

TEST(CalendarioEsempio, CodiceZeroDel2024) {
    kal::testing::RadiceTemporanea radice;
    ASSERT_EQ(pds::generaModelli(env::radiceDati()), 0);
    ASSERT_EQ(generatore::scriviCalendari(2024), 0);
    isam::ArchivioAperto archivio(payslip::ARCHIVIO_CALENDA, 'r', 'm');
    ASSERT_TRUE(archivio);
    std::string calendario(static_cast<std::size_t>(ca::tracciato.lunghezza), '\0');
    pds::setIntero(calendario.data(), ca::CA_CODICE, 0);
    pds::setIntero(calendario.data(), ca::CA_ANNO, 2024);
    ASSERT_EQ(archivio.leggiEsatto(calendario), 0);

    // March 2024: 31 days less 5 Sundays, no holiday; April: 30 days less 4 Sundays, Easter
    // Monday (1 April) and Liberation Day (Thursday 25 April).
    EXPECT_EQ(lavorativi(calendario, 3), 26);
    EXPECT_EQ(lavorativi(calendario, 4), 24);
    EXPECT_EQ(pds::testo(calendario.data(), ca::CA_GRIGLIA, 3).substr(0, 1), "F");

    // The 50 % part-timer's monthly pay of 1,025.00 over the 26-day divisor times the days of a
    // full March: 1,025.00. On a five-day calendar the month would count 21 days and the same
    // formula would declare 1,025.00 / 26 x 21 = 827.88 for a month fully worked.
    const Dec mensile = Dec::daTesto("1025.00").value_or(Dec{});
    const auto teorica = [&](int giorni) {
        return (Dec::dividi(mensile, Dec::daIntero(26)) * Dec::daIntero(giorni)).testo(2);
    };
    EXPECT_EQ(teorica(lavorativi(calendario, 3)), "1025.00");
    std::string cinqueGiorni(static_cast<std::size_t>(ca::tracciato.lunghezza), '\0');
    ASSERT_EQ(payslip::fnCreaCalendarioStandard(2024, 1, 0, 0, cinqueGiorni.data()), 0);
    EXPECT_EQ(lavorativi(cinqueGiorni, 3), 21);
    EXPECT_EQ(teorica(lavorativi(cinqueGiorni, 3)), "827.88");
}

}  // namespace
