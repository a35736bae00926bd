// The optional messages on a fixture "MsgOpz": work-area texts, the read of one message for the
// user signed in (a fake of the shell utilities), the archive left as found, filters per key
// part and item keys.

#include <gtest/gtest.h>

#include <filesystem>

#include "archive_objects/base/oggetti_esterni.hpp"
#include "archive_objects/tabelle_generali/messaggi_opzionali.hpp"
#include "platform/descriptors/uniarc01/tabelle_generali.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

struct UtenteDodici : ShellUtilita {
    int32_t UtenteCorrente() override { return 12; }
};

class MessaggiOpzionali : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string percorso = radice.dati() + "/Base/MsgOpz";
        std::filesystem::create_directories(env::percorsoReale(radice.dati() + "/Base"));
        const auto& t = pds::uniarc01::messaggi_opzionali::tracciato;
        const auto chiavi = pds::descrizioniChiavi(t);
        ASSERT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                                  static_cast<int>(chiavi.size()), 0),
                  0);
        cUniBusMsgOpz m;
        ASSERT_GE(m.OpenArchivio(3, 1, 0), 0);
        struct Riga {
            int32_t lavoro;
            const char* utente;
            int32_t codice;
            const char* descrizione;
        };
        for (const Riga& r : {Riga{2, "12", 100, "Registrazione senza contropartita"},
                              Riga{2, "12", 101, "Data di competenza diversa"},
                              Riga{8, "5", 3, "Movimento non riconciliato"}}) {
            m.SetDefault(true);
            m.SetKey0(r.lavoro, r.utente, r.codice);
            m.ImpostaFldDescrizione(r.descrizione);
            ASSERT_EQ(m.Save(2), 0);
        }
        impostaCreaShellUtilita([] { return std::make_unique<UtenteDodici>(); });
    }
    void TearDown() override { impostaCreaShellUtilita({}); }
    testing::RadiceTemporanea radice;
};

TEST_F(MessaggiOpzionali, AreeLettureEFiltri) {
    cUniBusMsgOpz m;
    EXPECT_EQ(m.GetNomeArchivio(), "MsgOpz");
    EXPECT_EQ(m.GetPathArchivio(true), radice.dati() + "/Base/Idx/MsgOpz");
    for (int32_t v : {3, 5, 9, -1}) {
        int32_t lavoro = v;
        EXPECT_EQ(m.GetDescrizioneLavoro(lavoro), "") << v;
    }
    int32_t lavoro = 7;
    EXPECT_EQ(m.GetDescrizioneLavoro(lavoro), "Documenti (Parcellazione)");
    m.ImpostaFldLavoro(8);
    lavoro = 0;
    EXPECT_EQ(m.GetDescrizioneLavoro(lavoro), "Riconciliazione bancaria");
    EXPECT_EQ(lavoro, 8);

    // The user signed in, 12, finds what "12" finds; the archive opened here is closed again.
    EXPECT_EQ(m.ReadIdMessaggio(2, 101), 0);
    EXPECT_EQ(m.FldDescrizione(), "Data di competenza diversa");
    EXPECT_TRUE(m.IsArchivioClosed());
    EXPECT_EQ(m.ReadIdMessaggio(2, 100, "12"), 0);
    EXPECT_GT(m.ReadIdMessaggio(2, 102), 0);
    EXPECT_TRUE(m.Error()->Trace().empty());
    m.ImpostaOttimizzaCicli(true);
    EXPECT_EQ(m.ReadIdMessaggio(8, 3, "5"), 0);
    EXPECT_FALSE(m.IsArchivioClosed());
    m.CloseArchivio();
    // Open on key 1: left on key 1.
    ASSERT_GE(m.OpenArchivio(1, 1, 1), 0);
    EXPECT_EQ(m.ReadIdMessaggio(2, 100), 0);
    EXPECT_EQ(m.Archivio()->IndexKey(), 1);
    m.CloseArchivio();

    // Each key part on its own: work area 1 user "7" code 3 is past work area 2 user "5".
    m.ImpostaFldLavoro(1);
    m.ImpostaFldUtente("7");
    m.ImpostaFldCodice(3);
    EXPECT_EQ(m.FilterKey0(2, "5", 100), -1);
    EXPECT_EQ(m.GetItemKey(15), "K|15");
    EXPECT_EQ(m.GetItemKey(), "K|3");
    EXPECT_EQ(m.IsValid(4), 0);

    // The messages of work area 2 for user 12, loaded with the filter.
    ASSERT_GE(m.OpenArchivio(1, 1, 0), 0);
    m.SetKey0(2, "12", 0);
    m.SetKey0(2, "12", cUniEnv01::MAX_LONG, true);
    EXPECT_EQ(m.Load("", true, true), 0);
    std::vector<std::string> chiavi;
    for (const auto& i : *m.Items())
        chiavi.push_back(i->Key());
    EXPECT_EQ(chiavi, (std::vector<std::string>{"K|100", "K|101"}));
    m.Items()->Clear();
    EXPECT_EQ(m.LoadItems(), 1);
    EXPECT_EQ(m.Error()->ErrorCount(), 0);
}

}  // namespace
}  // namespace kal::archivi
