/*
 * Checks the building of a previous-month record set: given a June declaration and a reference
 * month, the function completes an "RP" record in memory and writes its companions to mtele,
 * tele_p and tele_s. The fixture creates the archives, keeps mtele open for the call and holds the
 * input records as strings, which tests alter by byte offset before calling costruisci. Results
 * are then read from rp, from the section flags and from the archives. The flags are global and rp
 * is changed in place, so both must be reset between independent cases. The last test checks the
 * hiring and leaving dates without archives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/employees/record_mtele_precedente.hpp"
#include "filing_engine/employees/sezioni_lavoratore.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"

namespace {

using namespace kal;
using namespace kal::filing;
using kal::filing::prova_anagrafica::FixturePaghe;
using kal::testing::aggiungiRecord;
using kal::testing::CostruttoreRecord;
using kal::testing::creaArchivio;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr int DIPENDENTE = 5;

int intero(const std::string& r, int offset) {
    return core::caricaInt16(r.data() + offset);
}
// Numbers in these records are 16-bit, so `valore` must fit that range; the cast would silently
// cut a larger one.
void impostaIntero(std::string& r, int offset, int valore) {
    core::salvaInt16(r.data() + offset, static_cast<int16_t>(valore));
}
// Amounts take 7 bytes in the record. They are compared as text with two decimals, so zero reads
// "0.00".
std::string decimale(const std::string& r, int offset) {
    return core::Dec::carica(r.data() + offset, 7).testo(2);
}
// Replaces exactly 7 bytes, so the record keeps its length and the later offsets stay valid.
void impostaDecimale(std::string& r, int offset, const char* valore) {
    r.replace(static_cast<std::size_t>(offset), 7, prova::dec7(valore));
}

std::string recordTele(const char* archivio, const char* tipo, int anno, int mese,
                       int progressivoR = 0, int terzo = 0) {
    return prova::recordTele(archivio, tipo, anno, mese, POSIZIONE, LAVORATORE, 1, progressivoR,
                             terzo);
}

// The record of `archivio` with the key of `chiave` (its first `lunghezza` bytes), or empty.
std::string leggi(const char* archivio, const std::string& chiave) {
    isam::ArchivioAperto a(std::string("/usr/lav/0001/") + archivio, 'r', 'm');
    // The buffer takes its length from the open archive. The min below lets callers pass a whole
    // record or just its key without reading or writing past either one.
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    std::memcpy(r.data(), chiave.data(), std::min(r.size(), chiave.size()));
    if (a.leggiEsatto(r) != 0) return {};
    return std::string(r.begin(), r.end());
}

// A failed ASSERT in this helper ends the helper only. The calling test goes on, although it is
// marked as failed.
void scrivi(const char* archivio, const std::string& r) {
    isam::ArchivioAperto a(std::string("/usr/lav/0001/") + archivio, 'u', 'a');
    ASSERT_TRUE(a);
    ASSERT_EQ(fnScriviRecord(a.handle(), r.data(), archivio), 0);
}

// A June 2024 declaration of worker 5, whose previous-month set for May 2024 is built; the
// payroll company, its position and the payslip companions in the payroll folder.
class MtelePrecedente : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        for (const char* a : {"mtele", "tele_r", "tele_p", "tele_s", "tele_cg"})
            creaArchivio(a, std::string("/usr/lav/0001/") + a);
        for (const char* a : {"ditte", "inps", "tabco", "causa", "calenda", "orari"})
            creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"dip", "buste", "abuste", "cbuste", "evcigbs"})
            creaArchivio(a, std::string("/usr/pag/0001/") + a);
        aggiungiRecord("/usr/pag/base/inps", posizione(1, POSIZIONE));
        aggiungiRecord("/usr/pag/base/ditte", azienda);
        // The flags are global to the program, so values left by an earlier test would otherwise
        // leak into this one.
        sbAzzeraIndicatoriSezioni();
        mtele = recordTele("mtele", "DC", 2024, 6);
        // The current "DC" carries 11 at this offset and the reference month's "DC" carries 22, so
        // the amount found in rp tells which record it came from.
        impostaDecimale(mtele, 267, "11");
        rp = recordTele("tele_r", "RP", 2024, 6, 1);
        // The handle is opened after mtele has been created and stays open for the whole test,
        // because costruisci passes it on for the writing of the "DP" record.
        fd = isam::isamoo("/usr/lav/0001/mtele", 'u', 'a');
        ASSERT_GE(fd, 0);
    }
    void TearDown() override {
        // A test that closes the handle itself sets fd to -1, which prevents a second close here.
        if (fd >= 0) isam::isamcl(fd);
    }

    // A payslip of the employee with its other data (category `categoria`) and new-adjustment
    // data (amount at 92).
    std::string registraBusta(int anno, int mese, int numero, int giorni = 0,
                              const char* categoria = "  ", const char* conguaglio92 = "0") {
        std::string b = busta(anno, DIPENDENTE, mese, 'B', numero).dati();
        impostaIntero(b, 1787, giorni);
        aggiungiRecord("/usr/pag/0001/buste", b);
        std::string d(2048, '\0'), e(2048, '\0');
        // The companions take the payslip's first 10 bytes, and then the leading byte becomes 'D'
        // or 'E'. The other nine stay equal, which ties them to this payslip.
        std::memcpy(d.data(), b.data(), 10);
        std::memcpy(e.data(), b.data(), 10);
        d[0] = 'D';
        e[0] = 'E';
        d.replace(508, 2, categoria);
        impostaDecimale(e, 92, conguaglio92);
        aggiungiRecord("/usr/pag/0001/abuste", d);
        aggiungiRecord("/usr/pag/0001/abuste", e);
        return b;
    }

    // The reference month's own "DC" and "RC" records.
    void registraMese(int anno, int mese, int giorni, char indicatore63 = 'N') {
        // The values set here surface in rp at other offsets: 267 goes to 1355, 126 to 1343, 129
        // to 1346, 374 to 1455 and 153 to 1348. The last three are checked in the tests that
        // concern them.
        std::string dc = recordTele("mtele", "DC", anno, mese);
        impostaDecimale(dc, 267, "22");
        dc[126] = 'A';
        dc.replace(129, 2, "L1");
        dc.replace(374, 4, "ABCD");
        impostaDecimale(dc, 153, "7");
        scrivi("mtele", dc);
        std::string rc = recordTele("tele_r", "RC", anno, mese, 1);
        impostaIntero(rc, 89, giorni);
        impostaDecimale(rc, 800, "1000");
        impostaDecimale(rc, 1441, "50");
        // The flags of the record start at byte 961 and are addressed by their number. The global
        // array starts at flag 40 instead, hence the "- 40" in the checks.
        rc[961 + 63] = indicatore63;
        scrivi("tele_r", rc);
    }

    // rp is both input and output: the function writes into its buffer. With `privati` left null
    // the flags go to the global array, otherwise to the area passed.
    int costruisci(const std::string& b, int mese = 5, int anno = 2024, char* privati = nullptr) {
        return fnCostruisciRecordMtele(par.data(), azienda.data(), dip.data(), b.data(),
                                       altri.data(), voci.data(), fd, mtele.data(), rp.data(), mese,
                                       anno, 0, privati);
    }

    kal::testing::PromptScriptato prompt;
    std::string par = prova_anagrafica::parametri(2024, 6);
    std::string azienda = CostruttoreRecord("ditte")
                              .testo("DT_TIPO", "A")
                              .intero("DT_DITTA", prova_anagrafica::AZIENDA)
                              .dati();
    std::string dip = CostruttoreRecord("dip")
                          .testo("DIP_TIPO", "A")
                          .intero("DIP_NUMERO", DIPENDENTE)
                          .intero("DIP_ANNO", 2024)
                          .testo("DIP_CATEGORIA", "OP")
                          .dati();
    // The function gets raw pointers into these strings, so they are given a full 2048 bytes.
    std::string altri = std::string(2048, ' ');
    std::string voci = std::string(2048, '\0');
    std::string mtele;
    std::string rp;
    int fd = -1;
};

TEST_F(MtelePrecedente, CostruzioneDalMeseDiRiferimento) {
    registraMese(2024, 5, 20, 'S');
    scrivi("tele_p", recordTele("tele_p", "PC", 2024, 5, 1));
    // The two sections have indices 3 and 4 and third numbers 1 and 2. Their copies are looked up
    // below as "BP" of June with index 1, the value put at offset 34 of rp, and with the third
    // numbers unchanged.
    scrivi("tele_s", recordTele("tele_s", "BC", 2024, 5, 3, 1));
    scrivi("tele_s", recordTele("tele_s", "BC", 2024, 5, 4, 2));
    rp.replace(1500, 1, "#");
    impostaIntero(rp, 34, 1);
    const std::string b = registraBusta(2024, 6, 0, 5);

    ASSERT_EQ(costruisci(b), 1);
    EXPECT_EQ(intero(rp, 89), 15);  // 20 paid days less the payslip's 5
    EXPECT_EQ(decimale(rp, 800), "1000.00");
    EXPECT_EQ(decimale(rp, 1355), "22.00");  // from the month's own "DC", not the current one
    EXPECT_EQ(rp[1343], 'A');
    EXPECT_EQ(rp.substr(1455, 4), "ABCD");
    EXPECT_EQ(decimale(rp, 1348), "0.00");                 // not February
    EXPECT_EQ(rp.substr(1333, 10), std::string(10, ' '));  // same position as the current one
    EXPECT_EQ(intero(rp, 1329), 2024);
    EXPECT_EQ(intero(rp, 1331), 5);
    EXPECT_EQ(IndicatoriSezioniLavoratore[63 - 40], 'S');
    EXPECT_EQ(IndicatoriSezioniLavoratore[80 - 40], 'S');

    std::string dp = mtele;
    // The "DP" record has the key of the current "DC" with its second letter changed. The lookup
    // passes just the first 34 bytes.
    dp[1] = 'P';
    EXPECT_FALSE(leggi("mtele", dp.substr(0, 34)).empty());
    EXPECT_FALSE(leggi("tele_p", recordTele("tele_p", "PP", 2024, 6, 1)).empty());
    // The May record must still be there: the companions are copied to June, not moved.
    EXPECT_FALSE(leggi("tele_p", recordTele("tele_p", "PC", 2024, 5, 1)).empty());
    for (int terzo : {1, 2})
        EXPECT_FALSE(leggi("tele_s", recordTele("tele_s", "BP", 2024, 6, 1, terzo)).empty())
            << terzo;
}

TEST_F(MtelePrecedente, GiorniRetribuitiDelMese) {
    // With 20 days in the month record, 5 on the payslip leave 15, and 25 give 0 rather than -5.
    // March isn't the month before June, so its 20 days stay whole. Option 'S' with an amount of 3
    // clears the days and both amounts, while September 2011 loses only the amounts.
    struct Caso {
        const char* nome;
        int annoRif, meseRif, meseBusta, giorniBusta;
        char opzione;
        const char* conguaglio92;
        int giorni, parteTime;
        const char* importo800;
        const char* importo1441;
    } casi[] = {
        {"mese precedente", 2024, 5, 6, 5, ' ', "0", 15, 0, "1000.00", "50.00"},
        {"mai sotto zero", 2024, 5, 6, 25, ' ', "0", 0, 0, "1000.00", "50.00"},
        {"mese non precedente", 2024, 3, 6, 5, ' ', "0", 20, 0, "1000.00", "50.00"},
        {"opzione 569", 2024, 5, 6, 5, 'S', "3", 0, 0, "0.00", "0.00"},
        {"prima di ottobre 2011", 2011, 9, 10, 0, ' ', "0", 20, 0, "0.00", "0.00"},
    };
    // The archives keep their records through the loop, so each case needs a payslip with a number
    // of its own.
    int numero = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        registraMese(c.annoRif, c.meseRif, 20);
        azienda[569] = c.opzione;
        // The previous case has filled rp, so a new one is built; otherwise its values could pass
        // for results of this case.
        rp = recordTele("tele_r", "RP", 2024, 6, 1);
        impostaIntero(rp, 91, 0);
        const std::string b = registraBusta(c.meseBusta == 10 ? 2011 : 2024, c.meseBusta, ++numero,
                                            c.giorniBusta, "  ", c.conguaglio92);
        ASSERT_EQ(costruisci(b, c.meseRif, c.annoRif), 1);
        EXPECT_EQ(intero(rp, 89), c.giorni);
        EXPECT_EQ(intero(rp, 91), c.parteTime);
        EXPECT_EQ(decimale(rp, 800), c.importo800);
        EXPECT_EQ(decimale(rp, 1441), c.importo1441);
    }
}

TEST_F(MtelePrecedente, FiguraPartTimeLimitata) {
    // The full-time hours are found by contract "01" and level "3", so these must agree with the
    // payslip stored below.
    aggiungiRecord("/usr/pag/base/tabco", CostruttoreRecord("tabco")
                                              .testo("TC_TIPO", "1")
                                              .testo("TC_CONTRATTO", "01")
                                              .testo("TC_LIVELLO", "3")
                                              .decimale("TC_ORE_SETTIMANALI", "40")
                                              .dati());
    // The part-time data sit on a payslip of March, the reference month. The June payslip passed
    // to the function carries none, so the figure can't come from there.
    aggiungiRecord("/usr/pag/0001/buste", busta(2024, DIPENDENTE, 3, 'B', 9)
                                              .testo("BU_PART_TIME", "P")
                                              .testo("BU_CONTRATTO", "01")
                                              .testo("BU_LIVELLO", "3")
                                              .decimale("BU_ORE_GIORNALIERE", "30")
                                              .dati());
    struct Caso {
        int giorni, figura;
    } casi[] = {{4, 300}, {20, 460}};  // 4 x 30 / 40 x 100; 1,500 capped
    int numero = 0;
    for (const Caso& c : casi) {
        registraMese(2024, 3, c.giorni);
        const std::string b = registraBusta(2024, 6, ++numero);
        ASSERT_EQ(costruisci(b, 3), 1);
        EXPECT_EQ(intero(rp, 91), c.figura) << c.giorni;
    }
}

TEST_F(MtelePrecedente, EventiCig2020TolgonoGiorniLavorativi) {
    // Calendar 1 (Saturdays off) through timetable 10; Easter Monday 13 April 2020 is a holiday.
    std::vector<char> calendario(LUNGHEZZA_CALENDARIO, 0);
    sbCreaCalendarioPredefinito(2020, 1, 0, 0, calendario.data());
    // The calendar code, the timetable's OR_CALENDARIO and the employee's DIP_CODICE_ORARIO form a
    // chain. If one link differs, the working days of April can't be traced from the employee.
    core::salvaInt16(calendario.data() + pds::calenda::CA_CODICE.offset, 1);
    aggiungiRecord("/usr/pag/base/calenda", std::string(calendario.begin(), calendario.end()));
    aggiungiRecord("/usr/pag/base/orari", CostruttoreRecord("orari")
                                              .testo("OR_TIPO", "A")
                                              .intero("OR_CODICE", 10)
                                              .intero("OR_CALENDARIO", 1)
                                              .dati());
    aggiungiRecord("/usr/pag/0001/dip", CostruttoreRecord("dip")
                                            .testo("DIP_TIPO", "A")
                                            .intero("DIP_NUMERO", DIPENDENTE)
                                            .intero("DIP_ANNO", 2020)
                                            .intero("DIP_CODICE_ORARIO", 10)
                                            .dati());
    // The same employee is also needed in memory, because the fixture's own `dip` belongs to 2024
    // and has no timetable.
    dip = CostruttoreRecord("dip")
              .testo("DIP_TIPO", "A")
              .intero("DIP_NUMERO", DIPENDENTE)
              .intero("DIP_ANNO", 2020)
              .intero("DIP_CODICE_ORARIO", 10)
              .dati();
    par = prova_anagrafica::parametri(2020, 6);
    mtele = recordTele("mtele", "DC", 2020, 6);
    registraMese(2020, 4, 20);
    const std::string b = registraBusta(2020, 6, 0);
    // Friday 10 to Wednesday 15 April: Friday, Saturday (not a holiday), Tuesday, Wednesday.
    aggiungiRecord("/usr/pag/0001/evcigbs", [&] {
        std::string e = CostruttoreRecord("evcigbs")
                            .testo("EB_TIPO", "A")
                            .intero("EB_PROGRESSIVO", 1)
                            .data("EB_DATA_INIZIO", 2020, 4, 10)
                            .data("EB_DATA_FINE", 2020, 4, 15)
                            .dati();
        // Copies the payslip's key after its first byte, so the event belongs to that payslip and
        // keeps its own type 'A'.
        std::memcpy(e.data() + 1, b.data() + 1, 9);
        return e;
    }());
    ASSERT_EQ(costruisci(b, 4, 2020), 1);
    // The event spans six days, but Sunday 12 and the holiday on Monday 13 don't count. Four are
    // taken from the 20 paid days, which leaves 16.
    EXPECT_EQ(intero(rp, 89), 16);
}

TEST_F(MtelePrecedente, SenzaMeseDiRiferimentoDatiDalRecordCorrente) {
    // A home-work pay record of the current key with its date, and the home-work item 700.
    std::string domicilio = recordTele("tele_r", "DC", 2024, 6, 1);
    core::salvaInt32(domicilio.data() + 99, core::numeroGiorno(2024, 6, 3));
    scrivi("tele_r", domicilio);
    std::string causa = CostruttoreRecord("causa")
                            .testo("CA_TIPO", " ")
                            .intero("CA_CODICE", 700)
                            .testo("CA_CLASSE", "LADOM")
                            .dati();
    causa[93] = '1';
    aggiungiRecord("/usr/pag/base/causa", causa);
    // The payslip's category "SI" wins over the employee's "OP", which serves when the former is
    // blank. Flag 49 gives "G " even when the home-work item is present, unless byte 1874 of the
    // employee is 'N'. Without that flag the item gives "D ".
    struct Caso {
        const char* nome;
        char indicatore49;
        char dip1874;
        const char* categoriaBusta;
        bool voceDomicilio;
        const char* tipo;
    } casi[] = {
        {"categoria della busta", ' ', ' ', "SI", false, "SI"},
        {"categoria del dipendente", ' ', ' ', "  ", false, "OP"},
        {"lavoratore G", 'S', ' ', "SI", true, "G "},
        {"G escluso dal dipendente", 'S', 'N', "SI", false, "SI"},
        {"lavoro a domicilio", ' ', ' ', "SI", true, "D "},
    };
    int numero = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Set in each case, also to a blank, because the global flag would otherwise carry over
        // from the case before.
        IndicatoriSezioniLavoratore[49 - 40] = c.indicatore49;
        dip[1874] = c.dip1874;
        impostaIntero(voci, 10, c.voceDomicilio ? 700 : 0);
        rp = recordTele("tele_r", "RP", 2024, 6, 1);
        rp[1343] = '#';
        // The payslip has 5 days, yet 12 is expected afterwards: the payslip's days are deducted
        // only from a month record, and none is stored for May here.
        impostaIntero(rp, 89, 12);
        const std::string b = registraBusta(2024, 6, ++numero, 5, c.categoriaBusta);
        ASSERT_EQ(costruisci(b), 1);
        EXPECT_EQ(rp.substr(80, 2), c.tipo);
        EXPECT_EQ(intero(rp, 89), 12);           // the body stays as prepared
        EXPECT_EQ(decimale(rp, 1355), "11.00");  // from the current record
        EXPECT_EQ(rp[1343], '#');                // only from a month record
    }
}

TEST_F(MtelePrecedente, FebbraioETipoContribuzione) {
    // The amount at 1348 is filled for February alone, so May gives 0.00 although its "DC" holds 7
    // as well. The contribution type "L1" is taken over for 2014 but left blank for 2024.
    struct Caso {
        int anno, mese;
        const char* importo1348;
        const char* contribuzione;
    } casi[] = {{2024, 5, "0.00", "  "}, {2024, 2, "7.00", "  "}, {2014, 2, "7.00", "L1"}};
    int numero = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.anno * 100 + c.mese);
        registraMese(c.anno, c.mese, 20);
        rp = recordTele("tele_r", "RP", 2024, 6, 1);
        const std::string b = registraBusta(2024, 6, ++numero);
        ASSERT_EQ(costruisci(b, c.mese, c.anno), 1);
        EXPECT_EQ(decimale(rp, 1348), c.importo1348);
        EXPECT_EQ(rp.substr(1346, 2), c.contribuzione);
    }
}

TEST_F(MtelePrecedente, RiusoDelSetDellUltimaDenuncia) {
    // March and April 2024 both carry February 2024; April's set is the one taken over.
    for (int mese : {3, 4}) {
        std::string vecchio = recordTele("tele_r", "RP", 2024, mese, 1);
        impostaIntero(vecchio, 1329, 2024);
        impostaIntero(vecchio, 1331, 2);
        // The month number doubles as a marker: 3 or 4 here, and '3' or '4' at byte 300 of the
        // tele_s record, show which set was taken over.
        impostaIntero(vecchio, 89, mese);
        scrivi("tele_r", vecchio);
        scrivi("mtele", recordTele("mtele", "DP", 2024, mese));
        std::string rc = recordTele("tele_r", "RC", 2024, mese, 1);
        rc[961 + 64] = 'S';
        scrivi("tele_r", rc);
        scrivi("tele_p", recordTele("tele_p", "PP", 2024, mese, 1));
        std::string s = recordTele("tele_s", "CP", 2024, mese, 1, 1);
        s[300] = static_cast<char>('0' + mese);
        scrivi("tele_s", s);
    }
    impostaIntero(rp, 34, 1);
    const std::string b = registraBusta(2024, 6, 0);

    // No month records are stored for February, so the 4 days and flag 64 can only come from the
    // sets written above.
    ASSERT_EQ(costruisci(b, 2), 1);
    EXPECT_EQ(intero(rp, 89), 4);
    EXPECT_EQ(IndicatoriSezioniLavoratore[64 - 40], 'S');
    EXPECT_FALSE(leggi("tele_p", recordTele("tele_p", "PP", 2024, 6, 1)).empty());
    // April's own set must survive, since the June set is a copy under a new key.
    EXPECT_FALSE(leggi("tele_p", recordTele("tele_p", "PP", 2024, 4, 1)).empty());
    const std::string s = leggi("tele_s", recordTele("tele_s", "CP", 2024, 6, 1, 1));
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s[300], '4');
    EXPECT_FALSE(leggi("tele_s", recordTele("tele_s", "CP", 2024, 4, 1, 1)).empty());
    std::string dp = mtele;
    dp[1] = 'P';
    EXPECT_FALSE(leggi("mtele", dp.substr(0, 34)).empty());
}

TEST_F(MtelePrecedente, IndicatoriInAreaPrivata) {
    // The month record says 'N' for flag 63, while the global array and the private area are both
    // set to 'S' beforehand. The record's value has to win in the private area.
    registraMese(2024, 5, 20, 'N');
    IndicatoriSezioniLavoratore[63 - 40] = 'S';
    // The private area is indexed by the flag number itself, without the offset of 40 that the
    // global array needs.
    std::string privati(NUMERO_INDICATORI_PRIVATI, ' ');
    privati[63] = 'S';
    privati[97] = 'S';
    impostaIntero(rp, 34, 2);
    const std::string b = registraBusta(2024, 6, 0);
    ASSERT_EQ(costruisci(b, 5, 2024, privati.data()), 1);
    EXPECT_EQ(privati[63], 'N');  // the record's byte, whatever the area held
    EXPECT_EQ(privati[80], 'S');  // flag 97 still switches the summary on
    // With a private area given, the summary flag goes there and the global one keeps the blank
    // from SetUp.
    EXPECT_EQ(IndicatoriSezioniLavoratore[80 - 40], ' ');
}

TEST_F(MtelePrecedente, ArchiviMancantiOScritturaFallita) {
    registraMese(2024, 5, 20);
    const std::string b = registraBusta(2024, 6, 0);
    // The handle is really closed before fd is set to -1; otherwise it would stay open, as
    // TearDown skips negative values.
    isam::isamcl(fd);
    fd = -1;  // no mtele handle: the "DP" record cannot be written
    prompt.atteso(base::GenereMessaggio::Errore, "in scrittura archivio: mtele");
    EXPECT_EQ(costruisci(b), 0);
    EXPECT_TRUE(prompt.esaurito());

    // The write to mtele must work again, so that the second failure comes from tele_s alone.
    fd = isam::isamoo("/usr/lav/0001/mtele", 'u', 'a');
    ASSERT_GE(fd, 0);
    // An archive consists of several files that share its name before the dot. Removing all that
    // begin with "tele_s." makes the archive impossible to open.
    for (const auto& f : std::filesystem::directory_iterator(radice.cartellaDati("/usr/lav/0001")))
        if (f.path().filename().string().rfind("tele_s.", 0) == 0)
            std::filesystem::remove(f.path());
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: tele_s");
    EXPECT_EQ(costruisci(b), 0);
    EXPECT_TRUE(prompt.esaurito());
}

TEST(DateAssunzioneCessazione, CorrezioniDelMese) {
    // Day 10 fills an empty hiring day, but a day 5 already there stays because it is lower.
    // Hiring in April leaves the May fields empty. Leaving on the 20th is ignored when hiring is
    // on the 21st, since it then precedes the hiring.
    struct Caso {
        const char* nome;
        int assunzione[3];
        int cessazione[3];
        int giornoPresente;
        int giornoAssunzione;
        char tipoAssunzione;
        int giornoCessazione;
        const char* tipoCessazione;
    } casi[] = {
        {"assunto nel mese", {2024, 5, 10}, {0, 0, 0}, 0, 10, '1', 0, "  "},
        {"giorno minore resta", {2024, 5, 10}, {0, 0, 0}, 5, 5, '1', 0, "  "},
        {"assunto in altro mese", {2024, 4, 10}, {0, 0, 0}, 0, 0, ' ', 0, "  "},
        {"cessato nel mese", {2020, 1, 1}, {2024, 5, 20}, 0, 0, ' ', 20, "2A"},
        {"cessazione prima dell'assunzione", {2024, 5, 21}, {2024, 5, 20}, 0, 21, '1', 0, "  "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string rp(2048, ' ');
        impostaIntero(rp, 1369, c.giornoPresente);
        impostaIntero(rp, 1373, 0);
        std::string busta(2048, '\0');
        // The dates are stored as day numbers, and year, month and day all zero stand for no
        // leaving date.
        core::salvaInt32(busta.data() + 1540,
                         core::numeroGiorno(c.assunzione[0], c.assunzione[1], c.assunzione[2]));
        core::salvaInt32(busta.data() + 1765,
                         core::numeroGiorno(c.cessazione[0], c.cessazione[1], c.cessazione[2]));
        // The payslip carries "2A" in each case, so the blanks expected at 1375 show that the code
        // is copied only along with a leaving day that counts.
        busta.replace(1757, 2, "2A");
        sbDateAssunzioneCessazioneMesePrecedente(rp.data(), nullptr, busta.data(), 5, 2024);
        EXPECT_EQ(intero(rp, 1369), c.giornoAssunzione);
        EXPECT_EQ(rp[1371], c.tipoAssunzione);
        EXPECT_EQ(intero(rp, 1373), c.giornoCessazione);
        EXPECT_EQ(rp.substr(1375, 2), c.tipoCessazione);
    }
}

}  // namespace
