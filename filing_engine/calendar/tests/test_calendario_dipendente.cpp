/*
 * Pins week numbering, the start of the history window, code tables, integer and decimal fields,
 * the type 3 employee rules and the default year calendar to dates and counts worked out by hand.
 * The window test depends on a depth held in the shared run state, so it sets that depth through a
 * guard that puts the old one back. The calendar tests build a whole-year record through
 * predefinito and read single days back through classe, which finds a day from the weekday on
 * which its month begins.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/calendar/calendario_cig_settimane.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/date_finestra.hpp"
#include "filing_engine/calendar/ore_mese.hpp"
#include "filing_engine/calendar/record_giorno.hpp"
#include "filing_engine/calendar/tabella_codici.hpp"
#include "filing_engine/calendar/tipi_dipendente.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using core::Dec;
namespace ca = pds::calenda;

// Guard over the history depth in the shared run state: the new depth holds for the guard's scope,
// and the earlier one returns even when an ASSERT leaves the test early, so a later test does not
// inherit it.
class ProfonditaStorico {
  public:
    explicit ProfonditaStorico(int anni) : precedente_(statoCalcolo().anniFinestraCig) {
        statoCalcolo().anniFinestraCig = anni;
    }
    ~ProfonditaStorico() { statoCalcolo().anniFinestraCig = precedente_; }

  private:
    int precedente_;
};

using testing::dataSalvata;

Dec dec(const char* campo) {
    return Dec::carica(campo, 7);
}

Dec ore(const char* testo) {
    return *Dec::daTesto(testo);
}

// ---------------------------------------------------------------------------------------------
// Weeks and the history window.

TEST(SettimaneUniemens, NumeroDellaSettimanaNellAnno) {
    // Week 1 is the one holding 1 January, however short, and weeks begin on Sunday. 1 January
    // 2028 is a Saturday, so week 1 has one day; the other 365 days fill 52 weeks and leave Sunday
    // 31 December alone in week 54.
    const struct {
        int anno, mese, g, settimana;
    } casi[] = {
        {2025, 12, 31, 53}, {2026, 1, 1, 1},                   // the same Sunday-to-Saturday week
        {2028, 12, 31, 54},                                    // leap year starting on a Saturday
        {2023, 1, 1, 1},    {2023, 1, 7, 1}, {2023, 1, 8, 2},  // 1 January a Sunday
        {2022, 1, 1, 1},    {2022, 1, 2, 2},                   // 1 January a Saturday
    };
    for (const auto& c : casi)
        EXPECT_EQ(fnProgressivoSettimana(dataSalvata(c.anno, c.mese, c.g).data()), c.settimana)
            << c.anno << "-" << c.mese << "-" << c.g;
    EXPECT_EQ(fnProgressivoSettimana(std::string(4, '\0').data()), 0);
}

TEST(SettimaneUniemens, DateDellaSettimanaNumerata) {
    // Numbers below 1 are read as week 1. Week 1 of 2025 begins on Sunday 29 December 2024, and 52
    // weeks later comes 28 December 2025, the same Sunday that opens week 1 of 2026: one week can
    // carry two numbers.
    const struct {
        int settimana, anno;
        int32_t domenica;
    } casi[] = {
        {1, 2026, giorno(2025, 12, 28)},  {0, 2026, giorno(2025, 12, 28)},
        {-3, 2026, giorno(2025, 12, 28)}, {2, 2026, giorno(2026, 1, 4)},
        {53, 2025, giorno(2025, 12, 28)},
    };
    for (const auto& c : casi) {
        char inizio[4], fine[4];
        sbDateSettimana(c.settimana, c.anno, inizio, fine);
        EXPECT_EQ(core::caricaInt32(inizio), c.domenica) << c.settimana << "/" << c.anno;
        EXPECT_EQ(core::caricaInt32(fine), c.domenica + 6);
    }
}

TEST(SettimaneUniemens, GiorniDallInizioDellaFinestra) {
    // Depth 2 and June 2024 open the window on the first day of the month after June, two years
    // back. Months before it give -1, not a negative distance; July 2024 gives 365 + 366 = 731.
    ProfonditaStorico p(2);
    const std::string giugno = parametri(2024, 6);  // window from 2022-07-01
    EXPECT_EQ(fnGiorniDaInizioPeriodo(giugno.data(), 7, 2022), 0);
    EXPECT_EQ(fnGiorniDaInizioPeriodo(giugno.data(), 6, 2022), -1);
    EXPECT_EQ(fnGiorniDaInizioPeriodo(giugno.data(), 12, 2021), -1);
    EXPECT_EQ(fnGiorniDaInizioPeriodo(giugno.data(), 8, 2022), 31);
    EXPECT_EQ(fnGiorniDaInizioPeriodo(giugno.data(), 7, 2023), 365);
    EXPECT_EQ(fnGiorniDaInizioPeriodo(giugno.data(), 7, 2024), 731);  // 2024 is a leap year
    const std::string dicembre = parametri(2024, 12);                 // from 2023-01-01
    EXPECT_EQ(fnGiorniDaInizioPeriodo(dicembre.data(), 1, 2023), 0);
    EXPECT_EQ(fnGiorniDaInizioPeriodo(dicembre.data(), 3, 2023), 59);
}

TEST(TabellaCodici, SostituisceSoloLaPrimaCellaUguale) {
    // Cells are four bytes wide, three letters and a zero byte; the literal's own terminator
    // closes the fourth cell, which makes the 16 bytes compared below.
    char tabella[] = "MA1\0MA5\0MA1\0RA1";
    EXPECT_EQ(fnSostituisciCodiceTabella(tabella, 4, "MA1", "CGO"), 1);
    EXPECT_EQ(std::string(tabella, 16), std::string("CGO\0MA5\0MA1\0RA1", 16));
    EXPECT_EQ(fnSostituisciCodiceTabella(tabella, 4, "XB3", "CGO"), 0);
    EXPECT_EQ(fnSostituisciCodiceTabella(tabella, 3, "RA1", "CGO"), 0);  // beyond the cells
    EXPECT_EQ(std::string(tabella, 16), std::string("CGO\0MA5\0MA1\0RA1", 16));
}

TEST(RecordGiorno, InteriEDecimali) {
    char campo[7];
    sbScriviInteroDecimale(-42, campo, 7);
    EXPECT_EQ(dec(campo), Dec::daIntero(-42));
    // Reading back as an integer drops the fraction instead of rounding: 12.75 gives 12, not 13.
    ore("12.75").salva(campo, 7);
    EXPECT_EQ(fnLeggiDecimaleIntero(campo, 7), 12);
}

TEST(TipiDipendente, SabatiDelTipo3) {
    // Without option S, 30 hours are not over the threshold, which 22 hours do not pass and 23 do.
    // Type R needs both P on the payslip and R on the employee, whatever the class; when it holds,
    // even 30 hours do not count as over.
    const struct {
        const char* classe;
        const char* opzione;
        const char* oreMensili;
        const char* rapporto;
        const char* partTime;
        int conOpzione, oltreSoglia, tipoR;
    } casi[] = {
        {"3", "S", "23", "F", "R", 1, 1, 0}, {"3", "S", "22", "F", " ", 1, 0, 0},
        {"3", "S", "30", "P", "R", 1, 0, 1}, {"3", "S", "30", "P", "I", 1, 1, 0},
        {"3", "N", "30", "F", " ", 0, 0, 0}, {"1", "S", "30", "P", "R", 0, 0, 1},
    };
    for (const auto& c : casi) {
        const std::string dip = testing::CostruttoreRecord("dip")
                                    .testo("DIP_CLASSE_ORARIO", c.classe)
                                    .testo("DIP_MODO_RIPROPORZIONE", c.opzione)
                                    .decimale("DIP_ORE_MENSILI", c.oreMensili)
                                    .testo("DIP_TIPO_PART_TIME", c.partTime)
                                    .dati();
        const std::string b =
            testing::CostruttoreRecord("buste").testo("BU_PART_TIME", c.rapporto).dati();
        EXPECT_EQ(fnIsDipendenteTipo3ConOpzione(dip.data()), c.conOpzione) << c.classe << c.opzione;
        EXPECT_EQ(fnIsDipendenteTipo3OltreSoglia(dip.data(), b.data()), c.oltreSoglia)
            << c.oreMensili << c.rapporto << c.partTime;
        EXPECT_EQ(fnIsPartTimeTipoR(dip.data(), b.data()), c.tipoR) << c.rapporto << c.partTime;
    }
}

// ---------------------------------------------------------------------------------------------
// The default calendar.

// The class of a day in a calendar record.
char classe(const std::vector<char>& r, int mese, int g) {
    const int anno = pds::intero(r.data(), ca::CA_ANNO);
    // The grid starts on Monday, so weekday less one cells come before the 1st. September 2024
    // starts on a Sunday, weekday 7: six cells come first and the 1st is at index 6.
    const int prima = core::giornoSettimana(giorno(anno, mese, 1)) - 1;
    return pds::testo(r, ca::CA_GRIGLIA, mese - 1)[static_cast<std::size_t>(prima + g - 1)];
}

std::vector<char> predefinito(int anno, int codice, int meseSanto = 0, int giornoSanto = 0) {
    std::vector<char> r(LUNGHEZZA_CALENDARIO, 0);
    sbCreaCalendarioPredefinito(anno, codice, meseSanto, giornoSanto, r.data());
    return r;
}

TEST(CalendarioPredefinito, FestivitaDellAnno) {
    // A holiday on a Saturday is F (6 January 2024) and one on a Sunday is E (2 June 2024), yet
    // Easter Sunday stays D. 4 November is C on a Monday and E on a Sunday, but a plain working
    // day in 2011, the year that has 17 March instead.
    const struct {
        int anno, mese, g;
        char classe;
    } casi[] = {
        {2011, 3, 17, 'F'}, {2012, 3, 17, 'S'},  // the 2011 anniversary only
        {2011, 11, 4, 'L'}, {2012, 11, 4, 'E'}, {2013, 11, 4, 'C'},  {2011, 4, 25, 'F'},
        {2011, 4, 24, 'D'},                      // Easter Monday on 25 April; Easter a Sunday
        {2019, 4, 22, 'F'}, {1981, 4, 20, 'F'},  // Easter 1981: 19 April by the exception
        {2049, 4, 19, 'F'}, {2038, 4, 26, 'F'},  // 2049: 18 April; 2038: 25 April stays
        {2038, 4, 20, 'L'}, {2024, 6, 2, 'E'},  {2024, 12, 26, 'F'}, {2024, 1, 6, 'F'},
        {2024, 1, 13, 'S'}, {2024, 1, 14, 'D'}, {2024, 1, 15, 'L'},
    };
    for (const auto& c : casi)
        EXPECT_EQ(classe(predefinito(c.anno, 1), c.mese, c.g), c.classe)
            << c.anno << "-" << c.mese << "-" << c.g;
    EXPECT_EQ(classe(predefinito(2024, 2), 1, 13), 'L');
    EXPECT_EQ(classe(predefinito(2024, 1, 6, 24), 6, 24), 'F');
    EXPECT_EQ(classe(predefinito(2024, 1, 6, 0), 6, 24), 'L');
}

TEST(CalendarioPredefinito, GrigliaEContatoriDelMese) {
    const std::vector<char> r = predefinito(2024, 1);
    EXPECT_EQ(pds::intero(r.data(), ca::CA_CODICE), 1);
    EXPECT_EQ(pds::intero(r.data(), ca::CA_ANNO), 2024);
    // January 2024 starts on a Monday: no leading 'N'; September 2024 on a Sunday: six.
    EXPECT_NE(pds::lettera(r, ca::CA_GRIGLIA, 0), 'N');
    EXPECT_EQ(pds::testo(r, ca::CA_GRIGLIA, 8).substr(0, 7), "NNNNNND");
    const auto contatore = [&](const pds::Campo& c, int mese) {
        return pds::intero(r, c, mese - 1);
    };
    // January 2024 has 31 days less 4 Sundays, the holidays on 1 and 6 January and the 3 other
    // Saturdays: 22 working days. The Saturday count still includes the 6th, a holiday. Under code
    // 2 those 3 Saturdays are worked, hence 25.
    EXPECT_EQ(contatore(ca::CA_LAVORATIVI, 1), 22);
    EXPECT_EQ(contatore(ca::CA_GIORNI_STANDARD, 1), 26);
    EXPECT_EQ(contatore(ca::CA_FESTIVI, 1), 2);
    EXPECT_EQ(contatore(ca::CA_SABATI, 1), 4);
    EXPECT_EQ(contatore(ca::CA_4_NOVEMBRE, 11), 1);
    const std::vector<char> sei = predefinito(2024, 2);
    EXPECT_EQ(pds::intero(sei.data(), ca::CA_LAVORATIVI, 0), 25);
    // Filled with x first, so that a grid cell left unwritten would show; only the 42 cells of
    // January are compared.
    std::vector<char> pulito(LUNGHEZZA_CALENDARIO, 'x');
    ASSERT_EQ(fnCalendarioPredefinito(2024, 1, pulito.data()), 0);
    EXPECT_EQ(std::string(pds::posto(pulito.data(), ca::CA_GRIGLIA), 42),
              std::string(pds::posto(r.data(), ca::CA_GRIGLIA), 42));
}

}  // namespace
}  // namespace kal::filing
