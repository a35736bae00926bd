// The company data section: the rows shown by the worker's kind, the ISTAT check of collaborators
// and payees, the contribution characteristics grid bound to the company record, the ISTAT
// look-up and the help of the grid's cells.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTableWidgetItem>

#include "filing_desk/editor/c_listener.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_dati_azienda.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/base/coef07.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/vista_tabella.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/tabelle_dma_prova.hpp"
#include "testing/lista_scriptata.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::desk::editor {
namespace {

namespace at = pds::atele;

// The company record of March 2024 for the position, in the editor's layout.
std::unique_ptr<toolbox::AISRecord> aziendaDelMese(const prova::Ambiente& a) {
    auto r = a.vuoto(3);
    for (const auto& [n, v] : {std::pair{"ATTR", "A"}, {"ATMATRINPS", prova::POSIZIONE},
                               {"ATCODFIS", "01234567890"}, {"ATRAG", "OFFICINE RIUNITE SRL"}})
        EXPECT_TRUE(r->Campo(n)->ImpostaValore(v)) << n;
    r->Campo("ATANNO")->ImpostaIntero(2024);
    r->Campo("ATMESE")->ImpostaIntero(3);
    r->Campo("ATCODAZI")->ImpostaIntero(1);
    return r;
}

// The ISTAT activity codes of the installation.
void codiciIstat() {
    testing::creaArchivio(pds::coef07::tracciato, "/usr/base/coef07",
                          {testing::codiceAteco("252100"), testing::codiceAteco("702200")});
}

using testing::ListaScriptata;

TEST(SezioneDatiAzienda, ControlloIstatPerTipo) {
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    codiciIstat();
    struct Caso {
        const char* tipo;
        const char* istat;
        const char* atteso;  // empty: valid
    };
    const Caso casi[] = {
        {"C", "", "Codice ISTAT (Dati azienda): campo obbligatorio"},
        {"P", "999999", "Codice ISTAT (Dati azienda): codice inesistente"},
        {"C", "252100", ""},
        {"P", "702200", ""},
        {"D", "", ""},
        {"D", "999999", ""},
        {"A", "", ""},
        {"I", "999999", ""},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.tipo) + " '" + k.istat + "'");
        auto r = aziendaDelMese(a);
        ASSERT_TRUE(r->Campo("ATISTAT")->ImpostaValore(k.istat));
        ucDatiAzienda s;
        ASSERT_TRUE(s.ImpostaProprieta("Tipo", std::string(k.tipo)));
        a.ospita(s, *r);
        cValidate v;
        const bool valido = s.IUCGest_Validate(v);
        EXPECT_EQ(valido, *k.atteso == '\0');
        if (*k.atteso == '\0') {
            EXPECT_TRUE(v.Log().messaggi().empty());
            EXPECT_EQ(v.ctl(), nullptr);
            continue;
        }
        ASSERT_EQ(v.Log().messaggi().size(), 1u);
        EXPECT_EQ(v.Log().messaggi()[0].livello, 1);
        EXPECT_EQ(v.Log().messaggi()[0].testo, k.atteso);
        EXPECT_EQ(v.ctl(), s.KalInput(1));
    }
    // A fault found earlier by another section keeps the focus where it is.
    auto r = aziendaDelMese(a);
    ucDatiAzienda s;
    s.ImpostaProprieta("Tipo", std::string("C"));
    a.ospita(s, *r);
    cValidate v;
    QWidget altro;
    v.SegnaPrimo(&altro, 0);
    EXPECT_FALSE(s.IUCGest_Validate(v));
    EXPECT_EQ(v.ctl(), &altro);
}

TEST(SezioneDatiAzienda, ArchivioIstatIlleggibileNonBloccaIlSalvataggio) {
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    // No ISTAT table: the reader tells it and the code counts as existing.
    prompt.atteso(base::GenereMessaggio::Errore, "> in apertura archivio \"\\usr\\base\\coef07\"");
    auto r = aziendaDelMese(a);
    r->Campo("ATISTAT")->ImpostaValore("252100");
    ucDatiAzienda s;
    s.ImpostaProprieta("Tipo", std::string("P"));
    a.ospita(s, *r);
    cValidate v;
    EXPECT_TRUE(s.IUCGest_Validate(v));
    EXPECT_TRUE(prompt.esaurito());
}

TEST(SezioneDatiAzienda, RigheMostratePerTipo) {
    prova::Ambiente a;
    struct Caso {
        const char* tipo;
        bool matricola, cap, istat, griglia;
        int postoCap;
    };
    const Caso casi[] = {
        {"D", true, false, false, true, 3},  {"A", true, false, false, true, 3},
        {"C", false, true, true, false, 2},  {"P", false, true, true, false, 2},
        {"I", false, false, false, false, 3}, {"E", true, true, true, true, 3},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.tipo);
        auto r = aziendaDelMese(a);
        ucDatiAzienda s;
        s.ImpostaProprieta("Tipo", std::string(k.tipo));
        a.ospita(s, *r);
        EXPECT_TRUE(s.RigaVisibile("ATCODFIS"));
        EXPECT_TRUE(s.RigaVisibile("ATRAG"));
        EXPECT_EQ(s.RigaVisibile("ATMATRINPS"), k.matricola);
        EXPECT_EQ(s.RigaVisibile("ATCAP"), k.cap);
        EXPECT_EQ(s.RigaVisibile("ATISTAT"), k.istat);
        EXPECT_EQ(s.RigaVisibile("KalSpread"), k.griglia);
        EXPECT_EQ(s.PosizioneRiga("ATCAP"), k.postoCap);
    }
    // The same section shown again for an employee puts the postal code back under the position.
    auto r = aziendaDelMese(a);
    ucDatiAzienda s;
    s.ImpostaProprieta("Tipo", std::string("C"));
    a.ospita(s, *r);
    ASSERT_EQ(s.PosizioneRiga("ATCAP"), 2);
    s.ImpostaProprieta("Tipo", std::string("D"));
    s.IUCGest_Refresh();
    EXPECT_EQ(s.PosizioneRiga("ATCAP"), 3);
    EXPECT_EQ(s.PosizioneRiga("ATMATRINPS"), 2);
    EXPECT_TRUE(s.RigaVisibile("KalSpread"));
}

TEST(SezioneDatiAzienda, GrigliaCaratteristicheSulRecordAziendale) {
    prova::Ambiente a;
    auto r = aziendaDelMese(a);
    ASSERT_TRUE(r->Campo("ATCODAUT2")->ImpostaValore("9R"));
    ASSERT_TRUE(r->Campo("ATCSC4")->ImpostaValore("70201"));
    ucDatiAzienda s;
    s.ImpostaProprieta("Tipo", std::string("D"));
    a.ospita(s, *r);
    ui::KalSpread* g = s.Griglia();
    ASSERT_EQ(g->NumRows(), 4);
    // The stored values show, under the fixed captions.
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(g->item(n - 1, 0)->text().toStdString(), "Contributiva n. " + std::to_string(n));
    EXPECT_EQ(g->horizontalHeaderItem(1)->text().toStdString(), "Codice autorizzazione");
    EXPECT_EQ(g->item(1, 1)->text().toStdString(), "9R");
    EXPECT_EQ(g->item(3, 2)->text().toStdString(), "70201");

    // Typed codes reach their slots of the record and nothing beside them; an over-long code
    // stays within its own 16 characters.
    const std::string prima = r->Buffer();
    g->item(0, 1)->setText("2B");
    g->item(2, 2)->setText("10102");
    g->item(3, 1)->setText("ABCDEFGHIJKLMNOPQRSTU");
    auto valore = [&r](const char* n) { return r->Campo(n)->Valore(); };
    EXPECT_EQ(valore("ATCODAUT1"), "2B");
    EXPECT_EQ(valore("ATCSC3"), "10102");
    EXPECT_EQ(valore("ATCODAUT2"), "9R");
    EXPECT_EQ(valore("ATCSC4"), "70201");
    EXPECT_LE(valore("ATCODAUT4").size(), 16u);
    EXPECT_EQ(r->Buffer().size(), prima.size());
    EXPECT_TRUE(r->Campo("ATCSC1")->Vuoto()) << "a long code spilt into the CSC";
    // The cells show what the fields hold.
    EXPECT_EQ(g->item(3, 1)->text().toStdString(), valore("ATCODAUT4"));
    // The catalogue's slots are the repeated codes the company declaration builder fills.
    EXPECT_EQ(pds::testo(r->Buffer(), at::ATCODAUT1), pds::testo(r->Buffer(), at::AT_CODICE, 0));
    EXPECT_EQ(pds::testo(r->Buffer(), at::ATCSC3), pds::testo(r->Buffer(), at::AT_CODICE_BREVE, 2));

    // Round trip: the record written to the company archive and read back by its key shows the
    // same codes.
    s.IUCGest_sbAttachDetachCtls(false);
    testing::creaArchivio("atele", "/usr/lav/base/atele");
    toolbox::AISArchivio archivio;
    ASSERT_TRUE(archivio.OpenTable("/usr/lav/base/atele", 3, 2, 0));
    r->ImpostaNumeroArchivio(archivio.NumeroArchivio());
    ASSERT_EQ(r->Save(1), 0);
    auto letto = a.vuoto(3);
    letto->ImpostaNumeroArchivio(archivio.NumeroArchivio());
    for (const char* n : {"ATTR", "ATANNO", "ATMESE", "ATCODAZI", "ATMATRINPS"})
        letto->Campo(n)->ImpostaValore(r->Campo(n)->Valore());
    ASSERT_EQ(letto->Refresh(), 0);
    EXPECT_EQ(letto->Buffer(), r->Buffer());
    ucDatiAzienda riletta;
    riletta.ImpostaProprieta("Tipo", std::string("A"));
    a.ospita(riletta, *letto);
    EXPECT_EQ(riletta.Griglia()->item(0, 1)->text().toStdString(), "2B");
    EXPECT_EQ(riletta.Griglia()->item(2, 2)->text().toStdString(), "10102");
    EXPECT_EQ(riletta.Griglia()->item(0, 0)->text().toStdString(), "Contributiva n. 1");

    // Once released, the section's grid no longer reaches the record.
    riletta.IUCGest_TerminaUSC();
    const std::string rilasciato = letto->Buffer();
    riletta.Griglia()->item(0, 1)->setText("7X");
    EXPECT_EQ(letto->Buffer(), rilasciato);
}

TEST(SezioneDatiAzienda, ListaIstatEAiutoDelleCelle) {
    prova::Ambiente a;
    codiciIstat();
    auto r = aziendaDelMese(a);
    ASSERT_TRUE(r->Campo("ATISTAT")->ImpostaValore("111111"));
    ucDatiAzienda s;
    s.ImpostaProprieta("Tipo", std::string("C"));
    GuidaHtml guida;
    guida.file = "lavmente.chm";
    cListener ascolto;
    std::vector<std::pair<std::string, int16_t>> aiuti;
    ascolto.onRefreshHelp = [&aiuti](const std::string& f, int16_t n, const std::string& sezione) {
        EXPECT_EQ(sezione, "ucDatiAzienda");
        aiuti.emplace_back(f, n);
    };
    s.IUCGest_HtmlHelp(&guida);
    a.ospita(s, *r);
    s.Listener(&ascolto);
    ListaScriptata lista;

    // Left without a choice: the code stays, the focus goes back to the field.
    s.sbListaIstat();
    EXPECT_EQ(lista.aperture, 1);
    EXPECT_EQ(r->Campo("ATISTAT")->Valore(), "111111");
    // A code chosen becomes the field's value.
    lista.scegli = "702200";
    s.sbListaIstat();
    EXPECT_EQ(r->Campo("ATISTAT")->Valore(), "702200");
    EXPECT_EQ(s.KalInput(1)->text().toStdString(), "702200");
    // The postal and ISTAT codes typed are the ones the file's list of collaborators carries
    // (its template reads the register codes of the same bytes).
    s.KalInput(0)->setText("20121");
    s.KalInput(0)->Conferma();
    EXPECT_EQ(r->Campo("AT_CODICE_ANAGRAFICO")->Valore(), "20121");
    EXPECT_EQ(r->Campo("AT_CODICE_ANAGRAFICO_2")->Valore(), "702200");

    // A grid cell without a help topic sends topic 0.
    s.ImpostaProprieta("Tipo", std::string("D"));
    s.IUCGest_Refresh();
    aiuti.clear();
    s.Griglia()->setCurrentCell(1, 1);
    ASSERT_FALSE(aiuti.empty());
    EXPECT_EQ(aiuti.back(), (std::pair<std::string, int16_t>{"lavmente.chm", 0}));
}

TEST(SezioneDatiAzienda, CreataDalRegistroPerIlNodo) {
    prova::Ambiente a;
    const std::string classe = fnClasseSezione("DatiAzienda");
    auto s = creaSezione(classe);
    ASSERT_NE(s, nullptr);
    EXPECT_NE(dynamic_cast<ucDatiAzienda*>(s.get()), nullptr);
    EXPECT_TRUE(s->ImpostaProprieta("Tipo", std::string("D")));
}

}  // namespace
}  // namespace kal::desk::editor
