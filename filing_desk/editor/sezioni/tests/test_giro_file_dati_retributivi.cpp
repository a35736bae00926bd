// The sample installation's month, computed, its second week edited in the worker's pay-data
// section (a sickness week partly paid) and sent: the UniEmens file carries the week as edited and
// is valid against INPS's schema.

#include <gtest/gtest.h>

#include <QApplication>
#include <chrono>
#include <optional>
#include <thread>

#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/tests/giro_esempio.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/righe_variazioni.hpp"
#include "filing_desk/editor/sezioni/uc_dati_retributivi.hpp"
#include "platform/ui/kal_combo.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_spread.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

#if defined(KAL_DATI_ESEMPIO) && defined(KAL_DESK)

namespace kal::desk::editor {
namespace {

// The element of the worker's week of that number in the file, or an empty text.
std::string settimana(const std::string& xml, std::size_t lavoratore, long numero) {
    const std::string id = "<IdSettimana>" + std::to_string(numero) + "</IdSettimana>";
    const auto fine = xml.find("</DenunciaIndividuale>", lavoratore);
    const auto pos = xml.find(id, lavoratore);
    if (pos == std::string::npos || pos > fine) return {};
    const auto inizio = xml.rfind("<Settimana>", pos);
    return xml.substr(inizio, xml.find("</Settimana>", pos) + 12 - inizio);
}

// The sample's month computed, the worker's code tables and the ordinary worker type in place,
// the editor's routines bound to the engine and its options on March 2024.
class GiroFileDatiRetributivi : public ::testing::Test {
  protected:
    void SetUp() override {
        desk::prova::assicuraApplicazioneQt();
        esempio = radice.cartella() + "/esempio";
        ASSERT_NO_FATAL_FAILURE(prova::preparaMeseEsempio(esempio, lavoratore));
        log.emplace();
        prova::tabelleDelLavoratore(lavoratore);
        // The worker-type table: the ordinary worker.
        prova::tabella("/usr/lav/base/tipol", {{0, 0, 1}, {1, 0, 3}},
                       {prova::riga(1024, {{0, "L"}, {1, "0  "}})});
        cf = pds::testo(lavoratore, pds::mtele::MTCFDIP);
        routine.fnCercaUltimoW32 = &fnCercaUltimoW32;
        routine.fnTipoLavoratoreSportSpettacoloW32 = &fnTipoLavoratoreSportSpettacoloW32;
        impostaRoutineEditor(&routine);
        opzioni.Campo("TMPANNO")->ImpostaIntero(2024);
        opzioni.Campo("TMPMESE")->ImpostaIntero(3);
    }
    void TearDown() override { impostaRoutineEditor(nullptr); }

    testing::RadiceTemporanea radice;
    std::string esempio;
    std::string lavoratore;
    std::string cf;
    std::optional<desk::prova::LogRegistrato> log;
    RoutineEditor routine;
    toolbox::AISRecord opzioni{pds::lavmente::tracciato};
};

TEST_F(GiroFileDatiRetributivi, LaSettimanaModificataArrivaNelFileValido) {
    long numeroSettimana = 0;
    {
        testing::PromptScriptato prompt;
        frmLavMenTel e;
        e.Record(&opzioni);
        e.DitteSelezionate({1});
        e.resize(1100, 700);
        ASSERT_TRUE(e.Carica());
        e.show();
        prova::apriLavoratoreNellEditor(e, lavoratore, "DatiRetributivi");
        if (::testing::Test::HasFatalFailure()) return;
        auto* sezione = dynamic_cast<ucDatiRetributivi*>(e.SezioneCorrente());
        ASSERT_NE(sezione, nullptr) << "the registered pay-data section is hosted";
        toolbox::AISRecord& paga = *sezione->IUCGest_Record();
        numeroSettimana = paga.Campo("TRPROSET2")->Intero();
        ASSERT_GT(numeroSettimana, 0) << "the computation wrote the month's weeks";
        ASSERT_EQ(paga.Campo("TRTIPCOP2")->Valore(), "X");
        // The sample payroll gives no worker type: the consultant types the ordinary one. The
        // worker was sick on two days of the second week, which INPS paid in part.
        prova::digita(sezione->KalInput(0), "0");
        sezione->Schede()->setCurrentIndex(1);
        prova::digita(sezione->KalInput(4), "2");
        ui::KalSpread* g = sezione->KalSpread(1);
        ASSERT_TRUE(sezione->CellaAbilitata(1, 2, 1));
        g->item(0, 1)->setText("MAL");
        ASSERT_EQ(paga.Campo("TRCODEVE2_1")->Valore(), "MAL");
        ASSERT_TRUE(e.Execute("SaveContinue"));
        for (const auto& l : log->mostrati)
            for (const auto& m : l)
                ADD_FAILURE() << m.testo;
    }
    impostaRoutineEditor(nullptr);

    // The record as saved.
    {
        toolbox::AISArchivio teleR;
        ASSERT_TRUE(teleR.OpenTable("/usr/lav/0001/tele_r", 1, 1, 0));
        toolbox::AISRecord r(*pds::trovaTracciato("tele_r"));
        r.ImpostaNumeroArchivio(teleR.NumeroArchivio());
        bool trovato = false;
        for (int s = r.Requery(); s == 0 && !trovato; s = r.MoveNext())
            if (r.Campo("TRCFDIP")->Valore() == cf && r.Campo("TRTR_PER")->Valore() == "RC") {
                trovato = true;
                EXPECT_EQ(r.Campo("TRTIPCOP2")->Valore(), "2");
                EXPECT_EQ(r.Campo("TRCODEVE2_1")->Valore(), "MAL");
                EXPECT_EQ(r.Campo("TRPROSET2")->Intero(), numeroSettimana);
            }
        EXPECT_TRUE(trovato);
    }

    std::string file;
    std::string xml;
    ASSERT_NO_FATAL_FAILURE(prova::scriviFileEsempio(esempio, file, xml));
    const auto lav = xml.find("<CFLavoratore>" + cf + "</CFLavoratore>");
    ASSERT_NE(lav, std::string::npos);
    const std::string s = settimana(xml, lav, numeroSettimana);
    EXPECT_NE(s.find("<TipoCopertura>2</TipoCopertura>"), std::string::npos) << s;
    EXPECT_NE(s.find("<CodiceEvento>MAL</CodiceEvento>"), std::string::npos) << s;
    const auto tipo = xml.find("<TipoLavoratore>", lav);
    ASSERT_NE(tipo, std::string::npos);
    EXPECT_EQ(xml.substr(tipo, 34), "<TipoLavoratore>0</TipoLavoratore>");
    prova::verificaSchemaUniemens(esempio, file);
}

TEST_F(GiroFileDatiRetributivi, LaVariabileRetributivaArrivaNelFileValido) {
    const std::string q1(pds::testo(lavoratore, pds::mtele::MTDQUAL1));
    const std::string q2(pds::testo(lavoratore, pds::mtele::MTDQUAL2));
    const std::string tipoContribuzione(pds::testo(lavoratore, pds::mtele::MTDTIPCON));
    {
        testing::PromptScriptato prompt;
        frmLavMenTel e;
        e.Record(&opzioni);
        e.DitteSelezionate({1});
        e.resize(1100, 700);
        ASSERT_TRUE(e.Carica());
        e.show();
        prova::apriLavoratoreNellEditor(e, lavoratore, "DatiRetributivi");
        if (::testing::Test::HasFatalFailure()) return;
        auto* sezione = dynamic_cast<ucDatiRetributivi*>(e.SezioneCorrente());
        ASSERT_NE(sezione, nullptr);
        prova::digita(sezione->KalInput(0), "0");
        // Overtime of November 2023 paid in March: 240 euros of taxable pay, declared as an
        // increase of the earlier month's, with the worker's classification of that month.
        finestreSezioni().eseguiDialogo = [&q1, &q2, &tipoContribuzione](DialogoRiga& d) {
            prova::digita(d.KalInput(0), "AUMIMP");
            prova::digita(d.KalInput(16), "2023");
            auto& v = dynamic_cast<frmVariazioneRetributiva&>(d);
            v.KalCombo()->setCurrentIndex(10);
            emit v.KalCombo()->activated(10);
            prova::digita(d.KalInput(17), "240");
            prova::digita(d.KalInput(3), q1);
            prova::digita(d.KalInput(1), q2);
            prova::digita(d.KalInput(4), tipoContribuzione);
            prova::digita(d.KalInput(5), "0");
            d.Conferma();
        };
        sezione->Schede()->setCurrentIndex(0);
        sezione->Elenco(0).ButtonClick("Nuovo");
        finestreSezioni().eseguiDialogo = nullptr;
        ASSERT_EQ(sezione->Elenco(0).lista->RowCount(), 1);
        ASSERT_TRUE(e.Execute("SaveContinue"));
        for (const auto& l : log->mostrati)
            for (const auto& m : l)
                ADD_FAILURE() << m.testo;
    }
    impostaRoutineEditor(nullptr);

    std::string file;
    std::string xml;
    ASSERT_NO_FATAL_FAILURE(prova::scriviFileEsempio(esempio, file, xml));
    const auto lav = xml.find("<CFLavoratore>" + cf + "</CFLavoratore>");
    ASSERT_NE(lav, std::string::npos);
    const auto inizio = xml.find("<VarRetributive>", lav);
    ASSERT_NE(inizio, std::string::npos);
    const std::string v = xml.substr(inizio, xml.find("</VarRetributive>", inizio) - inizio);
    EXPECT_NE(v.find("<AnnoMeseVarRetr>2023-11</AnnoMeseVarRetr>"), std::string::npos) << v;
    EXPECT_NE(v.find("<CausaleVarRetr>AUMIMP</CausaleVarRetr>"), std::string::npos) << v;
    EXPECT_NE(v.find("<ImponibileVarRetr>240</ImponibileVarRetr>"), std::string::npos) << v;
    EXPECT_NE(v.find("<Qualifica1>" + q1 + "</Qualifica1>"), std::string::npos) << v;
    EXPECT_NE(v.find("<TipoContribuzione>" + tipoContribuzione + "</TipoContribuzione>"),
              std::string::npos)
        << v;
    EXPECT_EQ(v.find("ContributoVarRetr"), std::string::npos) << v;
    prova::verificaSchemaUniemens(esempio, file);
}

}  // namespace
}  // namespace kal::desk::editor

#endif
