// The family-allowance days of an attendance-sheet payslip, April 2024: Monday the 1st (Easter
// Monday) and Thursday the 25th are holidays, the weeks close on the Sundays 7, 14, 21 and 28 and
// the last week (29-30) is cut at the month's end. Full-timers on a five-day and on a six-day
// calendar, part-timers paid a fixed amount (weekly threshold 24 hours), a hiring on Tuesday the
// 9th, a death in the month and the company's allowance-days modes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/assegni/giorni_assegni_presenze.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/eventi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace pr = pds::pres;
using testing::aggiungiEvento;
using testing::dec;
using testing::giorno;

constexpr int FESTIVITA = 1, ASSENZA = 2, MALATTIA = 3;
constexpr int CINQUE_GIORNI = 5, SEI_GIORNI = 6;

void calendario(int codice, int tipo) {
    char r[768];
    ASSERT_EQ(fnCreaCalendarioStandard(2024, tipo, 0, 0, r), 0);
    pds::setIntero(r, pds::calenda::CA_CODICE, codice);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
}

// How an employee's April sheet is filled.
struct Foglio {
    const char* ore;                      // hours of each working day
    bool sabatiLavorati;                  // six-day week
    bool soloLunMerVen;                   // part-timer on Monday, Wednesday and Friday
    int assenza = 0;                      // day of an unjustified absence (0 none)
    int dal = 1;                          // first day of employment: the days before have no hours
    int malattiaDal = 0, malattiaAl = 0;  // a sickness on the working days between them
};

// The employee's April sheet: the holidays with their event, the weekend as rest days, the other
// days with the hours of the pattern (days of a part-timer's week off as rest days).
void foglio(int dipendente, const Foglio& f) {
    for (int g = 1; g <= 30; ++g) {
        const int gs = core::giornoSettimana(giorno(2024, 4, g));
        std::string r = prova::giornoFoglio(dipendente, 2024, 4, g);
        pds::setTesto(r, pr::PR_GIORNO_SETTIMANA, testing::nomeGiorno(2024, 4, g));
        const bool festivo = g == 1 || g == 25;
        bool lavora = gs <= 5 || (gs == 6 && f.sabatiLavorati);
        if (f.soloLunMerVen && (gs == 2 || gs == 4)) lavora = false;
        pds::setLettera(r, pr::PR_FESTIVO, festivo ? 'F' : lavora ? 'N' : 'S');
        if (festivo) {
            pds::setIntero(r, pr::PR_EVENTO, FESTIVITA, 0);
            pds::setDec(r, pr::PR_ORE_EVENTO, dec("8"), 0);
        } else if (g == f.assenza) {
            pds::setIntero(r, pr::PR_EVENTO, ASSENZA, 0);
            pds::setDec(r, pr::PR_ORE_EVENTO, dec(f.ore), 0);
        } else if (lavora && g >= f.malattiaDal && g <= f.malattiaAl) {
            pds::setIntero(r, pr::PR_EVENTO, MALATTIA, 0);
            pds::setDec(r, pr::PR_ORE_EVENTO, dec(f.ore), 0);
        } else if (lavora && g >= f.dal) {
            pds::setDec(r, pr::PR_ORE, dec(f.ore));
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    }
}

class GiorniAssegniPresenze : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({});
        testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        aggiungiEvento(FESTIVITA, "FES", ' ');
        aggiungiEvento(ASSENZA, "ASS", 'A');
        aggiungiEvento(MALATTIA, "MAL", 'A');
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        calendario(CINQUE_GIORNI, 1);
        calendario(SEI_GIORNI, 2);
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // A context for employee `dipendente`'s April payslip, period 1-30 April, 8 hours a day.
    void prepara(prova::Contesto& ctx, int dipendente, int codiceCalendario) {
        ctx->gestionePresenze = 1;
        ctx->meseRiferimento = 4;
        ctx->codiceCalendario = codiceCalendario;
        char* a = ctx->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_CODICE_ORARIO, codiceCalendario);
        pds::setIntero(a, dip::DIP_NUMERO_FAMILIARI, 2);
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        char* b = ctx.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_MESE, 4);
        pds::setIntero(b, bu::BU_DIPENDENTE, dipendente);
        pds::setData(b, bu::BU_PERIODO_INIZIO, giorno(2024, 4, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, giorno(2024, 4, 30));
        pds::setIntero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 13);
        pds::setDec(ctx->datiSupplementariDipendente, da::DA_SOGLIA_ORE_SETTIMANALI_ASSEGNI,
                    dec("40"));
        pds::setDec(ctx->datiSupplementariDipendente, da::DA_SOGLIA_ORE_MENSILI_ASSEGNI,
                    dec("168"));
    }
    // A part-timer paid a fixed amount of 48 monthly hours.
    static void partTime(prova::Contesto& ctx) {
        pds::setLettera(ctx->anagraficaDipendente, dip::DIP_FLAG_PART_TIME, 'S');
        pds::setDec(ctx->anagraficaDipendente, dip::DIP_ORE_MENSILI_PROPRIE, dec("48"));
    }

    testing::RadiceTemporanea radice_;
};

TEST_F(GiorniAssegniPresenze, SettimaneDelMese) {
    struct Caso {
        const char* nome;
        int calendario;
        Foglio foglio;
        bool importoFisso;
        int assunzione;        // day of a hiring in April (0 none)
        const char* oreBusta;  // the payslip's hours (39)
        const char* sogliaMensile;
        int attesi;
    };
    const Caso casi[] = {
        // Weeks of 32 (Easter Monday), 40, 40, 32 (the 25th) and 16 hours: 4+6+6+4+2 = 22 days,
        // but every week counted all its working days: the whole month.
        {"cinque giorni senza assenze",
         CINQUE_GIORNI,
         {"8", false, false},
         false,
         0,
         "160",
         "168",
         26},
        // The absence on Wednesday 17 leaves the third week at 32 hours, four days: 4+6+4+4+2.
        {"cinque giorni con un'assenza",
         CINQUE_GIORNI,
         {"8", false, false, 17},
         false,
         0,
         "152",
         "168",
         20},
        // The month's 152 hours reach a monthly threshold of 150.
        {"soglia mensile raggiunta",
         CINQUE_GIORNI,
         {"8", false, false, 17},
         false,
         0,
         "152",
         "150",
         26},
        // A sickness from Monday 8 to Friday 12 covers the second week's five days, and its
        // Saturday off is added: 4+6+4+4+2.
        {"malattia di una settimana",
         CINQUE_GIORNI,
         {"8", false, false, 17, 1, 8, 12},
         false,
         0,
         "112",
         "168",
         20},
        // Six days of 6 hours against 40: weeks of 5, 6, 5 (absence), 5 (the 25th) and 2 days.
        {"sei giorni con un'assenza",
         SEI_GIORNI,
         {"6", true, false, 17},
         false,
         0,
         "138",
         "168",
         23},
        // Three 4-hour days against 24 hours: each week its days, 2+3+3+3+1.
        {"part-time tre giorni da 4 ore",
         CINQUE_GIORNI,
         {"4", false, true},
         true,
         0,
         "52",
         "168",
         12},
        // Three 8-hour days reach 24 hours: 2 (16 hours) + 6 + 6 + 6 + 1.
        {"part-time tre giorni da 8 ore",
         CINQUE_GIORNI,
         {"8", false, true},
         true,
         0,
         "104",
         "168",
         21},
        // Hired on Tuesday 9 at 6 hours a day: his first week runs from Monday 8, the day before
        // hiring is a day before the period, so 24 hours give 6 - 1; then 6, 6 and 2 days.
        {"assunto martedi' 9", CINQUE_GIORNI, {"6", false, false, 0, 9}, true, 9, "96", "168", 19},
    };
    int dipendente = 20;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ++dipendente;
        foglio(dipendente, c.foglio);
        prova::Contesto ctx;
        prepara(ctx, dipendente, c.calendario);
        if (c.importoFisso) partTime(ctx);
        if (c.assunzione != 0) {
            pds::setData(ctx->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
                         giorno(2024, 4, c.assunzione));
            pds::setData(ctx.busta(), bu::BU_PERIODO_INIZIO, giorno(2024, 4, c.assunzione));
        }
        pds::setDec(ctx.busta(), bu::BU_ORE_LAVORATE, dec(c.oreBusta));
        pds::setDec(ctx->datiSupplementariDipendente, da::DA_SOGLIA_ORE_MENSILI_ASSEGNI,
                    dec(c.sogliaMensile));
        EXPECT_EQ(fnContaGiorniLavorativiMese(ctx.get(), nullptr), 0);
        EXPECT_EQ(pds::intero(ctx.busta(), bu::BU_GIORNI_ASSEGNI_FAMILIARI), c.attesi);
        // The payslip's period is left as it was.
        EXPECT_EQ(pds::data(ctx.busta(), bu::BU_PERIODO_INIZIO),
                  giorno(2024, 4, c.assunzione != 0 ? c.assunzione : 1));
    }
}

// The cases settled before any week is counted.
TEST_F(GiorniAssegniPresenze, CasiSenzaConteggio) {
    foglio(30, {"8", false, false, 17});
    // An earlier payslip of the month already paid 10 allowance days.
    std::string precedente(static_cast<std::size_t>(bu::tracciato.lunghezza), '\0');
    pds::recordVuoto(bu::tracciato, precedente.data());
    pds::setLettera(precedente, bu::BU_TIPO, 'B');
    pds::setIntero(precedente, bu::BU_ANNO, 2024);
    pds::setIntero(precedente, bu::BU_DIPENDENTE, 30);
    pds::setIntero(precedente, bu::BU_MESE, 4);
    pds::setLettera(precedente, bu::BU_GENERE, 'B');
    pds::setIntero(precedente, bu::BU_NUMERO, 0);
    pds::setIntero(precedente, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 10);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", precedente), 0);

    struct Caso {
        const char* nome;
        int presenze, familiari, modo, numero;
        char fineRapporto;
        int attesi;
    };
    const Caso casi[] = {
        {"senza presenze", 0, 2, 0, 0, ' ', 13},
        {"senza assegno", 1, 0, 0, 0, ' ', 0},
        {"modo 2", 1, 2, 2, 0, ' ', 13},
        {"modo 3 senza importo fisso", 1, 2, 3, 0, ' ', 13},
        {"decesso", 1, 2, 0, 0, '4', 26},
        {"decesso, seconda busta", 1, 2, 0, 1, '4', 16},
        // The second payslip of the month: the 20 days of the weeks less the 10 already paid.
        {"seconda busta", 1, 2, 0, 1, ' ', 10},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::Contesto ctx;
        prepara(ctx, 30, CINQUE_GIORNI);
        ctx->gestionePresenze = c.presenze;
        pds::setIntero(ctx->anagraficaDipendente, dip::DIP_NUMERO_FAMILIARI, c.familiari);
        pds::setIntero(ctx->recordDitta, pds::ditte::DT_MODO_GIORNI_ASSEGNI, c.modo);
        pds::setIntero(ctx.busta(), bu::BU_NUMERO, c.numero);
        pds::setDec(ctx.busta(), bu::BU_ORE_LAVORATE, dec("152"));
        if (c.fineRapporto != ' ') {
            pds::setData(ctx.busta(), bu::BU_DATA_CESSAZIONE, giorno(2024, 4, 30));
            pds::setLettera(ctx.busta(), bu::BU_TIPO_FINE_RAPPORTO, c.fineRapporto);
        }
        EXPECT_EQ(fnContaGiorniLavorativiMese(ctx.get(), nullptr), 0);
        EXPECT_EQ(pds::intero(ctx.busta(), bu::BU_GIORNI_ASSEGNI_FAMILIARI), c.attesi);
    }
}

// A stored payslip of another period whose companions cannot be read keeps its days, preset to 26
// on a main payslip of an employee in service; the payslip being computed and the context are
// left as they were.
TEST_F(GiorniAssegniPresenze, BustaDiAltroPeriodoSenzaCompagni) {
    prova::Contesto ctx;
    prepara(ctx, 7, CINQUE_GIORNI);
    const std::string bustaPrima(ctx.busta(), 2048);
    const int mesePrima = ctx->meseRiferimento;
    struct Caso {
        int numero;
        char stato;
        int attesi;
    };
    for (const Caso c : {Caso{0, ' ', 26}, Caso{0, '2', 9}, Caso{1, ' ', 9}}) {
        SCOPED_TRACE(std::to_string(c.numero) + c.stato);
        std::vector<char> altra(2048, '\0');
        pds::recordVuoto(bu::tracciato, altra.data());
        pds::setLettera(altra.data(), bu::BU_GENERE, 'B');
        pds::setIntero(altra.data(), bu::BU_ANNO, 2024);
        pds::setIntero(altra.data(), bu::BU_MESE, 2);
        pds::setIntero(altra.data(), bu::BU_DIPENDENTE, 7);
        pds::setIntero(altra.data(), bu::BU_NUMERO, c.numero);
        pds::setLettera(altra.data(), bu::BU_STATO_RAPPORTO, c.stato);
        pds::setIntero(altra.data(), bu::BU_GIORNI_ASSEGNI_FAMILIARI, 9);
        int16_t cig = 5;
        EXPECT_EQ(fnGiorniAssegniBustaPeriodo(ctx.get(), 0, altra.data(), &cig), c.attesi);
        EXPECT_EQ(cig, 0);
        EXPECT_EQ(std::string(ctx.busta(), 2048), bustaPrima);
        EXPECT_EQ(ctx->recordBusta, ctx.busta());
        EXPECT_EQ(ctx->meseRiferimento, mesePrima);
    }
}

}  // namespace
}  // namespace kal::payslip
