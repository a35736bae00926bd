// The section frame built from a table: the section a tree node makes, the frame's members
// (enabling, show, help relay, release) and the validation every table-built section follows.

#include <gtest/gtest.h>

#include <QApplication>

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include "filing_desk/editor/c_listener.hpp"
#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/sezioni/sezioni_dati_particolari.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_contrib_aggiuntiva.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/core/decimale.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_label.hpp"

namespace kal::desk::editor {
namespace {

using Tipo = ControlloDati::Tipo;

// The worker's special-data record of March 2024, current month.
std::unique_ptr<toolbox::AISRecord> datiParticolari(prova::Ambiente& a) {
    auto r = a.vuoto(6);
    for (const auto& [n, v] : {std::pair{"TPTR_PER", "PC"},
                               {"TPANNO", "2024"},
                               {"TPMESE", "3"},
                               {"TPMATRINPS", prova::POSIZIONE},
                               {"TPCFDIP", prova::CF},
                               {"TPNUMELE", "1"},
                               {"TPDATRET", "1"}})
        EXPECT_TRUE(r->Campo(n)->ImpostaValore(v)) << n;
    return r;
}

TEST(CorniceSezione, SezioneDelNodoEPeriodo) {
    desk::prova::assicuraApplicazioneQt();
    struct Caso {
        const char* nodo;
        const char* classe;
        int32_t periodo;
    };
    for (const Caso& c : {Caso{"DatiPart_Gas_P", "KalFilingDesk.ucDatiPart_Gas", 1},
                          Caso{"DatiPart_SportSpet", "KalFilingDesk.ucDatiPart_SportSpet", 0},
                          Caso{"DmaCongImp_P", "KalFilingDesk.ucDmaCongImp", 1},
                          Caso{"DatiPart_Dazieri_C", "KalFilingDesk.ucDatiPart_Dazieri", 0}}) {
        SCOPED_TRACE(c.nodo);
        EXPECT_EQ(fnClasseSezione(c.nodo), c.classe);
        EXPECT_EQ(fnPeriodoSezione(c.nodo), c.periodo);
    }
    // Every table-built section is made by its node and has an empty caption.
    for (const char* nodo : {"DatiParticolari_C", "DatiParticolari_P", "DatiPart_Riall_C",
                             "DatiPart_Dazieri_P", "DatiPart_Bonus284_C", "DatiPart_DispSomm_C",
                             "DatiPart_DispInter_C", "DatiPart_Bonus_C"}) {
        SCOPED_TRACE(nodo);
        auto s = creaSezione(fnClasseSezione(nodo));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->IUCGest_Caption(), "");
    }
}

TEST(CorniceSezione, AbilitazioneMostraERilascio) {
    prova::Ambiente a;
    auto r = datiParticolari(a);
    // A month without a year: showing empties the month, closes its list and leaves the record
    // unchanged for the editor.
    r->Campo("TPBONMESE")->ImpostaValore("4");
    SectionFrame s(fnDefinizioneDatiParticolari("ucDatiPart_Bonus"));
    a.ospita(s, *r);
    EXPECT_TRUE(r->Campo("TPBONMESE")->Vuoto());
    EXPECT_FALSE(s.KalCombo(0)->isEnabled());
    EXPECT_FALSE(r->IsChanged());
    // A year typed opens the month.
    prova::digita(s.KalInput(4), "2024");
    EXPECT_TRUE(s.KalCombo(0)->isEnabled());
    // Off: the inputs and the combo, never the labels.
    s.IUCGest_AttivaDisattivaControlli(false);
    EXPECT_FALSE(s.KalInput(4)->isEnabled());
    EXPECT_FALSE(s.KalInput(5)->isEnabled());
    EXPECT_FALSE(s.KalCombo(0)->isEnabled());
    for (auto* l : s.findChildren<ui::KalLabel*>())
        EXPECT_TRUE(l->isEnabled());
    s.IUCGest_AttivaDisattivaControlli(true);
    EXPECT_TRUE(s.KalInput(5)->isEnabled());

    // Release: the four references go, each label lets its input go, a second call changes
    // nothing.
    GuidaHtml guida;
    s.IUCGest_HtmlHelp(&guida);
    s.IUCGest_TerminaUSC();
    EXPECT_EQ(s.IUCGest_Record(), nullptr);
    EXPECT_EQ(s.IUCGest_myPds(), nullptr);
    EXPECT_EQ(s.IUCGest_HtmlHelp(), nullptr);
    EXPECT_EQ(s.IUCGest_ClsChildApp(), nullptr);
    for (auto* l : s.findChildren<ui::KalLabel*>())
        EXPECT_EQ(l->KalControl(), nullptr);
    s.IUCGest_TerminaUSC();
    EXPECT_EQ(s.IUCGest_Record(), nullptr);
}

TEST(CorniceSezione, AiutoDelCampoEF1) {
    prova::Ambiente a;
    auto r = datiParticolari(a);
    DefinizioneSezione d = fnDefinizioneDatiParticolari("ucDatiPart_Dazieri");
    d.controlli[0].aiuto = "510";
    SectionFrame s(d);
    GuidaHtml guida{"lavmente.chm", 99};
    s.IUCGest_HtmlHelp(&guida);
    a.ospita(s, *r);
    struct Relay {
        std::string file;
        int16_t argomento;
        std::string sezione;
    };
    std::vector<Relay> relayati;
    cListener ascolto;
    ascolto.onRefreshHelp = [&relayati](const std::string& f, int16_t n, const std::string& u) {
        relayati.push_back({f, n, u});
    };
    s.Listener(&ascolto);
    s.KalInput(1)->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(relayati.size(), 1u);
    EXPECT_EQ(relayati[0].file, "lavmente.chm");
    EXPECT_EQ(relayati[0].argomento, 510);
    EXPECT_EQ(relayati[0].sezione, "ucDatiPart_Dazieri");
    // F1 on an input without a help number writes 0 and still asks the help for that topic.
    s.KalInput(2)->setFocus();
    QApplication::processEvents();
    s.KeyUp(112, Qt::NoModifier);
    EXPECT_EQ(s.KalInput(2)->property("HelpContextID").toInt(), 0);
    EXPECT_EQ(guida.argomento, 0);
}

// The help relays (file, topic) the section sends while `controllo` takes the focus.
std::vector<std::pair<std::string, int16_t>> relayDelFuoco(SezioneLavoratore& s,
                                                           QWidget& controllo) {
    std::vector<std::pair<std::string, int16_t>> relay;
    cListener ascolto;
    ascolto.onRefreshHelp = [&relay](const std::string& f, int16_t n, const std::string&) {
        relay.emplace_back(f, n);
    };
    s.Listener(&ascolto);
    controllo.setFocus();
    QApplication::processEvents();
    s.Listener(nullptr);
    return relay;
}

TEST(CorniceSezione, UnPulsanteRelayaAiutoVuoto) {
    // A button of the section (a reconciliation detail) has no help topic of its own: its focus
    // relays topic 0 with no help file.
    prova::Ambiente a;
    auto r = datiParticolari(a);
    auto mtele = a.mtele();
    SectionFrame s(fnDefinizioneDatiParticolari("ucDatiPart_EcceMass"));
    ASSERT_TRUE(s.ImpostaProprieta("RecordMTele", mtele.get()));
    GuidaHtml guida{"lavmente.chm", 99};
    s.IUCGest_HtmlHelp(&guida);
    a.ospita(s, *r);
    ASSERT_NE(s.cmdDettaglio(2), nullptr);
    EXPECT_EQ(relayDelFuoco(s, *s.cmdDettaglio(2)),
              (std::vector<std::pair<std::string, int16_t>>{{"", 0}}));
}

TEST(CorniceSezione, LaStrisciaDelleSchedeRelayaAiutoVuoto) {
    // The tab strip of a section with pages (the additional contribution's) has no help topic of
    // its own either: its focus relays topic 0 with no help file.
    prova::Ambiente a;
    auto r = a.teleR();
    ucContribAggiuntiva s;
    GuidaHtml guida{"lavmente.chm", 99};
    s.IUCGest_HtmlHelp(&guida);
    a.ospita(s, *r);
    auto* schede = s.findChild<QTabWidget*>("SSTab");
    ASSERT_NE(schede, nullptr);
    EXPECT_EQ(relayDelFuoco(s, *schede->tabBar()),
              (std::vector<std::pair<std::string, int16_t>>{{"", 0}}));
}

TEST(CorniceSezione, ProtocolloDiValidazione) {
    struct Caso {
        const char* descrizione;
        const char* classe;
        int32_t periodo;
        std::vector<std::pair<const char*, const char*>> valori;
        std::vector<std::pair<int, std::string>> attesi;
        Tipo tipoFuoco;
        int fuoco;  // -1: no faulty control
    };
    const std::string riall = " (Denunce individuali - Dati retributivi - Riallineamento): ";
    const std::string somm =
        " (Denunce individuali - Dati retributivi - DispSomministrati/Distacco): ";
    const std::string inter = " (Denunce individuali - Dati retributivi - DispIntermittenti): ";
    const std::string bonus = " (Denunce individuali - Dati retributivi - Bonus): ";
    const std::string obbl = "campo obbligatorio";
    const Caso casi[] = {
        {"riallineamento vuoto",
         "ucDatiPart_Riall",
         0,
         {},
         {{1, "GG. inferiori minimale" + riall + obbl},
          {1, "Quota retribuzione minimale" + riall + obbl}},
         Tipo::Input,
         0},
        {"riallineamento senza quota",
         "ucDatiPart_Riall",
         0,
         {{"TPCRGG", "3"}},
         {{1, "Quota retribuzione minimale" + riall + obbl}},
         Tipo::Input,
         1},
        {"riallineamento del mese precedente", "ucDatiPart_Riall", 1, {}, {}, Tipo::Input, -1},
        {"distacco soltanto",
         "ucDatiPart_DispSomm",
         0,
         {{"TPINDQUODIST", "350.00"}},
         {},
         Tipo::Input,
         -1},
        {"disponibilita' soltanto",
         "ucDatiPart_DispSomm",
         0,
         {{"TPDSINDDISP", "120.50"}},
         {},
         Tipo::Input,
         -1},
        {"somministrati vuoto",
         "ucDatiPart_DispSomm",
         0,
         {},
         {{1, "Indennit\xE0 di disponibilit\xE0" + somm + obbl},
          {1, "Indennit\xE0 quota distacco" + somm + obbl}},
         Tipo::Input,
         9},
        {"intermittenti senza settimane",
         "ucDatiPart_DispInter",
         0,
         {{"TPDIINDDISP", "200.00"}},
         {{1, "Numero settimane disponibilit\xE0" + inter + obbl},
          {1, "Settimane utili disponibilit\xE0" + inter + obbl}},
         Tipo::Input,
         8},
        {"intermittenti vuoto",
         "ucDatiPart_DispInter",
         0,
         {},
         {{1, "Indennit\xE0 di disponibilit\xE0" + inter + obbl},
          {1, "Numero settimane disponibilit\xE0" + inter + obbl},
          {1, "Settimane utili disponibilit\xE0" + inter + obbl}},
         Tipo::Input,
         9},
        {"bonus con anno senza mese e importo",
         "ucDatiPart_Bonus",
         0,
         {{"TPBONANNO", "2024"}},
         {{2, "Mese" + bonus + obbl}, {1, "Importo" + bonus + obbl}},
         Tipo::Combo,
         0},
        {"bonus senza decorrenza",
         "ucDatiPart_Bonus",
         0,
         {{"TPBONIMP", "100"}},
         {},
         Tipo::Input,
         -1},
        {"bonus senza importo",
         "ucDatiPart_Bonus",
         0,
         {{"TPBONANNO", "2024"}, {"TPBONMESE", "6"}},
         {{1, "Importo" + bonus + obbl}},
         Tipo::Input,
         5},
        {"dazieri vuoto", "ucDatiPart_Dazieri", 0, {}, {}, Tipo::Input, -1},
        {"testo dei dati particolari", "ucDatiParticolari", 0, {}, {}, Tipo::Input, -1},
    };
    prova::Ambiente a;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.descrizione);
        auto r = datiParticolari(a);
        for (const auto& [n, v] : k.valori)
            ASSERT_TRUE(r->Campo(n)->ImpostaValore(v)) << n;
        SectionFrame s(fnDefinizioneDatiParticolari(k.classe));
        s.Periodo(k.periodo);
        a.ospita(s, *r);
        cValidate v;
        EXPECT_EQ(s.IUCGest_Validate(v), k.attesi.empty());
        ASSERT_EQ(v.Log().messaggi().size(), k.attesi.size());
        for (std::size_t i = 0; i < k.attesi.size(); ++i) {
            EXPECT_EQ(v.Log().messaggi()[i].livello, k.attesi[i].first);
            EXPECT_EQ(v.Log().messaggi()[i].testo, k.attesi[i].second);
        }
        EXPECT_EQ(v.ctl(), k.fuoco < 0 ? nullptr : s.Controllo(k.tipoFuoco, k.fuoco));
        // A faulty control named before keeps the focus.
        cValidate preimpostato;
        QWidget altro;
        preimpostato.ctl(&altro);
        s.IUCGest_Validate(preimpostato);
        EXPECT_EQ(preimpostato.ctl(), &altro);
        s.IUCGest_sbAttachDetachCtls(false);
    }
}

TEST(CorniceSezione, ContributiDaiDettagliDellaQuadratura) {
    prova::Ambiente a;
    auto r = datiParticolari(a);
    auto mtele = a.mtele();
    SectionFrame s(fnDefinizioneDatiParticolari("ucDatiPart_EcceMass"));
    ASSERT_TRUE(s.ImpostaProprieta("RecordMTele", mtele.get()));
    a.ospita(s, *r);
    std::vector<int> aperte;
    // The solidarity contribution of an entertainment worker: 96.30.
    const core::Dec importo = *core::Dec::daTesto("96.30");
    finestreSezioni().dettaglioMappatura = [&](const DettaglioMappatura& d, std::string& totale) {
        aperte.push_back(d.codiceMappatura);
        EXPECT_EQ(d.anno, 2024);
        EXPECT_EQ(d.matricolaInps, prova::POSIZIONE);
        EXPECT_EQ(d.recordMTele, mtele.get());
        totale.assign(7, '\0');
        importo.salva(totale.data(), 7);
        return true;
    };
    s.KeyUp(114, Qt::ControlModifier);  // Ctrl+F3
    s.KeyUp(118, Qt::ControlModifier);  // Ctrl+F7: no such detail
    s.KeyUp(113, Qt::NoModifier);       // F2 alone
    s.KeyUp(112, Qt::ControlModifier | Qt::ShiftModifier);
    finestreSezioni().dettaglioMappatura = {};
    EXPECT_EQ(aperte, std::vector<int>{146});
    EXPECT_EQ(r->Campo("TPECCSPESOL")->Decimale(), importo);
    EXPECT_EQ(a.ospite->ricalcoli, 1);
    EXPECT_EQ(s.cmdDettaglio(2)->toolTip().toStdString(), "Dettaglio (Ctrl+F3)");
    cValidate v;
    EXPECT_TRUE(s.IUCGest_Validate(v));
}

}  // namespace
}  // namespace kal::desk::editor
