// Sickness inside CIG weeks: the day tests, the week flag of a day record, the replacement of
// "MAL" in the weeks and the event list of the worker's tele_r record and the share of the
// month's sickness amount.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/calendar/date_finestra.hpp"
#include "filing_engine/cig/malattia_settimane_cig.hpp"
#include "filing_engine/cig/passo_settimanale_malattia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/assenza.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace tr = pds::tele_r;

using core::Dec;

using testing::giorno;

using testing::dec;

// Goes through the program's own week numbering, so the groups built by the tests agree with it;
// that function takes the date as four stored bytes, hence the buffer. Weeks start on Sunday: 1
// March 2021, a Monday, belongs to the one that starts on 28 February.
int settimana(int32_t g) {
    char d[4];
    core::salvaInt32(d, g);
    return fnProgressivoSettimana(d);
}

// tele_r record with week groups (week number, flag, codes) and an event list.
struct TeleR {
    std::string r = std::string(2048, ' ');
    // Day code i of week group g: the group's codes are laid out as the month's event table.
    static constexpr int LUNGHEZZA_CODICE = tr::TR_EVENTO_CODICE.lunghezza;
    // Codes fill the group's slots from the first, whatever day of the week they stand for; the
    // rest stay blank. Each code must have at least LUNGHEZZA_CODICE characters, as exactly that
    // many bytes are copied. Returns the record so that calls can be chained.
    TeleR& gruppo(int g, int numero, char flag, std::vector<const char*> codici) {
        pds::setIntero(r.data(), tr::TR_SETTIMANA_NUMERO, numero, g);
        *pds::posto(r.data(), tr::TR_SETTIMANA_TIPO, g) = flag;
        for (std::size_t i = 0; i < codici.size(); ++i)
            std::memcpy(pds::posto(r.data(), tr::TR_SETTIMANA_EVENTI, g) +
                            LUNGHEZZA_CODICE * static_cast<int>(i),
                        codici[i], LUNGHEZZA_CODICE);
        return *this;
    }
    TeleR& evento(int m, const char* codice, const char* importo) {
        std::memcpy(pds::posto(r.data(), tr::TR_EVENTO_CODICE, m), codice, LUNGHEZZA_CODICE);
        pds::setDec(r.data(), tr::TR_EVENTO_IMPORTO, *Dec::daTesto(importo), m);
        return *this;
    }
    // The tests set this on the second record, from which the month's whole sickness amount is
    // taken, and not on the one whose events are split.
    TeleR& malattia(const char* importo) {
        pds::setDec(r.data(), tr::TR_IMPORTO_MALATTIA, *Dec::daTesto(importo));
        return *this;
    }
    std::string codice(int g, int i) const {
        return std::string(
            pds::testo(r.data(), tr::TR_SETTIMANA_EVENTI, g)
                .substr(static_cast<std::size_t>(LUNGHEZZA_CODICE * i), LUNGHEZZA_CODICE));
    }
    std::string codiceEvento(int m) const {
        return std::string(pds::testo(r.data(), tr::TR_EVENTO_CODICE, m));
    }
    std::string importoEvento(int m) const {
        return pds::dec(r.data(), tr::TR_EVENTO_IMPORTO, m).testo(2);
    }
};

TEST(MalattiaSettimaneCig, CodiciDiMalattia) {
    for (const char* c : {"MAL", "RIC", "MAS", "RIS", "EMO", "RIE"})
        EXPECT_EQ(fnIsCodiceMalattia(c), 1) << c;
    // An MV code is not a sickness code, so a day whose "MAL" was replaced by MV6 no longer counts
    // as one; "MA " shows that a partial match is not enough.
    for (const char* c : {"MV6", "FES", "   ", "MA "})
        EXPECT_EQ(fnIsCodiceMalattia(c), 0) << c;
}

// All of these must hold for a 1: the day is the first of its month, it is not a Sunday, its week
// group holds an MV code, and it is a Saturday or has the code FES.
TEST(MalattiaSettimaneCig, PrimoDelMeseInSettimanaMV) {
    struct Caso {
        int32_t giorno;
        const char* codice;
        const char* codiceSettimana;
        int atteso;
    } casi[] = {
        {giorno(2020, 2, 1), "LAV", "MV6", 1},  // a Saturday: any day code
        {giorno(2020, 4, 1), "FES", "MV8", 1},  // a Wednesday holiday
        {giorno(2020, 4, 1), "LAV", "MV8", 0},  // a Wednesday that is not a holiday
        {giorno(2020, 3, 1), "FES", "MV6", 0},  // the first day on a Sunday never counts
        {giorno(2020, 2, 2), "FES", "MV6", 0},  // not the first day of the month
        {giorno(2020, 2, 1), "LAV", "MAL", 0},  // the week has no MV code
    };
    for (const Caso& c : casi) {
        TeleR t;
        // Group 2 and the second code slot are used so that the week has to be found by its number
        // and the MV code anywhere among its days.
        t.gruppo(2, settimana(c.giorno), '1', {"LAV", c.codiceSettimana});
        EXPECT_EQ(fnIsPrimoDelMeseInSettimanaMV(c.giorno, c.codice, t.r.data()), c.atteso)
            << core::dataDaNumero(c.giorno).mese << " " << c.codice;
    }
}

// The group's flag decides the day's: 'X' and '2' give '2', '1' gives '1', a blank gives '0'. In
// the last case the flag is '1' but the group is of the following week, so it does not apply and
// the day ends with '0'.
TEST(MalattiaSettimaneCig, FlagSettimanaCigDelGiorno) {
    const int32_t g = giorno(2021, 3, 3);
    struct Caso {
        char flag;
        int numero;
        char atteso;
    } casi[] = {{'X', settimana(g), '2'},
                {'2', settimana(g), '2'},
                {'1', settimana(g), '1'},
                {' ', settimana(g), '0'},
                {'1', settimana(g) + 1, '0'}};
    for (const Caso& c : casi) {
        TeleR t;
        t.gruppo(3, c.numero, c.flag, {"CIG"});
        std::string cg(256, ' ');
        *pds::posto(cg.data(), pds::tele_cg::TCGTIPCOP) = '0';
        sbSegnaSettimanaCIG(t.r.data(), cg.data(), g, nullptr);
        EXPECT_EQ(*pds::posto(cg.data(), pds::tele_cg::TCGTIPCOP), c.atteso) << c.flag;
    }
}

// A March 2021 run, the worker's day table and a CIG payslip.
class SostituzioneMalattia : public ::testing::Test {
  protected:
    std::string parametri = prova::parametri(2021, 3);
    std::vector<RigaEvento> righe = std::vector<RigaEvento>(RIGHE_FINESTRA);
    std::string busta = std::string(2048, ' ');

    void SetUp() override {
        sbAzzeraRigheEventi(righe.data(), RIGHE_FINESTRA);
        core::salvaInt16(busta.data() + 1, 2021);
    }
    // Days of March with pay given to an event.
    void giorniMalati(int dal, int al) {
        // Both ends are included. The day's pay is what makes the row count as a sick day; rows
        // left as SetUp zeroed them do not count.
        for (int d = dal; d <= al; ++d) {
            RigaEvento& r = righe[fnIndiceGiornoFinestra(parametri.data(), giorno(2021, 3, d))];
            r.pagaGiorno = dec("100");
            r.pagaEvento = Dec();
        }
    }
    // The single form keeps one authorisation in the payslip's own fields and takes its period
    // from the assenza fields, which are laid over the same record. sbAutorizzazioneCIGSingola
    // reads it back.
    void singola(const char* codice, int dal, int al) {
        pds::setTesto(busta.data(), pds::buste::BU_CODICE_AUTORIZZAZIONE_CIG, codice);
        pds::setTesto(busta.data(), pds::buste::BU_AUTORIZZAZIONE_CIG, "EVENTO-SINGOLO  ");
        pds::setData(busta.data(), pds::assenza::AS_INIZIO, giorno(2021, 3, dal));
        pds::setData(busta.data(), pds::assenza::AS_FINE, giorno(2021, 3, al));
        pds::setIntero(busta.data(), pds::buste::BU_ANNO_AUTORIZZAZIONE_CIG, 2021);
        pds::setIntero(busta.data(), pds::buste::BU_MESE_AUTORIZZAZIONE_CIG, 3);
    }
    // The multiple form uses entry `i` of a repeated group, and sbAutorizzazioniCIGMultiple
    // returns how many it found. These tests fill the entries from 0 without gaps.
    void multipla(int i, const char* codice, const char* numero, int dal, int al) {
        namespace as = pds::assenza;
        pds::setTesto(busta.data(), as::AS_PERIODO_CODICE, codice, i);
        pds::setTesto(busta.data(), as::AS_PERIODO_ID, numero, i);
        pds::setData(busta.data(), as::AS_PERIODO_DAL, giorno(2021, 3, dal), i);
        pds::setData(busta.data(), as::AS_PERIODO_AL, giorno(2021, 3, al), i);
        pds::setIntero(busta.data(), as::AS_PERIODO_ANNO, 2021, i);
        pds::setIntero(busta.data(), as::AS_PERIODO_MESE, 3, i);
    }
};

TEST_F(SostituzioneMalattia, EventoSingoloSulleSettimaneDellEvento) {
    // The event from 1 to 10 March, then one ending on Sunday 7 March: the week that starts on
    // that Sunday keeps its "MAL".
    struct Caso {
        int fine;
        const char* settimana2;
    } casi[] = {{10, "MV6"}, {7, "MAL"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.fine);
        singola("MV6", 1, c.fine);
        giorniMalati(1, c.fine);
        TeleR t;
        // The groups are the weeks that start on 28 February, 7 March and 14 March. Other codes
        // stand beside "MAL" in the first to show that only "MAL" is replaced.
        t.gruppo(0, settimana(giorno(2021, 3, 1)), '1', {"LAV", "MAL", "FER"})
            .gruppo(1, settimana(giorno(2021, 3, 7)), '1', {"MAL"})
            .gruppo(2, settimana(giorno(2021, 3, 14)), '1', {"MAL"})
            .evento(0, "CIG", "40")
            .evento(1, "MAL", "250");
        TeleR r;
        r.malattia("250");
        AutorizzazioneCIG e;
        ASSERT_EQ(sbAutorizzazioneCIGSingola(busta.data(), &e), 1);
        // Minus one means that the slot of "MAL" in the event list has not been looked up yet; the
        // call stores it here, 1 in this test because CIG takes slot 0.
        int indice = -1;
        Dec totale, importo;
        EXPECT_EQ(fnSostituisciMalattiaSettimane(righe.data(), parametri.data(), t.r.data(),
                                                 r.r.data(), "MAL", "MV6", busta.data(), &e,
                                                 &indice, &totale, &importo),
                  1);
        EXPECT_EQ(t.codice(0, 0), "LAV");
        EXPECT_EQ(t.codice(0, 1), "MV6");
        EXPECT_EQ(t.codice(0, 2), "FER");
        EXPECT_EQ(t.codice(1, 0), c.settimana2);
        EXPECT_EQ(t.codice(2, 0), "MAL") << "the week after the event";
        // Every sick day of the month is the event's: the whole 'R' amount, no share taken.
        EXPECT_EQ(t.codiceEvento(1), "MV6");
        EXPECT_EQ(t.importoEvento(1), "250.00");
        EXPECT_EQ(importo.testo(2), "250.00");
        EXPECT_EQ(totale.testo(2), "250.00");
        EXPECT_EQ(indice, 1);
        // Days 8 to 10 would otherwise stay sick in the second case, and the event up to 7 March
        // would get 7 of 10 days, 175.00, instead of the whole 250.00.
        sbAzzeraRigheEventi(righe.data(), RIGHE_FINESTRA);
    }
}

TEST_F(SostituzioneMalattia, DueEventiSiDividonoLaMalattiaDelMese) {
    multipla(0, "MV6", "PRIMO", 1, 10);
    multipla(1, "MV7", "SECONDO", 15, 20);
    giorniMalati(1, 10);
    giorniMalati(15, 20);
    TeleR t;
    t.evento(0, "MAL", "160");
    TeleR r;
    r.malattia("160");
    AutorizzazioneCIG e[NUMERO_AUTORIZZAZIONI_CIG];
    ASSERT_EQ(sbAutorizzazioniCIGMultiple(busta.data(), e), 2);
    int indice = -1;
    Dec totale, importo;

    fnSostituisciMalattiaSettimane(righe.data(), parametri.data(), t.r.data(), r.r.data(), "MAL",
                                   "MV6", busta.data(), &e[0], &indice, &totale, &importo);
    EXPECT_EQ(indice, 0);
    EXPECT_EQ(totale.testo(2), "160.00");
    EXPECT_EQ(importo.testo(2), "100.00");  // 10 of the 16 sick days
    EXPECT_EQ(t.codiceEvento(1), "MV6");
    EXPECT_EQ(t.importoEvento(1), "100.00");
    // What the first event does not take stays under "MAL", 160 - 100; its own part goes to the
    // next free slot.
    EXPECT_EQ(t.importoEvento(0), "60.00");

    // The second event keeps the slot found by the first and takes its share from it.
    fnSostituisciMalattiaSettimane(righe.data(), parametri.data(), t.r.data(), r.r.data(), "MAL",
                                   "MV7", busta.data(), &e[1], &indice, &totale, &importo);
    EXPECT_EQ(indice, 0);
    // The share is still taken from the month's 160.00 and not from the 60.00 left in the slot,
    // which would give 22.50 for 6 of 16 days.
    EXPECT_EQ(totale.testo(2), "160.00");
    EXPECT_EQ(importo.testo(2), "60.00");
    EXPECT_EQ(t.codiceEvento(2), "MV7");
    EXPECT_EQ(t.importoEvento(2), "60.00");
    EXPECT_EQ(t.importoEvento(0), "0.00");
    EXPECT_EQ(t.importoEvento(1), "100.00");
}

TEST_F(SostituzioneMalattia, ContaGiorni) {
    multipla(0, "MV6", "PRIMO", 3, 5);
    giorniMalati(1, 8);
    // Two days with an MV qualifier leave count C.
    righe[fnIndiceGiornoFinestra(parametri.data(), giorno(2021, 3, 4))].qualificatoriBassi =
        0x20000;
    righe[fnIndiceGiornoFinestra(parametri.data(), giorno(2021, 3, 7))].qualificatoriBassi =
        0x10000;
    AutorizzazioneCIG e[NUMERO_AUTORIZZAZIONI_CIG];
    sbAutorizzazioniCIGMultiple(busta.data(), e);
    int a = 0, b = 0, c = 0;
    // `a` counts the sick days of the month, 1 to 8; `b` those inside the event, 3 to 5; `c` the
    // sick days without an MV qualifier, 8 - 2 = 6. Day 4 is inside the event and day 7 outside
    // it, so the qualifier lowers `c` in both places and leaves `a` and `b` alone.
    sbContaGiorniEvento(righe.data(), parametri.data(), busta.data(), &e[0], &a, &b, &c);
    EXPECT_EQ(a, 8);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 6);
}

TEST_F(SostituzioneMalattia, ImportoPrimoGiornoDelPeriodo) {
    giorniMalati(5, 6);
    righe[fnIndiceGiornoFinestra(parametri.data(), giorno(2021, 3, 3))].oreEvento = dec("9");
    // The only day in the test with both pay and hours, so it is the one the search must stop at.
    righe[fnIndiceGiornoFinestra(parametri.data(), giorno(2021, 3, 6))].oreEvento = dec("7.5");
    Dec ore;
    // Day 3 has hours but its pay is not given to the event; day 5 has no hours.
    EXPECT_EQ(fnImportoPrimoGiornoPeriodo(righe.data(), parametri.data(), giorno(2021, 3, 1),
                                          giorno(2021, 3, 10), &ore),
              1);
    EXPECT_EQ(ore.testo(2), "7.50");
    // A period that ends on day 5 holds no day with both, and the return value 0 tells the caller
    // that no hours were found.
    EXPECT_EQ(fnImportoPrimoGiornoPeriodo(righe.data(), parametri.data(), giorno(2021, 3, 1),
                                          giorno(2021, 3, 5), &ore),
              0);
}

}  // namespace
}  // namespace kal::filing

namespace kal::filing {
namespace {

// The coded item of the event's sickness and the E775 posting.
class VociMalattiaCig : public ::testing::Test {
  protected:
    VociMalattiaCig() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_rv", "tele_ril", "mtele"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // The blank code is the one an item gets when the event is none of MV6, MV7 and MV8, so it
        // has a codm10 record like the others.
        for (const char* codice : {"E775", "S116", "S117", "S118", "    "}) {
            std::string r(512, ' ');
            namespace cdm = pds::codm10;
            pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
            for (const pds::Campo* f :
                 {&cdm::CDM_FLAG_LAVORATORI, &cdm::CDM_FLAG_IMPONIBILE, &cdm::CDM_FLAG_IMPORTO})
                *pds::posto(r.data(), *f) = 'X';
            pds::setIntero(r.data(), cdm::CDM_SEZIONE, 5);
            EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        // The covered period ends in February while the run is for March, so the reference month
        // of an item shows which of the two it follows.
        pds::setData(busta.data(), pds::assenza::AS_FINE, core::numeroGiorno(2021, 2, 26));
    }

    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    std::string par = prova::parametri(2021, 3);
    std::string mtele = prova::recordTele("mtele", "DC", 2021, 3, "1234567890", "RSSMRA80A01H501U");
    std::string teleR =
        prova::recordTele("tele_r", "RP", 2021, 3, "1234567890", "RSSMRA80A01H501U", 1, 1);
    std::string busta = std::string(2048, ' ');
};

TEST_F(VociMalattiaCig, CodiceDellaVoceDalCodiceDellEvento) {
    struct Caso {
        const char* evento;
        const char* voce;
    } casi[] = {{"MV6", "S116"}, {"MV7", "S117"}, {"MV8", "S118"}, {"MAL", "    "}};
    for (const Caso& c : casi) {
        AutorizzazioneCIG e;
        sbAzzeraAutorizzazioneCIG(&e);
        // Exactly 3 and 16 bytes are copied, without a terminator, which is why the number is
        // padded with blanks to its full width.
        std::memcpy(e.codice, c.evento, 3);
        std::memcpy(e.numero, "EVENTO-12345    ", 16);
        // An item is written and 1 returned even for "MAL", whose item code is blank; the function
        // does not refuse an event code that has no item code.
        EXPECT_EQ(fnScriviVoceMalattiaCIG(par.data(), busta.data(), mtele.data(), teleR.data(),
                                          *Dec::daTesto("12.34"), &e),
                  1)
            << c.evento;
    }
    const auto voci = prova::tutti("/usr/lav/0001/tele_rv");
    ASSERT_EQ(voci.size(), 4u);
    std::vector<std::string> codici;
    for (const std::string& v : voci) {
        namespace rv = pds::tele_rv_voce;
        codici.emplace_back(pds::testo(v.data(), rv::RVV_CODICE));
        EXPECT_EQ(pds::testo(v.data(), rv::RVV_TESTO).substr(0, 16), "EVENTO-12345    ");
        // The month of the payslip's end of the covered period.
        EXPECT_EQ(pds::intero(v.data(), rv::RVV_MESE_RIFERIMENTO), 2);
        EXPECT_EQ(pds::intero(v.data(), rv::RVV_ANNO_RIFERIMENTO), 2021);
        EXPECT_EQ(pds::dec(v.data(), rv::RVV_IMPORTO).testo(2), "12.34");
    }
    // Sorted so that the comparison does not depend on the archive's order; the blank code comes
    // first because a space sorts before 'S'.
    std::sort(codici.begin(), codici.end());
    EXPECT_EQ(codici, (std::vector<std::string>{"    ", "S116", "S117", "S118"}));
}

TEST_F(VociMalattiaCig, PostaE775) {
    EXPECT_EQ(fnPostaVoceE775(par.data(), mtele.data(), *Dec::daTesto("40.00")), 1);
    const auto r = prova::tutti("/usr/lav/0001/tele_da");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(pds::testo(r[0].data(), pds::tele_da::DA_CODICE_RT), "E775");
}

}  // namespace
}  // namespace kal::filing

namespace kal::filing {
namespace {

// The sickness days of an event written into the worker's daily calendar.
class GiorniMalattiaTeleCg : public ::testing::Test {
  protected:
    // The worker's identity is shared by the tele_r record and the stored day record: both must
    // carry it for the day to be found and rewritten instead of added.
    static constexpr const char* POSIZIONE = "1234567890";
    static constexpr const char* CF = "RSSMRA80A01H501U";
    static constexpr int DIPENDENTE = 7;

    GiorniMalattiaTeleCg() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001"})
            radice.cartellaDati(c);
        kal::testing::creaArchivio("tele_cg", "/usr/lav/0001/tele_cg");
        kal::testing::creaArchivio("pres", "/usr/pag/0001/pres");
        pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, 1);
        pds::setIntero(dipendente.data(), pds::dip::DIP_NUMERO, DIPENDENTE);
        sbAzzeraRigheEventi(righe.data(), RIGHE_FINESTRA);
        sbAzzeraAutorizzazioneCIG(&evento);
        std::memcpy(evento.codice, "MV6", 3);
        std::memcpy(evento.numero, "EVENTO-1        ", 16);
        evento.inizio = core::numeroGiorno(2021, 3, 1);
        evento.fine = core::numeroGiorno(2021, 3, 3);
        teleR = prova::recordTele("tele_r", "RP", 2021, 3, POSIZIONE, CF, 1, 1);
        // The week of the event is marked 'X', which becomes '2' as the CIG week flag of the day
        // records.
        pds::setIntero(teleR.data(), tr::TR_SETTIMANA_NUMERO, settimana(evento.inizio));
        *pds::posto(teleR.data(), tr::TR_SETTIMANA_TIPO) = 'X';
    }

    // Writes the attendance of one day. `codice` must have at least as many characters as
    // PR_MARCA_EVENTO, because that many bytes are copied from it.
    void presenza(int giornoMese, const char* codice) {
        std::string p(128, ' ');
        namespace pr = pds::pres;
        *pds::posto(p.data(), pr::PR_TIPO) = 'A';
        pds::setIntero(p.data(), pr::PR_ANNO, 2021);
        pds::setIntero(p.data(), pr::PR_MESE, 3);
        pds::setIntero(p.data(), pr::PR_GIORNO, giornoMese);
        pds::setIntero(p.data(), pr::PR_DIPENDENTE, DIPENDENTE);
        pds::setDec(p.data(), pr::PR_ORE_EVENTO, *Dec::daTesto("8"));
        std::memcpy(pds::posto(p.data(), pr::PR_MARCA_EVENTO), codice,
                    pr::PR_MARCA_EVENTO.lunghezza);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/pres", p), 0);
    }
    RigaEvento& riga(int giornoMese) {
        return righe[fnIndiceGiornoFinestra(par.data(), core::numeroGiorno(2021, 3, giornoMese))];
    }
    // Reads the archive again at each call. An empty string means that the day has no record,
    // which the tests use to check that nothing was written for it.
    std::string giornoCg(int giornoMese) {
        for (const std::string& g : prova::tutti("/usr/lav/0001/tele_cg"))
            if (pds::intero(g.data(), pds::tele_cg::TCGGIORNO) == giornoMese) return g;
        return "";
    }

    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    std::string par = prova::parametri(2021, 3);
    std::string azienda = std::string(2048, ' ');
    std::string dipendente = std::string(2048, ' ');
    std::string busta = std::string(2048, ' ');
    std::string teleR;
    std::vector<RigaEvento> righe = std::vector<RigaEvento>(RIGHE_FINESTRA);
    AutorizzazioneCIG evento;
};

TEST_F(GiorniMalattiaTeleCg, UnGiornoPerOgniGiornoDiMalattia) {
    presenza(1, "MAL");
    presenza(2, "MAL");
    presenza(3, "LAV");
    // Day 3 has pay like the others, so only its presence code, LAV, keeps it out of the calendar.
    for (int d = 1; d <= 3; ++d)
        riga(d).pagaGiorno = *Dec::daTesto("100");
    riga(1).oreEvento = *Dec::daTesto("8");
    riga(1).tipoIdentificativo = 'C';
    // Day 2 already holds two events: only its CIG week flag changes.
    std::string due = prova::recordTele("tele_cg", "AP", 2021, 3, POSIZIONE, CF, 1, 1);
    namespace cg = pds::tele_cg;
    pds::setIntero(due.data(), cg::TCGGIORNO, 2);
    std::memcpy(pds::posto(due.data(), cg::TCGEVE1COD), "CIG", 3);
    std::memcpy(pds::posto(due.data(), cg::TCGEVE2COD), "FER", 3);
    *pds::posto(due.data(), cg::TCGTIPCOP) = '0';
    // Stored before the call, so that the function finds day 2 and rewrites it; TCGTIPCOP starts
    // at '0' to make the change visible.
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_cg", due), 0);

    EXPECT_EQ(fnScriviGiorniMalattiaTeleCG(righe.data(), nullptr, par.data(), azienda.data(),
                                           dipendente.data(), nullptr, busta.data(), &evento,
                                           teleR.data()),
              0);
    const std::string uno = giornoCg(1);
    ASSERT_FALSE(uno.empty());
    EXPECT_EQ(uno.substr(0, 2), "AP");
    const char* u = uno.data();
    EXPECT_EQ(pds::testo(u, cg::TCGEVE1COD), "MV6");
    EXPECT_EQ(pds::dec(u, cg::TCGEVE1ORE).testo(2), "800.00");
    EXPECT_EQ(*pds::posto(u, cg::TCGEVE1TIP), 'C');
    EXPECT_EQ(pds::testo(u, cg::TCGEVE1ID), "EVENTO-1        ");
    EXPECT_EQ(*pds::posto(u, cg::TCGTIPCOP), '2');
    EXPECT_EQ(pds::intero(u, cg::TCGANNORIF), 2021);
    EXPECT_EQ(pds::intero(u, cg::TCGMESERIF), 3);

    const std::string riscritto = giornoCg(2);
    EXPECT_EQ(pds::testo(riscritto.data(), cg::TCGEVE1COD), "CIG");
    EXPECT_EQ(pds::testo(riscritto.data(), cg::TCGEVE2COD), "FER");
    // The third slot is free, yet MV6 is not put there: with two events already in it the day
    // keeps its list.
    EXPECT_EQ(pds::testo(riscritto.data(), cg::TCGEVE3COD), "   ");
    EXPECT_EQ(pds::testo(riscritto.data(), cg::TCGTIPCOP), "2");

    EXPECT_TRUE(giornoCg(3).empty()) << "a worked day is not a sickness day";
}

TEST_F(GiorniMalattiaTeleCg, SenzaPresenzeNienteScritto) {
    // The result is 0 here too, as when days are written, so it does not tell the caller whether
    // anything was stored.
    EXPECT_EQ(fnScriviGiorniMalattiaTeleCG(righe.data(), nullptr, par.data(), azienda.data(),
                                           dipendente.data(), nullptr, busta.data(), &evento,
                                           teleR.data()),
              0);
    EXPECT_TRUE(prova::tutti("/usr/lav/0001/tele_cg").empty());
}

}  // namespace
}  // namespace kal::filing

namespace kal::filing {
namespace {

// The weekly step: the record written first, the amount kept under the month's sickness.
class PassoSettimanale : public VociMalattiaCig {
  protected:
    // The base constructor has already created the archives and the codm10 codes. Here the whole
    // sickness falls in the event, days 1 to 10, so its own share is the full 250.00.
    PassoSettimanale() {
        sbAzzeraRigheEventi(righe.data(), RIGHE_FINESTRA);
        for (int d = 1; d <= 10; ++d)
            righe[fnIndiceGiornoFinestra(par.data(), core::numeroGiorno(2021, 3, d))].pagaGiorno =
                *Dec::daTesto("100");
        carrier[0] = 'B';
        core::salvaInt16(carrier.data() + 1, 2021);
        pds::setTesto(carrier.data(), pds::buste::BU_CODICE_AUTORIZZAZIONE_CIG, "MV6");
        pds::setTesto(carrier.data(), pds::buste::BU_AUTORIZZAZIONE_CIG, "EVENTO-1        ");
        pds::setData(carrier.data(), pds::assenza::AS_INIZIO, core::numeroGiorno(2021, 3, 1));
        pds::setData(carrier.data(), pds::assenza::AS_FINE, core::numeroGiorno(2021, 3, 10));
        pds::setIntero(carrier.data(), pds::buste::BU_ANNO_AUTORIZZAZIONE_CIG, 2021);
        pds::setIntero(carrier.data(), pds::buste::BU_MESE_AUTORIZZAZIONE_CIG, 3);
        sbAutorizzazioneCIGSingola(carrier.data(), &evento);
        pds::setTesto(teleR.data(), tr::TR_EVENTO_CODICE, "MAL");
        pds::setDec(teleR.data(), tr::TR_EVENTO_IMPORTO, *core::Dec::daTesto("250"));
        pds::setDec(teleRR.data(), tr::TR_IMPORTO_MALATTIA, *core::Dec::daTesto("250"));
    }
    int passo(StatoMalattiaSettimane* stato) {
        // teleR is passed in two places, and 2 is the progressive number that the written tele_r
        // record must carry. The caller keeps `stato`, so the amount already assigned carries over
        // from one event to the next.
        return fnPassoSettimanaleMalattia(righe.data(), nullptr, par.data(), azienda.data(),
                                          dipendente.data(), nullptr, mtele.data(), carrier.data(),
                                          &evento, teleR.data(), teleRR.data(), teleR.data(), 2,
                                          stato);
    }

    std::vector<RigaEvento> righe = std::vector<RigaEvento>(RIGHE_FINESTRA);
    std::string carrier = std::string(2048, ' ');
    std::string azienda = std::string(2048, ' ');
    std::string dipendente = std::string(2048, ' ');
    std::string teleRR = std::string(2048, ' ');
    AutorizzazioneCIG evento{};
};

TEST_F(PassoSettimanale, ImportoEntroLaMalattiaDelMese) {
    // Created here and not in the fixture: the failing test below needs tele_r to be absent.
    kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
    StatoMalattiaSettimane stato;
    // The event's share is 250.00, but 200.00 of the month's 250.00 is already given, so only
    // 50.00 is left for it. That is the amount of the item, and the running total ends at 250.00.
    stato.assegnato = *Dec::daTesto("200");  // earlier events of the month
    EXPECT_EQ(passo(&stato), 1);
    EXPECT_EQ(stato.assegnato.testo(2), "250.00");
    const auto r = prova::tutti("/usr/lav/0001/tele_r");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].substr(0, 2), "RP");
    EXPECT_EQ(pds::intero(r[0].data(), tr::TR_PROGRESSIVO_2), 2);
    EXPECT_EQ(pds::testo(r[0].data(), tr::TR_EVENTO_CODICE), "MV6");
    const auto da = prova::tutti("/usr/lav/0001/tele_da");
    ASSERT_EQ(da.size(), 1u);
    EXPECT_EQ(pds::testo(da[0].data(), pds::tele_da::DA_CODICE_RT), "E775");
    const auto rv = prova::tutti("/usr/lav/0001/tele_rv");
    ASSERT_EQ(rv.size(), 1u);
    EXPECT_EQ(pds::testo(rv[0].data(), pds::tele_rv_voce::RVV_CODICE), "S116");
    EXPECT_EQ(pds::dec(rv[0].data(), pds::tele_rv_voce::RVV_IMPORTO).testo(2), "50.00");

    // Once the month's sickness is all given, a further event posts nothing.
    EXPECT_EQ(passo(&stato), 1);
    // The step still returns 1: having nothing left to give is not a failure, and the E775 item of
    // the first call stays the only one.
    EXPECT_EQ(prova::tutti("/usr/lav/0001/tele_da").size(), 1u);
    EXPECT_EQ(stato.assegnato.testo(2), "250.00");
}

TEST_F(PassoSettimanale, ScritturaNonRiuscitaNienteAltro) {
    // The error naming tele_r is announced before the call, since the archive does not exist in
    // this test and the step reports the failed write.
    prompt.atteso(base::GenereMessaggio::Errore, "tele_r");
    StatoMalattiaSettimane stato;
    // Writing tele_r comes first and the postings depend on it: when it fails the step returns 0
    // and posts neither E775 nor the coded item.
    EXPECT_EQ(passo(&stato), 0);
    EXPECT_TRUE(prova::tutti("/usr/lav/0001/tele_da").empty());
    EXPECT_TRUE(prova::tutti("/usr/lav/0001/tele_rv").empty());
}

}  // namespace
}  // namespace kal::filing
