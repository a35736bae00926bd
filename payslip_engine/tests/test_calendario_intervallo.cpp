// The day kinds of the employee's calendar over months: March and April 2024 of the stored
// five-day calendar (Easter Monday 1 April and 25 April), and December 2024 (8 December on a
// Sunday) into January 2025, a year the archive does not hold.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/calendario_intervallo.hpp"
#include "payslip_engine/calendario_lavoro.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

// The current folder is company 0001, while the calendar sits in the shared base folder; the
// employee is tied to it by schedule code 5.
class CalendarioIntervallo : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        char r[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, r), 0);
        // The code is set after the standard calendar is built and must equal the employee's
        // DIP_CODICE_ORARIO, or the stored calendar would not be the one looked up.
        pds::setIntero(r, pds::calenda::CA_CODICE, 5);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
        pds::recordVuoto(pds::dip::tracciato, ctx_->anagraficaDipendente);
        pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_CODICE_ORARIO, 5);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(CalendarioIntervallo, GiorniDeiMesi) {
    struct Caso {
        const char* nome;
        int primoMese, primoAnno, ultimoMese, ultimoAnno;
        std::string atteso;
    };
    // One letter stands for each day, grouped by week: 1 December 2024 is a Sunday, so that month
    // opens with a lone "D", and the holiday falling on Sunday the 8th is "E" rather than "F".
    // January 2025 has "F" on the 1st and the 6th although only 2024 is stored.
    const Caso casi[] = {
        {"marzo e aprile", 3, 2024, 4, 2024,
         std::string("LSD") + "LLLLLSD" + "LLLLLSD" + "LLLLLSD" + "LLLLLSD" +  // March
             "FLLLLSD" + "LLLLLSD" + "LLLLLSD" + "LLLFLSD" + "LL"},            // April
        {"nell'anno che manca", 12, 2024, 1, 2025,
         std::string("D") + "LLLLLSE" + "LLLLLSD" + "LLLLLSD" + "LLFFLSD" + "LL" +  // December
             "FLLSD" + "FLLLLSD" + "LLLLLSD" + "LLLLLSD" + "LLLLL"},                // January
        {"un mese", 2, 2024, 2, 2024,
         std::string("LLSD") + "LLLLLSD" + "LLLLLSD" + "LLLLLSD" + "LLLL"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The asterisks reveal what was written. The days start at the second byte, and the byte
        // after the last day must be untouched, with no terminator added. March and April give 31
        // + 30 = 61 letters, so 63 bytes are compared.
        std::string testo(800, '*');
        EXPECT_EQ(fnOreGiorniCalendarioIntervallo(ctx_.get(), c.primoMese, c.primoAnno,
                                                  c.ultimoMese, c.ultimoAnno, testo.data()),
                  0);
        EXPECT_EQ(testo.substr(0, c.atteso.size() + 2), "*" + c.atteso + "*");
    }
}

}  // namespace
}  // namespace kal::payslip
