/*
 * Drives the message routines against a replaceable message service and checks both the Messaggio
 * that each one builds and the value it hands back. The registered service is shared state held as
 * a plain pointer, so a test that installs one has to clear it before the object goes. Copione
 * does this in its constructor and destructor, while the Spia test does it by hand. The last test
 * runs with no service and reads what the console fallback writes to stderr.
 */
#include "platform/base/messaggi.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"

using namespace kal::base;

namespace {

// A scripted service local to this file: it knows, in order, the messages the test expects and
// the answer to each, and fails on any other message.
class Copione : public ServizioMessaggi {
  public:
    struct Battuta {
        GenereMessaggio genere;
        int stile, codice;
        std::string testo;
        int risposta;
    };
    explicit Copione(std::deque<Battuta> battute) : battute_(std::move(battute)) {
        impostaServizioMessaggi(this);
    }
    ~Copione() override {
        impostaServizioMessaggi(nullptr);
        for (const Battuta& b : battute_)
            ADD_FAILURE() << "messaggio mai mostrato: " << b.testo;
    }
    int mostra(const Messaggio& m) override {
        // An unexpected message is answered -1, a value that no script in these tests uses.
        if (battute_.empty()) {
            ADD_FAILURE() << "messaggio inatteso: " << m.testo;
            return -1;
        }
        Battuta b = battute_.front();
        battute_.pop_front();
        EXPECT_EQ(m.genere, b.genere) << m.testo;
        EXPECT_EQ(m.stile, b.stile) << m.testo;
        EXPECT_EQ(m.codice, b.codice) << m.testo;
        EXPECT_EQ(m.testo, b.testo);
        return b.risposta;
    }

  private:
    std::deque<Battuta> battute_;
};

using G = GenereMessaggio;

TEST(Messaggi, EachRoutineShowsItsKindOfMessage) {
    // The notices are answered 7, which no check below expects, so a returned 0 cannot be the
    // service's answer passed through.
    Copione copione({
        {G::Errore, 0, 99, "Errore <2> in apertura archivio: buste", 0},
        {G::Avviso, 12, 0, "Busta registrata", 7},
        {G::Avviso, 4, 0, "Elaborazione terminata", 7},
        {G::Avviso, 256, 0, " Non e' stata inserita la personalizzazione", 7},
        {G::Stato, 0, 0, "Calcolo dipendenti ...", 7},
    });
    EXPECT_EQ(errdisp(99, "Errore <2> in apertura archivio: buste"), 0);
    EXPECT_EQ(KalMessaggio(3, 12, 0, 12, "Busta registrata"), 0) << "a notice has no answer";
    EXPECT_EQ(KalMessaggio(0, 0, 0, 4, "Elaborazione terminata"), 0);
    // The style is the fourth argument, 256; the 8 and the 17 show up in none of the fields that
    // the script compares.
    EXPECT_EQ(MessDisp(0, 8, 17, 256, 0, " Non e' stata inserita la personalizzazione"), 0);
    EXPECT_EQ(KalStato("Calcolo dipendenti ...", 0), 0);
}

TEST(Messaggi, QuestionStylesGiveTheAnswer) {
    for (int stile : {72, 76, 136, 140}) {
        // Each style gets a fresh script that answers 0 and then 1, so both answers are seen to
        // reach the caller unchanged.
        Copione copione({
            {G::Domanda, stile, 0, "Si vuole proseguire?", 0},
            {G::Domanda, stile, 0, "Si vuole proseguire?", 1},
        });
        EXPECT_EQ(KalMessaggio(7, 16, 0, stile, "Si vuole proseguire?"), 0) << stile;
        EXPECT_EQ(KalMessaggio(7, 16, 0, stile, "Si vuole proseguire?"), 1) << stile;
    }
}

TEST(Messaggi, DiagnosticBoxesOnlyWhenTheSettingAsksForThem) {
    kal::env::impostaImpostazione("KAL", "");
    {
        // With an empty script any message is a failure, which is how silence is tested.
        Copione nessuno({});
        EXPECT_EQ(DispErr("Totale Fondo negativo"), 0);
    }
    kal::env::impostaImpostazione("KAL", "KAL");
    {
        Copione copione({{G::Diagnostica, 0, 0, "Totale Fondo negativo", 0}});
        DispErr("Totale Fondo negativo");
    }
    kal::env::ricaricaImpostazioni();
}

TEST(Messaggi, ARecordFailureShowsTheOperationTheLabelAndTheError) {
    struct Spia : ServizioMessaggi {
        Messaggio visto;
        int mostra(const Messaggio& m) override {
            visto = m;
            return 0;
        }
    } spia;
    impostaServizioMessaggi(&spia);
    // The expected prefix takes the error number current at this moment, since earlier tests in
    // the same process may have left any value there.
    std::string errore = "Errore <" + std::to_string(kal::isam::get_iserrno()) + "> in ";
    DisplayErrorMessage(5, "Record Causali", 0);
    EXPECT_EQ(spia.visto.genere, G::Errore);
    EXPECT_EQ(spia.visto.codice, 5);
    // A result of 0 from rfind with position 0 means "starts with"; the text after the line break
    // is left open.
    EXPECT_EQ(spia.visto.testo.rfind(errore + "scrittura: Record Causali\n", 0), 0u)
        << spia.visto.testo;
    DisplayErrorMessage(12, "Record Causali", 0);
    EXPECT_EQ(spia.visto.testo.rfind(errore + "cancellazione: Record Causali\n", 0), 0u)
        << spia.visto.testo;
    impostaServizioMessaggi(nullptr);
}

TEST(Messaggi, WithoutAServiceTheConsoleAnswersYes) {
    impostaServizioMessaggi(nullptr);
    ::testing::internal::CaptureStderr();
    // Byte 0x80 is the euro sign in code page 1252 and must come out as the three UTF-8 bytes E2
    // 82 AC.
    int risposta = KalMessaggio(0, 0, 0, 140, "Sovrascrivere la denuncia? \x80 1.000");
    std::string scritto = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(risposta, 0);
    EXPECT_NE(scritto.find("DOMANDA"), std::string::npos) << scritto;
    EXPECT_NE(scritto.find("\xE2\x82\xAC 1.000"), std::string::npos) << "written in UTF-8";
}

}  // namespace
