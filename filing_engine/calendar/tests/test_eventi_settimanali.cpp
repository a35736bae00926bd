/*
 * Checks how a worker's absences become rows of a day-by-day window: event days, extension days of
 * the same week, and the pay, hours, kinds and qualifiers of both. Some tests hand one period
 * straight to fnCostruisciEventiSettimanali through scrivi; others store payslip items with voci
 * and let sbEventiDaVociBusta work out the periods through elabora. Both paths write into the same
 * rows, class string and flag held by the fixture, and riga then reads a row by its date. The
 * archive records must be stored before the call that reads them, and a test that runs several
 * cases clears the rows between them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/eventi_periodo.hpp"
#include "filing_engine/calendar/eventi_settimanali.hpp"
#include "filing_engine/calendar/eventi_voci_busta.hpp"
#include "filing_engine/calendar/righe_eventi.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/lav_tmp.hpp"
#include "platform/descriptors/pag/assenza.hpp"
#include "platform/descriptors/pag/buscausa.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using base::GenereMessaggio;
using core::Dec;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;
using testing::dec;
namespace as = pds::assenza;
namespace bu = pds::buste;
namespace cb = pds::cbuste;

// These two numbers tie the records together: the worker's record carries both, the payslip
// carries the first, and the timetable record stored under the second points to calendar 1.
constexpr int DIPENDENTE = 5;
constexpr int ORARIO = 10;
// Event kinds are bits of a 64-bit set held as two 32-bit words, so kind 5 is bit 5 of the low
// word and kind 34 would be bit 2 of the high one.
constexpr uint32_t PERMESSO = 1u << 5;

// Sets the depth of the history window, in years, for the life of the object and puts the earlier
// value back at the end. The depth lives in the process-wide calculation state, so without the
// restore one test's value would leak into the next, also when a test stops early on a failed
// assertion.
class ProfonditaStorico {
  public:
    explicit ProfonditaStorico(int anni) : precedente_(statoCalcolo().anniFinestraCig) {
        statoCalcolo().anniFinestraCig = anni;
    }
    ~ProfonditaStorico() { statoCalcolo().anniFinestraCig = precedente_; }

  private:
    int precedente_;
};

// Builds the default calendar of a year and gives it code 1, the code the timetable record refers
// to. The string is made from the iterator range and not from a char pointer, because the record
// holds zero bytes that would cut it short.
std::string calendario(int anno, int tipo) {
    std::vector<char> r(LUNGHEZZA_CALENDARIO, 0);
    sbCreaCalendarioPredefinito(anno, tipo, 0, 0, r.data());
    pds::setIntero(r.data(), pds::calenda::CA_CODICE, 1);
    return std::string(r.begin(), r.end());
}

// A company without attendance timetables, a worker on the five-day calendar 1 hired in 2020 and
// his June 2024 payslip: 100 a day, 8 hours a day, 12.5 an hour.
class EventiSettimanali : public FixturePaghe {
  protected:
    testing::PromptScriptato prompt;
    // One year of depth with a June 2024 payslip makes the window start on 1 July 2023, so cases
    // dated July or August 2023 still have a row.
    ProfonditaStorico profondita{1};
    const std::string par = parametri(2024, 6);  // window from 2023-07-01
    // The blank in DT_CONTRIBUTI_ENTI_BASE_PROPRIA means no attendance timetables. Tests that want
    // the attendance walked set it to S in this buffer, which is the one passed to the calls; the
    // record stored by SetUp keeps the blank.
    std::string azienda = CostruttoreRecord("ditte")
                              .testo("DT_TIPO", "A")
                              .intero("DT_DITTA", AZIENDA)
                              .testo("DT_CONTRIBUTI_ENTI_BASE_PROPRIA", " ")
                              .dati();
    // SetUp stores this buffer in the employee archive, and the calls also receive it directly. A
    // change made in a test body reaches only the passed buffer; to reach the stored record too it
    // must be made before SetUp runs.
    std::string dip = CostruttoreRecord("dip")
                          .testo("DIP_TIPO", "A")
                          .intero("DIP_NUMERO", DIPENDENTE)
                          .intero("DIP_ANNO", 2024)
                          .intero("DIP_CODICE_ORARIO", ORARIO)
                          .data("DIP_DATA_ASSUNZIONE", 2020, 1, 1)
                          .dati();
    // The three rates agree with each other, 100 / 8 = 12.5, so a day's pay comes out as 100
    // whether it is taken from the daily rate or from the hourly rate times the hours.
    std::string b = busta(2024, DIPENDENTE, 6, 'B')
                        .decimale("BU_PAGA_GIORNALIERA", "100")
                        .decimale("BU_ORE_GIORNALIERE", "8")
                        .decimale("BU_PAGA_ORARIA", "12.5")
                        .data("BU_PERIODO_INIZIO", 2024, 6, 1)
                        .data("BU_PERIODO_FINE", 2024, 6, 30)
                        .dati();
    // The tests walk rows 1 to GIORNI_FINESTRA, so the first element is not treated as a day. The
    // vector is never resized, which keeps the references returned by riga valid for the whole
    // test.
    std::vector<RigaEvento> righe = std::vector<RigaEvento>(RIGHE_FINESTRA);
    // The class string starts blank with its flag at 0. The first successful call fills it and
    // raises the flag to 1; if the calendars cannot be read the flag stays 0. A test may also
    // supply its own string and set the flag itself.
    std::string classi = std::string(LUNGHEZZA_CLASSI_GIORNO, ' ');
    int flagClassi = 0;

    void SetUp() override {
        FixturePaghe::SetUp();
        for (const char* a : {"calenda", "orari", "ditte", "tabco", "tabqu", "eventi"})
            creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"dip", "ripres", "pres", "buste", "evcig", "evcigbs"})
            creaArchivio(a, std::string("/usr/pag/0001/") + a);
        aggiungiRecord("/usr/pag/base/ditte", azienda);
        aggiungiRecord("/usr/pag/0001/dip", dip);
        // The window runs from July 2023 into 2024, so the calendars of both years are needed to
        // class its days.
        aggiungiRecord("/usr/pag/base/calenda", calendario(2023, 1));
        aggiungiRecord("/usr/pag/base/calenda", calendario(2024, 1));
        // The middle link of the chain that classes the days: the worker's timetable code 10 leads
        // to this record, and its calendar number 1 leads to the calendars stored above.
        aggiungiRecord("/usr/pag/base/orari", CostruttoreRecord("orari")
                                                  .testo("OR_TIPO", "A")
                                                  .intero("OR_CODICE", ORARIO)
                                                  .intero("OR_CALENDARIO", 1)
                                                  .dati());
        sbAzzeraRigheEventi(righe.data(), RIGHE_FINESTRA);
    }

    // Makes a period of 8 hours a day with no amount. The low and high kind words are passed
    // separately; a test that needs an amount, an hourly amount, an exposure or a linked record
    // sets it on the returned value before calling scrivi.
    PeriodoEventoSettimanale periodo(int32_t dal, int32_t al, uint32_t tipiBassi,
                                     uint32_t tipiAlti = 0) {
        PeriodoEventoSettimanale p;
        p.dataInizio = dal;
        p.dataFine = al;
        p.tipiBassi = tipiBassi;
        p.tipiAlti = tipiAlti;
        p.ore = dec("8");
        return p;
    }

    // Writes one period into the shared rows without clearing them, so repeated calls build up on
    // each other as successive items of one payslip would. A test with independent cases has to
    // call sbAzzeraRigheEventi before each one.
    int scrivi(const PeriodoEventoSettimanale& p) {
        return fnCostruisciEventiSettimanali(righe.data(), azienda.data(), par.data(), dip.data(),
                                             b.data(), p, &flagClassi, classi.data());
    }

    // Returns the row itself and not a copy, so a reference taken once shows what later calls
    // write. The date must lie inside the window, since the index is used without a bounds check.
    RigaEvento& riga(int anno, int mese, int g) {
        return righe[static_cast<std::size_t>(
            fnIndiceGiornoFinestra(par.data(), giorno(anno, mese, g)))];
    }
};

// Tuesday 11 to Thursday 13 are event days and pay the item's 5. Monday 10 and Friday 14 complete
// the working week as extension days: they carry the same kind but keep the full 100 as event pay.
// The weekend days on either side stay free with no pay.
TEST_F(EventiSettimanali, PermessoDaMartediAGiovediRiempieLaSettimana) {
    PeriodoEventoSettimanale p = periodo(giorno(2024, 6, 11), giorno(2024, 6, 13), PERMESSO);
    p.importo = dec("5");
    EXPECT_EQ(scrivi(p), 0);
    EXPECT_EQ(flagClassi, 1);
    const struct {
        int g;
        char stato;
        const char* pagaGiorno;
        const char* pagaEvento;
        uint32_t tipi;
    } casi[] = {
        {9, GIORNO_LIBERO, "0", "0", 0},  // Sunday
        {10, GIORNO_ESTENSIONE, "100", "100", PERMESSO},
        {11, GIORNO_EVENTO, "100", "5", PERMESSO},
        {12, GIORNO_EVENTO, "100", "5", PERMESSO},
        {13, GIORNO_EVENTO, "100", "5", PERMESSO},
        {14, GIORNO_ESTENSIONE, "100", "100", PERMESSO},
        {15, GIORNO_LIBERO, "0", "0", 0},  // Saturday of a five-day week
        {16, GIORNO_LIBERO, "0", "0", 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.g);
        const RigaEvento& r = riga(2024, 6, c.g);
        EXPECT_EQ(r.stato, c.stato);
        EXPECT_EQ(r.pagaGiorno, dec(c.pagaGiorno));
        EXPECT_EQ(r.pagaEvento, dec(c.pagaEvento));
        EXPECT_EQ(r.tipiBassi, c.tipi);
    }
    const RigaEvento& mercoledi = riga(2024, 6, 12);
    EXPECT_EQ(mercoledi.oreGiorno, dec("8"));
    EXPECT_EQ(mercoledi.oreEvento, dec("8"));
    // This kind does not bring the event-day qualifier, and with no linked record the identifier
    // type stays blank.
    EXPECT_EQ(mercoledi.qualificatoriBassi & QUALIFICATORE_GIORNO_EVENTO, 0u);
    EXPECT_EQ(mercoledi.tipoIdentificativo, ' ');
}

// A day already held by an event accepts a later item only if it has the same kinds, and then
// takes just its pay. Here the pay goes from 5 to 7 while the hours stay 8 although the second
// item says 3; the third item, of kind 6, leaves both kind and pay untouched.
TEST_F(EventiSettimanali, SecondaVoceDelloStessoTipoAggiornaSoloLaPaga) {
    PeriodoEventoSettimanale p = periodo(giorno(2024, 6, 12), giorno(2024, 6, 12), PERMESSO);
    p.importo = dec("5");
    scrivi(p);
    p.importo = dec("7");
    p.ore = dec("3");
    scrivi(p);
    const RigaEvento& r = riga(2024, 6, 12);
    EXPECT_EQ(r.stato, GIORNO_EVENTO);
    EXPECT_EQ(r.pagaEvento, dec("7"));
    EXPECT_EQ(r.oreGiorno, dec("8"));  // the hours stay the first item's
    // An item of other kinds on the same day changes nothing.
    PeriodoEventoSettimanale altro = periodo(giorno(2024, 6, 12), giorno(2024, 6, 12), 1u << 6);
    altro.importo = dec("9");
    scrivi(altro);
    EXPECT_EQ(r.tipiBassi, PERMESSO);
    EXPECT_EQ(r.pagaEvento, dec("7"));
}

// A negative amount is not stored as event pay. It is taken off the day's pay, 100 - 20 = 80, and
// the event pay stays zero.
TEST_F(EventiSettimanali, UnImportoNegativoRiduceLaPagaDelGiorno) {
    PeriodoEventoSettimanale p = periodo(giorno(2024, 6, 12), giorno(2024, 6, 12), PERMESSO);
    p.importo = dec("-20");
    scrivi(p);
    EXPECT_EQ(riga(2024, 6, 12).pagaGiorno, dec("80"));
    EXPECT_EQ(riga(2024, 6, 12).pagaEvento, Dec());
}

// With a blank or G exposure the day's pay is the payslip's daily rate. With H it is built from
// the hourly rate, 12.5 x 8 = 100, and the period's hourly amount becomes the event pay, 1.5 x 8 =
// 12.
TEST_F(EventiSettimanali, PagaDelGiornoSecondoLEsposizione) {
    const struct {
        char esposizione;
        const char* importoOrario;
        const char* pagaGiorno;
        const char* pagaEvento;
    } casi[] = {
        {' ', "0", "100", "0"},
        {'G', "0", "100", "0"},
        {'H', "0", "100", "0"},     // 12.5 an hour x 8 hours
        {'H', "1.5", "100", "12"},  // the hourly amount x the daily hours
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.esposizione);
        sbAzzeraRigheEventi(righe.data(), RIGHE_FINESTRA);
        // The daily rate is cleared for each case and put back only when the exposure is not H. In
        // the H cases the expected 100 can therefore come only from the hourly rate and the hours.
        std::memset(pds::posto(b, pds::buste::BU_PAGA_GIORNALIERA), 0,
                    pds::buste::BU_PAGA_GIORNALIERA.lunghezza);
        if (c.esposizione != 'H')
            pds::setDec(b.data(), pds::buste::BU_PAGA_GIORNALIERA, dec("100"));
        PeriodoEventoSettimanale p = periodo(giorno(2024, 6, 12), giorno(2024, 6, 12), PERMESSO);
        p.esposizione = c.esposizione;
        p.importoOrario = dec(c.importoOrario);
        scrivi(p);
        EXPECT_EQ(riga(2024, 6, 12).pagaGiorno, dec(c.pagaGiorno));
        EXPECT_EQ(riga(2024, 6, 12).pagaEvento, dec(c.pagaEvento));
    }
}

// Kind 9 brings the event-day qualifier only from August 2023, while kind 34, bit 2 of the high
// word, brings it in July as well. The 17th is read because it is a working day in both months, a
// Monday in July and a Thursday in August.
TEST_F(EventiSettimanali, QualificatoreDelCongedoParentaleDallAgosto2023) {
    const struct {
        const char* nome;
        uint32_t bassi, alti;
        int mese;
        bool qualificatore;
    } casi[] = {
        {"low 9 in July", 1u << 9, 0, 7, false},
        {"low 9 in August", 1u << 9, 0, 8, true},
        {"high 34 in July", 0, 1u << 2, 7, true},
        {"high 34 in August", 0, 1u << 2, 8, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        sbAzzeraRigheEventi(righe.data(), RIGHE_FINESTRA);
        scrivi(periodo(giorno(2023, c.mese, 16), giorno(2023, c.mese, 18), c.bassi, c.alti));
        const RigaEvento& r = riga(2023, c.mese, 17);
        EXPECT_EQ(r.stato, GIORNO_EVENTO);
        EXPECT_EQ((r.qualificatoriBassi & QUALIFICATORE_GIORNO_EVENTO) != 0, c.qualificatore);
    }
}

// With a linked record the event day takes identifier type A, the authorisation code from
// EC_DESCRIZIONE, the flag from EC_258 and the authorisation qualifier. The period holds only a
// pointer to that record, so the buffer has to outlive the call.
TEST_F(EventiSettimanali, IdentificativoDelRecordCollegato) {
    std::string collegato(512, ' ');
    pds::setTesto(collegato.data(), pds::evcig::EC_DESCRIZIONE, "AUT000000000042");
    pds::setTesto(collegato.data(), pds::evcig::EC_PAGAMENTO_DIRETTO, "S");
    pds::setTesto(collegato.data(), pds::evcig::EC_258, "X");
    PeriodoEventoSettimanale p = periodo(giorno(2024, 6, 12), giorno(2024, 6, 12), 1u << 17);
    p.collegato = collegato.data();
    scrivi(p);
    const RigaEvento& r = riga(2024, 6, 12);
    EXPECT_EQ(r.tipoIdentificativo, 'A');
    // The identifier is compared over its fixed length, without relying on a terminating zero.
    EXPECT_EQ(std::string(r.identificativo, LUNGHEZZA_AUTORIZZAZIONE), "AUT000000000042");
    EXPECT_EQ(r.flagIdentificativo, 'X');
    EXPECT_NE(r.qualificatoriBassi & QUALIFICATORE_AUTORIZZAZIONE, 0u);
    // The extension days of the week take no identifier.
    EXPECT_EQ(riga(2024, 6, 11).tipoIdentificativo, ' ');
}

// A sickness day whose certificate code cannot be had puts the worker in the list of the missing
// codes with his name, as the other warning lists carry it, so the consultant knows whom to ask.
TEST_F(EventiSettimanali, CodiceCertificatoMancanteNellaListaConIlNome) {
    // The list archive has to exist before the period is written, because the warning is added to
    // it during that call.
    ASSERT_GE(fnCreaArchivioLavTmp(), 0);
    // The name is set only in the buffer passed to the call, after SetUp has stored the worker
    // without one. The names expected below therefore show that the list takes them from the
    // passed record.
    pds::setTesto(dip.data(), pds::dip::DIP_CODICE_LAVORATORE, "RSSMRA80A01H501U");
    pds::setTesto(dip.data(), pds::dip::DIP_COGNOME, "ROSSI");
    pds::setTesto(dip.data(), pds::dip::DIP_NOME, "MARIO");
    scrivi(periodo(giorno(2024, 6, 12), giorno(2024, 6, 12), 1u << 3));
    const auto lista = prova::tutti(env::KalGetEnv32("HOME") + "/lav_tmp");
    ASSERT_EQ(lista.size(), 1u);
    namespace lt = pds::lav_tmp;
    EXPECT_EQ(pds::lettera(lista[0].data(), lt::LT_TIPO), 'S');
    EXPECT_EQ(pds::intero(lista[0].data(), lt::LT_NUMERO), DIPENDENTE);
    EXPECT_EQ(std::string(pds::testo(lista[0].data(), lt::LT_COGNOME)).substr(0, 5), "ROSSI");
    EXPECT_EQ(std::string(pds::testo(lista[0].data(), lt::LT_NOME)).substr(0, 5), "MARIO");
}

// When both company and worker have the thirteenth month, a day of this kind accrues one twelfth
// more on both amounts: 100 x 13 / 12 = 108.33333 and 12 x 13 / 12 = 13. Setting it on one side
// only is not covered here.
TEST_F(EventiSettimanali, RateiDellaTredicesimaSalvoOpzione) {
    pds::setTesto(azienda, pds::ditte::DT_TREDICESIMA, "S");
    pds::setTesto(dip, pds::dip::DIP_TREDICESIMA, "S");
    const struct {
        uint32_t opzioni;
        const char* pagaGiorno;
        const char* pagaEvento;
    } casi[] = {
        {0, "108.33333", "13"},  // one twelfth more on both amounts
        {OPZIONE_SENZA_IMPORTI_CALENDARIO, "100", "12"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.opzioni);
        sbAzzeraRigheEventi(righe.data(), RIGHE_FINESTRA);
        PeriodoEventoSettimanale p = periodo(giorno(2024, 6, 12), giorno(2024, 6, 12), 1u << 17);
        p.importo = dec("12");
        // The option travels among the low qualifiers of the period but only steers the
        // calculation. It must not remain in the row, where it would look like a qualifier of the
        // day, and the last check on the event day verifies this.
        p.qualificatoriBassi = c.opzioni;
        scrivi(p);
        const RigaEvento& r = riga(2024, 6, 12);
        EXPECT_EQ(r.pagaGiorno, dec(c.pagaGiorno));
        EXPECT_EQ(r.pagaEvento, dec(c.pagaEvento));
        EXPECT_EQ(r.qualificatoriBassi & OPZIONE_SENZA_IMPORTI_CALENDARIO, 0u);
        // The extension day of the week accrues nothing.
        EXPECT_EQ(riga(2024, 6, 11).pagaGiorno, dec("100"));
    }
}

// For kind 22 the day's pay comes from the monthly pay: the 20 working days become 20 x 6 / 5 =
// 24, and 2600 / 24 = 108.33333. PERMESSO, on the same worker and payslip, keeps the daily rate of
// 100.
TEST_F(EventiSettimanali, ImportoGiornalieroDelTipo3DalMese) {
    // A type-3 worker paid 2,600 a month: June 2024 has 20 working days, 24 on a five-day week.
    dip = CostruttoreRecord("dip")
              .testo("DIP_TIPO", "A")
              .intero("DIP_NUMERO", DIPENDENTE)
              .intero("DIP_ANNO", 2024)
              .intero("DIP_CODICE_ORARIO", ORARIO)
              .data("DIP_DATA_ASSUNZIONE", 2020, 1, 1)
              .testo("DIP_CLASSE_ORARIO", "3")
              .testo("DIP_MODO_RIPROPORZIONE", "S")
              .dati();
    pds::setTesto(b, pds::buste::BU_PART_TIME, "F");
    pds::setDec(b.data(), pds::buste::BU_RETRIBUZIONE_MENSILE, dec("2600"));
    const struct {
        uint32_t tipi;
        const char* pagaGiorno;
    } casi[] = {{1u << 22, "108.33333"}, {PERMESSO, "100"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipi);
        sbAzzeraRigheEventi(righe.data(), RIGHE_FINESTRA);
        scrivi(periodo(giorno(2024, 6, 12), giorno(2024, 6, 12), c.tipi));
        EXPECT_EQ(riga(2024, 6, 12).pagaGiorno, dec(c.pagaGiorno));
    }
}

// A zero start date and an end before the start both make the call write nothing. The whole window
// is checked, not just the week of the dates, so a row written at a wrong index would be found
// too.
TEST_F(EventiSettimanali, SenzaDateValideNienteScritto) {
    for (auto [dal, al] :
         {std::pair{0, giorno(2024, 6, 12)}, std::pair{giorno(2024, 6, 13), giorno(2024, 6, 12)}}) {
        scrivi(periodo(dal, al, PERMESSO));
        for (int k = 1; k <= GIORNI_FINESTRA; ++k)
            ASSERT_EQ(righe[static_cast<std::size_t>(k)].stato, GIORNO_LIBERO) << k;
    }
}

TEST_F(EventiSettimanali, GiorniOltreLaFinestraMaiScritti) {
    // A class string given by the caller: every day a working day.
    classi.assign(LUNGHEZZA_CLASSI_GIORNO, GIORNO_LAVORATIVO);
    flagClassi = 1;
    // The window counts its own first day, hence the minus one. The period begins one day before
    // the last row and runs ten days past it, so the call has to stop at the window's end and not
    // follow the period's last date.
    const int32_t ultimo = fnInizioFinestraStorico(par.data()) + GIORNI_FINESTRA - 1;
    scrivi(periodo(ultimo - 1, ultimo + 10, PERMESSO));
    // Since the given string classes every day as worked, a Saturday can only be left free by the
    // worker's five-day week, not by the calendar. The check works out the weekday so that it
    // holds wherever the window ends.
    for (int32_t g : {ultimo - 1, ultimo}) {
        // A Saturday of the five-day week stays free.
        const char atteso = core::giornoSettimana(g) == 6 ? GIORNO_LIBERO : GIORNO_EVENTO;
        EXPECT_EQ(righe[static_cast<std::size_t>(fnIndiceGiornoFinestra(par.data(), g))].stato,
                  atteso);
    }
}

// The rate and the event hours are both input and output: they go in for the whole period and come
// back as daily values. The 10 event hours are spread over the five working days, 10 / 5 = 2, and
// the weekend inside the period does not count in the divisor.
TEST_F(EventiSettimanali, MediaGiornalieraDelPeriodo) {
    // The dates are passed as four-byte buffers in the stored form of the records, so they are
    // written with salvaInt32 instead of being passed as integers.
    char dal[4], al[4];
    core::salvaInt32(dal, giorno(2024, 6, 10));  // Monday
    core::salvaInt32(al, giorno(2024, 6, 16));   // Sunday: five working days, 40 hours
    Dec tariffa = dec("10"), oreEvento = dec("10");
    sbMediaGiornalieraEvento(tariffa, azienda.data(), par.data(), dip.data(), b.data(), dal, al,
                             oreEvento, dec("50"), &flagClassi, classi.data(), PERMESSO, 0);
    EXPECT_EQ(tariffa, dec("70"));
    EXPECT_EQ(oreEvento, dec("2"));
}

// Calls the SetUp of the grandparent fixture and skips the one between, so none of the calendar,
// timetable or employee archives is created. The rows still have to be cleared here, because the
// skipped SetUp is what normally does it.
class EventiSettimanaliSenzaCalendari : public EventiSettimanali {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        sbAzzeraRigheEventi(righe.data(), RIGHE_FINESTRA);
    }
};

// When the calendar archive cannot be opened the call reports the error and still returns 0. The
// return value alone does not show that nothing was written; the class flag left at 0 does.
TEST_F(EventiSettimanaliSenzaCalendari, SenzaClassiNienteScritto) {
    prompt.atteso(GenereMessaggio::Errore,
                  "Errore <2> in apertura archivio: /usr/pag/base/calenda");
    EXPECT_EQ(scrivi(periodo(giorno(2024, 6, 11), giorno(2024, 6, 13), PERMESSO)), 0);
    EXPECT_EQ(flagClassi, 0);
    for (int k = 1; k <= GIORNI_FINESTRA; ++k)
        ASSERT_EQ(righe[static_cast<std::size_t>(k)].stato, GIORNO_LIBERO) << k;
}

// A qualifier depends on the item's class and start date together. FIMIN1 gives none on 10 May
// 2023 and bit 42 on 5 June; HANDIC gives none on 28 April and bit 39 on 2 May. CP35C2 gives none,
// and the return value is 1 only when a qualifier was set.
TEST(QualificatoreVoce, CodiceDallaData) {
    const struct {
        const char* classe;
        int32_t inizio;
        uint32_t bassi, alti;
    } casi[] = {
        {"FIMIN1", giorno(2023, 5, 10), 0, 0},
        {"FIMIN1", giorno(2023, 6, 5), 0, 1u << (42 - 32)},  // MA3
        {"ASOTT2", giorno(2023, 6, 5), 0, 1u << (43 - 32)},  // MB4
        {"HANDIC", giorno(2023, 4, 28), 0, 0},
        {"HANDIC", giorno(2023, 5, 2), 0, 1u << (39 - 32)},  // QB5
        {"CON151", giorno(2023, 5, 2), 0, 1u << (41 - 32)},  // MD1
        {"CP35C2", giorno(2024, 1, 1), 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.classe);
        // The first word holds qualifiers 0 to 31 and the second those from 32 up, so qualifier 42
        // is bit 10 of the second. Both start at zero, so a word the call leaves alone compares as
        // empty.
        uint32_t q[2] = {};
        EXPECT_EQ(fnQualificatoreCodiceVoce(c.classe, c.inizio, q), c.alti != 0 ? 1 : 0);
        EXPECT_EQ(q[0], c.bassi);
        EXPECT_EQ(q[1], c.alti);
    }
}

// The same worker with his payslip's pay items.
class EventiVociBusta : public EventiSettimanali {
  protected:
    std::string causali = std::string(2048, '\0');

    void SetUp() override {
        EventiSettimanali::SetUp();
        creaArchivio("causa", "/usr/pag/base/causa");
        creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        // The unit decides how an item's quantity is read: G counts days and H counts hours. Item
        // 42 with quantity 4 is therefore four hours of one day, not four days.
        for (auto [codice, classe, unita] :
             {std::tuple{40, "DOSAN", "G"}, std::tuple{41, "CP35C2", "G"},
              std::tuple{42, "CDVVHH", "H"}})
            aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                      .testo("CA_TIPO", " ")
                                                      .intero("CA_CODICE", codice)
                                                      .testo("CA_CLASSE", classe)
                                                      .testo("CA_UNITA", unita)
                                                      .dati());
    }

    // The payslip's items: code, quantity, amount, first and last day of June 2024.
    void voci(std::initializer_list<std::tuple<int, const char*, const char*, int, int>> elenco) {
        // All the items go into one record that starts with the payslip's ten-byte key, which is
        // how the run finds them. The type is set after the copy, so the copied bytes cannot
        // overwrite it.
        std::string c(2048, '\0');
        c.replace(0, 10, b.substr(0, 10));
        pds::setTesto(c.data(), cb::CB_TIPO, "C");
        // The place in the list becomes the item's row number in the record. Detail rows stored
        // elsewhere refer to an item by this number, so changing the order of a list changes which
        // item they belong to.
        int i = 0;
        for (auto [codice, quantita, importo, dal, al] : elenco) {
            pds::setIntero(c.data(), cb::CB_CODICE, codice, i);
            pds::setDec(c.data(), cb::CB_QUANTITA, dec(quantita), i);
            pds::setDec(c.data(), cb::CB_IMPORTO, dec(importo), i);
            pds::setData(c.data(), cb::CB_DATA_INIZIO, giorno(2024, 6, dal), i);
            pds::setData(c.data(), cb::CB_DATA_FINE, giorno(2024, 6, al), i);
            ++i;
        }
        aggiungiRecord("/usr/pag/0001/cbuste", c);
    }

    // Reads the stored items, so voci has to be called first. It writes to the same rows, class
    // string and flag as scrivi.
    int elabora() {
        return sbEventiDaVociBusta(righe.data(), azienda.data(), par.data(), dip.data(), b.data(),
                                   causali.data(), &flagClassi, classi.data());
    }
};

// Each item falls in a week of its own (10 to 14, 17 to 21 and 24 to 28 June), so the extension
// days of one cannot mix with the event days of another. For the hourly item the event pay is (8 -
// 4) x 12.5 = 50.
TEST_F(EventiVociBusta, VociDiPermessoEDonazione) {
    voci({{40, "1", "30", 12, 12}, {41, "5", "300", 17, 21}, {42, "4", "0", 26, 26}});
    EXPECT_EQ(elabora(), 0);
    const struct {
        const char* nome;
        int g;
        uint32_t tipi;
        const char* pagaGiorno;
        const char* pagaEvento;
        const char* oreGiorno;
    } casi[] = {
        // Blood donation: the day's pay less the item's 30.
        {"DOSAN", 12, 1u << 16, "100", "70", "8"},
        // Five days of leave paid 300: (5 x 100 - 300) / 5 a day, 8 hours a day.
        {"CP35C2", 19, 1u << 10, "100", "40", "8"},
        // Four hours of an 8-hour day: the four hours not on leave at 12.5.
        {"CDVVHH", 26, 1u << 29, "100", "50", "4"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const RigaEvento& r = riga(2024, 6, c.g);
        EXPECT_EQ(r.stato, GIORNO_EVENTO);
        EXPECT_EQ(r.tipiBassi, c.tipi);
        EXPECT_EQ(r.pagaGiorno, dec(c.pagaGiorno));
        EXPECT_EQ(r.pagaEvento, dec(c.pagaEvento));
        EXPECT_EQ(r.oreGiorno, dec(c.oreGiorno));
    }
}

// An item with no definition gives a message and is skipped, but the items after it are still
// handled. The 12th is not left free: it is an extension day, because the valid item on the 13th
// fills the same week.
TEST_F(EventiVociBusta, VoceSenzaDefinizioneSaltata) {
    voci({{99, "1", "30", 12, 12}, {40, "1", "30", 13, 13}});
    prompt.atteso(GenereMessaggio::Errore,
                  "Attenzione !! Cod. Causale <99> non presente in archivio ");
    EXPECT_EQ(elabora(), 0);
    EXPECT_EQ(riga(2024, 6, 12).stato, GIORNO_ESTENSIONE);
    EXPECT_EQ(riga(2024, 6, 13).stato, GIORNO_EVENTO);
}

// With a quantity of zero the item is dropped before any row is written. The day stays free and
// does not even become an extension day.
TEST_F(EventiVociBusta, VoceSenzaQuantitaODateNonScritta) {
    voci({{40, "0", "30", 12, 12}});
    EXPECT_EQ(elabora(), 0);
    EXPECT_EQ(riga(2024, 6, 12).stato, GIORNO_LIBERO);
}

// With timetables an item's dates only bound the search, and the periods come from the attendance.
// The item covers 10 to 14 June, but only the 11th and 13th hold an event whose cause is item 40.
// Without timetables the whole span, Wednesday included, would be one period.
TEST_F(EventiVociBusta, ConOrariLeCorseDiPresenzaDellaVoce) {
    pds::setTesto(azienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "S");
    aggiungiRecord("/usr/pag/base/eventi", CostruttoreRecord("eventi")
                                               .testo("EV_TIPO", "A")
                                               .intero("EV_CODICE", 7)
                                               .intero("EV_CAUSALE", 40)
                                               .dati());
    // Blood donation on Tuesday and Thursday, a worked Wednesday between them.
    for (auto [g, evento] : {std::pair{11, 7}, std::pair{12, 0}, std::pair{13, 7}}) {
        CostruttoreRecord r("pres");
        r.testo("PR_TIPO", "A")
            .intero("PR_ANNO", 2024)
            .intero("PR_MESE", 6)
            .intero("PR_GIORNO", g)
            .intero("PR_DIPENDENTE", DIPENDENTE)
            .decimale("PR_ORE", evento == 0 ? "8" : "0");
        // Event 0 stands for the worked day: it gets 8 ordinary hours and no event slot, which is
        // what splits the item into two periods.
        if (evento != 0) r.intero("PR_EVENTO", evento, 0).decimale("PR_ORE_EVENTO", "8", 0);
        aggiungiRecord("/usr/pag/0001/pres", r.dati());
    }
    voci({{40, "2", "0", 10, 14}});
    EXPECT_EQ(elabora(), 0);
    // Two periods, each extended to the week: Wednesday is an extension day of both.
    EXPECT_EQ(riga(2024, 6, 11).stato, GIORNO_EVENTO);
    EXPECT_EQ(riga(2024, 6, 12).stato, GIORNO_ESTENSIONE);
    EXPECT_EQ(riga(2024, 6, 13).stato, GIORNO_EVENTO);
    EXPECT_EQ(riga(2024, 6, 11).oreEvento, dec("8"));
}

// An item of class MCAREN is written as kind 14 by way of the sickness record it belongs to. The
// item covers 10 to 12 June, so the 11th is an event day with 150 / 3 = 50 of event pay, and
// Friday 14 is an extension day.
TEST_F(EventiVociBusta, AttesaRicadutaComeMalattia) {
    aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                              .testo("CA_TIPO", " ")
                                              .intero("CA_CODICE", 43)
                                              .testo("CA_CLASSE", "MCAREN")
                                              .testo("CA_UNITA", "G")
                                              .dati());
    // The payslip is lengthened with zeros before its further fields are set, so that the writes
    // stay inside the buffer.
    b.resize(2048, '\0');
    pds::setTesto(b.data(), bu::BU_MALATTIA, "S");
    // These two numbers and the ten-byte key are repeated in the sickness record below as its
    // links and linked key. They have to agree on both sides for the record to be matched with
    // this payslip.
    pds::setIntero(b.data(), bu::BU_CENTRO_COSTO, 3);
    pds::setIntero(b.data(), bu::BU_SOTTOCENTRO_COSTO, 4);
    pds::setTesto(b.data(), bu::BU_CHIAVE_BUSTE_M, b.substr(0, 10));
    std::string d = busta(2024, DIPENDENTE, 6, 'M', 1).dati();
    // The sickness record is lengthened like the payslip, then marked as a relapse and dated 1 to
    // 4 June, before the item's own days.
    d.resize(2048, '\0');
    pds::setData(d.data(), as::AS_INIZIO_EVENTO, giorno(2024, 6, 1));
    pds::setData(d.data(), as::AS_FINE_EVENTO, giorno(2024, 6, 4));
    pds::setTesto(d.data(), as::AS_RICADUTA, "R");
    pds::setIntero(d.data(), as::AS_LEGAME_1, 3);
    pds::setIntero(d.data(), as::AS_LEGAME_2, 4);
    std::memcpy(pds::posto(d.data(), as::AS_CHIAVE_COLLEGATA), b.data(), 10);
    aggiungiRecord("/usr/pag/0001/buste", d);
    std::string c(2048, '\0');
    c.replace(0, 10, b.substr(0, 10));
    pds::setTesto(c.data(), cb::CB_TIPO, "C");
    pds::setIntero(c.data(), cb::CB_CODICE, 43);
    pds::setDec(c.data(), cb::CB_QUANTITA, dec("3"));
    pds::setDec(c.data(), cb::CB_PERCENTUALE, dec("50"));
    pds::setDec(c.data(), cb::CB_IMPORTO, dec("150"));
    pds::setData(c.data(), cb::CB_DATA_INIZIO, giorno(2024, 6, 10));
    pds::setData(c.data(), cb::CB_DATA_FINE, giorno(2024, 6, 12));
    aggiungiRecord("/usr/pag/0001/cbuste", c);
    EXPECT_EQ(elabora(), 0);
    const RigaEvento& r = riga(2024, 6, 11);
    EXPECT_EQ(r.stato, GIORNO_EVENTO);
    EXPECT_EQ(r.tipiBassi, 1u << 14);
    EXPECT_EQ(r.pagaEvento, dec("50"));
    EXPECT_EQ(r.pagaGiorno, dec("100"));
    EXPECT_EQ(riga(2024, 6, 14).stato, GIORNO_ESTENSIONE);
}

// The worker is taken on again on Wednesday 12 June 2024 under a new employee code; his earlier
// relationship (employee 4, same tax code) ended on Tuesday 11. A blood-donation period from
// Tuesday 11 to Thursday 13 is stored on the new payslip, whose attendance has the donation only on
// Wednesday; the Tuesday's donation stands in the earlier relationship's attendance.
class EventiRiassunzione : public EventiVociBusta {
  protected:
    static constexpr const char* CODICE_FISCALE = "RSSMRA80A01H501U";
    static constexpr int DIPENDENTE_PRECEDENTE = 4;
    static constexpr int EVENTO_DONAZIONE = 7;
    static constexpr uint32_t DONAZIONE = 1u << 16;

    // The changes are made in the constructor because the base SetUp stores this buffer in the
    // employee archive. Made after it, they would leave the stored worker with the 2020 hiring
    // date and no tax code to join him to his earlier relationship.
    EventiRiassunzione() {
        pds::setTesto(dip, pds::dip::DIP_CODICE_LAVORATORE, CODICE_FISCALE);
        pds::setData(dip.data(), pds::dip::DIP_DATA_ASSUNZIONE, giorno(2024, 6, 12));
    }

    void SetUp() override {
        EventiVociBusta::SetUp();
        pds::setTesto(azienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "S");
        aggiungiRecord("/usr/pag/0001/dip", CostruttoreRecord("dip")
                                                .testo("DIP_TIPO", "A")
                                                .intero("DIP_NUMERO", DIPENDENTE_PRECEDENTE)
                                                .intero("DIP_ANNO", 2024)
                                                .testo("DIP_CODICE_LAVORATORE", CODICE_FISCALE)
                                                .data("DIP_DATA_ASSUNZIONE", 2020, 1, 1)
                                                .data("DIP_DATA_CESSAZIONE", 2024, 6, 11)
                                                .dati());
        aggiungiRecord("/usr/pag/base/eventi", CostruttoreRecord("eventi")
                                                   .testo("EV_TIPO", "A")
                                                   .intero("EV_CODICE", EVENTO_DONAZIONE)
                                                   .intero("EV_CAUSALE", 40)
                                                   .dati());
        // Each donation day is stored under the employee code in force on that day: Tuesday 11
        // under the earlier code, Wednesday 12 under the new one. No attendance is stored for
        // Thursday 13.
        for (auto [g, codice] : {std::pair{11, DIPENDENTE_PRECEDENTE}, std::pair{12, DIPENDENTE}})
            aggiungiRecord("/usr/pag/0001/pres", CostruttoreRecord("pres")
                                                     .testo("PR_TIPO", "A")
                                                     .intero("PR_ANNO", 2024)
                                                     .intero("PR_MESE", 6)
                                                     .intero("PR_GIORNO", g)
                                                     .intero("PR_DIPENDENTE", codice)
                                                     .intero("PR_EVENTO", EVENTO_DONAZIONE, 0)
                                                     .decimale("PR_ORE_EVENTO", "8", 0)
                                                     .dati());
    }

    // The authorised CIG event of 3 to 8 June on the new payslip: it ended before the hiring.
    void eventoCigPrimaDellAssunzione() {
        // Two records are needed: the event with its dates, and the link that attaches it to the
        // payslip. The link takes the payslip's key with its first byte replaced by A, and its
        // numbers are the same 1 used in the event.
        CostruttoreRecord e("evcig");
        e.intero("EC_ANNO", 2024).intero("EC_MESE", 6).intero("EC_POSIZIONE", 1);
        e.intero("EC_EVENTO", 1);
        pds::setData(e.record().dati(), pds::evcig::EC_PERIODO_INIZIO, giorno(2024, 6, 3));
        pds::setData(e.record().dati(), pds::evcig::EC_PERIODO_FINE, giorno(2024, 6, 8));
        aggiungiRecord("/usr/pag/0001/evcig", e.dati());
        CostruttoreRecord r("evcigbs");
        r.byte(0, "A" + b.substr(1, 9));
        r.intero("EB_TIPO_CIG", 1).intero("EB_PROGRESSIVO", 1).intero("EB_EVENTO", 1);
        aggiungiRecord("/usr/pag/0001/evcigbs", r.dati());
    }
};

// With CIG events before the hiring the attendance of every relationship of the person in force
// on the day is tested: Tuesday is a donation day of the earlier relationship. Without them only
// the new relationship's attendance counts and Tuesday is no event day.
TEST_F(EventiRiassunzione, ConEventiCigPrimaDellAssunzioneContaLaPresenzaDelRapportoPrecedente) {
    // The case without the CIG event has to run first. The event stays in the archives once it is
    // stored, so in the other order both passes would see it.
    for (bool eventoPrecedente : {false, true}) {
        SCOPED_TRACE(eventoPrecedente);
        if (eventoPrecedente) eventoCigPrimaDellAssunzione();
        sbAzzeraRigheEventi(righe.data(), RIGHE_FINESTRA);
        EXPECT_EQ(scrivi(periodo(giorno(2024, 6, 11), giorno(2024, 6, 13), DONAZIONE)), 0);
        EXPECT_EQ(riga(2024, 6, 11).stato == GIORNO_EVENTO, eventoPrecedente);
        EXPECT_EQ(riga(2024, 6, 11).tipiBassi, eventoPrecedente ? DONAZIONE : 0u);
        EXPECT_EQ(riga(2024, 6, 12).stato, GIORNO_EVENTO);
        EXPECT_EQ(riga(2024, 6, 12).tipiBassi, DONAZIONE);
        // Thursday lies inside the period but has no donation in the attendance of either
        // relationship, so it is not an event day in either case. It is tested only for that,
        // since the week may still make it an extension day.
        EXPECT_NE(riga(2024, 6, 13).stato, GIORNO_EVENTO);
    }
}

// The leave items of the rules in force from August 2022: item 44, parental leave (class L062),
// on row 0 of the payslip's items with its detail row for Luca, born on 19 June 2018, whose
// codes are PD0 (qualifier 30) up to his 6th birthday and PE0 (qualifier 31) after it; item 45,
// paternity leave (L327), which takes PF1 (qualifier 34).
class EventiCongedi : public EventiVociBusta {
  protected:
    // PD0 and PE0 are the two top bits of the low qualifier word. PF1 is qualifier 34, so it sits
    // in the high word as bit 34 - 32 = 2, and mixing up the two words would test an unrelated
    // qualifier.
    static constexpr uint32_t PD0 = 1u << 30, PE0 = 1u << 31, PF1_ALTO = 1u << 2;

    void SetUp() override {
        EventiVociBusta::SetUp();
        // The two items share class and unit and differ only in the DM10 reference, so it is the
        // reference that tells parental leave from paternity leave.
        for (auto [codice, dm10] : {std::pair{44, "L062"}, std::pair{45, "L327"}})
            aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                      .testo("CA_TIPO", " ")
                                                      .intero("CA_CODICE", codice)
                                                      .testo("CA_CLASSE", "CONORE")
                                                      .testo("CA_CODICE_DM10", dm10)
                                                      .testo("CA_UNITA", "G")
                                                      .dati());
        for (const char* a : {"buscausa", "abuste", "sbuste"})
            creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // A zero-filled record is stored for this payslip through each of the two labour access
        // functions. They are called after the archives are created, and a failure here ends the
        // set-up before the test body runs.
        std::string vuoto(static_cast<std::size_t>(labor::files::LUNGHEZZA_RECORD_SBUSTE), '\0');
        ASSERT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), vuoto.data(),
                                                                   labor::files::MODO_SCRIVI, 0),
                  0);
        ASSERT_EQ(labor::files::fnLAVAccessoDatiArchivioSBusteW32(b.data(), vuoto.data(),
                                                                  labor::files::MODO_SCRIVI, 0),
                  0);
        // The detail row is matched by the payslip's key and by the item's row number, here 0, so
        // the parental leave has to be the first item given to voci. The child's birth date is
        // read from the tax code: 18 for the year, H for June, 19 for the day.
        std::string d = CostruttoreRecord("buscausa")
                            .testo("BC_TIPO", "A")
                            .intero("BC_ANNO", 2024)
                            .intero("BC_DIPENDENTE", DIPENDENTE)
                            .intero("BC_MESE", 6)
                            .testo("BC_GENERE", "B")
                            .intero("BC_NUMERO", pds::intero(b.data(), bu::BU_NUMERO))
                            .intero("BC_RIGA", 0)
                            .testo("BC_CODICE", "BNCLCU18H19F205U")
                            .dati();
        // The first slot holds the code for the days up to the sixth birthday and the second the
        // code for the days after it.
        pds::setTesto(d.data(), pds::buscausa::BC_EVENTO_CONGEDO, "PD0", 0);
        pds::setTesto(d.data(), pds::buscausa::BC_EVENTO_CONGEDO, "PE0", 1);
        aggiungiRecord("/usr/pag/0001/buscausa", d);
    }

    // The leave from Monday 17 to Friday 21 June: up to the birthday on Wednesday 19 with PD0.
    void parentaleDivisoAlCompleanno() {
        for (int g : {17, 18, 19, 20, 21}) {
            SCOPED_TRACE(g);
            const RigaEvento& r = riga(2024, 6, g);
            EXPECT_EQ(r.stato, GIORNO_EVENTO);
            // Masking with both bits at once checks that the right qualifier is present and the
            // other absent. The birthday itself still belongs to the first part, so the 19th has
            // PD0 and the 20th is the first day with PE0.
            EXPECT_EQ(r.qualificatoriBassi & (PD0 | PE0), g <= 19 ? PD0 : PE0);
        }
    }
};

// Without timetables: the leave of row 0 (with its detail row), the paternity of row 1 on 25 and
// 26 June, and a leave without detail row on row 2, which is left out.
TEST_F(EventiCongedi, SenzaOrariCongedoParentaleDivisoAlSestoCompleanno) {
    // The third item has the same code as the first but sits on row 2, where there is no detail
    // row to give it a qualifier. The paternity item on row 1 needs none, as its reference alone
    // leads to PF1.
    voci({{44, "5", "150", 17, 21}, {45, "2", "200", 25, 26}, {44, "1", "30", 28, 28}});
    EXPECT_EQ(elabora(), 0);
    parentaleDivisoAlCompleanno();
    EXPECT_EQ(riga(2024, 6, 25).stato, GIORNO_EVENTO);
    EXPECT_EQ(riga(2024, 6, 25).qualificatoriAlti & PF1_ALTO, PF1_ALTO);
    // Friday 28 is in the same week as the paternity days, so it may be an extension day. The
    // check therefore excludes only the event state and does not ask for a free day.
    EXPECT_NE(riga(2024, 6, 28).stato, GIORNO_EVENTO);
}

// With timetables the two parts of the leave are walked over the attendance on their own dates,
// the paternity days likewise with PF1.
TEST_F(EventiCongedi, ConOrariOgniParteSulleSuePresenze) {
    pds::setTesto(azienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "S");
    // Attendance holds event codes while the payslip holds item codes, and these records join
    // them: event 8 leads to item 44 and event 9 to item 45. Without them the stored days could
    // not be recognised as leave.
    for (auto [evento, voce] : {std::pair{8, 44}, std::pair{9, 45}})
        aggiungiRecord("/usr/pag/base/eventi", CostruttoreRecord("eventi")
                                                   .testo("EV_TIPO", "A")
                                                   .intero("EV_CODICE", evento)
                                                   .intero("EV_CAUSALE", voce)
                                                   .dati());
    for (auto [g, evento] : {std::pair{17, 8}, std::pair{18, 8}, std::pair{19, 8}, std::pair{20, 8},
                             std::pair{21, 8}, std::pair{25, 9}, std::pair{26, 9}})
        aggiungiRecord("/usr/pag/0001/pres", CostruttoreRecord("pres")
                                                 .testo("PR_TIPO", "A")
                                                 .intero("PR_ANNO", 2024)
                                                 .intero("PR_MESE", 6)
                                                 .intero("PR_GIORNO", g)
                                                 .intero("PR_DIPENDENTE", DIPENDENTE)
                                                 .intero("PR_EVENTO", evento, 0)
                                                 .decimale("PR_ORE_EVENTO", "8", 0)
                                                 .dati());
    // The parental leave is again on row 0, to meet its detail row. Its dates and the attendance
    // cover the same five days, so the split at the birthday has to give the same result as
    // without timetables.
    voci({{44, "5", "150", 17, 21}, {45, "2", "200", 25, 26}});
    EXPECT_EQ(elabora(), 0);
    parentaleDivisoAlCompleanno();
    EXPECT_EQ(riga(2024, 6, 26).stato, GIORNO_EVENTO);
    EXPECT_EQ(riga(2024, 6, 26).qualificatoriAlti & PF1_ALTO, PF1_ALTO);
}

}  // namespace
}  // namespace kal::filing
