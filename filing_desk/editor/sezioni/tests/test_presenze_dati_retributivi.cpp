// The attendance command of the pay-data sections: when it opens, the options the payroll's
// attendance job receives, the caller kind of each month, and the job that is already running.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "filing_desk/core/calendario_giornaliero.hpp"
#include "filing_desk/core/titolo_applicazione.hpp"
#include "filing_desk/core/visualizza_presenze.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_dati_retributivi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::desk::editor {
namespace {

namespace par = pds::parametri;

// The attendance job, recorded: what it was handed and whether it had its container meanwhile.
struct Registro {
    bool attivo = false;
    int aperture = 0;
    std::string buffer;
    shell::ParametriShow parametri;
    bool conContenitore = false;
    bool contenitoreTolto = false;
};
Registro registro;

class JobPresenze : public shell::IMainGest {
  public:
    void Show(int32_t modo, const shell::ParametriShow& parametri) override {
        EXPECT_EQ(modo, 1);
        ++registro.aperture;
        registro.parametri = parametri;
        registro.conContenitore = contenitore_ != nullptr;
    }
    bool Execute(std::string_view) override { return false; }
    shell::IMainForm* frmGestione() const override { return nullptr; }
    void setFrmGestione(shell::IMainForm*) override {}
    void setContenitore(shell::ContenitoreHost* c) override {
        if (c == nullptr && contenitore_ != nullptr) registro.contenitoreTolto = true;
        contenitore_ = c;
    }
    std::string Buffer() const override { return registro.buffer; }
    void setBuffer(std::string b) override { registro.buffer = std::move(b); }
    bool Cancel() const override { return false; }
    int32_t Flags() const override { return 0; }
    void setFlags(int32_t) override {}
    bool IsActive() const override { return registro.attivo; }
    bool RequireSelection() const override { return false; }

  private:
    shell::ContenitoreHost* contenitore_ = nullptr;
};

// Every byte but the six integers is a blank.
bool soloSpaziFuoriDagliInteri(const std::string& b) {
    for (std::size_t i = 0; i < b.size(); ++i) {
        bool intero = false;
        for (const pds::Campo* c : {&par::PAR_LAVORO_1, &par::PAR_LAVORO_2, &par::PAR_ANNO,
                                    &par::PAR_MESE, &par::PAR_DIPENDENTE, &par::PAR_AZIENDA})
            intero = intero || (i >= static_cast<std::size_t>(c->offset) &&
                                i < static_cast<std::size_t>(c->offset + c->lunghezza));
        if (!intero && b[i] != ' ') return false;
    }
    return true;
}

class PresenzeDatiRetributivi : public ::testing::Test {
  protected:
    void SetUp() override {
        ImpostaTitoloApplicazione("Denunce mensili");
        registro = {};
        shell::registraProgId(PROGID_PRESENZE, [] { return std::make_unique<JobPresenze>(); });
        // The worker's tax code leads to payroll employee 345.
        routine.fnSezioneUniEmens_RicavaCodiceDipPAGW32 =
            [](int32_t, int32_t, const char* cf, int32_t primo, const char*) -> int32_t {
            return std::string(cf) == prova::CF && primo <= 345 ? 345 : -1;
        };
        impostaRoutineEditor(&routine);
        mtele = a.mtele();
        rtele = a.teleR();
        telr2 = a.vuoto(34);
        calendario = std::make_unique<toolbox::AISRecord>();
        sbDefinisciRecordCalendarioGiornaliero(*calendario);
        sbAzzeraCalendarioGiornaliero(*calendario, 3, 2024);
        testing::creaArchivio("tele_cg", "/usr/lav/0001/tele_cg");
    }
    void TearDown() override {
        impostaRoutineEditor(nullptr);
        shell::rimuoviProgId(PROGID_PRESENZE);
    }
    void ospita(SezioneLavoratore& s, toolbox::AISRecord& r) {
        s.ImpostaProprieta("RecordMTele", mtele.get());
        s.ImpostaProprieta("RecordCalGio", calendario.get());
        s.ImpostaProprieta("RecordTelR2", telr2.get());
        a.ospita(s, r, 1);
    }
    // The company keeps its attendance with the module; employee 345 has the sheets of these
    // months.
    void moduloPresenze(std::initializer_list<std::pair<int, int>> mesi) {
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        testing::creaArchivio("ripres", "/usr/pag/0001/ripres");
        for (const auto& [mese, anno] : mesi)
            testing::aggiungiRecord("/usr/pag/0001/ripres", testing::CostruttoreRecord("ripres")
                                                                .testo("RP_TIPO", "R")
                                                                .intero("RP_ANNO", anno)
                                                                .intero("RP_MESE", mese)
                                                                .intero("RP_DIPENDENTE", 345)
                                                                .dati());
    }

    RoutineEditor routine;
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    std::unique_ptr<toolbox::AISRecord> mtele, rtele, telr2, calendario;
};

TEST_F(PresenzeDatiRetributivi, OpzioniDelLavoroPresenze) {
    const std::string b = fnParametriPresenze(12, 345, 3, 2024);
    ASSERT_EQ(b.size(), 1024u);
    EXPECT_EQ(pds::intero(b.data(), par::PAR_ANNO), 2024);
    EXPECT_EQ(pds::intero(b.data(), par::PAR_MESE), 3);
    EXPECT_EQ(pds::intero(b.data(), par::PAR_DIPENDENTE), 345);
    EXPECT_EQ(pds::intero(b.data(), par::PAR_AZIENDA), 12);
    // 0 as the archives store it: two zero bytes, not blanks.
    EXPECT_EQ(b.substr(static_cast<std::size_t>(par::PAR_LAVORO_1.offset), 4),
              std::string(4, '\0'));
    EXPECT_TRUE(soloSpaziFuoriDagliInteri(b));

    // The job gets the options, the window, 0 and the caller kind, with a container while it
    // runs and without one afterwards.
    sbApriVisualizzazionePresenze(b, 77, "UNIEMENS", 12);
    EXPECT_EQ(registro.aperture, 1);
    EXPECT_EQ(registro.buffer, b);
    EXPECT_EQ(registro.parametri,
              (shell::ParametriShow{int32_t{77}, int32_t{0}, std::string("UNIEMENS")}));
    EXPECT_TRUE(registro.conContenitore);
    EXPECT_TRUE(registro.contenitoreTolto);
    // A job already running: the message, and the options are not handed over.
    registro = {};
    registro.attivo = true;
    prompt.atteso(base::GenereMessaggio::Errore, "Gestione gi\xE0 attiva.");
    sbApriVisualizzazionePresenze(b, 77, "UNIEMENS", 12);
    EXPECT_EQ(registro.aperture, 0);
    EXPECT_TRUE(registro.buffer.empty());
    EXPECT_TRUE(prompt.esaurito());
    // No attendance job installed: nothing, silently.
    shell::rimuoviProgId(PROGID_PRESENZE);
    sbApriVisualizzazionePresenze(b, 77, "UNIEMENS", 12);
}

TEST_F(PresenzeDatiRetributivi, ComandoDelMeseEDelMesePrecedente) {
    // A company without the attendance module: the command stays closed, Ctrl+F9 opens nothing.
    {
        ucDatiRetributivi s;
        ospita(s, *rtele);
        EXPECT_FALSE(s.cmdGestPresenze()->isEnabled());
        s.cmdGestPresenze_Click();
        EXPECT_EQ(registro.aperture, 0);
    }
    // With the module, only the months whose sheet the employee has.
    moduloPresenze({{3, 2024}, {12, 2023}});
    {
        ucDatiRetributivi s;
        ospita(s, *rtele);
        ASSERT_TRUE(s.cmdGestPresenze()->isEnabled());
        // Ctrl+F9 from any input of the section.
        QKeyEvent tasto(QEvent::KeyRelease, Qt::Key_F9, Qt::ControlModifier);
        QApplication::sendEvent(s.KalInput(0), &tasto);
        ASSERT_EQ(registro.aperture, 1);
        EXPECT_EQ(registro.buffer, fnParametriPresenze(1, 345, 3, 2024));
        EXPECT_EQ(shell::fnComeTesto(shell::elemento(registro.parametri, 2)), "UNIEMENS");
    }
    // The month before a January declaration without its own period: December of the year
    // before.
    registro = {};
    auto precedente = a.teleR("RP");
    precedente->Campo("TRMESE")->ImpostaIntero(1);
    {
        ucDatiRetributivi_P p;
        ospita(p, *precedente);
        ASSERT_TRUE(p.cmdGestPresenze()->isEnabled());
        p.cmdGestPresenze_Click();
        ASSERT_EQ(registro.aperture, 1);
        EXPECT_EQ(registro.buffer, fnParametriPresenze(1, 345, 12, 2023));
        EXPECT_EQ(shell::fnComeTesto(shell::elemento(registro.parametri, 2)), "UNIEMENS_MP");
    }
    // A period of its own whose sheet is missing: closed.
    precedente->Campo("TRMP_MESE")->ImpostaIntero(2);
    precedente->Campo("TRMP_ANNO")->ImpostaIntero(2024);
    ucDatiRetributivi_P p;
    ospita(p, *precedente);
    EXPECT_FALSE(p.cmdGestPresenze()->isEnabled());
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::desk::editor
