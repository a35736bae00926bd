// The worker's daily calendar of the month: the week window, the workable-day table from the
// attendance and from the day classes, and the day records the builder writes into tele_cg.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/completamento_calendario.hpp"
#include "filing_engine/calendar/costruzione_calendario_giornaliero.hpp"
#include "filing_engine/calendar/eventi_cig_tele_cg.hpp"
#include "filing_engine/calendar/regola_giorno_lavorato.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

namespace cg = pds::tele_cg;
namespace tr = pds::tele_r;

using namespace prova_anagrafica;
using core::Dec;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;

// The fixture's dip record, the payslips and the attendance rows carry this number, which ties
// them to the same worker.
constexpr int DIPENDENTE = 5;
constexpr const char* TELE_CG = "/usr/lav/0001/tele_cg";
constexpr const char* CF = "RSSMRA80A01H501U";

using testing::dec;

// The code is set in the buffer that sbCreaCalendarioPredefinito has filled. It must match
// OR_CALENDARIO of the schedule, because the fixture links the worker to the calendar through
// DIP_CODICE_ORARIO 10 and then calendar 1.
std::string calendario(int codice, int anno, int tipo) {
    std::vector<char> r(LUNGHEZZA_CALENDARIO, 0);
    sbCreaCalendarioPredefinito(anno, tipo, 0, 0, r.data());
    pds::setIntero(r.data(), pds::calenda::CA_CODICE, codice);
    return std::string(r.begin(), r.end());
}

// The hire date of 2020 lies before every day used in these tests, so employment never cuts the
// month short. The test for the month of hiring replaces this payslip with one of its own.
std::string bustaMese(int anno, int mese) {
    return CostruttoreRecord("buste")
        .testo("BU_TIPO", "B")
        .intero("BU_ANNO", anno)
        .intero("BU_DIPENDENTE", DIPENDENTE)
        .intero("BU_MESE", mese)
        .testo("BU_GENERE", "B")
        .intero("BU_POSIZIONE_INPS", 1)
        .decimale("BU_ORE_GIORNALIERE", "8")
        .data("BU_DATA_ASSUNZIONE", 2020, 1, 1)
        .dati();
}

// The window runs from the Monday of the week holding the first day of the previous month to the
// Sunday of the week holding the last day of the payslip's month. For January 2024 the previous
// month opens on Friday 1 December 2023, so the window starts on Monday 27 November. 31 January is
// a Wednesday, so it ends on Sunday 4 February.
TEST(FinestraSettimane, DalLunediAllaDomenica) {
    const struct {
        int mese;
        int32_t dal, al;
    } casi[] = {
        // 1 February 2024 is a Thursday, 31 March a Sunday.
        {3, giorno(2024, 1, 29), giorno(2024, 3, 31)},
        // 1 January 2024 is a Monday, 29 February a Thursday.
        {2, giorno(2024, 1, 1), giorno(2024, 3, 3)},
        // January: the window opens in the December before.
        {1, giorno(2023, 11, 27), giorno(2024, 2, 4)},
    };
    for (const auto& c : casi) {
        const std::string b = bustaMese(2024, c.mese);
        // The two dates come back as raw four-byte integers without a terminator, so they are read
        // with caricaInt32 and not as text.
        char dal[4], al[4];
        sbFinestraSettimaneMese(dal, al, b.data());
        EXPECT_EQ(core::caricaInt32(dal), c.dal) << c.mese;
        EXPECT_EQ(core::caricaInt32(al), c.al) << c.mese;
    }
}

// A day is worked when it is workable and its hours exceed those of the event: 8 against 0 gives
// 'S', 8 against 8 gives 'N'. A workable day with 0 hours counts only if the week argument is 1,
// the supplementary flag is 'S' and the five-day argument is not 0. Each of the last rows changes
// one of these conditions.
TEST(GiornoLavorato, RegolaDelGiorno) {
    const struct {
        const char* ore;
        char lavorabile;
        const char* oreEvento;
        int settimana;
        char supplementare;
        int cinque;
        char atteso;
    } casi[] = {
        {"8", 'S', "0", 0, ' ', 0, 'S'}, {"8", 'S', "8", 1, 'S', 1, 'N'},
        {"8", 'N', "0", 1, 'S', 1, 'N'}, {"0", 'S', "0", 1, 'S', 1, 'S'},
        {"0", 'S', "0", 1, 'S', 0, 'N'}, {"0", 'S', "0", 1, 'S', -1, 'S'},  // no five-day test
        {"0", 'S', "0", 0, 'S', 1, 'N'}, {"0", 'S', "0", 1, 'N', 1, 'N'},
    };
    for (const auto& c : casi) {
        // The third member stays 'S' in all the cases, so the table says nothing about its effect
        // on the result.
        GiornoLavorabile v{dec(c.ore), c.lavorabile, 'S', {}};
        RigaEvento r;
        r.oreEvento = dec(c.oreEvento);
        EXPECT_EQ(fnGiornoLavorato(v, r, c.settimana, c.supplementare, c.cinque), c.atteso)
            << c.ore << c.lavorabile << c.oreEvento << c.settimana << c.supplementare << c.cinque;
    }
}

// A payroll company and its labour folder, a worker with a March 2024 payslip, and empty work
// areas for the declaration of March 2024.
class CostruzioneCalendario : public FixturePaghe {
  protected:
    testing::PromptScriptato prompt;
    // The declaration month also fixes the window that k() indexes. Tests that need another
    // company change a copy, so the row and table indexes stay those of March 2024.
    const std::string par = parametri(2024, 3);
    // With a blank flag the workable days come from the day classes. The attendance test replaces
    // this record with one whose flag is 'S'.
    std::string azienda = ditta(' ');
    std::string dip = CostruttoreRecord("dip")
                          .testo("DIP_TIPO", "A")
                          .intero("DIP_NUMERO", DIPENDENTE)
                          .intero("DIP_ANNO", 2024)
                          .intero("DIP_CODICE_ORARIO", 10)
                          .data("DIP_DATA_ASSUNZIONE", 2020, 1, 1)
                          .dati();
    std::string b = bustaMese(2024, 3);
    // This buffer and the next are filled in SetUp, where they get the same worker key under
    // different record types.
    std::string mtele;
    std::string dati;
    std::string supplementare = std::string(2048, ' ');
    // One row for each day and, in the next field, one table entry for each day. Both are
    // addressed with the index from k(), so an event and the hours of its day must be set with the
    // same date.
    std::vector<RigaEvento> righe = std::vector<RigaEvento>(RIGHE_FINESTRA);
    std::vector<GiornoLavorabile> tabella = std::vector<GiornoLavorabile>(VOCI_GIORNI_LAVORABILI);

    // The folder and the archives must exist before the records are added. The state of the rows
    // is set last, through k(), which reads the parameters.
    void SetUp() override {
        FixturePaghe::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        for (const char* a : {"calenda", "orari", "ditte", "eventi", "fonsol", "tabco", "tabqu"})
            creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"dip", "ripres", "pres", "buste"})
            creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"tele_cg", "tele_r", "unicig_r", "mtele"})
            creaArchivio(a, std::string("/usr/lav/0001/") + a);
        // The archives receive copies taken at this point. Tests that later change the azienda
        // buffer alter only what is passed to the functions, not the stored record.
        aggiungiRecord("/usr/pag/base/ditte", azienda);
        aggiungiRecord("/usr/pag/0001/dip", dip);
        aggiungiRecord("/usr/pag/base/calenda", calendario(1, 2024, 1));
        aggiungiRecord("/usr/pag/base/calenda", calendario(1, 2023, 1));
        CostruttoreRecord orario("orari");
        orario.testo("OR_TIPO", "A").intero("OR_CODICE", 10).intero("OR_CALENDARIO", 1);
        // The five entries of 8 hours are Monday to Friday. Saturday is left without hours, which
        // is what the day class test expects for 2 March. The loop variable hides the member
        // function k() inside the loop.
        for (int k = 0; k < 5; ++k)
            orario.decimale("OR_ORE_GIORNO", "8", k);
        aggiungiRecord("/usr/pag/base/orari", orario.dati());
        dati = chiaveTele("RC");
        mtele = chiaveTele("DC");
        // February is not in force: the previous month is not declared again unless a test
        // says so.
        for (int g = 1; g <= 29; ++g)
            righe[k(2024, 2, g)].stato = GIORNO_NON_IN_FORZA;
        // The window for March opens on Monday 29 January, so the last three days of January need
        // the same state as February.
        for (int g = 29; g <= 31; ++g)
            righe[k(2024, 1, g)].stato = GIORNO_NON_IN_FORZA;
    }

    // The flag passed here selects the source of the workable-day table: 'S' makes the builder
    // read the attendance, as the attendance test does.
    static std::string ditta(char presenze) {
        return CostruttoreRecord("ditte")
            .testo("DT_TIPO", "A")
            .intero("DT_DITTA", AZIENDA)
            .testo("DT_CONTRIBUTI_ENTI_BASE_PROPRIA", std::string(1, presenze))
            .dati();
    }
    // The worker's record of a declaration archive for March 2024 (element 1, number 1).
    static std::string chiaveTele(const char* tipo) {
        // The buffer starts zeroed, so the fields not set here hold binary zeros and not blanks.
        std::string r(tr::tracciato.lunghezza, '\0');
        pds::setTesto(r.data(), tr::TR_TIPO, tipo);
        pds::setIntero(r.data(), tr::TR_MESE, 3);
        pds::setIntero(r.data(), tr::TR_ANNO, 2024);
        pds::setTesto(r.data(), tr::TR_POSIZIONE, "1234567890");
        pds::setTesto(r.data(), tr::TR_LAVORATORE, CF);
        pds::setIntero(r.data(), tr::TR_PROGRESSIVO, 1);
        pds::setIntero(r.data(), tr::TR_PROGRESSIVO_2, 1);
        return r;
    }
    // The index is relative to the month in par. The tests also ask for days before the window,
    // such as 10 and 28 January, so both tables need entries for them as well.
    int k(int anno, int mese, int g) const {
        return fnIndiceGiornoFinestra(par.data(), giorno(anno, mese, g));
    }
    // The reference goes straight into righe without a range check, and the year is fixed at 2024.
    // Changes made through it are what the next build reads.
    RigaEvento& riga(int mese, int g) { return righe[k(2024, mese, g)]; }
    // A set of up to 64 flags is split over two 32-bit words, so bit must be from 0 to 63. Bit 17
    // goes into the low word; bit 34 goes into the high word as 34 % 32 = 2.
    static void imposta(uint32_t& bassi, uint32_t& alti, int bit) {
        (bit < 32 ? bassi : alti) |= 1u << (bit % 32);
    }
    // An event of the class with its qualifiers and hours on a day of the month.
    void evento(int mese, int g, int classe, std::initializer_list<int> qualificatori,
                const char* oreEvento = "8") {
        // The classes and qualifiers are added to those already on the row, so repeated calls put
        // several events on one day. The state, hours and amount are overwritten, and the last
        // call decides them.
        RigaEvento& r = riga(mese, g);
        r.stato = GIORNO_EVENTO;
        imposta(r.tipiBassi, r.tipiAlti, classe);
        for (int q : qualificatori)
            imposta(r.qualificatoriBassi, r.qualificatoriAlti, q);
        r.oreEvento = dec(oreEvento);
        r.importoOrario = dec("10.5");
    }
    // Every March weekday workable with 8 hours, Saturdays workable without hours.
    void settimaneLavorative() {
        // Sundays match neither condition and keep their default entry, which the builder treats
        // as not workable. Only March is filled, so a test that declares February again must set
        // those entries itself.
        for (int g = 1; g <= 31; ++g) {
            const int gs = core::giornoSettimana(giorno(2024, 3, g));
            GiornoLavorabile& v = tabella[static_cast<std::size_t>(k(2024, 3, g))];
            if (gs <= 5) v = {dec("8"), 'S', 'S', dec("8")};
            if (gs == 6) v = {{}, 'S', 'S', {}};
        }
    }
    // Runs the builder on the fixture's own buffers and returns 0 on success. The dati buffer is
    // also an output: the builder can store the worked days in it. Several runs in one test add to
    // the same tele_cg unless the archive is created again.
    int costruisci(int modo = MODO_CALENDARIO_STANDARD) {
        return fnCostruisciCalendarioGiornaliero(righe.data(), tabella.data(), par.data(),
                                                 mtele.data(), dati.data(), azienda.data(),
                                                 dip.data(), supplementare.data(), b.data(), modo);
    }
    // The stored day record, empty when missing.
    static std::string giornoScritto(char famiglia, char tipo, int g, int numero = 1) {
        // Scans the whole archive and compares family and type as one two-character text. The
        // braces build a string from the two characters, so 'A' and 'C' give "AC".
        for (const std::string& r : tuttiIGiorni())
            if (pds::testo(r.data(), cg::TCGTR_PER) == std::string{famiglia, tipo} &&
                pds::intero(r.data(), cg::TCGGIORNO) == g &&
                pds::intero(r.data(), cg::TCGDATRET) == numero)
                return r;
        // Callers that read a field by position must first know that the record was found, because
        // an empty string has no bytes at those offsets.
        return {};
    }
    // An archive that cannot be opened gives an empty list, the same as an archive without
    // records. A check for emptiness therefore does not prove that the archive exists.
    static std::vector<std::string> tuttiIGiorni() {
        std::vector<std::string> esito;
        const int fd = isam::isamoo(TELE_CG, 'r', 'm');
        if (fd < 0) return esito;
        std::string r(cg::LUNGHEZZA_RECORD, '\0');
        // isamrf reads the first record and isamrn the following ones, until the result is no
        // longer 0. The same buffer is used for each read, and push_back keeps a copy of it.
        for (int rc = isam::isamrf(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0))
            esito.push_back(r);
        isam::isamcl(fd);
        return esito;
    }
    // The slot comes back at its full width of three characters, so a free slot compares equal to
    // three blanks and not to an empty string.
    static std::string codice(const std::string& g, int slot) {
        return std::string(pds::testo(g.data(), cg::TCGEVECOD, slot));
    }
    // A day record of the worker's element (key bytes of the pay-data record) for day g.
    std::string giornoElemento(const char* famigliaTipo, int g) const {
        // The bytes before the day field are the same worker key in both layouts, so they are
        // copied from the pay-data record in one piece. The record type and the day are written
        // after the copy, so that they hold the values asked for.
        std::string r(cg::LUNGHEZZA_RECORD, '\0');
        r.replace(0, cg::TCGGIORNO.offset, dati.substr(0, cg::TCGGIORNO.offset));
        pds::setTesto(r.data(), cg::TCGTR_PER, famigliaTipo);
        pds::setIntero(r.data(), cg::TCGGIORNO, g);
        return r;
    }
    // Hours are stored in hundredths: an event of 8 hours reads back as 800.
    static Dec oreSlot(const std::string& g, int slot) {
        return pds::dec(g.data(), cg::TCGEVEORE, slot);
    }
};

// The table starts with 99 hours and 'S' in every entry, so a Sunday or a day before the window
// can read 0 and 'N' only if the builder has cleared it. Saturday 2 March shows that workable and
// without hours is a state of its own, different from a cleared day.
TEST_F(CostruzioneCalendario, GiorniLavorabiliDalleClassiDelGiorno) {
    std::vector<GiornoLavorabile> t(VOCI_GIORNI_LAVORABILI,
                                    GiornoLavorabile{dec("99"), 'S', 'S', {}});
    ASSERT_EQ(fnCostruisciGiorniLavorabili(t.data(), par.data(), azienda.data(), dip.data(),
                                           b.data(), nullptr),
              0);
    const struct {
        int mese, g;
        const char* ore;
        char lavorabile, secondo;
    } casi[] = {
        {1, 29, "8", 'S', 'S'},                         // the window opens on Monday 29 January
        {3, 4, "8", 'S', 'S'},  {3, 2, "0", 'S', 'S'},  // a Saturday off: workable without hours
        {3, 3, "0", 'N', 'N'},                          // a Sunday stays cleared
        {1, 28, "0", 'N', 'N'},                         // before the window
    };
    for (const auto& c : casi) {
        const GiornoLavorabile& v = t[static_cast<std::size_t>(k(2024, c.mese, c.g))];
        EXPECT_EQ(v.ore, dec(c.ore)) << c.mese << "/" << c.g;
        EXPECT_EQ(v.lavorabile, c.lavorabile) << c.mese << "/" << c.g;
        EXPECT_EQ(v.secondo, c.secondo) << c.mese << "/" << c.g;
    }
}

// Checks how own hours and event hours combine, according to whether the event's genre is 'A' or
// 'P', and that a day without an attendance record falls back on its day class.
TEST_F(CostruzioneCalendario, GiorniLavorabiliDallePresenze) {
    azienda = ditta('S');
    aggiungiRecord("/usr/pag/base/eventi", CostruttoreRecord("eventi")
                                               .testo("EV_TIPO", "A")
                                               .intero("EV_CODICE", 1)
                                               .testo("EV_MARCA", "MAL")
                                               .testo("EV_GENERE", "A")
                                               .dati());
    aggiungiRecord("/usr/pag/base/eventi", CostruttoreRecord("eventi")
                                               .testo("EV_TIPO", "A")
                                               .intero("EV_CODICE", 2)
                                               .testo("EV_MARCA", "TRA")
                                               .testo("EV_GENERE", "P")
                                               .dati());
    // Event 0 leaves both event fields unset, so the record stands for a day on which only the
    // worker's own hours are known.
    const auto presenza = [&](int g, const char* proprie, int evento, const char* oreEvento) {
        CostruttoreRecord r("pres");
        r.testo("PR_TIPO", "A").intero("PR_ANNO", 2024).intero("PR_MESE", 3).intero("PR_GIORNO", g);
        r.intero("PR_DIPENDENTE", DIPENDENTE).decimale("PR_ORE", proprie);
        if (evento != 0) r.intero("PR_EVENTO", evento).decimale("PR_ORE_EVENTO", oreEvento);
        aggiungiRecord("/usr/pag/0001/pres", r.dati());
    };
    // With own hours present, the absence is added to both figures: 8 + 2 = 10.
    presenza(5, "8", 1, "2");   // worked with a 2-hour absence
    // Without own hours, the 8 hours of absence go only into the total. The hours stay 0 and the
    // day is not workable, while the second flag remains 'S'.
    presenza(6, "0", 1, "8");   // a whole day of absence
    // Event 2 has genre 'P', so 4 own hours and 4 event hours give 8 in both figures.
    presenza(7, "4", 2, "4");   // presence events count as hours
    // An empty attendance record is not the same as none: Saturday stays workable but its second
    // flag becomes 'N', while the day class alone gives 'S' for both.
    presenza(9, "0", 0, "0");   // a Saturday without hours and events
    presenza(10, "0", 0, "0");  // a Sunday without hours and events
    ASSERT_EQ(fnCostruisciGiorniLavorabili(tabella.data(), par.data(), azienda.data(), dip.data(),
                                           b.data(), nullptr),
              0);
    const struct {
        int g;
        const char *ore, *totale;
        char lavorabile, secondo;
    } casi[] = {
        {5, "10", "10", 'S', 'S'}, {6, "0", "8", 'N', 'S'},
        {7, "8", "8", 'S', 'S'},   {9, "0", "0", 'S', 'N'},
        {10, "0", "0", 'N', 'N'},  {11, "8", "0", 'S', 'S'},  // no attendance: the day class
    };
    for (const auto& c : casi) {
        const GiornoLavorabile& v = tabella[static_cast<std::size_t>(k(2024, 3, c.g))];
        EXPECT_EQ(v.ore, dec(c.ore)) << c.g;
        EXPECT_EQ(v.oreTotali, dec(c.totale)) << c.g;
        EXPECT_EQ(v.lavorabile, c.lavorabile) << c.g;
        EXPECT_EQ(v.secondo, c.secondo) << c.g;
    }
}

// The attendance archives exist only under folder 0001, so company 2 makes the call return 1. The
// table was filled with workable days of 8 hours and still comes back cleared, so the clearing
// does not depend on success and a caller cannot keep old entries after a failure.
TEST_F(CostruzioneCalendario, GiorniLavorabiliSenzaPresenzeDellAzienda) {
    std::vector<GiornoLavorabile> t(VOCI_GIORNI_LAVORABILI,
                                    GiornoLavorabile{dec("8"), 'S', 'S', {}});
    azienda = CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 2).dati();
    EXPECT_EQ(fnCostruisciGiorniLavorabili(t.data(), par.data(), azienda.data(), dip.data(),
                                           b.data(), nullptr),
              1);
    EXPECT_EQ(t[static_cast<std::size_t>(k(2024, 3, 4))].lavorabile, 'N');
    EXPECT_TRUE(t[static_cast<std::size_t>(k(2024, 3, 4))].ore.zero());
}

// Covers a Sunday, a plain weekday, a whole day of absence and a part of a day. Each day of the
// month gets a record, even when it has no event.
TEST_F(CostruzioneCalendario, GiorniDelMeseConLavoratoEdEventi) {
    settimaneLavorative();
    evento(3, 5, 17, {1});  // a whole day of CIG: not worked
    // 4 hours of event against 8 workable hours leave the day worked, while the event code is
    // still recorded.
    evento(3, 6, 0, {1}, "4");
    ASSERT_EQ(costruisci(), 0);
    EXPECT_EQ(tuttiIGiorni().size(), 31u);  // the days of March only: February is not in force
    const struct {
        int g;
        char lavorato;
        const char* codice;
    } casi[] = {
        {3, 'N', "   "}, {4, 'S', "   "}, {5, 'N', "CGO"}, {6, 'S', "MA0"}, {31, 'N', "   "}};
    for (const auto& c : casi) {
        const std::string g = giornoScritto('A', 'C', c.g);
        // The fields below are read by offset, so the test stops here if the record is missing.
        ASSERT_FALSE(g.empty()) << c.g;
        EXPECT_EQ(*pds::posto(g.data(), cg::TCGLAV), c.lavorato) << c.g;
        EXPECT_EQ(codice(g, 0), c.codice) << c.g;
    }
    const std::string cgo = giornoScritto('A', 'C', 5);
    EXPECT_EQ(oreSlot(cgo, 0), dec("800"));
    EXPECT_EQ(pds::dec(cgo.data(), cg::TCGEVE1IMP), dec("10.5"));
    // For the declaration month, the reference year and month are the declaration month itself.
    // Records for an earlier month differ here.
    EXPECT_EQ(pds::intero(cgo.data(), cg::TCGANNORIF), 2024);
    EXPECT_EQ(pds::intero(cgo.data(), cg::TCGMESERIF), 3);
    EXPECT_EQ(pds::testo(cgo.data(), cg::TCGNOMEGIORNO).substr(0, 7), "Martedi");
    EXPECT_TRUE(oreSlot(giornoScritto('A', 'C', 6), 0).zero());  // MA0 declares no hours
}

// The code depends on the class and on qualifiers that replace it: class 0 gives MA0, PD0 with
// qualifier 30 and PF1 with qualifier 34. The character in MT_211 then decides whether MA0 and PD0
// declare their hours, 800 with 'C' and 0 with a blank. PF1 and MA2 stay at 0 even with 'C'.
TEST_F(CostruzioneCalendario, CodiciSostituitiEOreDichiarate) {
    const struct {
        int classe;
        std::vector<int> qualificatori;
        char carattere;
        const char* codice;
        const char* ore;
    } casi[] = {
        {0, {1, 30}, ' ', "PD0", "0"},
        {0, {1, 30}, 'C', "PD0", "800"},
        {0, {1}, 'C', "MA0", "800"},
        {0, {1, 34}, 'C', "PF1", "0"},  // never with hours
        // The paternity days of the rules in force from August 2022 carry no hours.
        {2, {1}, ' ', "MA2", "0"},
        {2, {1}, 'C', "MA2", "0"},
        {27, {1, 8}, ' ', "CSR", "800"},
        {26, {1, 22}, ' ', "FDR", "800"},
        {17, {1}, 'C', "CGO", "800"},
    };
    for (const auto& c : casi) {
        // The archive starts empty for each case, so the record read below was written by this
        // case and not by an earlier one.
        creaArchivio("tele_cg", TELE_CG);
        // The flags are only ever added to a row, so without a fresh row the classes of the
        // previous cases would remain set.
        righe[k(2024, 3, 5)] = RigaEvento{};
        settimaneLavorative();
        RigaEvento& r = riga(3, 5);
        r.stato = GIORNO_EVENTO;
        imposta(r.tipiBassi, r.tipiAlti, c.classe);
        for (int q : c.qualificatori)
            imposta(r.qualificatoriBassi, r.qualificatoriAlti, q);
        r.oreEvento = dec("8");
        *pds::posto(mtele.data(), pds::mtele::MT_211) = c.carattere;
        ASSERT_EQ(costruisci(), 0);
        const std::string g = giornoScritto('A', 'C', 5);
        EXPECT_EQ(codice(g, 0), c.codice) << c.classe << c.carattere;
        EXPECT_EQ(oreSlot(g, 0), dec(c.ore)) << c.classe << c.carattere;
    }
}

// Day 5 already holds two codes and must keep its third slot free, although three events are
// offered. Day 6 holds one code, and the new ones go after it without replacing it.
TEST_F(CostruzioneCalendario, GiornoGiaRegistratoConDueEventiNonNeRiceveAltri) {
    settimaneLavorative();
    const auto registra = [&](int g, std::vector<const char*> codici) {
        // The new record is zero-filled, so the code slots are first written as blank text. Only
        // then do unused slots read as three blanks, as the checks expect.
        std::string r = giornoElemento("AC", g);
        for (int n = 0; n < cg::NUMERO_EVENTI; ++n)
            pds::setTesto(r.data(), cg::TCGEVECOD, "", n);
        for (std::size_t n = 0; n < codici.size(); ++n)
            pds::setTesto(r.data(), cg::TCGEVECOD, codici[n], static_cast<int>(n));
        aggiungiRecord(TELE_CG, r);
    };
    registra(5, {"MA0", "CGO"});
    registra(6, {"MA0"});
    for (int g : {5, 6}) {
        // Three calls on the same day build one row with classes 17, 18 and 23. On day 6 the first
        // two become CGO and CGS in slots 1 and 2, in ascending order of class.
        evento(3, g, 17, {1});
        evento(3, g, 18, {1});
        evento(3, g, 23, {1});
    }
    ASSERT_EQ(costruisci(MODO_SOLO_GIORNI_CON_EVENTI), 0);
    const std::string pieno = giornoScritto('A', 'C', 5);
    EXPECT_EQ(codice(pieno, 2), "   ");
    const std::string uno = giornoScritto('A', 'C', 6);
    EXPECT_EQ(codice(uno, 0), "MA0");
    EXPECT_EQ(codice(uno, 1), "CGO");
    EXPECT_EQ(codice(uno, 2), "CGS");
    EXPECT_EQ(tuttiIGiorni().size(), 2u);  // with bit 21 only the days with events
}

// Only folder 0001 has a tele_cg, so with company 2 in the parameters the builder reports 1
// instead of writing days.
TEST_F(CostruzioneCalendario, ArchivioMancante) {
    settimaneLavorative();
    std::string altra = par;
    pds::setIntero(altra.data(), pds::parametri::PAR_AZIENDA, 2);
    EXPECT_EQ(
        fnCostruisciCalendarioGiornaliero(righe.data(), tabella.data(), altra.data(), mtele.data(),
                                          dati.data(), azienda.data(), dip.data(),
                                          supplementare.data(), b.data(), MODO_CALENDARIO_STANDARD),
        1);
}

// The solidarity fund 10 of the company maps AOR onto "AOA" and, for qualified rows, onto "XYZ".
class CalendarioConFondo : public CostruzioneCalendario {
  protected:
    // The base SetUp must run first, because it creates the fonsol archive and stores the company.
    // The fund number is then set only in the azienda buffer, which is the one passed to the
    // functions.
    void SetUp() override {
        CostruzioneCalendario::SetUp();
        std::string f(2048, ' ');
        namespace fs = pds::fonsol;
        pds::setTesto(f.data(), fs::FS_TIPO, "F");
        pds::setIntero(f.data(), fs::FS_CODICE, 10);
        pds::setTesto(f.data(), fs::FS_CODICE_AOR, "AOA");
        pds::setTesto(f.data(), fs::FS_CODICE_ASR, "ASO");
        pds::setTesto(f.data(), fs::FS_CODICE_AOR_MASSIMALE, "XYZ");
        pds::setTesto(f.data(), fs::FS_CODICE_ASR_MASSIMALE, "ASA");
        aggiungiRecord("/usr/pag/base/fonsol", f);
        pds::setIntero(azienda.data(), pds::ditte::DT_FONDO_SOLIDARIETA, 10);
        pds::setTesto(b.data(), pds::buste::BU_GENERE,
                      "M");  // a payslip without other data of its own: the company's fund
    }
};

// Qualifier 23 selects the _MASSIMALE code of the fund, so class 32 maps to AOA or XYZ and class
// 33 to ASO or ASA. The result is 1 exactly where the mapped code is AOA or ASA, which is why the
// qualifier has opposite effects on the two classes. Class 17 has no fund code and gives 0.
TEST_F(CalendarioConFondo, EsclusioneDeiGiorniAORASR) {
    const struct {
        int classe;
        bool q23;
        int esito;
    } casi[] = {{32, false, 1}, {32, true, 0}, {33, false, 0}, {33, true, 1}, {17, false, 0}};
    for (const auto& c : casi) {
        RigaEvento r;
        imposta(r.tipiBassi, r.tipiAlti, c.classe);
        if (c.q23) imposta(r.qualificatoriBassi, r.qualificatoriAlti, 23);
        EXPECT_EQ(fnEventoFondoEscluso(azienda.data(), b.data(), r), c.esito) << c.classe << c.q23;
    }
    // The same class 32 row that gives 1 above gives 0 when the company has no fund, so the result
    // depends on the fund and not on the class alone.
    RigaEvento r;
    imposta(r.tipiBassi, r.tipiAlti, 32);
    const std::string senzaFondo = ditta(' ');
    EXPECT_EQ(fnEventoFondoEscluso(senzaFondo.data(), b.data(), r), 0);
}

// The day mapped to AOA still gets its code in the calendar, even though fnEventoFondoEscluso
// returns 1 for such a row.
TEST_F(CalendarioConFondo, CodiceDelFondoPerIlGiornoAOR) {
    settimaneLavorative();
    evento(3, 5, 32, {1, 23});
    evento(3, 6, 32, {1});
    ASSERT_EQ(costruisci(), 0);
    EXPECT_EQ(codice(giornoScritto('A', 'C', 5), 0), "XYZ");
    EXPECT_EQ(codice(giornoScritto('A', 'C', 6), 0), "AOA");
}

// Builds twice on one archive: first in UniEmens-CIG mode, then in standard mode. The check that
// no "AC" record exists holds only between the two runs, since the second run writes that family.
TEST_F(CostruzioneCalendario, ModoUniemensCigSoloElementiDelLavoratore) {
    settimaneLavorative();
    namespace ur = pds::unicig_r;
    std::string elemento(ur::tracciato.lunghezza, '\0');
    pds::setTesto(elemento.data(), ur::UR_TIPO, "UC");
    // The pay-data element's key bytes, from the month to the element progressive.
    std::memcpy(pds::posto(elemento, tr::TR_MESE), pds::posto(dati, tr::TR_MESE),
                tr::TR_PROGRESSIVO.fine() - tr::TR_MESE.offset);
    pds::setIntero(elemento.data(), ur::UR_PROGRESSIVO_2, 1);
    pds::setIntero(elemento.data(), ur::UR_PROGRESSIVO_3, 1);
    aggiungiRecord("/usr/lav/0001/unicig_r", elemento);
    // February is declared again: an event to declare and its pay-data record.
    for (int g = 1; g <= 29; ++g)
        riga(2, g).stato = GIORNO_LIBERO;
    // This must follow the loop, which sets every February row to GIORNO_LIBERO and would
    // overwrite the event state of the 15th.
    evento(2, 15, 0, {1, 2});
    tabella[static_cast<std::size_t>(k(2024, 2, 15))] = {dec("8"), 'S', 'S', dec("8")};
    // The pay-data record with reference month February gives the standard run an element under
    // which to write the "AP" days. The UniEmens-CIG run finds no matching element of its own and
    // writes no "UP" day.
    std::string rp = chiaveTele("RP");
    pds::setIntero(rp.data(), tr::TR_ANNO_RIFERIMENTO, 2024);
    pds::setIntero(rp.data(), tr::TR_MESE_RIFERIMENTO, 2);
    aggiungiRecord("/usr/lav/0001/tele_r", rp);
    // Qualifier 2 is what separates this day from the next one. Both days get a "UC" record, but
    // only this one gets a code in it.
    evento(3, 5, 17, {1, 2});
    evento(3, 6, 17, {1});  // not a UniEmens-CIG event
    ASSERT_EQ(costruisci(MODO_UNIEMENS_CIG), 0);
    EXPECT_EQ(codice(giornoScritto('U', 'C', 5), 0), "CGO");
    EXPECT_EQ(codice(giornoScritto('U', 'C', 6), 0), "   ");
    EXPECT_TRUE(giornoScritto('U', 'P', 15).empty());  // no 'U' 'P' element
    EXPECT_TRUE(giornoScritto('A', 'C', 5).empty());
    ASSERT_EQ(costruisci(), 0);
    EXPECT_EQ(codice(giornoScritto('A', 'P', 15), 0), "MA0");
    // 1 February is a Thursday but has no entry in the table, so it is written as not worked.
    EXPECT_EQ(*pds::posto(giornoScritto('A', 'P', 1).data(), cg::TCGLAV), 'N');
}

// The worker is hired on 25 March, and the builder must update the pay-data element both in the
// caller's buffer and in the archive.
TEST_F(CostruzioneCalendario, GiorniLavoratiNelRecordDelMeseDiAssunzione) {
    settimaneLavorative();
    pds::setTesto(azienda.data(), pds::ditte::DT_ORARIO_CALCOLATO, "S");
    b = FixturePaghe::busta(2024, DIPENDENTE, 3, 'B')
            .decimale("BU_ORE_GIORNALIERE", "8")
            .data("BU_DATA_ASSUNZIONE", 2024, 3, 25)
            .decimale("BU_IMPONIBILE_CONTRIBUTI", "1500")
            .dati();
    // The days before the hire date are marked by hand, because the builder takes the state of
    // each day from the rows.
    for (int g = 1; g <= 24; ++g)
        riga(3, g).stato = GIORNO_NON_IN_FORZA;
    // The element is stored before the build, so that there is a record to update. The test then
    // reads it back to see the stored value.
    aggiungiRecord("/usr/lav/0001/tele_r", dati);
    ASSERT_EQ(costruisci(), 0);
    // 25 to 29 March worked, Saturday 30 not worked.
    EXPECT_EQ(pds::intero(dati.data(), tr::TR_GIORNI_RETRIBUITI), 6);
    // The theoretical pay equals the contribution base of the payslip, 1500.
    EXPECT_EQ(pds::dec(dati.data(), tr::TR_RETRIBUZIONE_TEORICA), dec("1500"));
    // The stored record, read by the key bytes alone.
    std::string letto = dati;
    // Everything from TR_PROGRESSIVO_3 on is wiped, including the worked days already present in
    // dati. The value checked at the end can then come only from the archive.
    std::fill(pds::posto(letto, tr::TR_PROGRESSIVO_3), letto.data() + letto.size(), '\0');
    const int fd = isam::isamoo("/usr/lav/0001/tele_r", 'r', 'm');
    ASSERT_GE(fd, 0);
    ASSERT_EQ(isam::isamrk(fd, letto.data(), 0), 0);
    isam::isamcl(fd);
    EXPECT_EQ(pds::intero(letto.data(), tr::TR_GIORNI_RETRIBUITI), 6);
}

// Compares the February days that the rows and the table give now with those stored in tele_cg.
// The result is 1 when they differ or when none are stored, and 0 when they agree or when the
// archive is not there.
TEST_F(CostruzioneCalendario, CalendarioDelMesePrecedenteCambiato) {
    settimaneLavorative();
    for (int g = 1; g <= 29; ++g) {
        riga(2, g).stato = GIORNO_LIBERO;
        if (core::giornoSettimana(giorno(2024, 2, g)) <= 5)
            tabella[static_cast<std::size_t>(k(2024, 2, g))] = {dec("8"), 'S', 'S', dec("8")};
    }
    const auto cambiato = [&] {
        return fnCalendarioMesePrecedenteCambiato(righe.data(), tabella.data(), par.data(),
                                                  mtele.data(), azienda.data(),
                                                  supplementare.data(), b.data());
    };
    EXPECT_EQ(cambiato(), 1);  // nothing stored for February
    for (int g = 1; g <= 29; ++g) {
        std::string r(cg::LUNGHEZZA_RECORD, '\0');
        pds::setTesto(r.data(), cg::TCGTR_PER, "AC");
        pds::setIntero(r.data(), cg::TCGMESE, 2);
        pds::setIntero(r.data(), cg::TCGANNO, 2024);
        // Position, worker and element progressive of the mtele record.
        std::memcpy(pds::posto(r, cg::TCGMATRINPS), pds::posto(mtele, pds::mtele::MT_POSIZIONE),
                    pds::mtele::MT_PROGRESSIVO.fine() - pds::mtele::MT_POSIZIONE.offset);
        pds::setIntero(r.data(), cg::TCGDATRET, 1);
        pds::setIntero(r.data(), cg::TCGGIORNO, g);
        // Weekdays are stored as worked and the others as not worked, which is what the table
        // above yields for a month without events. That makes the next comparison return 0.
        pds::setTesto(r.data(), cg::TCGLAV,
                      core::giornoSettimana(giorno(2024, 2, g)) <= 5 ? "S" : "N");
        aggiungiRecord(TELE_CG, r);
    }
    EXPECT_EQ(cambiato(), 0);
    // 14 February is a Wednesday stored with 'S'. With 8 hours of event against 8 workable hours
    // it now counts as not worked, and this single day is enough to change the result.
    evento(2, 14, 17, {1});  // a whole day of CIG on a day stored as worked
    EXPECT_EQ(cambiato(), 1);
    std::string altra = par;  // a company without tele_cg: nothing to compare with
    pds::setIntero(altra.data(), pds::parametri::PAR_AZIENDA, 2);
    EXPECT_EQ(
        fnCalendarioMesePrecedenteCambiato(righe.data(), tabella.data(), altra.data(), mtele.data(),
                                           azienda.data(), supplementare.data(), b.data()),
        0);
}

// The grid is one record a year, with a mark for each month and for each day. Adding March must
// keep the marks of February, so the stored record is updated and not rebuilt from blanks.
TEST_F(CostruzioneCalendario, GrigliaDeiGiorniDellAnno) {
    settimaneLavorative();
    evento(3, 5, 17, {1});
    creaArchivio("tele_p", "/usr/lav/0001/tele_p");
    // A grid already holding February.
    namespace tp = pds::tele_p;
    std::string registrata(2048, ' ');
    registrata.replace(0, cg::TCGGIORNO.offset, dati.substr(0, cg::TCGGIORNO.offset));
    pds::setTesto(registrata.data(), tp::TP_TIPO, "CC");
    // Months and days are counted from 0: index 1 is February, and 5 February is 31 + 5 - 1 = 35.
    pds::setTesto(registrata.data(), tp::TP_CC_MESE, "X", 1);     // February
    pds::setTesto(registrata.data(), tp::TP_CC_GIORNO, "X", 35);  // 5 February
    aggiungiRecord("/usr/lav/0001/tele_p", registrata);
    // The grid function receives an open descriptor, so the archive is opened for update here and
    // stays open until the record has been read back.
    const int fd = isam::isamoo("/usr/lav/0001/tele_p", 'u', 'm');
    ASSERT_GE(fd, 0);
    const auto griglia = [&] {
        return fnCostruisciGrigliaGiorniAnno(righe.data(), tabella.data(), par.data(), fd,
                                             dati.data(), azienda.data(), dip.data(),
                                             supplementare.data(), b.data());
    };
    // The result is 0 while the company has no mark for March, and 1 once DT_MESE_GRIGLIA has one
    // at index 2, which is March counted from 0.
    EXPECT_EQ(griglia(), 0);  // March is not a month of the grid
    pds::setTesto(azienda.data(), pds::ditte::DT_MESE_GRIGLIA, "X", 2);  // March
    EXPECT_EQ(griglia(), 1);
    // The copy supplies the key bytes for the read, and the record found then replaces its
    // contents. The year was left blank in the stored grid, so the 2024 checked below was written
    // by the build.
    std::string letta = registrata;
    ASSERT_EQ(isam::isamrk(fd, letta.data(), 0), 0);
    isam::isamcl(fd);
    EXPECT_EQ(pds::intero(letta.data(), tp::TP_CC_ANNO), 2024);
    EXPECT_EQ(pds::testo(letta.data(), tp::TP_CC_MESE, 2), "X");
    EXPECT_EQ(pds::testo(letta.data(), tp::TP_CC_MESE, 1), "X");
    EXPECT_EQ(pds::testo(letta.data(), tp::TP_CC_GIORNO, 35), "X");  // February untouched
    // The day of March in the year's grid (31 + 29 days before it).
    const auto cella = [&](int g) {
        // 4 March is at index 60 + 4 - 1 = 63. The offset of 60 holds only for a leap year such as
        // 2024.
        return *pds::posto(letta.data(), tp::TP_CC_GIORNO, 60 + g - 1);
    };
    EXPECT_EQ(cella(4), 'X');
    EXPECT_EQ(cella(5), ' ');  // a whole day of CIG
    EXPECT_EQ(cella(3), ' ');
    EXPECT_EQ(cella(2), ' ');
}

// Follows the chain from the attendance of the day to event 3, then to cause 12 and its class
// CONOR2. The text asked for is a prefix of that class, so "CONOR" matches.
TEST_F(CostruzioneCalendario, PresenzaConPersonalizzazione) {
    creaArchivio("causa", "/usr/pag/base/causa");
    aggiungiRecord(
        "/usr/pag/base/causa",
        CostruttoreRecord("causa").intero("CA_CODICE", 12).testo("CA_CLASSE", "CONOR2").dati());
    aggiungiRecord("/usr/pag/base/eventi", CostruttoreRecord("eventi")
                                               .testo("EV_TIPO", "A")
                                               .intero("EV_CODICE", 3)
                                               .intero("EV_CAUSALE", 12)
                                               .dati());
    // The event is in the second slot of the attendance record, index 1, so a search that stopped
    // at the first slot would miss it.
    aggiungiRecord("/usr/pag/0001/pres", CostruttoreRecord("pres")
                                             .testo("PR_TIPO", "A")
                                             .intero("PR_ANNO", 2024)
                                             .intero("PR_MESE", 1)
                                             .intero("PR_GIORNO", 11)
                                             .intero("PR_DIPENDENTE", DIPENDENTE)
                                             .intero("PR_EVENTO", 3, 1)
                                             .dati());
    const auto data = [](int g) {
        std::string d(4, '\0');
        // The function takes the date as four raw bytes, the same form the week window returns.
        core::salvaInt32(d.data(), giorno(2024, 1, g));
        return d;
    };
    EXPECT_EQ(fnPresenzaConPersonalizzazione(DIPENDENTE, "CONOR", data(11).data()), 1);
    EXPECT_EQ(fnPresenzaConPersonalizzazione(DIPENDENTE, "CIGOR", data(11).data()), 0);
    // The last two checks change only the day, then only the worker. No attendance record exists
    // for either, and the answer is 0 and not an error.
    EXPECT_EQ(fnPresenzaConPersonalizzazione(DIPENDENTE, "CONOR", data(12).data()), 0);
    EXPECT_EQ(fnPresenzaConPersonalizzazione(DIPENDENTE + 1, "CONOR", data(11).data()), 0);
}

// Writes the days of an earlier month, January 2024, under the March declaration. Only days with
// an event to declare get a record, unlike the build of the declaration month, which writes them
// all.
TEST_F(CostruzioneCalendario, GiorniDiUnMesePrecedente) {
    const auto giorni = [&] {
        return fnCostruisciGiorniMesePrecedente(
            righe.data(), tabella.data(), par.data(), mtele.data(), dati.data(), azienda.data(),
            dip.data(), supplementare.data(), b.data(), 1, 2024);
    };
    // Without qualifiers the event is not to be declared. The call still returns 0, so success
    // does not mean that records were written.
    evento(1, 10, 17, {});  // CIG not to declare: the month does not count by it
    ASSERT_EQ(giorni(), 0);
    EXPECT_TRUE(tuttiIGiorni().empty());
    evento(1, 11, 0, {5});
    evento(1, 12, 28, {5});
    // The row has an event and a qualifier, but 8 is not among those that count here, so two
    // records are expected from the four January events.
    evento(1, 15, 17, {8});  // a CIG day without qualifier 1, 5 or 7 gets no record
    ASSERT_EQ(giorni(), 0);
    ASSERT_EQ(tuttiIGiorni().size(), 2u);
    const std::string ma0 = giornoScritto('A', 'P', 11);
    EXPECT_EQ(codice(ma0, 0), "MA0");
    // MA0 carries its hours here, while the build of the declaration month gives 0 for MA0 with
    // the same mtele record.
    EXPECT_EQ(oreSlot(ma0, 0), dec("800"));
    EXPECT_EQ(*pds::posto(ma0.data(), cg::TCGTIPCOP), '2');
    EXPECT_EQ(pds::intero(ma0.data(), cg::TCGMESE), 3);  // the key of the declaration month
    // The key keeps March, the month of the declaration, and the reference month tells which month
    // the day belongs to. Reading only TCGMESE would place this day in March.
    EXPECT_EQ(pds::intero(ma0.data(), cg::TCGMESERIF), 1);
    const std::string dvv = giornoScritto('A', 'P', 12);
    EXPECT_EQ(codice(dvv, 0), "DVV");
    EXPECT_EQ(*pds::posto(dvv.data(), cg::TCGTIPCOP), '1');
    // As with the monthly builder, a company without its archives gives 1, which is distinct from
    // the 0 returned when there is nothing to write.
    std::string altra = par;
    pds::setIntero(altra.data(), pds::parametri::PAR_AZIENDA, 2);
    EXPECT_EQ(fnCostruisciGiorniMesePrecedente(righe.data(), tabella.data(), altra.data(),
                                               mtele.data(), dati.data(), azienda.data(),
                                               dip.data(), supplementare.data(), b.data(), 1, 2024),
              1);
}

}  // namespace
}  // namespace kal::filing
