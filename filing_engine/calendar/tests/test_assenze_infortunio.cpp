/*
 * Checks the share of an injury settled in January 2024 that belongs to December 2023, when the
 * injury and its waiting period run across the year end. Day counts come from the worker's
 * calendar, reached through the archives: the worker names a timetable, the timetable names a
 * calendar, and both years have a calendar record. The counting tests alter copies of the
 * fixture's records and pass them straight to the functions. The last test stores the injury in
 * its archive instead and lets fnQuoteAssenzeAnnoPrecedente turn the counts into amounts. The
 * history depth is shared state, so the fixture sets it and puts it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "filing_engine/calendar/assenze_anno_precedente.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/assenza.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "testing/archivi_prova.hpp"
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

constexpr int DIPENDENTE = 5;
// Joins the worker's DIP_CODICE_ORARIO to the OR_CODICE of the timetable record; if the two
// differed, the worker would no longer lead to calendar 1.
constexpr int ORARIO = 10;

// Holds the history depth of the shared calculation state at a given value for the life of the
// object. The destructor restores the former value even when a failed assertion leaves the test
// early, so the setting does not leak into later tests.
class ProfonditaStorico {
  public:
    // The initializer saves the old depth before the body overwrites it.
    explicit ProfonditaStorico(int anni) : precedente_(statoCalcolo().anniFinestraCig) {
        statoCalcolo().anniFinestraCig = anni;
    }
    ~ProfonditaStorico() { statoCalcolo().anniFinestraCig = precedente_; }

  private:
    int precedente_;
};

// The code written after the default calendar is filled in is the one OR_CALENDARIO refers to. The
// string is built from the iterator range because a construction from a plain C string would stop
// at the first zero byte.
std::string calendario(int anno) {
    std::vector<char> r(LUNGHEZZA_CALENDARIO, 0);
    sbCreaCalendarioPredefinito(anno, 1, 0, 0, r.data());
    pds::setIntero(r.data(), pds::calenda::CA_CODICE, 1);
    return std::string(r.begin(), r.end());
}

// The January 2024 declaration of a worker on the five-day calendar, with an injury that began in
// December 2023. December 2023: Friday 22 working, 23 Saturday off, 24 Sunday, 25 and 26
// holidays, 27 to 29 working, 30 Saturday off, 31 Sunday.
class InfortunioAnnoPrecedente : public FixturePaghe {
  protected:
    testing::PromptScriptato prompt;
    // A depth of 1 lets the January 2024 declaration reach December 2023, while from March 2025
    // the same depth falls short of it, which SenzaCalendarioNessunGiorno relies on.
    ProfonditaStorico profondita{1};
    const std::string par = parametri(2024, 1);
    std::string azienda = CostruttoreRecord("ditte")
                              .testo("DT_TIPO", "A")
                              .intero("DT_DITTA", AZIENDA)
                              .testo("DT_CONTRIBUTI_ENTI_BASE_PROPRIA", " ")
                              .dati();
    // Kept as a builder rather than finished bytes, so that a test can copy it and add fields
    // before calling dati().
    CostruttoreRecord dip = CostruttoreRecord("dip")
                                .testo("DIP_TIPO", "A")
                                .intero("DIP_NUMERO", DIPENDENTE)
                                .intero("DIP_ANNO", 2024)
                                .intero("DIP_CODICE_ORARIO", ORARIO)
                                .data("DIP_DATA_ASSUNZIONE", 2020, 1, 1);
    // The 8 daily hours enter the quota test as a factor of item 32: 2 holidays x 2.00 x 8 =
    // 32.00.
    std::string b = busta(2024, DIPENDENTE, 1, 'B').decimale("BU_ORE_GIORNALIERE", "8").dati();
    std::string assenza;

    void SetUp() override {
        FixturePaghe::SetUp();
        for (const char* a :
             {"calenda", "orari", "ditte", "tabco", "tabqu", "eventi", "causa", "tabcae"})
            creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"dip", "ripres", "pres", "buste", "infor"})
            creaArchivio(a, std::string("/usr/pag/0001/") + a);
        aggiungiRecord("/usr/pag/base/ditte", azienda);
        aggiungiRecord("/usr/pag/0001/dip", dip.dati());
        // Both years are needed because the waiting period starts in December 2023 and the
        // declaration is for January 2024.
        aggiungiRecord("/usr/pag/base/calenda", calendario(2023));
        aggiungiRecord("/usr/pag/base/calenda", calendario(2024));
        aggiungiRecord("/usr/pag/base/orari", CostruttoreRecord("orari")
                                                  .testo("OR_TIPO", "A")
                                                  .intero("OR_CODICE", ORARIO)
                                                  .intero("OR_CALENDARIO", 1)
                                                  .dati());
        // The injury from 20 December to 10 January, its waiting period from 22 December to
        // 2 January.
        std::string r = busta(2024, DIPENDENTE, 1, 'I').dati();
        // With both ends counted the injury lasts 22 days, 12 of them in December. The waiting
        // period has 10 December days, 22 to 31, and 2 in January. The expected values of the
        // tests rest on these counts.
        pds::setData(r.data(), as::AS_INIZIO, giorno(2023, 12, 20));
        pds::setData(r.data(), as::AS_FINE, giorno(2024, 1, 10));
        pds::setData(r.data(), as::AS_INIZIO_CARENZA, giorno(2023, 12, 22));
        pds::setData(r.data(), as::AS_FINE_CARENZA, giorno(2024, 1, 2));
        // The record stays in memory and is not written to infor; the quota test stores its own
        // copy after setting the amount.
        assenza = r;
    }

    std::string anagrafica() const { return dip.dati(); }
};

TEST_F(InfortunioAnnoPrecedente, GiorniDiCarenzaDalCalendario) {
    // The waiting period is cut to its 10 days of December before days are dropped. Type 3 at 22
    // hours loses 23 to 26, 30 and 31 December and keeps 4; at 40 hours the Saturdays 23 and 30
    // stay, which gives 6.
    const struct {
        const char* nome;
        int numero;  // the absence's number at 14
        int fondo;   // the payslip's building-fund code
        bool tipo3;  // type-3 worker with the option
        const char* oreMese;
        int attesi;
    } casi[] = {
        // Ten days of December, all kept.
        {"number 0", 0, 0, false, "0", 10},
        // Saturdays and Sundays off (23, 24, 30, 31) are not waiting days.
        {"number set", 1, 0, false, "0", 6},
        // With a building fund the holidays (25, 26) go too.
        {"number set, building fund", 1, 7, false, "0", 4},
        // Type 3: Sundays and holidays go, Saturdays only up to 22 monthly hours.
        {"type 3, 22 hours", 1, 0, true, "22", 4},
        {"type 3, 40 hours", 1, 0, true, "40", 6},
        {"type 3, number 0", 0, 0, true, "22", 8},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Worker, absence and payslip are copied afresh for each case, so that the type-3 fields
        // or a fund code set for one row do not carry over to the next.
        CostruttoreRecord d = dip;
        if (c.tipo3) d.testo("DIP_CLASSE_ORARIO", "3").testo("DIP_MODO_RIPROPORZIONE", "S");
        d.decimale("DIP_ORE_MENSILI", c.oreMese);
        const std::string anag = d.dati();
        std::string r = assenza;
        pds::setIntero(r.data(), as::AS_NUMERO, c.numero);
        std::string bb = b;
        pds::setIntero(bb.data(), pds::buste::BU_CODICE_CASSA_EDILE, c.fondo);
        EXPECT_EQ(fnGiorniCarenzaNelMese('I', anag.data(), azienda.data(), par.data(), bb.data(),
                                         r.data()),
                  c.attesi);
    }
}

TEST_F(InfortunioAnnoPrecedente, PeriodoTuttoNelMeseUsaIConteggiDelRecord) {
    std::string r = assenza;
    // The waiting period now ends on 29 December, within the event's month. It spans 8 days, yet
    // the expected 5 is the stored count: the calendar is not used to recount a period that does
    // not leave the month.
    pds::setData(r.data(), as::AS_FINE_CARENZA, giorno(2023, 12, 29));
    pds::setIntero(r.data(), as::AS_GIORNI_CARENZA, 5);
    pds::setIntero(r.data(), as::AS_GIORNI_FEINF, 2);
    const std::string anag = anagrafica();
    EXPECT_EQ(
        fnGiorniCarenzaNelMese('I', anag.data(), azienda.data(), par.data(), b.data(), r.data()),
        5);
    EXPECT_EQ(fnGiorniFEINFNelMese(anag.data(), azienda.data(), par.data(), b.data(), r.data()), 2);
    // A waiting period that starts in another month than the event's counts nothing.
    pds::setData(r.data(), as::AS_INIZIO_CARENZA, giorno(2024, 1, 2));
    // The stored count of 5 is still in the record, so the 0 shows that the month of the waiting
    // period's start overrides it.
    pds::setData(r.data(), as::AS_FINE_CARENZA, giorno(2024, 1, 4));
    EXPECT_EQ(
        fnGiorniCarenzaNelMese('I', anag.data(), azienda.data(), par.data(), b.data(), r.data()),
        0);
}

TEST_F(InfortunioAnnoPrecedente, FestivitaDelMeseDalCalendario) {
    const std::string anag = anagrafica();
    // 22 December to 2 January: the holidays of December, 25 and 26.
    EXPECT_EQ(
        fnGiorniFEINFNelMese(anag.data(), azienda.data(), par.data(), b.data(), assenza.data()), 2);
    // Further holidays listed on 20 and 26 December and 3 January: from 20 December on.
    std::string r = assenza;
    // Slot 2 is left unset between filled ones, and the date in slot 3 still counts. 20 December
    // lies before the waiting period but on the injury's first day, so the injury's start is the
    // lower bound; 3 January falls outside the month.
    pds::setData(r.data(), as::AS_DATE_FEINT, giorno(2023, 12, 26), 0);
    pds::setData(r.data(), as::AS_DATE_FEINT, giorno(2024, 1, 3), 1);
    pds::setData(r.data(), as::AS_DATE_FEINT, giorno(2023, 12, 20), 3);
    EXPECT_EQ(fnGiorniFEINTNelMese(anag.data(), azienda.data(), par.data(), b.data(), r.data()), 2);
}

TEST_F(InfortunioAnnoPrecedente, SenzaCalendarioNessunGiorno) {
    const std::string anag = anagrafica();
    // A window that does not reach December 2023 has no classes for it.
    const std::string marzo = parametri(2025, 3);
    // The 2023 calendar record is still in the archive, so the 0 comes from the declaration month
    // passed here and not from an absent calendar.
    EXPECT_EQ(
        fnGiorniFEINFNelMese(anag.data(), azienda.data(), marzo.data(), b.data(), assenza.data()),
        0);
}

TEST_F(InfortunioAnnoPrecedente, QuotaDiDicembreDelleVociInfortunio) {
    for (auto [codice, classe] : {std::tuple{30, "ITIFDT"}, std::tuple{31, "FEINFG"},
                                  std::tuple{32, "FEINFH"}, std::tuple{33, "CARINF"}})
        aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                  .testo("CA_TIPO", " ")
                                                  .intero("CA_CODICE", codice)
                                                  .testo("CA_CLASSE", classe)
                                                  .dati());
    std::string r = assenza;
    pds::setDec(r.data(), as::AS_IMPORTO, Dec::daIntero(220));
    // The function takes no absence record as an argument and finds the injury in this archive, so
    // the amount has to be set before the record is stored.
    aggiungiRecord("/usr/pag/0001/infor", r);
    CostruttoreRecord c("cbuste");
    // The 500.00 of item 30 does not enter the expected total, whose daily share comes from the
    // injury record's 220.00. Items 31 and 32 give a rate to multiply by the holidays, and the
    // 15.00 of item 33 goes in whole.
    c.intero("CB_CODICE", 30, 0).decimale("CB_IMPORTO", "500", 0);
    c.intero("CB_CODICE", 31, 1).decimale("CB_TARIFFA", "50", 1);
    c.intero("CB_CODICE", 32, 2).decimale("CB_TARIFFA", "2", 2);
    c.intero("CB_CODICE", 33, 3).decimale("CB_IMPORTO", "15", 3);
    const std::string causali = c.dati();
    const std::string anag = anagrafica();
    const std::string altri(2048, ' ');
    const QuoteAssenzeAnnoPrecedente q = fnQuoteAssenzeAnnoPrecedente(
        par.data(), anag.data(), b.data(), altri.data(), causali.data(), azienda.data());
    EXPECT_EQ(q.meseEvento, 12);
    EXPECT_EQ(q.annoEvento, 2023);
    // 220 / 22 days x 12 days of December, 2 holidays x 50, 2 holidays x 2 x 8 hours, 15.
    EXPECT_EQ(q.infortunio, dec("267"));
    EXPECT_TRUE(q.malattia.zero());
    // The settled amount goes in negative and the remainder comes back positive: 300.00 - 267.00 =
    // 33.00.
    EXPECT_EQ(fnRestoInfortunioMesePrecedente(q, dec("-300")), dec("33"));
    // Without the company record the injury records are not looked at.
    const QuoteAssenzeAnnoPrecedente senza = fnQuoteAssenzeAnnoPrecedente(
        par.data(), anag.data(), b.data(), altri.data(), causali.data());
    // The archives and the other arguments are the same as in the first call, so leaving out the
    // last argument alone accounts for the zero.
    EXPECT_TRUE(senza.infortunio.zero());
}

}  // namespace
}  // namespace kal::filing
