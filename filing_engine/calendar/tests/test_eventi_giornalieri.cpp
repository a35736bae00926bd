/*
 * Checks how sickness, injury and maternity statements of a June 2024 payslip are spread over a
 * table with one row per day. The fixture stores the company, worker, timetable and calendars and
 * clears the table; a test then builds a statement with denuncia() and hands it to evento(), or
 * stores statements in the archive for the functions that read them from there. Successive calls
 * write into the same rows, so waiting days and indemnity of one event accumulate, and verifica()
 * compares the result by date. Two further tests need no table of days: the lookup in tabcae and
 * the choice of the medical certificate covering a day.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/certificato_medico.hpp"
#include "filing_engine/calendar/eventi_giornalieri.hpp"
#include "filing_engine/calendar/righe_eventi.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/assenza.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using core::Dec;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;
using testing::dec;
namespace as = pds::assenza;
namespace bu = pds::buste;
namespace cb = pds::cbuste;

constexpr int DIPENDENTE = 5;
constexpr int ORARIO = 10;
// Event kinds are single bits, so one mask can carry several of them together with options such as
// OPZIONE_EVENTI_BREVI.
constexpr uint32_t MALATTIA = 1u << 14;
constexpr uint32_t INFORTUNIO = 1u << 15;

void data(std::string& r, const pds::Campo& campo, int anno, int mese, int g, int ripetizione = 0) {
    pds::setData(r.data(), campo, giorno(anno, mese, g), ripetizione);
}

using testing::impostaDecimale;

// Changes the history depth for the life of the object and puts the old value back on destruction.
// The calculation state is shared, so without this the depth would leak into the tests that run
// afterwards.
class ProfonditaStorico {
  public:
    // The initializer saves the current depth before the body overwrites it; the destructor
    // depends on that order.
    explicit ProfonditaStorico(int anni) : precedente_(statoCalcolo().anniFinestraCig) {
        statoCalcolo().anniFinestraCig = anni;
    }
    ~ProfonditaStorico() { statoCalcolo().anniFinestraCig = precedente_; }

  private:
    int precedente_;
};

// Builds a default calendar for the year under code 1, the code that the timetable record of the
// fixture points to.
std::string calendario(int anno) {
    std::vector<char> r(LUNGHEZZA_CALENDARIO, 0);
    sbCreaCalendarioPredefinito(anno, 1, 0, 0, r.data());
    // Set after the default calendar has been generated, so that the generation cannot overwrite
    // it.
    pds::setIntero(r.data(), pds::calenda::CA_CODICE, 1);
    // Copied by range because the binary record contains zero bytes, at which a conversion from a
    // C string would stop.
    return std::string(r.begin(), r.end());
}

// A company without attendance timetables, a worker on the five-day calendar 1 hired in 2020 and
// his June 2024 base payslip: 100 a day, 8 hours a day, 12.5 an hour.
class EventiGiornalieri : public FixturePaghe {
  protected:
    testing::PromptScriptato prompt;
    // Declared as a member so that the depth of one year holds for the whole test and is restored
    // when the fixture is destroyed.
    ProfonditaStorico profondita{1};
    const std::string par = parametri(2024, 6);
    std::string azienda = CostruttoreRecord("ditte")
                              .testo("DT_TIPO", "A")
                              .intero("DT_DITTA", AZIENDA)
                              .testo("DT_CONTRIBUTI_ENTI_BASE_PROPRIA", " ")
                              .dati();
    std::string dip = CostruttoreRecord("dip")
                          .testo("DIP_TIPO", "A")
                          .intero("DIP_NUMERO", DIPENDENTE)
                          .intero("DIP_ANNO", 2024)
                          .intero("DIP_CODICE_ORARIO", ORARIO)
                          .data("DIP_DATA_ASSUNZIONE", 2020, 1, 1)
                          .dati();
    std::string b = busta(2024, DIPENDENTE, 6, 'B')
                        .decimale("BU_PAGA_GIORNALIERA", "100")
                        .decimale("BU_ORE_GIORNALIERE", "8")
                        .decimale("BU_PAGA_ORARIA", "12.5")
                        .data("BU_PERIODO_INIZIO", 2024, 6, 1)
                        .data("BU_PERIODO_FINE", 2024, 6, 30)
                        .dati();
    std::string altriDati = std::string(2048, ' ');
    // All zeros means a payslip without items, so waiting days find no amount unless a test fills
    // this in.
    std::string causali = std::string(2048, '\0');
    std::vector<RigaEvento> righe = std::vector<RigaEvento>(RIGHE_FINESTRA);
    std::string classi = std::string(LUNGHEZZA_CLASSI_GIORNO, ' ');
    int flagClassi = 0;

    // Builds the chain that tells working days from rest days: the worker names timetable 10, the
    // timetable names calendar 1, and that calendar exists for 2023 and 2024. The other archives
    // are created empty so that they can be opened.
    void SetUp() override {
        FixturePaghe::SetUp();
        for (const char* a :
             {"calenda", "orari", "ditte", "tabco", "tabqu", "eventi", "causa", "tabcae"})
            creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"dip", "ripres", "pres", "buste", "infor", "cbuste", "abuste"})
            creaArchivio(a, std::string("/usr/pag/0001/") + a);
        aggiungiRecord("/usr/pag/base/ditte", azienda);
        aggiungiRecord("/usr/pag/0001/dip", dip);
        aggiungiRecord("/usr/pag/base/calenda", calendario(2023));
        aggiungiRecord("/usr/pag/base/calenda", calendario(2024));
        aggiungiRecord("/usr/pag/base/orari", CostruttoreRecord("orari")
                                                  .testo("OR_TIPO", "A")
                                                  .intero("OR_CODICE", ORARIO)
                                                  .intero("OR_CALENDARIO", 1)
                                                  .dati());
        // After this an untouched day reads as free with zero amounts, which is what the tests
        // expect outside an event.
        sbAzzeraRigheEventi(righe.data(), RIGHE_FINESTRA);
    }

    // A statement of the payslip: kind 'M' or 'I', absence and indemnity from `dal` to `al`.
    std::string denuncia(char genere, int32_t dal, int32_t al, char carenza) {
        // The last argument is a number that sets this statement apart; the tie to the base
        // payslip is made below.
        std::string d = busta(2024, DIPENDENTE, 6, genere, 1).dati();
        // The buffer is widened before the absence fields are written, because the setters store
        // in place and do not enlarge the string.
        d.resize(2048, '\0');
        for (const pds::Campo& c : {as::AS_INIZIO_EVENTO, as::AS_INIZIO})
            pds::setData(d.data(), c, dal);
        for (const pds::Campo& c : {as::AS_FINE_EVENTO, as::AS_FINE})
            pds::setData(d.data(), c, al);
        // A blank absence type is the plain case; the maternity tests replace it with 3.
        pds::setTesto(d.data(), as::AS_TIPO_ASSENZA, " ");
        pds::setTesto(d.data(), as::AS_CARENZA, std::string(1, carenza));
        // Tied to the payslip: its two numbers at 112 and 114 and its key.
        pds::setIntero(d.data(), as::AS_LEGAME_1, 3);
        pds::setIntero(d.data(), as::AS_LEGAME_2, 4);
        // The key is copied from b as it stands now. Later changes to other fields of b do not
        // break the tie, a change to its first ten bytes would.
        std::memcpy(pds::posto(d.data(), as::AS_CHIAVE_COLLEGATA), b.data(), 10);
        return d;
    }

    // Processes one statement for one part of the event, chosen by the index: a kind of waiting
    // days, or 0 for the indemnity. The result is 0 when the event was taken and 1 when it was
    // left out. Rows and class flags are kept between calls, so a test can build an event in
    // steps.
    int evento(const std::string& d, int indice, int fonte, uint32_t tipi, uint32_t qb = 0,
               uint32_t qa = 0) {
        return fnCostruisciEventiGiornalieri(righe.data(), azienda.data(), par.data(), dip.data(),
                                             d.data(), b.data(), altriDati.data(), indice, fonte,
                                             tipi, 0, qb, qa, causali.data(), &flagClassi,
                                             classi.data());
    }

    // The date is turned into a position in the window around the payslip's month. The position is
    // used without a check, so callers must ask only for dates inside the window.
    const RigaEvento& riga(int anno, int mese, int g) {
        return righe[static_cast<std::size_t>(
            fnIndiceGiornoFinestra(par.data(), giorno(anno, mese, g)))];
    }

    struct Atteso {
        int mese, g;
        char stato;
        const char* pagaGiorno;
        const char* pagaEvento;
        uint32_t tipi;
    };

    // Amounts are written as text and compared as decimals, so no rounding enters the check. The
    // trace names the day that failed.
    void verifica(std::initializer_list<Atteso> casi) {
        for (const Atteso& c : casi) {
            SCOPED_TRACE(std::to_string(c.mese) + "/" + std::to_string(c.g));
            const RigaEvento& r = riga(2024, c.mese, c.g);
            EXPECT_EQ(r.stato, c.stato);
            EXPECT_EQ(r.pagaGiorno, dec(c.pagaGiorno));
            EXPECT_EQ(r.pagaEvento, dec(c.pagaEvento));
            EXPECT_EQ(r.tipiBassi, c.tipi);
        }
    }
};

// Sickness from Wednesday 29 May to Wednesday 12 June: three waiting days, then the indemnity
// of 400 over the eight working days from 1 June.
TEST_F(EventiGiornalieri, MalattiaACavalloDelMese) {
    std::string d = denuncia('M', giorno(2024, 5, 29), giorno(2024, 6, 12), 'C');
    impostaDecimale(d, as::AS_PERCENTUALE_INTEGRAZIONE, "50");
    // 400 over 3 to 7 and 10 to 12 June, eight working days, gives the 50 a day expected below.
    impostaDecimale(d, as::AS_IMPORTO, "400");
    data(d, as::AS_PERIODI_DAL, 2024, 6, 1);
    data(d, as::AS_PERIODI_AL, 2024, 6, 12);
    aggiungiRecord("/usr/pag/0001/buste", d);
    pds::setTesto(b.data(), bu::BU_MALATTIA, "S");
    // The values 3 and 4 equal the two link numbers that denuncia() writes in the statement, and
    // the key set below is the payslip's own. Together with the sickness flag they let the
    // statement be found from the payslip.
    pds::setIntero(b.data(), bu::BU_CENTRO_COSTO, 3);
    pds::setIntero(b.data(), bu::BU_SOTTOCENTRO_COSTO, 4);
    pds::setTesto(b.data(), bu::BU_CHIAVE_BUSTE_M, b.substr(0, 10));

    // This call starts from the payslip and reads the statement from the archive, which is why d
    // was stored above rather than passed.
    EXPECT_EQ(
        sbEventiGiornalieriBusta(righe.data(), azienda.data(), par.data(), dip.data(), b.data(),
                                 altriDati.data(), causali.data(), &flagClassi, classi.data()),
        0);
    // The event is widened to whole weeks, from Sunday 26 May to Saturday 15 June. Added working
    // days carry full pay in both columns, 100 and 100, while added rest days carry zero. Sunday
    // 16 June opens a new week and stays free.
    verifica({
        {5, 26, GIORNO_ESTENSIONE, "0", "0", MALATTIA},  // Sunday of the first week
        {5, 27, GIORNO_ESTENSIONE, "100", "100", MALATTIA},
        {5, 29, GIORNO_EVENTO, "100", "0", MALATTIA},  // waiting day without a "CAREN" item
        {5, 31, GIORNO_EVENTO, "100", "0", MALATTIA},
        {6, 3, GIORNO_EVENTO, "100", "50", MALATTIA},
        {6, 12, GIORNO_EVENTO, "100", "50", MALATTIA},
        {6, 13, GIORNO_ESTENSIONE, "100", "100", MALATTIA},
        {6, 15, GIORNO_ESTENSIONE, "0", "0", MALATTIA},  // Saturday of a five-day week
        {6, 16, GIORNO_LIBERO, "0", "0", 0},
    });
    EXPECT_EQ(riga(2024, 6, 3).oreGiorno, dec("8"));
    EXPECT_EQ(riga(2024, 6, 3).oreEvento, dec("8"));
}

// Injury from Monday 10 to Friday 21 June: the first day paid at 60 %, three more waiting days
// paid by the "CAREIF" item (120 for 3 days), then 300 over the six working days from the 14th.
TEST_F(EventiGiornalieri, InfortunioConGiorniDiCarenza) {
    // Class CAREIF marks item 70 as the pay for waiting days, counted in days. The payslip's items
    // carry only the code, so the class has to come from this archive.
    aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                              .testo("CA_TIPO", " ")
                                              .intero("CA_CODICE", 70)
                                              .testo("CA_CLASSE", "CAREIF")
                                              .testo("CA_UNITA", "G")
                                              .dati());
    pds::setIntero(causali.data(), cb::CB_CODICE, 70);
    // 120 over 3 days gives 40 a day for 11 to 13 June.
    impostaDecimale(causali, cb::CB_QUANTITA, "3");
    impostaDecimale(causali, cb::CB_IMPORTO, "120");
    std::string d = denuncia('I', giorno(2024, 6, 10), giorno(2024, 6, 21), 'C');
    // The first day takes 60 percent of the daily pay of 100, hence 60. The following days have
    // the same percentage, yet they show 40, because the item on the payslip decides their amount.
    impostaDecimale(d, as::AS_PERCENTUALE_CARENZA_PRIMO, "60");
    impostaDecimale(d, as::AS_PERCENTUALE_CARENZA_SEGUENTI, "60");
    // 300 over the 14th and 17 to 21 June, six working days, gives 50 a day.
    impostaDecimale(d, as::AS_IMPORTO, "300");
    data(d, as::AS_INFORTUNIO_DAL, 2024, 6, 14);
    data(d, as::AS_INFORTUNIO_AL, 2024, 6, 21);
    // Each pass fills its own part of the event: the first waiting day, the other waiting days,
    // then the indemnity. All three write into the same rows, and the check below needs them all.
    for (int indice : {EVENTO_CARENZA, EVENTO_CARENZA_SECONDA, 0})
        EXPECT_EQ(evento(d, indice, FONTE_INFORTUNIO, INFORTUNIO), 0);
    verifica({
        {6, 9, GIORNO_ESTENSIONE, "0", "0", INFORTUNIO},
        {6, 10, GIORNO_EVENTO, "100", "60", INFORTUNIO},
        {6, 11, GIORNO_EVENTO, "100", "40", INFORTUNIO},
        {6, 13, GIORNO_EVENTO, "100", "40", INFORTUNIO},
        {6, 14, GIORNO_EVENTO, "100", "50", INFORTUNIO},
        {6, 21, GIORNO_EVENTO, "100", "50", INFORTUNIO},
        {6, 22, GIORNO_ESTENSIONE, "0", "0", INFORTUNIO},
        {6, 23, GIORNO_LIBERO, "0", "0", 0},
    });
}

// Waiting days paid in full only charge their hours.
TEST_F(EventiGiornalieri, CarenzaPagataInteramenteSegnaSoloLeOre) {
    std::string d = denuncia('M', giorno(2024, 6, 10), giorno(2024, 6, 21), 'S');
    // With full integration nothing is lost in the waiting days: they stay free in the table and
    // only their event hours are filled.
    impostaDecimale(d, as::AS_PERCENTUALE_INTEGRAZIONE, "100");
    EXPECT_EQ(evento(d, EVENTO_CARENZA_INTERA, FONTE_MALATTIA, MALATTIA), 0);
    // The waiting period covers 10 to 12 June; the 13th, still inside the sickness, must receive
    // no hours.
    for (int g : {10, 12}) {
        EXPECT_EQ(riga(2024, 6, g).stato, GIORNO_LIBERO);
        EXPECT_EQ(riga(2024, 6, g).oreEvento, dec("8"));
    }
    EXPECT_TRUE(riga(2024, 6, 13).oreEvento.zero());
}

// Maternity from Wednesday 5 to Friday 14 June, code MA2, a child born on the 10th: the days
// before the birth carry the expected date, the later ones the child's fiscal code.
TEST_F(EventiGiornalieri, PeriodoDiMaternita) {
    std::string d = denuncia('M', giorno(2024, 6, 5), giorno(2024, 6, 14), 'N');
    pds::setTesto(d.data(), as::AS_TIPO_ASSENZA, "3");
    pds::setTesto(d.data(), as::AS_SOTTOTIPO_ASSENZA, "1");
    pds::setTesto(d.data(), as::AS_CODICE_EVENTO_PERIODO, "MA2");
    // The birth date is found only inside the fiscal code, where 24H10 stands for 10 June 2024.
    pds::setTesto(d.data(), as::AS_CODICE_FISCALE_FIGLIO, "RSSMRA24H10F205F");
    // The expected date is deliberately later than the birth. 11 June lies before it and still
    // carries the child's code, so the switch follows the actual birth and not this date.
    data(d, as::AS_DATA_PARTO, 2024, 6, 12);
    // 800 over 5 to 7 and 10 to 14 June, eight working days, equals the full daily pay of 100.
    impostaDecimale(d, as::AS_IMPORTO, "800");
    data(d, as::AS_PERIODI_DAL, 2024, 6, 5);
    data(d, as::AS_PERIODI_AL, 2024, 6, 14);
    // The bit that represents code MA2 among the qualifiers; it is passed apart from the kinds and
    // must reach only the days of the event itself.
    const uint32_t ma2 = 1u << 24;
    EXPECT_EQ(evento(d, 0, FONTE_MALATTIA, 1u << 2, ma2), 0);
    verifica({
        {6, 3, GIORNO_ESTENSIONE, "100", "100", 1u << 2},
        {6, 5, GIORNO_EVENTO, "100", "100", 1u << 2},
        {6, 14, GIORNO_EVENTO, "100", "100", 1u << 2},
        {6, 15, GIORNO_ESTENSIONE, "0", "0", 1u << 2},
    });
    const RigaEvento& prima = riga(2024, 6, 7);
    EXPECT_EQ(prima.tipoIdentificativo, 'D');
    EXPECT_EQ(std::string(prima.identificativo, 10), "2024-06-12");
    EXPECT_EQ(prima.qualificatoriBassi, ma2);
    const RigaEvento& dopo = riga(2024, 6, 11);
    EXPECT_EQ(dopo.tipoIdentificativo, 'C');
    EXPECT_EQ(std::string(dopo.identificativo, 16), "RSSMRA24H10F205F");
    // The week's outer days take the kinds but not the event code or an identifier.
    EXPECT_EQ(riga(2024, 6, 3).qualificatoriBassi, 0u);
    EXPECT_EQ(riga(2024, 6, 3).tipoIdentificativo, ' ');
}

// A four-day sickness is left out unless short events are asked for.
TEST_F(EventiGiornalieri, MalattiaBreveSoloConLOpzione) {
    std::string d = denuncia('M', giorno(2024, 6, 11), giorno(2024, 6, 14), 'N');
    impostaDecimale(d, as::AS_IMPORTO, "200");
    data(d, as::AS_PERIODI_DAL, 2024, 6, 11);
    data(d, as::AS_PERIODI_AL, 2024, 6, 14);
    // The refusal is tested first, because the rows are shared and the second call fills them.
    EXPECT_EQ(evento(d, 0, FONTE_MALATTIA, MALATTIA), 1);
    EXPECT_EQ(riga(2024, 6, 12).stato, GIORNO_LIBERO);
    // The option travels in the same mask as the kinds but is not stored: the row ends up with the
    // sickness bit alone. 200 over four working days gives 50.
    EXPECT_EQ(evento(d, 0, FONTE_MALATTIA, MALATTIA | OPZIONE_EVENTI_BREVI), 0);
    EXPECT_EQ(riga(2024, 6, 12).stato, GIORNO_EVENTO);
    EXPECT_EQ(riga(2024, 6, 12).pagaEvento, dec("50"));
    EXPECT_EQ(riga(2024, 6, 12).tipiBassi, MALATTIA);
}

// A maternity from Monday 27 May whose May payslip is linked: a May part of 5 days is written
// with the May base payslip (90 a day), one of 7 days is not.
TEST_F(EventiGiornalieri, BustaCollegataBreveDelMesePrecedente) {
    // The daily pay differs from June's 100, so the 90 expected in the rows proves that the May
    // payslip was used.
    std::string maggio = busta(2024, DIPENDENTE, 5, 'B')
                             .decimale("BU_PAGA_GIORNALIERA", "90")
                             .decimale("BU_ORE_GIORNALIERE", "8")
                             .dati();
    aggiungiRecord("/usr/pag/0001/buste", maggio);
    // The items record shares the first ten bytes of the May payslip, which is how the two are
    // matched.
    std::string voci(2048, '\0');
    voci.replace(0, 10, maggio.substr(0, 10));
    pds::setTesto(voci.data(), cb::CB_TIPO, "C");
    aggiungiRecord("/usr/pag/0001/cbuste", voci);
    std::string dati(2048, ' ');
    // The additional data of the May payslip must exist too, so they are stored through the
    // library's own access function.
    ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiBustaW32(maggio.data(), dati.data(),
                                                          labor::files::MODO_SCRIVI, 0),
              0);
    // Writes two May statements that both start on 27 May: one ends on the 31st after 5 days, the
    // other on 2 June after 7. The end day also serves as the number of the statement, which keeps
    // the two records distinct.
    for (int fine : {31, 2}) {
        SCOPED_TRACE(fine);
        const int32_t al = fine == 31 ? giorno(2024, 5, 31) : giorno(2024, 6, 2);
        std::string m = busta(2024, DIPENDENTE, 5, 'M', fine).dati();
        m.resize(2048, '\0');
        for (const pds::Campo& c : {as::AS_INIZIO_EVENTO, as::AS_INIZIO, as::AS_PERIODI_DAL})
            pds::setData(m.data(), c, giorno(2024, 5, 27));
        for (const pds::Campo& c : {as::AS_FINE_EVENTO, as::AS_FINE, as::AS_PERIODI_AL})
            pds::setData(m.data(), c, al);
        pds::setTesto(m.data(), as::AS_TIPO_ASSENZA, "3");
        pds::setTesto(m.data(), as::AS_SOTTOTIPO_ASSENZA, "1");
        pds::setTesto(m.data(), as::AS_CARENZA, "N");
        // Both statements carry 250. Over the five working days from 27 to 31 May that is 50 a
        // day; had both been written, the rows would not show this single share.
        impostaDecimale(m, as::AS_IMPORTO, "250");
        // Ties each statement to the May payslip rather than to the June one in b.
        std::memcpy(pds::posto(m.data(), as::AS_CHIAVE_COLLEGATA), maggio.data(), 10);
        aggiungiRecord("/usr/pag/0001/buste", m);
    }
    // The June statement starts on the same 27 May as the stored ones, so they are earlier parts
    // of one event. It is passed only to find them: its own days in June stay free.
    std::string d = denuncia('M', giorno(2024, 5, 27), giorno(2024, 6, 12), 'N');
    sbAzzeraRigheEventi(righe.data(), RIGHE_FINESTRA);
    EXPECT_EQ(sbEventiGiornalieriBusteCollegate(righe.data(), d.data(), azienda.data(), par.data(),
                                                dip.data(), &flagClassi, classi.data()),
              0);
    // Only the 5-day part: 250 over its five working days, on the May pay.
    verifica({
        {5, 26, GIORNO_ESTENSIONE, "0", "0", 1u << 2},
        {5, 28, GIORNO_EVENTO, "90", "50", 1u << 2},
        {5, 31, GIORNO_EVENTO, "90", "50", 1u << 2},
        // The week is not carried past the end of the May payslip's month.
        {6, 1, GIORNO_LIBERO, "0", "0", 0},
        {6, 3, GIORNO_LIBERO, "0", "0", 0},
    });
}

// Without a record for the code, both sources count as covered. A record with zero rates and
// options covers injury but not sickness, and the second version of the record reverses both
// answers.
TEST_F(EventiGiornalieri, CassaEdileSenzaTabellaCopreLEvento) {
    EXPECT_EQ(fnCassaEdileCopreEvento(7, FONTE_MALATTIA), 1);
    EXPECT_EQ(fnCassaEdileCopreEvento(7, FONTE_INFORTUNIO), 1);
    std::string t =
        CostruttoreRecord("tabcae").testo("TCE_TIPO", "2").intero("TCE_CODICE", 7).dati();
    aggiungiRecord("/usr/pag/base/tabcae", t);
    EXPECT_EQ(fnCassaEdileCopreEvento(7, FONTE_MALATTIA), 0);
    EXPECT_EQ(fnCassaEdileCopreEvento(7, FONTE_INFORTUNIO), 1);
    impostaDecimale(t, pds::tabcae::TCE_ALIQUOTE, "2", 1);
    impostaDecimale(t, pds::tabcae::TCE_OPZIONI, "1", 1);
    // The archive is created again so that the changed record replaces the first one instead of
    // joining it under the same code.
    creaArchivio("tabcae", "/usr/pag/base/tabcae");
    aggiungiRecord("/usr/pag/base/tabcae", t);
    EXPECT_EQ(fnCassaEdileCopreEvento(7, FONTE_MALATTIA), 1);
    EXPECT_EQ(fnCassaEdileCopreEvento(7, FONTE_INFORTUNIO), 0);
}

TEST(CertificatoMedico, CertificatoDelGiornoEQualificatore) {
    std::string d(2048, '\0');
    struct {
        const char* codice;
        const char* tipo;
        int dal, al;
    } certificati[] = {{"CERT-A", "MV6", 3, 7}, {"CERT-B", "MV8", 8, 12}};
    // Puts the two certificates in consecutive repetitions of the period fields: MV6 for 3 to 7
    // June and MV8 for 8 to 12 June.
    for (int i = 0; i < 2; ++i) {
        // Copies six characters without a terminator; the zero-filled buffer supplies the end of
        // the text.
        std::memcpy(pds::posto(d.data(), as::AS_PERIODO_ID, i), certificati[i].codice, 6);
        pds::setData(d.data(), as::AS_PERIODO_DAL, giorno(2024, 6, certificati[i].dal), i);
        pds::setData(d.data(), as::AS_PERIODO_AL, giorno(2024, 6, certificati[i].al), i);
        pds::setTesto(d.data(), as::AS_PERIODO_CODICE, certificati[i].tipo, i);
    }
    CertificatoMedico c;
    RigaEvento r;
    // 9 June falls only in the second period, so the search has to go past the first repetition.
    ASSERT_EQ(fnCercaCertificatoMedico(giorno(2024, 6, 9), d.data(), &c), 1);
    EXPECT_EQ(std::string(c.codice), "CERT-B");
    // Bit 19 is the starting qualifier. With the MV8 certificate covering the day it is replaced
    // by bit 18, not joined by it.
    r.qualificatoriBassi = 1u << 19;
    sbQualificatoreCertificato(c, r, giorno(2024, 6, 9));
    EXPECT_EQ(r.qualificatoriBassi, 1u << 18);
    ASSERT_EQ(fnCercaCertificatoMedico(giorno(2024, 6, 3), d.data(), &c), 1);
    EXPECT_EQ(std::string(c.codice), "CERT-A");
    // 13 June is one day past the last period, so nothing is found. The qualifier step below then
    // removes bit 19 and puts nothing in its place.
    EXPECT_EQ(fnCercaCertificatoMedico(giorno(2024, 6, 13), d.data(), &c), 0);
    // Set again because the earlier call changed the mask; otherwise the final zero would not show
    // that bit 19 is removed.
    r.qualificatoriBassi = 1u << 19;
    sbQualificatoreCertificato(c, r, giorno(2024, 6, 13));
    EXPECT_EQ(r.qualificatoriBassi, 0u);
}

}  // namespace
}  // namespace kal::filing
