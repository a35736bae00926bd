// The public-sector sections: the period of the month and its checks; the company's other amounts
// of the month ("Z2" due, "AC" to adjust) in tele_z2, each section with its own kind and month; the
// depreciation rows of one pay record in tele_f1; the selection after a new row and a deletion.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QModelIndex>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/controllo_sezione.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/sezioni/sezioni_dma.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/anagra.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/dmaditte.hpp"
#include "platform/descriptors/lav/dmaenti.hpp"
#include "platform/descriptors/lav/tabdma.hpp"
#include "platform/descriptors/lav/tabfgdma.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_cf.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_comune.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/lista_scriptata.hpp"
#include "testing/tabelle_dma_prova.hpp"

namespace kal::desk::editor {
namespace {

// Company 0001's declaration of April 2024 and its other amounts: "AC" rows 1 and 2 and "Z2"
// rows 1 and 2 of April, and "AC" row 1 of March.
class AltriImportiDma : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("tele_z2", "/usr/lav/0001/tele_z2");
        atele = a.vuoto(3);
        atele->Campo("ATANNO")->ImpostaIntero(2024);
        atele->Campo("ATMESE")->ImpostaIntero(4);
    }
    void TearDown() override { finestreSezioni().eseguiDialogo = {}; }
    void riga(const char* tipo, long mese, long progressivo, const char* importo) {
        auto r = a.vuoto(22);
        r->Campo("DMB_Z2TREC")->ImpostaValore(tipo);
        r->Campo("DMB_Z2ANNO")->ImpostaIntero(2024);
        r->Campo("DMB_Z2MESE")->ImpostaIntero(mese);
        r->Campo("DMB_Z2PROG")->ImpostaIntero(progressivo);
        ASSERT_TRUE(r->Campo("DMB_Z2IMPORTO")->ImpostaValore(importo));
        a.aggiungi("tele_z2", *r);
    }
    void righe() {
        riga("AC", 4, 1, "100.00");
        riga("AC", 4, 2, "200.00");
        riga("Z2", 4, 1, "300.00");
        riga("Z2", 4, 2, "400.00");
        riga("AC", 3, 1, "50.00");
    }
    // The amounts the list shows, in its order.
    std::vector<std::string> importi(BrowseSection& s) const {
        std::vector<std::string> v;
        const KalListView& l = *s.Elenco(0).lista;
        auto r = a.vuoto(22);
        for (int n = 1; n <= l.RowCount(); ++n) {
            r->ImpostaBuffer(l.BufferRiga(n));
            v.push_back(r->Campo("DMB_Z2IMPORTO")->Decimale().testo(2));
        }
        return v;
    }

    prova::Ambiente a;
    testing::PromptScriptato prompt;
    std::unique_ptr<toolbox::AISRecord> atele;
};

TEST_F(AltriImportiDma, OgniSezioneElencaIlSuoTipoDelMese) {
    righe();
    {
        ucDmaAltriImporti dovuti;
        a.ospita(dovuti, *atele);
        EXPECT_EQ(importi(dovuti), (std::vector<std::string>{"300.00", "400.00"}));
    }
    ucDmaAltriImpCong conguaglio;
    a.ospita(conguaglio, *atele);
    // March's "AC" row is another month's: not listed, not counted for the progressive.
    EXPECT_EQ(importi(conguaglio), (std::vector<std::string>{"100.00", "200.00"}));
    EXPECT_EQ(conguaglio.fnCercaUltimoRigo(), 3);
    EXPECT_TRUE(conguaglio.AltriCampiCompilati(*atele));
    EXPECT_FALSE(atele->IsChanged());
    cValidate v;
    EXPECT_TRUE(conguaglio.IUCGest_Validate(v));
    // Clearing the adjustments of April leaves the amounts due and March's row.
    conguaglio.IUCGest_OnAzzeraCampi(*atele);
    EXPECT_EQ(a.conta("tele_z2"), 3);
    conguaglio.IUCGest_Refresh();
    EXPECT_TRUE(importi(conguaglio).empty());
}

TEST_F(AltriImportiDma, PrimaRigaDiUnTipoHaProgressivoUno) {
    riga("Z2", 4, 1, "300.00");
    riga("Z2", 4, 2, "400.00");
    ucDmaAltriImpCong s;
    a.ospita(s, *atele);
    EXPECT_EQ(s.Elenco(0).lista->RowCount(), 0);
    EXPECT_FALSE(s.Elenco(0).modifica->isEnabled());
    EXPECT_FALSE(s.Elenco(0).elimina->isEnabled());
    EXPECT_FALSE(s.AltriCampiCompilati(*atele));
    EXPECT_EQ(s.fnCercaUltimoRigo(), 1);
}

// A new row after row 2 of 3 was selected, after none was, and a new row given up.
TEST_F(AltriImportiDma, SelezioneDopoUnaNuovaRiga) {
    struct Caso {
        const char* nome;
        int selezionata;
        bool conferma;
        int righe;
        int dopo;
        bool invertito;
    };
    const Caso casi[] = {
        {"confermata dopo la riga 2", 2, true, 4, 4, true},
        {"confermata senza selezione", 0, true, 4, 0, true},
        {"annullata dopo la riga 2", 2, false, 3, 2, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("tele_z2", "/usr/lav/0001/tele_z2");
        riga("Z2", 4, 1, "300.00");
        riga("Z2", 4, 2, "400.00");
        riga("Z2", 4, 5, "500.00");
        ucDmaAltriImporti s;
        a.ospita(s, *atele);
        const std::string prima = atele->Campo("TMPBROWSE")->Valore();
        KalListView& lista = *s.Elenco(0).lista;
        lista.setCurrentIndex(QModelIndex());
        if (c.selezionata > 0) lista.SelectRow(c.selezionata);
        finestreSezioni().eseguiDialogo = [&c](DialogoRiga& d) {
            // Rows 1, 2 and 5 in use: the new one is the sixth.
            EXPECT_EQ(d.Record()->Campo("DMB_Z2PROG")->Intero(), 6);
            EXPECT_EQ(d.Record()->Campo("DMB_Z2TREC")->Valore(), "Z2");
            EXPECT_EQ(d.Record()->Campo("DMB_Z2MESE")->Intero(), 4);
            d.Record()->Campo("DMB_Z2CASSA")->ImpostaIntero(7);
            d.Record()->Campo("DMB_Z2IMPORTO")->ImpostaValore("600.00");
            if (c.conferma) {
                EXPECT_EQ(d.Record()->Save(2), 0);
            }
            d.Annulla();
        };
        s.Elenco(0).ButtonClick("Nuovo");
        EXPECT_EQ(s.Elenco(0).lista->RowCount(), c.righe);
        EXPECT_EQ(s.Elenco(0).lista->SelectedRow(), c.dopo);
        EXPECT_EQ(atele->Campo("TMPBROWSE")->Valore() != prima, c.invertito);
    }
}

TEST_F(AltriImportiDma, EliminazioneSelezionaLaRigaSeguente) {
    struct Caso {
        const char* nome;
        int eliminata;
        int risposta;  // 0 Yes
        int righe;
        int dopo;
    };
    const Caso casi[] = {
        {"riga 2 di 3", 2, 0, 2, 2},
        {"riga 3 di 3", 3, 0, 2, 2},
        {"risposta No", 2, 1, 3, 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("tele_z2", "/usr/lav/0001/tele_z2");
        riga("AC", 4, 1, "100.00");
        riga("AC", 4, 2, "200.00");
        riga("AC", 4, 3, "300.00");
        ucDmaAltriImpCong s;
        a.ospita(s, *atele);
        const std::string prima = atele->Campo("TMPBROWSE")->Valore();
        s.Elenco(0).lista->SelectRow(c.eliminata);
        prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?",
                      c.risposta);
        s.Elenco(0).ButtonClick("Elimina");
        EXPECT_EQ(s.Elenco(0).lista->RowCount(), c.righe);
        if (c.righe < 3) {
            EXPECT_EQ(s.Elenco(0).lista->SelectedRow(), c.dopo);
            EXPECT_NE(atele->Campo("TMPBROWSE")->Valore(), prima);
        } else {
            EXPECT_EQ(atele->Campo("TMPBROWSE")->Valore(), prima);
        }
        EXPECT_TRUE(prompt.esaurito());
    }
}

TEST_F(AltriImportiDma, SezioniRegistrateSuiLoroNodi) {
    for (const char* nodo : {"DmaAltriImporti", "DmaAltriImpCong", "DmaAmmortamento"}) {
        SCOPED_TRACE(nodo);
        EXPECT_NE(creaSezione(fnClasseSezione(nodo)), nullptr);
    }
}

// Mario Rossi's pay record 1 of element 1, March 2024, and its depreciation rows 1 to 3; a row
// of pay record 2, one of element 2 and one of another worker in the same month.
class AmmortamentiDma : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("tele_f1", "/usr/lav/0001/tele_f1");
        teleR = a.teleR("IC");
        for (long p : {1, 2, 3})
            riga(prova::CF, 1, 1, p);
        riga(prova::CF, 1, 2, 1);
        riga(prova::CF, 2, 1, 1);
        riga(prova::CF_ALTRO, 1, 1, 4);
    }
    void TearDown() override { finestreSezioni().eseguiDialogo = {}; }
    void riga(const char* cf, long elemento, long numero, long progressivo) {
        auto r = a.vuoto(21);
        r->Campo("DMB_F1TREC")->ImpostaValore("F1");
        r->Campo("DMB_F1ANNO")->ImpostaIntero(2024);
        r->Campo("DMB_F1MESE")->ImpostaIntero(3);
        r->Campo("DMB_F1CODFI")->ImpostaValore(cf);
        r->Campo("DMB_F1NUELE")->ImpostaIntero(elemento);
        r->Campo("DMB_F1NURET")->ImpostaIntero(numero);
        r->Campo("DMB_F1PROG")->ImpostaIntero(progressivo);
        r->Campo("DMB_F1CASSA")->ImpostaIntero(2);
        r->Campo("DMB_F1TIPOPERAZ")->ImpostaValore("V");
        a.aggiungi("tele_f1", *r);
    }

    prova::Ambiente a;
    testing::PromptScriptato prompt;
    std::unique_ptr<toolbox::AISRecord> teleR;
};

TEST_F(AmmortamentiDma, SoloLeRigheDelRecordRetributivo) {
    ucDmaAmmortamento s;
    a.ospita(s, *teleR);
    EXPECT_EQ(s.Elenco(0).lista->RowCount(), 3);
    EXPECT_EQ(s.fnCercaUltimoRigo(), 4) << "the other worker's row 4 is not counted";
    s.IUCGest_OnAzzeraCampi(*teleR);
    EXPECT_EQ(a.conta("tele_f1"), 3) << "pay record 2, element 2 and the other worker keep theirs";
}

TEST_F(AmmortamentiDma, NessunaRigaSelezionataDopoNuovaOEliminazione) {
    ucDmaAmmortamento s;
    a.ospita(s, *teleR);
    const std::string prima = teleR->Campo("TMPBROWSE")->Valore();
    s.Elenco(0).lista->SelectRow(2);
    finestreSezioni().eseguiDialogo = [](DialogoRiga& d) {
        EXPECT_EQ(d.Record()->Campo("DMB_F1PROG")->Intero(), 4);
        EXPECT_EQ(d.Record()->Campo("DMB_F1NURET")->Intero(), 1);
        EXPECT_EQ(d.Record()->Campo("DMB_F1CODFI")->Valore(), prova::CF);
        EXPECT_EQ(d.Record()->Save(2), 0);
        d.Annulla();
    };
    s.Elenco(0).ButtonClick("Nuovo");
    EXPECT_EQ(s.Elenco(0).lista->RowCount(), 4);
    EXPECT_EQ(s.Elenco(0).lista->SelectedRow(), 0);
    const std::string dopoNuova = teleR->Campo("TMPBROWSE")->Valore();
    EXPECT_NE(dopoNuova, prima);
    s.Elenco(0).lista->SelectRow(2);
    prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 0);
    s.Elenco(0).ButtonClick("Elimina");
    EXPECT_EQ(s.Elenco(0).lista->RowCount(), 3);
    EXPECT_EQ(s.Elenco(0).lista->SelectedRow(), 0);
    EXPECT_NE(teleR->Campo("TMPBROWSE")->Valore(), dopoNuova);
}

// A change confirmed on row 3 of 3 reloads the list with row 3 selected again, and leaves the
// list's mark as it was; a change given up changes nothing either.
TEST_F(AmmortamentiDma, UnaModificaRiselezionaLaSuaRiga) {
    testing::creaArchivio(
        pds::tabdma::tracciato, "/usr/lav/base/tabdma",
        {testing::rigaTabDma("C", 2, "1", "CPDEL"), testing::rigaTabDma("P", 41, "", "RISCATTO")});
    ucDmaAmmortamento s;
    a.ospita(s, *teleR);
    const std::string prima = teleR->Campo("TMPBROWSE")->Valore();
    for (const bool conferma : {true, false}) {
        SCOPED_TRACE(conferma ? "confermata" : "annullata");
        s.Elenco(0).lista->SelectRow(3);
        int aperti = 0;
        finestreSezioni().eseguiDialogo = [&aperti, conferma](DialogoRiga& d) {
            ++aperti;
            EXPECT_EQ(d.Record()->Campo("DMB_F1PROG")->Intero(), 3);
            prova::digita(d.Input(3), "41");
            prova::digita(d.Input(9), conferma ? "125.00" : "99.00");
            if (conferma)
                d.Conferma();
            else
                d.Annulla();
        };
        s.Elenco(0).ButtonClick("Modifica");
        EXPECT_EQ(aperti, 1);
        EXPECT_EQ(s.Elenco(0).lista->RowCount(), 3);
        EXPECT_EQ(s.Elenco(0).lista->SelectedRow(), 3);
        EXPECT_EQ(teleR->Campo("TMPBROWSE")->Valore(), prima);
        auto r = a.vuoto(21);
        r->ImpostaBuffer(s.Elenco(0).lista->BufferRiga(3));
        EXPECT_EQ(r->Campo("DMB_F1IMPORTO")->Decimale().testo(2), "125.00")
            << "the confirmed change is stored, the one given up leaves it";
    }
}

// The period of the month of a public employee, March 2024: the last day not before the first,
// the cessation code among the cessation codes "D" of "tabdma" (code 3; code 7 is only a fund).
TEST(PeriodoNelMeseDma, ControlliDelPeriodo) {
    prova::Ambiente a;
    testing::creaArchivio(
        pds::tabdma::tracciato, "/usr/lav/base/tabdma",
        {testing::rigaTabDma("C", 7, "1", "CASSA"), testing::rigaTabDma("D", 3, "", "DIMISSIONI")});
    struct Caso {
        const char* nome;
        int inizio, fine;  // days of March 2024, 0 none
        int cessazione;
        std::vector<std::string> messaggi;
        int faulty;  // the input given the focus, -1 none
    };
    const std::string date =
        "Giorno fine: non pu\xF2 essere antecedente la data di \"Giorno inizio\"";
    const Caso casi[] = {
        {"fine prima dell'inizio", 10, 5, 0, {date}, 1},
        {"stesso giorno", 10, 10, 3, {}, -1},
        {"solo l'inizio", 10, 0, 0, {}, -1},
        {"codice che e' solo una cassa", 1, 31, 7, {"Codice cessazione: valore non valido"}, 11},
        {"entrambi", 10, 5, 7, {date, "Codice cessazione: valore non valido"}, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto r = a.vuoto(20);
        r->Campo("TRTR_PER")->ImpostaValore("IC");
        r->Campo("TRANNO")->ImpostaIntero(2024);
        r->Campo("TRMESE")->ImpostaIntero(3);
        r->Campo("TRCFDIP")->ImpostaValore(prova::CF);
        if (c.inizio > 0)
            r->Campo("DM2_E0DATAINIZ")->ImpostaIntero(core::numeroGiorno(2024, 3, c.inizio));
        if (c.fine > 0)
            r->Campo("DM2_E0DATAFINE")->ImpostaIntero(core::numeroGiorno(2024, 3, c.fine));
        r->Campo("DM2_E0CESSAZ")->ImpostaIntero(c.cessazione);
        ucDmaPeriodMese s;
        a.ospita(s, *r);
        cValidate v;
        EXPECT_EQ(s.IUCGest_Validate(v), c.messaggi.empty());
        std::vector<std::string> m;
        for (const auto& riga : v.Log().messaggi()) {
            EXPECT_EQ(riga.livello, 2);
            m.push_back(riga.testo);
        }
        EXPECT_EQ(m, c.messaggi);
        EXPECT_EQ(v.ctl(), c.faulty >= 0 ? static_cast<QWidget*>(s.KalInput(c.faulty)) : nullptr);
    }
}

// The workplace of a public employee: the town input shows the town name, province, postal code
// and town code of his month's record, a typed postal code reaches the record, unbinding leaves
// the record as it is, and the section requires nothing.
TEST(SedeLavoroDma, IlComuneDelRecordENullaRichiesto) {
    prova::Ambiente a;
    auto r = a.vuoto(19);
    r->Campo("MTTR_PER")->ImpostaValore("IC");
    r->Campo("MTCFDIP")->ImpostaValore(prova::CF);
    r->Campo("DM1_SLCOMUNE")->ImpostaValore("TIVOLI");
    r->Campo("DM1_SLPROV")->ImpostaValore("RM");
    r->Campo("DM1_SLCAP")->ImpostaValore("00019");
    r->Campo("DM1_SLCODCOM")->ImpostaValore("L182");
    ucDmaSedeLav s;
    a.ospita(s, *r);
    const QString attesi[] = {"TIVOLI", "RM", "00019", "L182"};
    for (int i = 0; i < ui::KalComune::PARTI; ++i)
        EXPECT_EQ(s.KalComune()->Parte(i)->text().trimmed(), attesi[i]) << i;
    s.KalComune()->Parte(2)->setText(QStringLiteral("00010"));
    EXPECT_EQ(s.KalComune()->Parte(2)->Conferma(), 0);
    EXPECT_EQ(r->Campo("DM1_SLCAP")->Valore(), "00010");
    cValidate v;
    EXPECT_TRUE(s.IUCGest_Validate(v));
    EXPECT_TRUE(v.Log().messaggi().empty());

    s.IUCGest_sbAttachDetachCtls(false);
    s.KalComune()->Parte(2)->setText(QStringLiteral("00011"));
    s.KalComune()->Parte(2)->Conferma();
    EXPECT_EQ(r->Campo("DM1_SLCAP")->Valore(), "00010");

    auto vuoto = a.vuoto(19);
    ucDmaSedeLav senzaComune;
    a.ospita(senzaComune, *vuoto);
    cValidate v2;
    EXPECT_TRUE(senzaComune.IUCGest_Validate(v2));
    EXPECT_TRUE(v2.Log().messaggi().empty());
}

// The supplementary pension data of a public employee: only the kind of enrolment is checked,
// and only when given: one of the list's codes 1 to 3; a fault keeps the input of an earlier
// section's fault; the flag and the day pass whatever they hold, and the check box stores "S" or
// "N".
TEST(PrevComplDma, SoloIlTipoDiIscrizioneEControllato) {
    prova::Ambiente a;
    const std::string errore = "Codice tipo iscrizione fondo: valore non valido";
    struct Caso {
        const char* nome;
        long tipo;
        bool altroErrore;
        bool valido;
    } const casi[] = {
        {"tutto vuoto", 0, false, true},
        {"tipo 1", 1, false, true},
        {"tipo 3", 3, false, true},
        {"tipo 4", 4, false, false},
        {"tipo 4 dopo un'altra sezione", 4, true, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto r = a.vuoto(19);
        r->Campo("MTTR_PER")->ImpostaValore("IC");
        r->Campo("MTCFDIP")->ImpostaValore(prova::CF);
        r->Campo("DM1_PCCODTIP")->ImpostaIntero(c.tipo);
        if (c.tipo != 0) r->Campo("DM1_D0DATATFR")->ImpostaIntero(core::numeroGiorno(2024, 3, 15));
        ucDmaPrevCompl s;
        a.ospita(s, *r);
        cValidate v;
        QWidget altro;
        if (c.altroErrore) v.ctl(&altro);
        EXPECT_EQ(s.IUCGest_Validate(v), c.valido);
        std::vector<std::string> m;
        for (const auto& riga : v.Log().messaggi()) {
            EXPECT_EQ(riga.livello, 2);
            m.push_back(riga.testo);
        }
        EXPECT_EQ(m, c.valido ? std::vector<std::string>{} : std::vector<std::string>{errore});
        QWidget* atteso = c.altroErrore ? &altro
                          : c.valido    ? nullptr
                                        : static_cast<QWidget*>(s.KalInput(0));
        EXPECT_EQ(v.ctl(), atteso);
    }
    auto r = a.vuoto(19);
    ucDmaPrevCompl s;
    a.ospita(s, *r);
    s.KalCheck(1)->click();
    EXPECT_EQ(r->Campo("DM1_D0FLAGTFR")->Valore(), "S");
    s.KalCheck(1)->click();
    EXPECT_EQ(r->Campo("DM1_D0FLAGTFR")->Valore(), "N");
    EXPECT_EQ(r->Campo("DM1_PCCODTIP")->Intero(), 0);
}

// The company's public-sector tables: company 1 with its entity 3 and that entity's seat 2, the
// ISTAT code 841110 and the legal form 2.2.10.
void tabelleEnteESede() {
    testing::creaArchivio(pds::dmaditte::tracciato, "/usr/lav/base/dmaditte",
                          {testing::CostruttoreRecord("dmaditte")
                               .testo("DT_TIPO", "A")
                               .intero("DT_AZIENDA", 1)
                               .testo("DT_NOME", "COMUNE DI PROVA")
                               .testo("DT_CODICE_FISCALE", "80012345678")
                               .dati()});
    testing::creaArchivio(pds::dmaenti::tracciato, "/usr/lav/base/dmaenti",
                          {testing::rigaEnteDma({1, 3, "MINISTERO DELLE PROVE", "80099999999",
                                                 "841110", "00007", "2.2.10"})});
    testing::creaArchivio(
        pds::dmasedi::tracciato, "/usr/lav/base/dmasedi",
        {testing::rigaSedeDma({1, 3, 2, "SEDE DI ROMA", "80087654321", "00008", "ABC1234"})});
    testing::creaArchivio(pds::coef07::tracciato, "/usr/base/coef07",
                          {testing::codiceAteco("841110")});
    testing::creaArchivio(pds::tabfgdma::tracciato, "/usr/lav/base/tabfgdma",
                          {testing::CostruttoreRecord("tabfgdma")
                               .testo("FGDMA_TREC", "F")
                               .testo("FGDMA_CODICE", "2.2.10")
                               .testo("FGDMA_DESCR", "AMMINISTRAZIONE DELLO STATO")
                               .dati()});
}

// The entity and seat of a public employee: an empty record lists the two missing tax codes,
// the entity's first and with the focus; an entity number found copies the entity, a seat number
// the seat; emptying the entity number with a seat given puts the company's tax code and name in
// both frames, empties the codes and the seat's number and closes it; an ISTAT code and a legal
// form outside their tables are faults.
TEST(DenunceDma, EnteESedeDalleTabelle) {
    prova::Ambiente a;
    tabelleEnteESede();
    const auto messaggi = [](cValidate& v) {
        std::vector<std::string> m;
        for (const auto& riga : v.Log().messaggi())
            m.push_back(riga.testo);
        return m;
    };
    auto r = a.vuoto(19);
    r->Campo("MTTR_PER")->ImpostaValore("IC");
    r->Campo("MTCFDIP")->ImpostaValore(prova::CF);
    ucDmaDenunce s;
    a.ospita(s, *r);
    EXPECT_FALSE(s.KalInput(6)->isEnabled()) << "no seat without an entity";
    {
        cValidate v;
        EXPECT_FALSE(s.IUCGest_Validate(v));
        EXPECT_EQ(messaggi(v), (std::vector<std::string>{
                                   "Codice fiscale (Ente appartenenza): campo obbligatorio",
                                   "Codice fiscale (Sede servizio): campo obbligatorio"}));
        EXPECT_EQ(v.ctl(), s.KalInput(1));
    }
    const auto scrivi = [&](int indice, const char* testo) {
        s.KalInput(indice)->setText(QString::fromLatin1(testo));
        EXPECT_EQ(s.KalInput(indice)->Conferma(), 0);
    };
    scrivi(0, "3");
    EXPECT_TRUE(s.KalInput(6)->isEnabled());
    const std::pair<const char*, const char*> ente[] = {{"DM1_FRPARIVAA", "80099999999"},
                                                        {"DM1_EAPRGAZI", "00007"},
                                                        {"DM1_FRCOATECO7A", "841110"},
                                                        {"DM1_FRRAGA", "MINISTERO DELLE PROVE"},
                                                        {"DM1_EAFORMGIURU", "2.2.10"}};
    for (const auto& [campo, valore] : ente)
        EXPECT_EQ(r->Campo(campo)->Valore(), valore) << campo;
    scrivi(6, "2");
    const std::pair<const char*, const char*> sede[] = {{"DM1_FRPARIVAS", "80087654321"},
                                                        {"DM1_SSPRGAZI", "00008"},
                                                        {"DM1_FRCODIDSPTS", "ABC1234"},
                                                        {"DM1_FRRAGS", "SEDE DI ROMA"}};
    for (const auto& [campo, valore] : sede)
        EXPECT_EQ(r->Campo(campo)->Valore(), valore) << campo;
    {
        cValidate v;
        EXPECT_TRUE(s.IUCGest_Validate(v));
        EXPECT_TRUE(messaggi(v).empty());
    }
    r->Campo("DM1_FRCOATECO7A")->ImpostaValore("999999");
    r->Campo("DM1_EAFORMGIURU")->ImpostaValore("9.9.99");
    {
        cValidate v;
        EXPECT_FALSE(s.IUCGest_Validate(v));
        EXPECT_EQ(messaggi(v), (std::vector<std::string>{"ISTAT: codice inesistente",
                                                         "Forma giuridica: valore non valido"}));
        EXPECT_EQ(v.ctl(), s.KalInput(4));
    }

    scrivi(0, "");
    const std::pair<const char*, const char*> ditta[] = {{"DM1_FRPARIVAA", "80012345678"},
                                                         {"DM1_EAPRGAZI", ""},
                                                         {"DM1_FRCOATECO7A", ""},
                                                         {"DM1_FRRAGA", "COMUNE DI PROVA"},
                                                         {"DM1_EAFORMGIURU", ""},
                                                         {"DM1_FRPARIVAS", "80012345678"},
                                                         {"DM1_SSPRGAZI", ""},
                                                         {"DM1_FRCODIDSPTS", ""},
                                                         {"DM1_FRRAGS", "COMUNE DI PROVA"}};
    for (const auto& [campo, valore] : ditta)
        EXPECT_EQ(r->Campo(campo)->Valore(), valore) << campo;
    EXPECT_EQ(r->Campo("DM1_CODSEDE")->Intero(), 0);
    EXPECT_FALSE(s.KalInput(6)->isEnabled());
}

// The F5 lists of the code inputs write the chosen code (the entity's and the seat's then copy
// their record as a typed number does); left without a choice they give the focus back and
// change nothing. Only the company's entities, and the chosen entity's seats, are listed, each
// seat with its entity's description.
TEST(DenunceDma, LeListeScrivonoIlCodiceScelto) {
    prova::Ambiente a;
    tabelleEnteESede();
    std::string altroEnte = testing::rigaEnteDma({1, 4, "ALTRO ENTE", "80011111111", "", "", ""});
    pds::setTesto(altroEnte.data(), pds::dmaenti::DMA_EADESCR, "ALTRO ENTE");
    testing::aggiungiRecord("/usr/lav/base/dmaenti", altroEnte);
    testing::aggiungiRecord("/usr/lav/base/dmaenti",
                            testing::rigaEnteDma({2, 5, "ENTE DI UN'ALTRA DITTA", "", "", "", ""}));
    auto r = a.vuoto(19);
    r->Campo("MTTR_PER")->ImpostaValore("IC");
    ucDmaDenunce s;
    a.ospita(s, *r);
    testing::ListaScriptata lista;
    struct Caso {
        int input;
        const char* scegli;
        const char* campo;
        std::size_t righe;
    };
    const Caso casi[] = {
        {0, "3", "DM1_CODENTE", 2},
        {6, "2", "DM1_CODSEDE", 1},
        {4, "841110", "DM1_FRCOATECO7A", 1},
        {3, "2.2.10", "DM1_EAFORMGIURU", 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.campo);
        lista.scegli = "";
        const std::string prima = r->Campo(c.campo)->Valore();
        emit s.KalInput(c.input)->KalAzione(c.input, QStringLiteral("F5"));
        EXPECT_EQ(r->Campo(c.campo)->Valore(), prima) << "no choice, no change";
        lista.scegli = c.scegli;
        emit s.KalInput(c.input)->KalAzione(c.input, QStringLiteral("F6"));
        EXPECT_EQ(r->Campo(c.campo)->Valore(), prima) << "only F5 opens the list";
        emit s.KalInput(c.input)->KalAzione(c.input, QStringLiteral("F5"));
        EXPECT_EQ(r->Campo(c.campo)->Valore(), c.scegli);
        EXPECT_EQ(lista.righe.size(), c.righe);
    }
    EXPECT_EQ(lista.titolo, "Tabella forma giuridica per Uniemens");
    // The entity and seat chosen copied their records.
    EXPECT_EQ(r->Campo("DM1_FRRAGA")->Valore(), "MINISTERO DELLE PROVE");
    EXPECT_EQ(r->Campo("DM1_FRRAGS")->Valore(), "SEDE DI ROMA");
    EXPECT_TRUE(s.KalInput(6)->isEnabled());
}

// The two tax codes are tax-code inputs of a body's kind, each linked to its frame's name while
// the section holds a record; their F5 opens the common register.
TEST(DenunceDma, CodiciFiscaliCollegatiAlNome) {
    prova::Ambiente a;
    auto r = a.vuoto(19);
    ucDmaDenunce s;
    a.ospita(s, *r);
    const std::pair<int, int> coppie[] = {{1, 5}, {7, 10}};
    for (const auto& [cf, nome] : coppie) {
        ASSERT_NE(s.CodiceFiscale(cf), nullptr);
        EXPECT_EQ(s.CodiceFiscale(cf)->cftipo(), 1);
        EXPECT_EQ(s.CodiceFiscale(cf)->KalNome(), s.KalInput(nome));
        EXPECT_EQ(s.CodiceFiscale(cf)->KalAzioni(), "F5;Anagrafica unica;F5;True|");
    }
    s.IUCGest_sbAttachDetachCtls(false);
    for (const auto& [cf, nome] : coppie)
        EXPECT_EQ(s.CodiceFiscale(cf)->KalNome(), nullptr);
}

// The sent mark and the deletion mark of the public employee: the sent mark holds "S" or "N",
// the deletion mark "S" or blank. A record the computation wrote before the mark had its place
// reads it blank.
TEST(DenunceDma, SegniDiInvioEDiEliminazione) {
    prova::Ambiente a;
    auto r = a.vuoto(19);
    r->ImpostaBuffer(std::string(2048, '\0'));
    r->Campo("MTTR_PER")->ImpostaValore("IC");
    EXPECT_EQ(r->Campo("DM1_ELIMINA")->Valore(), "");
    ucDmaDenunce s;
    a.ospita(s, *r);
    ASSERT_NE(s.KalCheck(1), nullptr);
    EXPECT_EQ(s.KalCheck(1)->text(), QStringLiteral("&Elimina"));
    EXPECT_EQ(s.KalCheck(1)->property("KalHelp").toString(), QStringLiteral("302"));
    EXPECT_FALSE(s.KalCheck(1)->isChecked());
    s.KalCheck(1)->click();
    EXPECT_EQ(r->Campo("DM1_ELIMINA")->Valore(), "S");
    s.KalCheck(1)->click();
    EXPECT_EQ(r->Campo("DM1_ELIMINA")->Valore(), "");
    EXPECT_EQ(s.KalCheck(0)->text(), QString::fromLatin1("&Gi\xE0 inviato"));
    s.KalCheck(0)->click();
    EXPECT_EQ(r->Campo("DM1_INVIATO")->Valore(), "S");
    s.KalCheck(0)->click();
    EXPECT_EQ(r->Campo("DM1_INVIATO")->Valore(), "N");
    // The marks lie on bytes of their own: the entity and seat fields keep their values.
    EXPECT_EQ(r->Campo("DM1_CODSEDE")->Intero(), 0);
}

// The public body's company data: the progressive, the signatory's tax code (a person's code,
// F5 on the common register), the ISTAT code and the legal form (F5 on their lists) in the
// company's month record; the ISTAT code and the legal form are checked against their tables
// when given, the ISTAT code's fault taking the focus. The section stands on its node.
TEST(DatiAziendaDma, CodiciDaListeEControlliIstatEForma) {
    prova::Ambiente a;
    tabelleEnteESede();
    testing::creaArchivio(pds::anagra::tracciato, "/usr/base/anagra",
                          {testing::CostruttoreRecord(pds::anagra::tracciato)
                               .testo("AN_CODICE", "RSSMRA70A01H501S")
                               .testo("AN_COGNOME", "ROSSI")
                               .testo("AN_NOME", "MARIO")
                               .dati()});
    EXPECT_NE(dynamic_cast<ucDmaDatiAzienda*>(creaSezione(fnClasseSezione("DmaDatiAzienda")).get()),
              nullptr)
        << "the section stands on its node";
    auto r = a.vuoto(3);
    r->Campo("ATCODFIS")->ImpostaValore("80021471059");
    ucDmaDatiAzienda s;
    a.ospita(s, *r);
    EXPECT_EQ(qobject_cast<ui::KalCF*>(s.KalInput(1))->cftipo(), 2);
    testing::ListaScriptata lista;
    const std::pair<int, const char*> scelte[] = {
        {1, "RSSMRA70A01H501S"}, {2, "841110"}, {3, "2.2.10"}};
    const char* campi[] = {"AT_FRCODFISF", "AT_FRCOATECO7A", "AT_EAFORMGIURU"};
    for (std::size_t i = 0; i < std::size(scelte); ++i) {
        const auto& [input, codice] = scelte[i];
        lista.scegli = "";
        emit s.KalInput(input)->KalAzione(input, QStringLiteral("F5"));
        EXPECT_EQ(r->Campo(campi[i])->Valore(), "") << campi[i];
        lista.scegli = codice;
        emit s.KalInput(input)->KalAzione(input, QStringLiteral("F5"));
        EXPECT_EQ(r->Campo(campi[i])->Valore(), codice) << campi[i];
    }
    struct Caso {
        const char* istat;
        const char* forma;
        std::vector<std::string> messaggi;
        int focus;  // -1: none
    };
    const Caso casi[] = {
        {"841110", "2.2.10", {}, -1},
        {"", "", {}, -1},
        {"999999", "2.2.10", {"ISTAT: codice inesistente"}, 2},
        {"841110", "9.9.99", {"Forma giuridica: valore non valido"}, 3},
        {"999999",
         "9.9.99",
         {"ISTAT: codice inesistente", "Forma giuridica: valore non valido"},
         2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.istat) + "/" + c.forma);
        r->Campo("AT_FRCOATECO7A")->ImpostaValore(c.istat);
        r->Campo("AT_EAFORMGIURU")->ImpostaValore(c.forma);
        cValidate v;
        EXPECT_EQ(s.IUCGest_Validate(v), c.messaggi.empty());
        std::vector<std::string> m;
        for (const auto& riga : v.Log().messaggi()) {
            EXPECT_EQ(riga.livello, 2);
            m.push_back(riga.testo);
        }
        EXPECT_EQ(m, c.messaggi);
        EXPECT_EQ(v.ctl(), c.focus < 0 ? nullptr : static_cast<QWidget*>(s.KalInput(c.focus)));
    }
}

// The variation-declaration check of the company's month and its MEF paying body (a person's tax
// code with F5 on the common register, and its progressive) in their frame: ticked "S", cleared
// "N"; a record written before the fields had their place shows them empty.
TEST(DatiAziendaDma, DenunciaDiVariazioneEEnteVersanteMef) {
    prova::Ambiente a;
    testing::creaArchivio(pds::anagra::tracciato, "/usr/base/anagra",
                          {testing::CostruttoreRecord(pds::anagra::tracciato)
                               .testo("AN_CODICE", "RSSMRA70A01H501S")
                               .testo("AN_COGNOME", "ROSSI")
                               .testo("AN_NOME", "MARIO")
                               .dati()});
    auto r = a.vuoto(3);
    for (const char* campo : {"AT_DMADENVAR", "AT_MEFCODFIS", "AT_MEFPRGAZI"})
        EXPECT_TRUE(r->Campo(campo)->Vuoto()) << campo;
    ucDmaDatiAzienda s;
    a.ospita(s, *r);
    ASSERT_NE(s.KalCheck(0), nullptr);
    EXPECT_EQ(s.KalCheck(0)->text(), QStringLiteral("&Denuncia di variazione"));
    s.KalCheck(0)->click();
    EXPECT_EQ(r->Campo("AT_DMADENVAR")->Valore(), "S");
    s.KalCheck(0)->click();
    EXPECT_EQ(r->Campo("AT_DMADENVAR")->Valore(), "N");
    EXPECT_EQ(s.Riquadro(1)->title(), QStringLiteral("Ente versante MEF"));
    EXPECT_EQ(qobject_cast<ui::KalCF*>(s.KalInput(4))->cftipo(), 2);
    testing::ListaScriptata lista;
    lista.scegli = "RSSMRA70A01H501S";
    emit s.KalInput(4)->KalAzione(4, QStringLiteral("F5"));
    EXPECT_EQ(r->Campo("AT_MEFCODFIS")->Valore(), "RSSMRA70A01H501S");
    prova::digita(s.KalInput(5), "00002");
    EXPECT_EQ(r->Campo("AT_MEFPRGAZI")->Valore(), "00002");
}

}  // namespace
}  // namespace kal::desk::editor
