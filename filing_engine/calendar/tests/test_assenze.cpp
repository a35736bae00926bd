/*
 * Checks how much of an absence settled in a January or February payslip belongs to the year
 * before. The first three tests call the small rules with plain dates or a bare absence record:
 * which event month qualifies, how many days of a period fall in a month, how many waiting days
 * fit. The QuoteAssenze tests run the whole computation on a temporary archive tree: SetUp writes
 * the item definitions and prepares the January payslip, aggiungiMalattia stores the sickness, and
 * fnQuoteAssenzeAnnoPrecedente combines them into amounts. The sickness must be stored before that
 * call, since it is not passed as an argument.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/assenze_anno_precedente.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/assenza.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::CostruttoreRecord;
using kal::testing::dec;
namespace as = pds::assenza;

using testing::giorno;

TEST(AssenzeAnnoPrecedente, EventoDelDicembrePrecedente) {
    // With a blank category an event of December 2023 counts for the declarations of January and
    // February 2024, while one of November does not; with SX a November event counts in January.
    // The other rows give 0: SY with a November event in February, SZ in March even for December,
    // an event a year too far back, and a zero event year or month.
    struct Caso {
        const char* categoria;
        int anno, mese, annoEvento, meseEvento, atteso;
    } casi[] = {
        {"  ", 2024, 1, 2023, 12, 1}, {"  ", 2024, 2, 2023, 12, 1}, {"  ", 2024, 1, 2023, 11, 0},
        {"SX", 2024, 1, 2023, 11, 1}, {"SY", 2024, 2, 2023, 11, 0}, {"SZ", 2024, 3, 2023, 12, 0},
        {"  ", 2024, 1, 2022, 12, 0}, {"  ", 2024, 1, 0, 12, 0},    {"  ", 2024, 1, 2023, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.categoria) + " " + std::to_string(c.mese) + "/" +
                     std::to_string(c.anno) + " event " + std::to_string(c.meseEvento) + "/" +
                     std::to_string(c.annoEvento));
        EXPECT_EQ(
            fnIsAssenzaDicembrePrecedente(c.categoria, c.anno, c.mese, c.annoEvento, c.meseEvento),
            c.atteso);
    }
}

TEST(AssenzeAnnoPrecedente, GiorniDelPeriodoNelMese) {
    // Both ends of the period count, so 4 to 8 December is 5 days. When the month holds the start,
    // the days run to the month's end (20 to 30 November, 11); when it holds the end, they run
    // from the 1st (1 to 10 January, 10). A month at neither end gets the whole period: 11 + 31 +
    // 10 = 52.
    struct Caso {
        const char* nome;
        int mese;
        int32_t dal, al;
        int giorni;
    } casi[] = {
        {"within one month", 12, giorno(2023, 12, 4), giorno(2023, 12, 8), 5},
        {"November to January, November", 11, giorno(2023, 11, 20), giorno(2024, 1, 10), 11},
        {"December to January, January", 1, giorno(2023, 12, 20), giorno(2024, 1, 10), 10},
        {"month between", 12, giorno(2023, 11, 20), giorno(2024, 1, 10), 52},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(fnGiorniPeriodoNelMese(c.mese, c.dal, c.al), c.giorni);
    }
}

TEST(AssenzeAnnoPrecedente, GiorniDiCarenza) {
    // The stored count is capped by the days from the start to 31 December: from the 28th there
    // are 4, so the stored 3 stands; from the 30th there are 2 and from the 31st just 1.
    struct Caso {
        int giornoInizio;
        int atteso;
    } casi[] = {{28, 3}, {29, 3}, {30, 2}, {31, 1}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.giornoInizio);
        // The record is zero bytes apart from the two fields set below, so the start date and the
        // stored count decide the result.
        std::string assenza(as::tracciato.lunghezza, '\0');
        pds::setData(assenza.data(), as::AS_INIZIO, giorno(2023, 12, c.giornoInizio));
        // The count the payroll stored for the waiting days of the event's month.
        pds::setIntero(assenza.data(), as::AS_GIORNI_CARENZA, 3);
        EXPECT_EQ(fnGiorniCarenzaNelMese(assenza.data()), c.atteso);
    }
}

// A January payslip that settles a sickness of December: the waiting-day item counts the days
// of December by the stored count, the allowance item the event's December days.
class QuoteAssenze : public ::testing::Test {
  protected:
    // Folders come first, then the archives in them, then the records. If the change of company
    // folder fails, SetUp ends there and the test body does not run.
    void SetUp() override {
        for (const char* c : {"/usr/pag/base", "/usr/pag/0001"})
            radice_.cartellaDati(c);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        ASSERT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        // The payslip lines carry item codes alone; these records give each code its class. Code
        // 22 is defined, but no payslip line below uses it.
        for (auto [codice, classe, unita] :
             {std::tuple{20, "CAREN", "G"}, std::tuple{21, "ITMLDT", "G"},
              std::tuple{22, "ITMTDT", "G"}})
            kal::testing::aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                                    .testo("CA_TIPO", " ")
                                                                    .intero("CA_CODICE", codice)
                                                                    .testo("CA_CLASSE", classe)
                                                                    .testo("CA_UNITA", unita)
                                                                    .dati());
        // This is the declaration's year and month. A test that needs another month overwrites
        // PAR_MESE after SetUp has run.
        parametri.assign(512, ' ');
        pds::setIntero(parametri.data(), pds::parametri::PAR_ANNO, 2024);
        pds::setIntero(parametri.data(), pds::parametri::PAR_MESE, 1);
        pds::setIntero(parametri.data(), pds::parametri::PAR_AZIENDA, 1);
        busta = CostruttoreRecord("buste")
                    .testo("BU_TIPO", "B")
                    .intero("BU_ANNO", 2024)
                    .intero("BU_DIPENDENTE", 1)
                    .intero("BU_MESE", 1)
                    .testo("BU_GENERE", "B")
                    .dati();
        // The last argument is the line's slot in the payslip. Amount over quantity gives the
        // waiting-day rate, 60 / 3 = 20, which the expected values below multiply by the December
        // days.
        CostruttoreRecord c("cbuste");
        // Waiting days: 3 days, 60.00; allowance 300.00.
        c.intero("CB_CODICE", 20, 0)
            .decimale("CB_QUANTITA", "3", 0)
            .decimale("CB_IMPORTO", "60", 0);
        c.intero("CB_CODICE", 21, 1).decimale("CB_IMPORTO", "300", 1);
        causali = c.dati();
    }
    // A sickness payslip of January for an event from `dal` to `al`, with the stored waiting
    // count and the event's amount.
    void aggiungiMalattia(int32_t dal, int32_t al, int carenza, const char* importo) {
        // The copy keeps the payslip's year, month and employee, so the sickness belongs to the
        // same worker and month. Changing the genre from B to M turns it into an absence record,
        // whose fields are written over the same bytes.
        std::string m = busta;
        pds::setTesto(m.data(), as::AS_GENERE, "M");
        pds::setData(m.data(), as::AS_INIZIO, dal);
        pds::setData(m.data(), as::AS_FINE, al);
        pds::setIntero(m.data(), as::AS_GIORNI_CARENZA, carenza);
        pds::setDec(m.data(), as::AS_IMPORTO, dec(importo));
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", m);
    }
    // Members are destroyed in reverse order, so the temporary root, declared first, outlives the
    // fixture's other members.
    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    std::string parametri, busta, causali;
    std::string dipendente = std::string(2048, ' ');
    std::string altri = std::string(2048, ' ');
};

TEST_F(QuoteAssenze, MalattiaDal28DicembreUsaIlConteggioDellAnnoPrima) {
    // 28 December to 6 January: 10 days, 4 of them in December; waiting days all in December.
    aggiungiMalattia(giorno(2023, 12, 28), giorno(2024, 1, 6), 3, "500");
    const QuoteAssenzeAnnoPrecedente q = fnQuoteAssenzeAnnoPrecedente(
        parametri.data(), dipendente.data(), busta.data(), altri.data(), causali.data());
    EXPECT_EQ(q.meseEvento, 12);
    EXPECT_EQ(q.annoEvento, 2023);
    // 60 / 3 x 3 waiting days, plus 500 / 10 x 4 days.
    EXPECT_EQ(q.malattia, dec("260"));
    EXPECT_TRUE(q.secondoTipo.zero());
    // The ASMMPG item of 300.00 keeps 40.00 for the variation of December.
    EXPECT_EQ(fnRestoAssenzaMesePrecedente(q, dec("-300")), dec("40"));
}

TEST_F(QuoteAssenze, MalattiaDal30DicembreContaDueGiorni) {
    // The length is again 10 days, but a start on the 30th leaves 2 of them in December. That also
    // caps the stored 3 waiting days at 2, giving 40.00 + 100.00.
    aggiungiMalattia(giorno(2023, 12, 30), giorno(2024, 1, 8), 3, "500");
    const QuoteAssenzeAnnoPrecedente q = fnQuoteAssenzeAnnoPrecedente(
        parametri.data(), dipendente.data(), busta.data(), altri.data(), causali.data());
    // 20 x 2 waiting days, plus 500 / 10 x 2 days.
    EXPECT_EQ(q.malattia, dec("140"));
}

TEST_F(QuoteAssenze, NienteFuoriDaGennaioEFebbraio) {
    aggiungiMalattia(giorno(2023, 12, 28), giorno(2024, 1, 6), 3, "500");
    // The sickness is the one that yields 260.00 in January, so the change of month alone empties
    // the result. An event month of 0 marks that no event was taken.
    pds::setIntero(parametri.data(), pds::parametri::PAR_MESE, 3);
    const QuoteAssenzeAnnoPrecedente q = fnQuoteAssenzeAnnoPrecedente(
        parametri.data(), dipendente.data(), busta.data(), altri.data(), causali.data());
    EXPECT_EQ(q.meseEvento, 0);
    EXPECT_TRUE(q.malattia.zero());
}

TEST_F(QuoteAssenze, EventoDelMeseNonConta) {
    // An event that starts in the declaration month has no December days, so neither its 500.00
    // nor the two payslip lines add anything.
    aggiungiMalattia(giorno(2024, 1, 8), giorno(2024, 1, 12), 3, "500");
    const QuoteAssenzeAnnoPrecedente q = fnQuoteAssenzeAnnoPrecedente(
        parametri.data(), dipendente.data(), busta.data(), altri.data(), causali.data());
    EXPECT_EQ(q.meseEvento, 0);
    EXPECT_TRUE(q.malattia.zero());
}

}  // namespace
}  // namespace kal::filing
