// The ASSIND row's percentage: the contractual monthly hours (or days) over the working hours (or
// days) of the month by the employee's calendar, set when the row is filled from its definition.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace tc = pds::tabco;
using testing::dec;

// A clerk of contract "01" level 5 (173 hours and 26 days a month) on the standard five-day
// calendar of 2024, 8 hours a day: March 2024 has 21 working days, 168 hours.
class ValoreASSIND : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("calenda", ARCHIVIO_CALENDA);
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        pds::Record calendario(pds::calenda::tracciato);
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, calendario.dati()), 0);
        calendario.setIntero(pds::calenda::CA_CODICE, 5);
        ASSERT_EQ(testing::aggiungiRecord(ARCHIVIO_CALENDA, calendario.immagine()), 0);
        pds::Record contratto(tc::tracciato);
        contratto.setTesto(tc::TC_TIPO, "1");
        contratto.setTesto(tc::TC_CONTRATTO, "01");
        contratto.setTesto(tc::TC_LIVELLO, "5");
        contratto.setDec(tc::TC_GIORNI_MESE_CONTRATTO, dec("26"));
        contratto.setDec(tc::TC_ORE_MESE_CONTRATTO, dec("173"));
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto.immagine()), 0);
    }
    testing::RadiceTemporanea radice_;
};

TEST_F(ValoreASSIND, LaPercentualeSulleOreOIGiorniLavorabiliDelMese) {
    struct Caso {
        const char* nome;
        char assind;
        char unita;
        const char* livello;
        const char* orePartTime;  // the part-timer's own monthly hours, "" for full time
        int giornoAssunzione;     // hired in March 2024 on that day, 0 earlier
        const char* atteso;
    };
    const Caso casi[] = {
        // 173 / 168 = 1.02976 x 100
        {"ore del contratto", 'S', 'H', "5", "", 0, "102.976"},
        // 26 / 21 = 1.23810 x 100
        {"giorni del contratto", 'S', 'G', "5", "", 0, "123.810"},
        // the part-timer's 86.50 hours / 168 = 0.51488 x 100
        {"ore proprie del part-time", 'S', 'H', "5", "86.5", 0, "51.488"},
        // the days stay the contract's for a part-timer too
        {"giorni del part-time", 'S', 'G', "5", "86.5", 0, "123.810"},
        // hired on Friday 15 March: 11 working days, 88 hours; 173 / 88 = 1.96591 x 100
        {"assunto a meta' mese", 'S', 'H', "5", "", 15, "196.591"},
        {"riga mensile", 'S', 'M', "5", "", 0, "0.000"},
        {"livello senza contratto", 'S', 'H', "6", "", 0, "0.000"},
        // without the master's flag the row keeps the percentage it had
        {"dipendente senza ASSIND", 'N', 'H', "5", "", 0, "40.000"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::Contesto ctx;
        char* a = ctx->anagraficaDipendente;
        pds::setLettera(a, di::DIP_ASSIND, c.assind);
        pds::setIntero(a, di::DIP_CODICE_ORARIO, 5);
        pds::setDec(a, di::DIP_ORE_GIORNALIERE, dec("8"));
        if (*c.orePartTime != '\0') {
            pds::setLettera(a, di::DIP_FLAG_PART_TIME, 'S');
            pds::setDec(a, di::DIP_ORE_MENSILI_PROPRIE, dec(c.orePartTime));
        }
        if (c.giornoAssunzione != 0)
            pds::setData(a, di::DIP_DATA_ASSUNZIONE,
                         core::numeroGiorno(2024, 3, c.giornoAssunzione));
        pds::setTesto(ctx.busta(), bu::BU_CONTRATTO, "01");
        pds::setTesto(ctx.busta(), bu::BU_LIVELLO, c.livello);
        char* r = riga(ctx.get(), 0);
        pds::setLettera(r, prova::rcb::RCB_UNITA, c.unita);
        pds::setDec(r, prova::rcb::RCB_PERCENTUALE, dec("40"));

        EXPECT_EQ(fnCaricaRigaCausale(ctx.get(), 0,
                                      prova::definizione(75, "ASSIND", '+', c.unita).dati()),
                  0);
        EXPECT_EQ(pds::dec(r, prova::rcb::RCB_PERCENTUALE).testo(3), c.atteso);
    }
}

}  // namespace
}  // namespace kal::payslip
