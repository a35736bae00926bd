#include <gtest/gtest.h>

#include <utility>
#include <vector>
#include <string>

#include "filing_engine/archives/comune_sede_lavoro.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/descriptors/base/comuni.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;

class ComuneSedeLavoro : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        kal::testing::creaArchivio("comuni", "/usr/base/comuni");
        for (const auto& [codice, nome] : {std::pair{"H501", "ROMA"}, std::pair{"F205", "MILANO"},
                                           std::pair{"L219", "TORINO"}})
            kal::testing::aggiungiRecord("/usr/base/comuni", testing::CostruttoreRecord("comuni")
                                                                 .testo("CO_CODICE", codice)
                                                                 .testo("CO_NOME", nome)
                                                                 .dati());
    }

    // The company's registry record, its place names set by the case.
    using Nomi = std::vector<std::pair<const pds::Campo*, const char*>>;
    void registro(const Nomi& nomi) {
        std::string u(static_cast<std::size_t>(pds::unica::tracciato.lunghezza), ' ');
        pds::setTesto(u.data(), pds::unica::AUTR, "A");
        pds::setIntero(u.data(), pds::unica::AUCODNO, AZIENDA);
        for (const auto& [campo, nome] : nomi) pds::setTesto(u.data(), *campo, nome);
        kal::testing::aggiungiRecord("/usr/base/unica", u);
    }
};

// The town comes from the first place name that is filled: the position's description, the
// registry's seat, then its two addresses in the order its first address line decides.
TEST_F(ComuneSedeLavoro, PrimoNomeCompilatoTraPosizioneESediDellAzienda) {
    namespace au = pds::unica;
    const struct {
        const char* nome;
        const char* descrizionePosizione;
        Nomi nomi;
        const char* atteso;
    } casi[] = {
        {"descrizione della posizione, in minuscolo", "Roma", {}, "H501"},
        {"sede dell'azienda", "", {{&au::AU_COMUNE_SEDE, "MILANO"}, {&au::AU_COMUNE_136, "TORINO"}},
         "F205"},
        {"primo indirizzo compilato: il suo comune prima del secondo", "",
         {{&au::AU_CAMPO_59, "VIA ROMA 1"},
          {&au::AU_COMUNE_136, "TORINO"},
          {&au::AU_COMUNE_234, "MILANO"}},
         "L219"},
        {"primo indirizzo vuoto: il comune del secondo prima", "",
         {{&au::AU_COMUNE_136, "TORINO"}, {&au::AU_COMUNE_234, "MILANO"}}, "F205"},
        {"nome che il registro dei comuni non ha", "", {{&au::AU_COMUNE_SEDE, "ATLANTIDE"}},
         "    "},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        kal::testing::creaArchivio(pds::unica::tracciato, "/usr/base/unica");
        registro(c.nomi);
        const std::string posizione = testing::CostruttoreRecord("inps")
                                          .testo("IN_DESCRIZIONE", c.descrizionePosizione)
                                          .dati();
        char codice[5] = "    ";
        EXPECT_EQ(fnCodiceComuneSedeLavoro(AZIENDA, posizione.data(), codice), 0);
        EXPECT_STREQ(codice, c.atteso);
    }
}

TEST_F(ComuneSedeLavoro, SenzaRegistroDellAziendaFallisce) {
    kal::testing::creaArchivio(pds::unica::tracciato, "/usr/base/unica");
    char codice[5] = "    ";
    EXPECT_EQ(fnCodiceComuneSedeLavoro(AZIENDA, nullptr, codice), 1);
    EXPECT_STREQ(codice, "    ");
}

}  // namespace
}  // namespace kal::filing
