// The sample installation's March 2024, computed: the consultant gives the sample worker the
// disabled worker's benefit in its section (region Lombardia, causal of the 75% band, a current
// amount of 312.50 from the reconciliation lines of mapping 137) and sends: the UniEmens file
// carries the benefit in its place, after the pay data's contribution elements, and is valid
// against INPS's schema.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>
#include <string>

#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/tests/giro_file_esempio.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_lav_div_abile.hpp"
#include "filing_desk/editor/tests/giro_esempio.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

#if defined(KAL_DATI_ESEMPIO) && defined(KAL_DESK)

namespace kal::desk::editor {
namespace {

TEST(GiroFileDivAbile, IlBeneficioDelDisabileArrivaNelFileValido) {
    prova::GiroFileEsempio g;
    ASSERT_NO_FATAL_FAILURE(prova::preparaMeseEsempio(g.esempio, g.lavoratore));
    g.pronto();
    {
        testing::PromptScriptato prompt;
        frmLavMenTel e;
        prova::apriMarzoEsempioNellEditor(e, g.opzioni, g.lavoratore);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(prova::spuntaESelezionaNodoNellEditor(e, "LavDivAbile"));
        auto* sezione = dynamic_cast<ucLavDivAbile*>(e.SezioneCorrente());
        ASSERT_NE(sezione, nullptr);
        prova::digita(sezione->KalInput(2), "H09");
        prova::digita(sezione->KalInput(0), "D75");
        // The current benefit's reconciliation lines total 312.50.
        finestreSezioni().dettaglioMappatura = [](const DettaglioMappatura& d,
                                                  std::string& totale) {
            EXPECT_EQ(d.codiceMappatura, 137);
            totale.assign(7, '\0');
            core::Dec::daTesto("312.50")->salva(totale.data(), 7);
            return true;
        };
        sezione->KeyUp(112, Qt::ControlModifier);
        finestreSezioni().dettaglioMappatura = {};
        ASSERT_TRUE(e.Execute("SaveContinue"));
        g.nessunMessaggio();
    }
    impostaRoutineEditor(nullptr);

    std::string file;
    std::string xml;
    ASSERT_NO_FATAL_FAILURE(prova::scriviFileEsempio(g.esempio, file, xml));
    const auto lav = xml.find("<CFLavoratore>" + g.cf + "</CFLavoratore>");
    ASSERT_NE(lav, std::string::npos);
    const auto inizio = xml.find("<LavDivAbile>", lav);
    ASSERT_NE(inizio, std::string::npos) << "the worker's benefit";
    const std::string beneficio = xml.substr(inizio, xml.find("</LavDivAbile>", inizio) - inizio);
    EXPECT_EQ(prova::elementoXml(beneficio, "CodRegione"), "H09") << beneficio;
    EXPECT_EQ(prova::elementoXml(beneficio, "ImportoCorrenteBen"), "312,50") << beneficio;
    EXPECT_EQ(beneficio.find("ImportoArretrBen"), std::string::npos) << "no arrears: left out";
    EXPECT_EQ(prova::elementoXml(beneficio, "CausaleStatDivAbile"), "D75") << beneficio;
    prova::verificaSchemaUniemens(g.esempio, file);
}

}  // namespace
}  // namespace kal::desk::editor

#endif
