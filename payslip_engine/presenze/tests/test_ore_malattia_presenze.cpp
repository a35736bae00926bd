// The hours of a sickness from the attendance sheet: a sickness from Monday 6 to Sunday 12 May
// 2024, booked for 8 hours a day from Monday to Friday, with Tuesday booked as a relapse; the
// rest days count by the employee's category and options.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/presenze/ore_eventi_presenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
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

}  // namespace
}  // namespace kal::payslip
