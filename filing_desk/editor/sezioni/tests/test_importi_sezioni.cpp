// The amounts of the worker sections: every input and display bound to an amount field shows it
// with its cents, as the amount inputs do, and what the consultant types is stored as typed.

#include <gtest/gtest.h>

#include <functional>

#include "filing_desk/editor/sezioni/sezione_elenco.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_anag_collaboratori.hpp"
#include "filing_desk/editor/sezioni/uc_contrib_aggiuntiva.hpp"
#include "filing_desk/editor/sezioni/uc_lav_pensionato.hpp"
#include "filing_desk/editor/sezioni/uc_uniemens_cig.hpp"
#include "platform/core/decimale.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::desk::editor {
namespace {

struct Caso {
    const char* sezione;
    std::function<std::unique_ptr<SezioneLavoratore>()> crea;
    bool collaboratore;  // over the collaborator's mtele record, else over tele_r
    const char* campo;
    bool input;  // else a display
    int indice;
    const char* valore;
    const char* visto;
};

std::unique_ptr<SezioneLavoratore> collaboratori() {
    auto s = std::make_unique<ucAnagCollaboratori>();
    s->ImpostaProprieta("Tipo", std::string("C"));
    return s;
}

TEST(ImportiDelleSezioni, SiMostranoConICentesimiESiScrivonoComeDigitati) {
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    testing::creaArchivio("unicig_r", "/usr/lav/0001/unicig_r");
    testing::creaArchivio("unicigrv", "/usr/lav/0001/unicigrv");
    auto mtele = a.mtele();
    const Caso casi[] = {
        {"ucAnagCollaboratori", collaboratori, true, "MTCIMPONIB", true, 35, "1850", "1850.00"},
        {"ucContribAggiuntiva", [] { return std::make_unique<ucContribAggiuntiva>(); }, false,
         "TRCAIMP", true, 0, "1200", "1200.00"},
        {"ucContribAggiuntiva", [] { return std::make_unique<ucContribAggiuntiva>(); }, false,
         "TRCACONTR", false, 0, "12", "12.00"},
        {"ucLavPensionato", [] { return fnNuovaSezioneLavPensionato(); }, false, "TRPENQUOFPLD",
         false, 0, "185", "185.00"},
        {"ucUniemensCig", [] { return std::make_unique<ucUniemensCig>(); }, false, "TRRRETRTEOR",
         false, 1, "1850", "1850.00"},
        {"ucUniemensCig", [] { return std::make_unique<ucUniemensCig>(); }, false, "TRRAUMCIGS",
         false, 2, "0", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.sezione) + " " + c.campo);
        auto r = c.collaboratore ? a.mtele("CC") : a.teleR();
        ASSERT_TRUE(r->Campo(c.campo)->ImpostaValore(c.valore));
        auto s = c.crea();
        s->ImpostaProprieta("RecordMTele", mtele.get());
        a.ospita(*s, *r);
        if (!c.input) {
            ASSERT_NE(s->KalDisplay(c.indice), nullptr);
            EXPECT_EQ(s->KalDisplay(c.indice)->text().toStdString(), c.visto);
            continue;
        }
        ui::KalInput* in = s->KalInput(c.indice);
        ASSERT_NE(in, nullptr);
        EXPECT_EQ(in->text().toStdString(), c.visto);
        // Cents beyond the two shown are kept, not rounded away.
        prova::digita(in, "1850.125");
        char atteso[7];
        ASSERT_TRUE(core::Dec::daScalato(185012500).salva(atteso, 7));
        EXPECT_EQ(r->Campo(c.campo)->Testo(), std::string_view(atteso, 7));
        EXPECT_EQ(in->text().toStdString(), "1850.125");
        s->IUCGest_TerminaUSC();
    }
}

}  // namespace
}  // namespace kal::desk::editor
