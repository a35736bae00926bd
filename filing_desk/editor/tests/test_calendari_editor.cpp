// The worker's daily calendars in the editor: loaded with the worker, handed to the sections,
// read by the cross-section checks, written back (with the wage-supplement rows) when the pay data
// of their month is selected, a failed write kept for the next save; the previous month's reload;
// and the stored debit-credit difference of the position, which alone marks nothing as changed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidgetItem>
#include <string>
#include <vector>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/controllo_sezione.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/record_oggetto_prova.hpp"

namespace kal::desk::editor {
namespace {

using base::GenereMessaggio;
using prova::attendi;
using prova::CF_DIPENDENTE;
using prova::POSIZIONE;

namespace cg = pds::tele_cg;

constexpr const char* TELE_CG = "/usr/lav/0001/tele_cg";
constexpr const char* TELE_RV = "/usr/lav/0001/tele_rv";

// The pay-data section as the calendar needs it: it keeps the calendar it was given.
class SezioneCalendario : public ControlloSezione {
  public:
    SezioneCalendario() {
        dichiaraProprieta("RecordMTele");
        dichiaraProprieta("RecordTelR2");
        dichiaraProprieta("RecordCalGio");
    }
    bool IUCGest_Validate(cValidate&) override { return true; }
    toolbox::AISRecord* calendario() const { return recordProprieta("RecordCalGio"); }
};

using testing::valore;

class CalendariEditor : public ::testing::Test {
  protected:
    CalendariEditor() {
        testing::creaArchivio("tele_cg", TELE_CG);
        testing::creaArchivio("tele_rv", TELE_RV);
    }
    void SetUp() override {
        sostitute = std::make_unique<prova::SezioniSostituite>(
            std::initializer_list<const char*>{"KalFilingDesk.ucDatiRetributivi",
                                               "KalFilingDesk.ucDatiRetributivi_P"},
            [] { return std::make_unique<SezioneCalendario>(); });
    }
    void TearDown() override { sostitute.reset(); }
    std::unique_ptr<prova::SezioniSostituite> sostitute;

    // The key of a day of ROSSI's pay-data record 2 of March 2024, period "AC" or "AP".
    static testing::CostruttoreRecord& chiave(testing::CostruttoreRecord& r, const char* tipo,
                                              int g) {
        return r.testo("TCGTR_PER", tipo)
            .intero("TCGANNO", 2024)
            .intero("TCGMESE", 3)
            .testo("TCGMATRINPS", POSIZIONE)
            .testo("TCGCFDIP", CF_DIPENDENTE)
            .intero("TCGNUMELE", 1)
            .intero("TCGDATRET", 2)
            .intero("TCGGIORNO", g);
    }
    static void giorno(const char* tipo, int g, const char* codice, const char* id = "") {
        testing::CostruttoreRecord r("tele_cg");
        chiave(r, tipo, g)
            .testo("TCGLAV", "N")
            .testo("TCGEVE1COD", codice)
            .decimale("TCGEVE1ORE", "8")
            .testo("TCGEVE1ID", id);
        ASSERT_EQ(testing::aggiungiRecord(TELE_CG, r.dati()), 0);
    }
    // The stored day record; empty when there is none.
    static std::string salvato(const char* tipo, int g) {
        toolbox::AISArchivio a;
        EXPECT_TRUE(a.OpenTable(TELE_CG, 1, 1));
        toolbox::AISRecord r(cg::tracciato);
        r.ImpostaNumeroArchivio(a.NumeroArchivio());
        testing::CostruttoreRecord k("tele_cg");
        r.ImpostaBuffer(chiave(k, tipo, g).dati());
        const std::string cercato = r.Buffer();
        if (r.Requery() != 0) return {};
        for (const pds::Campo* c : {&cg::TCGTR_PER, &cg::TCGCFDIP, &cg::TCGDATRET, &cg::TCGGIORNO})
            if (pds::testo(r.Buffer(), *c) != pds::testo(cercato, *c)) return {};
        return r.Buffer();
    }
    // A wage-supplement row of the worker's additional information ("KC"), without identifier.
    static void rigaCig(int progressivo, const char* codice) {
        testing::CostruttoreRecord r(pds::tele_rv_voce::tracciato);
        r.testo("RVV_TIPO", "KC")
            .intero("RVV_ANNO", 2024)
            .intero("RVV_MESE", 3)
            .testo("RVV_POSIZIONE", POSIZIONE)
            .testo("RVV_LAVORATORE", CF_DIPENDENTE)
            .intero("RVV_PROGRESSIVO", 1)
            .intero("RVV_PROGRESSIVO_2", 2)
            .intero("RVV_PROGRESSIVO_3", progressivo)
            .testo("TRVKINFOCAUS", codice);
        ASSERT_EQ(testing::aggiungiRecord(TELE_RV, r.dati()), 0);
    }
    static std::vector<std::string> identificativiCig() {
        toolbox::AISArchivio a;
        EXPECT_TRUE(a.OpenTable(TELE_RV, 1, 1));
        toolbox::AISRecord r(pds::tele_rv_voce::tracciato);
        r.ImpostaNumeroArchivio(a.NumeroArchivio());
        std::vector<std::string> ids;
        for (int s = r.Requery(); s == 0; s = r.MoveNext()) {
            std::string id(pds::testo(r.Buffer(), pds::tele_rv_voce::TRVKINFOID));
            id.erase(id.find_last_not_of(' ') + 1);
            ids.push_back(id);
        }
        return ids;
    }

    std::unique_ptr<frmLavMenTel> apri() {
        auto e = mese.apriEditor();
        EXPECT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 2));
        // What the pay data and a wage supplement of the new system require.
        for (auto [r, campo, v] : {std::tuple{RecordEditor::RTele, "TRRTIPLAV", "1"},
                                   std::tuple{RecordEditor::MTele, "MTDTIPPAG", "M"},
                                   std::tuple{RecordEditor::MTele, "MTDDIVORACON", "173"},
                                   std::tuple{RecordEditor::RTele, "TRRORELAV", "168"}})
            EXPECT_TRUE(e->RecordDenuncia(r).Campo(campo)->ImpostaValore(v)) << campo;
        return e;
    }
    // A day the user changes in the pay-data section's calendar grid.
    static void modificaGiorno(toolbox::AISRecord& calendario, int g, const char* codice) {
        const std::string d = "R" + std::to_string(g);
        ASSERT_TRUE(calendario.Campo(d + "EV1COD")->ImpostaValore(codice));
        ASSERT_TRUE(calendario.Campo(d + "EV1ORE")->ImpostaValore("8"));
        ASSERT_TRUE(calendario.Campo(d + "MOD")->ImpostaValore("S"));
        ASSERT_TRUE(calendario.Campo(d + "COMP")->ImpostaValore("S"));
    }

    prova::MeseDitta mese;
};

TEST_F(CalendariEditor, CaricatiConIlLavoratoreEDatiAlleSezioni) {
    giorno("AC", 5, "CGO");
    giorno("AC", 6, "MAL");
    giorno("AP", 12, "SOL");
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    auto e = apri();
    const toolbox::AISRecord& corrente = e->RecordDenuncia(RecordEditor::CalGioCor);
    const toolbox::AISRecord& precedente = e->RecordDenuncia(RecordEditor::CalGioPre);
    EXPECT_EQ(valore(corrente, "MESERIF"), "3");
    EXPECT_EQ(valore(corrente, "ANNORIF"), "2024");
    EXPECT_EQ(valore(corrente, "R5EV1COD"), "CGO");
    EXPECT_EQ(valore(corrente, "R5COMP"), "S");
    EXPECT_EQ(valore(corrente, "R6EV1COD"), "MAL");
    EXPECT_EQ(valore(corrente, "R7COMP"), "N");
    EXPECT_EQ(valore(corrente, "R12EV1COD"), "");
    // The month before March, with the previous month's days only.
    EXPECT_EQ(valore(precedente, "MESERIF"), "2");
    EXPECT_EQ(valore(precedente, "R12EV1COD"), "SOL");
    EXPECT_EQ(valore(precedente, "R5EV1COD"), "");

    // The pay-data sections get the calendar of their month.
    struct Caso {
        const char* nodo;
        RecordEditor calendario;
    };
    for (const Caso& c : {Caso{"DatiRetributivi", RecordEditor::CalGioCor},
                          Caso{"DatiRetributivi_P", RecordEditor::CalGioPre}}) {
        SCOPED_TRACE(c.nodo);
        QTreeWidgetItem* n = e->NodoDaChiave(c.nodo);
        ASSERT_NE(n, nullptr);
        n->setCheckState(0, Qt::Checked);
        e->Albero()->setCurrentItem(n);
        e->tmrTreeView().start();
        attendi(260);
        auto* s = dynamic_cast<SezioneCalendario*>(e->SezioneCorrente());
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->calendario(), &e->RecordDenuncia(c.calendario));
    }

    // Back to key entry: nothing of ROSSI's calendar is left.
    e->sbImpostaRecordModificati(false);
    EXPECT_TRUE(e->Execute("ESC"));
    EXPECT_EQ(valore(corrente, "R5EV1COD"), "");
    EXPECT_EQ(valore(precedente, "R12EV1COD"), "");
}

TEST_F(CalendariEditor, ControlliIncrociatiSulCalendarioComeModificato) {
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    auto e = mese.apriEditor();
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 2));
    e->RecordDenuncia(RecordEditor::RTele).Campo("TRRTIPLAV")->ImpostaValore("1");
    {
        cValidate v;
        EXPECT_EQ(e->fnControlliIncrociati(v, ""), "");
    }
    // A wage-supplement day typed in the grid, not saved yet, already requires the pay type.
    modificaGiorno(e->RecordDenuncia(RecordEditor::CalGioCor), 4, "CGS");
    cValidate v;
    EXPECT_EQ(e->fnControlliIncrociati(v, ""), "AnagDipendenti");
    EXPECT_EQ(v.Macro(), "MTDTIPPAG");
}

TEST_F(CalendariEditor, ModificaSalvataNelCalendarioENelleRigheCig) {
    giorno("AC", 5, "CGO");
    giorno("AC", 9, "MV4", "TICKET0001");
    rigaCig(1, "L074");
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    auto e = apri();
    // The load leaves nothing to save.
    e->sbImpostaRecordModificati(false);
    toolbox::AISRecord& corrente = e->RecordDenuncia(RecordEditor::CalGioCor);
    modificaGiorno(corrente, 6, "CGO");
    EXPECT_TRUE(e->fnRecordDenunciaModificati());
    ASSERT_TRUE(e->Execute("SaveContinue"));
    EXPECT_FALSE(e->fnRecordDenunciaModificati());
    const std::string sesto = salvato("AC", 6);
    ASSERT_FALSE(sesto.empty());
    EXPECT_EQ(pds::testo(sesto, cg::TCGEVE1COD), "CGO");
    EXPECT_EQ(pds::dec(sesto, cg::TCGEVE1ORE), core::Dec::daIntero(8));
    EXPECT_EQ(pds::intero(sesto, cg::TCGMESERIF), 3);
    // The days not touched are as they were; the wage-supplement row took the ticket.
    EXPECT_EQ(pds::testo(salvato("AC", 5), cg::TCGEVE1COD), "CGO");
    EXPECT_EQ(identificativiCig(), std::vector<std::string>{"TICKET0001"});
    // The previous month's pay data is not selected: its calendar is not written.
    EXPECT_TRUE(salvato("AP", 6).empty());

    // Selected, the previous month's calendar is written too, keyed on the same pay data.
    for (const char* nodo : {"AnagDipendenti_P", "DatiRetributivi_P"}) {
        e->NodoDaChiave(nodo)->setCheckState(0, Qt::Checked);
        QApplication::processEvents();
    }
    modificaGiorno(e->RecordDenuncia(RecordEditor::CalGioPre), 20, "MAL");
    ASSERT_TRUE(e->Execute("SaveContinue"));
    EXPECT_EQ(pds::testo(salvato("AP", 20), cg::TCGEVE1COD), "MAL");
    EXPECT_EQ(pds::intero(salvato("AP", 20), cg::TCGMESERIF), 2);
}

TEST_F(CalendariEditor, ScritturaFallitaDelCalendarioNonPerdeLaModifica) {
    giorno("AC", 6, "MAL");
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    auto e = apri();
    modificaGiorno(e->RecordDenuncia(RecordEditor::CalGioCor), 6, "CGO");
    // Another user holds the day.
    toolbox::AISArchivio altro;
    ASSERT_TRUE(altro.OpenTable(TELE_CG, 3, 2, 0));
    toolbox::AISRecord tenuto(cg::tracciato);
    tenuto.ImpostaNumeroArchivio(altro.NumeroArchivio());
    testing::CostruttoreRecord k("tele_cg");
    tenuto.ImpostaBuffer(chiave(k, "AC", 6).dati());
    ASSERT_EQ(tenuto.Refresh(true), 0);
    {
        testing::PromptScriptato fallita;
        fallita.atteso(GenereMessaggio::Errore, "Errore <141> in scrittura archivio <tele_cg>.");
        EXPECT_FALSE(e->Execute("SaveContinue"));
        EXPECT_TRUE(fallita.esaurito());
    }
    EXPECT_TRUE(e->fnRecordDenunciaModificati());
    EXPECT_EQ(e->ImVar(), 1);
    EXPECT_EQ(valore(e->RecordDenuncia(RecordEditor::CalGioCor), "R6EV1COD"), "CGO");
    EXPECT_EQ(pds::testo(salvato("AC", 6), cg::TCGEVE1COD), "MAL");
    // Free again, the same save writes the day.
    altro.Chiudi();
    testing::PromptScriptato libera;
    EXPECT_TRUE(e->Execute("SaveContinue"));
    EXPECT_FALSE(e->fnRecordDenunciaModificati());
    EXPECT_EQ(pds::testo(salvato("AC", 6), cg::TCGEVE1COD), "CGO");
}

TEST_F(CalendariEditor, RicaricaDelMesePrecedente) {
    giorno("AP", 12, "SOL");
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    auto e = apri();
    toolbox::AISRecord& precedente = e->RecordDenuncia(RecordEditor::CalGioPre);
    ASSERT_TRUE(precedente.Campo("R12EV1COD")->ImpostaValore("MAL"));
    ASSERT_TRUE(precedente.Campo("R3EV1COD")->ImpostaValore("CGO"));
    // The previous-month section copied January's data: the calendar is January's, as stored.
    e->sbRecordCalendarioGiornaliero_RicaricaMesePrecedente(1, 2024);
    EXPECT_EQ(valore(precedente, "MESERIF"), "1");
    EXPECT_EQ(valore(precedente, "ANNORIF"), "2024");
    EXPECT_EQ(valore(precedente, "R12EV1COD"), "SOL");
    EXPECT_EQ(valore(precedente, "R3EV1COD"), "");
    EXPECT_EQ(valore(precedente, "R3MOD"), "N");
    // The month's own calendar is not touched.
    EXPECT_EQ(valore(e->RecordDenuncia(RecordEditor::CalGioCor), "MESERIF"), "3");
}

TEST_F(CalendariEditor, DifferenzaDellaPosizioneCalcolataSenzaSegnareModifiche) {
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    // The company-month record as stored: debit 4,211.47, no credit, no difference yet.
    ASSERT_EQ(pds::dec(mese.leggiAtele(), pds::atele::ATDIFDEBCRE), core::Dec::daIntero(0));
    auto e = mese.apriEditor();
    ASSERT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 2));
    const std::string& a = e->RecordDenuncia(RecordEditor::ATele).Buffer();
    const core::Dec differenza = pds::dec(a, pds::atele::ATDIFDEBCRE);
    EXPECT_EQ(differenza, pds::dec(a, pds::atele::ATDADATQUADEB).arrotondato(0) -
                              pds::dec(a, pds::atele::ATDADATQUACRE).arrotondato(0));
    EXPECT_NE(differenza, core::Dec::daIntero(0));
    EXPECT_EQ(e->DifferenzaQuadratura(), base::importoVisualizzato(differenza, 2));
    // The computed figure alone leaves the worker unmodified: Esc asks nothing.
    EXPECT_FALSE(e->fnRecordDenunciaModificati());
    EXPECT_TRUE(e->Execute("ESC"));
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::desk::editor
