// The month-accrual quantity of a payslip by the company's option, the month of hiring or
// termination and the employee's kind of pay.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/causali_automatiche_mese.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
using testing::dec;

TEST(RateoMeseAssunzione, OpzioneDellaDittaMeseDiConfineETipoDiPaga) {
    struct Caso {
        const char* nome;
        char opzione;
        char tipoPaga;
        const char* rateo;      // payslip 55 before
        const char* quantita;   // payslip 48
        int meseAssunzione;     // month of hiring in 2024 (0: hired in 2020)
        const char* codice;     // pay code of the qualification
        const char* ore305;     // master's own monthly hours
        const char* oreGiorno;  // master's daily hours
        char calcolo;           // payslip 106
        bool variazione;        // opened read-only
        const char* atteso;
    };
    // Two cases mark the threshold: 14.99 falls to 0 under option N, while 15 stays under C. Under
    // S, hiring in the month brings in the quantity 17, and hiring outside it keeps the 9 already
    // there. Pay code O2 divides 80 hours by 8 a day into 10, and hourly pay multiplies 10 by 8
    // into 80. The last two cases keep a 10 that option N would otherwise clear.
    const Caso casi[] = {
        {"paga senza ratei", 'S', '4', "20", "20", 3, "O1", "0", "8", 'S', false, "0.00"},
        {"opzione N sotto 15", 'N', '1', "14.99", "20", 3, "O1", "0", "8", 'S', false, "0.00"},
        {"opzione C a 15 resta", 'C', '1', "15", "20", 3, "O1", "0", "8", 'S', false, "15.00"},
        {"opzione S assunto nel mese", 'S', '1', "0", "17", 3, "O1", "0", "8", 'S', false, "17.00"},
        {"opzione S fuori dal mese", 'S', '1', "9", "17", 0, "O1", "0", "8", 'S', false, "9.00"},
        {"ore fisse in giorni", 'S', '1', "0", "80", 3, "O2", "80", "8", 'S', false, "10.00"},
        {"paga oraria", 'S', '3', "0", "10", 3, "O1", "0", "8", 'S', false, "80.00"},
        // A master without daily hours: the hours stay hours instead of a division by zero.
        {"ore fisse senza ore giornaliere", 'S', '1', "0", "80", 3, "O2", "80", "0", 'S', false,
         "80.00"},
        {"busta da non calcolare", 'N', '1', "10", "20", 3, "O1", "0", "8", 'N', false, "10.00"},
        {"busta in sola lettura", 'N', '1', "10", "20", 3, "O1", "0", "8", 'S', true, "10.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // A fresh context for each case keeps the master, company and payslip values of one from
        // leaking into the next.
        prova::Contesto ctx;
        char* b = ctx.busta();
        char* a = ctx->anagraficaDipendente;
        pds::setLettera(ctx->recordDitta, pds::ditte::DT_RATEO_MESE, c.opzione);
        pds::setLettera(a, dip::DIP_TIPO_PAGA, c.tipoPaga);
        // Zero means a hiring date well before the payslip's month, so that the hiring rule does
        // not apply.
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE,
                     c.meseAssunzione > 0 ? core::numeroGiorno(2024, c.meseAssunzione, 10)
                                          : core::numeroGiorno(2020, 1, 1));
        pds::setDec(a, dip::DIP_305, dec(c.ore305));
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec(c.oreGiorno));
        // Only the two characters of the code are copied, without a terminator.
        std::memcpy(ctx->tabelle.codiceRetribuzioneQualifica, c.codice, 2);
        // This field is both input and output: the accrual already present goes in here, and the
        // result is read back from it after the call.
        pds::setDec(b, bu::BU_GG_ORE_TFR, dec(c.rateo));
        pds::setDec(b, bu::BU_48, dec(c.quantita));
        pds::setLettera(b, bu::BU_106, c.calcolo);
        ctx->flagVariazione = c.variazione ? 1 : 0;
        // The result is 0 in every case, including those that leave the payslip as it was, so only
        // the field shows what happened.
        EXPECT_EQ(sbRateoMeseAssunzione(ctx.get()), 0);
        EXPECT_EQ(testing::importo(b, bu::BU_GG_ORE_TFR), c.atteso);
    }
}

// Hiring in 2019 rules out the hiring month, so the termination on 12 March 2024 is the only
// reason for the quantity to be taken.
TEST(RateoMeseAssunzione, IlMeseDellaCessazioneContaComeQuelloDellAssunzione) {
    prova::Contesto ctx;
    char* b = ctx.busta();
    pds::setLettera(ctx->recordDitta, pds::ditte::DT_RATEO_MESE, 'S');
    pds::setLettera(ctx->anagraficaDipendente, dip::DIP_TIPO_PAGA, '1');
    pds::setData(ctx->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
                 core::numeroGiorno(2019, 5, 2));
    pds::setData(b, bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 3, 12));
    pds::setDec(b, bu::BU_48, dec("12"));
    // The payslip must be marked 'S', since one marked 'N' keeps its accrual unchanged.
    pds::setLettera(b, bu::BU_106, 'S');
    sbRateoMeseAssunzione(ctx.get());
    // The 12 comes straight from BU_48, as the 17 does for an employee hired in the month.
    EXPECT_EQ(testing::importo(b, bu::BU_GG_ORE_TFR), "12.00");
}

}  // namespace
}  // namespace kal::payslip
