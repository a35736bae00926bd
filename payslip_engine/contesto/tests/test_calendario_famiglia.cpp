// The standard work calendar the engine generates (holidays, Easter, the counters of a month),
// the reading of the employee's calendar and the count of working days; the birth date of a tax
// code.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/causali/base_retributiva.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/familiari_dipendente.hpp"
#include "payslip_engine/presenze/calendario_lavoro.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace cal = pds::calenda;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace orr = pds::orari;
namespace pr = pds::pres;

// The day kinds of a month of a calendar record, 'N' cells left out.
std::string giorni(const char* record, int mese) {
    std::string s;
    for (char c : pds::testo(record, cal::CA_GRIGLIA, mese - 1))
        if (c != 'N') s += c;
    return s;
}

char tipoGiorno(const char* record, int mese, int giorno) {
    return giorni(record, mese).at(static_cast<std::size_t>(giorno - 1));
}

TEST(Calendario, PasquaSecondoGaussConLeDueEccezioni) {
    struct Caso {
        int anno, mese, giorno;
    };
    const Caso casi[] = {{1981, 4, 19}, {2049, 4, 18}, {2019, 4, 21}, {2011, 4, 24},
                         {2024, 3, 31}, {2000, 4, 23}, {1954, 4, 18}, {2038, 4, 25}};
    for (const Caso& c : casi)
        EXPECT_EQ(fnDataPasqua(c.anno), core::numeroGiorno(c.anno, c.mese, c.giorno)) << c.anno;
}

TEST(Calendario, IlCalendarioStandardClassificaFestiviEGiorni) {
    char r2011[768], r2012[768], r2019[768], r2024[768];
    ASSERT_EQ(fnCreaCalendarioStandard(2011, 1, 0, 0, r2011), 0);
    ASSERT_EQ(fnCreaCalendarioStandard(2012, 1, 0, 0, r2012), 0);
    ASSERT_EQ(fnCreaCalendarioStandard(2019, 2, 0, 0, r2019), 0);
    ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 6, 24, r2024), 0);  // patron saint 24 June
    struct Caso {
        const char* nome;
        const char* record;
        int mese, giorno;
        char atteso;
    };
    const Caso casi[] = {
        {"17 marzo 2011", r2011, 3, 17, 'F'},
        {"4 novembre 2011", r2011, 11, 4, 'L'},
        {"4 novembre 2012, domenica", r2012, 11, 4, 'E'},
        {"4 novembre 2024, lunedi'", r2024, 11, 4, 'C'},
        {"17 marzo 2012", r2012, 3, 17, 'S'},
        {"25 aprile 2011, Pasquetta", r2011, 4, 25, 'F'},
        {"lunedi' dell'Angelo 2019", r2019, 4, 22, 'F'},
        {"sabato in calendario di tipo 2", r2019, 4, 27, 'L'},
        {"domenica", r2019, 4, 28, 'D'},
        {"Natale 2011, domenica", r2011, 12, 25, 'E'},
        {"2 giugno 2024, domenica", r2024, 6, 2, 'E'},
        {"santo patrono", r2024, 6, 24, 'F'},
        {"1 aprile 2024, Pasquetta", r2024, 4, 1, 'F'},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(tipoGiorno(c.record, c.mese, c.giorno), c.atteso) << c.nome;
    EXPECT_EQ(pds::intero(r2024, cal::CA_CODICE), 1);
    EXPECT_EQ(pds::intero(r2024, cal::CA_ANNO), 2024);
}

TEST(Calendario, FebbraioEIContatoriDelMese) {
    struct Caso {
        int anno;
        std::size_t giorniFebbraio;
    };
    for (const Caso c : {Caso{2000, 29}, Caso{2100, 28}, Caso{2023, 28}, Caso{2024, 29}}) {
        char r[768];
        ASSERT_EQ(fnCreaCalendarioStandard(c.anno, 1, 0, 0, r), 0);
        EXPECT_EQ(giorni(r, 2).size(), c.giorniFebbraio) << c.anno;
        EXPECT_EQ(fnGiorniMese(2, c.anno), static_cast<int>(c.giorniFebbraio)) << c.anno;
    }
    // March 2024 (Friday 1st, Easter Monday 1 April): 21 working days, no holiday in the month, 5
    // Saturdays; November 2024: the 1st a holiday, the 4th 'C', 5 Saturdays.
    char r[768];
    ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, r), 0);
    struct Contatori {
        int mese, lavorativi, festivi, quattroNovembre, sabati;
    };
    for (const Contatori k :
         {Contatori{3, 21, 0, 0, 5}, Contatori{11, 19, 1, 1, 5}, Contatori{12, 20, 2, 0, 4}}) {
        SCOPED_TRACE(k.mese);
        EXPECT_EQ(pds::intero(r, cal::CA_LAVORATIVI, k.mese - 1), k.lavorativi);
        EXPECT_EQ(pds::intero(r, cal::CA_GIORNI_STANDARD, k.mese - 1), 26);
        EXPECT_EQ(pds::intero(r, cal::CA_FESTIVI, k.mese - 1), k.festivi);
        EXPECT_EQ(pds::intero(r, cal::CA_4_NOVEMBRE, k.mese - 1), k.quattroNovembre);
        EXPECT_EQ(pds::intero(r, cal::CA_GIORNI_R, k.mese - 1), 0);
        EXPECT_EQ(pds::intero(r, cal::CA_SABATI, k.mese - 1), k.sabati);
    }
    // The first row starts at the Monday of the week of the 1st: March 2024 begins on a Friday.
    EXPECT_EQ(pds::testo(r, cal::CA_GRIGLIA, 2).substr(0, 7), "NNNNLSD");
}

class CalendarioDipendente : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        char r[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, r), 0);
        pds::setIntero(r, cal::CA_CODICE, 5);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
        pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_CODICE_ORARIO, 5);
        pds::setDec(ctx_->anagraficaDipendente, pds::dip::DIP_ORE_GIORNALIERE, testing::dec("8"));
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(CalendarioDipendente, IGiorniLavorativiDelMeseDallAssunzione) {
    char giorni[7] = {}, ore[7] = {};
    EXPECT_EQ(fnContaGiorniCalendario(ctx_.get(), giorni, ore, 1, 3, 2024), 0);
    EXPECT_EQ(core::Dec::carica(giorni, 7), testing::dec("21"));
    EXPECT_EQ(core::Dec::carica(ore, 7), testing::dec("168"));
    // Hired on Friday 15 March: kind 2 counts from the 15th (11 working days), kind 1 the month.
    pds::setData(ctx_->anagraficaDipendente, pds::dip::DIP_DATA_ASSUNZIONE,
                 core::numeroGiorno(2024, 3, 15));
    EXPECT_EQ(fnContaGiorniCalendario(ctx_.get(), giorni, ore, 2, 3, 2024), 0);
    EXPECT_EQ(core::Dec::carica(giorni, 7), testing::dec("11"));
    EXPECT_EQ(fnContaGiorniCalendario(ctx_.get(), giorni, ore, 1, 3, 2024), 0);
    EXPECT_EQ(core::Dec::carica(giorni, 7), testing::dec("21"));
    EXPECT_EQ(ctx_->meseRiferimento, 3);  // the period is given back
    EXPECT_EQ(fnCalendarioHaGiorniS(ctx_.get(), 5), 1);
}

TEST_F(CalendarioDipendente, UnAnnoMancanteLoDiceENonConta) {
    pds::setIntero(ctx_.busta(), pds::buste::BU_ANNO, 2023);
    testing::PromptScriptato prompt;
    prompt.atteso(
        base::GenereMessaggio::Errore,
        " Attenzione !! Cod.Calendario <5> Anno <2023> non e' piu' presente in archivio ");
    char giorni[7] = {1}, ore[7] = {1};
    EXPECT_EQ(fnContaGiorniCalendario(ctx_.get(), giorni, ore, 1, 3, 2023), 1);
    EXPECT_EQ(giorni[0], 1);  // outputs untouched
    EXPECT_TRUE(prompt.esaurito());
}

// A company that keeps attendance: the clerk's March 2024 (calendar 5 of kind 1, timetable 5 of
// 8 hours) on a sheet of 8 ordinary hours a working day, entered both as hours worked and as an
// ordinary-hours entry. A vertical part-timer works Monday, Wednesday and Friday only: 4 + 4 + 5
// = 13 days, 104 hours.
class ContaGiorniPresenze : public ::testing::Test {
  protected:
    static constexpr int DIPENDENTE = 12, ORARIO = 5, ORDINARIE = 20;

    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"calenda", "orari", "eventi"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        char r[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, r), 0);
        pds::setIntero(r, cal::CA_CODICE, ORARIO);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
        std::string e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
        pds::setLettera(e, ev::EV_TIPO, 'A');
        pds::setIntero(e, ev::EV_CODICE, ORDINARIE);
        pds::setTesto(e, ev::EV_MARCA, "ORD");
        pds::setLettera(e, ev::EV_GENERE, 'P');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
        char* a = ctx_->anagraficaDipendente;
        pds::setIntero(a, dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(a, dip::DIP_CODICE_ORARIO, ORARIO);
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, testing::dec("8"));
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        ctx_->gestionePresenze = 1;
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The timetable: weekly, or on a cycle of 14 days.
    void orario(bool ciclico) {
        std::string o(static_cast<std::size_t>(orr::tracciato.lunghezza), '\0');
        pds::setLettera(o, orr::OR_TIPO, 'A');
        pds::setIntero(o, orr::OR_CODICE, ORARIO);
        pds::setIntero(o, orr::OR_CALENDARIO, ORARIO);
        pds::setDec(o, orr::OR_ORE_EXTRA, testing::dec("8"));
        pds::setIntero(o, orr::OR_LUNGHEZZA_TURNO, ciclico ? 14 : 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/orari", o), 0);
    }

    // The sheet of March from day `dal`, without day `manca` (0: none).
    void foglio(bool verticale, int dal, int manca) {
        for (int g = dal; g <= 31; ++g) {
            if (g == manca) continue;
            const int settimana = core::giornoSettimana(core::numeroGiorno(2024, 3, g));
            const bool lavora =
                verticale ? settimana == 1 || settimana == 3 || settimana == 5 : settimana <= 5;
            std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
            pds::setLettera(r, pr::PR_TIPO, 'A');
            pds::setIntero(r, pr::PR_ANNO, 2024);
            pds::setIntero(r, pr::PR_MESE, 3);
            pds::setIntero(r, pr::PR_GIORNO, g);
            pds::setIntero(r, pr::PR_DIPENDENTE, DIPENDENTE);
            pds::setTesto(r, pr::PR_GIORNO_SETTIMANA, testing::nomeGiorno(2024, 3, g));
            pds::setLettera(r, pr::PR_FESTIVO, lavora ? 'N' : 'S');
            if (lavora) {
                pds::setDec(r, pr::PR_ORE, testing::dec("8"));
                pds::setIntero(r, pr::PR_EVENTO, ORDINARIE, 0);
                pds::setDec(r, pr::PR_ORE_EVENTO, testing::dec("8"), 0);
                pds::setTesto(r, pr::PR_MARCA_EVENTO, "ORD", 0);
            }
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
        }
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(ContaGiorniPresenze, LeOreVengonoDalFoglio) {
    struct Caso {
        const char* nome;
        int tipo;
        int assuntoIl;  // in March 2024; 0 = hired long before
        bool verticale, ciclico;
        char tipoOrario;
        int manca;
        const char *giorni, *ore;
    };
    const Caso casi[] = {
        // 21 working days of the calendar, 21 x 8 ordinary hours.
        {"ordinarie del mese", 1, 0, false, false, ' ', 0, "21.000", "168.000"},
        // Friday 15 is missing: the walk stops there, with the 10 working days before it.
        {"giorno mancante", 1, 0, false, false, ' ', 15, "21.000", "80.000"},
        // Hired on Friday 15, the sheet starts with him: 11 working days, 88 hours.
        {"assunto il 15", 2, 15, false, false, ' ', 0, "11.000", "88.000"},
        // Kind 3 takes its days from the sheet: the part-timer's 13 days with hours.
        {"giorni dal foglio", 3, 0, true, false, 'V', 0, "13.000", "104.000"},
        // Missing Friday 15, the part-timer's days 1, 4, 6, 8, 11 and 13 are what the sheet gives.
        {"giorni fino al mancante", 3, 0, true, false, 'V', 15, "6.000", "48.000"},
        // The workable time of a vertical part-timer, or of a cyclic timetable, is in hours.
        {"verticale", 4, 0, true, false, 'V', 0, "104.000", "104.000"},
        {"misto", 4, 0, true, false, 'M', 0, "104.000", "104.000"},
        {"orario a turni", 4, 0, true, true, ' ', 0, "104.000", "104.000"},
        {"orizzontale", 4, 0, true, false, 'O', 0, "21.000", "104.000"},
        // The sheet lacks the 1st, so the walk ends at once and gives nothing: the calendar's
        // days, and the hours the caller had, the part-timer's own monthly hours.
        {"foglio vuoto", 1, 0, false, false, ' ', 1, "21.000", "99.000"},
        {"foglio vuoto dall'assunzione", 2, 0, false, false, ' ', 1, "21.000", "99.000"},
        {"foglio vuoto, giorni", 3, 0, false, false, ' ', 1, "99.000", "99.000"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const char* a : {"/usr/pag/base/orari", "/usr/pag/0001/pres"}) {
            isam::rilasciaArchivio(a);
            testing::creaArchivio(a + std::string(a).rfind('/') + 1, a);
        }
        orario(c.ciclico);
        foglio(c.verticale, c.assuntoIl > 0 ? c.assuntoIl : 1, c.manca);
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, dip::DIP_TIPO_ORARIO, c.tipoOrario);
        if (c.assuntoIl > 0)
            pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2024, 3, c.assuntoIl));
        // What the caller had in the outputs is not added to.
        char giorni[7], ore[7];
        testing::dec("99").salva(giorni, 7);
        testing::dec("99").salva(ore, 7);
        testing::PromptScriptato prompt;
        EXPECT_EQ(fnContaGiorniCalendario(ctx_.get(), giorni, ore, c.tipo, 3, 2024), 0);
        EXPECT_EQ(core::Dec::carica(giorni, 7).testo(3), c.giorni);
        EXPECT_EQ(core::Dec::carica(ore, 7).testo(3), c.ore);
        EXPECT_TRUE(prompt.esaurito());
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
    }
}

// The ASTFR row of a part-timer (86.50 hours a month, 4 a day, paid 1,039.92) of an attendance
// company whose sheet of March has no day yet: the hours of the recount are his own monthly
// hours, so the hourly pay is 1,039.92 / 86.50 = 12.02220 and the daily pay 4 x 12.02220 =
// 48.08880, not nothing.
TEST_F(ContaGiorniPresenze, LaPagaOrariaDelParttimeSenzaFoglioSulleSueOre) {
    orario(false);
    char* a = ctx_->anagraficaDipendente;
    pds::setLettera(a, dip::DIP_FLAG_PART_TIME, 'S');
    pds::setDec(a, dip::DIP_ORE_MENSILI_PROPRIE, testing::dec("86.5"));
    pds::setDec(a, dip::DIP_ORE_GIORNALIERE, testing::dec("4"));
    pds::setDec(a, dip::DIP_ORE_MENSILI, testing::dec("26"));
    prova::riga(ctx_.get(), 0, 'C', 610, "ASTFR ");
    pds::setLettera(riga(ctx_.get(), 0), prova::rcb::RCB_UNITA, 'H');
    testing::dec("1039.92").salva(ctx_->valutazione.baseRiga, 7);
    char oraria[7], giornaliera[7];
    testing::PromptScriptato prompt;
    sbPagaOrariaGiornalieraCausale(ctx_.get(), 0, oraria, giornaliera);
    EXPECT_EQ(core::Dec::carica(oraria, 7).testo(5), "12.02220");
    EXPECT_EQ(core::Dec::carica(giornaliera, 7).testo(5), "48.08880");
    EXPECT_TRUE(prompt.esaurito());
}

TEST(CodiceFiscale, DataDiNascitaConLaRegolaDelSecolo) {
    struct Caso {
        const char* codice;
        int annoRiferimento;
        int anno, mese, giorno;  // 0: no date
    };
    const Caso casi[] = {
        {"RSSMRA80E52H501M", 2024, 1980, 5, 12},  // "52" of a woman: 12; "E" May
        {"RSSMRA80A11H501V", 2024, 1980, 1, 11},
        {"RSSMRA25A11H501M", 2024, 1925, 1, 11},  // year 25 after the reference year
        {"RSSMRA25A11H501M", 2025, 2025, 1, 11},
        {"RSSMRA04T71H501A", 2024, 2004, 12, 31},
        {"RSSMRA0QA0MH501K", 2024, 2004, 1, 1},  // homonym letters for the digits
        {"RSSMRA80Z11H501X", 2024, 0, 0, 0},     // no month letter Z
    };
    for (const Caso& c : casi) {
        char data[4] = {1, 1, 1, 1};
        sbDataNascitaDaCodiceFiscale(c.annoRiferimento, c.codice, data);
        EXPECT_EQ(core::caricaInt32(data),
                  c.anno == 0 ? 0 : core::numeroGiorno(c.anno, c.mese, c.giorno))
            << c.codice << " " << c.annoRiferimento;
    }
    char data[4] = {1, 1, 1, 1};
    sbDetrFam_DaCodiceFiscale_RicavaDataNascitaW32(2024, "                ", data);
    EXPECT_EQ(core::caricaInt32(data), 0);
}

}  // namespace
}  // namespace kal::payslip
