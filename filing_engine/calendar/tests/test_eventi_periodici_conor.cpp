// The CONOR parental leaves of the timetable resumption: their non-worked days in the worker's
// daily calendar take the leave code, identifier and coverage of a near day of the same leave.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/eventi_periodici_conor.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
namespace cg = pds::tele_cg;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;

constexpr int DIPENDENTE = 5;
constexpr const char* TELE_CG = "/usr/lav/0001/tele_cg";

TEST(CodiceGiornalieroConor, TabellaDeiRiferimenti) {
    const struct {
        const char* riferimento;
        const char* atteso;
    } casi[] = {{"L072", "MV2"}, {"L073", "MV3"},   {"S119", "MV9"},
                {"S121", "MZ0"}, {"S126", "MZ6"},   {"L076", "MV0"},
                {"L077", "MV1"}, {"L074", nullptr}, {"    ", nullptr}};
    for (const auto& c : casi) {
        char codice[3] = {'?', '?', '?'};
        EXPECT_EQ(fnCodiceGiornalieroConor(c.riferimento, codice), c.atteso ? 1 : 0)
            << c.riferimento;
        if (c.atteso) {
            EXPECT_EQ(std::string(codice, 3), c.atteso);
        }
    }
}

// March 2024 (the 1st is a Friday) of a company that keeps timetables, a worker on the
// five-day-week calendar and a pay-data record of the month; the leaves are periodic events of
// the worker's resumption record of March.
class EventiPeriodiciConor : public FixturePaghe {
  protected:
    testing::PromptScriptato prompt;
    const std::string par = parametri(2024, 3);
    std::string azienda = CostruttoreRecord("ditte")
                              .testo("DT_TIPO", "A")
                              .intero("DT_DITTA", AZIENDA)
                              .testo("DT_CONTRIBUTI_ENTI_BASE_PROPRIA", "S")
                              .dati();
    std::string dip = CostruttoreRecord("dip")
                          .testo("DIP_TIPO", "A")
                          .intero("DIP_NUMERO", DIPENDENTE)
                          .intero("DIP_ANNO", 2024)
                          .intero("DIP_CODICE_ORARIO", 10)
                          .data("DIP_DATA_ASSUNZIONE", 2020, 1, 1)
                          .byte(254, "CO")
                          .dati();
    std::string busta = CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", 2024)
                            .intero("BU_DIPENDENTE", DIPENDENTE)
                            .intero("BU_MESE", 3)
                            .testo("BU_GENERE", "B")
                            .intero("BU_QUALIFICA", 7)
                            .dati();
    std::string dati = std::string(2048, '\0');
    CostruttoreRecord ripresa = CostruttoreRecord("ripres");
    int eventiRipresa = 0;

    void SetUp() override {
        FixturePaghe::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        for (const char* a : {"calenda", "orari", "eventi", "causa", "tabco", "tabqu"})
            creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"dip", "ripres", "pres"})
            creaArchivio(a, std::string("/usr/pag/0001/") + a);
        creaArchivio("tele_cg", TELE_CG);
        aggiungiRecord("/usr/pag/0001/dip", dip);
        for (int anno : {2023, 2024}) {
            std::vector<char> c(LUNGHEZZA_CALENDARIO, 0);
            sbCreaCalendarioPredefinito(anno, 1, 0, 0, c.data());
            pds::setIntero(c.data(), pds::calenda::CA_CODICE, 1);
            aggiungiRecord("/usr/pag/base/calenda", std::string(c.begin(), c.end()));
        }
        CostruttoreRecord orario("orari");
        orario.testo("OR_TIPO", "A").intero("OR_CODICE", 10).intero("OR_CALENDARIO", 1);
        for (int k = 0; k < 5; ++k)
            orario.decimale("OR_ORE_GIORNO", "8", k);
        aggiungiRecord("/usr/pag/base/orari", orario.dati());
        pds::setTesto(dati.data(), cg::TCGTR_PER, "RC");
        pds::setIntero(dati.data(), cg::TCGMESE, 3);
        pds::setIntero(dati.data(), cg::TCGANNO, 2024);
        pds::setTesto(dati.data(), cg::TCGMATRINPS, "1234567890");
        pds::setTesto(dati.data(), cg::TCGCFDIP, "RSSMRA80A01H501U");
        pds::setIntero(dati.data(), cg::TCGNUMELE, 1);
        pds::setIntero(dati.data(), cg::TCGDATRET, 1);
        ripresa.testo("RP_TIPO", "R")
            .intero("RP_ANNO", 2024)
            .intero("RP_MESE", 3)
            .intero("RP_DIPENDENTE", DIPENDENTE)
            .intero("RP_CODICE_ORARIO", 10);
        // Event 3 is a CONOR leave of reference L073, event 4 a CONOR item outside the table,
        // event 5 a CIG item of reference L073.
        voceEvento(3, 30, "CONOR1", "L073");
        voceEvento(4, 40, "CONOR1", "L074");
        voceEvento(5, 50, "CIGOR ", "L073");
    }
    static void voceEvento(int evento, int causale, const char* classe, const char* riferimento) {
        aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                  .intero("CA_CODICE", causale)
                                                  .testo("CA_CLASSE", classe)
                                                  .testo("CA_CODICE_DM10", riferimento)
                                                  .dati());
        aggiungiRecord("/usr/pag/base/eventi", CostruttoreRecord("eventi")
                                                   .testo("EV_TIPO", "A")
                                                   .intero("EV_CODICE", evento)
                                                   .intero("EV_CAUSALE", causale)
                                                   .dati());
    }
    void periodo(int inizio, int fine, int evento) {
        ripresa.intero("RP_EVP_INIZIO", inizio, eventiRipresa)
            .data("RP_EVP_FINE", 2024, fine > 31 ? 4 : 3, fine > 31 ? fine - 31 : fine,
                  eventiRipresa)
            .intero("RP_EVP_CODICE", evento, eventiRipresa);
        ++eventiRipresa;
    }
    // A stored day of the calendar: worked flag, first slot code and identifier, coverage.
    void giornoCalendario(int g, char lavorato, const char* codice = "   ", char copertura = ' ') {
        std::string r = giorno(g);
        pds::setTesto(r.data(), cg::TCGLAV, std::string(1, lavorato));
        pds::setTesto(r.data(), cg::TCGEVECOD, codice, 0);
        pds::setTesto(r.data(), cg::TCGEVETIP, "I", 0);
        pds::setTesto(r.data(), cg::TCGEVEID, "ID" + std::to_string(g), 0);
        pds::setTesto(r.data(), cg::TCGTIPCOP, std::string(1, copertura));
        aggiungiRecord(TELE_CG, r);
    }
    // The key of the day `g` of the worker's calendar, the other bytes blank.
    std::string giorno(int g) const {
        std::string r(static_cast<std::size_t>(cg::tracciato.lunghezza), ' ');
        for (const pds::Campo* c : {&cg::TCGMESE, &cg::TCGANNO, &cg::TCGMATRINPS, &cg::TCGCFDIP,
                                    &cg::TCGNUMELE, &cg::TCGDATRET})
            pds::copia(r.data(), dati.data(), *c);
        pds::setTesto(r.data(), cg::TCGTR_PER, "AC");
        pds::setIntero(r.data(), cg::TCGGIORNO, g);
        return r;
    }
    static std::string primoCodice(const std::string& r) {
        return std::string(pds::testo(r.data(), cg::TCGEVECOD, 0));
    }
    std::string giornoScritto(int g) {
        isam::ArchivioAperto arc(TELE_CG, 'r', 'm');
        std::string r = giorno(g);
        EXPECT_EQ(arc.leggiEsatto(r), 0) << g;
        return r;
    }
    int esegui(char qualifica = 'O') {
        aggiungiRecord("/usr/pag/0001/ripres", ripresa.dati());
        return fnEventiPeriodiciConor(par.data(), azienda.data(), dip.data(), busta.data(),
                                      qualifica, dati.data(), 'C');
    }
};

// A leave of reference L073 from Monday 11 to Friday 15: the non-worked days with an empty
// first slot take MV3 from the nearest day that holds it; worked days and days with another
// event stay as they are.
TEST_F(EventiPeriodiciConor, GiorniNonLavoratiPrendonoIlCongedo) {
    periodo(11, 15, 3);
    giornoCalendario(11, 'N', "MV3", '1');
    giornoCalendario(12, 'N');
    giornoCalendario(13, 'N');
    giornoCalendario(14, 'S');
    giornoCalendario(15, 'N', "MA0", '2');
    ASSERT_EQ(esegui(), 0);
    for (int g : {12, 13}) {
        const std::string r = giornoScritto(g);
        EXPECT_EQ(std::string(pds::testo(r.data(), cg::TCGEVECOD, 0)), "MV3") << g;
        EXPECT_EQ(pds::testo(r.data(), cg::TCGEVEID, 0).substr(0, 4), "ID11") << g;
        EXPECT_EQ(pds::testo(r.data(), cg::TCGEVETIP, 0), "I") << g;
        EXPECT_EQ(pds::testo(r.data(), cg::TCGTIPCOP), "1") << g;
    }
    EXPECT_EQ(primoCodice(giornoScritto(14)), "   ");
    EXPECT_EQ(primoCodice(giornoScritto(15)), "MA0");
}

// The first day of the leave has no earlier day of the leave: it looks forward.
TEST_F(EventiPeriodiciConor, VicinoSuccessivo) {
    periodo(12, 14, 3);
    giornoCalendario(11, 'N', "MA0", '2');  // before the leave: not a neighbour
    giornoCalendario(12, 'N');
    giornoCalendario(13, 'N', "MV3", '1');
    ASSERT_EQ(esegui(), 0);
    EXPECT_EQ(primoCodice(giornoScritto(12)), "MV3");
    EXPECT_EQ(pds::testo(giornoScritto(12).data(), cg::TCGEVEID, 0).substr(0, 4), "ID13");
}

// A neighbour whose three slots hold other codes gives nothing to copy.
TEST_F(EventiPeriodiciConor, VicinoSenzaPostoLibero) {
    periodo(12, 13, 3);
    giornoCalendario(12, 'N');
    {
        std::string r = giorno(13);
        pds::setTesto(r.data(), cg::TCGLAV, "N");
        pds::setTesto(r.data(), cg::TCGEVECOD, "MA0", 0);
        pds::setTesto(r.data(), cg::TCGEVECOD, "MA1", 1);
        pds::setTesto(r.data(), cg::TCGEVECOD, "MA2", 2);
        aggiungiRecord(TELE_CG, r);
    }
    ASSERT_EQ(esegui(), 0);
    EXPECT_EQ(primoCodice(giornoScritto(12)), "   ");
}

// Which rest days of the leave count, by the qualification kind, the contract's bytes 468 and
// 469 and the qualification's byte 538: a leave from Friday 15 to Monday 18 over Saturday 16
// and Sunday 17.
TEST_F(EventiPeriodiciConor, SabatiEDomenicheDellaQualifica) {
    const struct {
        char qualifica;
        char b468, b469, b538;
        bool sabato, domenica;
    } casi[] = {
        {'O', ' ', ' ', ' ', true, false},  {'C', ' ', ' ', '2', true, false},
        {'C', ' ', ' ', '1', true, true},   {'D', ' ', ' ', ' ', true, true},
        {'I', ' ', ' ', ' ', true, true},   {'A', '1', ' ', ' ', true, true},
        {'A', '2', ' ', ' ', true, false},  {'L', ' ', '1', ' ', true, true},
        {'L', ' ', '2', ' ', true, false},  {'Q', 'X', ' ', ' ', true, false},
        {'Q', ' ', ' ', ' ', false, false}, {'C', ' ', ' ', ' ', false, false},
    };
    periodo(15, 18, 3);
    aggiungiRecord("/usr/pag/0001/ripres", ripresa.dati());
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(1, c.qualifica) + c.b468 + c.b469 + c.b538);
        creaArchivio("tele_cg", TELE_CG);
        creaArchivio("tabco", "/usr/pag/base/tabco");
        creaArchivio("tabqu", "/usr/pag/base/tabqu");
        aggiungiRecord("/usr/pag/base/tabco",
                       CostruttoreRecord("tabco")
                           .testo("TC_TIPO", "3")
                           .testo("TC_CONTRATTO", "CO")
                           .testo("TC_LIVELLO", "I")
                           .testo("TC_GIORNI_CONTATI_QUALIFICA_A", std::string(1, c.b468))
                           .testo("TC_GIORNI_CONTATI_QUALIFICA_L", std::string(1, c.b469))
                           .dati());
        aggiungiRecord("/usr/pag/base/tabqu", CostruttoreRecord("tabqu")
                                                  .testo("TQ_TIPO", "2")
                                                  .intero("TQ_CODICE", 7)
                                                  .testo("TQ_538", std::string(1, c.b538))
                                                  .dati());
        giornoCalendario(15, 'N', "MV3", '1');
        giornoCalendario(16, 'N');
        giornoCalendario(17, 'N');
        ASSERT_EQ(fnEventiPeriodiciConor(par.data(), azienda.data(), dip.data(), busta.data(),
                                         c.qualifica, dati.data(), 'C'),
                  0);
        EXPECT_EQ(primoCodice(giornoScritto(16)), c.sabato ? "MV3" : "   ");
        EXPECT_EQ(primoCodice(giornoScritto(17)), c.domenica ? "MV3" : "   ");
    }
}

// A Sunday that is the leave's last day does not count, even where Sundays do.
TEST_F(EventiPeriodiciConor, DomenicaUltimoGiornoDelCongedo) {
    periodo(15, 17, 3);
    giornoCalendario(15, 'N', "MV3", '1');
    giornoCalendario(16, 'N');
    giornoCalendario(17, 'N');
    ASSERT_EQ(esegui('D'), 0);
    EXPECT_EQ(primoCodice(giornoScritto(16)), "MV3");
    EXPECT_EQ(primoCodice(giornoScritto(17)), "   ");
}

// Events that give nothing: not a CONOR item of the table, no code, and the table ends at the
// first entry without a start day.
TEST_F(EventiPeriodiciConor, EventiSenzaCongedo) {
    periodo(11, 13, 4);
    periodo(11, 13, 5);
    // An entry without a last day.
    ripresa.intero("RP_EVP_INIZIO", 12, eventiRipresa).intero("RP_EVP_CODICE", 3, eventiRipresa);
    ++eventiRipresa;
    periodo(11, 13, 0);
    periodo(0, 13, 3);
    periodo(11, 13, 3);
    giornoCalendario(11, 'N', "MV3", '1');
    giornoCalendario(12, 'N');
    ASSERT_EQ(esegui(), 0);
    EXPECT_EQ(primoCodice(giornoScritto(12)), "   ");
}

TEST_F(EventiPeriodiciConor, SenzaOrariOSenzaRipresa) {
    periodo(11, 13, 3);
    giornoCalendario(11, 'N', "MV3", '1');
    giornoCalendario(12, 'N');
    pds::setTesto(azienda.data(), pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "N");
    EXPECT_EQ(esegui(), 0);
    EXPECT_EQ(primoCodice(giornoScritto(12)), "   ");
    pds::setTesto(azienda.data(), pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "S");
    // The resumption record of another month: nothing to do.
    EXPECT_EQ(fnEventiPeriodiciConor(par.data(), azienda.data(), dip.data(), busta.data(), 'O',
                                     dati.data(), 'P'),
              0);
    EXPECT_EQ(primoCodice(giornoScritto(12)), "   ");
}

// The calendar of a company whose labour folder has no tele_cg.
TEST_F(EventiPeriodiciConor, CalendarioMancante) {
    periodo(11, 13, 3);
    aggiungiRecord("/usr/pag/0001/ripres", ripresa.dati());
    std::string altra = par;
    pds::setIntero(altra.data(), pds::parametri::PAR_AZIENDA, 2);
    prompt.atteso(base::GenereMessaggio::Errore, "Errore <2> in apertura archivio [r]: ");
    EXPECT_EQ(fnEventiPeriodiciConor(altra.data(), azienda.data(), dip.data(), busta.data(), 'O',
                                     dati.data(), 'C'),
              -1);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::filing
