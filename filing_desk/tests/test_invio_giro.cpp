// The workers picked in the wizard for a run on one company: the selection file and the registry.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "filing_desk/file/selezione_lavoratori.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/lav/lavdip.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

TEST(SelezioneLavoratori, VociDelFileDiSelezione) {
    testing::RadiceTemporanea radice;
    const std::string file = radice.home() + "/lavoratori.lst";
    std::ofstream(file) << " 12 \r\n\n7\nABC\n70000\n3\n";
    struct Caso {
        int indice;
        int codice;
    };
    // Blanks, line ends and empty lines are not entries; an entry that is not a code gives 0.
    const Caso casi[] = {{0, 12}, {1, 7}, {2, 0}, {3, 0}, {4, 3}, {5, 0}, {-1, 0}};
    for (const auto& c : casi)
        EXPECT_EQ(fnCodiceDipendenteSelezionato(file, c.indice), c.codice) << c.indice;
    EXPECT_EQ(fnCodiceDipendenteSelezionato(radice.home() + "/manca.lst", 0), 0);
    // Read in one pass, the codes stop where the entries asked one by one stop.
    EXPECT_EQ(fnCodiciDipendentiSelezionati(file), (std::vector<int>{12, 7}));
    EXPECT_TRUE(fnCodiciDipendentiSelezionati(radice.home() + "/manca.lst").empty());
}

TEST(SelezioneLavoratori, CodiceFiscaleDalRegistro) {
    prova::assicuraApplicazioneQt();
    testing::RadiceTemporanea radice;
    // Without the registry: nothing.
    EXPECT_FALSE(fnCodiceFiscaleDipendente(1, 5, "Attenzione!!"));
    radice.cartellaDati("/usr/lav/0001");
    testing::creaArchivio("lavdip", "/usr/lav/0001/dip");
    toolbox::AISRecord r(pds::lavdip::tracciato);
    r.Campo("LV_TIPO")->ImpostaValore("A");
    r.Campo("LV_NUMERO")->ImpostaIntero(5);
    r.Campo("LV_ANNO")->ImpostaIntero(0);
    r.Campo("LV_CODICE_LAVORATORE")->ImpostaValore("RSSMRA80A01H501U");
    ASSERT_EQ(testing::aggiungiRecord("/usr/lav/0001/dip", r.Buffer()), 0);
    EXPECT_EQ(fnCodiceFiscaleDipendente(1, 5, "Attenzione!!").value_or(""), "RSSMRA80A01H501U");
    EXPECT_FALSE(fnCodiceFiscaleDipendente(1, 6, "Attenzione!!"));
}

}  // namespace
}  // namespace kal::desk
