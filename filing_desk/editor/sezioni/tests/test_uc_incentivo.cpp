// The incentives and exemptions of a worker's month: the captions of the exemption amounts and
// the labels of the running totals by exemption type and by the incentive codes of the rows, the
// relief detail only up to June 2022, and each row posted to the reconciliation with its total
// (current plus arrears) while the stored row keeps what the dialog wrote.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidgetItem>
#include <utility>
#include <vector>

#include "filing_desk/editor/frm_decontrib_sud_dettaglio.hpp"
#include "filing_desk/editor/frm_esonero_dettaglio.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_incentivo.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_incentivo.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/testo_qt.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::desk::editor {
namespace {

constexpr int F7 = 118;
constexpr int F8 = 119;

class SezioneIncentivo : public ::testing::Test {
  protected:
    void TearDown() override {
        finestreSezioni().eseguiDialogo = {};
        finestreSezioni().dettaglioEsonero = {};
        impostaEsecuzioneDialoghiEsoneri({});
    }
    // The worker's month of the year and month given, with its exemption type, and one
    // incentive row for each code given (current amount 100.00 each).
    std::unique_ptr<ucIncentivo> sezione(int tipo, std::initializer_list<const char*> codici,
                                         int anno = 2024, int mese = 3,
                                         toolbox::AISRecord* teleR2 = nullptr) {
        teleR = a.teleR();
        for (const auto& [campo, valore] : calcolo)
            EXPECT_TRUE(teleR->Campo(campo)->ImpostaValore(valore)) << campo;
        teleR->Campo("TRANNO")->ImpostaIntero(anno);
        teleR->Campo("TRMESE")->ImpostaIntero(mese);
        teleR->Campo("TRTIPOESONERO")->ImpostaIntero(tipo);
        mtele = a.mtele();
        int progressivo = 0;
        for (const char* codice : codici) {
            auto riga = a.vuoto(9);
            for (const auto& [campo, valore] : {std::pair{"TRVTR_PER", "VC"},
                                                {"TRVMATRINPS", prova::POSIZIONE},
                                                {"TRVCFDIP", prova::CF},
                                                {"TRVNUMELE", "1"},
                                                {"TRVDATRET", "1"},
                                                {"TRVINCTIP", codice},
                                                {"TRVINCIMPCOR", "100.00"}})
                riga->Campo(campo)->ImpostaValore(valore);
            riga->Campo("TRVANNO")->ImpostaIntero(anno);
            riga->Campo("TRVMESE")->ImpostaIntero(mese);
            riga->Campo("TRVPROREC")->ImpostaIntero(++progressivo);
            a.aggiungi("tele_rv", *riga);
        }
        auto s = std::make_unique<ucIncentivo>();
        EXPECT_TRUE(s->ImpostaProprieta("RecordMTele", mtele.get()));
        if (teleR2 != nullptr) {
            EXPECT_TRUE(s->ImpostaProprieta("RecordTelR2", teleR2));
        }
        a.ospita(*s, *teleR);
        return s;
    }
    static std::string testo(const QString& t) { return t.toStdString(); }
    // The section over a month record holding what the computation wrote for the worker of the
    // exemption figures below.
    std::unique_ptr<ucIncentivo> sezioneConCalcolo(int tipo) {
        calcolo = {{"TR_QUOTA_ESONERO", "500.00"},
                   {"TR_DISPONIBILE_ESONERO", "470.20"},
                   {"TR_APPLICATO_ESONERO", "470.20"},
                   {"TR_ECCEDENZA_ESONERO", "29.80"},
                   {"TR_CONTRIBUTI_CAPIENZA", "660.00"},
                   {"TR_QUOTA_LAVORATORE_CAPIENZA", "183.80"},
                   {"TR_SECONDA_PARTE_CAPIENZA", "6.00"},
                   {"TR_PROGRESSIVO_1637", "1500.00"},
                   {"TRESO190ESO_F", "470.20"}};
        testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
        return sezione(tipo, {}, 2024, 3, teleR2.get());
    }
    static std::string cella(const ui::KalSpread& g, int colonna, int riga) {
        const QTableWidgetItem* it = g.item(riga - 1, colonna - 1);
        return it != nullptr ? it->text().toStdString() : std::string();
    }
    static bool aperta(const ui::KalSpread& g, int colonna, int riga) {
        const QTableWidgetItem* it = g.item(riga - 1, colonna - 1);
        return it != nullptr && (it->flags() & Qt::ItemIsEditable);
    }
    // An amount as an amount cell shows it.
    std::string importo(const char* valore) const {
        auto r = a.teleR();
        r->Campo("TRESO190TEO")->ImpostaValore(valore);
        ui::CellaSpread c;
        c.proprieta["KalTipo"] = "7";
        return ui::KalSpread::TestoCella(c, *r->Campo("TRESO190TEO"));
    }

    prova::Ambiente a;
    testing::PromptScriptato prompt;
    std::unique_ptr<toolbox::AISRecord> teleR, mtele, teleR2;
    // Fields the computation wrote in the month record, by name, before the section shows it.
    std::vector<std::pair<const char*, const char*>> calcolo;
};

TEST_F(SezioneIncentivo, EtichetteDelTipoDiEsonero) {
    struct Caso {
        int tipo;
        std::initializer_list<const char*> codici;
        const char* codice;      // the label of the incentive paid
        const char* recupero;    // the label of the recovery
        const char* teorico;     // row 1 and its running total
        const char* contributi;  // row 2, its running total and the detail button's word
        const char* esonero;     // row 3
        const char* complessiva;  // row 5
    };
    const Caso casi[] = {
        {3, {"BSUD", "L705"}, "Incentivo corrisposto cod. BSUD", "Incentivo corrisposto cod. L705",
         "Importo teorico", "azienda", "Importo incentivo", "Ecced.complessiva"},
        {3, {}, "Incentivo corrisposto cod. BSUD/D367", "Incentivo corrisposto cod. L704/L705",
         "Importo teorico", "azienda", "Importo incentivo", "Ecced.complessiva"},
        {3, {"D367", "BSUD"}, "Incentivo corrisposto cod. BSUD",
         "Incentivo corrisposto cod. L704/L705", "Importo teorico", "azienda", "Importo incentivo",
         "Ecced.complessiva"},
        {4, {"D394"}, "Incentivo corrisposto cod. D394", "Incentivo corrisposto cod. L706/L708",
         "Importo teorico", "azienda", "Importo incentivo", "Ecced.complessiva"},
        {5, {}, "Incentivo corrisposto cod. BASL", "Incentivo corrisposto cod. L709",
         "Importo teorico", "azienda", "Importo esonero", "Ecced.complessiva"},
        {11, {"IONC", "NETC"}, "Incent.corrisp.cod. GECO/IONC", "Incentivo corrisposto ",
         "Importo teorico", "azienda", "Importo esonero", "Ecced.complessiva"},
        {13, {}, "Incent.corrisp.cod. GECO/MEZC/IOMC", "Incentivo corrisposto ",
         "Importo teorico", "azienda", "Importo esonero", "Ecced.complessiva"},
        {7, {}, "Incentivo corrisposto cod. GECO", "Incentivo corrisposto ", "Importo teorico",
         "azienda", "Importo esonero", "Ecced.complessiva"},
        // Without a qualification code of the worker neither label changes.
        {2, {}, "Incentivo corrisposto cod. TRIE", "Incentivo corrisposto cod. L700",
         "Importo teorico", "azienda", "Importo esonero", "Ecced.complessiva"},
        {29, {}, "Incentivo corrisposto cod. INDO", "Incentivo corrisposto ", "Esonero annuale",
         "azienda", "Importo esonero", "Eson.annuale residuo"},
        {38, {}, "Incentivo corrisposto cod. ED23", "Incentivo corrisposto ", "Esonero annuale",
         "azienda", "Importo esonero", "Eson.annuale residuo"},
        {19, {"GECO"}, "Incentivo corrisposto cod. TRIE", "Incentivo corrisposto ",
         "Importo teorico", "totali", "Importo esonero", "Ecced.complessiva"},
        {36, {}, "Incentivo corrisposto cod. RDCM", "Incentivo corrisposto ", "Importo teorico",
         "totali", "Importo esonero", "Ecced.complessiva"},
        {20, {"BADR"}, "Incentivo corrisposto cod. BADR", "Incentivo corrisposto ",
         "Importo teorico", "azienda", "Importo esonero", "Ecced.complessiva"},
        // Types without rules keep the design's captions.
        {6, {"BSUD"}, "Incentivo corrisposto cod. TRIE", "Incentivo corrisposto cod. L700",
         "Importo teorico", "azienda", "Importo esonero", "Ecced.complessiva"},
        {45, {}, "Incentivo corrisposto cod. TRIE", "Incentivo corrisposto cod. L700",
         "Importo teorico", "azienda", "Importo esonero", "Ecced.complessiva"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
        auto s = sezione(c.tipo, c.codici);
        EXPECT_EQ(s->CodiciIncentivo().size(), c.codici.size());
        EXPECT_EQ(testo(s->EtichettaProgressivo(2)->text()), c.codice);
        EXPECT_EQ(testo(s->EtichettaProgressivo(3)->text()), c.recupero);
        EXPECT_EQ(testo(s->DidascaliaImporto(1)), c.teorico);
        EXPECT_EQ(testo(s->EtichettaProgressivo(0)->text()), c.teorico);
        const std::string contributi = std::string("Contributi ") + c.contributi;
        EXPECT_EQ(testo(s->DidascaliaImporto(2)), contributi);
        EXPECT_EQ(testo(s->EtichettaProgressivo(1)->text()), contributi);
        EXPECT_EQ(testo(s->cmdDettaglio()->text()),
                  std::string("Dettaglio contributi ") + c.contributi + " mese corrente");
        EXPECT_EQ(testo(s->DidascaliaImporto(3)), c.esonero);
        EXPECT_EQ(testo(s->DidascaliaImporto(5)), c.complessiva);
        EXPECT_EQ(testo(s->DidascaliaImporto(6)), "Contrib. add. soggetto");
        // The record is unchanged by the load and the captions.
        EXPECT_FALSE(teleR->IsChanged());
    }
}

// The two- and three-year exemption (type 2) names the agricultural codes for the agricultural
// qualifications: the worker's qualification code is the payslip's, which the monthly computation
// writes into his declaration record, and his worker-type letter goes with it.
TEST_F(SezioneIncentivo, CodiciAgricoliPerLaQualifica) {
    static int32_t qualificaRicevuta = 0;
    static char letteraRicevuta = 0;
    RoutineEditor routine;
    // Qualification 27 stands here for an agricultural one.
    routine.fnEsoneroBiennaleTriennale_CodQualAgricolturaW32 = [](int32_t codice, const char*,
                                                                  char lettera) -> int32_t {
        qualificaRicevuta = codice;
        letteraRicevuta = lettera;
        return codice == 27 ? 1 : 0;
    };
    impostaRoutineEditor(&routine);
    testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
    auto s = sezione(2, {});
    struct Caso {
        int qualifica;
        const char* lettera;
        const char* codice;
        const char* recupero;
    };
    for (const Caso& c :
         {Caso{27, "1", "Incentivo corrisposto cod. BIAG", "Incentivo corrisposto cod. L703"},
          Caso{12, "", "Incentivo corrisposto cod. BIEN", "Incentivo corrisposto cod. L702"}}) {
        SCOPED_TRACE(c.qualifica);
        std::string immagine = mtele->Buffer();
        pds::setIntero(immagine.data(), pds::mtele::MT_QUALIFICA, c.qualifica);
        mtele->ImpostaBuffer(immagine);
        EXPECT_EQ(mtele->Campo("MTDCODQUAL")->Intero(), c.qualifica);
        mtele->Campo("MTDQUAL1")->ImpostaValore(c.lettera);
        s->IUCGest_Refresh();
        EXPECT_EQ(qualificaRicevuta, c.qualifica);
        EXPECT_EQ(letteraRicevuta, *c.lettera != '\0' ? *c.lettera : ' ');
        EXPECT_EQ(testo(s->EtichettaProgressivo(2)->text()), c.codice);
        EXPECT_EQ(testo(s->EtichettaProgressivo(3)->text()), c.recupero);
    }
    impostaRoutineEditor(nullptr);
}

TEST_F(SezioneIncentivo, InsiemeDeiCodiciECaptionCheRestano) {
    // A blank code is kept as four blanks and matches no rule; the codes match exactly.
    auto s = sezione(3, {"bsud", ""});
    ASSERT_EQ(s->CodiciIncentivo().size(), 2u);
    EXPECT_EQ(s->CodiciIncentivo()[1], "    ");
    EXPECT_TRUE(s->fnCodiceIncentivoPresente("bsud"));
    EXPECT_FALSE(s->fnCodiceIncentivoPresente("BSUD"));
    EXPECT_EQ(testo(s->EtichettaProgressivo(2)->text()), "Incentivo corrisposto cod. BSUD/D367");
    // Type 6 then leaves what type 3 showed; type 19 without "DOVI" keeps its code label too,
    // while its recovery label loses the code.
    teleR->Campo("TRTIPOESONERO")->ImpostaIntero(6);
    s->IUCGest_Refresh();
    EXPECT_EQ(testo(s->EtichettaProgressivo(2)->text()), "Incentivo corrisposto cod. BSUD/D367");
    EXPECT_EQ(testo(s->DidascaliaImporto(3)), "Importo incentivo");
    teleR->Campo("TRTIPOESONERO")->ImpostaIntero(19);
    s->IUCGest_Refresh();
    EXPECT_EQ(testo(s->EtichettaProgressivo(2)->text()), "Incentivo corrisposto cod. BSUD/D367");
    EXPECT_EQ(testo(s->EtichettaProgressivo(3)->text()), "Incentivo corrisposto ");
    EXPECT_EQ(testo(s->DidascaliaImporto(3)), "Importo esonero");
    s->IUCGest_TerminaUSC();
    EXPECT_TRUE(s->CodiciIncentivo().empty());
}

TEST_F(SezioneIncentivo, DettaglioAcasFinoAGiugno2022) {
    struct Caso {
        int anno, mese;
        bool acas;
    };
    for (const Caso& c : {Caso{2022, 6, true}, Caso{2022, 7, false}, Caso{2023, 3, false},
                          Caso{2021, 12, true}}) {
        SCOPED_TRACE(std::to_string(c.mese) + "/" + std::to_string(c.anno));
        auto s = sezione(3, {}, c.anno, c.mese);
        EXPECT_EQ(s->cmdDettaglioACAS()->isHidden(), !c.acas);
        EXPECT_EQ(s->cmdDettaglioACAS()->isEnabled(), c.acas);
    }
    // The relief detail gets the worker's records; the company-contribution detail the month
    // record.
    auto s = sezione(3, {}, 2022, 6);
    int aperture = 0;
    impostaEsecuzioneDialoghiEsoneri([&aperture](QDialog& d) {
        ++aperture;
        EXPECT_NE(dynamic_cast<frmDecontribSud_Dettaglio*>(&d), nullptr);
    });
    s->cmdDettaglioACAS()->click();
    EXPECT_EQ(aperture, 1);
    toolbox::AISRecord* dettaglio = nullptr;
    finestreSezioni().dettaglioEsonero = [&dettaglio](toolbox::AISRecord& r, int32_t azienda) {
        dettaglio = &r;
        EXPECT_EQ(azienda, 1);
    };
    s->cmdDettaglio()->click();
    EXPECT_EQ(dettaglio, teleR.get());
    // The editor's button goes into the amounts' frame, 120 twips right of the detail button.
    EXPECT_EQ(s->cmdDatiRetrInfoAgg_getNewParent(), s->cmdDettaglio()->parentWidget());
    const PosizioneAccantoAlPulsante p = fnPosizioneAccantoAlPulsante(1000, 2500, 300);
    EXPECT_EQ(p.lTop, 300);
    EXPECT_EQ(p.lLeft, 3620);
}

TEST_F(SezioneIncentivo, RigaPostataConIlTotale) {
    auto s = sezione(3, {});
    // Ctrl+Shift+F8 does nothing, and neither does Shift+F7 with no row to change.
    int dialoghi = 0;
    finestreSezioni().eseguiDialogo = [&dialoghi](DialogoRiga& d) {
        ++dialoghi;
        auto& incentivo = dynamic_cast<frmInsModIncentivo&>(d);
        if (incentivo.ImVar() == 0) {
            prova::digita(d.KalInput(0), "BSUD");
            prova::digita(d.KalInput(17), "100.00");
            prova::digita(d.KalInput(1), "50.00");
        } else {
            prova::digita(d.KalInput(1), "70.00");
        }
        desk::prova::LogRegistrato log;
        d.Conferma();
    };
    s->KeyUp(F8, Qt::ControlModifier | Qt::ShiftModifier);
    s->KeyUp(F7, Qt::ShiftModifier);
    EXPECT_EQ(dialoghi, 0);
    // Shift+F8: a new row of 100.00 current and 50.00 arrears is posted with 150.00; the stored
    // row holds its two amounts and the code set its code.
    const std::string prima = teleR->Campo("TMPBROWSE")->Valore();
    s->KeyUp(F8, Qt::ShiftModifier);
    ASSERT_EQ(dialoghi, 1);
    ASSERT_EQ(s->Elenco(0).lista->RowCount(), 1);
    EXPECT_NE(teleR->Campo("TMPBROWSE")->Valore(), prima);
    EXPECT_TRUE(s->fnCodiceIncentivoPresente("BSUD"));
    const auto& poste = a.ospite->poste;
    ASSERT_EQ(poste.size(), 1u);
    EXPECT_EQ(poste[0].coppia, "TRVINCTIP|TRVINCIMPTOT");
    EXPECT_EQ(poste[0].causale, "BSUD");
    EXPECT_EQ(poste[0].importo, "150.00000");
    EXPECT_FALSE(poste[0].elimina);
    toolbox::AISRecord* riga = s->Elenco(0).lista->Record();
    EXPECT_EQ(riga->Campo("TRVINCIMPTOT"), nullptr);
    EXPECT_EQ(riga->Campo("TRVINCIMPCOR")->Decimale(), *core::Dec::daTesto("100.00"));
    EXPECT_EQ(riga->Campo("TRVINCIMPARR")->Decimale(), *core::Dec::daTesto("50.00"));
    // Shift+F7: arrears 70.00 posts 170.00; the delete posts the row's total to be removed.
    ASSERT_TRUE(s->Elenco(0).lista->SelectRow(1));
    s->KeyUp(F7, Qt::ShiftModifier);
    EXPECT_EQ(dialoghi, 2);
    ASSERT_EQ(poste.size(), 2u);
    EXPECT_EQ(poste[1].importo, "170.00000");
    ASSERT_TRUE(s->Elenco(0).lista->SelectRow(1));
    prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 0);
    s->Elenco(0).ButtonClick("Elimina");
    ASSERT_EQ(poste.size(), 3u);
    EXPECT_TRUE(poste[2].elimina);
    EXPECT_EQ(poste[2].importo, "170.00000");
    EXPECT_EQ(s->Elenco(0).lista->RowCount(), 0);
    EXPECT_TRUE(s->CodiciIncentivo().empty());
    EXPECT_TRUE(prompt.esaurito());
}

// The exemption for hiring under-36s (type 31, code GI36, 2024): 100 % of the employer's
// contributions up to 6,000.00 a year, 500.00 a month (6,000.00 / 12). The worker earns 2,000.00
// in March 2024; the computation writes the month's IVS contributions 660.00 (33.00 %: 23.81 %
// employer, 9.19 % worker), the worker's share 183.80 (2,000.00 x 9.19 %), the contribution of
// art. 25 L. 845/78 6.00 (0.30 %), so the available contributions are 660.00 - 183.80 - 6.00 =
// 470.20; applied = the smaller of 500.00 and 470.20 = 470.20; excess 500.00 - 470.20 = 29.80.
TEST_F(SezioneIncentivo, ImportiDelCalcoloNelleGriglie) {
    teleR2 = a.vuoto(34);
    teleR2->Campo("TR2ESO190TEO11")->ImpostaValore("500.00");
    teleR2->Campo("TR2ESO190ESO12")->ImpostaValore("470.20");
    auto s = sezioneConCalcolo(31);
    // The column "Corrente" shows what the computation wrote, by the computation's own names.
    EXPECT_EQ(cella(*s->GrigliaCorrente(), 8, 1), importo("500.00"));
    EXPECT_EQ(cella(*s->GrigliaCorrente(), 8, 2), importo("470.20"));
    EXPECT_EQ(cella(*s->GrigliaCorrente(), 8, 3), importo("470.20"));
    EXPECT_EQ(cella(*s->GrigliaCorrente(), 8, 4), importo("29.80"));
    EXPECT_EQ(s->GrigliaCorrente()->horizontalHeaderItem(7)->text(), "Corrente");
    EXPECT_EQ(teleR->Campo("TRESO190DETTOT")->Decimale(), *core::Dec::daTesto("660.00"));
    EXPECT_EQ(teleR->Campo("TRESO190DETDIP")->Decimale(), *core::Dec::daTesto("183.80"));
    EXPECT_EQ(teleR->Campo("TRESO190DETCIGS")->Decimale(), *core::Dec::daTesto("6.00"));
    // The running total of the theoretical amount: January to March, 3 x 500.00 = 1,500.00.
    EXPECT_EQ(s->InputProgressivo(0)->KalMacro(), "TRESO190TEO_C");
    EXPECT_EQ(teleR->Campo("TRESO190TEO_C")->Decimale(), *core::Dec::daTesto("1500.00"));
    // Months 11 and 12 come from the second month record, February from the month record.
    EXPECT_EQ(cella(*s->GrigliaMesi(), 11, 1), importo("500.00"));
    EXPECT_EQ(cella(*s->GrigliaMesi(), 12, 3), importo("470.20"));
    EXPECT_EQ(cella(*s->GrigliaMesi(), 2, 3), importo("470.20"));
    EXPECT_FALSE(teleR->IsChanged());
    // A change in November is written through to the second month record; October's is not.
    s->GrigliaMesi()->item(2, 10)->setText(ui::daAnsi(importo("12.00")));
    EXPECT_EQ(teleR2->Campo("TR2ESO190ESO11")->Decimale(), *core::Dec::daTesto("12.00"));
    s->GrigliaMesi()->item(2, 9)->setText(ui::daAnsi(importo("7.00")));
    EXPECT_EQ(teleR->Campo("TRESO190ESO_10")->Decimale(), *core::Dec::daTesto("7.00"));
    EXPECT_TRUE(teleR2->Campo("TR2ESO190ESO11")->Decimale() == *core::Dec::daTesto("12.00"));
    // GI36 has no recovery code: the recovery total is closed; no additional contribution.
    EXPECT_FALSE(s->InputProgressivo(3)->isEnabled());
    for (int m = 1; m <= 12; ++m)
        EXPECT_FALSE(aperta(*s->GrigliaMesi(), m, 6)) << m;
    EXPECT_FALSE(aperta(*s->GrigliaCorrente(), 8, 6));
}

TEST_F(SezioneIncentivo, GuidaDelleCelleDelleGriglie) {
    // F1 on a cell asks for its quantity's topic: 36 to 40 for rows 1 to 5, 42 for row 6 (open
    // for type 20), in both grids.
    auto s = sezione(20, {}, 2020, 6);
    GuidaHtml guida{"lavmente.chm", 7};
    s->IUCGest_HtmlHelp(&guida);
    a.ospite->activateWindow();
    const struct {
        ui::KalSpread* griglia;
        int riga, colonna, argomento;
    } casi[] = {{s->GrigliaMesi(), 1, 1, 36},
                {s->GrigliaMesi(), 6, 12, 42},
                {s->GrigliaMesi(), 3, 5, 38},
                {s->GrigliaCorrente(), 5, 8, 40},
                {s->GrigliaCorrente(), 6, 8, 42}};
    for (const auto& c : casi) {
        c.griglia->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), c.griglia);
        c.griglia->setCurrentCell(c.riga - 1, c.colonna - 1);
        s->KeyUp(112, Qt::NoModifier);
        EXPECT_EQ(guida.argomento, c.argomento) << c.riga << "," << c.colonna;
    }
}

TEST_F(SezioneIncentivo, ContributoAggiuntivoPerTipo) {
    struct Caso {
        int tipo;
        int mesiAperti;  // months 1 to n open
        bool corrente;
    };
    for (const Caso& c : {Caso{3, 4, true}, Caso{4, 4, true}, Caso{20, 12, true},
                          Caso{21, 12, true}, Caso{7, 0, false}, Caso{29, 0, false}}) {
        SCOPED_TRACE(c.tipo);
        testing::creaArchivio("tele_rv", "/usr/lav/0001/tele_rv");
        auto s = sezione(c.tipo, {});
        // October's additional contribution has no field of its own: its cell stays closed.
        for (int m = 1; m <= 12; ++m)
            EXPECT_EQ(aperta(*s->GrigliaMesi(), m, 6), m <= c.mesiAperti && m != 10) << m;
        EXPECT_EQ(aperta(*s->GrigliaCorrente(), 8, 6), c.corrente);
    }
}

}  // namespace
}  // namespace kal::desk::editor
