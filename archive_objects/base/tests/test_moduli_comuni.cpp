// The shared procedures and view adapters of the archive environment.

#include <gtest/gtest.h>

#include "archive_objects/base/moduli_comuni.hpp"
#include "archive_objects/base/vista.hpp"
#include "archive_objects/base/viste_adattatori.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

TEST(ModuliComuni, TestoFinoAlNulEApplicazioneAttiva) {
    // The explicit length of 11 carries the NUL and the text after it into the string; built from
    // the literal alone, it would end at the NUL and the cut would not be tested.
    EXPECT_EQ(fnTagliaAlNul(std::string("CNT  \0resto", 11)), "CNT");
    // A buffer filled to its end holds no NUL: its whole text, without trailing blanks.
    EXPECT_EQ(fnTagliaAlNul("PAR   "), "PAR");
    EXPECT_EQ(fnTagliaAlNul(""), "");
    testing::RadiceTemporanea radice;
    EXPECT_EQ(fnApplicazioneAttiva(), "");
    env::impostaImpostazione("ApplicazioneAttiva", "ADV ");
    EXPECT_EQ(fnApplicazioneAttiva(), "ADV");
}

TEST(ModuliComuni, AdattatoriDelleViste) {
    testing::RadiceTemporanea radice;
    std::string nomeVisto, percorsoVisto;
    // Starts at a value the adapter is not given, so the 0 found later must come from the call:
    // the key of -1 reaches the service as 0.
    int chiaveVista = -5;
    impostaServizioVista([&](const std::string& nome, std::string& buffer,
                             const std::string& percorso, int chiave, const ImpostazioneVista&) {
        nomeVisto = nome;
        percorsoVisto = percorso;
        chiaveVista = chiave;
        buffer.replace(0, 3, "ABC");
        return 0;
    });
    cUniVistaExt v;
    v.ImpostaError(std::make_shared<cError>());
    v.ImpostaTipoVistaExt(2);
    v.ImpostaBuffer("X");
    v.ImpostaKeyArc(-1);
    EXPECT_EQ(v.Vista(), 0);
    EXPECT_EQ(nomeVisto, "UniTCCV3");
    EXPECT_EQ(percorsoVisto, radice.dati() + "/Base/UniTCC");
    EXPECT_EQ(chiaveVista, 0);
    EXPECT_EQ(v.Buffer().substr(0, 3), "ABC");
    {
        testing::PromptScriptato prompt;
        // The warning must be scripted before Vista is called. `esaurito` then confirms that it
        // was really shown, besides the result of 1.
        prompt.atteso(base::GenereMessaggio::Avviso, "Lista richiesta non implementata.");
        v.ImpostaTipoVistaExt(3);
        EXPECT_EQ(v.Vista(), 1);
        EXPECT_TRUE(prompt.esaurito());
    }
    // The service outlives the call that sets it and its lambda refers to locals of this test, so
    // it is removed before they go away.
    impostaServizioVista({});

    CVistaMultiRec m;
    m.ImpostaNomeVistaVMR("unicscv2");
    EXPECT_EQ(m.NomeVistaVMR(), "UNICSCV2");
    std::vector<std::string> riga(6);
    // The first text of the record picks the cell and the third fills it: "x" goes to cell 1, "W"
    // to 3, "A" to 5. With a last argument of false the row stays unchanged, so "ALTRO" does not
    // replace "AGENTE".
    m.AfterRecordRead("t", riga, {"x", "y", "BANCA", "z"}, true);
    EXPECT_EQ(riga[1], "BANCA");
    m.AfterRecordRead("t", riga, {"W", "y", "WEB"}, true);
    m.AfterRecordRead("t", riga, {"A", "y", "AGENTE"}, true);
    EXPECT_EQ(riga[3], "WEB");
    EXPECT_EQ(riga[5], "AGENTE");
    m.AfterRecordRead("t", riga, {"A", "y", "ALTRO"}, false);
    EXPECT_EQ(riga[5], "AGENTE");
    EXPECT_EQ(m.OnRecordRead(riga), 1);
}

}  // namespace
}  // namespace kal::archivi
