// Accounts and master data kept in step through the accounting services (a fake of the outside
// library): the initialisation with and without opening, one subject, the failures recorded with
// the services' message.

#include <gtest/gtest.h>

#include <cstring>

#include "archive_objects/base/servizi_contabili.hpp"
#include "archive_objects/clienti_fornitori/anagrafiche_cli_for.hpp"
#include "archive_objects/clienti_fornitori/cli_for.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

struct Servizi {
    int32_t rispostaInit = 1, rispostaApri = 0, rispostaSync = 0;
    std::vector<std::string> chiamate;
    ServiziContabili servizi() {
        ServiziContabili s;
        s.WfnInitSyncCF = [this](int32_t a, int32_t c, int32_t, char* m) {
            chiamate.push_back("init " + std::to_string(a) + " " + std::to_string(c));
            if (rispostaInit < 0) std::memcpy(m, "Archivi contabili non disponibili", 33);
            return rispostaInit;
        };
        s.WfnOpenArcSyncCF = [this](int32_t, int32_t, char* m) {
            chiamate.push_back("apri");
            if (rispostaApri < 0) std::memcpy(m, "Apertura non riuscita", 21);
            return rispostaApri;
        };
        s.WfnSyncAnagraficaCF = [this](int32_t a, int32_t c, int32_t t, int32_t f, int32_t,
                                       int32_t o, char*) {
            chiamate.push_back("sync " + std::to_string(a) + " " + std::to_string(c) + " " +
                               std::to_string(t) + " " + std::to_string(f) + " " +
                               std::to_string(o));
            return rispostaSync;
        };
        s.WCloseArcSyncCF = [this] { chiamate.push_back("chiudi"); };
        s.WfnSyncAnagrafica_CFAna_Ape = [this](int32_t, int32_t c, int32_t, int32_t, int32_t,
                                               int32_t, char*) {
            chiamate.push_back("sync anagrafica " + std::to_string(c));
            return 0;
        };
        return s;
    }
};

TEST(SincronizzazioneClientiFornitori, InizializzazioneESoggetti) {
    testing::RadiceTemporanea radice;
    Servizi finti;
    impostaServiziContabili(finti.servizi());
    cUniBusCliFor c;
    c.ImpostaCodiceAzienda(12);
    c.ImpostaTipoArchivio(1);

    finti.rispostaInit = 0;
    EXPECT_EQ(c.InitSyncCF(), 0);
    finti.rispostaInit = 1;
    EXPECT_EQ(c.InitSyncCF(false), 1);
    EXPECT_EQ(finti.chiamate, (std::vector<std::string>{"init 12 0", "init 12 0"}));
    EXPECT_EQ(c.InitSyncCF(true, 3), 1);
    EXPECT_EQ(finti.chiamate.back(), "apri");
    EXPECT_EQ(c.SyncAnaCF(27, 1), 0);
    EXPECT_EQ(finti.chiamate.back(), "sync 12 27 1 1 0");
    c.CloseArcSyncCF();
    EXPECT_EQ(finti.chiamate.back(), "chiudi");
    EXPECT_EQ(c.Error()->ErrorCount(), 0);

    // The opening fails inside the initialisation: the opening records it, the initialisation
    // only traces itself.
    finti.rispostaApri = -1;
    EXPECT_EQ(c.InitSyncCF(), -1);
    ASSERT_EQ(c.Error()->ErrorCount(), 1);
    EXPECT_EQ(c.Error()->Voci()[0].membro, "KalArchiveObjects.cUniBusCliFor.OpenArcSyncCF()");
    EXPECT_EQ(c.Error()->Voci()[0].codice, ERR_ARCHIVIO);
    EXPECT_EQ(c.Error()->Trace(),
              std::vector<std::string>{"KalArchiveObjects.cUniBusCliFor.InitSyncCF()"});
    // The initialisation refused: number 1001, the services' message, its own code.
    finti.rispostaInit = -3;
    c.Error()->Clear();
    EXPECT_EQ(c.InitSyncCF(), -1);
    ASSERT_EQ(c.Error()->ErrorCount(), 1);
    EXPECT_EQ(c.Error()->Voci()[0].numero, 1001);
    EXPECT_EQ(c.Error()->Voci()[0].codice, ERR_SINCRONIZZAZIONE);
    EXPECT_EQ(c.Error()->Voci()[0].descrizione.substr(0, 33), "Archivi contabili non disponibili");
    finti.rispostaSync = -2;
    EXPECT_EQ(c.SyncAnaCF(27, 1, false), -2);
    EXPECT_EQ(finti.chiamate.back(), "sync 12 27 1 0 0");

    // The master data drive the accounts through their own entry points.
    cUniBusCFANA a;
    a.ImpostaCodiceAzienda(12);
    EXPECT_EQ(a.SyncAnaCF(5, 1), 0);
    EXPECT_EQ(finti.chiamate.back(), "sync anagrafica 5");
    // An entry point the services lack: a trapped failure, 0.
    EXPECT_EQ(a.OpenArcSyncCF(), 0);
    ASSERT_EQ(a.Error()->ErrorCount(), 1);
    EXPECT_EQ(a.Error()->Voci()[0].membro, "KalArchiveObjects.cUniBusCFANA.OpenArcSyncCF()");
    impostaServiziContabili({});
}

}  // namespace
}  // namespace kal::archivi
