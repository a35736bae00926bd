/*
 * Checks how the earlier periods of a worker are rebuilt for his declaration, from the calendar
 * arithmetic up to the complete run. Attendance days point to events, and events to pay items; a
 * scan of a month's days turns them into the week groups held in a tele_r record and blanks the
 * matching days of the tele_cg calendar. The complete run takes its periods from the corrections
 * stored in tele_r2 and writes a tele_r record for each corrected period. The fixture keeps the
 * master record and the earlier-period record in two shared buffers: its set-up gives them their
 * keys, the helpers fill groups, attendance and calendar days, and the scan then changes the
 * buffer in place.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/calendar/date_finestra.hpp"
#include "filing_engine/cig/tests/test_eventi_cig_supporto.hpp"
#include "filing_engine/employees/periodi_precedenti.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/pres.hpp"

namespace kal::filing {
namespace {

using namespace prova_eventi_cig;
namespace cg = pds::tele_cg;
namespace mt = pds::mtele;
namespace tr = pds::tele_r;
namespace tr2 = pds::tele_r2;

// An attendance day carries one of these event codes; the eventi record leads from it to a pay
// item, and so to CIG or to holiday. The second event is there to show days that the week groups
// must ignore.
constexpr int EVENTO_CIG = 21;
constexpr int EVENTO_FERIE = 22;
constexpr int VOCE_FERIE = 700;

// Lets the tests name a week by one of its days. The day number is first stored in four bytes, the
// form in which fnProgressivoSettimana takes it.
int settimana(int anno, int mese, int g) {
    char d[4];
    core::salvaInt32(d, giorno(anno, mese, g));
    return fnProgressivoSettimana(d);
}

// A week group as the first group of a tele_r record holds it.
std::string gruppoSettimana(int numero, char copertura = '1', const char* codici = "CGO") {
    // The fields are set in a blank record of full length, so that the descriptors' offsets hold,
    // and one group is then cut out.
    std::string r(tr::tracciato.lunghezza, ' ');
    pds::setIntero(r.data(), tr::TR_SETTIMANA_NUMERO, numero);
    pds::setTesto(r.data(), tr::TR_SETTIMANA_TIPO, std::string(1, copertura));
    pds::setTesto(r.data(), tr::TR_SETTIMANA_EVENTI, codici);
    // One stride of the repeated field, starting at the week number: number, coverage and event
    // codes of the first group together, ready to be copied to the place of any other group.
    return std::string(pds::posto(r, tr::TR_SETTIMANA_NUMERO), tr::TR_SETTIMANA_NUMERO.passo);
}

// The range is wider than the month: it goes back to the Monday of the week holding the first day
// and on to the Sunday of the week holding the last. June 2024 starts on a Saturday, so its range
// opens on 27 May.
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
        // Just the leading part of a payslip, with year and month at their payslip offsets, is
        // handed to the function.
        char periodo[10] = {};
        pds::setIntero(periodo, pds::buste::BU_ANNO, c.anno);
        pds::setIntero(periodo, pds::buste::BU_MESE, c.mese);
        int32_t primo = 0, ultimo = 0;
        sbEstremiSettimaneMese(&primo, &ultimo, periodo);
        EXPECT_EQ(primo, c.primo);
        EXPECT_EQ(ultimo, c.ultimo);
    }
}

// A group numbered 0 is free and sorts behind the used ones; two free groups are equal. Used
// groups sort by plain number, so week 1 comes before week 53 with no regard to a change of year.
TEST(ConfrontaGruppiSettimana, LiberiInFondoGliAltriPerSettimana) {
    const struct {
        int a, b, segno;
    } casi[] = {{3, 5, -1}, {5, 3, 1}, {4, 4, 0}, {0, 2, 1}, {2, 0, -1}, {0, 0, 0}, {53, 1, 1}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.a * 100 + c.b);
        const int r =
            fnConfrontaGruppiSettimana(gruppoSettimana(c.a).data(), gruppoSettimana(c.b).data());
        // Reduces the result to -1, 0 or 1, because the sign is what matters to a sort and the
        // size is left open.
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
        for (auto [ev, voce] : {std::pair{EVENTO_CIG, VOCE_CIGOR}, {EVENTO_FERIE, VOCE_FERIE}})
            aggiungiRecord("/usr/pag/base/eventi", CostruttoreRecord("eventi")
                                                       .testo("EV_TIPO", "A")
                                                       .intero("EV_CODICE", ev)
                                                       .intero("EV_CAUSALE", voce)
                                                       .dati());
        // The worker's identity must be in mtele before the next call, which builds the key of rp
        // from it.
        pds::setTesto(mtele.data(), mt::MT_TIPO, "DC");
        pds::setIntero(mtele.data(), mt::MT_MESE, 7);
        pds::setIntero(mtele.data(), mt::MT_ANNO, 2024);
        pds::setTesto(mtele.data(), mt::MT_POSIZIONE, "1234567890");
        pds::setTesto(mtele.data(), mt::MT_LAVORATORE, "RSSMRA80A01H501U");
        pds::setIntero(mtele.data(), mt::MT_PROGRESSIVO, 1);
        // Gives rp the key of the earlier-period record with progressive 1 and stores nothing:
        // tele_r is still empty when CorrezioniVuoteNessunRecordRP looks at it. The calendar
        // helpers copy their key from rp, so they depend on this step.
        ASSERT_EQ(
            fnAccessoRecordTeleRAnno(AZIENDA, mtele.data(), rp.data(), 'P', 1, ACCESSO_SOLO_CHIAVE),
            0);
        // The buffer starts as blanks, while a free group is one whose number is 0, so the numbers
        // are set explicitly.
        for (int n = 0; n < NUMERO_GRUPPI_SETTIMANA; ++n)
            pds::setIntero(rp.data(), tr::TR_SETTIMANA_NUMERO, 0, n);
    }

    // The mark 'X' and the ordinary hours are independent: a marked day may still have hours, and
    // the scan's day counter treats the two cases differently.
    void presenza(int anno, int mese, int g, char marca, int evento, const char* ore = "0") {
        CostruttoreRecord p("pres");
        p.testo("PR_TIPO", "A")
            .intero("PR_ANNO", anno)
            .intero("PR_MESE", mese)
            .intero("PR_GIORNO", g)
            .intero("PR_DIPENDENTE", DIPENDENTE)
            .decimale("PR_ORE", ore)
            .intero("PR_EVENTO", evento, 0)
            .testo("PR_MARCA_GIORNO", std::string(1, marca));
        aggiungiRecord("/usr/pag/0001/pres", p.dati());
    }

    // Overwrites group n whole, number, coverage and codes. n must be below
    // NUMERO_GRUPPI_SETTIMANA, since the copy checks no bound.
    void gruppo(int n, const std::string& g) {
        std::memcpy(pds::posto(rp.data(), tr::TR_SETTIMANA_NUMERO, n), g.data(), g.size());
    }
    int numero(int n) const { return pds::intero(rp.data(), tr::TR_SETTIMANA_NUMERO, n); }
    char copertura(int n) const { return pds::testo(rp.data(), tr::TR_SETTIMANA_TIPO, n)[0]; }
    std::string codici(int n) const {
        return std::string(pds::testo(rp.data(), tr::TR_SETTIMANA_EVENTI, n));
    }

    // Runs the scan on the shared rp buffer, so the groups are read from there afterwards. The day
    // counter comes back as a seven-byte decimal and is unpacked just for the tests that ask for
    // it.
    int scansione(int anno, int mese, int* giorni = nullptr) {
        char contatore[7];
        const int r = fnSettimaneCigPeriodoDaPresenze(AZIENDA, anno, mese, rp.data(), mtele.data(),
                                                      DIPENDENTE, contatore);
        if (giorni != nullptr) *giorni = static_cast<int>(Dec::carica(contatore, 7).parteIntera());
        return r;
    }

    // Each event field gets a value different from its cleared state ("N", a code, 8 hours, a
    // type, an identifier), so that a field the clearing forgets shows up in the test.
    void giornoCalendario(int g, char copertura) {
        std::string r(cg::LUNGHEZZA_RECORD, ' ');
        chiaveGiorno(r, g);
        pds::setTesto(r.data(), cg::TCGLAV, "N");
        pds::setTesto(r.data(), cg::TCGEVE1COD, "CGO");
        pds::setDec(r.data(), cg::TCGEVE1ORE, Dec::daIntero(8));
        pds::setTesto(r.data(), cg::TCGEVE1TIP, "A");
        pds::setTesto(r.data(), cg::TCGEVE1ID, "AUT0001");
        pds::setTesto(r.data(), cg::TCGTIPCOP, std::string(1, copertura));
        aggiungiRecord("/usr/lav/0001/tele_cg", r);
    }

    // The key of day g of the "AP" calendar of the record: its worker key, as tele_r holds it.
    void chiaveGiorno(std::string& r, int g) const {
        pds::setTesto(r.data(), cg::TCGTR_PER, "AP");
        // Copies in one block everything from the month up to the day, which relies on tele_r and
        // tele_cg laying out that stretch of the key alike. The day itself follows, as tele_r has
        // none to give.
        std::memcpy(pds::posto(r.data(), cg::TCGMESE), pds::posto(rp.data(), tr::TRMESE),
                    cg::TCGGIORNO.offset - cg::TCGMESE.offset);
        pds::setIntero(r.data(), cg::TCGGIORNO, g);
    }

    // Opens the archive anew and reads by the full key, so the test sees what was really written.
    // If the day is missing the test fails and the record returned holds nothing but its key.
    std::string leggiGiorno(int g) {
        isam::ArchivioAperto a(radice.cartellaDati("/usr/lav/0001") + "/tele_cg", 'r', 'm');
        std::string v(cg::LUNGHEZZA_RECORD, ' ');
        chiaveGiorno(v, g);
        EXPECT_EQ(a.leggiEsatto(v), 0);
        return v;
    }
};

// Three weeks in a row, one group each. In the first, all the CIG days are marked 'X', so the
// coverage becomes 'X' and the codes are wiped; the other two have holiday days alone, and their
// groups must come out as they went in, even where such a day is marked.
TEST_F(PeriodiPrecedenti, SettimanaConSoliGiorniXDiventaX) {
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
    // The whole code field is blank, so the second code, CGS, is gone as well as the first.
    EXPECT_EQ(codici(0), std::string(57, ' '));
    EXPECT_EQ(copertura(1), '0');
    EXPECT_EQ(copertura(2), '2');
    EXPECT_EQ(codici(2).substr(0, 3), "CGO");
    // Marked days without ordinary hours: 12 and 26.
    EXPECT_EQ(giorni, 2);
}

// Coverage '0' turns to 'X' on an ordinary CIG day. Coverage '1' turns to '2' when ordinary and
// marked days mix, and stays when all are ordinary. Coverage '2' stays.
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
        // The cases all write days 12 and 13, so each needs an empty attendance archive and free
        // groups.
        SetUp();
        gruppo(0, gruppoSettimana(settimana(2024, 6, 12), c.prima));
        presenza(2024, 6, 12, c.marca1, EVENTO_CIG);
        presenza(2024, 6, 13, c.marca2, EVENTO_CIG);
        scansione(2024, 6);
        EXPECT_EQ(copertura(0), c.dopo);
    }
}

// Before the scan the groups read 40, free, 30. The new week goes into group 1 with coverage 'X',
// and the sort then gives s, 30, 40, free. The gap in the middle shows that the first free place
// is used and not the one after the last used group.
TEST_F(PeriodiPrecedenti, SettimanaNuovaPrendeIlPrimoGruppoLiberoEIGruppiSiOrdinano) {
    const int s = settimana(2024, 6, 12);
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

// Here the week of the 5th matches a group before the week of the 12th comes up, and from then on
// weeks without a group are passed over. In the test before, no week had matched, so the new one
// was registered.
TEST_F(PeriodiPrecedenti, DopoUnaSettimanaTrovataLeNuoveNonSiRegistrano) {
    const int s = settimana(2024, 6, 5);
    gruppo(0, gruppoSettimana(s, '0'));
    presenza(2024, 6, 5, ' ', EVENTO_CIG);
    presenza(2024, 6, 12, ' ', EVENTO_CIG);  // a later week of the scan: no group
    scansione(2024, 6);
    EXPECT_EQ(copertura(0), 'X');
    EXPECT_EQ(numero(1), 0);
}

TEST_F(PeriodiPrecedenti, GruppiTuttiPresiLaSettimanaNonSiRegistra) {
    // The numbers rise with the position, so the sort has nothing to move and the comparison of
    // the whole record shows any other change.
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
    // The set-up left the numbers at 0, so 0 throughout means that the scan registered no week.
    for (int n = 0; n < NUMERO_GRUPPI_SETTIMANA; ++n)
        EXPECT_EQ(numero(n), 0);
}

// The range of December 2024 runs to 5 January 2025, so the scan has to read attendance of the
// next year. The week of 2 January bears number 1, and the group is found under it.
TEST_F(PeriodiPrecedenti, SettimanaDelNuovoAnnoInDicembreENumero1) {
    gruppo(0, gruppoSettimana(1, '0'));
    presenza(2025, 1, 2, ' ', EVENTO_CIG);
    scansione(2024, 12);
    EXPECT_EQ(numero(0), 1);
    EXPECT_EQ(copertura(0), 'X');
}

TEST_F(PeriodiPrecedenti, SenzaPresenzeNienteCambia) {
    // The current folder becomes that of a company for which the test creates no attendance
    // archive. The scan takes this as nothing to do: it returns 0 and leaves the record as it was.
    radice.cartellaDati("/usr/pag/0002");
    ASSERT_EQ(fnCambiaCartellaAzienda(2, "pag"), 0);
    gruppo(0, gruppoSettimana(settimana(2024, 6, 12), '0'));
    const std::string prima = rp;
    EXPECT_EQ(scansione(2024, 6), 0);
    EXPECT_EQ(rp, prima);
}

// The scan reaches past the week groups: the marked day is also blanked in the stored calendar,
// with hours 0 and TCGLAV turned from "N" to "S". For this worker the day's coverage stays '1'.
TEST_F(PeriodiPrecedenti, GiornoXDelCalendarioSvuotato) {
    giornoCalendario(12, '1');
    presenza(2024, 6, 12, 'X', EVENTO_CIG);
    scansione(2024, 6);
    const std::string g = leggiGiorno(12);
    EXPECT_EQ(pds::testo(g.data(), cg::TCGLAV), "S");
    EXPECT_EQ(pds::testo(g.data(), cg::TCGEVE1COD), "   ");
    EXPECT_TRUE(pds::dec(g.data(), cg::TCGEVE1ORE).zero());
    EXPECT_EQ(pds::testo(g.data(), cg::TCGEVE1TIP), " ");
    EXPECT_EQ(pds::testo(g.data(), cg::TCGEVE1ID), std::string(16, ' '));
    EXPECT_EQ(pds::testo(g.data(), cg::TCGTIPCOP), "1");
}

// With the mark "D" the day's own coverage decides. Day 12, coverage '1', loses its event and gets
// coverage 'X'; day 13, coverage '2', keeps both event and coverage. Day 14 does not exist, and
// the call must simply pass over it.
TEST_F(PeriodiPrecedenti, LavoratoreDelloSpettacoloSoloConCopertura0O1) {
    pds::setTesto(mtele.data(), mt::MT_SPORTIVO_SPETTACOLO, "D");
    giornoCalendario(12, '1');
    giornoCalendario(13, '2');
    sbAzzeraEventiGiornoCalendario(AZIENDA, rp.data(), mtele.data(), 12);
    sbAzzeraEventiGiornoCalendario(AZIENDA, rp.data(), mtele.data(), 13);
    sbAzzeraEventiGiornoCalendario(AZIENDA, rp.data(), mtele.data(), 14);  // no such day
    EXPECT_EQ(pds::testo(leggiGiorno(12).data(), cg::TCGTIPCOP), "X");
    EXPECT_EQ(pds::testo(leggiGiorno(12).data(), cg::TCGEVE1COD), "   ");
    EXPECT_EQ(pds::testo(leggiGiorno(13).data(), cg::TCGTIPCOP), "2");
    EXPECT_EQ(pds::testo(leggiGiorno(13).data(), cg::TCGEVE1COD), "CGO");
}

TEST_F(PeriodiPrecedenti, ProgressiviDeiRecordRPPerPeriodoCorretto) {
    const std::string par = parametri(2024, 7);
    std::vector<char> r(2048, ' ');
    ASSERT_EQ(fnPreparaRecordPeriodoPrecedente(mtele.data(), r.data(), 2024, 3, par.data()), 0);
    EXPECT_EQ(pds::testo(r.data(), tr::TRTR_PER), "RP");
    // With no record stored yet for the worker, the numbering starts at 1; TRDATRET holds the
    // progressive.
    EXPECT_EQ(pds::intero(r.data(), tr::TRDATRET), 1);
    // The record of March is written; April gets the next progressive, March finds it again.
    pds::setIntero(r.data(), tr::TR_ANNO_RIFERIMENTO, 2024);
    pds::setIntero(r.data(), tr::TR_MESE_RIFERIMENTO, 3);
    // The "M" is a tracer: a prepared record that shows it was read from the archive, one without
    // it was made new.
    pds::setTesto(r.data(), tr::TR_EVENTO_CODICE, "M");
    ASSERT_EQ(fnAccessoRecordTeleRAnno(AZIENDA, mtele.data(), r.data(), 'P', 1, ACCESSO_SCRIVI), 0);
    std::vector<char> s(2048, ' ');
    ASSERT_EQ(fnPreparaRecordPeriodoPrecedente(mtele.data(), s.data(), 2024, 4, par.data()), 0);
    EXPECT_EQ(pds::intero(s.data(), tr::TRDATRET), 2);
    EXPECT_NE(pds::testo(s.data(), tr::TR_EVENTO_CODICE)[0], 'M');
    // Reuses the buffer prepared for April, which had no "M", so the tracer found below must come
    // from the stored March record.
    ASSERT_EQ(fnPreparaRecordPeriodoPrecedente(mtele.data(), s.data(), 2024, 3, par.data()), 0);
    EXPECT_EQ(pds::intero(s.data(), tr::TRDATRET), 1);
    EXPECT_EQ(pds::testo(s.data(), tr::TR_EVENTO_CODICE)[0], 'M');
    // Another worker's record does not count.
    std::string altro = mtele;
    pds::setTesto(altro.data(), mt::MT_LAVORATORE, "VRDLGU70A01H501O");
    // March is already stored for the first worker, yet this one starts again from 1, so
    // progressives are counted per worker.
    ASSERT_EQ(fnPreparaRecordPeriodoPrecedente(altro.data(), s.data(), 2024, 4, par.data()), 0);
    EXPECT_EQ(pds::intero(s.data(), tr::TRDATRET), 1);
}

TEST_F(PeriodiPrecedenti, SenzaTeleRLaPreparazioneFallisce) {
    const std::string par = parametri(2024, 7);
    std::vector<char> r(2048, ' ');
    radice.cartellaDati("/usr/lav/0003");
    std::string p = par;
    // The company is taken from the parameters, and the folder of company 3 was created without a
    // tele_r archive; the preparation reports this with 1.
    pds::setIntero(p.data(), pds::parametri::PAR_AZIENDA, 3);
    EXPECT_EQ(fnPreparaRecordPeriodoPrecedente(mtele.data(), r.data(), 2024, 3, p.data()), 1);
}

TEST_F(PeriodiPrecedenti, CorrezioniVuoteNessunRecordRP) {
    std::string par = parametri(2024, 7);
    std::string indicatori(190, 'N');
    std::string r2(4096, ' ');
    // Nothing has been added to tele_r2 at this point, and the read must still return 0.
    ASSERT_EQ(fnAccessoRecordTeleR2(AZIENDA, mtele.data(), r2.data(), 'C', ACCESSO_LEGGI), 0);
    // An entry with year and month but no amount, one with amount and no month.
    pds::setIntero(r2.data(), tr2::TR2_ANNO_CORREZIONE, 2024);
    pds::setIntero(r2.data(), tr2::TR2_MESE_CORREZIONE, 3);
    pds::setDec(r2.data(), tr2::TR2_IMPORTO_CORREZIONE, Dec());
    pds::setIntero(r2.data(), tr2::TR2_ANNO_CORREZIONE_2, 2024, 1);
    pds::setIntero(r2.data(), tr2::TR2_MESE_CORREZIONE_2, 0, 1);
    pds::setDec(r2.data(), tr2::TR2_IMPORTO_CORREZIONE_2, Dec::daIntero(100), 1);
    ASSERT_EQ(fnAccessoRecordTeleR2(AZIENDA, mtele.data(), r2.data(), 'C', ACCESSO_SCRIVI), 0);
    const std::string b7 = busta(2024, DIPENDENTE, 7, 'B').dati();
    // No entry has year, month and amount together, so there is no record to build, and the run
    // gets neither an item buffer nor an open master archive.
    sbCostruisciRecordPeriodiPrecedenti(indicatori.data(), par.data(), azienda.data(), dip.data(),
                                        b7.data(), altri.data(), nullptr, -1, mtele.data());
    EXPECT_EQ(indicatori, std::string(190, 'N'));
    isam::ArchivioAperto a(radice.cartellaDati("/usr/lav/0001") + "/tele_r", 'r', 'm');
    std::vector<char> v(2048, 0);
    EXPECT_NE(a.leggiPrimo(v), 0);
    // The run must hand the parameters back as it received them; they are compared with a freshly
    // built set.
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
    const pds::Campo* primo[] = {&tr2::TR2_ANNO_CORREZIONE, &tr2::TR2_MESE_CORREZIONE,
                                 &tr2::TR2_IMPORTO_CORREZIONE};
    const pds::Campo* secondo[] = {&tr2::TR2_ANNO_CORREZIONE_2, &tr2::TR2_MESE_CORREZIONE_2,
                                   &tr2::TR2_IMPORTO_CORREZIONE_2};
    // Three entries but two periods: the two for March lie in different blocks and must end up in
    // one record.
    for (auto [blocco, i, mese] : {std::tuple{primo, 0, 3}, {primo, 1, 4}, {secondo, 0, 3}}) {
        pds::setIntero(r2.data(), *blocco[0], 2024, i);
        pds::setIntero(r2.data(), *blocco[1], mese, i);
        pds::setDec(r2.data(), *blocco[2], Dec::daIntero(100), i);
    }
    ASSERT_EQ(fnAccessoRecordTeleR2(AZIENDA, mtele.data(), r2.data(), 'C', ACCESSO_SCRIVI), 0);
    const std::string b7 = busta(2024, DIPENDENTE, 7, 'B').dati();
    aggiungiRecord("/usr/pag/0001/buste", b7);
    std::string voci(2048, '\0');
    // The master archive stays open for the whole run, which works through this descriptor; the
    // caller opens and closes it.
    const int fd =
        isam::isamoo(radice.cartellaDati("/usr/lav/0001").append("/mtele").c_str(), 'u', 'a');
    ASSERT_GE(fd, 0);
    sbCostruisciRecordPeriodiPrecedenti(indicatori.data(), par.data(), azienda.data(), dip.data(),
                                        b7.data(), altri.data(), voci.data(), fd, mtele.data());
    isam::isamcl(fd);
    EXPECT_EQ(indicatori[61], 'S');
    EXPECT_EQ(indicatori[62], 'S');
    EXPECT_EQ(par, parametri(2024, 7));
    // The progressives follow the periods: 1 for March, 2 for April.
    for (auto [progressivo, mese] : {std::pair{1, 3}, {2, 4}}) {
        SCOPED_TRACE(progressivo);
        std::vector<char> r(2048, ' ');
        ASSERT_EQ(fnAccessoRecordTeleRAnno(AZIENDA, mtele.data(), r.data(), 'P', progressivo,
                                           ACCESSO_LEGGI),
                  0);
        EXPECT_EQ(pds::intero(r.data(), tr::TR_ANNO_RIFERIMENTO), 2024);
        EXPECT_EQ(pds::intero(r.data(), tr::TR_MESE_RIFERIMENTO), mese);
    }
    std::vector<char> r(2048, ' ');
    // No third record: the second March entry made no record of its own.
    EXPECT_NE(fnAccessoRecordTeleRAnno(AZIENDA, mtele.data(), r.data(), 'P', 3, ACCESSO_LEGGI), 0);
    // Beside the second record, the current-kind record of progressive 2.
    ASSERT_EQ(fnAccessoRecordTeleRAnno(AZIENDA, mtele.data(), r.data(), 'C', 2, ACCESSO_LEGGI), 0);
    // Section flags 61 and 62 set, 63 to 71 blank (the record keeps flag k at occurrence k - 40).
    EXPECT_EQ(pds::testo(r.data(), tr::TR_INDICATORI_SEZIONE, 61 - 40), "S");
    EXPECT_EQ(pds::testo(r.data(), tr::TR_INDICATORI_SEZIONE, 62 - 40), "S");
    for (int k = 63; k <= 71; ++k)
        EXPECT_EQ(pds::testo(r.data(), tr::TR_INDICATORI_SEZIONE, k - 40), " ") << k;
    EXPECT_EQ(pds::testo(r.data(), tr::TR_834), "N");
    // The current-kind record stands beside the last period alone; progressive 1 has none.
    EXPECT_NE(fnAccessoRecordTeleRAnno(AZIENDA, mtele.data(), r.data(), 'C', 1, ACCESSO_LEGGI), 0);
}

}  // namespace
}  // namespace kal::filing
