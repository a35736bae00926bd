// The day kinds of the employee's calendar over months: March and April 2024 of the stored
// five-day calendar (Easter Monday 1 April and 25 April), and December 2024 (8 December on a
// Sunday) into January 2025, a year the archive does not hold; outside a calculation, the same
// for a company without attendance, and the six-day calendar its timetable names for one with it.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/calendario/calendario_intervallo.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

class CalendarioIntervallo : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        char r[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, r), 0);
        pds::setIntero(r, pds::calenda::CA_CODICE, 5);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
        // The six-day calendar 7 and the timetable 5 that names it.
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 2, 0, 0, r), 0);
        pds::setIntero(r, pds::calenda::CA_CODICE, 7);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        std::string o(static_cast<std::size_t>(pds::orari::tracciato.lunghezza), '\0');
        pds::setLettera(o, pds::orari::OR_TIPO, 'A');
        pds::setIntero(o, pds::orari::OR_CODICE, 5);
        pds::setIntero(o, pds::orari::OR_CALENDARIO, 7);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/orari", o), 0);
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(pds::dip::tracciato, a);
        pds::setIntero(a, pds::dip::DIP_CODICE_ORARIO, 5);
        pds::setIntero(a, pds::dip::DIP_NUMERO, 12);
        pds::setIntero(a, pds::dip::DIP_ANNO, 2024);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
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
        std::string testo(800, '*');
        EXPECT_EQ(fnOreGiorniCalendarioIntervallo(ctx_.get(), c.primoMese, c.primoAnno,
                                                  c.ultimoMese, c.ultimoAnno, testo.data()),
                  0);
        EXPECT_EQ(testo.substr(0, c.atteso.size() + 2), "*" + c.atteso + "*");
        std::string ditta(800, '*');
        EXPECT_EQ(fnOreGiorniCalendarioIntervalloDitta(
                      c.primoMese, c.primoAnno, c.ultimoMese, c.ultimoAnno, ditta.data(), 2024, 3,
                      ctx_->anagraficaDipendente, ctx_->recordDitta),
                  0);
        EXPECT_EQ(ditta.substr(0, c.atteso.size() + 2), "*" + c.atteso + "*");
    }
    // A company that keeps attendance (its attendance archive holds a sheet, here another
    // employee's): the timetable of the period names the six-day calendar.
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    pds::Record foglio(pds::pres::tracciato);
    foglio.setTesto(pds::pres::PR_TIPO, "A");
    foglio.setIntero(pds::pres::PR_ANNO, 2024);
    foglio.setIntero(pds::pres::PR_MESE, 3);
    foglio.setIntero(pds::pres::PR_GIORNO, 1);
    foglio.setIntero(pds::pres::PR_DIPENDENTE, 99);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", foglio.immagine()), 0);
    std::string testo(100, '*');
    EXPECT_EQ(fnOreGiorniCalendarioIntervalloDitta(3, 2024, 3, 2024, testo.data(), 2024, 3,
                                                   ctx_->anagraficaDipendente, ctx_->recordDitta),
              0);
    EXPECT_EQ(testo.substr(0, 33),
              std::string("*LLD") + "LLLLLLD" + "LLLLLLD" + "LLLLLLD" + "LLLLLLD" + "*");
    EXPECT_EQ(fnCalendarioHaGiorniSDitta(5, 2024, 3, 12, 2024, ctx_->recordDitta,
                                         ctx_->anagraficaDipendente),
              0);
}

}  // namespace
}  // namespace kal::payslip
