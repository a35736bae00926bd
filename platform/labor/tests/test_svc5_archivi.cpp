// Making sure an archive of a shared folder exists: a missing one is made from its template, one
// already there keeps its records, one without a template is told and refused.

#include <gtest/gtest.h>

#include "platform/base/file.hpp"
#include "platform/descriptors/lav/lavinps.hpp"
#include "platform/labor/svc5.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;

bool posizionePresente() {
    toolbox::AISArchivio archivio;
    if (!archivio.OpenTable("/usr/lav/base/lavinps", 1, 1, 0)) return false;
    toolbox::AISRecord r(pds::lavinps::tracciato);
    r.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    r.Campo("IN_TIPO")->ImpostaValore("A");
    r.Campo("IN_DITTA")->ImpostaIntero(1);
    r.Campo("IN_NUMERO")->ImpostaIntero(1);
    return r.Refresh() == 0 && r.Campo("IN_CODICE")->Valore() == "7000123456";
}

TEST(InizializzaArchivio, CreaDalModelloEConservaQuelloCheCE) {
    kal::testing::RadiceTemporanea radice(true);
    kal::testing::PromptScriptato prompt;
    ASSERT_EQ(base::Exists("/usr/lav/base/lavinps.dat"), 0);
    EXPECT_EQ(
        labor::svc5::fnInizializzaArchivioW32("lavinps", "/usr/lav/base/idx", "/usr/lav/base", 0),
        0);
    ASSERT_EQ(base::Exists("/usr/lav/base/lavinps.dat"), 1);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/base/lavinps",
                                           kal::testing::CostruttoreRecord("lavinps")
                                               .testo("IN_TIPO", "A")
                                               .intero("IN_DITTA", 1)
                                               .intero("IN_NUMERO", 1)
                                               .testo("IN_CODICE", "7000123456")
                                               .dati()),
              0);
    // A second call finds the archive and leaves its positions alone.
    EXPECT_EQ(
        labor::svc5::fnInizializzaArchivioW32("lavinps", "/usr/lav/base/idx", "/usr/lav/base", 0),
        0);
    EXPECT_TRUE(posizionePresente());
    // No template of that name: told, and refused.
    prompt.atteso(base::GenereMessaggio::Errore, "Impossibile creare l'archivio");
    EXPECT_EQ(
        labor::svc5::fnInizializzaArchivioW32("nessuno", "/usr/lav/base/idx", "/usr/lav/base", 0),
        -1);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
