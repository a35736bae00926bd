#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/declarants/liste_avvisi.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/employees/avviso_apprendista.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using Righe = std::vector<std::string>;
using kal::testing::CostruttoreRecord;

const std::string intestazione = "\n\nAZIENDA : 0001  ALFA SRL" + std::string(58, ' ');

class ListeAvvisi : public ::testing::Test {
  protected:
    void SetUp() override {
        radice_.cartellaDati("/usr/lav/base");
        radice_.cartellaDati("/usr/base");
        prova::aggiungiAzienda(1, "ALFA", "SRL");
        ASSERT_GE(fnCreaArchivioLavTmp(), 0);
        sbAvviaReport(&kal::testing::RegistroReport::callback, 0);
    }
    void TearDown() override { fnChiudiReport(); }

    void annota(char motivo, int dipendente, const char* cognome, const char* nome) {
        const std::string codice(16, 'X'), c = pad(cognome), n = pad(nome);
        DatiLavoratoreLista dati{dipendente, codice.c_str(), c.c_str(), n.c_str()};
        ASSERT_EQ(fnScriviLavTmp(&dati, motivo), 0);
    }
    static std::string pad(const char* t) {
        std::string s(t);
        s.resize(25, ' ');
        return s;
    }

    kal::testing::RadiceTemporanea radice_;
    kal::testing::PromptScriptato prompt_;
    kal::testing::RegistroReport registro_;
};

TEST_F(ListeAvvisi, MotivoSpettacoloIntestazioneERighe) {
    annota('C', 2, "BIANCHI", "ANNA");
    annota('C', 1, "ROSSI", "MARIO");
    annota('E', 3, "VERDI", "LUCA");  // another reason's block is not printed here
    sbStampaElencoLavTmp(1, 'C');
    const std::string rossi =
        "- 0001 ROSSI" + std::string(21, ' ') + "MARIO" + std::string(20, ' ');
    const std::string bianchi =
        "- 0002 BIANCHI" + std::string(19, ' ') + "ANNA" + std::string(21, ' ');
    EXPECT_EQ(registro_.righe(),
              (Righe{intestazione,
                     "   1    :  Per  i seguenti dipendenti non verra' elaborata la denuncia "
                     "Uniemens",
                     "        :  perche' non risulta abilitato il modulo Lavoratori dello "
                     "Spettacolo:",
                     "        :  " + rossi, "        :  " + bianchi}));
}

// A kind whose text the list's module writes: the text, then the worker lines.
TEST_F(ListeAvvisi, MotivoConIlSuoTestoPrimaDelleRighe) {
    annota('F', 1, "ROSSI", "MARIO");
    sbStampaElencoLavTmp(1, 'F');
    const Righe righe = registro_.righe();
    ASSERT_EQ(righe.size(), 5u);
    EXPECT_EQ(righe[1],
              "   1    :  Per  i  seguenti  dipendenti, e' incompatibile la valorizzazione dei");
    EXPECT_EQ(righe[4],
              "        :  - 0001 ROSSI" + std::string(21, ' ') + "MARIO" + std::string(20, ' '));
}

// The lists of leave without the data the declaration needs: each opens with its own heading,
// then lists its workers.
TEST_F(ListeAvvisi, CongediSenzaDatiConLaLoroIntestazione) {
    struct Caso {
        char motivo;
        const char* inizio;
    } casi[] = {
        {'P',
         "Per i dipendenti di seguito elencati e' stata riscontrata la presenza di un "
         "congedo di paternita' obbligatorio"},
        {'Q',
         "Per i dipendenti di seguito elencati e' stata riscontrata la presenza di un "
         "congedo parentale ad ore"},
        {'R',
         "Per i dipendenti di seguito elencati e' stata riscontrata la presenza di un "
         "congedo parentale a giorni"},
        {'S',
         "Per i dipendenti di seguito elencati e' stata riscontrata la presenza di una "
         "causale relativa ad un'assenza Legge 104/92"},
    };
    const std::string rossi =
        "        :  - 0001 ROSSI" + std::string(21, ' ') + "MARIO" + std::string(20, ' ');
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.motivo);
        annota(c.motivo, 1, "ROSSI", "MARIO");
        const std::size_t prima = registro_.righe().size();
        sbStampaElencoLavTmp(1, c.motivo);
        // The company's heading opens the report, a blank line each later message.
        Righe righe(registro_.righe().begin() + static_cast<long>(prima), registro_.righe().end());
        if (!righe.empty() && (righe.front() == intestazione || righe.front().empty()))
            righe.erase(righe.begin());
        ASSERT_GE(righe.size(), 2u);
        // A numbered message: its heading, then the worker line as its continuation.
        EXPECT_NE(righe.front().substr(0, 8).find_first_of("0123456789"), std::string::npos);
        // The report justifies its lines: the words are compared with single blanks.
        std::string testo;
        for (std::size_t i = 0; i + 1 < righe.size(); ++i)
            for (char ch : righe[i].substr(std::min<std::size_t>(11, righe[i].size())) + " ")
                if (ch != ' ' || (!testo.empty() && testo.back() != ' ')) testo += ch;
        EXPECT_EQ(testo.rfind(c.inizio, 0), 0u) << testo;
        EXPECT_EQ(righe.back(), rossi);
    }
}

TEST_F(ListeAvvisi, BlocchiSenzaRigheONonAnnotati) {
    struct Caso {
        char motivo;
        bool annotato;
    } casi[] = {{'C', false}, {'I', true}, {'J', true}};
    for (const Caso& c : casi) {
        if (c.annotato) annota(c.motivo, 1, "ROSSI", "MARIO");
        sbStampaElencoLavTmp(1, c.motivo);
    }
    // An empty reason prints nothing; the CIG-week reasons print no worker lines.
    EXPECT_TRUE(registro_.righe().empty());
}

TEST_F(ListeAvvisi, ListaAssenteNonStampaNulla) {
    sbCancellaArchivioTemp("lav_tmp");
    sbStampaElencoLavTmp(1, 'C');
    EXPECT_TRUE(registro_.righe().empty());
}

class AvvisoApprendista : public ListeAvvisi {
  protected:
    std::string azienda_ = CostruttoreRecord("ditte").byte(0, "A").dati();
    std::string dipendente_ = CostruttoreRecord("dip")
                                  .intero("DIP_NUMERO", 7)
                                  .testo("DIP_COGNOME", "ROSSI")
                                  .testo("DIP_NOME", "MARIO")
                                  .dati();
    std::string busta(int anno) {
        return CostruttoreRecord("buste")
            .intero("BU_ANNO", anno)
            .intero("BU_MESE", 3)
            .testo("BU_GENERE", "B")
            .intero("BU_NUMERO", 0)
            .intero("BU_QUALIFICA", 12)
            .dati();
    }
    std::string qualifica(const char* codice) {
        std::string q(512, ' ');
        pds::setTesto(q.data(), pds::tabqu::TQ_70, codice);
        return q;
    }
};

TEST_F(AvvisoApprendista, CasiCheNonAvvisano) {
    struct Caso {
        int anno;
        const char* qualifica;
        const char* tipo;
    } casi[] = {{2012, "A1", "A0"}, {2024, "B1", "A0"}, {2024, "A2", "D0"}, {2024, "A1", "  "}};
    azienda_[2] = 1;
    for (const Caso& c : casi)
        EXPECT_EQ(fnAvvisoApprendistaVecchieRegole(azienda_.data(), dipendente_.data(),
                                                   busta(c.anno).data(),
                                                   qualifica(c.qualifica).data(), c.tipo),
                  0)
            << c.anno << " " << c.qualifica << " " << c.tipo;
    EXPECT_TRUE(registro_.righe().empty());
}

TEST_F(AvvisoApprendista, TestoDellAvviso) {
    azienda_[2] = 1;  // company code 1 at offset 1
    ASSERT_EQ(fnAvvisoApprendistaVecchieRegole(azienda_.data(), dipendente_.data(),
                                               busta(2013).data(), qualifica("A2").data(), "B1"),
              1);
    const std::string c = "        :  ";
    EXPECT_EQ(
        registro_.righe(),
        (Righe{
            intestazione,
            "   1    :  Per il dip. 0007 ROSSI" + std::string(21, ' ') + "MARIO" +
                std::string(20, ' '),
            c + "nella  busta  B0   del mese  3/2013 \xe8 stata riscontrata la qualifica",
            c + "  12 - Apprendista con  \"Tipo contribuzione\"  uguale  a  B1  facente",
            c + "riferimento  alla  vecchia  normativa  dell'apprendistato  e non pi\xf9",
            c + "valido dal 2013.",
            c + "E'  obbligatorio, prima del calcolo dell'uniemens, eseguire i lavori",
            c + "di seguito:", c + "- Elaborazione buste paga con nuove qualifiche di apprendista;",
            c + "altrimenti  la  denuncia  uniemens non sar\xe0 accettata dall'istituto."}));
}

}  // namespace
}  // namespace kal::filing
