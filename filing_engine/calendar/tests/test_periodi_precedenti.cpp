/*
 * Checks how a worker's attendance days change the week groups and the day calendar of his
 * declaration, and how corrections of earlier months become records of their own. The fixture
 * prepares the worker's key in mtele and free week groups in rp; a test then sets groups, writes
 * attendance days and runs the scan, which edits rp in place. The last tests go through the
 * archives instead: correction entries are written to tele_r2, the builder runs, and the outcome
 * is read from tele_r. Offsets are raw bytes, so the helpers must agree on the layout.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/calendar/date_finestra.hpp"
#include "filing_engine/calendar/periodi_precedenti.hpp"
#include "filing_engine/cig/tests/test_eventi_cig_supporto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"

namespace kal::filing {
namespace {

using namespace prova_eventi_cig;

constexpr int EVENTO_CIG = 21;
constexpr int EVENTO_FERIE = 22;
constexpr int VOCE_FERIE = 700;

int settimana(int anno, int mese, int g) {
    char d[4];
    core::salvaInt32(d, giorno(anno, mese, g));
    return fnProgressivoSettimana(d);
}

// One group as raw bytes: the 16-bit week number at 0, the coverage at 2, the codes from 3, blanks
// elsewhere. The codes replace as many characters as they bring, so the length does not change.
std::string gruppoSettimana(int numero, char copertura = '1', const char* codici = "CGO") {
    std::string g(LUNGHEZZA_GRUPPO_SETTIMANA, ' ');
    core::salvaInt16(g.data(), static_cast<int16_t>(numero));
    g[2] = copertura;
    g.replace(3, std::strlen(codici), codici);
    return g;
}

// The range opens on the Monday on or before the 1st and closes on the Sunday on or after the last
// day. In September 2024 the 1st is a Sunday, so it starts on Monday 26 August, and the 30th is a
// Monday, so it ends on Sunday 6 October.
TEST(EstremiSettimaneMese, DalLunediAllaDomenica) {
    const struct {
        int anno, mese;
        int32_t primo, ultimo;
    } casi[] = {
        // April 2024 starts on a Monday and ends on a Tuesday.
        {2024, 4, giorno(2024, 4, 1), giorno(2024, 5, 5)},
        // September 2024 starts on a Sunday and ends on a Monday.
        {2024, 9, giorno(2024, 8, 26), giorno(2024, 10, 6)},
        // June 2024 ends on a Sunday.
        {2024, 6, giorno(2024, 5, 27), giorno(2024, 6, 30)},
        // December 2024 runs into January 2025.
        {2024, 12, giorno(2024, 11, 25), giorno(2025, 1, 5)},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.mese);
        char periodo[10] = {};
        core::salvaInt16(periodo + 1, static_cast<int16_t>(c.anno));
        core::salvaInt16(periodo + 5, static_cast<int16_t>(c.mese));
        int32_t primo = 0, ultimo = 0;
        sbEstremiSettimaneMese(&primo, &ultimo, periodo);
        EXPECT_EQ(primo, c.primo);
        EXPECT_EQ(ultimo, c.ultimo);
    }
}

// Number 0 marks a free group and sorts after a used one: 0 against 2 gives a positive sign. Used
// weeks compare by plain number, so 53 comes after 1 even where it belongs to the earlier year.
TEST(ConfrontaGruppiSettimana, LiberiInFondoGliAltriPerSettimana) {
    const struct {
        int a, b, segno;
    } casi[] = {{3, 5, -1}, {5, 3, 1}, {4, 4, 0}, {0, 2, 1}, {2, 0, -1}, {0, 0, 0}, {53, 1, 1}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.a * 100 + c.b);
        const int r =
            fnConfrontaGruppiSettimana(gruppoSettimana(c.a).data(), gruppoSettimana(c.b).data());
        EXPECT_EQ((r > 0) - (r < 0), c.segno);
    }
}

// The worker's attendance sheet and his declaration archives of company 1.
class PeriodiPrecedenti : public FixtureEventiCig {
  protected:
    std::string mtele = std::string(2048, ' ');
    std::string rp = std::string(2048, ' ');

    void SetUp() override {
        FixtureEventiCig::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        for (const char* a : {"tele_r", "tele_cg", "tele_r2"})
            creaArchivio(a, std::string("/usr/lav/0001/") + a);
        aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                  .testo("CA_TIPO", " ")
                                                  .intero("CA_CODICE", VOCE_FERIE)
                                                  .testo("CA_CLASSE", "FERIE")
                                                  .dati());
        // An attendance day names an event and the event names a pay item, so both links are
        // needed to tell a CIG day from a holiday.
        for (auto [ev, voce] : {std::pair{EVENTO_CIG, VOCE_CIGOR}, {EVENTO_FERIE, VOCE_FERIE}})
            aggiungiRecord("/usr/pag/base/eventi", CostruttoreRecord("eventi")
                                                       .testo("EV_TIPO", "A")
                                                       .intero("EV_CODICE", ev)
                                                       .intero("EV_CAUSALE", voce)
                                                       .dati());
        // These are the worker's key fields, with the position number at 6 and the tax code at 16.
        // The access call below prepares rp from them, so they must be set before it.
        mtele.replace(0, 2, "DC");
        core::salvaInt16(mtele.data() + 2, 7);
        core::salvaInt16(mtele.data() + 4, 2024);
        mtele.replace(6, 10, "1234567890");
        mtele.replace(16, 16, "RSSMRA80A01H501U");
        core::salvaInt16(mtele.data() + 32, 1);
        ASSERT_EQ(
            fnAccessoRecordTeleRAnno(AZIENDA, mtele.data(), rp.data(), 'P', 1, ACCESSO_SOLO_CHIAVE),
            0);
        // Two blanks read as a 16-bit number are 0x2020 = 8224, which would look like a taken
        // group, so each group number is set to 0, meaning free.
        for (int n = 0; n < NUMERO_GRUPPI_SETTIMANA; ++n)
            core::salvaInt16(rp.data() + 110 + 60 * n, 0);
    }

    // Adds one attendance day. marca goes to byte 94, where 'X' marks the day; ore are the
    // ordinary hours, and a marked day that has some is left out of the scan's day counter.
    void presenza(int anno, int mese, int g, char marca, int evento, const char* ore = "0") {
        CostruttoreRecord p("pres");
        p.testo("PR_TIPO", "A")
            .intero("PR_ANNO", anno)
            .intero("PR_MESE", mese)
            .intero("PR_GIORNO", g)
            .intero("PR_DIPENDENTE", DIPENDENTE)
            .decimale("PR_ORE", ore)
            .intero("PR_EVENTO", evento, 0)
            .byte(94, std::string(1, marca));
        aggiungiRecord("/usr/pag/0001/pres", p.dati());
    }

    // Groups start at byte 110 and take 60 bytes each, so group 2 is at 110 + 120 = 230. The
    // replacement must be 60 bytes long, or everything after it in rp would move.
    void gruppo(int n, const std::string& g) { rp.replace(110 + 60 * n, 60, g); }
    int numero(int n) const { return core::caricaInt16(rp.data() + 110 + 60 * n); }
    char copertura(int n) const { return rp[110 + 60 * n + 2]; }
    std::string codici(int n) const { return rp.substr(110 + 60 * n + 3, 57); }

    int scansione(int anno, int mese, int* giorni = nullptr) {
        char contatore[7];
        const int r = fnSettimaneCigPeriodoDaPresenze(AZIENDA, anno, mese, rp.data(), mtele.data(),
                                                      DIPENDENTE, contatore);
        if (giorni != nullptr) *giorni = static_cast<int>(Dec::carica(contatore, 7).parteIntera());
        return r;
    }

    // Writes a calendar day with its event data filled in, code CGO at 53, 8 hours at 56 and a
    // text at 64, so a test can see what gets emptied. The key is AP, 34 bytes taken from rp and
    // the day number; leggiGiorno must build the same one.
    void giornoCalendario(int g, char copertura) {
        std::string r(pds::tele_cg::LUNGHEZZA_RECORD, ' ');
        r.replace(0, 2, "AP");
        std::memcpy(r.data() + 2, rp.data() + 2, 34);
        core::salvaInt16(r.data() + 36, static_cast<int16_t>(g));
        r[52] = 'N';
        r.replace(53, 3, "CGO");
        Dec::daIntero(8).salva(r.data() + 56, 7);
        r[63] = 'A';
        r.replace(64, 7, "AUT0001");
        r[158] = copertura;
        aggiungiRecord("/usr/lav/0001/tele_cg", r);
    }

    std::string leggiGiorno(int g) {
        isam::ArchivioAperto a(radice.cartellaDati("/usr/lav/0001") + "/tele_cg", 'r', 'm');
        std::vector<char> v(pds::tele_cg::LUNGHEZZA_RECORD, ' ');
        std::memcpy(v.data(), "AP", 2);
        std::memcpy(v.data() + 2, rp.data() + 2, 34);
        core::salvaInt16(v.data() + 36, static_cast<int16_t>(g));
        EXPECT_EQ(a.leggiEsatto(v), 0);
        return std::string(v.begin(), v.end());
    }
};

TEST_F(PeriodiPrecedenti, SettimanaConSoliGiorniXDiventaX) {
    // 12, 19 and 26 June are Wednesdays of consecutive weeks, so the groups are s, s + 1 and s +
    // 2. Only the first week has CIG days, all of them marked, and so it becomes X and loses its
    // codes.
    const int s = settimana(2024, 6, 12);
    gruppo(0, gruppoSettimana(s, '1', "CGOCGS"));
    gruppo(1, gruppoSettimana(s + 1, '0', ""));
    gruppo(2, gruppoSettimana(s + 2, '2', "CGO"));
    presenza(2024, 6, 12, 'X', EVENTO_CIG);
    presenza(2024, 6, 13, 'X', EVENTO_CIG, "4");
    presenza(2024, 6, 19, ' ', EVENTO_FERIE);  // no CIG: the week stays
    presenza(2024, 6, 26, 'X', EVENTO_FERIE);  // no CIG: not a CIG week
    int giorni = -1;
    EXPECT_EQ(scansione(2024, 6, &giorni), 0);
    EXPECT_EQ(copertura(0), 'X');
    EXPECT_EQ(codici(0), std::string(57, ' '));
    EXPECT_EQ(copertura(1), '0');
    EXPECT_EQ(copertura(2), '2');
    EXPECT_EQ(codici(2).substr(0, 3), "CGO");
    // Marked days without ordinary hours: 12 and 26.
    EXPECT_EQ(giorni, 2);
}

TEST_F(PeriodiPrecedenti, CoperturaSecondoIGiorniDellaSettimana) {
    const struct {
        const char* caso;
        char prima;
        char marca1;
        char marca2;
        char dopo;
    } casi[] = {
        {"group 0 with an ordinary CIG day", '0', ' ', ' ', 'X'},
        {"ordinary and marked CIG days", '1', ' ', 'X', '2'},
        {"ordinary CIG days only", '1', ' ', ' ', '1'},
        {"coverage 2 with ordinary CIG days", '2', ' ', ' ', '2'},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // All cases write 12 and 13 June, so the fixture is set up again to start each one without
        // the days of the case before.
        SetUp();
        gruppo(0, gruppoSettimana(settimana(2024, 6, 12), c.prima));
        presenza(2024, 6, 12, c.marca1, EVENTO_CIG);
        presenza(2024, 6, 13, c.marca2, EVENTO_CIG);
        scansione(2024, 6);
        EXPECT_EQ(copertura(0), c.dopo);
    }
}

TEST_F(PeriodiPrecedenti, SettimanaNuovaPrendeIlPrimoGruppoLiberoEIGruppiSiOrdinano) {
    const int s = settimana(2024, 6, 12);
    // Group 1 is left free between 40 and 30. The new week goes there with coverage X, and the
    // sort then gives s, 30, 40 and the free groups last.
    gruppo(0, gruppoSettimana(40));
    gruppo(2, gruppoSettimana(30));
    presenza(2024, 6, 12, ' ', EVENTO_CIG);
    scansione(2024, 6);
    EXPECT_EQ(numero(0), s);
    EXPECT_EQ(copertura(0), 'X');
    EXPECT_EQ(numero(1), 30);
    EXPECT_EQ(numero(2), 40);
    EXPECT_EQ(numero(3), 0);
}

TEST_F(PeriodiPrecedenti, DopoUnaSettimanaTrovataLeNuoveNonSiRegistrano) {
    const int s = settimana(2024, 6, 5);
    gruppo(0, gruppoSettimana(s, '0'));
    presenza(2024, 6, 5, ' ', EVENTO_CIG);
    presenza(2024, 6, 12, ' ', EVENTO_CIG);  // a later week of the scan: no group
    scansione(2024, 6);
    // Group 0 matches the week of 5 June, and after that a week without a group is left out
    // although group 1 is free. In the test before this one no week matched, so the new one was
    // entered.
    EXPECT_EQ(copertura(0), 'X');
    EXPECT_EQ(numero(1), 0);
}

TEST_F(PeriodiPrecedenti, GruppiTuttiPresiLaSettimanaNonSiRegistra) {
    for (int n = 0; n < NUMERO_GRUPPI_SETTIMANA; ++n)
        gruppo(n, gruppoSettimana(40 + n));
    const std::string prima = rp;
    presenza(2024, 6, 12, ' ', EVENTO_CIG);
    scansione(2024, 6);
    EXPECT_EQ(rp, prima);
}

TEST_F(PeriodiPrecedenti, LaDomenicaFinaleNonChiudeLaSuaSettimana) {
    // 30 June 2024 is a Sunday: its week is never closed.
    presenza(2024, 6, 30, ' ', EVENTO_CIG);
    scansione(2024, 6);
    for (int n = 0; n < NUMERO_GRUPPI_SETTIMANA; ++n)
        EXPECT_EQ(numero(n), 0);
}

TEST_F(PeriodiPrecedenti, SettimanaDelNuovoAnnoInDicembreENumero1) {
    // 2 January 2025 falls in the last week of December's range, which runs to Sunday 5 January.
    // It is found as week 1 of the new year, not as week 53.
    gruppo(0, gruppoSettimana(1, '0'));
    presenza(2025, 1, 2, ' ', EVENTO_CIG);
    scansione(2024, 12);
    EXPECT_EQ(numero(0), 1);
    EXPECT_EQ(copertura(0), 'X');
}

TEST_F(PeriodiPrecedenti, SenzaPresenzeNienteCambia) {
    radice.cartellaDati("/usr/pag/0002");
    // Company 2 has a folder but no attendance archive, and the scan takes that as nothing to do:
    // the result is 0 and rp stays the same byte for byte.
    ASSERT_EQ(fnCambiaCartellaAzienda(2, "pag"), 0);
    gruppo(0, gruppoSettimana(settimana(2024, 6, 12), '0'));
    const std::string prima = rp;
    EXPECT_EQ(scansione(2024, 6), 0);
    EXPECT_EQ(rp, prima);
}

TEST_F(PeriodiPrecedenti, GiornoXDelCalendarioSvuotato) {
    giornoCalendario(12, '1');
    presenza(2024, 6, 12, 'X', EVENTO_CIG);
    scansione(2024, 6);
    const std::string g = leggiGiorno(12);
    // Byte 52 goes from N to S, while the code, the hours, byte 63 and the text at 64 are emptied.
    // The coverage at 158 stays because mtele has no 'D' at byte 210, unlike in the next test.
    EXPECT_EQ(g[52], 'S');
    EXPECT_EQ(g.substr(53, 3), "   ");
    EXPECT_TRUE(Dec::carica(g.data() + 56, 7).zero());
    EXPECT_EQ(g[63], ' ');
    EXPECT_EQ(g.substr(64, 16), std::string(16, ' '));
    EXPECT_EQ(g[158], '1');
}

TEST_F(PeriodiPrecedenti, LavoratoreDelloSpettacoloSoloConCopertura0O1) {
    // With 'D' at byte 210 the coverage decides: day 12 with 1 is emptied and becomes X, while day
    // 13 with 2 keeps even its code. Day 14 has no record, which the call must tolerate.
    mtele[210] = 'D';
    giornoCalendario(12, '1');
    giornoCalendario(13, '2');
    sbAzzeraEventiGiornoCalendario(AZIENDA, rp.data(), mtele.data(), 12);
    sbAzzeraEventiGiornoCalendario(AZIENDA, rp.data(), mtele.data(), 13);
    sbAzzeraEventiGiornoCalendario(AZIENDA, rp.data(), mtele.data(), 14);  // no such day
    EXPECT_EQ(leggiGiorno(12)[158], 'X');
    EXPECT_EQ(leggiGiorno(12).substr(53, 3), "   ");
    EXPECT_EQ(leggiGiorno(13)[158], '2');
    EXPECT_EQ(leggiGiorno(13).substr(53, 3), "CGO");
}

TEST_F(PeriodiPrecedenti, ProgressiviDeiRecordRPPerPeriodoCorretto) {
    const std::string par = parametri(2024, 7);
    std::vector<char> r(2048, ' ');
    ASSERT_EQ(fnPreparaRecordPeriodoPrecedente(mtele.data(), r.data(), 2024, 3, par.data()), 0);
    EXPECT_EQ(std::string(r.data(), 2), "RP");
    EXPECT_EQ(core::caricaInt16(r.data() + 34), 1);
    // The record of March is written; April gets the next progressive, March finds it again.
    core::salvaInt16(r.data() + 1329, 2024);
    core::salvaInt16(r.data() + 1331, 3);
    // A mark at byte 500 tells the stored record from a freshly prepared one. The year at 1329 and
    // the month at 1331 identify the corrected period, so they have to be in place before the
    // record is stored.
    r[500] = 'M';
    ASSERT_EQ(fnAccessoRecordTeleRAnno(AZIENDA, mtele.data(), r.data(), 'P', 1, ACCESSO_SCRIVI), 0);
    std::vector<char> s(2048, ' ');
    ASSERT_EQ(fnPreparaRecordPeriodoPrecedente(mtele.data(), s.data(), 2024, 4, par.data()), 0);
    EXPECT_EQ(core::caricaInt16(s.data() + 34), 2);
    EXPECT_NE(s[500], 'M');
    ASSERT_EQ(fnPreparaRecordPeriodoPrecedente(mtele.data(), s.data(), 2024, 3, par.data()), 0);
    EXPECT_EQ(core::caricaInt16(s.data() + 34), 1);
    EXPECT_EQ(s[500], 'M');
    // Another worker's record does not count.
    std::string altro = mtele;
    altro.replace(16, 16, "VRDLGU70A01H501X");
    ASSERT_EQ(fnPreparaRecordPeriodoPrecedente(altro.data(), s.data(), 2024, 4, par.data()), 0);
    EXPECT_EQ(core::caricaInt16(s.data() + 34), 1);
}

TEST_F(PeriodiPrecedenti, SenzaTeleRLaPreparazioneFallisce) {
    const std::string par = parametri(2024, 7);
    std::vector<char> r(2048, ' ');
    radice.cartellaDati("/usr/lav/0003");
    std::string p = par;
    pds::setIntero(p.data(), pds::parametri::PAR_AZIENDA, 3);
    EXPECT_EQ(fnPreparaRecordPeriodoPrecedente(mtele.data(), r.data(), 2024, 3, p.data()), 1);
}

TEST_F(PeriodiPrecedenti, CorrezioniVuoteNessunRecordRP) {
    std::string par = parametri(2024, 7);
    std::string indicatori(190, 'N');
    std::string r2(4096, ' ');
    // Reading returns 0 even though tele_r2 is still empty, so r2 can be filled in and then
    // written under the same key.
    ASSERT_EQ(fnAccessoRecordTeleR2(AZIENDA, mtele.data(), r2.data(), 'C', ACCESSO_LEGGI), 0);
    // An entry with year and month but no amount, one with amount and no month.
    core::salvaInt16(r2.data() + 38, 2024);
    core::salvaInt16(r2.data() + 48, 3);
    Dec().salva(r2.data() + 58, 7);
    // Second entry of the second block: year at 163 + 2, month at 173 + 2, amount at 183 + 7.
    core::salvaInt16(r2.data() + 165, 2024);
    core::salvaInt16(r2.data() + 175, 0);
    Dec::daIntero(100).salva(r2.data() + 190, 7);
    ASSERT_EQ(fnAccessoRecordTeleR2(AZIENDA, mtele.data(), r2.data(), 'C', ACCESSO_SCRIVI), 0);
    const std::string b7 = busta(2024, DIPENDENTE, 7, 'B').dati();
    sbCostruisciRecordPeriodiPrecedenti(indicatori.data(), par.data(), azienda.data(), dip.data(),
                                        b7.data(), altri.data(), nullptr, -1, mtele.data());
    EXPECT_EQ(indicatori, std::string(190, 'N'));
    isam::ArchivioAperto a(radice.cartellaDati("/usr/lav/0001") + "/tele_r", 'r', 'm');
    std::vector<char> v(2048, 0);
    EXPECT_NE(a.leggiPrimo(v), 0);
    EXPECT_EQ(par, parametri(2024, 7));
}

// The whole run of a worker with corrections of two periods, the master-record builder included.
TEST_F(PeriodiPrecedenti, DuePeriodiCorrettiDueRecordRPEIlRecordCorrente) {
    for (const char* a : {"mtele", "tele_p", "tele_s"})
        creaArchivio(a, std::string("/usr/lav/0001/") + a);
    creaArchivio("inps", "/usr/pag/base/inps");
    aggiungiRecord("/usr/pag/base/inps", posizione(1, "1234567890"));
    std::string par = parametri(2024, 7);
    std::string indicatori(190, 'N');
    std::string r2(4096, ' ');
    ASSERT_EQ(fnAccessoRecordTeleR2(AZIENDA, mtele.data(), r2.data(), 'C', ACCESSO_LEGGI), 0);
    // Entries 1 and 6 correct March, entry 2 April.
    for (auto [anni, mesi, importi, i, mese] :
         {std::tuple{38, 48, 58, 0, 3}, {38, 48, 58, 1, 4}, {163, 173, 183, 0, 3}}) {
        // Years and months take 2 bytes an entry and amounts 7, so i = 1 in the first block writes
        // at 40, 50 and 65.
        core::salvaInt16(r2.data() + anni + 2 * i, 2024);
        core::salvaInt16(r2.data() + mesi + 2 * i, static_cast<int16_t>(mese));
        Dec::daIntero(100).salva(r2.data() + importi + 7 * i, 7);
    }
    ASSERT_EQ(fnAccessoRecordTeleR2(AZIENDA, mtele.data(), r2.data(), 'C', ACCESSO_SCRIVI), 0);
    const std::string b7 = busta(2024, DIPENDENTE, 7, 'B').dati();
    aggiungiRecord("/usr/pag/0001/buste", b7);
    std::string voci(2048, '\0');
    // The builder receives mtele as an open descriptor that stays the test's own: it is opened
    // before the call and closed after it.
    const int fd =
        isam::isamoo(radice.cartellaDati("/usr/lav/0001").append("/mtele").c_str(), 'u', 'a');
    ASSERT_GE(fd, 0);
    sbCostruisciRecordPeriodiPrecedenti(indicatori.data(), par.data(), azienda.data(), dip.data(),
                                        b7.data(), altri.data(), voci.data(), fd, mtele.data());
    isam::isamcl(fd);
    EXPECT_EQ(indicatori[61], 'S');
    EXPECT_EQ(indicatori[62], 'S');
    // par is passed writable, so it must still describe July after the work on March and April.
    EXPECT_EQ(par, parametri(2024, 7));
    // Three entries give two records, since both March entries share progressive 1.
    for (auto [progressivo, mese] : {std::pair{1, 3}, {2, 4}}) {
        SCOPED_TRACE(progressivo);
        std::vector<char> r(2048, ' ');
        ASSERT_EQ(fnAccessoRecordTeleRAnno(AZIENDA, mtele.data(), r.data(), 'P', progressivo,
                                           ACCESSO_LEGGI),
                  0);
        EXPECT_EQ(core::caricaInt16(r.data() + 1329), 2024);
        EXPECT_EQ(core::caricaInt16(r.data() + 1331), mese);
    }
    std::vector<char> r(2048, ' ');
    EXPECT_NE(fnAccessoRecordTeleRAnno(AZIENDA, mtele.data(), r.data(), 'P', 3, ACCESSO_LEGGI), 0);
    // Beside the second record, the current-kind record of progressive 2.
    ASSERT_EQ(fnAccessoRecordTeleRAnno(AZIENDA, mtele.data(), r.data(), 'C', 2, ACCESSO_LEGGI), 0);
    EXPECT_EQ(r[1022], 'S');
    EXPECT_EQ(r[1023], 'S');
    EXPECT_EQ(std::string(r.data() + 1024, 9), std::string(9, ' '));
    EXPECT_EQ(r[834], 'N');
    EXPECT_NE(fnAccessoRecordTeleRAnno(AZIENDA, mtele.data(), r.data(), 'C', 1, ACCESSO_LEGGI), 0);
}

}  // namespace
}  // namespace kal::filing
