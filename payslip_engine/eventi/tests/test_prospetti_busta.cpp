// The statement periods of the payslip and the attendance days of a domestic worker's board: the
// periods in the order of the statements, at most nine, only the payslip's own statements; the
// days of the sheets whose events count, sickness days only outside the statements.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/causali/righe_automatiche.hpp"
#include "payslip_engine/eventi/prospetti_busta.hpp"
#include "payslip_engine/eventi/righe_automatiche.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/date_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace inf = pds::infor;
namespace pr = pds::pres;
namespace ev = pds::eventi;
using testing::giorno;

class ProspettiBusta : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("infor", "/usr/pag/0001/infor");
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        pds::setLettera(ctx_.busta(), bu::BU_TIPO, 'B');
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    // A sickness ('M'), maternity ('N') or injury ('I') statement of March 2024 with its periods
    // (pairs of days), belonging to the payslip unless `altraBusta`.
    void prospetto(char genere, int numero, std::vector<std::pair<int, int>> periodi,
                   bool altraBusta = false) {
        const bool infortunio = genere == 'I';
        const pds::Tracciato& t = infortunio ? inf::tracciato : bu::tracciato;
        std::string r(static_cast<std::size_t>(t.lunghezza), '\0');
        pds::setLettera(r.data(), bu::BU_TIPO, 'B');
        pds::setIntero(r.data(), bu::BU_ANNO, 2024);
        pds::setIntero(r.data(), bu::BU_DIPENDENTE, 12);
        pds::setIntero(r.data(), bu::BU_MESE, 3);
        pds::setLettera(r.data(), bu::BU_GENERE, genere);
        pds::setIntero(r.data(), bu::BU_NUMERO, numero);
        std::string chiave(ctx_.busta(), 10);
        if (altraBusta) chiave[9] = 1;  // another number of the month
        std::memcpy(
            pds::posto(r.data(), infortunio ? inf::IF_BUSTA_COLLEGATA : bu::BU_CHIAVE_COLLEGATA),
            chiave.data(), chiave.size());
        for (std::size_t k = 0; k < periodi.size(); ++k) {
            const int i = static_cast<int>(k);
            if (infortunio) {
                pds::setData(r.data(), inf::IF_INIZIO_PERIODO, giorno(2024, 3, periodi[k].first),
                             i);
                pds::setData(r.data(), inf::IF_FINE_PERIODO, giorno(2024, 3, periodi[k].second), i);
            } else {
                pds::setData(r.data(), bu::BU_INIZIO_PERIODO_PROSPETTO,
                             giorno(2024, 3, periodi[k].first), i);
                pds::setData(r.data(), bu::BU_FINE_PERIODO_PROSPETTO,
                             giorno(2024, 3, periodi[k].second), i);
            }
        }
        ASSERT_EQ(
            testing::aggiungiRecord(infortunio ? "/usr/pag/0001/infor" : "/usr/pag/0001/buste", r),
            0);
    }
    void evento(int codice, const char* classe, char vitto) {
        std::string e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
        pds::setLettera(e.data(), ev::EV_TIPO, 'A');
        pds::setIntero(e.data(), ev::EV_CODICE, codice);
        pds::setTesto(e.data(), ev::EV_MARCA, classe);
        pds::setLettera(e.data(), ev::EV_PRESENZA_VITTO, vitto);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
    }
    void giornata(int giorno, std::vector<int> eventi) {
        std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
        pds::setLettera(r.data(), pr::PR_TIPO, 'A');
        pds::setIntero(r.data(), pr::PR_ANNO, 2024);
        pds::setIntero(r.data(), pr::PR_MESE, 3);
        pds::setIntero(r.data(), pr::PR_GIORNO, giorno);
        pds::setIntero(r.data(), pr::PR_DIPENDENTE, 12);
        for (std::size_t k = 0; k < eventi.size(); ++k)
            pds::setIntero(r.data(), pr::PR_EVENTO, eventi[k], static_cast<int>(k));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(ProspettiBusta, IPeriodiDeiProspettiDellaBustaAlPiuNove) {
    prospetto('M', 1, {{4, 6}, {11, 12}});
    prospetto('N', 1, {{20, 22}, {25, 26}});
    prospetto('M', 2, {{1, 2}}, true);  // another payslip's statement
    prospetto('I', 1, {{27, 27}, {28, 28}, {29, 29}, {30, 30}});
    prospetto('I', 2, {{31, 31}, {1, 1}});
    PeriodoProspetto periodi[MASSIMO_PERIODI_PROSPETTI];

    // Without the payslip's marks no statement is read.
    EXPECT_EQ(fnPeriodiProspettiBusta(ctx_.get(), ctx_.busta(), periodi), 0);

    pds::setLettera(ctx_.busta(), bu::BU_MALATTIA, 'S');
    EXPECT_EQ(fnPeriodiProspettiBusta(ctx_.get(), ctx_.busta(), periodi), 2);
    const int attesi[][2] = {{4, 6}, {11, 12}, {20, 22}, {25, 26}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(periodi[i].inizio, giorno(2024, 3, attesi[i][0])) << i;
        EXPECT_EQ(periodi[i].fine, giorno(2024, 3, attesi[i][1])) << i;
    }
    EXPECT_EQ(periodi[4].inizio, 0);

    // Ten periods in all: the first nine stay.
    pds::setLettera(ctx_.busta(), bu::BU_INFORTUNIO, 'S');
    PeriodoProspetto tutti[MASSIMO_PERIODI_PROSPETTI];
    EXPECT_EQ(fnPeriodiProspettiBusta(ctx_.get(), ctx_.busta(), tutti), 4);
    EXPECT_EQ(tutti[8].inizio, giorno(2024, 3, 31));
}

TEST_F(ProspettiBusta, GiorniDiPresenzaDelVittoDellaColf) {
    evento(1, "ORD", 'S');
    evento(2, "MAL", 'S');
    evento(3, "FER", 'N');
    pds::setData(ctx_.busta(), bu::BU_PERIODO_INIZIO, giorno(2024, 3, 1));
    pds::setData(ctx_.busta(), bu::BU_PERIODO_FINE, giorno(2024, 3, 10));
    pds::setLettera(ctx_.busta(), bu::BU_MALATTIA, 'S');
    prospetto('M', 1, {{4, 5}});
    giornata(1, {1});
    giornata(2, {3, 1});           // the second entry counts the day
    giornata(3, {3});              // an event that does not count
    giornata(4, {2});              // sickness inside the statement
    giornata(6, {2});              // sickness outside it
    giornata(7, {0, 0, 0, 0, 1});  // the fifth entry is not looked at
    giornata(12, {1});             // after the pay period
    int giorni = -1;
    fnGiorniPresenzaINDSOS(ctx_.get(), &giorni);
    EXPECT_EQ(giorni, 3);

    // Without statements, sickness days count too; without the sheets there are none.
    pds::setLettera(ctx_.busta(), bu::BU_MALATTIA, 'N');
    fnGiorniPresenzaINDSOS(ctx_.get(), &giorni);
    EXPECT_EQ(giorni, 4);
    env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0002"));
    fnGiorniPresenzaINDSOS(ctx_.get(), &giorni);
    EXPECT_EQ(giorni, 0);
}

TEST_F(ProspettiBusta, UnEventoMancanteLoDice) {
    evento(1, "ORD", 'S');
    char record[256] = {};
    EXPECT_EQ(fnLeggiTabellaEventi(0, record), 0);
    EXPECT_EQ(fnLeggiTabellaEventi(1, record), 1);
    EXPECT_EQ(pds::testo(record, ev::EV_MARCA), "ORD");
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Attenzione !! Cod. Evento <9> non e' piu' presente in archivio");
    EXPECT_EQ(fnLeggiTabellaEventi(9, record), 0);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
