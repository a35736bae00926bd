// The sample installation's March 2024, computed: the consultant keys in the previous-month
// section that in February the worker served an entertainment company, group code 123456 and
// activity 7, and saves. The company is kept in the companion of his previous month's pay record
// (tele_rmp) at the widths INPS declares it, and the UniEmens file declares it as the previous
// month's classification, in place of the INPS position and qualifications, valid against INPS's
// schema.

#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/tests/giro_file_esempio.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_anag_dipendenti_p.hpp"
#include "filing_desk/editor/tests/giro_esempio.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_rmp.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/xml/controlli_uniemens.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

#if defined(KAL_DATI_ESEMPIO) && defined(KAL_DESK)

namespace kal::desk::editor {
namespace {

namespace rmp = pds::tele_rmp;

// The sample's March in the editor: the worker's previous month keyed as February 2024 with the
// entertainment company of group 123456, activity 7, and saved.
void aziendaDiFebbraioSalvata(prova::GiroFileEsempio& g) {
    testing::PromptScriptato prompt;
    frmLavMenTel e;
    prova::apriMarzoEsempioNellEditor(e, g.opzioni, g.lavoratore);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(prova::spuntaESelezionaNodoNellEditor(e, "AnagDipendenti_P"));
    auto* s = dynamic_cast<ucAnagDipendenti_P*>(e.SezioneCorrente());
    ASSERT_NE(s, nullptr);
    ui::KalCombo& mese = *s->KalCombo(0);
    mese.setCurrentIndex(mese.CercaValore("2"));
    emit mese.activated(mese.currentIndex());
    prova::digita(s->KalInput(7), "2024");
    prova::digita(s->KalInput(10), "7");
    prova::digita(s->KalInput(11), "123456");
    ASSERT_TRUE(e.Execute("SaveContinue"));
    g.nessunMessaggio();
}

TEST(GiroFileAziendaSportMesePrecedente, LAziendaDiFebbraioArrivaNelFileValido) {
    prova::GiroFileEsempio g;
    ASSERT_NO_FATAL_FAILURE(prova::preparaMeseEsempio(g.esempio, g.lavoratore));
    g.pronto();
    ASSERT_NO_FATAL_FAILURE(aziendaDiFebbraioSalvata(g));
    // The companion lies under the previous month's pay record's key.
    {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/tele_rmp", 1, 1));
        toolbox::PdsDescrittore pds;
        ASSERT_TRUE(pds.ApriDescrittore("lavmente"));
        auto r = pds.RecordVuoto(rmp::tracciato.numeroLayout);
        ASSERT_NE(r, nullptr);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        ASSERT_EQ(r->Requery(), 0);
        EXPECT_EQ(r->Campo(rmp::RMP_TIPO.nome)->Valore(), "RP");
        EXPECT_EQ(r->Campo(rmp::RMP_LAVORATORE.nome)->Valore(),
                  std::string(pds::testo(g.lavoratore, pds::mtele::MTCFDIP)));
        EXPECT_EQ(r->Campo(rmp::RMP_CODICE_GRUPPO.nome)->Valore(), "123456");
        EXPECT_EQ(r->Campo(rmp::RMP_NUMERO_ATTIVITA.nome)->Valore(), "7");
        EXPECT_NE(r->MoveNext(), 0) << "one companion, of the one previous-month record";
    }
    impostaRoutineEditor(nullptr);

    std::string file;
    std::string xml;
    ASSERT_NO_FATAL_FAILURE(prova::scriviFileEsempio(g.esempio, file, xml));
    const auto lav = xml.find("<CFLavoratore>" + g.cf + "</CFLavoratore>");
    ASSERT_NE(lav, std::string::npos);
    const auto inizio = xml.find("<InquadramentoLavMP>", lav);
    ASSERT_NE(inizio, std::string::npos) << xml.substr(lav, 4000);
    const std::string inquadramento =
        xml.substr(inizio, xml.find("</InquadramentoLavMP>", inizio) - inizio);
    const std::string azienda = prova::elementoXml(inquadramento, "AzSportSpet");
    EXPECT_EQ(prova::elementoXml(azienda, "CodiceGruppo"), "123456") << inquadramento;
    EXPECT_EQ(prova::elementoXml(azienda, "NumeroAttivita"), "007") << inquadramento;
    EXPECT_EQ(inquadramento.find("<Qualifica1>"), std::string::npos) << inquadramento;
    EXPECT_EQ(inquadramento.find("<TipoContribuzione>"), std::string::npos) << inquadramento;
    prova::verificaSchemaUniemens(g.esempio, file);
    for (const xml::RilievoUniemens& r : xml::ControllaFileUniemens(file))
        ADD_FAILURE() << xml::TestoRilievoUniemens(r);
}

// The same previous month as a record written before the companion keeps it: in the pay
// record's own four characters (group 1234, activity 12), no companion. The section shows it in
// the digits INPS declares (001234, 012); the consultant clears it and saves: the pay record
// keeps no company either, so the file declares none.
TEST(GiroFileAziendaSportMesePrecedente, LAziendaDiUnRecordDiPrimaSiMostraESiCancella) {
    prova::GiroFileEsempio g;
    ASSERT_NO_FATAL_FAILURE(prova::preparaMeseEsempio(g.esempio, g.lavoratore));
    g.pronto();
    ASSERT_NO_FATAL_FAILURE(aziendaDiFebbraioSalvata(g));
    toolbox::PdsDescrittore pds;
    ASSERT_TRUE(pds.ApriDescrittore("lavmente"));
    std::string chiave;
    {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/tele_rmp", 3, 2));
        auto r = pds.RecordVuoto(rmp::tracciato.numeroLayout);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        ASSERT_EQ(r->Requery(), 0);
        chiave = r->Buffer().substr(0, static_cast<std::size_t>(rmp::RMP_PROGRESSIVO_3.fine()));
        ASSERT_EQ(r->Delete(), 0);
    }
    const auto recordRP = [&](auto&& cambia) {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/tele_r", 3, 2));
        auto r = pds.RecordVuoto(5);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        r->ImpostaBuffer(chiave + r->Buffer().substr(chiave.size()));
        ASSERT_EQ(r->Refresh(), 0);
        cambia(*r);
    };
    recordRP([](toolbox::AISRecord& r) {
        r.Campo("TRMP_CODGRU")->ImpostaValore("1234");
        r.Campo("TRMP_NUMATT")->ImpostaValore("12");
        ASSERT_EQ(r.Save(1), 0);
    });
    {
        testing::PromptScriptato prompt;
        frmLavMenTel e;
        ASSERT_NO_FATAL_FAILURE(prova::caricaEditorEsempio(e, g.opzioni));
        ASSERT_NO_FATAL_FAILURE(
            prova::apriLavoratoreNellEditor(e, g.lavoratore, "AnagDipendenti_P"));
        auto* s = dynamic_cast<ucAnagDipendenti_P*>(e.SezioneCorrente());
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->KalInput(11)->text().toStdString(), "001234");
        EXPECT_EQ(s->KalInput(10)->text().toStdString(), "012");
        prova::digita(s->KalInput(10), "");
        prova::digita(s->KalInput(11), "");
        ASSERT_TRUE(e.Execute("SaveContinue"));
        g.nessunMessaggio();
    }
    recordRP([](toolbox::AISRecord& r) {
        EXPECT_TRUE(r.Campo("TRMP_CODGRU")->Vuoto());
        EXPECT_TRUE(r.Campo("TRMP_NUMATT")->Vuoto());
    });
    impostaRoutineEditor(nullptr);

    std::string file;
    std::string xml;
    ASSERT_NO_FATAL_FAILURE(prova::scriviFileEsempio(g.esempio, file, xml));
    const auto lav = xml.find("<CFLavoratore>" + g.cf + "</CFLavoratore>");
    ASSERT_NE(lav, std::string::npos);
    const auto fine = xml.find("</DenunciaIndividuale>", lav);
    EXPECT_EQ(xml.substr(lav, fine - lav).find("<AzSportSpet>"), std::string::npos)
        << xml.substr(lav, fine - lav);
    prova::verificaSchemaUniemens(g.esempio, file);
}

}  // namespace
}  // namespace kal::desk::editor

#endif
