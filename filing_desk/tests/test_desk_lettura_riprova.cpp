// The keyed read with Retry/Cancel boxes: the record read, silent failures, Retry repeating the
// failed step, and an unattended service that ends the loop.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "filing_desk/core/lettura_riprova.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

using base::GenereMessaggio;

constexpr const char* FEDSIND = "/usr/lav/base/fedsind";

void creaFedsind() {
    std::filesystem::create_directories(
        std::filesystem::path(env::percorsoReale(FEDSIND)).parent_path());
    toolbox::AISArchivio archivio;
    archivio.DefinisciChiave(false, {{0, 0, 1}, {1, 0, 4}});
    ASSERT_TRUE(archivio.Costruisci(FEDSIND, 200, true));
    std::string r(200, ' ');
    r.replace(0, 5, "ACGIL");
    r.replace(8, 10, "FEDERAZION");
    ASSERT_EQ(testing::aggiungiRecord(FEDSIND, r), 0);
}

int erroreApertura(const std::string& percorso) {
    toolbox::AISArchivio archivio;
    archivio.OpenTable(percorso, 1, 1, 0);
    return archivio.ErroreIsam();
}

TEST(LetturaConRiprova, SilenziosaLeggeOResaIlNumeroDiErrore) {
    testing::RadiceTemporanea radice;
    testing::PromptScriptato prompt;  // nothing may be shown
    creaFedsind();

    std::string buffer = "ACGIL";
    EXPECT_EQ(fnLeggiRecordConRiprova(buffer, FEDSIND, 0, 0), 0);
    ASSERT_EQ(buffer.size(), 200u) << "the whole record, not only the key";
    EXPECT_EQ(buffer.substr(8, 10), "FEDERAZION");

    buffer = "AUIL ";
    EXPECT_EQ(fnLeggiRecordConRiprova(buffer, FEDSIND, 0, 0), isam::ENOREC);
    EXPECT_EQ(buffer, "AUIL ") << "an absent key leaves the buffer";

    const int errore = erroreApertura("/usr/lav/base/assente");
    ASSERT_NE(errore, 0);
    EXPECT_EQ(fnLeggiRecordConRiprova(buffer, "/usr/lav/base/assente", 0, 0), errore);
}

TEST(LetturaConRiprova, RiprovaRipeteIlPassoAnnullaLoChiude) {
    struct Caso {
        const char* nome;
        const char* chiave;
        bool archivio;
        std::vector<int> risposte;  // of the boxes, in order; non-zero = Retry
        const char* testo;
        int esito;  // -1: the open error of the missing archive
    };
    const Caso casi[] = {
        {"apertura annullata",
         "ACGIL",
         false,
         {0},
         "Errore apertura archivio /usr/lav/base/fedsind",
         -1},
        {"apertura riprovata",
         "ACGIL",
         false,
         {1, 1, 0},
         "Errore apertura archivio /usr/lav/base/fedsind",
         -1},
        {"lettura annullata",
         "AUIL ",
         true,
         {0},
         "Errore lettura archivio /usr/lav/base/fedsind",
         isam::ENOREC},
        {"lettura riprovata",
         "AUIL ",
         true,
         {1, 0},
         "Errore lettura archivio /usr/lav/base/fedsind",
         isam::ENOREC},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::RadiceTemporanea radice;
        if (c.archivio) creaFedsind();
        const int atteso = c.esito == -1 ? erroreApertura(FEDSIND) : c.esito;
        testing::PromptScriptato prompt;
        for (int r : c.risposte)
            prompt.atteso(GenereMessaggio::Domanda, c.testo, r);
        std::string buffer = c.chiave;
        EXPECT_EQ(fnLeggiRecordConRiprova(buffer, FEDSIND, 0, 1), atteso);
        EXPECT_TRUE(prompt.esaurito());
        for (const base::Messaggio& m : prompt.mostrati()) {
            EXPECT_EQ(m.stile, STILE_RIPROVA_ANNULLA);
            EXPECT_EQ(m.titolo, "Attenzione!");
        }
    }
}

// A service whose first answer makes the archive appear, as a user who restores it and retries.
class ServizioCheRipristina : public base::ServizioMessaggi {
  public:
    std::function<void()> ripristina;
    int domande = 0;
    int mostra(const base::Messaggio&) override {
        if (domande++ == 0) ripristina();
        return 1;
    }
};

TEST(LetturaConRiprova, RiprovaDopoIlRipristinoLegge) {
    testing::RadiceTemporanea radice;
    ServizioCheRipristina servizio;
    servizio.ripristina = [] { creaFedsind(); };
    base::impostaServizioMessaggi(&servizio);
    std::string buffer = "ACGIL";
    const int esito = fnLeggiRecordConRiprova(buffer, FEDSIND, 0, 1);
    base::impostaServizioMessaggi(nullptr);
    EXPECT_EQ(esito, 0);
    EXPECT_EQ(servizio.domande, 1);
    EXPECT_EQ(buffer.substr(8, 10), "FEDERAZION");
}

// Without a desk the console service answers every question at once: the loop must end.
TEST(LetturaConRiprova, ServizioNonPresidiatoNonRiprova) {
    testing::RadiceTemporanea radice;
    std::string buffer = "ACGIL";
    EXPECT_EQ(fnLeggiRecordConRiprova(buffer, FEDSIND, 0, 1), erroreApertura(FEDSIND));
    creaFedsind();
    buffer = "AUIL ";
    EXPECT_EQ(fnLeggiRecordConRiprova(buffer, FEDSIND, 0, 1), isam::ENOREC);
}

}  // namespace
}  // namespace kal::desk
