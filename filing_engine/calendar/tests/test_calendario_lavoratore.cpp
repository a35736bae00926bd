/*
 * Checks how a worker's days are classed and what is computed from those classes: the calendar in
 * force, rotations laid over it, working days, hours and pay of a month, and the reuse of classes
 * already built. The main fixture fills a payroll with one company, one employee, two timetables
 * and the calendars of 2024; tests override single fields or add records before calling. A class
 * string has one letter per day of a window that starts on 1 July 2023, and helpers turn a date
 * into its position. Two lighter fixtures cover missing archives and the division of credited
 * weeks. The depth of the window and the store of kept classes are shared state, held by objects
 * that live as long as a test needs them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/costruzione_calendario_giornaliero.hpp"
#include "filing_engine/calendar/memoria_classi_giorno.hpp"
#include "filing_engine/calendar/ore_mese.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/domi.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using base::GenereMessaggio;
using core::Dec;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;
namespace ca = pds::calenda;

constexpr int DIPENDENTE = 5;
// The timetable codes differ from the calendar codes 1 and 2, so a result shows at once whether a
// timetable was resolved to its calendar (1) or its own code was handed back (10).
constexpr int ORARIO_SETTIMANALE = 10;
constexpr int ORARIO_TURNI = 40;
constexpr const char* CALENDA = "/usr/pag/base/calenda";
constexpr const char* ORARI = "/usr/pag/base/orari";

// Sets the number of years of the window in the shared computation state and puts the earlier
// value back on destruction. Tests would otherwise leave their depth to the next one, and the
// positions in the class strings depend on it. Nested uses must end in reverse order, which
// scoping ensures.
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

using testing::dec;

// Builds a complete default calendar of the year and then stamps the code on it. Type 1 has
// Saturdays off, the five-day week, and type 2 has them worked. The code is written last, once the
// builder has filled the buffer.
std::string calendario(int codice, int anno, int tipo) {
    std::vector<char> r(LUNGHEZZA_CALENDARIO, 0);
    sbCreaCalendarioPredefinito(anno, tipo, 0, 0, r.data());
    pds::setIntero(r.data(), ca::CA_CODICE, codice);
    return std::string(r.begin(), r.end());
}

// A weekly timetable: `giorni` the hours from Monday on, `extra` the extra-day hours.
std::string orarioSettimanale(int codice, int codiceCalendario, std::vector<const char*> giorni,
                              const char* extra = "0") {
    CostruttoreRecord r("orari");
    r.testo("OR_TIPO", "A").intero("OR_CODICE", codice).intero("OR_CALENDARIO", codiceCalendario);
    r.decimale("OR_ORE_EXTRA", extra);
    // The index doubles as the weekday, 0 for Monday. A list shorter than the week leaves the
    // later days unset, so {"8"} gives hours to Monday alone.
    for (std::size_t k = 0; k < giorni.size(); ++k)
        r.decimale("OR_ORE_GIORNO", giorni[k], static_cast<int>(k));
    return r.dati();
}

// A four-day rotation: 8, 8, 0 (a rest day), 0 hours.
std::string orarioTurni(int codice, int codiceCalendario) {
    CostruttoreRecord r("orari");
    r.testo("OR_TIPO", "A").intero("OR_CODICE", codice).intero("OR_CALENDARIO", codiceCalendario);
    // Positions 2 and 3 both have no hours, but position 2 alone carries the rest mark. The
    // difference matters: on an ordinary working day the first becomes 'K' and the second 'Z'.
    r.intero("OR_LUNGHEZZA_TURNO", 4)
        .decimale("OR_ORE_GIORNO", "8", 0)
        .decimale("OR_ORE_GIORNO", "8", 1);
    r.testo("OR_RIPOSO", "S", 2);
    return r.dati();
}

// A company of the payroll with its timetables and a patron-saint day (24 June), a worker on the
// weekly timetable of the five-day calendar 1, and the calendars of 2024.
class CalendarioLavoratore : public FixturePaghe {
  protected:
    // Holds the messages a test expects; they are queued before the call that shows them.
    testing::PromptScriptato prompt;
    ProfonditaStorico profondita{1};
    const std::string par = parametri(2024, 6);  // window from 2023-07-01
    // The company and the employee exist both here and in the archives, because some functions
    // take the records and others take numbers and read the records themselves. Changing these
    // strings does not change what is stored.
    std::string azienda;
    std::string dip;
    std::string b = busta(2024, DIPENDENTE, 6, 'B').dati();

    void SetUp() override {
        FixturePaghe::SetUp();
        for (const char* a : {"calenda", "orari", "ditte", "tabco", "tabqu", "eventi"})
            creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"dip", "ripres", "pres", "buste"})
            creaArchivio(a, std::string("/usr/pag/0001/") + a);
        azienda = ditta('S');
        aggiungiRecord("/usr/pag/base/ditte", azienda);
        dip = dipendente(ORARIO_SETTIMANALE).dati();
        aggiungiRecord("/usr/pag/0001/dip", dip);
        aggiungiRecord(CALENDA, calendario(1, 2024, 1));
        aggiungiRecord(CALENDA, calendario(2, 2024, 2));
        // Both timetables point at calendar 1, so a difference between the classes of their
        // workers comes from the rotation and not from the calendar.
        aggiungiRecord(ORARI, orarioSettimanale(ORARIO_SETTIMANALE, 1, {"8", "8", "8", "8", "8"}));
        aggiungiRecord(ORARI, orarioTurni(ORARIO_TURNI, 1));
    }

    // `orari` is the flag that tells whether the company keeps timetables: with 'S' the employee's
    // code names a timetable, which in turn names a calendar; with another letter the code is
    // taken as the calendar's own. The patron saint defaults to Monday 24 June 2024, an ordinary
    // working day, so that its effect can be seen.
    static std::string ditta(char orari, int meseSanto = 6, int giornoSanto = 24) {
        return CostruttoreRecord("ditte")
            .testo("DT_TIPO", "A")
            .intero("DT_DITTA", AZIENDA)
            .testo("DT_CONTRIBUTI_ENTI_BASE_PROPRIA", std::string(1, orari))
            .intero("DT_SANTO_PATRONO_MESE", meseSanto)
            .intero("DT_SANTO_PATRONO_GIORNO", giornoSanto)
            .dati();
    }

    // Returns the builder and not the finished record, so a test can add fields or replace these
    // before calling dati(). Hiring in 2020 lies before the window and leaves the whole of it to
    // the employment; the hiring test replaces that date.
    static CostruttoreRecord dipendente(int orario) {
        CostruttoreRecord d("dip");
        d.testo("DIP_TIPO", "A")
            .intero("DIP_NUMERO", DIPENDENTE)
            .intero("DIP_ANNO", 2024)
            .intero("DIP_CODICE_ORARIO", orario)
            .data("DIP_DATA_ASSUNZIONE", 2020, 1, 1);
        return d;
    }

    std::string classi(const std::string& anagrafica) {
        // The string starts full of '?', a letter that is no class, so a position the call fails
        // to fill would stand out. The fixture's current `azienda` is used: a test that changes
        // the company must do so first.
        std::string s(LUNGHEZZA_CLASSI_GIORNO, '?');
        EXPECT_EQ(fnLeggiCalendarioDipendente(anagrafica.data(), azienda.data(), par.data(),
                                              b.data(), s.data(), nullptr),
                  0);
        return s;
    }

    char classe(const std::string& s, int anno, int mese, int g) const {
        // The days from the start of the window to the start of the month, plus the day counted
        // from 1. For June 2024 that is 336 days from July 2023 to May 2024, so 24 June is at 336
        // + 24 = 360.
        return s[static_cast<std::size_t>(fnGiorniDaInizioPeriodo(par.data(), mese, anno) + g)];
    }
};

TEST_F(CalendarioLavoratore, CodiceCalendarioDelMese) {
    // Three codes are in play: the master's timetable 10 leads to calendar 1, the July resumption
    // to timetable 20 and calendar 2, and the August one to timetable 30, which is not stored.
    aggiungiRecord(ORARI, orarioSettimanale(20, 2, {"8"}));
    aggiungiRecord("/usr/pag/0001/ripres", CostruttoreRecord("ripres")
                                               .testo("RP_TIPO", "R")
                                               .intero("RP_ANNO", 2024)
                                               .intero("RP_MESE", 7)
                                               .intero("RP_DIPENDENTE", DIPENDENTE)
                                               .intero("RP_CODICE_ORARIO", 20)
                                               .dati());
    aggiungiRecord("/usr/pag/0001/ripres", CostruttoreRecord("ripres")
                                               .testo("RP_TIPO", "R")
                                               .intero("RP_ANNO", 2024)
                                               .intero("RP_MESE", 8)
                                               .intero("RP_DIPENDENTE", DIPENDENTE)
                                               .intero("RP_CODICE_ORARIO", 30)
                                               .dati());
    // The missing timetable of August falls back to the master's code 10 as it stands, neither to
    // 30 nor to calendar 1. A master without a code gives 0, even with timetables kept.
    const struct {
        char orari;
        int codiceMaster, mese, atteso;
    } casi[] = {
        {'S', ORARIO_SETTIMANALE, 6, 1},                   // the timetable's calendar
        {'N', ORARIO_SETTIMANALE, 6, ORARIO_SETTIMANALE},  // no timetables: the code itself
        {'S', ORARIO_SETTIMANALE, 7, 2},                   // the resumption's timetable
        {'S', ORARIO_SETTIMANALE, 8, ORARIO_SETTIMANALE},  // resumed timetable missing
        {'S', 0, 6, 0},
    };
    for (const auto& c : casi) {
        const std::string d = dipendente(c.codiceMaster).dati();
        EXPECT_EQ(fnCodiceOrarioDipendente(ditta(c.orari).data(), d.data(), b.data(), 2024, c.mese),
                  c.atteso)
            << c.orari << " " << c.codiceMaster << " " << c.mese;
    }
    // A timetable code of 0 makes the function find the employee's own timetable; a code other
    // than 0 is used in its place, here 20 with calendar 2.
    EXPECT_EQ(fnLeggiCodiceCalendario(AZIENDA, DIPENDENTE, 0, 2024, 6), 1);
    EXPECT_EQ(fnLeggiCodiceCalendario(AZIENDA, DIPENDENTE, 20, 2024, 6), 2);
    EXPECT_EQ(fnLeggiCodiceCalendario(2, DIPENDENTE, 0, 2024, 6), 0);  // no such company
    // The company's own employee, whatever folder is current; the current folder stays.
    radice.cartellaDati("/usr/pag/0002");
    // Company 2 is made current on purpose. The call for the first company must then find its
    // employee elsewhere and leave the current folder as it was, since later reads depend on it.
    ASSERT_EQ(fnCambiaCartellaAzienda(2, "pag"), 0);
    const std::string corrente = env::cartellaCorrente();
    EXPECT_EQ(fnLeggiCodiceCalendario(AZIENDA, DIPENDENTE, 0, 2024, 6), 1);
    EXPECT_EQ(env::cartellaCorrente(), corrente);
    ASSERT_EQ(fnCambiaCartellaAzienda(AZIENDA, "pag"), 0);
    // A master of another year is read for the year asked; none there or in the payslip's year.
    const std::string altroAnno = dipendente(ORARIO_SETTIMANALE).intero("DIP_ANNO", 2023).dati();
    // The master in hand is of 2023 and the question is about 2024, so the stored master of 2024
    // supplies the timetable. In the last call both the year 2022 and the payslip of employee 77
    // lead to no stored master, and the answer is 0.
    EXPECT_EQ(fnCodiceOrarioDipendente(azienda.data(), altroAnno.data(), b.data(), 2024, 6), 1);
    const std::string estranea = busta(2022, 77, 6, 'B').dati();
    EXPECT_EQ(fnCodiceOrarioDipendente(azienda.data(), altroAnno.data(), estranea.data(), 2022, 6),
              0);
}

TEST_F(CalendarioLavoratore, SettimanaCortaDalPrimoMese) {
    // Despite the name, the answer tells whether the calendar is a five-day one: 1 for calendar 1,
    // 0 for the six-day calendar 2. Calendar 7 does not exist and counts as not five-day.
    EXPECT_EQ(fnIsGiornoFestivoCalendario(azienda.data(), 1, 2024, 6, DIPENDENTE), 1);
    EXPECT_EQ(fnIsGiornoFestivoCalendario(azienda.data(), 2, 2024, 6, DIPENDENTE), 0);
    EXPECT_EQ(fnIsGiornoFestivoCalendario(azienda.data(), 7, 2024, 6, DIPENDENTE), 0);
    EXPECT_EQ(fnVerificaCalendarioMese(AZIENDA, 1, 2024, 6, DIPENDENTE), 1);
    // Month 13 gives the same answer as June, which shows that the month asked does not enter into
    // it.
    EXPECT_EQ(fnVerificaCalendarioMese(AZIENDA, 1, 2024, 13, DIPENDENTE), 1);
    EXPECT_EQ(fnVerificaCalendarioMese(AZIENDA, 2, 2024, 6, DIPENDENTE), 0);
    // Only January decides: a calendar without Saturdays off in January is a six-day one.
    std::string misto = calendario(3, 2024, 1);
    std::string sei = calendario(3, 2024, 2);
    // A month takes 42 cells in the grid, six weeks of seven days, so this copy replaces January
    // alone. The other eleven months keep their Saturdays off, June included, and the answer still
    // changes to 0.
    std::memcpy(pds::posto(misto.data(), ca::CA_GRIGLIA), pds::posto(sei.data(), ca::CA_GRIGLIA),
                42);
    aggiungiRecord(CALENDA, misto);
    EXPECT_EQ(fnVerificaCalendarioMese(AZIENDA, 3, 2024, 6, DIPENDENTE), 0);
}

TEST_F(CalendarioLavoratore, ClassiDeiGiorniDellaFinestra) {
    // 2023 has no calendar: the default one, of the kind of the payslip month's calendar.
    const struct {
        int codiceCalendario;
        char sabato2023;
    } casi[] = {{1, 'S'}, {2, 'L'}};
    for (const auto& c : casi) {
        // Both timetables have hours on Saturday, so the difference between 'S' and 'L' on 1 July
        // 2023, a Saturday, can come from the kind of calendar alone.
        aggiungiRecord(ORARI, orarioSettimanale(50 + c.codiceCalendario, c.codiceCalendario,
                                                {"8", "8", "8", "8", "8", "8"}));
        const std::string s = classi(dipendente(50 + c.codiceCalendario).dati());
        EXPECT_EQ(classe(s, 2023, 7, 1), c.sabato2023) << c.codiceCalendario;
        // The letters told apart here: 'F' is a holiday on a weekday, 'E' a holiday that falls on
        // a Sunday as 2 June 2024 does, 'D' a plain Sunday and 'L' a working day.
        EXPECT_EQ(classe(s, 2023, 8, 15), 'F');
        EXPECT_EQ(classe(s, 2024, 6, 24), 'F');  // the company's patron saint
        EXPECT_EQ(classe(s, 2024, 6, 2), 'E');
        EXPECT_EQ(classe(s, 2024, 6, 3), 'L');
        EXPECT_EQ(classe(s, 2024, 6, 30), 'D');
        // The window's days after the last month have no class.
        EXPECT_EQ(s[367], ' ');
        EXPECT_EQ(s[GIORNI_FINESTRA_CLASSI], ' ');
    }
}

TEST_F(CalendarioLavoratore, EventoDellaTabellaEventi) {
    aggiungiRecord("/usr/pag/base/eventi", CostruttoreRecord("eventi")
                                               .testo("EV_TIPO", "A")
                                               .intero("EV_CODICE", 12)
                                               .testo("EV_GENERE", "A")
                                               .dati());
    std::vector<char> evento(LUNGHEZZA_EVENTO, 0);
    // Here 1 means found and 0 not found, the reverse of the readers in these tests that return 0
    // on success. Code 0 means no event and gives no message, while a code that is set but not
    // stored, such as 13, does.
    EXPECT_EQ(fnLeggiEvento(12, NESSUN_ARCHIVIO_EVENTI, evento.data()), 1);
    EXPECT_EQ(pds::testo(evento.data(), pds::eventi::EV_GENERE), "A");
    EXPECT_EQ(fnLeggiEvento(0, NESSUN_ARCHIVIO_EVENTI, evento.data()), 0);  // quietly
    prompt.atteso(GenereMessaggio::Errore,
                  "Attenzione !! Cod. Evento <13> non e' piu' presente in archivio");
    EXPECT_EQ(fnLeggiEvento(13, NESSUN_ARCHIVIO_EVENTI, evento.data()), 0);
}

// Has no SetUp of its own, so the calendar, timetable and payslip archives are absent unless a
// test creates them.
class SenzaArchivi : public FixturePaghe {
  protected:
    testing::PromptScriptato prompt;
};

TEST_F(SenzaArchivi, NienteClassiENessunaSettimanaCorta) {
    const std::string par = parametri(2024, 6);
    const std::string azienda =
        CostruttoreRecord("ditte").testo("DT_CONTRIBUTI_ENTI_BASE_PROPRIA", "S").dati();
    // The master carries no timetable code, so the timetable archive is not asked for and the two
    // messages both concern the calendars.
    const std::string dip = CostruttoreRecord("dip").intero("DIP_ANNO", 2024).dati();
    const std::string b = busta(2024, DIPENDENTE, 6, 'B').dati();
    const char* testo = "Errore <2> in apertura archivio: /usr/pag/base/calenda";
    prompt.atteso(GenereMessaggio::Errore, testo).atteso(GenereMessaggio::Errore, testo);
    std::string s(LUNGHEZZA_CLASSI_GIORNO, '?');
    EXPECT_EQ(fnLeggiCalendarioDipendente(dip.data(), azienda.data(), par.data(), b.data(),
                                          s.data(), nullptr),
              1);
    // On failure the caller's string is left as it was, without a partly filled window. The return
    // value 1 is therefore the sign to look at before reading any class.
    EXPECT_EQ(s, std::string(LUNGHEZZA_CLASSI_GIORNO, '?'));
    // An unreadable calendar gives the same 0 as a six-day one, so this answer alone does not
    // reveal the failure.
    EXPECT_EQ(fnIsGiornoFestivoCalendario(azienda.data(), 1, 2024, 6, DIPENDENTE), 0);
}

TEST_F(SenzaArchivi, OrariPresenzeEBusteMancanti) {
    const std::string azienda =
        CostruttoreRecord("ditte").testo("DT_CONTRIBUTI_ENTI_BASE_PROPRIA", "S").dati();
    const std::string dip = CostruttoreRecord("dip")
                                .intero("DIP_NUMERO", DIPENDENTE)
                                .intero("DIP_ANNO", 2024)
                                .intero("DIP_CODICE_ORARIO", ORARIO_SETTIMANALE)
                                .dati();
    const std::string b = busta(2024, DIPENDENTE, 6, 'B').dati();
    // Without timetables the code stands as it is, after the message.
    prompt.atteso(GenereMessaggio::Errore, "Errore <2> in apertura archivio: /usr/pag/base/orari");
    EXPECT_EQ(fnCodiceOrarioDipendente(azienda.data(), dip.data(), b.data(), 2024, 6),
              ORARIO_SETTIMANALE);
    std::vector<char> orario(LUNGHEZZA_ORARIO, 0);
    // Reading the timetable directly reports its absence by the return value, whereas resolving
    // the employee's code above shows the message. The question about rotation then answers 0, as
    // for a weekly timetable.
    EXPECT_EQ(fnLeggiOrario(ORARIO_SETTIMANALE, orario.data()), 1);  // quietly missing
    EXPECT_EQ(fnIsOrarioATurni(dip.data(), 2024, 6), 0);
    // The month's hours need the attendance archive.
    char ore[7];
    // The field starts at 3 so that the checks below can tell an untouched output from one set to
    // zero. Both the hours and the pay functions return 1 here and leave it alone.
    Dec::daIntero(3).salva(ore, 7);
    const std::string par = parametri(2024, 6);
    EXPECT_EQ(fnOreMeseDipendente(par.data(), azienda.data(), dip.data(), b.data(), 6, 2024, ore, 0,
                                  nullptr),
              1);
    EXPECT_EQ(Dec::carica(ore, 7), Dec::daIntero(3));
    prompt.atteso(GenereMessaggio::Errore, "Errore <2> in apertura archivio: buste");
    EXPECT_EQ(fnPagaGiornalieraMese(dip.data(), b.data(), 2024, 6, ore, ' ', nullptr), 1);
    EXPECT_EQ(Dec::carica(ore, 7), Dec::daIntero(3));
}

TEST_F(CalendarioLavoratore, TurnoSulCalendario) {
    // Rotation 8, 8, 0 (rest), 0 from 1 June 2024 (a Saturday), position 0.
    const std::string turnista = dipendente(ORARIO_TURNI).intero("DIP_INIZIO_TURNO", 1, 5).dati();
    std::string base(LUNGHEZZA_CLASSI_GIORNO, '?');
    std::string s(LUNGHEZZA_CLASSI_GIORNO, '?');
    ASSERT_EQ(fnLeggiCalendarioDipendente(turnista.data(), azienda.data(), par.data(), b.data(),
                                          s.data(), base.data()),
              0);
    // Day g has rotation position (g - 1) % 4, with hours at 0 and 1. Hours turn a Saturday into
    // 'X' (day 1) and a Sunday into 'Y' (day 9, 8 % 4 = 0). A working day without hours becomes
    // 'K' on the marked rest (day 3) or 'Z' (day 4), and a weekday holiday without hours 'W' (day
    // 24, 23 % 4 = 3). Saturday the 8th, at position 3, stays 'S'.
    const struct {
        int g;
        char turno, calendario;
    } casi[] = {
        {1, 'X', 'S'}, {2, 'E', 'E'},  // a Sunday holiday with hours stays a holiday
        {3, 'K', 'L'}, {4, 'Z', 'L'}, {5, 'L', 'L'},
        {8, 'S', 'S'}, {9, 'Y', 'D'}, {24, 'W', 'F'},  // position 3: a holiday without hours
    };
    for (const auto& c : casi) {
        EXPECT_EQ(classe(s, 2024, 6, c.g), c.turno) << c.g;
        // The optional second string receives the classes before the rotation is applied, so a
        // caller can compare the two for the same day.
        EXPECT_EQ(classe(base, 2024, 6, c.g), c.calendario) << c.g;
    }
    // A company without timetables keeps the calendar's classes.
    azienda = ditta('N');
    EXPECT_EQ(classe(classi(turnista), 2024, 6, 3), 'L');
}

TEST_F(CalendarioLavoratore, DomenicaFestivaDiTurnoPerContratto) {
    // The contract record and the qualification record work together with the master's "AB" and 7:
    // with them 2 June, a holiday on a Sunday with rotation hours, becomes 'Y' like any worked
    // Sunday, where the plain rotation worker keeps 'E'.
    aggiungiRecord("/usr/pag/base/tabco", CostruttoreRecord("tabco")
                                              .testo("TC_TIPO", "3")
                                              .testo("TC_CONTRATTO", "AB")
                                              .testo("TC_GIORNI_CONTATI_QUALIFICA_A", "1")
                                              .dati());
    aggiungiRecord("/usr/pag/base/tabqu", CostruttoreRecord("tabqu")
                                              .testo("TQ_TIPO", "2")
                                              .intero("TQ_CODICE", 7)
                                              .testo("TQ_70", "A")
                                              .dati());
    const std::string turnista = dipendente(ORARIO_TURNI)
                                     .intero("DIP_INIZIO_TURNO", 1, 5)
                                     .testo("DIP_CONTRATTO", "AB")
                                     .intero("DIP_QUALIFICA", 7)
                                     .dati();
    EXPECT_EQ(classe(classi(turnista), 2024, 6, 2), 'Y');
    // The same result without contract or qualification in the master: timetable class 3 with 'S'
    // in the second field is a separate way to it.
    const std::string tipo3 = dipendente(ORARIO_TURNI)
                                  .intero("DIP_INIZIO_TURNO", 1, 5)
                                  .testo("DIP_CLASSE_ORARIO", "3")
                                  .testo("DIP_MODO_RIPROPORZIONE", "S")
                                  .dati();
    EXPECT_EQ(classe(classi(tipo3), 2024, 6, 2), 'Y');
}

TEST_F(CalendarioLavoratore, PosizioneDiInizioDelTurno) {
    // The start counts from 1 and the position from 0, so the position is (start - 1) modulo the
    // length, brought back to a value from 0 up: 5 gives 4 % 4 = 0, and -1 gives -2, that is 2.
    // Zero is a case apart: it yields position 0 and not the 3 that the formula would give.
    const struct {
        int inizio, lunghezza, posizione;
    } casi[] = {{0, 4, 0},  {1, 4, 0},  {4, 4, 3}, {5, 4, 0}, {8, 4, 3},
                {-1, 4, 2}, {-4, 4, 3}, {-5, 4, 2}};  // any start lands inside the rotation
    for (const auto& c : casi) {
        const std::string d =
            dipendente(ORARIO_TURNI).intero("DIP_INIZIO_TURNO", c.inizio, 5).dati();
        EXPECT_EQ(fnPosizioneInizioTurno(d.data(), 6, c.lunghezza), c.posizione) << c.inizio;
    }
}

TEST_F(CalendarioLavoratore, AssuntoNelMeseIlTurnoTornaIndietro) {
    // Hired on Monday 10 June: the 10th and the 9th both take the month's position 0.
    const std::string assunto = dipendente(ORARIO_TURNI)
                                    .intero("DIP_INIZIO_TURNO", 1, 5)
                                    .data("DIP_DATA_ASSUNZIONE", 2024, 6, 10)
                                    .dati();
    std::string griglia(pds::testo(calendario(1, 2024, 1), ca::CA_GRIGLIA, 5));
    // The cell of 1 June in the month's grid, found from its weekday. Day g is at prima + g - 1,
    // so the range passed below ends at prima + 29, the 30th, with both ends included.
    const int prima = core::giornoSettimana(giorno(2024, 6, 1)) - 1;
    sbApplicaTurnoOrario(assunto.data(), griglia.data(), 2024, 6, prima, prima + 29);
    const auto cella = [&](int g) { return griglia[static_cast<std::size_t>(prima + g - 1)]; };
    // Before the hiring day the rotation runs backwards from position 0 on the 9th: the 8th has 3,
    // the 7th has 2 and the 6th has 1. This gives L, K for the rest day, S for a Saturday without
    // hours and Y for a worked Sunday.
    EXPECT_EQ(std::string({cella(6), cella(7), cella(8), cella(9)}), "LKSY");
    // From the hiring day the positions run forwards, 0, 1, 2, 3, and not from the 1st of the
    // month: counted from there, the 10th would have position 9 % 4 = 1 and the 11th would be the
    // rest day.
    EXPECT_EQ(std::string({cella(10), cella(11), cella(12), cella(13)}), "LLKZ");
    // Hired after the month: nothing changes.
    const std::string futuro = dipendente(ORARIO_TURNI)
                                   .intero("DIP_INIZIO_TURNO", 1, 5)
                                   .data("DIP_DATA_ASSUNZIONE", 2024, 7, 1)
                                   .dati();
    // A fresh grid is needed, since the call above has already changed the other one in place.
    std::string intatta(pds::testo(calendario(1, 2024, 1), ca::CA_GRIGLIA, 5));
    const std::string prima_ = intatta;
    sbApplicaTurnoOrario(futuro.data(), intatta.data(), 2024, 6, prima, prima + 29);
    EXPECT_EQ(intatta, prima_);
}

TEST_F(CalendarioLavoratore, GiornoSegnatoDelTurno) {
    // A type-3 worker past the hours threshold on a rotation of 60 days over a five-day calendar:
    // the record marks the rest days of the first 52 only, the bytes after the marks are not
    // rotation days even when they hold an 'S'.
    constexpr int ORARIO_LUNGO = 60;
    CostruttoreRecord orario("orari");
    orario.testo("OR_TIPO", "A")
        .intero("OR_CODICE", ORARIO_LUNGO)
        .intero("OR_CALENDARIO", ORARIO_LUNGO)
        .intero("OR_LUNGHEZZA_TURNO", 60)
        .testo("OR_RIPOSO", "S", 2)
        .testo("OR_RIPOSO", "S", 51);
    std::string r = orario.dati();
    // Fills the gap between the last rest mark and the next field with the same letter 'S'. A
    // lookup that ran past the 52 marks would read one of these bytes and answer 1, where the
    // cases for days 53 and 59 expect 0.
    std::fill(pds::posto(r, pds::orari::OR_RIPOSO, pds::orari::OR_RIPOSO.ripetizioni - 1) + 1,
              pds::posto(r, pds::orari::OR_FESTIVO_LAVORATO), 'S');
    aggiungiRecord(ORARI, r);
    aggiungiRecord(CALENDA, calendario(ORARIO_LUNGO, 2024, 1));
    const std::string bustaPiena =
        busta(2024, DIPENDENTE, 6, 'B').testo("BU_PART_TIME", "F").dati();
    // The rotation day is (start - 1 + day - 1) modulo 60, counted from 0. Start 3 on day 1 gives
    // 2, which is marked; start 58 on day 3 gives 59, past the marks; start 60 on day 4 gives 62,
    // which wraps to 2. Start 0 answers 0 whatever the day's mark.
    const struct {
        int inizio, giorno, segnato;
    } casi[] = {
        {3, 1, 1},  {2, 1, 0},   // rotation day 2 is a rest day, day 1 is not
        {1, 52, 1},              // the last day the record marks
        {54, 1, 0}, {58, 3, 0},  // days 53 and 59: past the marks
        {60, 4, 1},              // day 62 wraps to day 2
        {0, 1, 0},               // no rotation start in the month
    };
    for (const auto& c : casi) {
        const std::string d = dipendente(ORARIO_LUNGO)
                                  .testo("DIP_CLASSE_ORARIO", "3")
                                  .testo("DIP_MODO_RIPROPORZIONE", "S")
                                  .decimale("DIP_ORE_MENSILI", "23")
                                  .testo("DIP_TIPO_PART_TIME", "R")
                                  .intero("DIP_INIZIO_TURNO", c.inizio, 5)
                                  .dati();
        EXPECT_EQ(fnGiornoTurnoSegnato(AZIENDA, d.data(), bustaPiena.data(), 2024, 6, c.giorno),
                  c.segnato)
            << c.inizio << " " << c.giorno;
    }
}

TEST_F(CalendarioLavoratore, OreDelGiorno) {
    aggiungiRecord(ORARI, orarioSettimanale(60, 2, {"8", "8", "8", "8", "8"}, "4"));
    aggiungiRecord("/usr/pag/0001/pres", CostruttoreRecord("pres")
                                             .testo("PR_TIPO", "A")
                                             .intero("PR_ANNO", 2024)
                                             .intero("PR_MESE", 6)
                                             .intero("PR_GIORNO", 5)
                                             .intero("PR_DIPENDENTE", DIPENDENTE)
                                             .decimale("PR_ORE", "7.5")
                                             .dati());
    // A record for the 6th with no hours set, to tell a day whose attendance is empty from a day
    // without attendance.
    aggiungiRecord("/usr/pag/0001/pres", CostruttoreRecord("pres")
                                             .testo("PR_TIPO", "A")
                                             .intero("PR_ANNO", 2024)
                                             .intero("PR_MESE", 6)
                                             .intero("PR_GIORNO", 6)
                                             .intero("PR_DIPENDENTE", DIPENDENTE)
                                             .dati());
    // A result of 1 means that an attendance record was found, and its hours then win over the
    // timetable's 8: 7.5 on the 5th, and 0 on the 6th although that is a Thursday. Without a
    // record the result is 0; Saturday the 8th then takes the extra-day hours if its calendar
    // works it, and Friday the 7th gives 0 hours.
    const struct {
        int orario, g, esito;
        const char* ore;
    } casi[] = {
        {ORARIO_SETTIMANALE, 5, 1, "7.5"},  // the attendance
        {ORARIO_SETTIMANALE, 6, 1, "0"},
        {ORARIO_SETTIMANALE, 8, 0, "0"},  // a Saturday of the five-day calendar
        {60, 8, 0, "4"},                  // a Saturday of the six-day calendar: the extra day
        {60, 7, 0, "0"},
    };
    for (const auto& c : casi) {
        const std::string d = dipendente(c.orario).dati();
        char campo[7];
        EXPECT_EQ(fnOreOrarioGiorno(b.data(), campo, dataSalvata(2024, 6, c.g).data(), par.data(),
                                    azienda.data(), d.data()),
                  c.esito)
            << c.orario << " " << c.g;
        EXPECT_EQ(Dec::carica(campo, 7), dec(c.ore)) << c.orario << " " << c.g;
    }
    // Unlike the function above, this one asks for hours and not for a mere record: the empty
    // record of the 6th counts the same as the missing one of the 7th. Company 2 has no attendance
    // archive, which gives a message and the answer 0.
    EXPECT_EQ(fnPresenzaConOre(-1, -1, AZIENDA, DIPENDENTE, dataSalvata(2024, 6, 5).data()), 1);
    EXPECT_EQ(fnPresenzaConOre(-1, -1, AZIENDA, DIPENDENTE, dataSalvata(2024, 6, 6).data()), 0);
    EXPECT_EQ(fnPresenzaConOre(-1, -1, AZIENDA, DIPENDENTE, dataSalvata(2024, 6, 7).data()), 0);
    prompt.atteso(GenereMessaggio::Errore, "Errore <2> in apertura archivio: pres");
    EXPECT_EQ(fnPresenzaConOre(-1, -1, 2, DIPENDENTE, dataSalvata(2024, 6, 5).data()), 0);
}

TEST_F(CalendarioLavoratore, GiorniLavorativiDelPeriodo) {
    azienda = ditta('N');  // hours from the payslip's daily hours
    const std::string otto =
        busta(2024, DIPENDENTE, 6, 'B').decimale("BU_ORE_GIORNALIERE", "8").dati();
    const std::string cessato = busta(2024, DIPENDENTE, 6, 'B')
                                    .decimale("BU_ORE_GIORNALIERE", "8")
                                    .data("BU_DATA_CESSAZIONE", 2024, 6, 14)
                                    .dati();
    // Without timetables the master's code is the calendar's: the five-day calendar 1.
    const std::string cinque = dipendente(1).dati();
    const std::string tipo3 = dipendente(1)
                                  .testo("DIP_CLASSE_ORARIO", "3")
                                  .testo("DIP_MODO_RIPROPORZIONE", "S")
                                  .decimale("DIP_ORE_MENSILI", "30")
                                  .dati();
    // June 2024 has 20 weekdays, 5 Saturdays and 5 Sundays. Without the patron saint 19 days
    // remain, and 19 * 8 = 152. Ending on the 14th leaves two weeks of five days, 80 hours. For
    // the type-3 worker all but the Sundays count: 19 + 5 Saturdays + the 24th = 25, or 200 hours.
    const struct {
        const std::string* dipendente;
        const std::string* busta;
        int giorni, sabati;
        const char* ore;
    } casi[] = {
        {&cinque, &otto, 19, 0, "152"},    // the patron saint is a holiday
        {&cinque, &cessato, 10, 0, "80"},  // not after the relationship's end
        {&tipo3, &otto, 25, 5, "200"},     // Saturdays and holidays count
    };
    for (const auto& c : casi) {
        // The counters and the hours field are set to zero before each call, so that a case begins
        // with nothing left by the previous one.
        int giorni = 0, sabati = 0;
        char campo[7];
        Dec{}.salva(campo, 7);
        sbContaGiorniCalendario(azienda.data(), par.data(), c.dipendente->data(), c.busta->data(),
                                &giorni, &sabati, dataSalvata(2024, 6, 1).data(),
                                dataSalvata(2024, 6, 30).data(), campo, nullptr, nullptr);
        EXPECT_EQ(giorni, c.giorni) << c.ore;
        EXPECT_EQ(sabati, c.sabati) << c.ore;
        EXPECT_EQ(Dec::carica(campo, 7), dec(c.ore));
    }
    // A string given is built once and then read as it stands.
    std::string s(LUNGHEZZA_CLASSI_GIORNO, '?');
    // The flag belongs to the string: 0 asks for a build, and the function sets it to 1 once the
    // string is filled. Callers must keep the two together, and must clear the flag to use the
    // string for other records.
    int flag = 0, giorni = 0;
    sbContaGiorniCalendario(azienda.data(), par.data(), dip.data(), otto.data(), &giorni, nullptr,
                            dataSalvata(2024, 6, 3).data(), dataSalvata(2024, 6, 7).data(), nullptr,
                            &flag, s.data());
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(giorni, 5);
    // Marks Monday 3 June as a Sunday by hand. The count falls from 5 to 4, which it could not do
    // if the string were built again from the calendar.
    s[static_cast<std::size_t>(fnGiorniDaInizioPeriodo(par.data(), 6, 2024) + 3)] = 'D';
    giorni = 0;
    sbContaGiorniCalendario(azienda.data(), par.data(), dip.data(), otto.data(), &giorni, nullptr,
                            dataSalvata(2024, 6, 3).data(), dataSalvata(2024, 6, 7).data(), nullptr,
                            &flag, s.data());
    EXPECT_EQ(giorni, 4);
}

TEST_F(CalendarioLavoratore, PagaGiornalieraDellUltimaBustaBase) {
    // Two base payslips of the same month with different pay, so the results show which is used:
    // 90 a day and 12 an hour come from number 1, the later one.
    for (int numero : {0, 1})
        aggiungiRecord("/usr/pag/0001/buste",
                       busta(2024, DIPENDENTE, 6, 'B', numero)
                           .decimale("BU_PAGA_GIORNALIERA", numero == 0 ? "80" : "90")
                           .decimale("BU_PAGA_ORARIA", numero == 0 ? "10" : "12")
                           .decimale("BU_ORE_GIORNALIERE", "8")
                           .dati());
    const std::string orario =
        dipendente(ORARIO_SETTIMANALE).testo("DIP_CLASSE_ORARIO", "1").dati();
    // The daily amount is either the stored daily pay, 90, or the hourly pay times the daily
    // hours, 12 * 8 = 96. With a blank letter the master decides, and timetable class 1 gives the
    // hourly way; 'H' and 'G' override it in either direction.
    const struct {
        const std::string* dipendente;
        char esposizione;
        const char* paga;
    } casi[] = {{&dip, ' ', "90"}, {&dip, 'H', "96"}, {&orario, ' ', "96"}, {&orario, 'G', "90"}};
    for (const auto& c : casi) {
        char paga[7], oreGiorno[7];
        EXPECT_EQ(fnPagaGiornalieraMese(c.dipendente->data(), b.data(), 2024, 6, paga,
                                        c.esposizione, oreGiorno),
                  0);
        EXPECT_EQ(Dec::carica(paga, 7), dec(c.paga)) << c.esposizione;
        EXPECT_EQ(Dec::carica(oreGiorno, 7), dec("8"));
    }
    char paga[7];
    dec("1").salva(paga, 7);
    // A month without payslips is no failure: the result is 0, and the pay keeps the value the
    // caller put there. The result alone does not tell that a pay was found.
    EXPECT_EQ(fnPagaGiornalieraMese(dip.data(), b.data(), 2024, 7, paga, ' ', nullptr), 0);
    EXPECT_EQ(Dec::carica(paga, 7), dec("1"));  // no payslip of the month
}

TEST_F(CalendarioLavoratore, OreDelMeseDaOrarioECalendario) {
    std::string opzioni(512, ' ');
    const std::string periodo = busta(2024, DIPENDENTE, 6, 'B')
                                    .data("BU_PERIODO_INIZIO", 2024, 6, 1)
                                    .data("BU_PERIODO_FINE", 2024, 6, 30)
                                    .dati();
    // Wednesday has no hours of its own in this timetable, and the patron saint is moved to a
    // Wednesday below. Only the extra-day hours, 6, can then account for the holiday's share.
    aggiungiRecord(ORARI, orarioSettimanale(70, 1, {"8", "8", "0", "8", "8"}, "6"));
    // The expected values are hundredths of an hour: 19 days of 8 hours are 152, written 15200,
    // and the paid holiday makes 160. The limit, when switched on, brings 160 down to the 150
    // full-time hours. Timetable 70 has 16 days of 8 hours outside its four Wednesdays, 128, plus
    // 6 for the holiday: 134.
    const struct {
        int orario;
        char festiviPagati, tetto;
        const char* oreTempoPieno;
        int atteso;
    } casi[] = {
        {ORARIO_SETTIMANALE, ' ', ' ', "0", 15200},  // 19 days of 8 hours
        {ORARIO_SETTIMANALE, 'S', ' ', "0", 16000},  // the patron saint paid with its hours
        {ORARIO_SETTIMANALE, 'S', 'S', "150", 15000},
        {70, 'S', ' ', "0", 13400},        // no hours on Wednesdays; the holiday's extra day
        {ORARIO_TURNI, ' ', ' ', "0", 0},  // a rotation without start gives no hours
    };
    for (const auto& c : casi) {
        azienda = ditta('S', 6, 19);  // the patron saint on Wednesday 19 June
        *pds::posto(opzioni.data(), pds::tabe::TE_FESTIVI_SENZA_ORE) = c.festiviPagati;
        *pds::posto(opzioni.data(), pds::tabe::TE_TETTO_ORE_MESE) = c.tetto;
        const std::string d =
            dipendente(c.orario).decimale("DIP_ORE_TEMPO_PIENO", c.oreTempoPieno).dati();
        char campo[7];
        Dec{}.salva(campo, 7);
        EXPECT_EQ(fnOreMeseDipendente(par.data(), azienda.data(), d.data(), periodo.data(), 6, 2024,
                                      campo, 0, opzioni.data()),
                  0);
        EXPECT_EQ(Dec::carica(campo, 7), Dec::daIntero(c.atteso)) << c.orario << c.festiviPagati;
    }
    char campo[7];
    dec("5").salva(campo, 7);
    // A payslip of type 'A' and not 'B': the call succeeds but adds nothing and leaves the 5
    // already in the field.
    const std::string aggiuntiva = busta(2024, DIPENDENTE, 6, 'A').dati();
    EXPECT_EQ(fnOreMeseDipendente(par.data(), azienda.data(), dip.data(), aggiuntiva.data(), 6,
                                  2024, campo, 0, opzioni.data()),
              0);
    EXPECT_EQ(Dec::carica(campo, 7), dec("5"));
}

// The worker's pay records of June 2024 with credited-event week counts.
class SettimaneAccreditate : public FixturePaghe {
  protected:
    testing::PromptScriptato prompt;
    const std::string par = parametri(2024, 6);
    const std::string dip = CostruttoreRecord("dip")
                                .testo("DIP_CONTRATTO", "AB")
                                .testo("DIP_LIVELLO", "1")
                                .decimale("DIP_ORE_GIORNALIERE", "2")
                                .dati();
    const std::string b = busta(2024, DIPENDENTE, 6, 'B').dati();

    void SetUp() override {
        FixturePaghe::SetUp();
        creaArchivio("tele_r", "/usr/lav/0001/tele_r");
        creaArchivio("tabco", "/usr/pag/base/tabco");
    }

    // The worker's records share this key and differ in the type: "DC" is the one passed to the
    // function, while "RC" and "RP" hold the counts to divide.
    static CostruttoreRecord registro(const char* tipo) {
        CostruttoreRecord r("tele_r");
        r.testo("TR_TIPO", tipo)
            .intero("TR_MESE", 6)
            .intero("TR_ANNO", 2024)
            .testo("TR_POSIZIONE", "1234567890")
            .testo("TR_LAVORATORE", "RSSMRA80A01H501U")
            .intero("TR_PROGRESSIVO", 1)
            .intero("TR_PROGRESSIVO_2", 1);
        return r;
    }

    // Adds the contract record for the master's contract "AB" and level "1". Its weekly hours are
    // the divisor. It is kept out of SetUp so that a test can run without it.
    void divisore(const char* ore) {
        aggiungiRecord("/usr/pag/base/tabco", CostruttoreRecord("tabco")
                                                  .testo("TC_TIPO", "1")
                                                  .testo("TC_CONTRATTO", "AB")
                                                  .testo("TC_LIVELLO", "1")
                                                  .decimale("TC_ORE_SETTIMANALI", ore)
                                                  .dati());
    }

    std::string leggi(const char* tipo) {
        // The fresh record supplies the key for the exact read and is then overwritten by the
        // stored one, so what is returned is what the archive holds at that moment.
        std::string r = registro(tipo).dati();
        isam::ArchivioAperto a("/usr/lav/0001/tele_r", 'r', 'm');
        EXPECT_EQ(a.leggiEsatto(std::span<char>(r.data(), r.size())), 0);
        return r;
    }

    static int conteggio(const std::string& r, int k) {
        // Index 0 reads the count that the tests write as TRACCSET1, index 1 the one written as
        // TRACCSET2; the mark with the same index belongs to it.
        return pds::intero(r, pds::tele_r::TR_EVENTO_NUMERO, k);
    }
    static char marca(const std::string& r, int k) {
        return pds::lettera(r, pds::tele_r::TR_MARCA_ACCREDITO, k);
    }
};

TEST_F(SettimaneAccreditate, DivideIConteggiSegnati) {
    // With divisor 5 the marked 250 becomes 50 and the marked 100 becomes 20. The 300 has no mark
    // and stays.
    divisore("5");
    aggiungiRecord("/usr/lav/0001/tele_r", registro("RC")
                                               .intero("TRACCSET1", 250)
                                               .testo("TR_MARCA_ACCREDITO", "X", 0)
                                               .intero("TRACCSET2", 300)
                                               .dati());
    aggiungiRecord(
        "/usr/lav/0001/tele_r",
        registro("RP").intero("TRACCSET1", 100).testo("TR_MARCA_ACCREDITO", "X", 0).dati());
    const std::string lavoratore = registro("DC").dati();
    EXPECT_EQ(sbRiproporzionaSettimaneAccreditate(par.data(), nullptr, lavoratore.data(), b.data(),
                                                  dip.data(), nullptr),
              0);
    const std::string rc = leggi("RC");
    EXPECT_EQ(conteggio(rc, 0), 50);
    // Dividing also blanks the mark. That is what makes the function repeatable: without it the
    // second pass below would turn 50 into 10.
    EXPECT_EQ(marca(rc, 0), ' ');
    EXPECT_EQ(conteggio(rc, 1), 300);
    const std::string rp = leggi("RP");
    EXPECT_EQ(conteggio(rp, 0), 20);
    // Divided once: a second pass leaves the counts.
    EXPECT_EQ(sbRiproporzionaSettimaneAccreditate(par.data(), nullptr, lavoratore.data(), b.data(),
                                                  dip.data(), nullptr),
              0);
    EXPECT_EQ(conteggio(leggi("RC"), 0), 50);
}

TEST_F(SettimaneAccreditate, SenzaDivisoreIConteggiRestano) {
    const std::string segnato =
        registro("RC").intero("TRACCSET1", 250).testo("TR_MARCA_ACCREDITO", "X", 0).dati();
    aggiungiRecord("/usr/lav/0001/tele_r", segnato);
    const std::string lavoratore = registro("DC").dati();
    // No contract record: nothing is done.
    EXPECT_EQ(sbRiproporzionaSettimaneAccreditate(par.data(), nullptr, lavoratore.data(), b.data(),
                                                  dip.data(), nullptr),
              0);
    // The whole record is compared, not just the count, so any rewriting of it would show.
    EXPECT_EQ(leggi("RC"), segnato);
    // A contract without a divisor keeps the count and its mark.
    divisore("0");
    EXPECT_EQ(sbRiproporzionaSettimaneAccreditate(par.data(), nullptr, lavoratore.data(), b.data(),
                                                  dip.data(), nullptr),
              0);
    EXPECT_EQ(conteggio(leggi("RC"), 0), 250);
    EXPECT_EQ(marca(leggi("RC"), 0), 'X');
}

TEST_F(SettimaneAccreditate, SenzaArchivioErrore) {
    // The contract is in place, so the failure can come from nothing but the folder of company 2,
    // which has no tele_r. Unlike the missing contract, this returns 1.
    divisore("5");
    const std::string altra = parametri(2024, 6);
    std::string par2 = altra;
    pds::setIntero(par2.data(), pds::parametri::PAR_AZIENDA, 2);
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: tele_r");
    const std::string lavoratore = registro("DC").dati();
    EXPECT_EQ(sbRiproporzionaSettimaneAccreditate(par2.data(), nullptr, lavoratore.data(), b.data(),
                                                  dip.data(), nullptr),
              1);
}

TEST_F(SettimaneAccreditate, RigaDiLavoroADomicilio) {
    // The source needs just the leading key fields: year, employee and DO_11, which select the
    // row.
    std::string origine(16, '\0');
    pds::setIntero(origine.data(), pds::domi::DO_ANNO, 2024);
    pds::setIntero(origine.data(), pds::domi::DO_DIPENDENTE, DIPENDENTE);
    pds::setIntero(origine.data(), pds::domi::DO_11, 3);
    std::vector<char> letta(512, 0);
    prompt.atteso(GenereMessaggio::Errore, "Errore <2> in apertura archivio: domi");
    EXPECT_EQ(fnLeggiDomi(origine.data(), letta.data()), 1);
    creaArchivio("domi", "/usr/pag/0001/domi");
    // An archive without the row gives the same 1 as a missing archive, but no message.
    EXPECT_EQ(fnLeggiDomi(origine.data(), letta.data()), 1);
    aggiungiRecord("/usr/pag/0001/domi", CostruttoreRecord("domi")
                                             .testo("DO_TIPO", "A")
                                             .intero("DO_ANNO", 2024)
                                             .intero("DO_DIPENDENTE", DIPENDENTE)
                                             .intero("DO_11", 3)
                                             .data("DO_INIZIO_PERIODO", 2024, 6, 3)
                                             .dati());
    EXPECT_EQ(fnLeggiDomi(origine.data(), letta.data()), 0);
    EXPECT_EQ(pds::data(letta.data(), pds::domi::DO_INIZIO_PERIODO), giorno(2024, 6, 3));
}

// While a payslip is declared, the classes built once serve the later calls with the same
// records, and a call with another record has its own.
TEST_F(CalendarioLavoratore, ClassiTenuteFinoAUnAltroRecord) {
    // Same employee and month, but payslip number 1: enough to be another record.
    const std::string altraBusta = busta(2024, DIPENDENTE, 6, 'B', 1).dati();
    const auto leggi = [&](const std::string& bustaLetta) {
        std::string s(LUNGHEZZA_CLASSI_GIORNO, '?');
        EXPECT_EQ(fnLeggiCalendarioDipendente(dip.data(), azienda.data(), par.data(),
                                              bustaLetta.data(), s.data(), nullptr),
                  0);
        return s;
    };
    const std::string prima = leggi(b);
    EXPECT_EQ(classe(prima, 2023, 7, 1), 'S');  // the default calendar of 2023
    // Classes are kept while this object lives. The reading before it serves as the reference,
    // built with nothing kept.
    MemoriaClassiGiorno memoria;
    EXPECT_EQ(leggi(b), prima);
    // The calendar of 2023 works on Saturdays from now on: the same records are not read again.
    aggiungiRecord(CALENDA, calendario(1, 2023, 2));
    EXPECT_EQ(leggi(b), prima);
    // Another payslip is built from the archives, and so is the first one after it.
    EXPECT_EQ(classe(leggi(altraBusta), 2023, 7, 1), 'L');
    // Reading the other payslip took the place of the first one's classes, since one set is kept
    // at a time. Coming back to the first builds again and sees the new calendar.
    const std::string dopo = leggi(b);
    EXPECT_EQ(classe(dopo, 2023, 7, 1), 'L');
    EXPECT_EQ(classe(dopo, 2024, 6, 24), 'F');
}

// The kept classes serve only the very records they were built from: one byte changed at either
// end of any of the four (employee master, company, run parameters, payslip) has them built
// again, from the calendars as they stand by then.
TEST_F(CalendarioLavoratore, ClassiRifattePerUnByteDiversoInUnoDeiRecord) {
    // The calendar of 2023 rewritten: Saturdays off (1) or worked (2).
    const auto calendario2023 = [&](int tipo) {
        // Rewrites the record if it is there and adds it the first time. An ASSERT that fails in
        // here leaves the lambda and not the test.
        isam::ArchivioAperto calenda(CALENDA, 'u', 'm');
        ASSERT_TRUE(calenda);
        const std::string r = calendario(1, 2023, tipo);
        if (calenda.riscrivi(r) != 0) {
            ASSERT_EQ(calenda.aggiungi(r), 0);
        }
    };
    std::string records[] = {dip, azienda, par, b};
    // The lengths come from the record layouts, because the end that matters is that of the
    // layout; the strings may be longer.
    const std::size_t lunghezze[] = {static_cast<std::size_t>(pds::dip::tracciato.lunghezza),
                                     static_cast<std::size_t>(pds::ditte::tracciato.lunghezza),
                                     static_cast<std::size_t>(pds::parametri::tracciato.lunghezza),
                                     static_cast<std::size_t>(pds::buste::tracciato.lunghezza)};
    // Expects the four records in the order employee, company, parameters, payslip, and returns
    // the class of Saturday 1 July 2023: 'S' or 'L' tells which calendar the classes were built
    // from.
    const auto sabato = [&](const std::string* r) {
        std::string s(LUNGHEZZA_CLASSI_GIORNO, '?');
        EXPECT_EQ(fnLeggiCalendarioDipendente(r[0].data(), r[1].data(), r[2].data(), r[3].data(),
                                              s.data(), nullptr),
                  0);
        return classe(s, 2023, 7, 1);
    };
    MemoriaClassiGiorno memoria;
    int tipo = 1;
    calendario2023(tipo);
    for (int i = 0; i < 4; ++i) {
        // Ensures that the last byte changed below lies inside the string.
        ASSERT_GE(records[i].size(), lunghezze[i]);
        for (const std::size_t posizione : {std::size_t{0}, lunghezze[i] - 1}) {
            const char tenuto = sabato(records);
            // Switches between 1 and 2. In the first round the classes are built with type 1, 'S';
            // the calendar then becomes type 2, the same records still give 'S', and the copy with
            // one byte changed gives 'L'. The next round starts from the original records, which
            // differ from the changed copy and so are built afresh.
            tipo = 3 - tipo;
            calendario2023(tipo);
            EXPECT_EQ(sabato(records), tenuto) << "record " << i << ", byte " << posizione;
            std::string altri[4] = {records[0], records[1], records[2], records[3]};
            // Flipping the lowest bit gives a different byte whatever its value was, which writing
            // a fixed letter would not ensure.
            altri[i][posizione] = static_cast<char>(altri[i][posizione] ^ 0x01);
            EXPECT_EQ(sabato(altri), tipo == 1 ? 'S' : 'L')
                << "record " << i << ", byte " << posizione;
        }
    }
}

// Classes whose build showed a message are built again, message and all, at every call.
TEST_F(SenzaArchivi, ClassiConMessaggioRifatteAOgniChiamata) {
    // This fixture does not set the depth itself, so the one-year window has to be asked for here.
    ProfonditaStorico profondita{1};
    creaArchivio("calenda", CALENDA);
    aggiungiRecord(CALENDA, calendario(1, 2023, 1));
    aggiungiRecord(CALENDA, calendario(1, 2024, 1));
    const std::string par = parametri(2024, 6);
    const std::string azienda =
        CostruttoreRecord("ditte").testo("DT_CONTRIBUTI_ENTI_BASE_PROPRIA", "S").dati();
    const std::string dip = CostruttoreRecord("dip")
                                .intero("DIP_NUMERO", DIPENDENTE)
                                .intero("DIP_ANNO", 2024)
                                .intero("DIP_CODICE_ORARIO", ORARIO_SETTIMANALE)
                                .dati();
    const std::string b = busta(2024, DIPENDENTE, 6, 'B').dati();
    // Each build shows the missing timetables twice: for the timetable's calendar and for the
    // calendar of the payslip's month, which the timetable's code does not name.
    const char* testo = "Errore <2> in apertura archivio: /usr/pag/base/orari";
    // Two builds with two messages each. If the classes of the first call were kept, the second
    // would show nothing and two of the four would go unused.
    for (int volta = 0; volta < 4; ++volta)
        prompt.atteso(GenereMessaggio::Errore, testo);
    MemoriaClassiGiorno memoria;
    std::string prima(LUNGHEZZA_CLASSI_GIORNO, '?'), seconda(LUNGHEZZA_CLASSI_GIORNO, '?');
    EXPECT_EQ(fnLeggiCalendarioDipendente(dip.data(), azienda.data(), par.data(), b.data(),
                                          prima.data(), nullptr),
              0);
    EXPECT_EQ(fnLeggiCalendarioDipendente(dip.data(), azienda.data(), par.data(), b.data(),
                                          seconda.data(), nullptr),
              0);
    EXPECT_EQ(seconda, prima);
}

}  // namespace
}  // namespace kal::filing
