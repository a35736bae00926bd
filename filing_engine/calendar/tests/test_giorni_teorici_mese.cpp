// The working days and hours of a payslip's month by the worker's calendar: June 2024 on the
// five-day calendar, the payslip's period inside it, hours from the daily factor.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/calendar/giorni_teorici_mese.hpp"
#include "filing_engine/cig/tests/test_eventi_cig_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::filing::prova_eventi_cig {
namespace {

class GiorniTeoriciMese : public FixtureEventiCig {
  protected:
    struct Conteggi {
        int lavorati = -1, periodo = -1;
        std::string oreLavorate, orePeriodo;
        bool operator==(const Conteggi&) const = default;
    };
    Conteggi conta(const std::string& bu) {
        Conteggi c;
        std::string ore(14, '\x01');
        sbGiorniTeoriciMese(par.data(), azienda.data(), dip.data(), bu.data(), &c.lavorati,
                            &c.periodo, ore.data(), ore.data() + 7);
        c.oreLavorate = Dec::carica(ore.data(), 7).testo(2);
        c.orePeriodo = Dec::carica(ore.data() + 7, 7).testo(2);
        return c;
    }
};

TEST_F(GiorniTeoriciMese, GiorniLavorativiDelCalendarioEDelPeriodo) {
    struct Caso {
        const char* nome;
        char classe, opzione;
        int dal, al;
        Conteggi atteso;
    } const casi[] = {
        // 20 working days in June 2024; 10 from Monday 10 to Friday 21.
        {"daily worker, whole month", '2', ' ', 1, 30, {20, 20, "160.00", "160.00"}},
        {"daily worker, part of the month", '2', ' ', 10, 21, {20, 10, "160.00", "80.00"}},
        {"class 3 paid on every day", '3', 'S', 10, 21, {30, 12, "240.00", "96.00"}},
        {"class 3 with an unknown option", '3', 'Q', 1, 30, {0, 0, "0.00", "0.00"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setTesto(dip.data(), pds::dip::DIP_CLASSE_ORARIO, std::string(1, c.classe));
        pds::setTesto(dip.data(), pds::dip::DIP_MODO_RIPROPORZIONE, std::string(1, c.opzione));
        pds::setDec(dip.data(), pds::dip::DIP_ORE_GIORNALIERE, Dec::daIntero(8));
        std::string bu = bustaGiugno(0);
        pds::setData(bu.data(), pds::buste::BU_PERIODO_INIZIO, giorno(2024, 6, c.dal));
        pds::setData(bu.data(), pds::buste::BU_PERIODO_FINE, giorno(2024, 6, c.al));
        EXPECT_EQ(conta(bu), c.atteso);
    }
}

}  // namespace
}  // namespace kal::filing::prova_eventi_cig
