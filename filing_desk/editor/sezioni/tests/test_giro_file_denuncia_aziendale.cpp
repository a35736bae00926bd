// The sample installation's month, computed, a credit item added in the company declaration
// section and sent: the UniEmens file carries the item as entered and is valid against INPS's
// schema.

#include <gtest/gtest.h>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/routine_esoneri.hpp"
#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_denuncia_aziendale.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_denuncia_aziendale.hpp"
#include "filing_desk/editor/tests/giro_esempio.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "testing/radice_temporanea.hpp"

#if defined(KAL_DATI_ESEMPIO) && defined(KAL_DESK)

namespace kal::desk::editor {
namespace {

TEST(GiroFileDenunciaAziendale, LaPartitaACreditoInseritaArrivaNelFileValido) {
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
        // A credit of the month that no worker's declaration carries.
        finestreSezioni().eseguiDialogo = [](DialogoRiga& d) {
            prova::digita(d.Input(0), "L041");
            prova::digita(d.Input(1), "37.50");
            d.Conferma();
        };
        s.Schede()->setCurrentIndex(4);
        s.Elenco(6).ButtonClick("Nuovo");
        finestreSezioni() = FinestreSezioni{};
        ASSERT_EQ(s.Elenco(6).lista->RowCount(), 1);
        ASSERT_EQ(ospite.poste.size(), 1u);
        EXPECT_EQ(ospite.poste[0].causale, "L041");
        // A regularisation of the month: its kind typed, its act as the detail dialog keeps it,
        // its date of enforceability.
        prova::digita(s.KalInput(0), "RS");
        pds::setTesto(azienda->Dati(), pds::atele::ATCODENTRED, "01");
        pds::setData(azienda->Dati(), pds::atele::ATATTODATA, core::numeroGiorno(2024, 2, 20));
        pds::setTesto(azienda->Dati(), pds::atele::ATATTOIDENT, "INPS/2024/118");
        pds::setTesto(azienda->Dati(), pds::atele::ATATTOIDINVIO, "7000/2024/55");
        pds::setData(azienda->Dati(), pds::atele::ATDADATESE, core::numeroGiorno(2024, 3, 15));
        cValidate v;
        EXPECT_TRUE(s.IUCGest_Validate(v));
    }
    {
        // The editor writes the company declaration once the sections agreed.
        toolbox::AISArchivio atele;
        ASSERT_TRUE(atele.OpenTable("/usr/lav/base/atele", 3, 2, 0));
        azienda->ImpostaNumeroArchivio(atele.NumeroArchivio());
        const std::string modificato = azienda->Buffer();
        ASSERT_EQ(azienda->Refresh(true), 0);
        azienda->ImpostaBuffer(modificato);
        ASSERT_EQ(azienda->Save(3), 0);
        azienda->ImpostaNumeroArchivio(-1);
    }
    impostaRoutineDenunciaAziendale(nullptr);
    impostaRoutineEditor(nullptr);
    impostaRoutineEsoneri(nullptr);

    std::string file;
    std::string xml;
    ASSERT_NO_FATAL_FAILURE(prova::scriviFileEsempio(esempio, file, xml));
    const auto credito = xml.find("<AltrePartiteACredito>");
    ASSERT_NE(credito, std::string::npos);
    const std::string voce =
        xml.substr(credito, xml.find("</AltrePartiteACredito>", credito) - credito);
    EXPECT_NE(voce.find("<CausaleACredito>L041</CausaleACredito>"), std::string::npos) << voce;
    EXPECT_NE(voce.find("<SommaACredito>37,50</SommaACredito>"), std::string::npos) << voce;
    const auto inizio = xml.find("<DenunciaAziendale");
    ASSERT_NE(inizio, std::string::npos);
    const std::string apertura = xml.substr(inizio, xml.find('>', inizio) - inizio);
    for (const char* attributo :
         {"TipoRegolarizz=\"RS\"", "CodEnteRedattore=\"01\"", "IdentAtto=\"INPS/2024/118\"",
          "DataAtto=\"2024-02-20\"", "IdentInvioAttoINPS=\"7000/2024/55\""})
        EXPECT_NE(apertura.find(attributo), std::string::npos) << apertura;
    EXPECT_EQ(apertura.find("Elimina"), std::string::npos) << apertura;
    EXPECT_NE(xml.find("<DataEsecutivita>2024-03-15</DataEsecutivita>", inizio), std::string::npos);
    prova::verificaSchemaUniemens(esempio, file);
}

}  // namespace
}  // namespace kal::desk::editor

#endif
