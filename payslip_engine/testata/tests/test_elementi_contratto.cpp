// The unpaid-leave rows (ASSING) against the month's paid quantity, and the contractual
// quantities of the month that the contract tables give part-timers, employees paid on the
// contract's figure or on a minimum table, and home workers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/causali/righe_automatiche.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/testata/elementi_contratto.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace f = prova::rcb;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tc = pds::tabco;
using testing::dec;

// Checks how unpaid-leave rows lower and restore the month's paid quantity, and how the contract,
// a minimum table or the home-work rule set it. The tests write the inputs in the master, the
// payslip, the pay-item rows and the tabco archive, call the function and read the results back
// from the payslip and the additional data record. The two sides must agree, since a full-timer is
// counted in days and a part-timer in hours. The employee starts full time at 8 hours a day, on a
// payslip for September 2024.
constexpr int CONTRATTO = 12;  // the contract code of the sample's trade contract
// Number under which the minimum table is stored; the master record has to carry the same one to
// be linked to it.
constexpr int TABELLA_MINIMI = 7;

// Keeps the context and the temporary root for one test, with helpers that switch the employee
// between full and part time, add leave rows and store the two kinds of contract record. The
// records are not stored by SetUp, so a test that needs them calls contratto() or tabellaMinimi()
// first.
class ElementiContratto : public ::testing::Test {
  protected:
    void SetUp() override {
        // This flag belongs to the module and not to the context, so TearDown has to put it back
        // to 0 or it would reach later tests.
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
        pds::setIntero(b, bu::BU_MESE, 9);
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 9, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 9, 30));
        // The contract code is written as a 16-bit integer straight at the field's position. With
        // the level below it must match the key stored by contratto().
        core::salvaInt16(pds::posto(b, bu::BU_CONTRATTO), CONTRATTO);
        pds::setLettera(b, bu::BU_LIVELLO, '4');
        pds::setDec(b, bu::BU_ORE_GIORNALIERE, dec("8"));
        tempoPieno();
    }
    // Also undoes partTime() between the cases of a table. It resets the master only: the daily
    // hours of the payslip keep their last value.
    void tempoPieno() {
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, dip::DIP_FLAG_PART_TIME, 'N');
        pds::setDec(a, dip::DIP_ORE_MENSILI_PROPRIE, dec("0"));
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec("8"));
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // A part-timer of 20 hours a week (86.67 a month) on 4-hour days.
    void partTime() {
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, dip::DIP_FLAG_PART_TIME, 'S');
        // 20 hours x 52 weeks / 12 months = 86.67.
        pds::setDec(a, dip::DIP_ORE_MENSILI_PROPRIE, dec("86.67"));
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec("4"));
        pds::setDec(ctx_.busta(), bu::BU_ORE_GIORNALIERE, dec("4"));
    }
    // Fills row n as a leave row and then sets its quantity and unit: 'G' days, 'H' hours, 'M'
    // months. The code 610 + n keeps two rows of one payslip distinct. The row is filled first and
    // its quantity added afterwards.
    void assing(int n, const char* quantita, char unita) {
        prova::riga(ctx_.get(), n, 'C', 610 + n, "ASSING");
        pds::setDec(riga(ctx_.get(), n), f::RCB_ORE, dec(quantita));
        pds::setLettera(riga(ctx_.get(), n), f::RCB_UNITA, unita);
    }
    // The contract record of level 4 of the trade contract: a monthly figure of 168 hours.
    void contratto() {
        pds::Record c(tc::tracciato);
        c.setTesto(tc::TC_TIPO, "1");
        c.setIntero(tc::TC_CONTRATTO_NUMERO, CONTRATTO);
        c.setTesto(tc::TC_LIVELLO, "4");
        pds::setDec(c.dati(), tc::TC_IMPORTO, dec("168"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c.immagine()), 0);
    }
    // A minimum table with a monthly quantity of 22 days.
    void tabellaMinimi() {
        // Type "4" sets this record apart from the contract record of type "1" in the same
        // archive. Of its three figures the tests below follow the quantity, 22.
        pds::Record m(tc::tracciato);
        m.setTesto(tc::TC_TIPO, "4");
        m.setIntero(tc::TC_CONTRATTO_NUMERO, TABELLA_MINIMI);
        m.setTesto(tc::TC_LIVELLO, "M");
        pds::setDec(m.dati(), tc::TC_MINIMO_ORARIO, dec("7.63"));
        pds::setDec(m.dati(), tc::TC_MINIMO_IMPORTO_MESE, dec("1320.00"));
        pds::setDec(m.dati(), tc::TC_MINIMO_QUANTITA_MESE, dec("22"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", m.immagine()), 0);
    }
    char* altri() { return ctx_->altriDatiBusta; }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// The leave is turned into the unit of the month before it is taken off. Full time, 12 hours / 8 =
// 1.5 days and 26 becomes 24.50. Part time, 2 days x 4 = 8 hours and 86.67 becomes 78.67, while 6
// hours come off as they are. A monthly unit takes nothing off, and 2 - 5 stops at zero.
TEST_F(ElementiContratto, LUltimaRigaAssingTogliePagatiNellUnitaDelMese) {
    struct Caso {
        const char* nome;
        bool partTime;
        const char* pagati;
        const char* quantita1;  // null: no row
        char unita1;
        const char* quantita2;
        char unita2;
        const char* atteso;
    };
    const Caso casi[] = {
        // The last ASSING row decides: 2 and then 3 days take off 3.
        {"due righe in giorni", false, "26", "2", 'G', "3", 'G', "23.00"},
        {"ore su un mese a giorni", false, "26", "12", 'H', nullptr, ' ', "24.50"},
        {"giorni su un part-time a ore", true, "86.67", "2", 'G', nullptr, ' ', "78.67"},
        {"ore su un part-time a ore", true, "86.67", "6", 'H', nullptr, ' ', "80.67"},
        {"unita mensile", false, "26", "1", 'M', nullptr, ' ', "26.00"},
        {"mai sotto zero", false, "2", "5", 'G', nullptr, ' ', "0.00"},
        {"nessuna riga", false, "26", nullptr, ' ', nullptr, ' ', "26.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The cases share one context. Without clearing the rows, the second row of the first case
        // would remain the last ASSING and decide the cases after it.
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
        if (c.partTime)
            partTime();
        else
            tempoPieno();
        if (c.quantita1 != nullptr) assing(1, c.quantita1, c.unita1);
        if (c.quantita2 != nullptr) assing(2, c.quantita2, c.unita2);
        pds::setDec(ctx_.busta(), bu::BU_GG_ORE_RETRIBUITE, dec(c.pagati));
        sbSottraiRigheASSING(ctx_.get(), altri());
        EXPECT_EQ(testing::importo(ctx_.busta(), bu::BU_GG_ORE_RETRIBUITE), c.atteso);
        // The contract's pay elements follow the new quantity.
        if (c.partTime)
            EXPECT_EQ(testing::importo(altri(), ab::AB_QUANTITA_CONTRATTO_MESE), c.atteso);
        else
            EXPECT_EQ(pds::intero(altri(), ab::AB_GIORNI_CONTRATTO_MESE),
                      static_cast<int>(dec(c.atteso).parteIntera()));
    }
}

// Either condition is enough to leave the 26 alone: attendance management on with the calculation
// flag at 'S', or attendance off with the flag at 'N'.
TEST_F(ElementiContratto, AssingNonToccaIPagatiConPresenzeOSenzaCalcolo) {
    assing(0, "2", 'G');
    for (int caso = 0; caso < 2; ++caso) {
        SCOPED_TRACE(caso);
        ctx_->gestionePresenze = caso == 0 ? 1 : 0;
        pds::setLettera(ctx_.busta(), bu::BU_FLAG_CALCOLO, caso == 0 ? 'S' : 'N');
        pds::setDec(ctx_.busta(), bu::BU_GG_ORE_RETRIBUITE, dec("26"));
        sbSottraiRigheASSING(ctx_.get(), altri());
        sbRipristinaQuantitaRigaASSING(ctx_.get(), altri(), "ASSING", 0);
        EXPECT_EQ(testing::importo(ctx_.busta(), bu::BU_GG_ORE_RETRIBUITE), "26.00");
    }
    // Hours with no daily hours in the master take nothing off.
    ctx_->gestionePresenze = 0;
    pds::setLettera(ctx_.busta(), bu::BU_FLAG_CALCOLO, 'S');
    pds::setDec(ctx_->anagraficaDipendente, dip::DIP_ORE_GIORNALIERE, dec("0"));
    // Rewrites row 0 from days to hours. Turning 12 hours into days needs the daily hours as
    // divisor, and with zero there the quantity has to stay at 26.
    assing(0, "12", 'H');
    sbSottraiRigheASSING(ctx_.get(), altri());
    EXPECT_EQ(testing::importo(ctx_.busta(), bu::BU_GG_ORE_RETRIBUITE), "26.00");
}

// The restore is the reverse of the subtraction for one row: 23 + 3 = 26, and the contract days
// follow.
TEST_F(ElementiContratto, IlRipristinoRestituisceLaQuantitaDellaRiga) {
    prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    assing(1, "3", 'G');
    pds::setDec(ctx_.busta(), bu::BU_GG_ORE_RETRIBUITE, dec("23"));
    sbRipristinaQuantitaRigaASSING(ctx_.get(), altri(), "PAGBAS", 0);  // not an ASSING row
    EXPECT_EQ(testing::importo(ctx_.busta(), bu::BU_GG_ORE_RETRIBUITE), "23.00");
    sbRipristinaQuantitaRigaASSING(ctx_.get(), altri(), "ASSING", 1);
    EXPECT_EQ(testing::importo(ctx_.busta(), bu::BU_GG_ORE_RETRIBUITE), "26.00");
    EXPECT_EQ(pds::intero(altri(), ab::AB_GIORNI_CONTRATTO_MESE), 26);
    // NUMERO_RIGHE is one past the last row index. The call must ignore it and leave the 26 as it
    // was.
    sbRipristinaQuantitaRigaASSING(ctx_.get(), altri(), "ASSING", riga_causale::NUMERO_RIGHE);
    EXPECT_EQ(testing::importo(ctx_.busta(), bu::BU_GG_ORE_RETRIBUITE), "26.00");
}

// Three calls on one context, each building on the last: the contract's monthly hours, then the
// minimum table for a full-timer, then the same table for a part-timer.
TEST_F(ElementiContratto, LaCifraMensileDelContrattoEDellaTabellaMinimi) {
    contratto();
    tabellaMinimi();
    char* a = ctx_->anagraficaDipendente;
    char* b = ctx_.busta();
    pds::setLettera(a, dip::DIP_ORE_DICHIARATE, 'S');
    pds::setDec(a, dip::DIP_ORE_TEMPO_PIENO, dec("168"));
    pds::setDec(b, bu::BU_GG_ORE_RETRIBUITE, dec("160"));
    // Copies the 7 bytes of the field as stored, so the payslip data and the payslip both hold
    // 160.
    std::memcpy(ctx_->datiBusta.oreLavorate, pds::posto(b, bu::BU_GG_ORE_RETRIBUITE), 7);
    pds::setIntero(a, dip::DIP_TABELLA_MINIMI, TABELLA_MINIMI);
    sbElementiPagaDaContratto(ctx_.get(), altri());
    EXPECT_EQ(testing::importo(altri(), ab::AB_ORE_MESE), "168.00");
    EXPECT_EQ(testing::importo(altri(), ab::AB_QUANTITA_CONTRATTO_MESE), "160.00");
    // The month's hours are written in two places, the additional data and the data of the new
    // settlement, and the two must agree.
    EXPECT_EQ(testing::importo(ctx_->datiNuovoConguaglio, ab::AB_NC_ORE_MESE), "168.00");
    EXPECT_EQ(testing::importo(b, bu::BU_GG_ORE_RETRIBUITE),
              "160.00");  // the company does not use the quantity

    // With the company's option the minimum table fixes the month's quantity.
    pds::setLettera(ctx_->recordDitta, pds::ditte::DT_MINIMI_QUANTITA_MESE, 'S');
    // Turns off the declared hours used by the first call, so the quantity that follows comes from
    // the minimum table.
    pds::setLettera(a, dip::DIP_ORE_DICHIARATE, 'N');
    // 21 differs from the table's 22, so the replacement shows in the result.
    pds::setDec(b, bu::BU_GG_ORE_RETRIBUITE, dec("21"));
    sbElementiPagaDaContratto(ctx_.get(), altri());
    EXPECT_EQ(testing::importo(b, bu::BU_GG_ORE_RETRIBUITE), "22.00");
    EXPECT_EQ(testing::importo(b, bu::BU_GG_ORE_MINIMALE), "22.00");
    EXPECT_EQ(pds::intero(b, bu::BU_GIORNI_PART_TIME), 0);
    EXPECT_EQ(pds::intero(altri(), ab::AB_GIORNI_CONTRATTO_MESE), 22);

    // A part-timer takes it in hours over his daily hours.
    partTime();
    sbElementiPagaDaContratto(ctx_.get(), altri());
    // 22 days x 4 daily hours = 88 hours.
    EXPECT_EQ(testing::importo(b, bu::BU_GG_ORE_RETRIBUITE), "88.00");
    // For a part-timer this field takes the figure in hours, 88, in spite of its name; for the
    // full-timer above it is 0.
    EXPECT_EQ(pds::intero(b, bu::BU_GIORNI_PART_TIME), 88);
    EXPECT_EQ(testing::importo(altri(), ab::AB_QUANTITA_CONTRATTO_MESE), "88.00");
}

// Weeks are rounded up as the days are: 30 / 7 = 4.29 gives 5, while 14 / 7 is exactly 2. The
// return value tells whether the rule applied: 1 for a home worker, 0 for the others.
TEST_F(ElementiContratto, IlLavoratoreADomicilioSullaSettimanaDiSeiGiorni) {
    char* b = ctx_.busta();
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_LAVORO_DOMICILIO, 'S');
    struct Caso {
        int ultimoGiorno;  // of the September period from the 1st
        int giorni;
        int settimane;
    };
    // 30 / 7 x 6 = 25.71 is 26 rounded up; 31 days would give 27, held at 26; 14 days are 12.
    for (const Caso& c : {Caso{30, 26, 5}, Caso{14, 12, 2}}) {
        SCOPED_TRACE(c.ultimoGiorno);
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 9, c.ultimoGiorno));
        EXPECT_EQ(fnGiorniSettimanaSeiGiorniDomicilio(ctx_.get(), altri()), 1);
        EXPECT_EQ(testing::importo(b, bu::BU_GG_ORE_RETRIBUITE), std::to_string(c.giorni) + ".00");
        EXPECT_EQ(pds::intero(b, bu::BU_GIORNI), c.giorni);
        // Worked hours are the days by the 8 daily hours: 26 x 8 = 208 and 12 x 8 = 96.
        EXPECT_EQ(testing::importo(b, bu::BU_ORE_LAVORATE), std::to_string(c.giorni * 8) + ".00");
        EXPECT_EQ(pds::intero(b, bu::BU_SETTIMANE), c.settimane);
    }
    // October has 31 days, so this is the case of the ceiling: 31 / 7 x 6 = 26.57, rounded up to
    // 27 and held at 26.
    pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 10, 1));
    pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 10, 31));
    fnGiorniSettimanaSeiGiorniDomicilio(ctx_.get(), altri());
    EXPECT_EQ(testing::importo(b, bu::BU_GG_ORE_RETRIBUITE), "26.00");

    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_LAVORO_DOMICILIO, 'N');
    EXPECT_EQ(fnGiorniSettimanaSeiGiorniDomicilio(ctx_.get(), altri()), 0);
}

// The contract record and the declared hours are in place, so it is the attendance management, or
// the additional payslip of subkind 'T', that has to stop the function.
TEST_F(ElementiContratto, NienteConLePresenzeOSuUnaBustaAggiuntivaNonN) {
    contratto();
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_ORE_DICHIARATE, 'S');
    pds::setDec(ctx_.busta(), bu::BU_GG_ORE_RETRIBUITE, dec("160"));
    // A copy of the whole additional record, so that a write to any of its fields would show, not
    // only to the quantities.
    const std::string prima(altri(), DIMENSIONE_RECORD);
    ctx_->gestionePresenze = 1;
    sbElementiPagaDaContratto(ctx_.get(), altri());
    EXPECT_EQ(std::string(altri(), DIMENSIONE_RECORD), prima);
    // Attendance goes off again before the payslip kind changes, so that the second comparison
    // rests on the kind alone.
    ctx_->gestionePresenze = 0;
    pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'A');
    pds::setLettera(ctx_.busta(), bu::BU_SOTTOGENERE, 'T');
    sbElementiPagaDaContratto(ctx_.get(), altri());
    EXPECT_EQ(std::string(altri(), DIMENSIONE_RECORD), prima);
    // A null in either argument must make the function return without touching the data. Nothing
    // is compared afterwards: getting past both calls is the test.
    sbElementiPagaDaContratto(ctx_.get(), nullptr);
    sbElementiPagaDaContratto(nullptr, altri());
}

}  // namespace
}  // namespace kal::payslip
