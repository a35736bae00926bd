/*
 * Checks how the coverage character of a June 2024 week is decided: from CIG hours against other
 * hours, for weeks of leave alone, and for weeks without work. The base fixture fills the event
 * and pay item archives, so that a slot of an attendance day leads through its event number to a
 * pay item with a class and a code. Tests write days with presenza or settimanaDi, and the leave
 * tests also set kind bits in a table of event rows; small wrappers then call the function under
 * test. Attendance stays in the archive between calls, so loops that write it create the archive
 * anew for each case.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "filing_engine/calendar/calendario_cig_settimane.hpp"
#include "filing_engine/calendar/classe_evento_causale.hpp"
#include "filing_engine/calendar/copertura_permessi.hpp"
#include "filing_engine/calendar/copertura_presenze.hpp"
#include "filing_engine/calendar/settimana_senza_lavoro.hpp"
#include "filing_engine/calendar/tabella_settimana.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using core::Dec;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;

constexpr int DIPENDENTE = 5;
// Events of the attendance sheet and the pay items they name.
constexpr int CIG = 30, MALATTIA = 31, FERIE = 32, PRESENTE = 33, CONGEDO = 34, FESTA = 35,
              RETRIBUITO = 36, CONGEDO_ALTRO = 37;
// Each of these numbers is stored both as EV_CAUSALE of an event and as CA_CODICE of a pay item;
// the two must agree for the event to reach its item.
constexpr int VOCE_CIGOR1 = 601, VOCE_FERIE = 701, VOCE_FESTA = 702, VOCE_S123 = 801,
              VOCE_RETRIBUITA = 703, VOCE_S124 = 802;

// One event slot of an attendance day. The hours are decimal text, converted when the record is
// written, and the mark stays at three blanks unless a case needs one, as the holiday test does.
struct Slot {
    int evento;
    const char* ore;
    const char* marca = "   ";
};

// The week of Sunday 9 to Saturday 15 June 2024 in the attendance sheet of the company's
// worker, with CIG, sickness, holiday, leave and present events.
class CoperturePresenze : public FixturePaghe {
  protected:
    // The base fixture is set up first, then the three archives are created, because the records
    // below are added to archives that must already exist.
    void SetUp() override {
        FixturePaghe::SetUp();
        creaArchivio("pres", "/usr/pag/0001/pres");
        creaArchivio("eventi", "/usr/pag/base/eventi");
        creaArchivio("causa", "/usr/pag/base/causa");
        struct Evento {
            int codice;
            const char* marca;
            const char* genere;
            int voce;
        };
        // PRESENTE is the one event of kind "P"; the others are absences of kind "A". A pay item
        // of 0, as for sickness and presence, means that no item is added for the event.
        for (const Evento& e :
             {Evento{CIG, "CIG", "A", VOCE_CIGOR1}, Evento{MALATTIA, "MAL", "A", 0},
              Evento{FERIE, "FER", "A", VOCE_FERIE}, Evento{PRESENTE, "PRE", "P", 0},
              Evento{CONGEDO, "CON", "A", VOCE_S123}, Evento{CONGEDO_ALTRO, "CON", "A", VOCE_S124},
              Evento{FESTA, "FES", "A", VOCE_FESTA},
              Evento{RETRIBUITO, "RET", "A", VOCE_RETRIBUITA}}) {
            std::string r = CostruttoreRecord("eventi")
                                .testo("EV_TIPO", "A")
                                .intero("EV_CODICE", e.codice)
                                .testo("EV_MARCA", e.marca)
                                .testo("EV_GENERE", e.genere)
                                .intero("EV_CAUSALE", e.voce)
                                .testo("EV_PAGATO_AZIENDA", e.codice == RETRIBUITO ? "S" : " ")
                                .dati();
            // Of these events just FESTA carries the holiday flag, which the holiday test combines
            // with the "FES" mark on the slot.
            if (e.codice == FESTA) pds::setTesto(r.data(), pds::eventi::EV_FESTIVITA, "S");
            aggiungiRecord("/usr/pag/base/eventi", r);
        }
        struct Voce {
            int codice;
            const char* classe;
            const char* codiceDenuncia;
        };
        // S123 and S124 share the class CONOR4, and their events share the mark CON, so the
        // declaration code is what tells the two leaves apart.
        for (const Voce& v :
             {Voce{VOCE_CIGOR1, "CIGOR1", "    "}, Voce{VOCE_FERIE, "FERIE ", "    "},
              Voce{VOCE_FESTA, "FESTIV", "    "}, Voce{VOCE_S123, "CONOR4", "S123"},
              Voce{VOCE_S124, "CONOR4", "S124"}, Voce{VOCE_RETRIBUITA, "ALTRE ", "L001"}})
            aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                      .testo("CA_TIPO", " ")
                                                      .intero("CA_CODICE", v.codice)
                                                      .testo("CA_CLASSE", v.classe)
                                                      .testo("CA_CODICE_DM10", v.codiceDenuncia)
                                                      .dati());
        // Friday 14 June, the last weekday of week 24, packed into four bytes. A test on another
        // week must store a day of that week here.
        core::salvaInt32(data, giorno(2024, 6, 14));
    }

    // Writes one June day for the worker: ore are the day's own hours, while each slot adds event
    // hours beside them. Month and year are fixed, so a day of another month has to be built by
    // hand.
    static void presenza(int g, const char* ore, std::initializer_list<Slot> slot = {}) {
        std::string r = CostruttoreRecord("pres")
                            .testo("PR_TIPO", "A")
                            .intero("PR_ANNO", 2024)
                            .intero("PR_MESE", 6)
                            .intero("PR_GIORNO", g)
                            .intero("PR_DIPENDENTE", DIPENDENTE)
                            .decimale("PR_ORE", ore)
                            .dati();
        // Hours, event number and mark of a slot are parallel fields and must share the index k.
        // Slots not listed keep what the record builder put there.
        int k = 0;
        for (const Slot& s : slot) {
            pds::setDec(r.data(), pds::pres::PR_ORE_EVENTO, testing::dec(s.ore), k);
            pds::setIntero(r.data(), pds::pres::PR_EVENTO, s.evento, k);
            pds::setTesto(r.data(), pds::pres::PR_MARCA_EVENTO, s.marca, k);
            ++k;
        }
        aggiungiRecord("/usr/pag/0001/pres", r);
    }
    // Monday to Friday alike.
    static void settimanaDi(const char* ore, std::initializer_list<Slot> slot = {}) {
        // The 10th is a Monday and the 14th a Friday; Sunday 9 and Saturday 15 get no attendance
        // record at all.
        for (int g = 10; g <= 14; ++g)
            presenza(g, ore, slot);
    }

    // Works on a local copy, which the tested function may overwrite or leave alone. Starting from
    // '?', which is no coverage value, makes an untouched result visible.
    char daPresenze(char iniziale) {
        char c = iniziale;
        sbCoperturaSettimanaDaPresenze(&c, record.data(), busta.data(), SETTIMANA, 0, 0, data);
        return c;
    }

    static constexpr int SETTIMANA = 24;  // 9 to 15 June 2024
    std::string busta = FixturePaghe::busta(2024, DIPENDENTE, 6, 'B')
                            .data("BU_PERIODO_INIZIO", 2024, 6, 1)
                            .data("BU_PERIODO_FINE", 2024, 6, 30)
                            .dati();
    // The first two bytes are the record type. The leave tests overwrite them with "RP" for a
    // previous month.
    std::string record = "RC" + std::string(2046, ' ');
    char data[4] = {};
};

// Ties the constant 24 to the days written by settimanaDi: if the week numbering moved, this test
// would show it before the coverage tests became confusing.
TEST_F(CoperturePresenze, SettimanaDelNumero) {
    char d1[4], d2[4];
    sbDateSettimana(SETTIMANA, 2024, d1, d2);
    EXPECT_EQ(core::caricaInt32(d1), giorno(2024, 6, 9));
}

// CIG hours alone give '1', CIG with other hours gives '2', and other hours without CIG give 'X'.
// Holiday leave counts as other hours: 4 of CIG and 4 of FERIE give '2', just as 4 worked hours
// would. Without hours, or with sickness beside the CIG, the incoming value survives.
TEST_F(CoperturePresenze, CoperturaDalleOreCigEDalleAltre) {
    struct Caso {
        const char* nome;
        const char* ordinarie;
        std::initializer_list<Slot> slot;
        char attesa;
    };
    const Caso casi[] = {
        {"only CIG hours", "0", {{CIG, "8"}}, '1'},
        {"CIG and worked hours", "4", {{CIG, "4"}}, '2'},
        {"CIG and leave hours", "0", {{CIG, "4"}, {FERIE, "4"}}, '2'},
        {"worked hours only", "8", {}, 'X'},
        {"no hours", "0", {}, '?'},
        {"sickness keeps the coverage", "0", {{CIG, "4"}, {MALATTIA, "4"}}, '?'},
    };
    // Without a new archive the five days of the previous case would still be there beside the new
    // ones.
    for (const Caso& c : casi) {
        creaArchivio("pres", "/usr/pag/0001/pres");
        settimanaDi(c.ordinarie, c.slot);
        EXPECT_EQ(daPresenze('?'), c.attesa) << c.nome;
    }
}

TEST_F(CoperturePresenze, SenzaFoglioPresenzeLaCoperturaResta) {
    EXPECT_EQ(daPresenze('2'), '2');
}

TEST_F(CoperturePresenze, GiorniDelMeseSoltanto) {
    // Week of Sunday 26 May to Saturday 1 June: the May days are not looked at.
    presenza(1, "0", {{CIG, "8"}});
    // Monday 27 May has 8 worked hours. Counted together with the 8 CIG hours of 1 June they would
    // make the week mixed, '2'; the expected '1' shows that they are left out.
    std::string maggio = CostruttoreRecord("pres")
                             .testo("PR_TIPO", "A")
                             .intero("PR_ANNO", 2024)
                             .intero("PR_MESE", 5)
                             .intero("PR_GIORNO", 27)
                             .intero("PR_DIPENDENTE", DIPENDENTE)
                             .decimale("PR_ORE", "8")
                             .dati();
    aggiungiRecord("/usr/pag/0001/pres", maggio);
    core::salvaInt32(data, giorno(2024, 6, 1));
    char c = '?';
    sbCoperturaSettimanaDaPresenze(&c, record.data(), busta.data(), 22, 0, 0, data);
    EXPECT_EQ(c, '1');
}

TEST_F(CoperturePresenze, FestivitaContaSoloNelGiornoDiFesta) {
    // A holiday slot of a paid-holiday event with CIG on the other days: the holiday keeps the
    // day as a holiday, whose hours are other hours.
    presenza(10, "0", {{FESTA, "8", "FES"}});
    for (int g = 11; g <= 14; ++g)
        presenza(g, "0", {{CIG, "8"}});
    // Four days of 8 CIG hours alone would give '1'; the 8 holiday hours of Monday turn the week
    // into a mixed one.
    EXPECT_EQ(daPresenze('?'), '2');
}

// The leave weeks: Covid leave alone (low kind 0x100000) and the category-4 leave S123.
class CoperturaPermessi : public CoperturePresenze {
  protected:
    // The table is a plain array without initial values, so its rows must be reset before a test
    // sets bits in them.
    void SetUp() override {
        CoperturePresenze::SetUp();
        sbAzzeraRigheEventi(tabella, RIGHE_SETTIMANA);
    }
    // 0x100000 is bit 20, the same number as the row; the sickness mark used further down likewise
    // pairs row 14 with bit 14.
    void covid() { tabella[20].tipiBassi = 0x100000; }
    // The category 4 qualifier is optional because S123 is tested both ways: with it the table
    // alone settles the cases, without it the attendance hours are examined.
    void conor(bool categoria4) {
        tabella[46].tipiAlti = TIPO_ALTO_S123;
        if (categoria4) tabella[46].qualificatoriBassi = QUALIFICATORE_CATEGORIA_4;
    }
    // Returns 1 when the week is to be dropped and 0 when it stays, with the coverage changed in
    // place. The type remains in the shared record after the call, so each call passes its own.
    int permessi(const char* tipo, char* copertura, int flag = 0) {
        std::memcpy(record.data(), tipo, 2);
        return fnCoperturaSettimanaPermessi(tabella, record.data(), busta.data(), SETTIMANA,
                                            copertura, data, flag);
    }
    RigaEvento tabella[RIGHE_SETTIMANA];
};

// Starting from '1', a current-month week is dropped with its coverage unchanged, while a
// previous-month week stays with '0'. The flag turns the dropped Covid week into a kept '0' but
// does not alter the S123 result. Starting from '2', both leaves end at 'X'.
TEST_F(CoperturaPermessi, SettimanaDiSoloCongedo) {
    struct Caso {
        const char* nome;
        bool covid;
        const char* tipo;
        char iniziale;
        int flag;
        int esito;
        char attesa;
    };
    const Caso casi[] = {
        {"Covid, no pay, current month: dropped", true, "RC", '1', 0, 1, '1'},
        {"Covid, no pay, previous month: no coverage", true, "RP", '1', 0, 0, '0'},
        {"Covid, no pay, sports worker: no coverage", true, "RC", '1', 1, 0, '0'},
        {"Covid, part pay: full", true, "RC", '2', 0, 0, 'X'},
        {"S123 category 4, no pay: dropped", false, "RC", '1', 0, 1, '1'},
        {"S123 category 4, no pay, sports worker: dropped", false, "RC", '1', 1, 1, '1'},
        {"S123 category 4, previous month: no coverage", false, "RP", '1', 0, 0, '0'},
        {"S123 category 4, part pay: full", false, "RC", '2', 0, 0, 'X'},
    };
    for (const Caso& c : casi) {
        // The table outlives each case; a Covid bit left in row 20 would mix with the S123 cases,
        // which need their leave alone.
        sbAzzeraRigheEventi(tabella, RIGHE_SETTIMANA);
        if (c.covid)
            covid();
        else
            conor(true);
        char copertura = c.iniziale;
        EXPECT_EQ(permessi(c.tipo, &copertura, c.flag), c.esito) << c.nome;
        EXPECT_EQ(copertura, c.attesa) << c.nome;
    }
}

TEST_F(CoperturaPermessi, AltreSettimaneNonCambiano) {
    char copertura = '1';
    EXPECT_EQ(permessi("RC", &copertura), 0);  // no kinds at all
    EXPECT_EQ(copertura, '1');
    covid();
    // Covid leave alone with the same type and coverage answers 1 in the test above, so the 0 here
    // comes from the added sickness.
    tabella[14].tipiBassi = 1u << 14;  // sickness too
    EXPECT_EQ(permessi("RC", &copertura), 0);
    EXPECT_EQ(copertura, '1');
}

// With 8 hours of S123 a day and nothing else, '2' falls to '1'. With 6 hours of S123 and 2 of
// another event it stays '2', even when the other event is S124, of the same class.
TEST_F(CoperturaPermessi, CongedoS123SenzaAltreOreSenzaRetribuzione) {
    conor(false);
    settimanaDi("0", {{CONGEDO, "8"}});
    char copertura = '2';
    EXPECT_EQ(permessi("RC", &copertura), 0);
    EXPECT_EQ(copertura, '1');

    // Worked hours, or the hours of another leave code, keep the week paid.
    for (Slot altro : {Slot{FERIE, "2"}, Slot{CONGEDO_ALTRO, "2"}}) {
        creaArchivio("pres", "/usr/pag/0001/pres");
        settimanaDi("0", {{CONGEDO, "6"}, altro});
        // The first call has lowered the variable to '1', so each round restores the starting
        // value.
        copertura = '2';
        EXPECT_EQ(permessi("RC", &copertura), 0);
        EXPECT_EQ(copertura, '2') << altro.evento;
    }
}

// Weeks without work of a part-time worker coded as fully paid.
class SettimanaSenzaLavoro : public CoperturePresenze {
  protected:
    // A null giornoSolo asks about the whole week, otherwise it points to one packed day. The
    // outcome starts at -1, which no case expects, so a call that never sets it fails.
    int verifica(char* copertura, const char* giornoSolo = nullptr) {
        int esito = -1;
        sbVerificaSettimanaEventiPresenze(AZIENDA, busta.data(), giornoSolo, SETTIMANA, copertura,
                                          &esito);
        return esito;
    }
};

// Slots are read in order: 4 hours of FERIE before 4 of PRESENTE drop the week, but with 0 hours
// of FERIE the decision passes to PRESENTE and the week stays. Only the week with neither hours
// nor events changes coverage, to 'D'.
TEST_F(SettimanaSenzaLavoro, IlPrimoEventoConOreDecideIlGiorno) {
    struct Caso {
        const char* nome;
        const char* ordinarie;
        std::initializer_list<Slot> slot;
        int esito;
        char attesa;
    };
    const Caso casi[] = {
        {"worked hours", "8", {}, 0, 'X'},
        {"unpaid absence only: dropped", "0", {{FERIE, "8"}}, 1, 'X'},
        {"present event", "0", {{PRESENTE, "8"}}, 0, 'X'},
        {"paid event", "0", {{RETRIBUITO, "8"}}, 0, 'X'},
        {"a later present slot is not looked at", "0", {{FERIE, "4"}, {PRESENTE, "4"}}, 1, 'X'},
        {"a slot without hours is passed over", "0", {{FERIE, "0"}, {PRESENTE, "4"}}, 0, 'X'},
        {"no events: no work", "0", {}, 0, 'D'},
    };
    for (const Caso& c : casi) {
        creaArchivio("pres", "/usr/pag/0001/pres");
        settimanaDi(c.ordinarie, c.slot);
        char copertura = 'X';
        EXPECT_EQ(verifica(&copertura), c.esito) << c.nome;
        EXPECT_EQ(copertura, c.attesa) << c.nome;
    }
}

TEST_F(SettimanaSenzaLavoro, UnGiornoSoltanto) {
    presenza(10, "0", {{FERIE, "8"}});
    presenza(11, "8");
    // One variable serves both calls and is checked at the end, since neither the dropped Monday
    // nor the worked Tuesday may alter it.
    char copertura = 'X';
    char lunedi[4], martedi[4];
    core::salvaInt32(lunedi, giorno(2024, 6, 10));
    core::salvaInt32(martedi, giorno(2024, 6, 11));
    EXPECT_EQ(verifica(&copertura, lunedi), 1);
    EXPECT_EQ(verifica(&copertura, martedi), 0);
    EXPECT_EQ(copertura, 'X');
}

}  // namespace
}  // namespace kal::filing
