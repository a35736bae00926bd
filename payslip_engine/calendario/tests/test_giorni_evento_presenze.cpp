// The event days of the injury statements: the hours of an injury at work from Thursday 2 to
// Monday 6 May 2024 in the attendance sheet (5, 8, a free weekend, 8 hours) by count type and
// rest-day options, a day missing from the sheet, the relapse's own class; the day letters of a
// month with the month before, and their marks on a 14-day cyclic timetable; the company that
// pays an event of another month at its own pays.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "payslip_engine/calendario/calendario_evento.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/presenze/calendario_lavoro.hpp"
#include "payslip_engine/presenze/ore_eventi_presenze.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/presenze_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace dip = pds::dip;
namespace inf = pds::infor;
namespace orr = pds::orari;
namespace pr = pds::pres;
using testing::dec;
using testing::giorno;

class GiorniEventoPresenze : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("pres", "pres");
        // Name of the weekday, kind of day, hours worked, and the event slot's hours and class.
        struct Giorno {
            int g;
            const char* nome;
            char tipo;
            const char* ore;
            const char* oreEvento;
            const char* classe;
        };
        for (const Giorno& d :
             {Giorno{2, "GIO", 'N', "3", "5", "INF"}, Giorno{3, "VEN", 'N', "0", "8", "INF"},
              Giorno{4, "SAB", 'S', "0", "0", ""}, Giorno{5, "DOM", 'S', "0", "0", ""},
              Giorno{6, "LUN", 'N', "0", "8", "RIN"}}) {
            std::string r = testing::giornoPresenze(2024, 5, d.g, 12, d.nome);
            pds::setLettera(r, pr::PR_FESTIVO, d.tipo);
            pds::setDec(r, pr::PR_ORE, dec(d.ore));
            if (*d.classe != '\0') {
                pds::setIntero(r, pr::PR_EVENTO, 9, 0);
                pds::setDec(r, pr::PR_ORE_EVENTO, dec(d.oreEvento), 0);
                pds::setTesto(r, pr::PR_MARCA_EVENTO, d.classe, 0);
            }
            ASSERT_EQ(testing::aggiungiRecord("pres", r), 0);
        }
        std::memset(prospetto_, 0, sizeof prospetto_);
        pds::setIntero(prospetto_, inf::IF_ANNO, 2024);
        pds::setIntero(prospetto_, inf::IF_DIPENDENTE, 12);
        pds::setData(prospetto_, inf::IF_DATA_EVENTO, giorno(2024, 5, 2));
        pds::setData(prospetto_, inf::IF_INIZIO, giorno(2024, 5, 2));
        pds::setData(prospetto_, inf::IF_FINE, giorno(2024, 5, 6));
        pds::setTesto(prospetto_, inf::IF_TIPO_EVENTO, "1 ");
        pds::setIntero(prospetto_, inf::IF_MESE_CALENDARIO, 5);
        pds::setIntero(prospetto_, inf::IF_ANNO_CALENDARIO, 2024);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    char prospetto_[2048];
};

TEST_F(GiorniEventoPresenze, OreDellEventoDalFoglio) {
    struct Caso {
        const char* nome;
        int tipo;
        char c0, c1;
        const char* tipoEvento;
        int32_t fine;
        int risposta;
        const char* ore;
    };
    const Caso casi[] = {
        // The whole event; the Monday is booked under the relapse's class, not the injury's.
        {"tutto l'evento", 9, ' ', ' ', "1 ", giorno(2024, 5, 6), 1, "13.000"},
        {"con sabato e domenica", 9, ' ', 'Y', "1 ", giorno(2024, 5, 6), 1, "29.000"},
        {"solo il sabato", 9, ' ', 'X', "1 ", giorno(2024, 5, 6), 1, "21.000"},
        {"ricaduta", 9, ' ', ' ', "1R", giorno(2024, 5, 6), 1, "8.000"},
        // The day of the event alone; the waiting days from the day after it.
        {"giorno dell'evento", 7, ' ', ' ', "1 ", giorno(2024, 5, 6), 1, "5.000"},
        {"carenza", 2, ' ', ' ', "1 ", giorno(2024, 5, 6), 1, "8.000"},
        // A day the sheet does not have: nothing is written.
        {"giorno mancante", 9, ' ', ' ', "1 ", giorno(2024, 5, 7), 0, "99.000"},
        {"tipo sconosciuto", 12, ' ', ' ', "1 ", giorno(2024, 5, 6), 0, "99.000"},
        {"carenza della malattia", 0, ' ', ' ', "1 ", giorno(2024, 5, 6), -1, "99.000"},
    };
    char oreGiorno[7];
    dec("8").salva(oreGiorno, 7);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setTesto(prospetto_, inf::IF_TIPO_EVENTO, c.tipoEvento);
        pds::setData(prospetto_, inf::IF_FINE, c.fine);
        char ore[7];
        dec("99").salva(ore, 7);
        EXPECT_EQ(fnGiorniEventoMalattiaInfortunio(prospetto_, ore, oreGiorno, c.tipo, -1, c.c0,
                                                   c.c1, ' ', ' '),
                  c.risposta);
        EXPECT_EQ(core::Dec::carica(ore, 7).testo(3), c.ore);
    }
    // Over given days the hours up to the first day missing are written.
    char ore[7];
    dec("99").salva(ore, 7);
    sbCodiciEventoMalattiaInfortunio(prospetto_, giorno(2024, 5, 2), giorno(2024, 5, 8), ore,
                                     oreGiorno, "INF", -1, ' ', ' ', ' ', ' ');
    EXPECT_EQ(core::Dec::carica(ore, 7).testo(3), "13.000");
    dec("99").salva(ore, 7);
    sbCodiciEventoMalattiaInfortunio(prospetto_, giorno(2024, 5, 1), giorno(2024, 5, 3), ore,
                                     oreGiorno, "INF", -1, ' ', ' ', ' ', ' ');
    EXPECT_EQ(core::Dec::carica(ore, 7).testo(3), "99.000");
}

class CalendarioEvento : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        char r[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, r), 0);
        pds::setIntero(r, pds::calenda::CA_CODICE, 5);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_NUMERO, 12);
        pds::setIntero(a, dip::DIP_CODICE_ORARIO, 5);
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        std::memset(prospetto_, 0, sizeof prospetto_);
        pds::setIntero(prospetto_, inf::IF_DIPENDENTE, 12);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    char prospetto_[2048];
};

TEST_F(CalendarioEvento, MeseEMesePrecedente) {
    char testo[LUNGHEZZA_GIORNI_CALENDARIO];
    // March of a leap year follows the 29 days of February: Thursday 1, Saturday 3, Sunday 4.
    ASSERT_EQ(fnLeggiGiornoCalendario(ctx_.get(), testo, 2024, 3), 29);
    EXPECT_EQ(std::string(testo + 1, 4), "LLSD");
    EXPECT_EQ(testo[29 + 1], 'L');
    // January without the calendar of the year before: a blank December keeps the days in place.
    ASSERT_EQ(fnLeggiGiornoCalendario(ctx_.get(), testo, 2024, 1), 31);
    EXPECT_EQ(std::string(testo + 1, 31), std::string(31, ' '));
    EXPECT_EQ(std::string(testo + 32, 7), "FLLLLFD");
    EXPECT_EQ(fnLeggiGiornoCalendario(ctx_.get(), testo, 2025, 3), -2);
}

// The last week of the month two months before in front of a month's letters: for March 2024
// January's Monday 29th to Wednesday 31st, for April February's Monday 26th to Thursday 29th;
// for January the November of 2023 is missing: nothing in front, the text still laid out. The
// extended text keeps 126 letters.
TEST_F(CalendarioEvento, SettimanaDueMesiPrima) {
    struct Caso {
        int mese;
        bool esteso;
        const char* settimana;
    };
    for (const Caso& c : {Caso{3, false, "LLL"}, Caso{4, false, "LLLL"}, Caso{1, false, ""},
                          Caso{3, true, "LLL"}}) {
        SCOPED_TRACE(std::to_string(c.mese) + (c.esteso ? " esteso" : ""));
        const int lunghezza =
            c.esteso ? LUNGHEZZA_GIORNI_TRE_MESI_CALENDARIO : LUNGHEZZA_GIORNI_CALENDARIO;
        const int conservati = c.esteso ? 126 : 84;
        std::string testo(static_cast<std::size_t>(lunghezza), 'K');
        testo[0] = 'X';
        for (int i = 1; i < lunghezza; ++i)
            testo[i] = static_cast<char>('a' + i % 26);
        const std::string prima = testo;
        const int n =
            c.esteso
                ? fnPremettiSettimanaDueMesiPrimaEsteso(ctx_.get(), 5, c.mese, 2024, testo.data())
                : fnPremettiSettimanaDueMesiPrima(ctx_.get(), 5, c.mese, 2024, testo.data());
        const std::string settimana = c.settimana;
        ASSERT_EQ(n, static_cast<int>(settimana.size()));
        const int tenuti = std::min(conservati, lunghezza - 1 - n);
        const std::string atteso =
            " " + settimana + prima.substr(1, static_cast<std::size_t>(tenuti)) +
            std::string(static_cast<std::size_t>(lunghezza - 1 - n - tenuti), ' ');
        EXPECT_EQ(testo, atteso);
    }
}

// The Saturday of a date's week, Monday to Sunday, in January 2024: Saturday 6th is Epiphany, a
// holiday of the calendar for Tuesday 2nd and Sunday 7th; Saturday 13th is a five-day week's day
// off. Once the attendance sheet has the Saturday, its holiday entries decide: 8 hours of "FES"
// on the 13th make it a holiday, a 6th without them does not. No company record, no holiday.
TEST_F(CalendarioEvento, SabatoFestivoDelDipendente) {
    char* busta = ctx_.busta();
    pds::setIntero(busta, pds::buste::BU_ANNO, 2024);
    pds::setIntero(busta, pds::buste::BU_DIPENDENTE, 12);
    pds::setData(busta, pds::buste::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 1, 1));
    const char* a = ctx_->anagraficaDipendente;
    const auto festivo = [&](int giorno) {
        char data[4];
        core::salvaInt32(data, core::numeroGiorno(2024, 1, giorno));
        return fnIsGiornoFestivoDipendente(1, a, busta, data);
    };
    EXPECT_EQ(festivo(2), 0);
    testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    pds::Record ditta(pds::ditte::tracciato);
    ditta.setTesto(pds::ditte::DT_TIPO, "A");
    ditta.setIntero(pds::ditte::DT_DITTA, 1);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", ditta.immagine()), 0);
    EXPECT_EQ(festivo(2), 1);
    EXPECT_EQ(festivo(7), 1);
    EXPECT_EQ(festivo(8), 0);

    testing::creaArchivio("pres", "pres");
    for (const int g : {6, 13}) {
        std::string r = testing::giornoPresenze(2024, 1, g, 12, "SAB");
        pds::setLettera(r, pr::PR_FESTIVO, 'S');
        if (g == 13) {
            pds::setIntero(r, pr::PR_EVENTO, 9, 0);
            pds::setDec(r, pr::PR_ORE_EVENTO, dec("8"), 0);
            pds::setTesto(r, pr::PR_MARCA_EVENTO, "FES", 0);
        }
        ASSERT_EQ(testing::aggiungiRecord("pres", r), 0);
    }
    EXPECT_EQ(festivo(8), 1);
    EXPECT_EQ(festivo(2), 0);
}

TEST(CalendarioEventoSenzaArchivio, LAperturaMancataLaDice) {
    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/base/calenda");
    char testo[LUNGHEZZA_GIORNI_TRE_MESI_CALENDARIO] = {'X'};
    EXPECT_EQ(fnLeggiGiorniTreMesiCalendario(ctx.get(), testo, 2024, 3), -2);
    EXPECT_EQ(testo[0], 'X');  // the text is left as it was
    EXPECT_TRUE(prompt.esaurito());
    // The week two months before says nothing and leaves the text as it was.
    EXPECT_EQ(fnPremettiSettimanaDueMesiPrima(ctx.get(), 5, 3, 2024, testo), 0);
    EXPECT_EQ(testo[0], 'X');
}

TEST_F(CalendarioEvento, MarcheDelTurno) {
    // A 14-day cycle: five days of 8 hours and two of rest (the first marked 'S'), twice; May's
    // first day stands at cycle day 16, that is the cycle's second day.
    std::string o(orr::tracciato.lunghezza, '\0');
    pds::setLettera(o, orr::OR_TIPO, 'A');
    pds::setIntero(o, orr::OR_CODICE, 5);
    pds::setIntero(o, orr::OR_CALENDARIO, 5);
    pds::setIntero(o, orr::OR_LUNGHEZZA_TURNO, 14);
    for (int g = 0; g < 14; ++g) {
        const bool riposo = g % 7 >= 5;
        pds::setDec(o.data(), orr::OR_ORE_GIORNO, riposo ? core::Dec{} : dec("8"), g);
        pds::setLettera(o.data(), orr::OR_RIPOSO, riposo && g % 7 == 5 ? 'S' : 'N', g);
    }
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/orari", o), 0);
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_INIZIO_TURNO, 16, 4);

    char testo[LUNGHEZZA_GIORNI_CALENDARIO];
    const int l = fnLeggiGiornoCalendario(ctx_.get(), testo, 2024, 5);
    ASSERT_EQ(l, 30);
    sbMarcaGiorniOrario(ctx_.get(), prospetto_, testo, 2024, 5, l + 1, l + 31);
    // Wednesday 1 May (a holiday) to Tuesday 7: cycle days 2 to 8. Saturday 4 is worked ('X'),
    // Sunday 5 and Monday 6 are the cycle's rest ('D' stays, Monday becomes 'Z', its cycle day
    // not being marked 'S'), Tuesday 7 ('L') is worked.
    EXPECT_EQ(std::string(testo + l + 1, 7), "FLLXDZL");
    // The month before keeps its calendar letters: Tuesday 30 April.
    EXPECT_EQ(testo[30], 'L');
}

TEST(MeseDiversoDaEvento, SoloAMeseDiviso) {
    char ditta[2048] = {};
    pds::setLettera(ditta, pds::ditte::DT_ORARIO_CALCOLATO, 'V');
    EXPECT_EQ(fnIsRecordVConValoreDiverso(ditta, 5, 4, 4), 1);
    EXPECT_EQ(fnIsRecordVConValoreDiverso(ditta, 5, 4, 5), 0);
    EXPECT_EQ(fnIsRecordVConValoreDiverso(ditta, 5, 5, 6), 0);
    pds::setLettera(ditta, pds::ditte::DT_ORARIO_CALCOLATO, 'S');
    EXPECT_EQ(fnIsRecordVConValoreDiverso(ditta, 5, 4, 4), 0);
}

}  // namespace
}  // namespace kal::payslip
