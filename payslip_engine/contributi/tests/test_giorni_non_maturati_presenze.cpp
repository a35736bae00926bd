// The days of a termination month that do not accrue for the ASpI contribution, read from the
// attendance sheet of a company that keeps attendance when the payslip records no absence period:
// absence days covering the day's hours count, weekends and timetable rest days between two of
// them count with them, any other day ends the run.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contributi/contributo_aspi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/eventi_prova.hpp"
#include "testing/presenze_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using testing::dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dp = pds::dip;
namespace pr = pds::pres;

constexpr int DIPENDENTE = 7;
constexpr int ORARIO = 3;
constexpr int ASPETTATIVA = 5;

// A day of March 2024 on the employee's sheet: its expected hours and, when given, hours of
// leave of absence.
std::string giorno(int g, const char* ore, const char* aspettativa = nullptr, bool riposo = false) {
    std::string r = testing::giornoPresenze(2024, 3, g, DIPENDENTE);
    pds::setDec(r, pr::PR_ORE, dec(ore));
    if (aspettativa != nullptr) {
        pds::setIntero(r, pr::PR_EVENTO, ASPETTATIVA, 0);
        pds::setDec(r, pr::PR_ORE_EVENTO, dec(aspettativa), 0);
    }
    if (riposo) pds::setLettera(r, pr::PR_GIORNO_RIPOSO, 'S');
    return r;
}

class GiorniNonMaturatiPresenze : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        // Leave of absence: an absence that does not accrue.
        std::string aspettativa = testing::evento(ASPETTATIVA, "ASP", 'A');
        pds::setLettera(aspettativa, pds::eventi::EV_ASSENZA_NON_MATURATA, 'N');
        pds::setTesto(aspettativa, pds::eventi::EV_47, "As");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", aspettativa), 0);
        // The employee's timetable counts a holiday as a day worked.
        std::string orario(static_cast<std::size_t>(pds::orari::tracciato.lunghezza), '\0');
        pds::setLettera(orario, pds::orari::OR_TIPO, 'A');
        pds::setIntero(orario, pds::orari::OR_CODICE, ORARIO);
        pds::setIntero(orario, pds::orari::OR_FESTIVO_LAVORATO, 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/orari", orario), 0);

        // Friday 1 to Friday 22 March 2024, the day the employment ends.
        for (int g : {1, 15, 18, 19, 20, 21, 22})
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", giorno(g, "8")), 0);
        for (int g : {2, 3, 9, 10, 16, 17})
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", giorno(g, "0")), 0);
        for (int g : {4, 5, 6, 7, 8, 11, 13})
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", giorno(g, "8", "8")), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", giorno(12, "8", "4")), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", giorno(14, "0", nullptr, true)), 0);

        anagrafica_.setIntero(dp::DIP_NUMERO, DIPENDENTE);
        anagrafica_.setIntero(dp::DIP_CODICE_ORARIO, ORARIO);
        anagrafica_.setData(dp::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 4, 15));
        busta_.setTesto(bu::BU_TIPO, "B");
        busta_.setIntero(bu::BU_ANNO, 2024);
        busta_.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        busta_.setIntero(bu::BU_MESE, 3);
        busta_.setTesto(bu::BU_GENERE, "B");
        busta_.setData(bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 3, 22));
        busta_.setData(bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
        busta_.setData(bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 22));
        // A value the step must overwrite, or leave where it does not apply.
        nuovoConguaglio_.setIntero(ab::AB_ASPI_GIORNI_MESE_CESSAZIONE, 99);
    }

    int giorniNonMaturati() {
        sbGiorniNonMaturatiMese(ditta_.dati(), anagrafica_.dati(), busta_.dati(),
                                nuovoConguaglio_.dati());
        return pds::intero(nuovoConguaglio_.dati(), ab::AB_ASPI_GIORNI_MESE_CESSAZIONE);
    }

    kal::testing::RadiceTemporanea radice_;
    pds::Record ditta_{pds::ditte::tracciato};
    pds::Record anagrafica_{dp::tracciato};
    pds::Record busta_{bu::tracciato};
    pds::Record nuovoConguaglio_{ab::tracciato};
};

TEST_F(GiorniNonMaturatiPresenze, DalFoglioPresenzeDiUnaDittaCheLeGestisce) {
    ditta_.setTesto(pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "S");
    // 4 to 8 March: five days of leave; the weekend of 9 and 10 is held and counts with Monday
    // 11: 5 + 2 + 1 = 8. On the 12th the leave covers 4 of 8 hours: the run ends. The 13th counts
    // (9); the rest day of the 14th is held but the 15th is worked: it is dropped. Total 9.
    EXPECT_EQ(giorniNonMaturati(), 9);
}

TEST_F(GiorniNonMaturatiPresenze, IlDipendenteAOreDichiarateHaIGiorniDelPeriodoMenoQuelliContati) {
    ditta_.setTesto(pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "S");
    anagrafica_.setTesto(dp::DIP_1831, "S");
    // Every day with hours counts (15 of them) and so does every weekend or rest day between two
    // of them (2 + 3, 9 + 10, 14, 16 + 17: 7): 22 counted of the period's 22 days, 0 left.
    EXPECT_EQ(giorniNonMaturati(), 0);
}

TEST_F(GiorniNonMaturatiPresenze, SenzaPresenzeNeAssenzaDellaBustaNienteCambia) {
    EXPECT_EQ(giorniNonMaturati(), 99);
}

}  // namespace
}  // namespace kal::payslip
