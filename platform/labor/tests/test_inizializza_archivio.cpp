// The service that makes sure a shared archive exists, copying it from its empty template.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/file.hpp"
#include "platform/descriptors/lav/lavinps.hpp"
#include "platform/descriptors/modelli.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc5.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using kal::labor::svc5::fnInizializzaArchivioW32;

TEST(InizializzaArchivio, DalModelloSoloQuandoManca) {
    kal::testing::RadiceTemporanea radice;
    radice.cartellaDati("/usr/lav/base");
    kal::testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    // Without its template the archive cannot be made: the service says so and answers 1.
    prompt.atteso(kal::base::GenereMessaggio::Errore,
                  "Impossibile creare l'archivio /usr/lav/base/lavinps");
    EXPECT_EQ(fnInizializzaArchivioW32("lavinps", "/usr/lav/base/idx", "/usr/lav/base", 0), 1);
    EXPECT_TRUE(prompt.esaurito());
    ASSERT_EQ(kal::pds::generaModello(kal::env::radiceDati(), kal::pds::lavinps::tracciato), 0);
    EXPECT_EQ(fnInizializzaArchivioW32("lavinps", "/usr/lav/base/idx", "/usr/lav/base", 0), 0);
    std::vector<char> r(static_cast<std::size_t>(kal::pds::lavinps::tracciato.lunghezza), 'A');
    {
        kal::isam::ArchivioAperto archivio("/usr/lav/base/lavinps", 'u', 'm');
        ASSERT_TRUE(archivio) << "the empty archive, from its template";
        ASSERT_EQ(archivio.aggiungi(r), 0);
    }
    // An archive that is there is kept as it is.
    EXPECT_EQ(fnInizializzaArchivioW32("lavinps", "/usr/lav/base/idx", "/usr/lav/base", 0), 0);
    kal::isam::ArchivioAperto dopo("/usr/lav/base/lavinps", 'r', 'm');
    std::vector<char> letto(r.size());
    EXPECT_EQ(dopo.leggiPrimo(letto), 0) << "its record is still there";
}

}  // namespace
