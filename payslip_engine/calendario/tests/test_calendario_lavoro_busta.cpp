// The day and hour counters of a batch payslip from the work calendar: March 2024 on a five-day
// and on a six-day timetable, a hiring on the 11th, the batch's day count, a leaver's main
// payslip, a calendar the table does not hold, the running divisor and a part-timer's hours.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/assegni/calendario_lavoro_busta.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
using testing::dec;
using testing::giorno;
using testing::importo;

constexpr int CINQUE_GIORNI = 5;
constexpr int SEI_GIORNI = 6;

// March 2024: Friday the 1st, five Saturdays and five Sundays (the 31st is Easter), no weekday
// holiday. The five-day timetable (calendar 5) has 21 working days, the six-day one (calendar 6)
// 26; both have 26 conventional days. A clerk hired in 2019, paid by the month with the accrual
// on the paid days, with dependants, 26 days and 173 hours in his month.
class CalendarioLavoroBusta : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("infor", "/usr/pag/0001/infor");
        for (const auto& [codice, tipo] : {std::pair{CINQUE_GIORNI, 1}, std::pair{SEI_GIORNI, 2}}) {
            char r[768];
            ASSERT_EQ(fnCreaCalendarioStandard(2024, tipo, 0, 0, r), 0);
            pds::setIntero(r, pds::calenda::CA_CODICE, codice);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
        }
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_ANNO, 2024);
        pds::setIntero(a, dip::DIP_NUMERO, 12);
        pds::setIntero(a, dip::DIP_CODICE_ORARIO, CINQUE_GIORNI);
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec("8"));
        pds::setDec(a, dip::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, dip::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setLettera(a, dip::DIP_TIPO_PAGA, '1');
        pds::setLettera(a, dip::DIP_CLASSE_LAVORATORE, '1');
        pds::setIntero(a, dip::DIP_NUMERO_FAMILIARI, 2);
        pds::setIntero(a, dip::DIP_TABELLA_MINIMI, 0);
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        pds::setLettera(ctx_.busta(), bu::BU_TIPO, 'B');
        pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'B');
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 3);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void calcola(int giorniBatch = 0, char opzione = ' ') {
        ctx_->codiceCalendario = -1;
        sbCalendarioLavoroBusta(ctx_.get(), ctx_->altriDatiBusta, giorniBatch, opzione);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(CalendarioLavoroBusta, MeseInteroEAssunzioneNelMese) {
    struct Caso {
        const char* nome;
        int calendario;
        const char* oreGiorno;
        int assunzione, giorniBatch;
        int lavorati, sabati;
        const char* retribuiti;
        const char* rateo;
        int giorniMese, primaAssunzione;
        const char* ore;
    };
    const Caso casi[] = {
        // The calendar's 21 working days and five Saturdays, 26 conventional paid days.
        {"cinque giorni", CINQUE_GIORNI, "8", 0, 0, 21, 5, "26.00", "26.00", 31, 0, "168.00"},
        // Six days of 6.67 hours: 26 working days, 26 x 6.67 hours.
        {"sei giorni", SEI_GIORNI, "6.67", 0, 0, 26, 5, "26.00", "26.00", 31, 0, "173.42"},
        // Hired on the 1st: no hiring inside the month.
        {"assunto il primo", CINQUE_GIORNI, "8", 1, 0, 21, 5, "26.00", "26.00", 31, 0, "168.00"},
        // Hired Monday 11th: the 1st and the 4th-8th were working days before him; from him 15
        // working days and the Saturdays 16th, 23rd, 30th, paid too on a five-day timetable;
        // 31 - 11 = 20 days of service accrue the conventional 26; 21 days of the month.
        {"cinque giorni, assunto l'11", CINQUE_GIORNI, "8", 11, 0, 15, 3, "18.00", "26.00", 21, 6,
         "120.00"},
        // Six days: the 1st-2nd and 4th-9th before him; 18 working days from him (Saturdays
        // among them), 18 x 6.67 hours.
        {"sei giorni, assunto l'11", SEI_GIORNI, "6.67", 11, 0, 18, 3, "18.00", "26.00", 21, 8,
         "120.06"},
        // Hired Wednesday 20th: 31 - 20 = 11 days of service, no accrual.
        {"assunto il 20", CINQUE_GIORNI, "8", 20, 0, 8, 2, "10.00", "0.00", 12, 13, "64.00"},
        // The batch's 22 days replace the calendar's, whether hired in the month or not.
        {"giorni del batch", CINQUE_GIORNI, "8", 0, 22, 22, 5, "26.00", "26.00", 31, 0, "176.00"},
        {"giorni del batch, assunto", CINQUE_GIORNI, "8", 11, 22, 22, 3, "18.00", "26.00", 21, 6,
         "176.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        char* a = ctx_->anagraficaDipendente;
        char* b = ctx_.busta();
        pds::setIntero(a, dip::DIP_CODICE_ORARIO, c.calendario);
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec(c.oreGiorno));
        pds::setData(
            a, dip::DIP_DATA_ASSUNZIONE,
            c.assunzione != 0 ? giorno(2024, 3, c.assunzione) : core::numeroGiorno(2019, 9, 2));
        pds::setIntero(b, bu::BU_GIORNI, 0);
        calcola(c.giorniBatch);
        EXPECT_EQ(pds::intero(b, bu::BU_GIORNI), c.lavorati);
        EXPECT_EQ(pds::intero(b, bu::BU_SETTIMANE), c.sabati);
        EXPECT_EQ(importo(b, bu::BU_GG_ORE_RETRIBUITE), c.retribuiti);
        EXPECT_EQ(importo(b, bu::BU_GG_ORE_TFR), c.rateo);
        EXPECT_EQ(std::to_string(pds::intero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI)) + ".00",
                  c.retribuiti);
        EXPECT_EQ(pds::intero(b, bu::BU_NUMERO_POSIZIONE), c.giorniMese);
        EXPECT_EQ(importo(b, bu::BU_ORE_LAVORATE), c.ore);
        EXPECT_EQ(importo(b, bu::BU_GG_ORE_MINIMALE), "0.00");
        EXPECT_EQ(ctx_->assuntoNelPeriodo, c.assunzione > 1 ? 1 : 0);
        EXPECT_EQ(ctx_->giorniCalendario.primaAssunzione, c.primaAssunzione);
        EXPECT_EQ(ctx_->giorniCalendario.festivi, 0);
    }
}

// With the option "S" a payslip that has its working days keeps them after a hiring in the
// month; in a full month the batch's day count still wins; without a batch count the option
// keeps them in either case.
TEST_F(CalendarioLavoroBusta, OpzioneTieneIGiorniDellaBusta) {
    struct Caso {
        int assunzione, giorniBatch, giorniBusta, lavorati;
    };
    const Caso casi[] = {
        {11, 22, 12, 12},
        {0, 22, 12, 22},
        {0, 0, 12, 12},
        {11, 0, 0, 15},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.assunzione) + "/" + std::to_string(c.giorniBatch));
        pds::setData(
            ctx_->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
            c.assunzione != 0 ? giorno(2024, 3, c.assunzione) : core::numeroGiorno(2019, 9, 2));
        pds::setIntero(ctx_.busta(), bu::BU_GIORNI, c.giorniBusta);
        calcola(c.giorniBatch, 'S');
        EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI), c.lavorati);
        EXPECT_EQ(importo(ctx_.busta(), bu::BU_ORE_LAVORATE),
                  std::to_string(c.lavorati * 8) + ".00");
    }
}

// The running divisor of a master whose divisor comes from the paid days: the month's 26
// conventional days, less the days before the hiring that are not Sundays (the 1st-2nd and
// 4th-9th on a five-day timetable count, Saturdays off included).
TEST_F(CalendarioLavoroBusta, DivisoreDaiGiorniRetribuiti) {
    char* a = ctx_->anagraficaDipendente;
    pds::setLettera(a, dip::DIP_DIVISORE_DA_GIORNI_RETRIBUITI, '2');
    calcola();
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_GG_ORE_MINIMALE), "26.00");
    pds::setData(a, dip::DIP_DATA_ASSUNZIONE, giorno(2024, 3, 11));
    calcola();
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_GG_ORE_MINIMALE), "18.00");
    // A leave from the 16th to the 31st (16 days) is counted by the calendar from the 1st: the
    // month less 16 days leaves 15 days of service, which accrue.
    pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
    pds::setData(ctx_.busta(), bu::BU_DATA_EVENTO, giorno(2024, 3, 16));
    pds::setData(ctx_.busta(), bu::BU_DATA_EVENTO_2, giorno(2024, 3, 31));
    calcola();
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_GG_ORE_MINIMALE), "26.00");
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_GG_ORE_TFR), "26.00");
    EXPECT_EQ(ctx_->giorniCalendario.primaAssunzione, 0);
    pds::setData(ctx_.busta(), bu::BU_DATA_EVENTO, giorno(2024, 3, 15));
    calcola();
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_GG_ORE_TFR), "0.00");
}

// A master under a contract's minimum-pay table: the divisor is the table's monthly days of the
// minimum in a full month, the paid days after a hiring in the month.
TEST_F(CalendarioLavoroBusta, DivisoreDellaTabellaMinimi) {
    namespace tc = pds::tabco;
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    pds::Record t(tc::tracciato);
    t.setTesto(tc::TC_TIPO, "4");
    t.setIntero(tc::TC_CONTRATTO_NUMERO, 3);
    t.setTesto(tc::TC_LIVELLO, "M");
    t.setDec(tc::TC_MINIMO_MENSILE, dec("1478.62"));
    t.setDec(tc::TC_MINIMO_GIORNALIERO, dec("56.87"));
    pds::setDec(t.dati(), tc::TC_SEZIONE_M_73, dec("26"), 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", t.immagine()), 0);
    char* a = ctx_->anagraficaDipendente;
    pds::setIntero(a, dip::DIP_TABELLA_MINIMI, 3);
    calcola();
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_GG_ORE_MINIMALE), "26.00");
    pds::setData(a, dip::DIP_DATA_ASSUNZIONE, giorno(2024, 3, 11));
    calcola();
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_GG_ORE_MINIMALE), "18.00");
}

// A part-timer of 80 monthly hours and 4 hours a day hired Monday 4th: 20 working days and four
// Saturdays, 24 paid days of 4 hours are 96 hours, cut to his 80.
TEST_F(CalendarioLavoroBusta, PartTimeNonSuperaLeOreMensili) {
    char* a = ctx_->anagraficaDipendente;
    pds::setLettera(a, dip::DIP_FLAG_PART_TIME, 'S');
    pds::setDec(a, dip::DIP_ORE_MENSILI_PROPRIE, dec("80"));
    pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec("4"));
    pds::setData(a, dip::DIP_DATA_ASSUNZIONE, giorno(2024, 3, 4));
    pds::setDec(ctx_.busta(), bu::BU_ORE_GIORNALIERE, dec("4"));
    calcola();
    const char* b = ctx_.busta();
    EXPECT_EQ(pds::intero(b, bu::BU_GIORNI), 20);
    EXPECT_EQ(importo(b, bu::BU_GG_ORE_RETRIBUITE), "80.00");
    EXPECT_EQ(importo(b, bu::BU_ORE_LAVORATE), "80.00");
    EXPECT_EQ(pds::intero(b, bu::BU_NUMERO_POSIZIONE), 28);
}

// A leaver's main base payslip gets only the days of the month to his termination; a calendar
// the table does not hold gives the master's month; positions without days are cleared.
TEST_F(CalendarioLavoroBusta, CessatoCalendarioMancanteEPosizioniSenzaGiorni) {
    char* a = ctx_->anagraficaDipendente;
    char* b = ctx_.busta();
    pds::setLettera(b, bu::BU_STATO_RAPPORTO, '5');
    pds::setData(b, bu::BU_DATA_CESSAZIONE, giorno(2024, 3, 15));
    calcola();
    EXPECT_EQ(pds::intero(b, bu::BU_NUMERO_POSIZIONE), 15);
    EXPECT_EQ(pds::intero(b, bu::BU_GIORNI), 0);
    pds::setLettera(b, bu::BU_STATO_RAPPORTO, '1');
    pds::setData(b, bu::BU_DATA_CESSAZIONE, 0);

    pds::setIntero(a, dip::DIP_CODICE_ORARIO, 9);
    calcola();
    EXPECT_EQ(pds::intero(b, bu::BU_GIORNI), 26);
    EXPECT_EQ(pds::intero(b, bu::BU_SETTIMANE), 4);
    EXPECT_EQ(importo(b, bu::BU_GG_ORE_RETRIBUITE), "26.00");
    EXPECT_EQ(importo(b, bu::BU_GG_ORE_TFR), "26.00");
    EXPECT_EQ(pds::intero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI), 26);
    EXPECT_EQ(importo(b, bu::BU_ORE_LAVORATE), "208.00");
    EXPECT_EQ(ctx_->giorniCalendario.festivi, -1);
    EXPECT_EQ(ctx_->giorniCalendario.festiviSabato, -1);

    pds::setIntero(a, dip::DIP_CODICE_ORARIO, CINQUE_GIORNI);
    pds::setLettera(a, dip::DIP_CLASSE_LAVORATORE, '2');
    calcola();
    EXPECT_EQ(pds::intero(b, bu::BU_GIORNI), 0);
    EXPECT_EQ(importo(b, bu::BU_GG_ORE_RETRIBUITE), "0.00");
}

// A clerk hired Monday 11th whose master names a calendar the table does not hold for 2024: the
// host chooses the five-day calendar, and the running divisor of a master whose divisor comes from
// the paid days starts from that calendar's 26 conventional days: 26 less the 8 days before him
// that are not Sundays, 18, as with the calendar there from the start.
int32_t calendarioDellHost(char*, int32_t) {
    return CINQUE_GIORNI;
}

TEST_F(CalendarioLavoroBusta, DivisoreDalCalendarioSceltoDallHost) {
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    BustaHostCallback host = &calendarioDellHost;
    ctx_->callbackHost = core::registraHandle(&host);
    char* a = ctx_->anagraficaDipendente;
    pds::setIntero(a, dip::DIP_CODICE_ORARIO, 9);
    pds::setLettera(a, dip::DIP_DIVISORE_DA_GIORNI_RETRIBUITI, '2');
    pds::setData(a, dip::DIP_DATA_ASSUNZIONE, giorno(2024, 3, 11));
    calcola();
    core::rilasciaHandle(ctx_->callbackHost);
    EXPECT_EQ(pds::intero(a, dip::DIP_CODICE_ORARIO), CINQUE_GIORNI);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI), 15);
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_GG_ORE_MINIMALE), "18.00");
}

}  // namespace
}  // namespace kal::payslip
