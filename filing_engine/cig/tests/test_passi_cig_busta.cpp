// The CIG steps of the payslip's pay record (the worker's daily calendar from the month's event
// tables, the 'U' days of the UniEmens-CIG elements) and the recalculated months of 2011.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/tabelle_eventi_mese.hpp"
#include "filing_engine/cig/adattatori_tabelle_cig.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/employees/buste_rapporto.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/pay_records/dati_retributivi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using core::Dec;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;

// Drives the payslip's pay-record calculation on temporary archives and reads back the day records
// it writes to tele_cg. A fixture builds company, employee, payslip, worker record and calendars
// in memory and on disk, and a test then marks days in the month's event tables. These tables are
// not passed to the calculation but reached by number, so they are shared state and must be reset
// for the period before days are marked. A second fixture, without the payslip archive, uses the
// failed opening of that archive as proof that a recalculation got as far as the payslips.
constexpr int DIPENDENTE = 5;
constexpr const char* TELE_CG = "/usr/lav/0001/tele_cg";
constexpr const char* CF = "RSSMRA80A01H501U";
constexpr int TIPO_CGO = 17;
// Types are bit numbers spread over two 32-bit masks: 17 is bit 17 of tipiBassi, while 35 falls in
// tipiAlti as bit 35 - 32 = 3.
constexpr int TIPO_MV3 = 35;
// Qualifiers of a CIG day: declared in the daily calendar (1), in UniEmens-CIG (2).
constexpr int Q_DICHIARATO = 1;
// Also a bit number and not a mask: qualifiers 1 and 2 together set 2 + 4 = 6 in
// qualificatoriBassi.
constexpr int Q_UNIEMENS_CIG = 2;

// Gives the default calendar of a year under code 1, the code that the timetable of SetUp names in
// OR_CALENDARIO. The string is built from the iterators of the buffer because the record can hold
// zero bytes, at which a C string would end.
std::string calendario(int anno) {
    std::vector<char> r(LUNGHEZZA_CALENDARIO, 0);
    sbCreaCalendarioPredefinito(anno, 1, 0, 0, r.data());
    pds::setIntero(r.data(), pds::calenda::CA_CODICE, 1);
    return std::string(r.begin(), r.end());
}

// A worker of the company with a March payslip whose month's event tables the tele_p step has
// filled; the pay record then runs its CIG steps.
class PassiCigBusta : public FixturePaghe {
  protected:
    testing::PromptScriptato prompt;
    std::string par;
    // SetUp writes azienda and dip to the archives as they stand but does not build them again.
    // What one case of a loop changes in them therefore carries over to the next case, unlike par,
    // b and lavoratore, which periodo makes anew.
    std::string azienda =
        CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati();
    // The values tie up with other records: timetable 10 is the one SetUp adds to orari, and the
    // hiring date is the same as in the payslip built by periodo.
    std::string dip = CostruttoreRecord("dip")
                          .testo("DIP_TIPO", "A")
                          .intero("DIP_NUMERO", DIPENDENTE)
                          .intero("DIP_ANNO", 2024)
                          .intero("DIP_CODICE_ORARIO", 10)
                          .data("DIP_DATA_ASSUNZIONE", 2020, 1, 1)
                          .dati();
    std::string b, lavoratore;
    std::string supplementari = std::string(2048, ' ');
    std::string altri = std::string(2048, ' ');
    std::string nuovo = std::string(2048, ' ');
    std::string sbuste = std::string(4096, '\0');
    std::string causali = CostruttoreRecord("cbuste").dati();

    // Tests that loop over cases call this again by hand to start from fresh archives. It puts
    // back the 'S' at supplementari[4] and the period March 2024, so a case must make its own
    // changes after the call, not before.
    void SetUp() override {
        FixturePaghe::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        prova::creaArchiviAzienda(1);
        for (const char* a :
             {"calenda", "orari", "ditte", "eventi", "fonsol", "tabco", "tabqu", "causa"})
            creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"dip", "ripres", "pres", "cbuste", "rectfrso", "cigsol", "busconfs"})
            creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // The call is virtual so that a derived fixture can leave the payslip archive out; the
        // object is complete when SetUp runs, so the override is the one called.
        if (conBuste()) creaArchivio("buste", "/usr/pag/0001/buste");
        aggiungiRecord("/usr/pag/base/ditte", azienda);
        aggiungiRecord("/usr/pag/0001/dip", dip);
        // 2021 and 2024 are the years of the months computed here, 2020 and 2023 the years before
        // them. The recalculation tests of 2011 and 2012 run without a calendar of their year.
        for (int anno : {2020, 2021, 2023, 2024})
            aggiungiRecord("/usr/pag/base/calenda", calendario(anno));
        CostruttoreRecord orario("orari");
        orario.testo("OR_TIPO", "A").intero("OR_CODICE", 10).intero("OR_CALENDARIO", 1);
        // Just the first five entries get 8 hours. The leave test counts on this, since its
        // Saturday must be a day without hours.
        for (int k = 0; k < 5; ++k)
            orario.decimale("OR_ORE_GIORNO", "8", k);
        aggiungiRecord("/usr/pag/base/orari", orario.dati());
        aggiungiRecord(
            "/usr/pag/base/tabqu",
            CostruttoreRecord("tabqu").testo("TQ_TIPO", "2").intero("TQ_CODICE", 1).dati());
        // The employee's request for the CIG steps; with a space here the calculation still
        // returns 0 but writes no day records.
        supplementari[4] = 'S';
        periodo(2024, 3);
    }
    virtual bool conBuste() const { return true; }
    // Moves the whole scenario to another month: parameters, payslip, worker record and event
    // tables. The parameters come first because the day index of the tables is worked out from
    // them. Days marked with giornoCig and changes to lavoratore made before this call are lost,
    // so it has to precede them.
    void periodo(int anno, int mese) {
        par = parametri(anno, mese);
        b = busta(anno, DIPENDENTE, mese, 'B')
                .decimale("BU_ORE_GIORNALIERE", "8")
                .decimale("BU_IMPONIBILE_CONTRIBUTI", "2000")
                .intero("BU_QUALIFICA", 1)
                .data("BU_DATA_ASSUNZIONE", 2020, 1, 1)
                .dati();
        lavoratore = CostruttoreRecord("mtele")
                         .testo("MT_TIPO", "DC")
                         .intero("MT_MESE", mese)
                         .intero("MT_ANNO", anno)
                         .testo("MT_POSIZIONE", "1234567890")
                         .testo("MT_LAVORATORE", CF)
                         .intero("MT_PROGRESSIVO", 1)
                         .dati();
        // The tele_p step's tables: the month before is not in force.
        for (int t = 0; t < NUMERO_TABELLE_EVENTI; ++t) {
            const ScritturaRighe scrittura = fnTabellaEventiMese(t).scrittura();
            RigaEvento* righe = scrittura.righe();
            // The tables outlive a single calculation, so without this the days marked by an
            // earlier case would still be there for the next one.
            sbAzzeraRigheEventi(righe, RIGHE_FINESTRA);
            const core::DataCivile primo{anno, mese, 1};
            // Forty days back covers more than a whole month before the first. For March 2024 the
            // loop runs from 21 January to 29 February and stops short of 1 March, so the days of
            // the month itself stay as cleared.
            for (int32_t g = core::numeroGiorno(primo.anno, primo.mese, 1) - 40;
                 g < core::numeroGiorno(primo.anno, primo.mese, 1); ++g) {
                // The window of the table may begin later than the forty days, so a day whose
                // index is not positive is skipped instead of being written outside the rows.
                const int k = fnIndiceGiornoFinestra(par.data(), g);
                if (k > 0) righe[k].stato = GIORNO_NON_IN_FORZA;
            }
        }
    }
    // A whole day of ordinary CIG in the first CIG table.
    void giornoCig(int anno, int mese, int g, std::initializer_list<int> qualificatori) {
        // Table 1 is the first CIG table; table 0 takes the leave days in the CONOR test. The day
        // must lie in the window of the period held in par, since the index is used as it comes.
        const ScritturaRighe scrittura = fnTabellaEventiMese(1).scrittura();
        RigaEvento& r =
            scrittura.righe()[fnIndiceGiornoFinestra(par.data(), giorno(anno, mese, g))];
        r.stato = GIORNO_EVENTO;
        // Type and qualifiers are added with OR, so a second call for the same day keeps the bits
        // already set, while state, hours and amount are overwritten.
        r.tipiBassi |= 1u << TIPO_CGO;
        for (int q : qualificatori)
            r.qualificatoriBassi |= 1u << q;
        // Eight hours equal the timetable's hours for a weekday, which makes the event fill the
        // day.
        r.oreEvento = *Dec::daTesto("8");
        r.importoOrario = *Dec::daTesto("10.5");
    }
    // Runs the calculation on the fixture's records as they are at that moment. A null imponibile
    // means that no taxable pay is given; a pointer, even to a zero amount, means that one is, and
    // the CIG steps are then left out.
    int costruisci(const char* imponibile = nullptr) {
        return fnCostruisciDatiRetributiviLavoratore(
            par.data(), azienda.data(), dip.data(), supplementari.data(), b.data(), altri.data(),
            nuovo.data(), sbuste.data(), lavoratore.data(), imponibile, nullptr, nullptr, nullptr,
            causali.data(), 0);
    }
    // Reads the whole archive in the order of key 0, a copy of the 256-byte buffer per record. An
    // archive that does not open gives an empty list, the same answer as one without records, so a
    // test that needs records has to check that the list is not empty.
    static std::vector<std::string> giorni() {
        std::vector<std::string> esito;
        const int fd = isam::isamoo(TELE_CG, 'r', 'm');
        if (fd < 0) return esito;
        std::string r(256, '\0');
        for (int rc = isam::isamrf(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0))
            esito.push_back(r);
        isam::isamcl(fd);
        return esito;
    }
    // Finds a day by its two letters, such as 'A' and 'C', and its day number. Month and worker
    // are not compared, so the answer is clear as long as the archive holds one worker and one
    // month. An empty string means that there is no such day.
    static std::string giornoScritto(char famiglia, char tipo, int g) {
        for (const std::string& r : giorni())
            if (pds::testo(r.data(), pds::tele_cg::TCGTR_PER) == std::string{famiglia, tipo} &&
                pds::intero(r.data(), pds::tele_cg::TCGGIORNO) == g)
                return r;
        return {};
    }
    // Expects a record that giornoScritto has found, as an empty string has no fields to read. A
    // slot without an event gives three spaces, not an empty text.
    static std::string codice(const std::string& g, int slot) {
        return std::string(pds::testo(g.data(), pds::tele_cg::TCGEVECOD, slot));
    }
    // The base element of the worker's UniEmens-CIG weeks of the month.
    void elementoBase() {
        // Call it after periodo, because the element takes month and worker from lavoratore. The
        // copy uses the element's offsets on both sides: from UR_MESE up to UR_PROGRESSIVO_2 the
        // two records share one layout, and a change to either would break the key.
        std::string r(2048, '\0');
        namespace ur = pds::unicig_r;
        pds::setTesto(r.data(), ur::UR_TIPO, "UC");
        // The worker's key from the worker record, up to the element's number.
        std::memcpy(pds::posto(r.data(), ur::UR_MESE), pds::posto(lavoratore.data(), ur::UR_MESE),
                    static_cast<std::size_t>(ur::UR_PROGRESSIVO_2.offset - ur::UR_MESE.offset));
        pds::setIntero(r.data(), ur::UR_PROGRESSIVO_2, 1);
        // A failed ASSERT ends this helper but not the test that called it, which would go on
        // without the element.
        ASSERT_EQ(aggiungiRecord("/usr/lav/0001/unicig_r", r), 0);
    }
};

TEST_F(PassiCigBusta, GiornoCigNelCalendarioDelMese) {
    // Qualifier 2 is left out, so neither the day nor an element of the worker calls for a 'U'
    // day.
    giornoCig(2024, 3, 12, {Q_DICHIARATO});
    ASSERT_EQ(costruisci(), 0);
    const std::string cig = giornoScritto('A', 'C', 12);
    ASSERT_FALSE(cig.empty());
    EXPECT_EQ(codice(cig, 0), "CGO");
    // The event takes 8 of the 8 hours of that Tuesday, and the day is written as not worked.
    EXPECT_EQ(pds::testo(cig.data(), pds::tele_cg::TCGLAV), "N");
    // The other days of the month are in the calendar without events; no 'U' day without an
    // element of the worker.
    const std::string lavorato = giornoScritto('A', 'C', 11);
    ASSERT_FALSE(lavorato.empty());
    EXPECT_EQ(codice(lavorato, 0), "   ");
    EXPECT_TRUE(giornoScritto('U', 'C', 12).empty());
}

TEST_F(PassiCigBusta, MeseSenzaCigNessunEvento) {
    ASSERT_EQ(costruisci(), 0);
    const std::vector<std::string> tutti = giorni();
    // Without this check the loop below would pass on an empty archive and prove nothing.
    EXPECT_FALSE(tutti.empty());
    for (const std::string& g : tutti) {
        EXPECT_EQ(g[0], 'A') << "no 'U' days and no event records";
        EXPECT_EQ(codice(g, 0), "   ") << pds::intero(g.data(), pds::tele_cg::TCGGIORNO);
    }
}

// A worker computed again, his day records of the month deleted first as the run deletes the
// month's records before it computes, gets the same calendar.
TEST_F(PassiCigBusta, DueCalcoliStessiRecord) {
    giornoCig(2024, 3, 12, {Q_DICHIARATO});
    ASSERT_EQ(costruisci(), 0);
    // Whole records are kept, so the last comparison covers the order and the bytes of the
    // records, not just the event codes.
    const std::vector<std::string> primo = giorni();
    const int fd = isam::isamoo(TELE_CG, 'u', 'a');
    ASSERT_GE(fd, 0);
    for (const std::string& r : primo)
        ASSERT_EQ(isam::isamdr(fd, r.data()), 0);
    isam::isamcl(fd);
    // Makes sure that the records compared at the end come from the second calculation and are not
    // left over from the first.
    ASSERT_TRUE(giorni().empty());
    // The event tables are not filled again, so the test also shows that the first calculation
    // leaves them fit for a second one.
    ASSERT_EQ(costruisci(), 0);
    EXPECT_EQ(giorni(), primo);
}

// The steps run only for an employee who asks for them, on a kind 'B' payslip without a given
// taxable pay, from 2011.
TEST_F(PassiCigBusta, PassiSoloQuandoRichiesti) {
    const struct {
        const char* caso;
        char supplementare;
        bool imponibileDato;
    } casi[] = {{"supplementary data without the CIG steps", ' ', false},
                {"taxable pay given", 'S', true}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        SetUp();
        // Set after SetUp, which would otherwise put the 'S' back.
        supplementari[4] = c.supplementare;
        giornoCig(2024, 3, 12, {Q_DICHIARATO});
        char imponibile[7];
        // The given taxable pay is a default Dec in its 7-byte stored form: what counts is that a
        // value is passed, not how large it is.
        Dec{}.salva(imponibile, 7);
        ASSERT_EQ(costruisci(c.imponibileDato ? imponibile : nullptr), 0);
        EXPECT_TRUE(giorni().empty());
    }
}

// From April 2021 the first CIG table also gives the 'U' days of the worker's UniEmens-CIG
// elements; before, only the 'A' days.
TEST_F(PassiCigBusta, GiorniUniemensCigDaAprile2021) {
    // March 2021 is the last month before the change. Element, event and both qualifiers are
    // present in the two cases, so the period alone explains why one has the 'U' day and the other
    // does not.
    const struct {
        int anno, mese;
        bool giorniU;
    } casi[] = {{2024, 3, true}, {2021, 3, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.anno * 100 + c.mese);
        SetUp();
        periodo(c.anno, c.mese);
        elementoBase();
        // 16 March 2021 and 12 March 2024 are Tuesdays.
        const int g = c.anno == 2021 ? 16 : 12;
        giornoCig(c.anno, c.mese, g, {Q_DICHIARATO, Q_UNIEMENS_CIG});
        ASSERT_EQ(costruisci(), 0);
        EXPECT_FALSE(giornoScritto('A', 'C', g).empty());
        const std::string u = giornoScritto('U', 'C', g);
        EXPECT_EQ(!u.empty(), c.giorniU);
        if (!u.empty()) {
            EXPECT_EQ(codice(u, 0), "CGO");
        }
    }
}

// A company that keeps timetables and a labourer ('O') on a CONOR leave of reference L073 from
// Monday 11 to Monday 18 March in his resumption record: the leave days of the first table give
// MV3, and the Saturday of the leave, not worked and without event, takes it from the Friday.
TEST_F(PassiCigBusta, CongedoConorNelCalendarioDelMese) {
    // SetUp has already written the company to ditte, so this letter reaches the calculation
    // through the record passed in memory and not through the archive.
    pds::setLettera(azienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'S');
    // The archive is created again because the new record has the same type and code as the one
    // SetUp added; the payslip's BU_QUALIFICA 1 must now lead to the 'O'.
    creaArchivio("tabqu", "/usr/pag/base/tabqu");
    aggiungiRecord("/usr/pag/base/tabqu", CostruttoreRecord("tabqu")
                                              .testo("TQ_TIPO", "2")
                                              .intero("TQ_CODICE", 1)
                                              .byte(70, "O")
                                              .dati());
    // The leave is found along a chain of codes: event 3 of the resumption record leads to event 3
    // in eventi, that one to pay item 30, and pay item 30 to class CONOR1 with reference L073. A
    // code changed in one record must be changed in the next.
    aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                              .intero("CA_CODICE", 30)
                                              .testo("CA_CLASSE", "CONOR1")
                                              .testo("CA_CODICE_DM10", "L073")
                                              .dati());
    aggiungiRecord("/usr/pag/base/eventi", CostruttoreRecord("eventi")
                                               .testo("EV_TIPO", "A")
                                               .intero("EV_CODICE", 3)
                                               .intero("EV_CAUSALE", 30)
                                               .dati());
    // The start of the leave is a bare day number of the record's month, 11, while its end is a
    // full date.
    aggiungiRecord("/usr/pag/0001/ripres", CostruttoreRecord("ripres")
                                               .testo("RP_TIPO", "R")
                                               .intero("RP_ANNO", 2024)
                                               .intero("RP_MESE", 3)
                                               .intero("RP_DIPENDENTE", DIPENDENTE)
                                               .intero("RP_CODICE_ORARIO", 10)
                                               .intero("RP_EVP_INIZIO", 11, 0)
                                               .data("RP_EVP_FINE", 2024, 3, 18, 0)
                                               .intero("RP_EVP_CODICE", 3, 0)
                                               .dati());
    // Marks Monday to Friday alone. Saturday 16 stays without an event in the table, so a code
    // found on it must have been added by the calculation.
    for (int g = 11; g <= 15; ++g) {
        const ScritturaRighe scrittura = fnTabellaEventiMese(0).scrittura();
        RigaEvento& r = scrittura.righe()[fnIndiceGiornoFinestra(par.data(), giorno(2024, 3, g))];
        r.stato = GIORNO_EVENTO;
        r.tipiAlti |= 1u << (TIPO_MV3 - 32);
        r.qualificatoriBassi |= 1u << Q_DICHIARATO;
        r.oreEvento = *Dec::daTesto("8");
    }
    ASSERT_EQ(costruisci(), 0);
    // Friday is checked first, since Saturday can take MV3 from it only if it is there.
    ASSERT_EQ(codice(giornoScritto('A', 'C', 15), 0), "MV3");
    const std::string sabato = giornoScritto('A', 'C', 16);
    ASSERT_FALSE(sabato.empty());
    EXPECT_EQ(pds::testo(sabato.data(), pds::tele_cg::TCGLAV), "N");
    EXPECT_EQ(codice(sabato, 0), "MV3");
    // Sundays do not count for a labourer; the day after the leave is not touched.
    EXPECT_EQ(codice(giornoScritto('A', 'C', 17), 0), "   ");
    // The 23rd is the next Saturday, likewise without hours but past the end on the 18th, so it
    // shows that the filling stops with the leave.
    EXPECT_EQ(codice(giornoScritto('A', 'C', 23), 0), "   ");
}

// Each pair joins one letter of the usual 'A', 'C' with a foreign one, so both letters have to be
// checked. No archive exists here and the records are blank: the refusal with -1 must not depend
// on them.
TEST(SettimaneCig, LettereNonPreviste) {
    std::vector<RigaEvento> righe(RIGHE_FINESTRA);
    const std::string vuoto(2048, ' ');
    for (auto [famiglia, tipo] : {std::pair{'A', 'X'}, std::pair{'B', 'C'}})
        EXPECT_EQ(sbSettimaneCig(righe.data(), vuoto.data(), vuoto.data(), vuoto.data(),
                                 vuoto.data(), vuoto.data(), vuoto.data(), vuoto.data(),
                                 vuoto.data(), -1, vuoto.data(), famiglia, tipo),
                  -1);
}

// The recalculated months of 2011.
// Without the payslip archive: a run that reaches the payslips fails and says so.
class BusteRapporto : public PassiCigBusta {
  protected:
    bool conBuste() const override { return false; }
    // The text has twelve positions, one per month: "XX" followed by spaces marks January and
    // February. Just the records in memory are changed, and elabora passes those on.
    void ricalcolo(int meseRun, const char* mesi) {
        pds::setTesto(azienda.data(), pds::ditte::DT_MESI_RICALCOLO, mesi);
        pds::setIntero(azienda.data(), pds::ditte::DT_MESE_RICALCOLO, meseRun);
        pds::setIntero(dip.data(), pds::dip::DIP_ANNO, 2011);
    }
    int elabora() {
        return fnElaboraBusteRapporto(par.data(), azienda.data(), dip.data(), supplementari.data(),
                                      b.data(), -1, lavoratore.data(), nuovo.data(), 0);
    }
};

// Each case spoils one condition of the recalculation. As the payslip archive is missing, a run
// that went on to the payslips would return -1, so the 0 shows that it stopped before them.
TEST_F(BusteRapporto, SoloNelMeseDelRicalcolo) {
    const struct {
        const char* caso;
        int anno, mese, meseRicalcolo, progressivo;
        char supplementare;
    } casi[] = {
        {"another run", 2024, 3, 3, 1, 'S'},
        {"another month of 2011", 2011, 6, 5, 1, 'S'},
        {"recalculation month 2 belongs to 2012", 2011, 2, 2, 1, 'S'},
        {"a further worker record", 2011, 5, 5, 2, 'S'},
        {"employee not recalculated", 2011, 5, 5, 1, ' '},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        SetUp();
        periodo(c.anno, c.mese);
        ricalcolo(c.meseRicalcolo, "X           ");
        // periodo builds the worker record with number 1, so the case's number has to be set after
        // it.
        pds::setIntero(lavoratore.data(), pds::mtele::MT_PROGRESSIVO, c.progressivo);
        *pds::posto(supplementari.data(), pds::dipa::DA_RICALCOLO) = c.supplementare;
        EXPECT_EQ(elabora(), 0);
    }
}

TEST_F(BusteRapporto, NelMeseDelRicalcoloLeggeLeBuste) {
    // The two periods show how the month picks the year: recalculation month 5 is reached in May
    // 2011, month 2 in February 2012.
    const struct { int anno, mese; } casi[] = {{2011, 5}, {2012, 2}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.anno);
        SetUp();
        periodo(c.anno, c.mese);
        ricalcolo(c.mese, "  X         ");
        // The message is announced before the run, and esaurito() then confirms that it was really
        // shown; the -1 alone would not tell which step failed.
        prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: buste");
        EXPECT_EQ(elabora(), -1);
        EXPECT_TRUE(prompt.esaurito());
    }
}

TEST_F(BusteRapporto, MesiSegnatiSenzaEventiCig) {
    creaArchivio("buste", "/usr/pag/0001/buste");
    periodo(2011, 5);
    ricalcolo(5, "XX          ");
    // January has a payslip and February, marked as well, has none. The result is still 0, so
    // neither a month without CIG events nor one without a payslip counts as a failure.
    aggiungiRecord("/usr/pag/0001/buste", busta(2011, DIPENDENTE, 1, 'B').dati());
    EXPECT_EQ(elabora(), 0);
}

}  // namespace
}  // namespace kal::filing
