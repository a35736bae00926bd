// The wage-supplement section: the seven lists reached by Ctrl, Shift and Ctrl+Shift with F8 on
// the tab shown, each opening its own row dialog; only the debit rows and those of the other
// cases posted to the reconciliation; the two indemnity details by their keys, whatever the tab;
// the section filled by any list.

#include <gtest/gtest.h>

#include <QTabWidget>

#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/frm_cig_dati_aut.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_cigs_dati_stat.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_gestione_cig.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::desk::editor {
namespace {

class SezioneGestioneCIG : public ::testing::Test {
  protected:
    void SetUp() override {
        teleR = a.teleR();
        mtele = a.mtele();
    }
    void TearDown() override {
        finestreSezioni().eseguiDialogo = {};
        finestreSezioni().dettaglioMappatura = {};
    }
    std::unique_ptr<ucGestioneCIG> sezione() {
        auto s = std::make_unique<ucGestioneCIG>();
        EXPECT_TRUE(s->ImpostaProprieta("RecordMTele", mtele.get()));
        a.ospita(*s, *teleR);
        return s;
    }

    prova::Ambiente a;
    testing::PromptScriptato prompt;
    std::unique_ptr<toolbox::AISRecord> teleR, mtele;
};

enum class Tipo { Mappato, Autorizzazione, Statistico };

TEST_F(SezioneGestioneCIG, ElenchiPerSchedaESoloLeVociInQuadratura) {
    struct Caso {
        int scheda;
        Qt::KeyboardModifiers tasti;
        int elenco;
        const char* titolo;
        const char* tipo;
        Tipo dialogo;
        int32_t mappatura;
        const char* campi;       // the fields of the three inputs, "" for none
        const char* macroPosta;  // "" when the row is not posted
    };
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    auto s = sezione();
    EXPECT_EQ(s->Schede()->currentIndex(), 0);
    EXPECT_FALSE(s->AltriCampiCompilati(*teleR));
    const Caso casi[] = {
        {0, Qt::ControlModifier, ELENCO_CIGO_DEBITO, "CIG ordinaria a debito", "PC", Tipo::Mappato,
         116, "TRVCODEBCAU|TRVCODEBIMP", "TRVCODEBCAU|TRVCODEBIMP"},
        {0, Qt::ShiftModifier, ELENCO_CIGO_ALTRE, "Altre casistiche", "QC", Tipo::Mappato, 117,
         "TRVCOCREACCAU|TRVCOCREACIMP", "TRVCOCREACCAU|TRVCOCREACIMP"},
        {0, ctrlShift, ELENCO_CIGO_AUTORIZZAZIONI, "Dati autorizzazione", "RC",
         Tipo::Autorizzazione, 0, "TRVCOCREDANUM|TRVCOCREDAORE|TRVCOCREDADEL", ""},
        {1, Qt::ControlModifier, ELENCO_CIGS_DEBITO, "CIG straordinaria a debito", "SC",
         Tipo::Mappato, 118, "TRVCSDEBCAU|TRVCSDEBIMP", "TRVCSDEBCAU|TRVCSDEBIMP"},
        {1, Qt::ShiftModifier, ELENCO_CIGS_ALTRE, "Altre casistiche", "TC", Tipo::Mappato, 119,
         "TRVCSCREACCAU|TRVCSCREACIMP", "TRVCSCREACCAU|TRVCSCREACIMP"},
        {1, ctrlShift, ELENCO_CIGS_AUTORIZZAZIONI, "Dati autorizzazione", "UC",
         Tipo::Autorizzazione, 0, "TRVCSCREDANUM|TRVCSCREDAORE|TRVCSCREDADEL", ""},
        {2, Qt::ControlModifier, ELENCO_CIGS_DATI_STATISTICI, "CIG straordinaria dati statistici",
         "JC", Tipo::Statistico, 120, "TRVCDSCAU|TRVCDSORE|TRVCDSIMP", ""},
    };
    std::size_t posteAttese = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        s->Schede()->setCurrentIndex(c.scheda);
        a.ospite->ricalcoli = 0;
        int dialoghi = 0;
        finestreSezioni().eseguiDialogo = [&](DialogoRiga& d) {
            ++dialoghi;
            EXPECT_EQ(d.windowTitle().toLatin1().toStdString(), c.titolo);
            EXPECT_EQ(d.Record()->Campo("TRVTR_PER")->Valore(), c.tipo);
            std::string campi;
            for (int i = 0; i < d.NumeroInput(); ++i)
                campi += (i > 0 ? "|" : "") + d.Input(i)->KalMacro();
            EXPECT_EQ(campi, c.campi);
            switch (c.dialogo) {
                case Tipo::Mappato:
                    EXPECT_EQ(dynamic_cast<frmInsModProspCauImp&>(d).CodiceMappatura(),
                              c.mappatura);
                    prova::digita(d.Input(0), "M100");
                    prova::digita(d.Input(1), "240.00");
                    break;
                case Tipo::Autorizzazione:
                    ASSERT_NE(dynamic_cast<frmCIGDatiAut*>(&d), nullptr);
                    // The section hands over what the contribution detail reads through.
                    EXPECT_EQ(dynamic_cast<frmCIGDatiAut&>(d).Pds(), s->IUCGest_myPds());
                    EXPECT_NE(s->IUCGest_myPds(), nullptr);
                    prova::digita(d.Input(0), "2024CIGO000117");
                    prova::digita(d.Input(1), "40");
                    prova::digita(d.Input(2), "15/03/2024");
                    break;
                case Tipo::Statistico:
                    EXPECT_EQ(dynamic_cast<frmInsModCIGSDatiStat&>(d).fnMappaturaCausale().codice,
                              c.mappatura);
                    prova::digita(d.Input(0), "M100");
                    prova::digita(d.Input(1), "40");
                    prova::digita(d.Input(2), "480.00");
                    break;
            }
            desk::prova::LogRegistrato log;
            d.Conferma();
        };
        // With Alt held too, nothing opens.
        s->KeyUp(119, c.tasti | Qt::AltModifier);
        EXPECT_EQ(dialoghi, 0);
        s->KeyUp(119, c.tasti);
        EXPECT_EQ(dialoghi, 1);
        EXPECT_EQ(s->Elenco(c.elenco).lista->RowCount(), 1);
        if (*c.macroPosta != '\0') {
            ++posteAttese;
            ASSERT_EQ(a.ospite->poste.size(), posteAttese);
            EXPECT_EQ(a.ospite->poste.back().coppia, c.macroPosta);
            EXPECT_EQ(a.ospite->poste.back().causale, "M100");
            EXPECT_EQ(a.ospite->poste.back().importo, "240.00000");
        } else {
            EXPECT_EQ(a.ospite->poste.size(), posteAttese);
            EXPECT_EQ(a.ospite->ricalcoli, 0);
        }
    }
    EXPECT_EQ(a.conta("tele_rv"), 7);
    // A changed authorisation keeps its number and date; nothing is posted.
    s->Schede()->setCurrentIndex(1);
    ASSERT_TRUE(s->Elenco(ELENCO_CIGS_AUTORIZZAZIONI).lista->SelectRow(1));
    int modifiche = 0;
    finestreSezioni().eseguiDialogo = [&](DialogoRiga& d) {
        ++modifiche;
        EXPECT_FALSE(d.Input(0)->isEnabled());
        EXPECT_TRUE(d.Input(1)->isEnabled());
        EXPECT_FALSE(d.Input(2)->isEnabled());
        // The stored row kept the authorisation's date.
        EXPECT_EQ(d.Record()->Campo("TRVCSCREDADEL")->Intero(), core::numeroGiorno(2024, 3, 15));
        prova::digita(d.Input(1), "32");
        d.Conferma();
    };
    s->KeyUp(118, ctrlShift);
    EXPECT_EQ(modifiche, 1);
    EXPECT_EQ(a.ospite->poste.size(), posteAttese);
    // Deleting an "Altre casistiche" row posts its causal with zero.
    ASSERT_TRUE(s->Elenco(ELENCO_CIGS_ALTRE).lista->SelectRow(1));
    prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 0);
    s->Elenco(ELENCO_CIGS_ALTRE).ButtonClick("Elimina");
    ASSERT_EQ(a.ospite->poste.size(), posteAttese + 1);
    EXPECT_EQ(a.ospite->poste.back().coppia, "TRVCSCREACCAU|TRVCSCREACIMP");
    EXPECT_TRUE(a.ospite->poste.back().elimina);
    // A refresh keeps the tab.
    s->IUCGest_Refresh();
    EXPECT_EQ(s->Schede()->currentIndex(), 1);
    EXPECT_EQ(a.conta("tele_rv"), 6);
    // Clearing the worker's data removes the rows of every list, the first one's too.
    s->IUCGest_OnAzzeraCampi(*teleR);
    EXPECT_EQ(a.conta("tele_rv"), 0);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(SezioneGestioneCIG, TastiDelleIndennitaEDellaSchedaStatistica) {
    auto s = sezione();
    const core::Dec importo = *core::Dec::daTesto("1250.40");
    // On the ordinary tab, Ctrl+F2 opens the extraordinary indemnity: cancelled, then confirmed.
    for (const auto& [tasto, mappatura, campo] :
         {std::tuple{113, 133, "TRCIGSCREIND"}, std::tuple{112, 132, "TRCIGOCREIND"}}) {
        SCOPED_TRACE(campo);
        const int codiceMappatura = mappatura;  // a lambda names a binding through a copy
        for (bool conferma : {false, true}) {
            a.ospite->ricalcoli = 0;
            int aperture = 0;
            finestreSezioni().dettaglioMappatura = [&](const DettaglioMappatura& d,
                                                       std::string& totale) {
                ++aperture;
                EXPECT_EQ(d.codiceMappatura, codiceMappatura);
                totale.assign(7, '\0');
                importo.salva(totale.data(), 7);
                return conferma;
            };
            EXPECT_TRUE(s->KeyUp(tasto, Qt::ControlModifier));
            EXPECT_EQ(aperture, 1);
            EXPECT_EQ(teleR->Campo(campo)->Vuoto(), !conferma);
            EXPECT_EQ(a.ospite->ricalcoli, conferma ? 1 : 0);
        }
    }
    EXPECT_EQ(s->Schede()->currentIndex(), 0);
    // The indemnities alone do not fill the section; a statistical row alone does.
    EXPECT_FALSE(s->AltriCampiCompilati(*teleR));
    s->Schede()->setCurrentIndex(2);
    finestreSezioni().eseguiDialogo = [](DialogoRiga&) { ADD_FAILURE() << "nothing to open"; };
    EXPECT_FALSE(s->KeyUp(119, Qt::ShiftModifier));
    EXPECT_FALSE(s->KeyUp(119, Qt::ControlModifier | Qt::ShiftModifier));
    finestreSezioni().eseguiDialogo = [](DialogoRiga& d) {
        prova::digita(d.Input(0), "M100");
        prova::digita(d.Input(1), "16");
        prova::digita(d.Input(2), "192.00");
        desk::prova::LogRegistrato log;
        d.Conferma();
    };
    EXPECT_TRUE(s->KeyUp(119, Qt::ControlModifier));
    EXPECT_TRUE(s->AltriCampiCompilati(*teleR));
    EXPECT_TRUE(a.ospite->poste.empty());
    // Deleting the only row leaves none selected and the section unfilled.
    ElencoDettaglio& statistici = s->Elenco(ELENCO_CIGS_DATI_STATISTICI);
    ASSERT_TRUE(statistici.lista->SelectRow(1));
    prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 0);
    statistici.ButtonClick("Elimina");
    EXPECT_EQ(statistici.lista->RowCount(), 0);
    EXPECT_FALSE(s->AltriCampiCompilati(*teleR));
    EXPECT_TRUE(a.ospite->poste.empty());
    // The first show selects the ordinary tab again.
    s->Show();
    EXPECT_EQ(s->Schede()->currentIndex(), 0);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::desk::editor
