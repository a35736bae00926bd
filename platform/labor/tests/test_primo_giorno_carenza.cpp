// Whether the first waiting day of a sickness goes unpaid: the agreement's indemnity record of
// table 3 says so, for a sickness that has waiting days.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/primo_giorno_carenza.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::labor::malattia {
namespace {

namespace pm = pds::prospetto_malattia;
namespace tc = pds::tabco;

constexpr int TABELLA = 3;

void indennita(int tabella, char primoGiornoNonPagato) {
    std::string c(2048, ' ');
    pds::setLettera(c, tc::TC_TIPO, '3');
    pds::setIntero(c, tc::TC_CONTRATTO_NUMERO, tabella);
    pds::setLettera(c, tc::TC_LIVELLO, 'I');
    pds::setLettera(c, tc::TC_CARENZA_PRIMO_GIORNO_NON_PAGATO, primoGiornoNonPagato);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);
}

TEST(PrimoGiornoCarenza, LoDiceLaTabellaPerUnaMalattiaConCarenza) {
    testing::RadiceTemporanea radice;
    char prospetto[2048];
    std::memset(prospetto, 0, sizeof prospetto);
    // No table archive: the question cannot be answered.
    pds::setLettera(prospetto, pm::PM_TIPO_EVENTO, '1');
    EXPECT_EQ(fnTestPrimoGiornoCarenzaNonRetribuitoW32(1, prospetto, TABELLA), -1);
    EXPECT_EQ(isam::get_iserrno(), 2);

    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    indennita(TABELLA, 'S');
    indennita(4, ' ');
    struct Caso {
        const char* nome;
        int tabella;
        char tipo, ricaduta, integrazione;
        int esito;
    };
    const Caso casi[] = {
        {"malattia", TABELLA, '1', ' ', 'S', 1},
        {"altro genere di malattia", TABELLA, '4', ' ', ' ', 1},
        {"tabella che paga il primo giorno", 4, '1', ' ', 'S', 0},
        {"tabella assente", 9, '1', ' ', 'S', 0},
        {"senza tabella", 0, '1', ' ', 'S', 0},
        // A relapse, an event without waiting days and a maternity have no first waiting day.
        {"ricaduta", TABELLA, '1', 'R', 'S', 0},
        {"senza carenza", TABELLA, '1', ' ', 'N', 0},
        {"maternita", TABELLA, '2', ' ', 'S', 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setLettera(prospetto, pm::PM_TIPO_EVENTO, c.tipo);
        pds::setLettera(prospetto, pm::PM_RICADUTA, c.ricaduta);
        pds::setLettera(prospetto, pm::PM_INTEGRAZIONE, c.integrazione);
        EXPECT_EQ(fnTestPrimoGiornoCarenzaNonRetribuitoW32(1, prospetto, c.tabella), c.esito);
    }
}

}  // namespace
}  // namespace kal::labor::malattia
