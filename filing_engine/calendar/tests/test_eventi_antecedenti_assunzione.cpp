// The CIG events of a payslip that ended before the employee's hiring, and the clearing of their
// days in the payslip's event table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/calendar/eventi_antecedenti_assunzione.hpp"
#include "filing_engine/calendar/righe_eventi.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;

constexpr int DIPENDENTE = 5;

// June 2024: employee 5 hired on Monday 10 June; the payslip's CIG rows name events 1 to 4 of
// position 1.
class EventiAntecedenti : public FixturePaghe {
  protected:
    // The base fixture's setup runs before the two archives are created under the company folder.
    // No event is added here, so each test sees just the ones it writes itself.
    void SetUp() override {
        FixturePaghe::SetUp();
        creaArchivio("evcig", "/usr/pag/0001/evcig");
        creaArchivio("evcigbs", "/usr/pag/0001/evcigbs");
        azienda = CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati();
        dipendente = CostruttoreRecord("dip")
                         .testo("DIP_TIPO", "A")
                         .intero("DIP_NUMERO", DIPENDENTE)
                         .data("DIP_DATA_ASSUNZIONE", 2024, 6, 10)
                         .dati();
        // The qualified call is needed because the string member busta hides the inherited builder
        // of the same name.
        busta = FixturePaghe::busta(2024, DIPENDENTE, 6, 'B').dati();
    }
    // Writes the two records that make up one event: its period in evcig and the payslip's row in
    // evcigbs, joined by the event number. The defaulted row type is what lets a test add a row
    // that must not count as an event.
    void evento(int numero, int32_t primo, int32_t ultimo, int tipoRiga = 1) {
        CostruttoreRecord e("evcig");
        e.intero("EC_ANNO", 2024).intero("EC_MESE", 6).intero("EC_POSIZIONE", 1);
        e.intero("EC_EVENTO", numero);
        pds::setData(e.record().dati(), pds::evcig::EC_PERIODO_INIZIO, primo);
        pds::setData(e.record().dati(), pds::evcig::EC_PERIODO_FINE, ultimo);
        aggiungiRecord("/usr/pag/0001/evcig", e.dati());
        CostruttoreRecord r("evcigbs");
        // The row is tied to the payslip by its key: the letter A, then bytes 1 to 9 of the
        // payslip record. The payslip must therefore be built before this runs.
        r.byte(0, "A" + busta.substr(1, 9));
        r.intero("EB_TIPO_CIG", tipoRiga).intero("EB_PROGRESSIVO", numero);
        r.intero("EB_EVENTO", numero);
        aggiungiRecord("/usr/pag/0001/evcigbs", r.dati());
    }
    // With hiring on 10 June, events 1 and 3 qualify. Event 2 shows that the end must come
    // strictly before the hiring day, and event 4 that row type 99 is skipped although its period
    // ended on 10 May.
    void eventiDelMese() {
        evento(1, giorno(2024, 5, 27), giorno(2024, 6, 1));      // ends on a Saturday
        evento(2, giorno(2024, 6, 3), giorno(2024, 6, 10));      // ends on the hiring day
        evento(3, giorno(2024, 6, 4), giorno(2024, 6, 9));       // ends the Sunday before
        evento(4, giorno(2024, 5, 1), giorno(2024, 5, 10), 99);  // not an event row
    }

    std::string azienda, dipendente, busta;
};

TEST_F(EventiAntecedenti, SoloGliEventiFinitiPrimaDellAssunzione) {
    eventiDelMese();
    std::vector<PeriodoEventoCig> eventi;
    // The result is a yes or no, not a count: two events are found and it is still 1.
    EXPECT_EQ(
        fnEventiCigAntecedentiAssunzione(azienda.data(), dipendente.data(), busta.data(), &eventi),
        1);
    ASSERT_EQ(eventi.size(), 2u);
    EXPECT_EQ(eventi[0].primoGiorno, giorno(2024, 5, 27));
    EXPECT_EQ(eventi[0].ultimoGiorno, giorno(2024, 6, 1));
    EXPECT_EQ(eventi[1].ultimoGiorno, giorno(2024, 6, 9));
    // The list is optional; with a null pointer the same answer comes back alone.
    EXPECT_EQ(
        fnEventiCigAntecedentiAssunzione(azienda.data(), dipendente.data(), busta.data(), nullptr),
        1);
}

TEST_F(EventiAntecedenti, NessunEventoQualificato) {
    evento(2, giorno(2024, 6, 3), giorno(2024, 6, 10));
    std::vector<PeriodoEventoCig> eventi;
    EXPECT_EQ(
        fnEventiCigAntecedentiAssunzione(azienda.data(), dipendente.data(), busta.data(), &eventi),
        0);
    EXPECT_TRUE(eventi.empty());
}

// Clearing starts on an event's first day and runs to the Saturday of the week holding its last
// day, weeks starting on Sunday. Event 1 ends on Saturday 1 June and stops there; event 3 ends on
// Sunday 9 June, so it clears 4 to 15 June. 3 June belongs to event 2 alone and 5 May to event 4
// alone, so both keep their state.
TEST_F(EventiAntecedenti, GiorniSbiancatiFinoAlSabato) {
    eventiDelMese();
    const std::string par = parametri(2024, 6);
    std::vector<RigaEvento> righe(RIGHE_FINESTRA);
    // Every row starts as not in force, so a cleared day can be told from an untouched one.
    for (RigaEvento& r : righe)
        r.stato = GIORNO_NON_IN_FORZA;
    sbSbiancaGiorniEventiAntecedenti(righe.data(), par.data(), azienda.data(), dipendente.data(),
                                     busta.data());
    struct Caso {
        int mese, giorno;
        char stato;
    };
    const Caso casi[] = {
        {5, 26, GIORNO_NON_IN_FORZA}, {5, 27, GIORNO_LIBERO},       {6, 1, GIORNO_LIBERO},
        {6, 2, GIORNO_NON_IN_FORZA},  {6, 3, GIORNO_NON_IN_FORZA},  {6, 4, GIORNO_LIBERO},
        {6, 15, GIORNO_LIBERO},       {6, 16, GIORNO_NON_IN_FORZA}, {5, 5, GIORNO_NON_IN_FORZA},
    };
    for (const Caso& c : casi) {
        const int k = fnIndiceGiornoFinestra(par.data(), giorno(2024, c.mese, c.giorno));
        EXPECT_EQ(righe[static_cast<std::size_t>(k)].stato, c.stato) << c.mese << "/" << c.giorno;
    }
}

// Company 2 gets a folder but no evcig archive. The failed opening is reported through the prompt
// and also returns 1, the same value as a found event.
TEST_F(EventiAntecedenti, EvcigNonApribile) {
    std::string altra =
        CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 2).dati();
    radice.cartellaDati("/usr/pag/0002");
    ASSERT_EQ(fnCambiaCartellaAzienda(2, "pag"), 0);
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "Errore <2> in apertura archivio: evcig");
    EXPECT_EQ(
        fnEventiCigAntecedentiAssunzione(altra.data(), dipendente.data(), busta.data(), nullptr),
        1);
}

}  // namespace
}  // namespace kal::filing
