// The sample installation's month, computed, an ordinary CIG authorisation entered in the
// company declaration section with its dialog and sent: the UniEmens file carries the
// authorisation and the amount it recovers, and is valid against INPS's schema.

#include <gtest/gtest.h>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/routine_esoneri.hpp"
#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_cong_cig.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_denuncia_aziendale.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_denuncia_aziendale.hpp"
#include "filing_desk/editor/tests/giro_esempio.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/radice_temporanea.hpp"

#if defined(KAL_DATI_ESEMPIO) && defined(KAL_DESK)

namespace kal::desk::editor {
namespace {

TEST(GiroFileConguagliCig, LAutorizzazioneInseritaArrivaNelFileValido) {
    desk::prova::assicuraApplicazioneQt();
    testing::RadiceTemporanea radice;
    const std::string esempio = radice.cartella() + "/esempio";
    std::string lavoratore;
    ASSERT_NO_FATAL_FAILURE(prova::preparaMeseEsempio(esempio, lavoratore));
    toolbox::PdsDescrittore pds;
    ASSERT_TRUE(pds.ApriDescrittore("lavmente"));

    // The company declaration of the sample position in March 2024, as the computation wrote it.
    auto azienda = prova::denunciaAziendaleEsempio(pds);
    ASSERT_NE(azienda, nullptr) << "the computation wrote the company declaration";
    const prova::MotoreDenunciaAziendale motore;
    {
        prova::SezioneDenunciaAziendaleAperta sezione(*azienda, pds);
        auto& s = sezione.s;
        auto& ospite = sezione.ospite;
        // The ordinary CIG of the month, authorised on 8 January, whose 1,960.00 advanced to
        // the workers the company recovers.
        finestreSezioni().eseguiDialogo = [](DialogoRiga& d) {
            auto& cig = dynamic_cast<frmInsModCongCig&>(d);
            prova::digita(cig.Input(0), "202450001234");
            prova::digita(cig.Input(1), "08/01/2024");
            prova::digita(cig.Input(2), "CIGO24000012345");
            emit cig.Tipologia()->activated(cig.Tipologia()->CercaValore("1"));
            prova::digita(cig.Importo(), "1960.00");
            cig.Conferma();
        };
        s.Schede()->setCurrentIndex(6);
        s.Elenco(10).ButtonClick("Nuovo");
        finestreSezioni() = FinestreSezioni{};
        ASSERT_EQ(s.Elenco(10).lista->RowCount(), 1);
        ASSERT_EQ(ospite.poste.size(), 1u);
        EXPECT_EQ(ospite.poste[0].coppia, "TDACIGCAU|TDACIGIMP");
        EXPECT_EQ(ospite.poste[0].causale, "L039");
    }
    impostaRoutineDenunciaAziendale(nullptr);
    impostaRoutineEditor(nullptr);
    impostaRoutineEsoneri(nullptr);

    std::string file;
    std::string xml;
    ASSERT_NO_FATAL_FAILURE(prova::scriviFileEsempio(esempio, file, xml));
    const auto inizio = xml.find("<CIGAutorizzata>");
    ASSERT_NE(inizio, std::string::npos);
    const std::string autorizzazione =
        xml.substr(inizio, xml.find("</CIGAutorizzata>", inizio) - inizio);
    EXPECT_NE(autorizzazione.find("<NumAutorizzazione>202450001234</NumAutorizzazione>"),
              std::string::npos)
        << autorizzazione;
    EXPECT_NE(autorizzazione.find("<CIGOrd>"), std::string::npos) << autorizzazione;
    EXPECT_NE(autorizzazione.find("<CongCIGOImporto>1960,00</CongCIGOImporto>"), std::string::npos)
        << autorizzazione;
    prova::verificaSchemaUniemens(esempio, file);
}

}  // namespace
}  // namespace kal::desk::editor

#endif
