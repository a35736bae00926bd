// The calendar arithmetic of the day grids and the period and exposure tests of the sections.

#include <gtest/gtest.h>

#include "filing_desk/core/calendario_mese.hpp"
#include "filing_desk/core/periodi_esposizione.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

class ServiziSezioni : public ::testing::Test {
  protected:
    ServiziSezioni() {
        routine.fnProgressivoSettimanaW32 = &fnProgressivoSettimanaW32;
        routine.fnGetNomeGiornoW32 = &fnGetNomeGiornoW32;
        routine.fnNuovaEsposizioneANF_DaLuglio2020_W32 = &fnNuovaEsposizioneANF_DaLuglio2020_W32;
        routine.fnIsCodiceInformazioniAggiuntivePerQuadraturaW32 =
            &fnIsCodiceInformazioniAggiuntivePerQuadraturaW32;
        editor::impostaRoutineEditor(&routine);
    }
    ~ServiziSezioni() override { editor::impostaRoutineEditor(nullptr); }
    editor::RoutineEditor routine;
};

TEST_F(ServiziSezioni, CalendarioDelMese) {
    struct Giorni {
        int16_t mese, anno, giorni;
    };
    for (const Giorni& g : {Giorni{2, 2024, 29}, Giorni{2, 2023, 28}, Giorni{12, 2024, 31},
                            Giorni{4, 2024, 30}, Giorni{2, 1900, 28}, Giorni{2, 2000, 29}}) {
        SCOPED_TRACE(std::to_string(g.mese) + "/" + std::to_string(g.anno));
        EXPECT_EQ(fnGiorniDelMese(g.mese, g.anno), g.giorni);
    }
    // Saturdays carry their week; 6 January 2024 closes the week from Sunday 31 December.
    EXPECT_EQ(fnProgressivoSettimanaSabato(6, 1, 2024), 1);
    EXPECT_EQ(fnProgressivoSettimanaSabato(13, 1, 2024), 2);
    EXPECT_EQ(fnProgressivoSettimanaSabato(5, 1, 2024), 0);
    EXPECT_EQ(fnNomeGiorno(1, 1, 2024), "Lunedi'   ");
    EXPECT_EQ(fnNomeGiorno(7, 1, 2024), "Domenica  ");
    int16_t mese = 0, anno = 0;
    sbPeriodoMesePrecedente(1, 2024, mese, anno);
    EXPECT_EQ(mese, 12);
    EXPECT_EQ(anno, 2023);
    sbPeriodoMesePrecedente(7, 2024, mese, anno);
    EXPECT_EQ(mese, 6);
    EXPECT_EQ(anno, 2024);
}

TEST_F(ServiziSezioni, PeriodiEdEsposizione) {
    EXPECT_FALSE(fnIsPeriodoDaLuglio2022(6, 2022));
    EXPECT_TRUE(fnIsPeriodoDaLuglio2022(7, 2022));
    EXPECT_TRUE(fnIsPeriodoDaLuglio2022(1, 2023));
    EXPECT_FALSE(fnIsPeriodoDaLuglio2022(12, 2021));
    struct Caso {
        int anno, mese;
        const char* codice;
        bool nuova;
    };
    const Caso casi[] = {{2020, 6, nullptr, false}, {2020, 7, nullptr, true},
                         {2021, 3, "L036", true},   {2021, 3, "L074", false},
                         {2021, 3, "", false},      {2020, 6, "L036", false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.mese) + "/" + std::to_string(c.anno) + " " +
                     (c.codice != nullptr ? c.codice : "(nessuno)"));
        EXPECT_EQ(fnIsNuovaEsposizioneANF(c.anno, c.mese, c.codice), c.nuova);
    }
    EXPECT_EQ(fnComponiPercorso("/usr/lav/0001", "unieme_azi"), "/usr/lav/0001/unieme_azi");
    EXPECT_EQ(fnComponiPercorso("/usr/lav/0001/", "unieme_azi"), "/usr/lav/0001/unieme_azi");
    EXPECT_EQ(fnComponiPercorso("", "unieme_azi"), "/unieme_azi");
}

TEST_F(ServiziSezioni, ProssimoProgressivoUniemensCig) {
    testing::RadiceTemporanea radice;
    toolbox::AISRecord mtele(pds::mtele::tracciato);
    mtele.Campo("MTTR_PER")->ImpostaValore("DC");
    mtele.Campo("MTANNO")->ImpostaIntero(2024);
    mtele.Campo("MTMESE")->ImpostaIntero(3);
    mtele.Campo("MTMATRINPS")->ImpostaValore("1234567890");
    mtele.Campo("MTCFDIP")->ImpostaValore("RSSMRA80A01H501U");
    mtele.Campo("MTNUMELE")->ImpostaIntero(1);
    {
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio");
        EXPECT_EQ(fnProssimoProgressivoUniemensCig(1, mtele, "UC"), 0);
    }
    testing::creaArchivio("unicig_r", "/usr/lav/0001/unicig_r");
    EXPECT_EQ(fnProssimoProgressivoUniemensCig(1, mtele, "UC"), 1);
    auto elemento = [](const char* tipo, const char* cf, int progressivo) {
        testing::CostruttoreRecord r("unicig_r");
        r.testo("UR_TIPO", tipo)
            .intero("UR_MESE", 3)
            .intero("UR_ANNO", 2024)
            .testo("UR_POSIZIONE", "1234567890")
            .testo("UR_LAVORATORE", cf)
            .intero("UR_PROGRESSIVO", 1)
            .intero("UR_PROGRESSIVO_2", 1)
            .intero("UR_PROGRESSIVO_3", progressivo);
        EXPECT_EQ(testing::aggiungiRecord("/usr/lav/0001/unicig_r", r.dati()), 0);
    };
    for (int p : {1, 2, 5})
        elemento("UC", "RSSMRA80A01H501U", p);
    elemento("UP", "RSSMRA80A01H501U", 9);   // another period
    elemento("UC", "VRDLGU75C12F205G", 12);  // another worker
    EXPECT_EQ(fnProssimoProgressivoUniemensCig(1, mtele, "UC"), 6);
    EXPECT_EQ(fnProssimoProgressivoUniemensCig(1, mtele, "UP"), 10);
}

}  // namespace
}  // namespace kal::desk

#include "filing_desk/core/letture_paghe.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/inps.hpp"

namespace kal::desk {
namespace {

TEST_F(ServiziSezioni, LettureDiPagheEAnagrafiche) {
    testing::RadiceTemporanea radice;
    testing::PromptScriptato prompt;
    const char* cf = "RSSMRA80A01H501U";
    const char* altro = "VRDLGU75C12F205G";
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    auto dipendente = [](const char* codiceFiscale, int numero, const char* posizione,
                         const char* spettacolo) {
        testing::CostruttoreRecord r("dip");
        r.testo("DIP_TIPO", "A")
            .intero("DIP_NUMERO", numero)
            .intero("DIP_ANNO", 2024)
            .testo("DIP_CODICE_LAVORATORE", codiceFiscale)
            .testo("DIP_CLASSE_LAVORATORE", posizione)
            .testo("DIP_SPETTACOLO", spettacolo);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", r.dati()), 0);
    };
    // A terminated relationship first, then the one in force, registered with the fund.
    dipendente(cf, 3, "2", "N");
    dipendente(cf, 7, "1", "S");
    dipendente(altro, 4, "1", "N");
    EXPECT_TRUE(fnIsSoggettoEnpals(1, 2024, cf, 0));
    EXPECT_FALSE(fnIsSoggettoEnpals(1, 2024, altro, 0));
    EXPECT_FALSE(fnIsSoggettoEnpals(1, 2023, cf, 0));
    EXPECT_FALSE(fnIsSoggettoEnpals(1, 2024, cf, 1));  // no collaborators' archive

    // The company register: found, and absent without a message.
    {
        radice.cartellaDati("/usr/base");
        toolbox::AISArchivio costruttore;
        costruttore.DefinisciChiave(false, {{0, 0, 1}, {1, 1, 2}});
        ASSERT_TRUE(
            costruttore.Costruisci("/usr/base/unica", pds::unica::tracciato.lunghezza, true));
        toolbox::AISArchivio unica;
        ASSERT_TRUE(unica.OpenTable("/usr/base/unica", 3, 2, 0));
        toolbox::AISRecord u(pds::unica::tracciato);
        u.ImpostaNumeroArchivio(unica.NumeroArchivio());
        u.Campo("AUTR")->ImpostaValore("A");
        u.Campo("AUCODNO")->ImpostaIntero(1);
        u.Campo("AUCODFI")->ImpostaValore("08412350152");
        ASSERT_EQ(u.Save(2), 0);
    }
    std::string buffer;
    ASSERT_TRUE(fnLeggiRecordUnica(1, buffer));
    EXPECT_EQ(pds::testo(buffer, pds::unica::AUCODFI), "08412350152     ");
    EXPECT_FALSE(fnLeggiRecordUnica(2, buffer));

    // The INPS position: the first from the element whose number begins with the one given.
    testing::creaArchivio("inps", "/usr/pag/base/inps");
    testing::CostruttoreRecord p("inps");
    p.testo("IN_TIPO", "A").intero("IN_DITTA", 1).intero("IN_NUMERO", 1).testo("IN_CODICE",
                                                                                "1234567890");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/inps", p.dati()), 0);
    EXPECT_TRUE(fnLeggiPosizioneInpsAzienda(1, 1, 0, "1234567890", buffer));
    EXPECT_FALSE(fnLeggiPosizioneInpsAzienda(2, 1, 0, "1234567890", buffer));
    EXPECT_TRUE(prompt.esaurito());

    // The worker's "DC" record of element 1.
    testing::creaArchivio("mtele", "/usr/lav/0001/mtele");
    testing::CostruttoreRecord m("mtele");
    m.testo("MTTR_PER", "DC")
        .intero("MTMESE", 3)
        .intero("MTANNO", 2024)
        .testo("MTMATRINPS", "1234567890")
        .testo("MTCFDIP", cf)
        .intero("MTNUMELE", 1)
        .testo("MT_SPORTIVO_SPETTACOLO", "D");
    ASSERT_EQ(testing::aggiungiRecord("/usr/lav/0001/mtele", m.dati()), 0);
    ASSERT_TRUE(fnLeggiRecordMteleDC(1, 2024, 3, "1234567890", cf, buffer));
    EXPECT_EQ(pds::testo(buffer, pds::mtele::MT_SPORTIVO_SPETTACOLO), "D");
    EXPECT_FALSE(fnLeggiRecordMteleDC(1, 2024, 4, "1234567890", cf, buffer));
    toolbox::AISArchivio a;
    ASSERT_TRUE(a.OpenTable("/usr/lav/0001/mtele", 1, 1, 0));
    EXPECT_TRUE(fnEsisteIndiceArchivio(a, 3));
    EXPECT_FALSE(fnEsisteIndiceArchivio(a, 9));
}

}  // namespace
}  // namespace kal::desk

#include <QPushButton>
#include <QTreeWidget>

#include "filing_desk/core/utilita_sezioni.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/ui/kal_input.hpp"

namespace kal::desk {
namespace {

TEST(UtilitaSezioni, CampiAlternativi) {
    desk::prova::assicuraApplicazioneQt();
    toolbox::AISRecord r(pds::tele_r::tracciato);
    ui::KalInput a1, a2, b1;
    a1.KalMacro("TRRTIPLAV");
    a2.KalMacro("TRRTIPLAVSTA");
    b1.KalMacro("TRRORELAV");
    struct Caso {
        const char* descrizione;
        const char* a;
        const char* b;
        bool abilitatiA, abilitatiB;
    };
    const Caso casi[] = {
        {"entrambi vuoti", "", "", true, true},
        {"valore in A", "L1", "", true, false},
        {"valore in B", "", "168", false, true},
        {"valori in entrambi", "L1", "168", true, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        for (ui::KalInput* i : {&a1, &a2, &b1})
            i->setEnabled(true);
        r.Campo("TRRTIPLAVSTA")->ImpostaValore(c.a);
        r.Campo("TRRORELAV")->ImpostaValore(c.b);
        sbAbilitaCampiAlternativi(r, {&a1, &a2}, {&b1});
        EXPECT_EQ(a1.isEnabled(), c.abilitatiA);
        EXPECT_EQ(a2.isEnabled(), c.abilitatiA);
        EXPECT_EQ(b1.isEnabled(), c.abilitatiB);
    }
}

TEST(UtilitaSezioni, MisureOrdinamentoEAlbero) {
    desk::prova::assicuraApplicazioneQt();
    EXPECT_EQ(fnAltezzaUtilePagina(0, 5000, 500, 500), 4080);
    EXPECT_EQ(fnAltezzaUtilePagina(0, 120, 0, 0), 0);
    EXPECT_EQ(fnAltezzaUtilePagina(0, 360, 0, 0), 480);
    EXPECT_EQ(fnAltezzaUtilePagina(0, 600, 0, 0), 480);
    // Rows of 16 pixels and 4 of spacing, at 15 twips a pixel: 300 twips each.
    EXPECT_EQ(fnRigheVisibiliGriglia(3060 + 360, 360, 16), 10);
    EXPECT_EQ(fnRigheVisibiliGrigliaFrame(3419.6, 360, 16), 10);
    EXPECT_EQ(fnRigheVisibiliGriglia(200, 360, 16), 0);

    std::vector<int> numeri = {3, 1, 2};
    sbOrdinaArray(numeri);
    EXPECT_EQ(numeri, (std::vector<int>{1, 2, 3}));
    std::vector<std::string> testi = {"b", "B", "a"};
    sbOrdinaArray(testi);
    EXPECT_EQ(testi, (std::vector<std::string>{"B", "a", "b"}));
    std::vector<int> uno = {7};
    sbOrdinaArray(uno);
    EXPECT_EQ(uno, std::vector<int>{7});

    QTreeWidget albero;
    auto* n = new QTreeWidgetItem(&albero);
    n->setData(0, Qt::UserRole, "AnagDipendenti");
    auto* figlio = new QTreeWidgetItem(n);
    figlio->setData(0, Qt::UserRole, "DatiRetributivi");
    EXPECT_TRUE(fnEsisteNodoAlbero(albero, "DatiRetributivi"));
    EXPECT_FALSE(fnEsisteNodoAlbero(albero, "DatiMittente"));

    QPushButton p;
    sbAbilitaPulsanteSQ(p, false);
    EXPECT_FALSE(p.isEnabled());
    EXPECT_EQ(p.palette().color(QPalette::Disabled, QPalette::Button), QColor(236, 233, 216));
    EXPECT_EQ(p.palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(Qt::black));
    sbAbilitaPulsanteSQ(p, true);
    EXPECT_TRUE(p.isEnabled());
    EXPECT_EQ(p.palette().color(QPalette::Active, QPalette::Button), QColor(32, 160, 32));
}

}  // namespace
}  // namespace kal::desk

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <fstream>
#include <sstream>

#include "filing_desk/core/indicizzazione.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk {
namespace {

TEST(IndiceSezione, TestiDellaSezioneEFileIndice) {
    desk::prova::assicuraApplicazioneQt();
    QWidget sezione;
    new QLabel("Tipo lavoratore", &sezione);
    new QLabel("Tipo lavoratore", &sezione);
    new QLabel("TIPO LAVORATORE", &sezione);
    new QPushButton("&Dettaglio", &sezione);
    auto* bordata = new QLabel("Totale", &sezione);
    bordata->setFrameShape(QFrame::StyledPanel);
    auto* senzaBordo = new QGroupBox("Cornice", &sezione);
    senzaBordo->setFlat(true);
    new QGroupBox("Dati del rapporto", &sezione);
    auto* schede = new QTabWidget(&sezione);
    schede->addTab(new QWidget, "Generale");
    schede->addTab(new QWidget, "Nascosta");
    schede->addTab(new QWidget, "  ");
    schede->setTabVisible(1, false);
    auto* griglia = new QTreeWidget(&sezione);
    griglia->setHeaderLabels({"Codice", "Importo", "Interno"});
    griglia->header()->resizeSection(2, 0);
    griglia->setColumnHidden(2, true);

    CollezioneChiavi indice;
    sbIndicizzaControlli("", sezione, indice);
    EXPECT_EQ(indice.Numero(), 0u);
    const std::string prefisso = "Denunce individuali\\Dati retributivi~DatiRetributivi";
    sbIndicizzaControlli(prefisso, sezione, indice);
    const std::vector<std::string> attesi = {
        prefisso + "|Tipo lavoratore|1", prefisso + "|Tipo lavoratore|2",
        prefisso + "|TIPO LAVORATORE|3", prefisso + "|Dettaglio|1",
        prefisso + "|Dati del rapporto|1", prefisso + "|Generale|1",
        prefisso + "|Codice|1",          prefisso + "|Importo|1"};
    EXPECT_EQ(indice.Elementi(), attesi);

    testing::RadiceTemporanea radice;
    const std::string file = radice.cartella() + "/DatiRetributivi.srch";
    { std::ofstream(file) << "vecchio contenuto\n"; }
    ASSERT_TRUE(fnScriviFileIndice(indice, file));
    std::ifstream f(file, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_EQ(s.str().substr(0, 10), "@STRINGS\r\n");
    EXPECT_NE(s.str().find(prefisso + "|Importo|1\r\n"), std::string::npos);
    EXPECT_EQ(s.str().find("vecchio"), std::string::npos);
}

TEST(IndiceSezione, CollezioneDiChiavi) {
    CollezioneChiavi c;
    EXPECT_FALSE(fnEsisteElementoCollezione(nullptr, "DatiRetributivi"));
    sbAggiungiElementoCollezione(nullptr, "DatiRetributivi");  // no collection: nothing
    sbAggiungiElementoCollezione(&c, "DatiRetributivi");
    sbAggiungiElementoCollezione(&c, "datiretributivi");
    EXPECT_EQ(c.Numero(), 1u);
    EXPECT_TRUE(fnEsisteElementoCollezione(&c, "DatiRetributivi"));
    EXPECT_TRUE(fnEsisteVoceIndice(&c, "DATIRETRIBUTIVI"));
    sbAggiungiElementoCollezione(&c, "AnagDipendenti");
    sbRimuoviElementoCollezione(&c, "DatiRetributivi");
    EXPECT_FALSE(fnEsisteElementoCollezione(&c, "DatiRetributivi"));
    EXPECT_EQ(c.Elementi(), std::vector<std::string>{"AnagDipendenti"});
    EXPECT_TRUE(c.Esiste("AnagDipendenti"));
}

// The browse toolbar's pictures: three, 16 x 16 with the mask colour, in the order new, delete,
// change; loading again starts from an empty list. The toolbar's "Nuovo", "Modifica" and
// "Elimina" take the picture of their key, another action keeps its own; a key test answers
// false for a missing list, toolbar or key, and for an empty key.
TEST(IndiceSezione, ImmaginiDellaBarraDiScorrimento) {
    desk::prova::assicuraApplicazioneQt();
    ListaImmagini lista;
    lista.Aggiungi("Vecchia", QIcon());
    sbCaricaImmaginiToolbarBrowse(lista);
    ASSERT_EQ(lista.Immagini().size(), 3u);
    EXPECT_EQ(lista.Immagini()[0].chiave, "Nuovo");
    EXPECT_EQ(lista.Immagini()[1].chiave, "Elimina");
    EXPECT_EQ(lista.Immagini()[2].chiave, "Modifica");
    EXPECT_EQ(lista.Altezza, 16);
    EXPECT_EQ(lista.Larghezza, 16);
    EXPECT_TRUE(lista.ConColoreMaschera);
    EXPECT_FALSE(lista.Aggiungi("nuovo", QIcon()));
    EXPECT_TRUE(fnEsisteOggettoConChiave(&lista, "ELIMINA"));
    EXPECT_FALSE(fnEsisteOggettoConChiave(&lista, "Vecchia"));
    EXPECT_FALSE(fnEsisteOggettoConChiave(&lista, ""));
    EXPECT_FALSE(fnEsisteOggettoConChiave(static_cast<const ListaImmagini*>(nullptr), "Nuovo"));

    QToolBar barra;
    for (const char* chiave : {"Nuovo", "Modifica", "Elimina", "Stampa"})
        barra.addAction(chiave)->setObjectName(chiave);
    barra.addAction("Senza chiave");
    const QIcon propria = QApplication::style()->standardIcon(QStyle::SP_DialogHelpButton);
    barra.actions()[3]->setIcon(propria);
    sbImpostaToolbarBrowse(barra, lista);
    EXPECT_EQ(barra.iconSize(), QSize(16, 16));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(barra.actions()[i]->icon().cacheKey(),
                  lista.Cerca(ui::inAnsi(barra.actions()[i]->objectName()))->icona.cacheKey());
    EXPECT_EQ(barra.actions()[3]->icon().cacheKey(), propria.cacheKey());
    EXPECT_TRUE(fnEsisteOggettoConChiave(&barra, "modifica"));
    EXPECT_FALSE(fnEsisteOggettoConChiave(&barra, "Senza chiave"));
    EXPECT_FALSE(fnEsisteOggettoConChiave(&barra, ""));
    EXPECT_FALSE(fnEsisteOggettoConChiave(static_cast<const QToolBar*>(nullptr), "Nuovo"));
}

}  // namespace
}  // namespace kal::desk
