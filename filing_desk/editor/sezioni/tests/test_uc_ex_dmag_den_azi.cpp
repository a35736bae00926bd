// The agricultural company declaration of March 2024 of company 0001: the engine's count of the
// month's fixed-term (OTD) and open-ended (OTI) workers into the section's own work archive, the
// lists of each kind, the number of workers owed, and the work archive gone with the section.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>
#include <memory>
#include <tuple>
#include <vector>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/frm_dettaglio_otd_oti.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_ex_dmag_den_azi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/home/dettaglio_otd_oti.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk::editor {
namespace {

namespace dt = pds::dettaglio_otd_oti;

// The engine's count as the section relies on it: Bianchi OTD and Verdi OTI written into the work
// archive, and the position asked for noted.
std::string posizioneChiesta;
int32_t contaFinta(const char* archivio, int32_t, int32_t, int32_t, const char* posizione,
                   int32_t* otd, int32_t* oti) {
    posizioneChiesta.assign(posizione, 10);
    toolbox::AISArchivio a;
    if (!a.OpenTable(archivio, 3, 2, 0)) return 1;
    toolbox::AISRecord r(dt::tracciato);
    r.ImpostaNumeroArchivio(a.NumeroArchivio());
    for (const auto& [cf, cognome, tipo] :
         {std::tuple{"BNCLRA90D45L219Q", "BIANCHI", "1"}, {"VRDLGU75C12F205G", "VERDI", "2"}}) {
        r.Svuota();
        r.Campo(dt::DO_LAVORATORE.nome)->ImpostaValore(cf);
        r.Campo(dt::DO_COGNOME.nome)->ImpostaValore(cognome);
        r.Campo(dt::DO_TIPO_MANODOPERA.nome)->ImpostaValore(tipo);
        if (r.Save(1) != 0) return 1;
    }
    *otd = 1;
    *oti = 1;
    return 0;
}

TEST(SezioneExDmagDenAzi, ConteggioElenchiEArchivioDiLavoro) {
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    RoutineEditor routine;
    routine.ExDmag_fnDettaglio_OtdOti_ElaboraW32 = &contaFinta;
    impostaRoutineEditor(&routine);
    auto azienda = a.vuoto(pds::atele::tracciato.numeroLayout);
    azienda->Campo("ATANNO")->ImpostaIntero(2024);
    azienda->Campo("ATMESE")->ImpostaIntero(3);
    azienda->Campo("ATMATRINPS")->ImpostaValore(prova::POSIZIONE);
    std::string dat;
    {
        auto s = creaSezione("KalFilingDesk.ucExDmagDenAzi");
        auto* sezione = dynamic_cast<ucExDmagDenAzi*>(s.get());
        ASSERT_NE(sezione, nullptr);
        a.ospita(*sezione, *azienda);
        EXPECT_EQ(posizioneChiesta, prova::POSIZIONE);
        EXPECT_EQ(sezione->Contatore(0)->text(), "1");
        EXPECT_EQ(sezione->Contatore(1)->text(), "1");
        EXPECT_FALSE(azienda->IsChanged());
        dat = env::percorsoReale(sezione->PercorsoLavoro() + ".dat");
        EXPECT_TRUE(std::filesystem::exists(dat));
        // The OTI list holds Verdi only.
        std::vector<std::string> elencati;
        finestreSezioni().eseguiFinestra = [&elencati](QDialog& f) {
            auto& lista = *dynamic_cast<frmDettaglioOtdOti&>(f).Lista();
            elencati.push_back(f.windowTitle().toStdString());
            for (int r = 0; r < lista.rowCount(); ++r)
                elencati.push_back(lista.item(r, 1)->text().toStdString());
        };
        sezione->cmdDettaglio(1)->click();
        EXPECT_EQ(elencati, (std::vector<std::string>{"Elenco lavoratori OTI", "VERDI"}));
        finestreSezioni() = FinestreSezioni{};
        // The number of workers is owed, whatever the counts.
        cValidate v;
        EXPECT_FALSE(sezione->IUCGest_Validate(v));
        EXPECT_EQ(v.Log().Conta(2), 1);
        ASSERT_EQ(v.Log().messaggi().size(), 1u);
        EXPECT_EQ(v.Log().messaggi()[0].testo,
                  "Quadratura numero di lavoratori: campo obbligatorio");
        azienda->Campo("ATDANUMLAV")->ImpostaIntero(2);
        cValidate v2;
        EXPECT_TRUE(sezione->IUCGest_Validate(v2));
    }
    EXPECT_FALSE(std::filesystem::exists(dat));
    impostaRoutineEditor(nullptr);
}

// The company's declarations of the month, each on its field of the company record: a farm that
// declares contribution benefits and more than 50 employees ticks those two (stored "S"), leaves
// the other two unticked (stored "N"), and types its solidarity contributions of law 166/1991,
// 1,234.50, into the total.
TEST(SezioneExDmagDenAzi, DichiarazioniDellAziendaSulRecordAziendale) {
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    auto azienda = a.vuoto(pds::atele::tracciato.numeroLayout);
    azienda->Campo("ATANNO")->ImpostaIntero(2024);
    azienda->Campo("ATMESE")->ImpostaIntero(3);
    azienda->Campo("ATMATRINPS")->ImpostaValore(prova::POSIZIONE);
    auto s = creaSezione("KalFilingDesk.ucExDmagDenAzi");
    auto* sezione = dynamic_cast<ucExDmagDenAzi*>(s.get());
    ASSERT_NE(sezione, nullptr);
    a.ospita(*sezione, *azienda);
    struct Spunta {
        int indice;
        const char* campo;
        const char* didascalia;
        bool spuntata;
    };
    const Spunta spunte[] = {
        {0, "AT_DICHRESP", "Autorizzazione alla ris&cossione previdenza ed assistenza integrativa",
         false},
        {3, "AT_DICHBEN", "&Benefici contributivi", true},
        {4, "AT_DICQUOCON", "Trattenuta &quota lavoratore", false},
        {8, "AT_PIU50DIP", "Pi\xF9 di &50 dipendenti", true}};
    for (const Spunta& c : spunte) {
        SCOPED_TRACE(c.campo);
        ui::KalCheck* spunta = sezione->KalCheck(c.indice);
        ASSERT_NE(spunta, nullptr);
        EXPECT_EQ(spunta->text(), ui::daAnsi(c.didascalia));
        spunta->click();
        if (!c.spuntata) spunta->click();
        EXPECT_EQ(azienda->Campo(c.campo)->Valore(), c.spuntata ? "S" : "N");
    }
    prova::digita(sezione->KalInput(1), "1234.50");
    EXPECT_EQ(azienda->Campo("AT_IMP16691")->Decimale(), *core::Dec::daTesto("1234.50"));
}

// Three fixed-term and two open-ended workers, written out of tax-code order: each kind is listed
// alone and in tax-code order; another kind lists nobody under the window's own caption; a work
// archive that does not open is told and the window still opens; Esc closes it.
TEST(FinestraDettaglioOtdOti, LavoratoriDelTipoInOrdineDiCodiceFiscale) {
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    const std::string percorso = a.radice.home() + "/otdoti";
    {
        toolbox::AISArchivio archivio;
        archivio.DefinisciChiave(false, {{static_cast<int>(dt::DO_LAVORATORE.offset), 0,
                                          static_cast<int>(dt::DO_LAVORATORE.lunghezza)}});
        ASSERT_TRUE(archivio.Costruisci(percorso, static_cast<int>(dt::tracciato.lunghezza), true));
        archivio.Chiudi();
        ASSERT_TRUE(archivio.OpenTable(percorso, 3, 2, 0));
        toolbox::AISRecord r(dt::tracciato);
        r.ImpostaNumeroArchivio(archivio.NumeroArchivio());
        for (const auto& [cf, cognome, tipo] :
             {std::tuple{"VRDLGU75C12F205G", "VERDI", "1"}, {"BNCLRA90D45L219Q", "BIANCHI", "2"},
              {"RSSMRA80A01H501U", "ROSSI", "1"}, {"NREPLA85M10L219R", "NERI", "2"},
              {"FRRGNN70A01F205O", "FERRARI", "1"}}) {
            r.Svuota();
            r.Campo(dt::DO_LAVORATORE.nome)->ImpostaValore(cf);
            r.Campo(dt::DO_COGNOME.nome)->ImpostaValore(cognome);
            r.Campo(dt::DO_TIPO_MANODOPERA.nome)->ImpostaValore(tipo);
            ASSERT_EQ(r.Save(1), 0);
        }
    }
    struct Caso {
        int tipo;
        const char* titolo;
        std::vector<std::string> cognomi;
    };
    const Caso casi[] = {{1, "Elenco lavoratori OTD", {"FERRARI", "ROSSI", "VERDI"}},
                         {2, "Elenco lavoratori OTI", {"BIANCHI", "NERI"}},
                         {3, "Dettaglio", {}}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        frmDettaglioOtdOti f;
        f.TipoCalcolo(c.tipo);
        f.PathTemp(percorso);
        f.Form_Load();
        EXPECT_EQ(f.windowTitle().toStdString(), c.titolo);
        std::vector<std::string> cognomi;
        for (int r = 0; r < f.Lista()->rowCount(); ++r)
            cognomi.push_back(f.Lista()->item(r, 1)->text().toStdString());
        EXPECT_EQ(cognomi, c.cognomi);
    }
    frmDettaglioOtdOti mancante;
    mancante.PathTemp(a.radice.home() + "/assente");
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio <");
    mancante.Form_Load();
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(mancante.Lista()->rowCount(), 0);
    mancante.show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&mancante, &esc);
    EXPECT_FALSE(mancante.isVisible());
}

}  // namespace
}  // namespace kal::desk::editor
