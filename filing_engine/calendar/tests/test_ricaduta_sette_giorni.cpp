// The waiting-day items of a sickness relapse: whether the relapse counts as a week of sickness,
// and the sickness period such an item writes with the pay its percentage left to the worker.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "filing_engine/calendar/ricaduta_sette_giorni.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/assenza.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using core::Dec;
using testing::aggiungiRecord;
using testing::creaArchivio;
using testing::dec;
namespace as = pds::assenza;
namespace bu = pds::buste;
namespace cb = pds::cbuste;

constexpr int DIPENDENTE = 5;

// Deletes the first record again and again until no first record can be read, so that the next
// case finds only the statement it adds itself. A failed deletion ends the loop through the
// assertion instead of letting it run on the same record forever.
void svuota(const std::string& percorso) {
    isam::ArchivioAperto a(percorso, 'u', 'm');
    std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    while (a.leggiPrimo(r) == 0)
        ASSERT_EQ(a.cancella(r), 0);
}

// The June 2024 base payslip of a worker whose sickness statement runs from 1 to 4 June 2024.
class RicadutaSetteGiorni : public FixturePaghe {
  protected:
    testing::PromptScriptato prompt;
    std::string b = busta(2024, DIPENDENTE, 6, 'B').decimale("BU_ORE_GIORNALIERE", "8").dati();
    std::string causali = std::string(2048, '\0');
    std::string causa = std::string(static_cast<std::size_t>(pds::causa::tracciato.lunghezza), ' ');

    void SetUp() override {
        FixturePaghe::SetUp();
        creaArchivio("buste", "/usr/pag/0001/buste");
        // The record is widened before the fields below are written, since they are set by
        // position in the buffer.
        b.resize(2048, '\0');
        pds::setTesto(b.data(), bu::BU_MALATTIA, "S");
        // Cost centre 3 and 4 are the same two values that denuncia() writes into the statement's
        // link fields; change them together.
        pds::setIntero(b.data(), bu::BU_CENTRO_COSTO, 3);
        pds::setIntero(b.data(), bu::BU_SOTTOCENTRO_COSTO, 4);
        // The payslip carries its own first ten bytes as the key of its statements, and denuncia()
        // copies the same ten bytes into the statement, so both sides hold an equal key.
        pds::setTesto(b.data(), bu::BU_CHIAVE_BUSTE_M, b.substr(0, 10));
    }

    void denuncia(char ricaduta) {
        std::string d = busta(2024, DIPENDENTE, 6, 'M', 1).dati();
        d.resize(2048, '\0');
        pds::setData(d.data(), as::AS_INIZIO_EVENTO, giorno(2024, 6, 1));
        pds::setData(d.data(), as::AS_FINE_EVENTO, giorno(2024, 6, 4));
        pds::setTesto(d.data(), as::AS_RICADUTA, std::string(1, ricaduta));
        pds::setIntero(d.data(), as::AS_LEGAME_1, 3);
        pds::setIntero(d.data(), as::AS_LEGAME_2, 4);
        std::memcpy(pds::posto(d.data(), as::AS_CHIAVE_COLLEGATA), b.data(), 10);
        aggiungiRecord("/usr/pag/0001/buste", d);
    }

    // Overwrites the one item in slot 0, so each call replaces the item of the case before.
    // Quantity, percentage and amount default to zero because the week test looks at the dates
    // alone.
    void voce(int32_t dal, int32_t al, const char* quantita = "0", const char* percentuale = "0",
              const char* importo = "0") {
        pds::setIntero(causali.data(), cb::CB_CODICE, 900);
        pds::setData(causali.data(), cb::CB_DATA_INIZIO, dal);
        pds::setData(causali.data(), cb::CB_DATA_FINE, al);
        pds::setDec(causali.data(), cb::CB_QUANTITA, dec(quantita));
        pds::setDec(causali.data(), cb::CB_PERCENTUALE, dec(percentuale));
        pds::setDec(causali.data(), cb::CB_IMPORTO, dec(importo));
    }

    int ricaduta(int giorni) {
        return fnRicadutaSetteGiorni(nullptr, nullptr, nullptr, b.data(), giorni, causali.data(),
                                     0);
    }
};

// The statement's days, the item's days and the days given must reach seven. From 1 to 4 June is 4
// days and 6 to 7 June is 2, so 6 fail and one day given makes 7; 20 to 22 June adds 3 and passes
// by itself. The item must also end within thirty days of 4 June: 4 July is day 30 and passes, 5
// July is day 31 and fails. Without dates even 7 given days yield 0.
TEST_F(RicadutaSetteGiorni, SettimanaDiMalattiaEntroTrentaGiorni) {
    struct Caso {
        const char* nome;
        char ricaduta;
        int32_t dal, al;
        int giorni;
        int atteso;
    };
    const Caso casi[] = {
        {"sei giorni", 'R', giorno(2024, 6, 6), giorno(2024, 6, 7), 0, 0},
        {"sei giorni e uno dato", 'R', giorno(2024, 6, 6), giorno(2024, 6, 7), 1, 1},
        {"sette giorni", 'R', giorno(2024, 6, 20), giorno(2024, 6, 22), 0, 1},
        {"fine al trentesimo giorno", 'R', giorno(2024, 7, 2), giorno(2024, 7, 4), 0, 1},
        {"fine al trentunesimo giorno", 'R', giorno(2024, 7, 3), giorno(2024, 7, 5), 0, 0},
        {"non ricaduta", ' ', giorno(2024, 6, 20), giorno(2024, 6, 22), 0, 0},
        {"voce senza date", 'R', 0, 0, 7, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        denuncia(c.ricaduta);
        voce(c.dal, c.al);
        EXPECT_EQ(ricaduta(c.giorni), c.atteso);
        svuota("/usr/pag/0001/buste");
    }
}

TEST_F(RicadutaSetteGiorni, BustaSenzaDenunciaDiMalattia) {
    denuncia('R');
    voce(giorno(2024, 6, 20), giorno(2024, 6, 22));
    // The same dates give 1 in the table above; with the payslip's sickness mark blank the answer
    // is 0 although the statement is in the archive.
    pds::setTesto(b.data(), bu::BU_MALATTIA, " ");
    EXPECT_EQ(ricaduta(0), 0);
}

// The full pay is rebuilt from the paid part, and the loss is the difference: 60 / 2 = 30 a day,
// 30 / 0.60 = 50, so 20 lost; 48 / 8 = 6 an hour, 6 / 0.50 = 12, so 6 lost. The sign of the amount
// does not matter. At 100 % nothing is lost, and a percentage or quantity of zero gives no period,
// so the answer is 0.
TEST_F(RicadutaSetteGiorni, PeriodoConLaPagaPersa) {
    struct Caso {
        char unita;
        const char* quantita;
        const char* percentuale;
        const char* importo;
        int atteso;
        const char* giornaliero;
        const char* orario;
    };
    // 2 days paid 60 at 60 %: 30 a day paid, 20 lost; 8 hours paid 48 at 50 %: 6 an hour lost.
    const Caso casi[] = {
        {'G', "2", "60", "60", 1, "20", "0"}, {'G', "2", "60", "-60", 1, "20", "0"},
        {'H', "8", "50", "48", 1, "0", "6"},  {'G', "2", "100", "60", 0, "0", "0"},
        {'G', "2", "0", "60", 0, "0", "0"},   {'G', "0", "60", "60", 0, "0", "0"},
    };
    // One statement serves all the rows, as only the item and its unit change between them.
    denuncia('R');
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.unita) + " " + c.quantita + " " + c.percentuale);
        voce(giorno(2024, 6, 20), giorno(2024, 6, 22), c.quantita, c.percentuale, c.importo);
        pds::setLettera(causa, pds::causa::CA_UNITA, c.unita);
        PeriodoEventoSettimanale p;
        ASSERT_EQ(fnPeriodoCarenzaRicaduta(nullptr, nullptr, nullptr, b.data(), causali.data(), 0,
                                           causa.data(), &p),
                  c.atteso);
        // The period's fields are checked only when the call answered 1.
        if (c.atteso == 0) continue;
        EXPECT_EQ(p.importo, dec(c.giornaliero));
        EXPECT_EQ(p.importoOrario, dec(c.orario));
        EXPECT_EQ(p.esposizione, c.unita);
        // These are the 8 daily hours set on the base payslip, not the item's quantity, which is 2
        // in the day rows.
        EXPECT_EQ(p.ore, dec("8"));
        EXPECT_EQ(p.tipiBassi, 1u << 14);
        EXPECT_EQ(p.dataInizio, giorno(2024, 6, 20));
        EXPECT_EQ(p.dataFine, giorno(2024, 6, 22));
    }
}

}  // namespace
}  // namespace kal::filing
