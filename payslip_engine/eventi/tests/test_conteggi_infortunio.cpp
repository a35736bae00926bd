// An injury from Friday 19 April to Friday 10 May 2024, with Liberation Day (25 April) and
// Labour Day (1 May) inside it, on the May payslip: the statement periods with the holidays within
// the absence, the holidays of each period of the event, the absence days of the month and the
// waiting days, and the month's holidays by class.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/causali/conteggi_infortunio.hpp"
#include "payslip_engine/eventi/conteggi_infortunio.hpp"
#include "payslip_engine/eventi/periodi_prospetti.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace inf = pds::infor;
using testing::dec;
using testing::giorno;

class ConteggiInfortunio : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        testing::creaArchivio("infor", "/usr/pag/0001/infor");
        char r[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, r), 0);
        pds::setIntero(r, pds::calenda::CA_CODICE, 5);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_CODICE_ORARIO, 5);
        pds::setLettera(a, dip::DIP_CLASSE_LAVORATORE, '1');
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec("8"));
        pds::setDec(a, dip::DIP_ORE_MENSILI, dec("26"));
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_MESE, 5);
        pds::setLettera(b, bu::BU_INFORTUNIO, 'S');
        pds::setIntero(b, bu::BU_CENTRO_COSTO, 3);
        ctx_->meseRiferimento = 5;

        // The May statement of the injury: the event from 19 April (the day of the event) to
        // 10 May, within May from the 1st; April and May as its two periods; the two holidays
        // within the absence.
        std::memset(prospetto_, 0, sizeof prospetto_);
        char* p = prospetto_;
        pds::setLettera(p, inf::IF_TIPO, 'B');
        pds::setIntero(p, inf::IF_ANNO, 2024);
        pds::setIntero(p, inf::IF_DIPENDENTE, 12);
        pds::setIntero(p, inf::IF_MESE, 5);
        pds::setLettera(p, inf::IF_GENERE, 'I');
        pds::setIntero(p, inf::IF_CENTRO_COSTO, 3);
        std::memcpy(pds::posto(p, inf::IF_BUSTA_COLLEGATA), b, 10);
        pds::setData(p, inf::IF_DATA_EVENTO, giorno(2024, 4, 19));
        pds::setData(p, inf::IF_INIZIO, giorno(2024, 5, 1));
        pds::setData(p, inf::IF_FINE, giorno(2024, 5, 10));
        pds::setIntero(p, inf::IF_MESE_CALENDARIO, 5);
        pds::setIntero(p, inf::IF_ANNO_CALENDARIO, 2024);
        pds::setLettera(p, inf::IF_REGIME_EVENTO, 'U');
        pds::setIntero(p, inf::IF_FESTIVI_ASSENZA, 2);
        pds::setData(p, inf::IF_INIZIO_PERIODO_EVENTO, giorno(2024, 4, 20), 0);
        pds::setData(p, inf::IF_FINE_PERIODO_EVENTO, giorno(2024, 4, 30), 0);
        pds::setDec(p, inf::IF_PERCENTUALE_PERIODO_EVENTO, dec("60"), 0);
        pds::setData(p, inf::IF_INIZIO_PERIODO_EVENTO, giorno(2024, 5, 1), 1);
        pds::setData(p, inf::IF_FINE_PERIODO_EVENTO, giorno(2024, 5, 10), 1);
        pds::setDec(p, inf::IF_PERCENTUALE_PERIODO_EVENTO, dec("60"), 1);
        // A third period without amount or percentage counts nothing.
        pds::setData(p, inf::IF_INIZIO_PERIODO_EVENTO, giorno(2024, 5, 11), 2);
        pds::setData(p, inf::IF_FINE_PERIODO_EVENTO, giorno(2024, 5, 31), 2);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    char prospetto_[2048];
};

TEST_F(ConteggiInfortunio, InfortunioSuDueMesiConFestivita) {
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/infor", std::string(prospetto_, 2048)), 0);
    // A statement of another payslip of the month is not this payslip's.
    std::string altro(prospetto_, 2048);
    pds::setIntero(altro.data(), inf::IF_NUMERO, 1);
    pds::setIntero(altro.data(), inf::IF_CENTRO_COSTO, 4);
    pds::setIntero(altro.data(), inf::IF_FESTIVI_ASSENZA, 5);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/infor", altro), 0);

    // The period starts the day after the first day (the day of the event stays outside).
    PeriodoProspetto periodi[MASSIMO_PERIODI_CINQUE];
    int festivi = -1;
    sbPeriodiProspettiInfortunio(ctx_.get(), periodi, &festivi);
    EXPECT_EQ(periodi[0].inizio, giorno(2024, 5, 2));
    EXPECT_EQ(periodi[0].fine, giorno(2024, 5, 10));
    EXPECT_EQ(periodi[1].inizio, 0);
    EXPECT_EQ(festivi, 2);

    // Liberation Day in the April period, Labour Day in the May one.
    int conteggi[5];
    sbGiorniFestiviPeriodi(ctx_.get(), prospetto_, conteggi);
    EXPECT_EQ(conteggi[0], 1);
    EXPECT_EQ(conteggi[1], 1);
    EXPECT_EQ(conteggi[2], 0);

    // The absence of May: seven working days from the 1st to the 10th (Labour Day is a holiday,
    // not an absence day).
    ASSERT_EQ(sbContaGiorniEvento(ctx_.get(), prospetto_, 1), 0);
    EXPECT_EQ(pds::dec(prospetto_, inf::IF_GIORNI_CONTATI, 0).testo(2), "7.00");
    EXPECT_EQ(pds::intero(prospetto_, inf::IF_GIORNI_PROSPETTO), 0);
    // Kind 0 counts from the first day to the end of the month, up to the statement's last day:
    // to 31 May, 22 working days.
    pds::setData(prospetto_, inf::IF_FINE, giorno(2024, 5, 31));
    ASSERT_EQ(sbContaGiorniEvento(ctx_.get(), prospetto_, 0), 0);
    EXPECT_EQ(pds::dec(prospetto_, inf::IF_GIORNI_CONTATI, 0).testo(2), "22.00");

    // The waiting days of an event begun on Thursday 2 May: Friday, Saturday and Sunday, with
    // the rest days counted (no option on the statement).
    pds::setData(prospetto_, inf::IF_INIZIO, giorno(2024, 5, 2));
    ASSERT_EQ(sbContaGiorniEvento(ctx_.get(), prospetto_, 3), 0);
    EXPECT_EQ(pds::intero(prospetto_, inf::IF_GIORNI_PROSPETTO), 3);
    EXPECT_EQ(pds::dec(prospetto_, inf::IF_GIORNI_CONTATI, 0).testo(2), "3.00");
    // With the statement's option and no Cassa Edile rule, only Friday.
    pds::setIntero(prospetto_, inf::IF_OPZIONE_CARENZA, 1);
    ASSERT_EQ(sbContaGiorniEvento(ctx_.get(), prospetto_, 3), 0);
    EXPECT_EQ(pds::intero(prospetto_, inf::IF_GIORNI_PROSPETTO), 1);
}

TEST_F(ConteggiInfortunio, FestivitaDelMeseInServizio) {
    // The whole of April: Easter Monday and Liberation Day, no Sunday holiday.
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 4);
    ctx_->meseRiferimento = 4;
    sbContaGiorniCalendarioMese(ctx_.get());
    EXPECT_EQ(ctx_->giorniCalendario.festivi, 2);
    EXPECT_EQ(ctx_->giorniCalendario.festiviDomenica, 0);
    // Hired on 2 January: New Year's Day is not his; Epiphany on Saturday the 6th is, also as a
    // holiday on a Saturday.
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 1);
    ctx_->meseRiferimento = 1;
    pds::setData(ctx_->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE, giorno(2024, 1, 2));
    sbContaGiorniCalendarioMese(ctx_.get());
    EXPECT_EQ(ctx_->giorniCalendario.festivi, 1);
    EXPECT_EQ(ctx_->giorniCalendario.festiviSabato, 1);
}

// The two compensation bands of a building worker's injury, set on the May statement: band 1
// from Monday 29 April to Friday 10 May (12 days less a Saturday, a Sunday and Labour Day: 9),
// band 2 from Saturday 11 to Friday 31 May (21 days less three
// Saturdays and three Sundays: 15). The Cassa Edile table 7 of the payslip moves the start of the
// first band three days on (to 2 May: 7 days) and counts the holidays as band days. Band 2's
// injury hours come from the attendance sheet (8 hours on each of its 15 working days); band 1 has
// no sheet, so its hours stay as they were.
TEST_F(ConteggiInfortunio, GiorniEOreDelleFasce) {
    namespace pr = pds::pres;
    namespace tce = pds::tabcae;
    char* p = prospetto_;
    pds::setData(p, inf::IF_INIZIO_FASCIA, giorno(2024, 4, 29), 0);
    pds::setData(p, inf::IF_FINE_FASCIA, giorno(2024, 5, 10), 0);
    pds::setData(p, inf::IF_INIZIO_FASCIA, giorno(2024, 5, 11), 1);
    pds::setData(p, inf::IF_FINE_FASCIA, giorno(2024, 5, 31), 1);
    pds::setTesto(p, inf::IF_TIPO_EVENTO, "1 ");
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    for (int g = 11; g <= 31; ++g) {
        const int settimana = core::giornoSettimana(giorno(2024, 5, g));
        std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
        pds::setLettera(r, pr::PR_TIPO, 'A');
        pds::setIntero(r, pr::PR_ANNO, 2024);
        pds::setIntero(r, pr::PR_MESE, 5);
        pds::setIntero(r, pr::PR_GIORNO, g);
        pds::setIntero(r, pr::PR_DIPENDENTE, 12);
        pds::setTesto(r, pr::PR_GIORNO_SETTIMANA, testing::nomeGiorno(2024, 5, g));
        pds::setLettera(r, pr::PR_FESTIVO, settimana >= 6 ? 'S' : 'N');
        if (settimana < 6) {
            pds::setIntero(r, pr::PR_EVENTO, 9, 0);
            pds::setTesto(r, pr::PR_MARCA_EVENTO, "INF", 0);
            pds::setDec(r, pr::PR_ORE_EVENTO, dec("8"), 0);
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    }

    int g1 = -1, g2 = -1;
    char h1[7], h2[7];
    dec("2").salva(h1, 7);
    dec("0").salva(h2, 7);
    sbGiorniOreFasceInfortunio(ctx_.get(), p, &g1, &g2, h1, h2);
    EXPECT_EQ(g1, 9);
    EXPECT_EQ(g2, 15);
    EXPECT_EQ(core::Dec::carica(h1, 7).testo(2), "2.00");
    EXPECT_EQ(core::Dec::carica(h2, 7).testo(2), "120.00");

    // The table's options apply to the statement that opens the event; without hours asked only
    // the days are counted.
    testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
    std::string t(static_cast<std::size_t>(tce::tracciato.lunghezza), '\0');
    pds::setLettera(t, tce::TCE_TIPO, '2');
    pds::setIntero(t, tce::TCE_CODICE, 7);
    pds::setLettera(t, tce::TCE_INIZIO_FASCE_INFORTUNIO, 'S');
    pds::setLettera(t, tce::TCE_FESTIVI_INFORTUNIO, 'S');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t), 0);
    pds::setIntero(ctx_.busta(), bu::BU_CODICE_CASSA_EDILE, 7);
    sbGiorniOreFasceInfortunio(ctx_.get(), p, &g1, &g2, nullptr, nullptr);
    EXPECT_EQ(g1, 10);
    pds::setLettera(p, inf::IF_PRIMO_PROSPETTO, 'S');
    sbGiorniOreFasceInfortunio(ctx_.get(), p, &g1, &g2, nullptr, nullptr);
    EXPECT_EQ(g1, 7);
    EXPECT_EQ(g2, 15);
}

}  // namespace
}  // namespace kal::payslip
