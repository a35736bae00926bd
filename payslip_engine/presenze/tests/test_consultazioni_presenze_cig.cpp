// The two sheet look-ups of a wage-supplement item, on the March 2024 sheet of employee 12 of
// company 0001 (a record for every day; 1 March is a Friday, the Sundays are 3, 10, 17, 24, 31).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/presenze/consultazioni_presenze_cig.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/eventi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace ev = pds::eventi;
namespace pr = pds::pres;
using core::Dec;
using testing::dec;

constexpr int DIPENDENTE = 12;

// A day of the sheet: hours worked and up to five (event, hours) slots.
struct Giorno {
    int giorno;
    const char* ore;
    std::vector<std::pair<int, const char*>> eventi;
};

class ConsultazioniPresenzeCig : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        periodo(1, 31);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void periodo(int dal, int al) {
        pds::setData(ctx_.busta(), bu::BU_PERIODO_INIZIO, testing::giorno(2024, 3, dal));
        pds::setData(ctx_.busta(), bu::BU_PERIODO_FINE, testing::giorno(2024, 3, al));
    }
    // Every day of March: the given ones as given, the others without hours.
    void foglio(const std::vector<Giorno>& giorni) {
        for (int g = 1; g <= 31; ++g) {
            std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
            pds::setLettera(r, pr::PR_TIPO, 'A');
            pds::setIntero(r, pr::PR_ANNO, 2024);
            pds::setIntero(r, pr::PR_MESE, 3);
            pds::setIntero(r, pr::PR_GIORNO, g);
            pds::setIntero(r, pr::PR_DIPENDENTE, DIPENDENTE);
            for (const Giorno& d : giorni) {
                if (d.giorno != g) continue;
                pds::setDec(r, pr::PR_ORE, dec(d.ore));
                for (std::size_t i = 0; i < d.eventi.size(); ++i) {
                    pds::setIntero(r, pr::PR_EVENTO, d.eventi[i].first, static_cast<int>(i));
                    pds::setDec(r, pr::PR_ORE_EVENTO, dec(d.eventi[i].second), static_cast<int>(i));
                }
            }
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0) << g;
        }
    }
    // An event of the table moving item `causale`, linked to item `collegata`.
    static void evento(int codice, int causale, int collegata) {
        std::string e = testing::evento(codice, "CIG", 'A', causale);
        pds::setIntero(e, ev::EV_CAUSALE_MESE_FISSO, collegata);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
    }
    std::string ore(const char* massimale) {
        char limite[7], risultato[7];
        dec(massimale).salva(limite, 7);
        EXPECT_EQ(fnOrePresenzaLimiteSettimanale(ctx_.get(), ctx_.busta(), limite, risultato), 0);
        return Dec::carica(risultato, 7).testo(2);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// Week by week within a 40-hour ceiling, for the period 1-28 March:
//   1-3    Friday 8 hours                                   =  8
//   4-10   Monday to Friday 9 hours = 45, over the ceiling  = 40
//   11-17  Monday 6 worked + 2 of an event, Tuesday to Friday 6 = 32
//   18-24  Monday to Friday 8 hours                         = 40
//   25-28  Monday to Thursday at the case's daily hours; the 8 hours of Friday 29 lie after the
//          period and are not read: 4 x 8 = 32, or 4 x 11 = 44 capped at 40.
// Total 8 + 40 + 32 + 40 + 32 = 152, or 160 with the capped last week.
TEST_F(ConsultazioniPresenzeCig, OreDelPeriodoSettimanaPerSettimanaEntroIlMassimale) {
    struct Caso {
        const char* oreUltimaSettimana;
        const char* attese;
    };
    for (const Caso& c : {Caso{"8", "152.00"}, Caso{"11", "160.00"}}) {
        SCOPED_TRACE(c.oreUltimaSettimana);
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        std::vector<Giorno> giorni{{1, "8", {}}, {11, "6", {{30, "2"}}}, {29, "8", {}}};
        for (int g = 4; g <= 8; ++g)
            giorni.push_back({g, "9", {}});
        for (int g = 12; g <= 15; ++g)
            giorni.push_back({g, "6", {}});
        for (int g = 18; g <= 22; ++g)
            giorni.push_back({g, "8", {}});
        for (int g = 25; g <= 28; ++g)
            giorni.push_back({g, c.oreUltimaSettimana, {}});
        foglio(giorni);
        periodo(1, 28);
        EXPECT_EQ(ore("40"), c.attese);
    }
}

// A company folder without a sheet: no hours, no linked item, the open error comes back.
TEST_F(ConsultazioniPresenzeCig, SenzaFoglioNessunaOra) {
    env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0002"));
    char limite[7], risultato[7];
    dec("40").salva(limite, 7);
    dec("99").salva(risultato, 7);
    EXPECT_LT(fnOrePresenzaLimiteSettimanale(ctx_.get(), ctx_.busta(), limite, risultato), 0);
    EXPECT_TRUE(Dec::carica(risultato, 7).zero());
    int collegata = 9;
    EXPECT_LT(fnValoreEventoPresenzeCausale(ctx_.get(), 700, &collegata), 0);
    EXPECT_EQ(collegata, 0);
}

// The linked item of an item: event 30 moves item 700 and links 705, event 31 moves 710 and
// links 715; event 99 is not in the table (its day's slot is skipped, told once). Day 5 holds 99
// and 31, day 12 holds 30.
TEST_F(ConsultazioniPresenzeCig, CausaleCollegataDalPrimoEventoDelPeriodo) {
    evento(30, 700, 705);
    evento(31, 710, 715);
    foglio({{5, "0", {{99, "4"}, {31, "4"}}}, {12, "0", {{30, "8"}}}});
    struct Caso {
        int dal;
        int causale;
        int attesa;
    };
    const Caso casi[] = {{1, 710, 715}, {1, 700, 705}, {1, 720, 0}, {13, 700, 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.dal << " " << c.causale);
        periodo(c.dal, 31);
        testing::PromptScriptato prompt;
        if (c.dal == 1)
            prompt.atteso(base::GenereMessaggio::Errore, "Cod. Evento <99> non e' piu' presente");
        int collegata = -1;
        EXPECT_EQ(fnValoreEventoPresenzeCausale(ctx_.get(), c.causale, &collegata), 0);
        EXPECT_EQ(collegata, c.attesa);
    }
}

}  // namespace
}  // namespace kal::payslip
