#include <gtest/gtest.h>

#include "filing_engine/archives/settimane_tele_r.hpp"
#include "filing_engine/calendar/compila_settimana.hpp"
#include "filing_engine/calendar/copertura_sospensione.hpp"
#include "filing_engine/cig/tests/test_eventi_cig_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::filing {
namespace {

using namespace prova_eventi_cig;

// Week number in 2024 of a day: week 1 starts on Sunday 31 December 2023.
int settimana2024(int mese, int g) {
    return (giorno(2024, mese, g) - giorno(2023, 12, 31)) / 7 + 1;
}

// The June 2024 payslip of a worker on the five-day calendar, with or without a suspension.
class CoperturaSospensione : public FixtureEventiCig {
  protected:
    void sospensione(int dal, int al) {
        pds::setTesto(b.data(), pds::buste::BU_LETTERA_EVENTO, "S");
        pds::setData(b.data(), pds::buste::BU_DATA_EVENTO, giorno(2024, 6, dal));
        pds::setData(b.data(), pds::buste::BU_DATA_EVENTO_2, giorno(2024, 6, al));
    }
    char copertura(int settimana) {
        return fnCoperturaSospensione(azienda.data(), par.data(), dip.data(), b.data(), settimana,
                                      '2');
    }
};

TEST_F(CoperturaSospensione, SenzaSospensioneLaCoperturaResta) {
    EXPECT_EQ(copertura(settimana2024(6, 10)), '2');
    pds::setTesto(b.data(), pds::buste::BU_LETTERA_EVENTO, "S");  // a letter without its dates
    EXPECT_EQ(copertura(settimana2024(6, 10)), '2');
}

TEST_F(CoperturaSospensione, SettimanaTuttaSospesa) {
    struct Caso {
        int dal, al;
        int settimanaDel;  // a day of June in the week
        char attesa;
    };
    const Caso casi[] = {
        {10, 14, 10, '0'},  // Monday to Friday suspended
        {10, 13, 10, '2'},  // Friday 14 still worked
        {20, 21, 1, '0'},   // the week of Saturday 1 June holds no working day of June
        {3, 7, 10, '2'},    // the suspension lies in another week
    };
    for (const Caso& c : casi) {
        sospensione(c.dal, c.al);
        EXPECT_EQ(copertura(settimana2024(6, c.settimanaDel)), c.attesa)
            << c.dal << "-" << c.al << " week of " << c.settimanaDel;
    }
}

// June 2024 starts on a Saturday: on the five-day calendar the week that holds it alone in the
// month, fully paid, is declared with coverage '0'; the following week keeps 'X'.
TEST_F(CoperturaSospensione, SabatoPrimoDelMeseSenzaCopertura) {
    std::string record(2048, ' '), altri(2048, ' '), voci(2048, '\0'), nuovo(2048, ' '),
        mtele(2048, ' '), classi(2233, 'L');
    pds::setTesto(record.data(), pds::tele_r::TR_TIPO, "RC");
    sbAzzeraSettimaneRecord(record.data());
    for (int g : {1, 3}) {
        char data[4];
        core::salvaInt32(data, giorno(2024, 6, g));
        EXPECT_EQ(fnCompilaSettimana(par.data(), azienda.data(), dip.data(), b.data(), altri.data(),
                                     voci.data(), nuovo.data(), mtele.data(), record.data(),
                                     nullptr, classi.data(), data, settimana2024(6, g), nullptr, 0),
                  SETTIMANA_COMPILATA);
    }
    EXPECT_EQ(pds::testo(record.data(), pds::tele_r::TR_SETTIMANA_TIPO, 0), "0");
    EXPECT_EQ(pds::testo(record.data(), pds::tele_r::TR_SETTIMANA_TIPO, 1), "X");
}

}  // namespace
}  // namespace kal::filing
