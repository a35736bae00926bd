// The EMENS check of the selected companies and the list of the valid ones.
#include "filing_desk/core/controllo_emens.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "filing_desk/core/lista_ditte.hpp"
#include "filing_desk/tests/motore_finto.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/casi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

// Gives each test its own temporary root, fake engine, message log and options record set to March
// 2024. Tests write the company list with sorgente, set TMPSESS and then call the check.
class ControlloEmens : public ::testing::Test {
  protected:
    void SetUp() override {
        cartella = radice.home();
        opzioni.Campo("TMPANNO")->ImpostaIntero(2024);
        opzioni.Campo("TMPMESE")->ImpostaIntero(3);
        // One company of the register has a name; the others are described by their code.
        ASSERT_TRUE(prova::creaRegistroDitte({{2, "ROSSI SRL"}}));
    }

    // Replaces the whole list on each call. The temporary stream is closed at the end of the
    // statement, so the content is on disk before the check reads it.
    void sorgente(const std::string& righe) {
        std::ofstream(env::percorsoReale(cartella + "/lavmenteA_Uni")) << righe;
    }

    // Declared first, so it is destroyed last and the temporary root outlives the other members.
    testing::RadiceTemporanea radice;
    prova::MotoreFinto motore;
    prova::LogRegistrato log;
    std::string cartella;
    toolbox::AISRecord opzioni{pds::lavmente::tracciato};
};

// emens maps a company to the engine's answer: in these cases 1 and -1 both reject it, while a
// company not in the map passes. esaminate is the exact order of the companies asked about, and
// valide the exact bytes of the output list.
struct CasoEmens {
    const char* nome;
    std::string lista;
    int32_t numeroDitte;
    std::map<int32_t, int32_t> emens;
    bool mostraRifiuti;
    std::vector<int32_t> esaminate;
    std::string valide;
    int32_t numeroValide;
    size_t messaggi;
    bool risposta;
};

using testing::PrintTo;

class CasiEmens : public ControlloEmens, public ::testing::WithParamInterface<CasoEmens> {};

TEST_P(CasiEmens, ListaValideEMessaggi) {
    const CasoEmens& c = GetParam();
    opzioni.Campo("TMPSESS")->ImpostaValore("C");
    sorgente(c.lista);
    motore.emensPerDitta = c.emens;
    // Starts at -1 so that an expected 0 proves the function wrote the count.
    int32_t valide = -1;
    const bool risposta =
        fnControllaDitteDenunciaEmens(cartella, "lavmenteA_Uni_V", "lavmenteA_Uni", c.numeroDitte,
                                      valide, opzioni, c.mostraRifiuti);
    EXPECT_EQ(risposta, c.risposta);
    EXPECT_EQ(valide, c.numeroValide);
    EXPECT_EQ(motore.dittaEmens, c.esaminate);
    // The input lines end in \n but the output lines must end in \r\n; when every company is
    // rejected the file is empty.
    EXPECT_EQ(prova::contenutoFile(env::percorsoReale(cartella + "/lavmenteA_Uni_V")), c.valide);
    // An empty log is not shown.
    if (c.mostraRifiuti && c.messaggi > 0) {
        // All rejections arrive in a single showing of the log, one message per company.
        ASSERT_EQ(log.mostrati.size(), 1u);
        EXPECT_EQ(log.mostrati[0].size(), c.messaggi);
    } else {
        EXPECT_TRUE(log.mostrati.empty());
    }
}

// numeroDitte caps the reading: with 4, 5, 6 and a limit of 2, company 6 is never examined. A zero
// code ends the list early, so 1, 0, 3 examines only 1. One rejection is enough for a false answer
// when messages are on, even if another company is valid; with messages off the same situation
// answers true.
INSTANTIATE_TEST_SUITE_P(
    Casi, CasiEmens,
    ::testing::Values(
        CasoEmens{
            "TutteValide", "1\n2\n3\n", 3, {}, true, {1, 2, 3}, "1\r\n2\r\n3\r\n", 3, 0, true},
        CasoEmens{"SecondoCodiceZeroFerma", "1\n0\n3\n", 3, {}, true, {1}, "1\r\n", 1, 0, true},
        CasoEmens{"TutteRifiutate", "1\n2\n", 2, {{1, 1}, {2, 1}}, true, {1, 2}, "", 0, 2, false},
        CasoEmens{"ArchivioIlleggibileRifiuta",
                  "1\n2\n",
                  2,
                  {{2, -1}},
                  true,
                  {1, 2},
                  "1\r\n",
                  1,
                  1,
                  false},
        CasoEmens{"SenzaMessaggiRifiutaInSilenzio",
                  "1\n2\n",
                  2,
                  {{1, 1}},
                  false,
                  {1, 2},
                  "2\r\n",
                  1,
                  0,
                  true},
        CasoEmens{"SoloLePrimeNDitte", "4\n5\n6\n", 2, {}, true, {4, 5}, "4\r\n5\r\n", 2, 0, true}),
    testing::NomeDelCaso());

TEST_F(ControlloEmens, IlMessaggioNominaAziendaEFaseDellaSessione) {
    struct Caso {
        const char* sessione;
        const char* frase;
    };
    // TMPSESS selects the phrase in the middle of the message; the rest of the text is the same
    // for the three sessions.
    for (const Caso& c : {Caso{"C", "al calcolo"}, Caso{"V", "alla visualizzazione"},
                          Caso{"T", "all'invio telematico"}}) {
        opzioni.Campo("TMPSESS")->ImpostaValore(c.sessione);
        sorgente("2\n7\n");
        motore.emensPerDitta = {{2, 1}, {7, 1}};
        // The log keeps its entries between passes, so without this the size check below would
        // fail on the second one.
        log.mostrati.clear();
        int32_t valide = -1;
        EXPECT_FALSE(fnControllaDitteDenunciaEmens(cartella, "v", "lavmenteA_Uni", 2, valide,
                                                   opzioni, true));
        ASSERT_EQ(log.mostrati.size(), 1u);
        ASSERT_EQ(log.mostrati[0].size(), 2u);
        // The accented letters are single bytes. Each \x escape is followed by a space, because a
        // hexadecimal digit right after it would be read as part of the escape.
        const std::string coda = std::string("\r\nnon \xE8 possibile procedere ") + c.frase +
                                 " della denuncia UNIEMENS in quanto nel mese in elaborazione \xE8 "
                                 "gi\xE0 presente la denuncia EMENS.";
        EXPECT_EQ(log.mostrati[0][0].livello, 2);
        // Codes are padded to four digits. Company 2 is in the register and gets its name; company
        // 7 is not, so its code stands alone with no trailing space.
        EXPECT_EQ(log.mostrati[0][0].testo, "Azienda 0002 ROSSI SRL" + coda) << c.sessione;
        EXPECT_EQ(log.mostrati[0][1].testo, "Azienda 0007" + coda) << c.sessione;
        EXPECT_EQ(motore.dittaEmens.back(), 7);
    }
}

TEST_F(ControlloEmens, AnnoEMeseDelleOpzioniArrivanoAlMotore) {
    opzioni.Campo("TMPSESS")->ImpostaValore("C");
    sorgente("1\n");
    int32_t anno = 0, mese = 0;
    // The lambda has no captures, so it reaches the two locals through static pointers. They are
    // valid only while this test is running.
    static int32_t* a;
    static int32_t* m;
    a = &anno;
    m = &mese;
    motore.routine.fnEsisteEmensW32 = [](int32_t an, int32_t me, int32_t) -> int32_t {
        *a = an;
        *m = me;
        // Zero lets the company through, which is why the answer expected below is true.
        return 0;
    };
    int32_t valide = 0;
    EXPECT_TRUE(
        fnControllaDitteDenunciaEmens(cartella, "v", "lavmenteA_Uni", 1, valide, opzioni, true));
    EXPECT_EQ(anno, 2024);
    EXPECT_EQ(mese, 3);
}

TEST_F(ControlloEmens, ElencoValideNonScrivibileNonLasciaProcedere) {
    opzioni.Campo("TMPSESS")->ImpostaValore("C");
    sorgente("1\n");
    testing::PromptScriptato prompt;
    // The expected message is registered before the call; esaurito then confirms that it was
    // really shown.
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Impossibile scrivere l'elenco delle aziende valide");
    int32_t valide = -1;
    // The output path goes through a subfolder, manca, that the test does not create, so the list
    // cannot be written. Company 1 is not set to be rejected, yet the count must come back as 0
    // and the answer as false.
    EXPECT_FALSE(fnControllaDitteDenunciaEmens(cartella, "manca/lavmenteA_Uni_V", "lavmenteA_Uni",
                                               1, valide, opzioni, true));
    EXPECT_EQ(valide, 0);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::desk
