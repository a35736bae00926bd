// The sample installation's March 2024 with a gender-parity exemption credited in the company
// declaration: the credit corrected through its row, the exemption detail corrected in its dialog
// and written back; the UniEmens file declares the credit as corrected and is valid against INPS's
// schema.

#include <gtest/gtest.h>

#include <filesystem>

#include "filing_desk/editor/frm_esonero_dettaglio.hpp"
#include "filing_desk/editor/routine_esoneri.hpp"
#include "filing_desk/editor/tests/giro_esempio.hpp"
#include "filing_desk/editor/toolbar_dettaglio_esoneri.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

#if defined(KAL_DATI_ESEMPIO) && defined(KAL_DESK)

namespace kal::desk::editor {
namespace {

namespace da = pds::tele_da;
namespace at = pds::atele;

using testing::dec;

// The credit element of the cause in the file without its layout blanks, or an empty text.
std::string credito(const std::string& xml, const std::string& causa) {
    const auto pos = xml.find("<CausaleACredito>" + causa + "</CausaleACredito>");
    if (pos == std::string::npos) return {};
    const auto inizio = xml.rfind("<AltrePartiteACredito>", pos);
    std::string elemento;
    for (char c : xml.substr(inizio, xml.find("</AltrePartiteACredito>", pos) + 23 - inizio))
        if (c != ' ' && c != '\r' && c != '\n') elemento += c;
    return elemento;
}

TEST(GiroFileEsoneri, IlCreditoCorrettoArrivaNelFileValido) {
    desk::prova::assicuraApplicazioneQt();
    testing::RadiceTemporanea radice;
    const std::string esempio = radice.cartella() + "/esempio";
    std::string lavoratore;
    ASSERT_NO_FATAL_FAILURE(prova::preparaMeseEsempio(esempio, lavoratore));
    const std::string posizione(pds::testo(lavoratore, pds::mtele::MTMATRINPS));
    if (!std::filesystem::exists(env::percorsoReale("/usr/lav/0001/tele_da") + ".dat"))
        testing::creaArchivio("tele_da", "/usr/lav/0001/tele_da");

    // The month's gender-parity credit as the monthly computation leaves it: 1% of the
    // employer's contributions of the certified company's employees.
    toolbox::AISRecord riga(da::tracciato);
    char* b = riga.Dati();
    pds::setTesto(b, da::TDATR, "AC");
    pds::setIntero(b, da::TDAANNO, 2024);
    pds::setIntero(b, da::TDAMESE, 3);
    pds::setTesto(b, da::TDAMATRINPS, posizione);
    pds::setIntero(b, da::TDAPROREC, 1);
    pds::setTesto(b, da::TDACRECAU, "L238");
    pds::setDec(b, da::TDACRESOM, dec("18.62"));
    pds::setDec(b, da::TDADETCONTOT, dec("2271.43"));
    pds::setDec(b, da::TDADETCONDIP, dec("409.24"));
    pds::setDec(b, da::TDADETESOTEOORI, dec("18.62"));
    pds::setDec(b, da::TDADETESOUTI, dec("18.62"));
    pds::setDec(b, da::TDADETESOUTINO, dec("37.24"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/lav/0001/tele_da", riga.Buffer()), 0);

    toolbox::AISArchivio teleDA;
    ASSERT_TRUE(teleDA.OpenTable("/usr/lav/0001/tele_da", 3, 1, 0));
    toolbox::AISRecord atele(at::tracciato);
    pds::setIntero(atele.Dati(), at::ATANNO, 2024);
    pds::setIntero(atele.Dati(), at::ATMESE, 3);
    pds::setIntero(atele.Dati(), at::ATCODAZI, 1);
    pds::setTesto(atele.Dati(), at::ATMATRINPS, posizione);
    RoutineEsoneri routine;
    routine.PAG_fnEsoneroTeoricoDL104_L903_TeleDA_LeggiW32 =
        &PAG_fnEsoneroTeoricoDL104_L903_TeleDA_LeggiW32;
    impostaRoutineEsoneri(&routine);
    ToolbarDettaglioEsoneri menu;
    menu.Record(&atele);
    menu.ArchivioTeleDA(teleDA.NumeroArchivio());
    menu.CodiceAzienda(1);
    menu.sbAbilitaMenuEsoneri();
    EXPECT_TRUE(menu.Voce("L238")->isEnabled());
    EXPECT_FALSE(menu.Voce("L239")->isEnabled());

    // The credit lowered through its row dialog: the used amounts follow.
    riga.ImpostaNumeroArchivio(teleDA.NumeroArchivio());
    ASSERT_EQ(riga.Refresh(), 0);
    riga.Campo("TDACRESOM")->ImpostaValore("17.90");
    ASSERT_EQ(riga.Save(1), 0);
    menu.sbAggiornaDettaglioEsoneri(riga);

    // The used exemption corrected in the detail dialog.
    impostaEsecuzioneDialoghiEsoneri([](QDialog& q) {
        auto& f = dynamic_cast<DialogoEsonero&>(q);
        f.Prepara();
        EXPECT_EQ(f.Input(6)->text().toStdString(), "17.90");
        f.Input(6)->setText("17.85");
        ASSERT_EQ(f.Input(6)->Conferma(), 0);
        f.Conferma();
    });
    menu.sbApriDettaglioEsonero("L238");
    impostaEsecuzioneDialoghiEsoneri(nullptr);
    impostaRoutineEsoneri(nullptr);
    ASSERT_EQ(riga.Refresh(), 0);
    EXPECT_EQ(pds::dec(riga.Buffer(), da::TDADETESOUTI), dec("17.85"));
    EXPECT_EQ(pds::dec(riga.Buffer(), da::TDADETESORES), dec("0.72"));
    EXPECT_EQ(pds::dec(riga.Buffer(), da::TDADETESOUTINO), dec("36.52"));
    teleDA.Chiudi();

    std::string file, xml;
    ASSERT_NO_FATAL_FAILURE(prova::scriviFileEsempio(esempio, file, xml));
    EXPECT_EQ(credito(xml, "L238"),
              "<AltrePartiteACredito><CausaleACredito>L238</CausaleACredito>"
              "<SommaACredito>17,90</SommaACredito></AltrePartiteACredito>")
        << xml.substr(0, 4000);
    prova::verificaSchemaUniemens(esempio, file);
}

}  // namespace
}  // namespace kal::desk::editor

#endif
