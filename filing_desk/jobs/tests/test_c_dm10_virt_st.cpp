// The DM10 virtual print's options page: its checks and the INPS position it offers only for one
// company.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "filing_desk/jobs/c_dm10_virt_st.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/lav/lavmente_esecuzione.hpp"
#include "platform/descriptors/lav/lavmente_stampa.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

class PaginaDm10 : public ::testing::Test {
  protected:
    PaginaDm10() : record(pds::lavmente_stampa::tracciato) {
        prova::assicuraApplicazioneQt();
        namespace le = pds::lavmente_esecuzione;
        record.AggiungiCampo(le::NUMERODITTEVALIDE.nome, 1, le::NUMERODITTEVALIDE.offset, 2, 4, 0);
        record.AggiungiCampo(le::PATHGENERICOWIZ.nome, 0, le::PATHGENERICOWIZ.offset, 260, 260, 0);
        pagina = std::make_unique<ucDm10VirtSt>();
        pagina->Anno(2024);
        pagina->NumeroDitte(1);
        pagina->CodiceAzienda(1);
        pagina->Record(&record);
        pagina->Load();
    }
    testing::RadiceTemporanea radice;
    testing::PromptScriptato prompt;
    prova::LogRegistrato log;
    toolbox::AISRecord record;
    std::unique_ptr<ucDm10VirtSt> pagina;
};

TEST_F(PaginaDm10, ControlliDelPasso) {
    const struct {
        int anno;
        const char* matricola;
        std::vector<std::pair<int, std::string>> messaggi;
    } casi[] = {
        {0, "7000428596", {{2, "Anno: campo obbligatorio"}}},
        {2023,
         "",
         {{1, "Anno: \xE8 diverso dall'anno contabile presente nella personalizzazione studio"},
          {2, "Matricola INPS: campo obbligatorio"}}},
        {2024, "", {{2, "Matricola INPS: campo obbligatorio"}}},
    };
    for (const auto& c : casi) {
        log.mostrati.clear();
        record.Campo("TMPANNO")->ImpostaIntero(c.anno);
        record.Campo("TMPINPS")->ImpostaValore(c.matricola);
        EXPECT_FALSE(pagina->Validate()) << c.anno;
        ASSERT_EQ(log.mostrati.size(), 1u) << c.anno;
        std::vector<std::pair<int, std::string>> mostrati;
        for (const auto& m : log.mostrati[0])
            mostrati.emplace_back(m.livello, m.testo);
        EXPECT_EQ(mostrati, c.messaggi) << c.anno;
    }
}

TEST_F(PaginaDm10, LaMatricolaSoloPerUnaDittaESiSvuotaCambiandola) {
    EXPECT_EQ(record.Campo("TMPSESS")->Valore(), "T");
    record.Campo("TMPINPS")->ImpostaValore("7000428596");
    pagina->OnStep();
    EXPECT_EQ(record.Campo("TMPINPS")->Valore(), "7000428596") << "the same company";
    EXPECT_TRUE(pagina->InputMatricola()->isEnabled());
    EXPECT_EQ(pagina->InputMatricola()->KalAzioni(), "F5;Lista;F5;True|");
    pagina->CodiceAzienda(2);
    pagina->OnStep();
    EXPECT_EQ(record.Campo("TMPINPS")->Valore(), "") << "another single company";
    record.Campo("TMPINPS")->ImpostaValore("7000428596");
    pagina->NumeroDitte(3);
    pagina->OnStep();
    EXPECT_EQ(record.Campo("TMPINPS")->Valore(), "");
    EXPECT_FALSE(pagina->InputMatricola()->isEnabled());
    EXPECT_EQ(pagina->InputMatricola()->KalAzioni(), "");
}

TEST_F(PaginaDm10, UnMeseSceltoResta) {
    record.Campo("TMPMESE")->ImpostaIntero(3);
    pagina->OnStep();
    EXPECT_EQ(record.Campo("TMPMESE")->Intero(), 3);
    record.Campo("TMPMESE")->ImpostaIntero(0);
    pagina->OnStep();
    EXPECT_GE(record.Campo("TMPMESE")->Intero(), 1);
}

TEST(StampaDm10, IlJobSiCreaPerProgId) {
    EXPECT_NE(shell::CreaOggetto(PROGID_DM10_VIRT_ST), nullptr);
}

}  // namespace
}  // namespace kal::desk
