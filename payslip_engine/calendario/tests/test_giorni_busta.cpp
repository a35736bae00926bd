// The worked and paid days of a new payslip: hiring inside a 31-day and a 30-day month (the
// 15-day accrual rule), the 26-day caps of the paid and family-allowance days, termination before
// the first working day, the days the month's statements have already paid, and the paid
// sub-period of a worker back from leave.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/assegni/giorni_busta.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/giorni_busta.hpp"
#include "payslip_engine/calendario/settimana_sei_giorni.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace inf = pds::infor;
using testing::dec;
using testing::importo;

// A clerk on the standard 2024 calendar (Saturdays 'S', Sundays 'D', national holidays 'F'),
// monthly accrual on paid days, with dependants, hired in 2019.
class GiorniBusta : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("infor", "/usr/pag/0001/infor");
        char r[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, r), 0);
        pds::setIntero(r, pds::calenda::CA_CODICE, 5);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_CODICE_ORARIO, 5);
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec("8"));
        pds::setDec(a, dip::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, dip::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setLettera(a, dip::DIP_TIPO_PAGA, '1');
        pds::setLettera(a, dip::DIP_CLASSE_LAVORATORE, '1');
        pds::setIntero(a, dip::DIP_NUMERO_FAMILIARI, 2);
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        pds::setLettera(ctx_.busta(), bu::BU_TIPO, 'B');
        mese(4);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void mese(int m) {
        pds::setIntero(ctx_.busta(), bu::BU_MESE, m);
        ctx_->meseRiferimento = m;
    }
    void assunto(int m, int giorno) {
        pds::setData(ctx_->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
                     core::numeroGiorno(2024, m, giorno));
    }
    int calcola() { return fnCalcolaGiorniLavoratiBusta(ctx_.get(), ctx_->altriDatiBusta); }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(GiorniBusta, AssunzioneNelMeseERegolaDeiQuindiciGiorni) {
    struct Caso {
        int mese, giorno;
        int pagatiMese;  // days of the month paid (int16 10)
        int lavorati, sabati;
        const char* retribuiti;
        const char* rateo;
        int assegni;
    };
    const Caso casi[] = {
        // Hired Friday 10 May (31 days): 22 days of the month, 16 working days and three Saturdays.
        {5, 10, 22, 16, 3, "19.00", "26.00", 19},
        // April (30 days), Liberation Day on the 25th: 15 days from Tuesday the 16th keep the
        // accrual, 14 from Wednesday the 17th do not.
        {4, 16, 15, 10, 2, "13.00", "26.00", 13},
        {4, 17, 14, 9, 2, "12.00", "0.00", 12},
        // Hired on the 1st: the whole month, the calendar's 26 paid days.
        {4, 1, 30, 20, 4, "26.00", "26.00", 26},
        // Hired Tuesday 2 January: 22 working days, Epiphany on Saturday the 6th and four
        // Saturdays make 27 paid days, capped at 26 as the family-allowance days.
        {1, 2, 30, 22, 4, "26.00", "26.00", 26},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.mese) + "/" + std::to_string(c.giorno));
        mese(c.mese);
        assunto(c.mese, c.giorno);
        ASSERT_EQ(calcola(), 0);
        const char* b = ctx_.busta();
        EXPECT_EQ(pds::intero(b, bu::BU_NUMERO_POSIZIONE), c.pagatiMese);
        EXPECT_EQ(pds::intero(b, bu::BU_GIORNI), c.lavorati);
        EXPECT_EQ(importo(b, bu::BU_ORE_LAVORATE), std::to_string(c.lavorati * 8) + ".00");
        EXPECT_EQ(pds::intero(b, bu::BU_SETTIMANE), c.sabati);
        EXPECT_EQ(importo(b, bu::BU_GG_ORE_RETRIBUITE), c.retribuiti);
        EXPECT_EQ(importo(b, bu::BU_GG_ORE_TFR), c.rateo);
        EXPECT_EQ(pds::intero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI), c.assegni);
        EXPECT_EQ(ctx_->assuntoNelPeriodo, c.giorno > 1 ? 1 : 0);
    }
}

TEST_F(GiorniBusta, CessazioneEPosizioniSenzaGiorni) {
    // Leaves on Saturday 6 April: four working days after Easter Monday, 17 working days after
    // the termination, six days of the month and no accrual.
    pds::setData(ctx_.busta(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 4, 6));
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI), 4);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_NUMERO_POSIZIONE), 6);
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_GG_ORE_TFR), "0.00");
    EXPECT_EQ(ctx_->giorniCalendario.dopoCessazione, 17);

    // Terminated in March: every computed field of April is cleared.
    pds::setData(ctx_.busta(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 3, 29));
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI), 0);
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_GG_ORE_RETRIBUITE), "0.00");
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI_ASSEGNI_FAMILIARI), 0);
    EXPECT_EQ(ctx_->giorniCalendario.dopoCessazione, 26);

    // A worker on leave (position '2') has no day count of his own.
    pds::setData(ctx_.busta(), bu::BU_DATA_CESSAZIONE, 0);
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_CLASSE_LAVORATORE, '2');
    pds::setIntero(ctx_.busta(), bu::BU_GIORNI, 9);
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI), 0);
}

TEST_F(GiorniBusta, GiorniGiaPagatiDaiProspettiDelMese) {
    // A confirmed injury statement from Monday 15 to Friday 19 April takes its five working days
    // off the days worked, once the immission from the statements asks for it.
    std::string r(static_cast<std::size_t>(inf::tracciato.lunghezza), '\0');
    pds::setLettera(r.data(), inf::IF_TIPO, 'B');
    pds::setIntero(r.data(), inf::IF_ANNO, 2024);
    pds::setIntero(r.data(), inf::IF_DIPENDENTE, 12);
    pds::setIntero(r.data(), inf::IF_MESE, 4);
    pds::setLettera(r.data(), inf::IF_GENERE, 'I');
    pds::setData(r.data(), inf::IF_INIZIO, core::numeroGiorno(2024, 4, 15));
    pds::setData(r.data(), inf::IF_FINE, core::numeroGiorno(2024, 4, 19));
    pds::setLettera(r.data(), inf::IF_PROSPETTO_CONFERMATO, 'S');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/infor", r), 0);
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI), 20);
    ctx_->giorniLavorati.valoreBim = 1;
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI), 15);
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_ORE_LAVORATE), "120.00");
}

TEST_F(GiorniBusta, SottoperiodoRetribuitoEGiornoDellaSettimana) {
    EXPECT_EQ(fnGiornoSettimana(12, 4, 2024), 5);  // a Friday
    EXPECT_EQ(fnGiornoSettimana(14, 4, 2024), 7);
    // Friday 12 to Monday 15 April: Friday, the weekend and Monday come off the paid days.
    char* b = ctx_.busta();
    pds::setData(b, bu::BU_DATA_EVENTO, core::numeroGiorno(2024, 4, 12));
    pds::setData(b, bu::BU_DATA_EVENTO_2, core::numeroGiorno(2024, 4, 15));
    pds::setIntero(b, bu::BU_NUMERO_POSIZIONE, 30);
    pds::setIntero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 26);
    pds::setIntero(b, bu::BU_SETTIMANE, 4);
    EXPECT_EQ(fnGiorniPeriodoBusta(ctx_.get(), ctx_->anagraficaDipendente,
                                   ctx_->datiSupplementariDipendente, b),
              0);
    EXPECT_EQ(pds::intero(b, bu::BU_NUMERO_POSIZIONE), 26);
    EXPECT_EQ(pds::intero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI), 23);
    // The week from Monday closes on Friday with the 'S' calendar, but the period began on a
    // Friday: no whole week.
    EXPECT_EQ(pds::intero(b, bu::BU_SETTIMANE), 4);
}

TEST_F(GiorniBusta, FormaDaCalendarioPerCessazioneEProspetti) {
    char* b = ctx_.busta();
    // Nothing to count without a termination date or statements.
    pds::setIntero(b, bu::BU_GIORNI, 9);
    ASSERT_EQ(fnCalcolaGiorniLavoratiBustaCalendario(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_EQ(pds::intero(b, bu::BU_GIORNI), 9);

    // Leaves on Friday 19 April: the calendar's days up to it, as the ordinary count gives them.
    pds::setData(b, bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 4, 19));
    ASSERT_EQ(fnCalcolaGiorniLavoratiBustaCalendario(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_EQ(pds::intero(b, bu::BU_GIORNI), 14);
    EXPECT_EQ(pds::intero(b, bu::BU_NUMERO_POSIZIONE), 19);
    EXPECT_EQ(importo(b, bu::BU_GG_ORE_TFR), "26.00");

    // A confirmed sickness statement of 8-12 April found from the payslip's statement key takes
    // its five working days off, whatever the immission.
    std::string m(static_cast<std::size_t>(bu::tracciato.lunghezza), '\0');
    pds::setLettera(m.data(), bu::BU_TIPO, 'B');
    pds::setIntero(m.data(), bu::BU_ANNO, 2024);
    pds::setIntero(m.data(), bu::BU_DIPENDENTE, 12);
    pds::setIntero(m.data(), bu::BU_MESE, 4);
    pds::setLettera(m.data(), bu::BU_GENERE, 'M');
    pds::setData(m.data(), bu::BU_PRIMO_GIORNO_PROSPETTO, core::numeroGiorno(2024, 4, 8));
    pds::setData(m.data(), bu::BU_ULTIMO_GIORNO_PROSPETTO, core::numeroGiorno(2024, 4, 12));
    pds::setLettera(m.data(), bu::BU_PROSPETTO_CONFERMATO, 'S');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", m), 0);
    std::memcpy(pds::posto(b, bu::BU_CHIAVE_BUSTE_M), m.data(), 10);
    pds::setLettera(b, bu::BU_MALATTIA, 'S');
    ASSERT_EQ(fnCalcolaGiorniLavoratiBustaCalendario(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_EQ(pds::intero(b, bu::BU_GIORNI), 9);
    EXPECT_EQ(importo(b, bu::BU_ORE_LAVORATE), "72.00");

    // Without the calendar record of the year: the master's conventional month.
    pds::setIntero(b, bu::BU_ANNO, 2025);
    pds::setData(b, bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2025, 6, 30));
    pds::setIntero(b, bu::BU_MESE, 4);
    ASSERT_EQ(fnCalcolaGiorniLavoratiBustaCalendario(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_EQ(pds::intero(b, bu::BU_SETTIMANE), 4);
    EXPECT_EQ(importo(b, bu::BU_GG_ORE_RETRIBUITE), "26.00");
    EXPECT_EQ(pds::intero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI), 26);
    EXPECT_EQ(ctx_->giorniCalendario.festivi, -1);
}

TEST_F(GiorniBusta, LavoratoreADomicilioSuSeiGiorni) {
    struct Caso {
        const char* perche;
        int mese;
        int assunzione;  // day of hiring in the month, 0 hired earlier
        int cessazione;  // day of leaving in the month, 0 none
        char tipoPaga;
        int tabella;  // the master's minimum table
        int giorni;
        const char* retribuiti;
        const char* minimale;
    };
    const Caso casi[] = {
        {"March: 27 days of a six-day week, capped at 26", 3, 0, 0, '1', 0, 26, "26.00", "0.00"},
        {"hired on 10 March: the 16th, 23rd and 30th are rest days", 3, 10, 0, '1', 7, 19, "19.00",
         "19.00"},
        {"February of a leap year: 29 days less 4", 2, 0, 0, '1', 7, 25, "25.00", "25.00"},
        {"leaving on 15 April", 4, 0, 15, '1', 7, 13, "13.00", "13.00"},
        {"paid by the hour: 19 days of 6 hours, up to his 100 monthly hours", 3, 10, 0, '3', 7, 19,
         "100.00", "100.00"},
    };
    char* a = ctx_->anagraficaDipendente;
    pds::setDec(a, dip::DIP_ORE_MENSILI_PROPRIE, dec("100"));
    for (const Caso& c : casi) {
        mese(c.mese);
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2024);
        if (c.assunzione > 0)
            assunto(c.mese, c.assunzione);
        else
            pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        pds::setData(ctx_.busta(), bu::BU_DATA_CESSAZIONE,
                     c.cessazione > 0 ? core::numeroGiorno(2024, c.mese, c.cessazione) : 0);
        pds::setLettera(a, dip::DIP_TIPO_PAGA, c.tipoPaga);
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec(c.tipoPaga == '3' ? "6" : "8"));
        pds::setIntero(a, dip::DIP_TABELLA_MINIMI, c.tabella);
        EXPECT_EQ(sbCalcolaGiorniSettimanaSeiGiorni(ctx_.get(), ctx_.busta()), 0);
        EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI_ASSEGNI_FAMILIARI), c.giorni) << c.perche;
        EXPECT_EQ(importo(ctx_.busta(), bu::BU_GG_ORE_RETRIBUITE), c.retribuiti) << c.perche;
        EXPECT_EQ(importo(ctx_.busta(), bu::BU_GG_ORE_MINIMALE), c.minimale) << c.perche;
    }
    // Without family allowance there are no allowance days.
    pds::setIntero(a, dip::DIP_NUMERO_FAMILIARI, 0);
    pds::setLettera(a, dip::DIP_TIPO_PAGA, '1');
    mese(3);
    sbCalcolaGiorniSettimanaSeiGiorni(ctx_.get(), ctx_.busta());
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI_ASSEGNI_FAMILIARI), 0);
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_GG_ORE_RETRIBUITE), "19.00");
}

// A company that keeps attendance sheets: the unjustified absence of Wednesday 17 April on the
// sheet leaves the month's paid days; the family-allowance days stay.
TEST_F(GiorniBusta, AssenzaIngiustificataDalFoglioPresenze) {
    namespace pr = pds::pres;
    namespace ev = pds::eventi;
    prova::scriviDefinizioni({prova::definizione(10455, "ASSING")});
    testing::creaArchivio("eventi", "/usr/pag/base/eventi");
    std::string e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    pds::setLettera(e, ev::EV_TIPO, 'A');
    pds::setIntero(e, ev::EV_CODICE, 3);
    pds::setTesto(e, ev::EV_MARCA, "ASS");
    pds::setLettera(e, ev::EV_GENERE, 'A');
    pds::setIntero(e, ev::EV_CAUSALE, 10455);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    testing::creaArchivio("ripres", "/usr/pag/0001/ripres");
    std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
    pds::setLettera(r, pr::PR_TIPO, 'A');
    pds::setIntero(r, pr::PR_ANNO, 2024);
    pds::setIntero(r, pr::PR_MESE, 4);
    pds::setIntero(r, pr::PR_GIORNO, 17);
    pds::setIntero(r, pr::PR_DIPENDENTE, 12);
    pds::setTesto(r, pr::PR_GIORNO_SETTIMANA, "MER");
    pds::setLettera(r, pr::PR_FESTIVO, 'N');
    pds::setIntero(r, pr::PR_EVENTO, 3, 0);
    pds::setDec(r, pr::PR_ORE_EVENTO, dec("8"), 0);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    ASSERT_EQ(calcola(), 0);
    const int pagati = pds::intero(ctx_.busta(), bu::BU_NUMERO_POSIZIONE);
    const int assegni = pds::intero(ctx_.busta(), bu::BU_GIORNI_ASSEGNI_FAMILIARI);
    ctx_->gestionePresenze = 1;
    pds::setLettera(ctx_->recordDitta, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'S');
    ASSERT_EQ(calcola(), 0);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_NUMERO_POSIZIONE), pagati - 1);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI_ASSEGNI_FAMILIARI), assegni);
}

}  // namespace
}  // namespace kal::payslip
