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
#include "platform/descriptors/pag/causa.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using core::Dec;
using testing::aggiungiRecord;
using testing::creaArchivio;

constexpr int DIPENDENTE = 5;

Dec dec(const char* t) {
    return *Dec::daTesto(t);
}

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
        b.resize(2048, '\0');
        b[119] = 'S';
        core::salvaInt16(b.data() + 112, 3);
        core::salvaInt16(b.data() + 114, 4);
        std::memcpy(b.data() + 1910, b.data(), 10);
    }

    void denuncia(char ricaduta) {
        std::string d = busta(2024, DIPENDENTE, 6, 'M', 1).dati();
        d.resize(2048, '\0');
        core::salvaInt32(d.data() + 23, giorno(2024, 6, 1));
        core::salvaInt32(d.data() + 27, giorno(2024, 6, 4));
        d[40] = ricaduta;
        core::salvaInt16(d.data() + 10, 3);
        core::salvaInt16(d.data() + 12, 4);
        std::memcpy(d.data() + 58, b.data(), 10);
        aggiungiRecord("/usr/pag/0001/buste", d);
    }

    void voce(int32_t dal, int32_t al, const char* quantita = "0", const char* percentuale = "0",
              const char* importo = "0") {
        core::salvaInt16(causali.data() + 10, 900);
        core::salvaInt32(causali.data() + 1709, dal);
        core::salvaInt32(causali.data() + 1869, al);
        dec(quantita).salva(causali.data() + 130, 7);
        dec(percentuale).salva(causali.data() + 410, 7);
        dec(importo).salva(causali.data() + 970, 7);
    }

    int ricaduta(int giorni) {
        return fnRicadutaSetteGiorni(nullptr, nullptr, nullptr, b.data(), giorni, causali.data(),
                                     0);
    }
};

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
    b[119] = ' ';
    EXPECT_EQ(ricaduta(0), 0);
}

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
    denuncia('R');
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.unita) + " " + c.quantita + " " + c.percentuale);
        voce(giorno(2024, 6, 20), giorno(2024, 6, 22), c.quantita, c.percentuale, c.importo);
        causa[pds::causa::CA_UNITA.offset] = c.unita;
        PeriodoEventoSettimanale p;
        ASSERT_EQ(fnPeriodoCarenzaRicaduta(nullptr, nullptr, nullptr, b.data(), causali.data(), 0,
                                           causa.data(), &p),
                  c.atteso);
        if (c.atteso == 0) continue;
        EXPECT_EQ(p.importo, dec(c.giornaliero));
        EXPECT_EQ(p.importoOrario, dec(c.orario));
        EXPECT_EQ(p.esposizione, c.unita);
        EXPECT_EQ(p.ore, dec("8"));
        EXPECT_EQ(p.tipiBassi, 1u << 14);
        EXPECT_EQ(p.posizioneInizio, 1709);
        EXPECT_EQ(p.posizioneFine, 1869);
    }
}

}  // namespace
}  // namespace kal::filing
