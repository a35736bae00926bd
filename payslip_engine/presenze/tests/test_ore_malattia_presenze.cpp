// The hours of a sickness from the attendance sheet: a sickness from Monday 6 to Sunday 12 May
// 2024, booked for 8 hours a day from Monday to Friday, with Tuesday booked as a relapse; the
// rest days count by the employee's category and options. Then the waiting days of a clerk's
// sicknesses on the sheet of March 2024, whose agreement may leave the first waiting day unpaid.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/presenze/ore_eventi_presenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/presenze_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace pm = pds::prospetto_malattia;
namespace pr = pds::pres;
using core::Dec;
using testing::dec;
using testing::giorno;

class OreMalattiaPresenze : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("pres", "pres");
        struct Giorno {
            int g;
            const char* nome;
            const char* classe;
        };
        for (const Giorno& d :
             {Giorno{6, "LUN", "MAL"}, Giorno{7, "MAR", "RIS"}, Giorno{8, "MER", "MAL"},
              Giorno{9, "GIO", "MAL"}, Giorno{10, "VEN", "MAL"}, Giorno{11, "SAB", ""},
              Giorno{12, "DOM", ""}}) {
            std::string r(pr::tracciato.lunghezza, '\0');
            pds::setLettera(r, pr::PR_TIPO, 'A');
            pds::setIntero(r, pr::PR_ANNO, 2024);
            pds::setIntero(r, pr::PR_MESE, 5);
            pds::setIntero(r, pr::PR_GIORNO, d.g);
            pds::setIntero(r, pr::PR_DIPENDENTE, 12);
            pds::setTesto(r, pr::PR_GIORNO_SETTIMANA, d.nome);
            pds::setLettera(r, pr::PR_FESTIVO, *d.classe == '\0' ? 'S' : 'N');
            if (*d.classe != '\0') {
                pds::setIntero(r, pr::PR_EVENTO, 3, 0);
                pds::setDec(r, pr::PR_ORE_EVENTO, dec("8"), 0);
                pds::setTesto(r, pr::PR_MARCA_EVENTO, d.classe, 0);
            }
            ASSERT_EQ(testing::aggiungiRecord("pres", r), 0);
        }
        std::memset(prospetto_, 0, sizeof prospetto_);
        pds::setIntero(prospetto_, pm::PM_ANNO, 2024);
        pds::setIntero(prospetto_, pm::PM_DIPENDENTE, 12);
        pds::setData(prospetto_, pm::PM_INIZIO_EVENTO, giorno(2024, 5, 6));
        pds::setData(prospetto_, pm::PM_INIZIO_PERIODO, giorno(2024, 5, 6));
        pds::setData(prospetto_, pm::PM_FINE_PERIODO, giorno(2024, 5, 12));
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    testing::RadiceTemporanea radice_;
    char prospetto_[2048];
};

TEST_F(OreMalattiaPresenze, OreDellaMalattiaDalFoglio) {
    struct Caso {
        const char* nome;
        int tipo;
        char tipoEvento, ricaduta, senzaCarenza, categoria, opzione1;
        const char* ore;
    };
    const Caso casi[] = {
        // The sickness days; the relapse day belongs to the relapse's own class.
        {"intera malattia", 8, '1', ' ', ' ', ' ', ' ', "32.000"},
        {"ricaduta", 8, '4', 'R', ' ', ' ', ' ', "8.000"},
        // A category that counts every rest day takes the weekend at the default 8 hours; one
        // that counts Saturdays and other rest days only, the Saturday.
        {"categoria D", 8, '1', ' ', ' ', 'D', ' ', "48.000"},
        {"categoria O", 8, '1', ' ', ' ', 'O', ' ', "40.000"},
        {"solo sabato", 8, '1', ' ', ' ', ' ', 'X', "40.000"},
        // After the waiting days: from the 9th, or from the start without waiting days.
        {"dopo la carenza", 1, '1', ' ', ' ', ' ', ' ', "16.000"},
        {"senza carenza", 1, '1', ' ', 'N', ' ', ' ', "32.000"},
    };
    char oreGiorno[7];
    dec("8").salva(oreGiorno, 7);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setLettera(prospetto_, pm::PM_TIPO_EVENTO, c.tipoEvento);
        pds::setLettera(prospetto_, pm::PM_RICADUTA, c.ricaduta);
        pds::setLettera(prospetto_, pm::PM_INTEGRAZIONE, c.senzaCarenza);
        char ore[7];
        dec("0").salva(ore, 7);
        EXPECT_EQ(fnGiorniEventoMalattiaInfortunio(prospetto_, ore, oreGiorno, c.tipo, -1,
                                                   c.categoria, c.opzione1, ' ', ' '),
                  1);
        EXPECT_EQ(Dec::carica(ore, 7).testo(3), c.ore);
    }
    // A limit on the 8th stops the count there.
    pds::setLettera(prospetto_, pm::PM_TIPO_EVENTO, '1');
    pds::setLettera(prospetto_, pm::PM_RICADUTA, ' ');
    pds::setLettera(prospetto_, pm::PM_INTEGRAZIONE, ' ');
    char ore[7];
    dec("0").salva(ore, 7);
    EXPECT_EQ(fnGiorniEventoMalattiaInfortunio(prospetto_, ore, oreGiorno, 8, giorno(2024, 5, 8),
                                               ' ', ' ', ' ', ' '),
              1);
    EXPECT_EQ(Dec::carica(ore, 7).testo(3), "16.000");
}

// Employee 7, a clerk working 8 hours Monday to Friday, on the sheet of March 2024 (the 1st a
// Friday): a sickness begun on Wednesday 28 February that goes on to Friday 1 March, one from
// Monday 11 to Friday 15 and one from Friday 22 to Wednesday 27. Sickness days are booked as
// 8 hours of "MAL", the other working days as 8 hours worked, Saturdays and Sundays are rest days
// with nothing booked. The agreement is the employee's INPS indemnity table 3.
class CarenzaMalattiaMarzo : public ::testing::Test {
  protected:
    static constexpr int DITTA = 1;
    static constexpr int DIPENDENTE = 7;
    static constexpr int TABELLA = 3;

    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("pres", "pres");
        for (int g = 1; g <= 31; ++g) {
            std::string r = testing::giornoPresenze(2024, 3, g, DIPENDENTE);
            const std::string_view nome(pds::posto(r.data(), pr::PR_GIORNO_SETTIMANA), 3);
            const bool riposo = nome == "SAB" || nome == "DOM";
            const bool malattia = g == 1 || (g >= 11 && g <= 15) || (g >= 22 && g <= 27);
            pds::setLettera(r, pr::PR_FESTIVO, riposo ? 'S' : 'N');
            if (riposo) {
            } else if (malattia) {
                pds::setIntero(r, pr::PR_EVENTO, 4, 0);
                pds::setDec(r, pr::PR_ORE_EVENTO, dec("8"), 0);
                pds::setTesto(r, pr::PR_MARCA_EVENTO, "MAL", 0);
            } else {
                pds::setDec(r, pr::PR_ORE, dec("8"));
            }
            ASSERT_EQ(testing::aggiungiRecord("pres", r), 0);
        }
        testing::creaArchivio("dip", "dip");
        std::string m(static_cast<std::size_t>(pds::dip::tracciato.lunghezza), '\0');
        pds::setLettera(m, pds::dip::DIP_TIPO, 'A');
        pds::setIntero(m, pds::dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(m, pds::dip::DIP_ANNO, 2024);
        pds::setIntero(m, pds::dip::DIP_TABELLA_INDENNITA, TABELLA);
        pds::setDec(m, pds::dip::DIP_ORE_GIORNALIERE, dec("8"));
        ASSERT_EQ(testing::aggiungiRecord("dip", m), 0);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The indemnity record of the agreement, with its first waiting day unpaid or not.
    void indennita(char primoGiornoNonPagato) {
        std::string c(2048, ' ');
        pds::setLettera(c, pds::tabco::TC_TIPO, '3');
        pds::setIntero(c, pds::tabco::TC_CONTRATTO_NUMERO, TABELLA);
        pds::setLettera(c, pds::tabco::TC_LIVELLO, 'I');
        pds::setLettera(c, pds::tabco::TC_CARENZA_PRIMO_GIORNO_NON_PAGATO, primoGiornoNonPagato);
        isam::rilasciaArchivio("/usr/pag/base/tabco");
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);
    }

    // The sickness statement of the period `dal`-`al` of March of a sickness begun on `inizio`.
    void statement(int32_t inizio, int dal, int al, char ricaduta, char integrazione) {
        std::memset(prospetto_, 0, sizeof prospetto_);
        pds::setIntero(prospetto_, pm::PM_ANNO, 2024);
        pds::setIntero(prospetto_, pm::PM_DIPENDENTE, DIPENDENTE);
        pds::setIntero(prospetto_, pm::PM_MESE, 3);
        pds::setData(prospetto_, pm::PM_INIZIO_EVENTO, inizio);
        pds::setData(prospetto_, pm::PM_INIZIO_PERIODO, giorno(2024, 3, dal));
        pds::setData(prospetto_, pm::PM_FINE_PERIODO, giorno(2024, 3, al));
        pds::setLettera(prospetto_, pm::PM_TIPO_EVENTO, '1');
        pds::setLettera(prospetto_, pm::PM_RICADUTA, ricaduta);
        pds::setLettera(prospetto_, pm::PM_INTEGRAZIONE, integrazione);
    }

    // The waiting days' hours as the carry-over of a continued sickness asks them: the company
    // in place of the limit; 99 in the result shows it left as it was.
    int carenza(char categoria, char opzione1, std::string& ore) {
        char risultato[7], oreGiorno[7];
        dec("99").salva(risultato, 7);
        dec("8").salva(oreGiorno, 7);
        const int esito = fnGiorniEventoMalattiaInfortunio(prospetto_, risultato, oreGiorno, 0,
                                                           DITTA, categoria, opzione1, ' ', ' ');
        ore = Dec::carica(risultato, 7).testo(2);
        return esito;
    }

    testing::RadiceTemporanea radice_;
    char prospetto_[2048];
};

TEST_F(CarenzaMalattiaMarzo, GiorniDiCarenzaDalFoglio) {
    struct Caso {
        const char* nome;
        int32_t inizio;
        int dal, al;
        char ricaduta, integrazione, primoNonPagato, categoria, opzione1;
        const char* ore;
    };
    const int32_t undici = giorno(2024, 3, 11), ventidue = giorno(2024, 3, 22);
    const Caso casi[] = {
        // Monday 11 to Friday 15: the waiting days are Monday to Wednesday, 3 x 8 = 24 hours;
        // with the first one unpaid Tuesday and Wednesday, 2 x 8 = 16.
        {"carenza pagata", undici, 11, 15, ' ', 'S', ' ', ' ', ' ', "24.00"},
        {"primo giorno non pagato", undici, 11, 15, ' ', 'S', 'S', ' ', ' ', "16.00"},
        // Without waiting days no first waiting day goes unpaid.
        {"senza carenza", undici, 11, 15, ' ', 'N', 'S', ' ', ' ', "24.00"},
        // Friday 22 to Wednesday 27: the waiting days are Friday, Saturday and Sunday. Rest days
        // do not count for an employee without options: the Friday's 8 hours, nothing once it
        // is unpaid. With Saturdays counted (option 'X') the Saturday adds the day's 8 hours.
        {"da venerdi", ventidue, 22, 27, ' ', 'S', ' ', ' ', ' ', "8.00"},
        {"da venerdi, primo non pagato", ventidue, 22, 27, ' ', 'S', 'S', ' ', ' ', "0.00"},
        {"da venerdi con i sabati", ventidue, 22, 27, ' ', 'S', ' ', ' ', 'X', "16.00"},
        {"da venerdi con i sabati, primo non pagato", ventidue, 22, 27, ' ', 'S', 'S', ' ', 'X',
         "8.00"},
        // Begun on Wednesday 28 February, the waiting days end on Friday 1 March, the only one in
        // the period: 8 hours, whatever the agreement says of the first day (in February).
        {"da febbraio", giorno(2024, 2, 28), 1, 1, ' ', 'S', 'S', ' ', ' ', "8.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        indennita(c.primoNonPagato);
        statement(c.inizio, c.dal, c.al, c.ricaduta, c.integrazione);
        std::string ore;
        EXPECT_EQ(carenza(c.categoria, c.opzione1, ore), 1);
        EXPECT_EQ(ore, c.ore);
    }
}

TEST_F(CarenzaMalattiaMarzo, SenzaAnagraficaOTabellaNonSiConta) {
    statement(giorno(2024, 3, 11), 11, 15, ' ', 'S');
    std::string ore;
    {
        // No indemnity table archive: the question cannot be answered.
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Errore, "in lettura archivio : /usr/pag/base/tabco");
        EXPECT_EQ(carenza(' ', ' ', ore), -1);
        EXPECT_EQ(ore, "99.00");
        EXPECT_TRUE(prompt.esaurito());
    }
    {
        // An employee without a master for 2024.
        indennita('S');
        pds::setIntero(prospetto_, pm::PM_DIPENDENTE, 8);
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Errore, "in lettura archivio : dip");
        EXPECT_EQ(carenza(' ', ' ', ore), -1);
        EXPECT_EQ(ore, "99.00");
        EXPECT_TRUE(prompt.esaurito());
    }
    // A company without attendance sheets counts nothing and asks nothing.
    isam::rilasciaArchivio("pres");
    env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0002"));
    EXPECT_EQ(carenza(' ', ' ', ore), 0);
    EXPECT_EQ(ore, "99.00");
}

}  // namespace
}  // namespace kal::payslip
