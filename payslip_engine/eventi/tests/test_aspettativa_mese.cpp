// The leave days of a suspended worker's month, kept in the new-adjustment data: the payslip's
// leave period within the pay period for the leave kinds that carry one, the attendance sheet's
// leave days for the others in a company that keeps attendance, and no count on a payslip that is
// not a base payslip or whose employment covers less than 15 days of the month.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/eventi/aspettativa_mese.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace pr = pds::pres;

constexpr int NON_TOCCATO = 99;

int32_t giorno(int mese, int g) {
    return core::numeroGiorno(2024, mese, g);
}

class AspettativaMese : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        pds::setIntero(ditta_.data(), pds::ditte::DT_DITTA, 1);
        pds::setData(anagrafica_.data(), pds::dip::DIP_DATA_ASSUNZIONE,
                     core::numeroGiorno(2019, 9, 2));
        pds::setLettera(busta_.data(), bu::BU_GENERE, 'B');
        pds::setIntero(busta_.data(), bu::BU_DIPENDENTE, 12);
        pds::setData(busta_.data(), bu::BU_PERIODO_INIZIO, giorno(3, 1));
        pds::setData(busta_.data(), bu::BU_PERIODO_FINE, giorno(3, 31));
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    int giorniContati(int32_t cessazione = 0) {
        pds::setIntero(nuovoConguaglio_.data(), ab::AB_ASPI_GIORNI_MESE_CESSAZIONE, NON_TOCCATO);
        sbVerificaPeriodoAspettativaMese(ditta_.data(), anagrafica_.data(), cessazione,
                                         busta_.data(), nuovoConguaglio_.data(), 3, 2024);
        return pds::intero(nuovoConguaglio_.data(), ab::AB_ASPI_GIORNI_MESE_CESSAZIONE);
    }
    void aspettativa(char tipo, int32_t dal, int32_t al) {
        pds::setLettera(busta_.data(), bu::BU_LETTERA_EVENTO, tipo);
        pds::setData(busta_.data(), bu::BU_DATA_EVENTO, dal);
        pds::setData(busta_.data(), bu::BU_DATA_EVENTO_2, al);
    }
    // The attendance sheet of the company with leave ("Ao") on the 4th, 5th and 6th of March and
    // a holiday ("Fe") on the 7th.
    void foglioPresenze() {
        kal::testing::creaArchivio("pres", "/usr/pag/0001/pres");
        kal::testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        for (const auto& [codice, genere] : {std::pair{10, "Ao"}, std::pair{20, "Fe"}}) {
            std::string e(static_cast<std::size_t>(pds::eventi::tracciato.lunghezza), '\0');
            pds::setLettera(e.data(), pds::eventi::EV_TIPO, 'A');
            pds::setIntero(e.data(), pds::eventi::EV_CODICE, codice);
            pds::setTesto(e.data(), pds::eventi::EV_47, genere);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
        }
        for (const auto& [g, evento] : {std::pair{4, 10}, std::pair{5, 10}, std::pair{6, 10},
                                        std::pair{7, 20}, std::pair{8, 0}}) {
            std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
            pds::setLettera(r.data(), pr::PR_TIPO, 'A');
            pds::setIntero(r.data(), pr::PR_ANNO, 2024);
            pds::setIntero(r.data(), pr::PR_MESE, 3);
            pds::setIntero(r.data(), pr::PR_GIORNO, g);
            pds::setIntero(r.data(), pr::PR_DIPENDENTE, 12);
            pds::setIntero(r.data(), pr::PR_EVENTO, evento, 1);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
        }
    }

    kal::testing::RadiceTemporanea radice_;
    std::vector<char> ditta_ = std::vector<char>(pds::ditte::tracciato.lunghezza, '\0');
    std::vector<char> anagrafica_ = std::vector<char>(pds::dip::tracciato.lunghezza, '\0');
    std::vector<char> busta_ = std::vector<char>(bu::tracciato.lunghezza, '\0');
    std::vector<char> nuovoConguaglio_ = std::vector<char>(ab::tracciato.lunghezza, '\0');
};

// The leave kinds with a leave period count its days inside the pay period.
TEST_F(AspettativaMese, GiorniDelPeriodoDiAspettativa) {
    struct Caso {
        char tipo;
        int32_t dal, al;
        int giorni;
    };
    for (const Caso& c :
         {Caso{'B', giorno(3, 10), giorno(3, 20), 11}, Caso{'C', giorno(3, 1), giorno(3, 31), 31},
          Caso{'E', giorno(2, 20), giorno(3, 5), 5}, Caso{'S', giorno(3, 28), giorno(4, 15), 4},
          Caso{'B', giorno(2, 1), giorno(2, 28), 0}}) {
        SCOPED_TRACE(std::string(1, c.tipo) + " " + std::to_string(c.giorni));
        aspettativa(c.tipo, c.dal, c.al);
        EXPECT_EQ(giorniContati(), c.giorni);
    }
}

// Another kind (military service) takes the sheet's leave days in a company that keeps
// attendance, none in one that does not.
TEST_F(AspettativaMese, AltriTipiDalFoglioPresenze) {
    aspettativa('A', giorno(3, 1), giorno(3, 31));
    EXPECT_EQ(giorniContati(), 0);
    ASSERT_NO_FATAL_FAILURE(foglioPresenze());
    EXPECT_EQ(giorniContati(), 3);
}

// No count on an additional payslip, nor when the employment covers less than 15 days of the
// month: hired on the 18th (14 days), or ending on the 14th; 15 days count.
TEST_F(AspettativaMese, SoloBustaBaseConQuindiciGiorniDiRapporto) {
    aspettativa('B', giorno(3, 1), giorno(3, 31));
    EXPECT_EQ(giorniContati(giorno(3, 15)), 31);
    EXPECT_EQ(giorniContati(giorno(3, 14)), NON_TOCCATO);
    pds::setData(anagrafica_.data(), pds::dip::DIP_DATA_ASSUNZIONE, giorno(3, 18));
    EXPECT_EQ(giorniContati(), NON_TOCCATO);
    pds::setData(anagrafica_.data(), pds::dip::DIP_DATA_ASSUNZIONE, giorno(3, 17));
    EXPECT_EQ(giorniContati(), 31);
    pds::setLettera(busta_.data(), bu::BU_GENERE, 'A');
    EXPECT_EQ(giorniContati(), NON_TOCCATO);
}

}  // namespace
}  // namespace kal::payslip
