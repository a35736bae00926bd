// The company reconciliation print job: its unattended and by-link runs through the engine's
// print into the report engine, the print record it hands over, and its options page.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "filing_desk/core/lista_ditte.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/jobs/c_qua_azi_cau_st.hpp"
#include "filing_desk/jobs/c_qua_azi_st.hpp"
#include "filing_desk/jobs/frm_codm10.hpp"
#include "filing_desk/jobs/modulo_stampa.hpp"
#include "filing_desk/jobs/routine_stampa.hpp"
#include "filing_desk/jobs/tests/guida_wizard.hpp"
#include "filing_desk/jobs/tests/stampa_registrata.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "filing_engine/archives/cornice_stampa.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "filing_engine/driver/stampe.hpp"
#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/lavmente_stampa.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/descrittori.hpp"
#include "platform/ui/dialogo_wizard.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/motore_stampa.hpp"
#include "platform/ui/passo_selezione_ditte.hpp"
#include "platform/ui/vista_statica.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/fonti_descrittori_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

namespace sp = pds::stampa_parametri;

constexpr const char* POSIZIONE = "1111111111";

using prova::ConsegnaRegistrata;
using prova::DialogoPdf;

// Company 1 "ALFA SRL" with its INPS position in March 2024: the month's debit of 4,211.47 and
// credit of 1,000.00; the balance is taken between the totals rounded to the euro as the company
// declaration states them, 4,211 - 1,000 = 3,211.00. ROSSI MARIO's reconciliation line holds the
// contribution code M202 for 912.30.
class StampaQuadraturaAziendale : public ::testing::Test {
  protected:
    StampaQuadraturaAziendale() {
        prova::assicuraApplicazioneQt();
        base::impostaGiornoCorrente(core::numeroGiorno(2024, 4, 15));
        routine.sbStampaQuadraturaAziW32 = &sbStampaQuadraturaAziW32;
        routine.sbStampaQuadraturaAziCauW32 = &sbStampaQuadraturaAziCauW32;
        impostaRoutineStampa(&routine);
        for (const char* c :
             {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base", "/usr/sub/base"})
            radice.cartellaDati(c);
        testing::creaArchivio("atele", "/usr/lav/base/atele");
        testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
        testing::creaArchivio("tsub_ril", "/usr/lav/0001/tsub_ril");
        testing::creaArchivio("inps", "/usr/pag/base/inps");
        testing::creaArchivio("inps", "/usr/sub/base/inps");
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        testing::creaArchivio("lavditte", "/usr/lav/base/lavditte");
        testing::aggiungiRecord("/usr/lav/base/lavditte",
                                testing::CostruttoreRecord("lavditte")
                                    .testo("LD_TIPO", "A")
                                    .intero("LD_DITTA", 1)
                                    .testo("LD_RAGIONE_SOCIALE", "ALFA SRL")
                                    .dati());
        prova::creaArchiviPagheDalLavoro();
        testing::aggiungiRecord("/usr/pag/base/inps", testing::CostruttoreRecord("inps")
                                                          .testo("IN_TIPO", "A")
                                                          .intero("IN_DITTA", 1)
                                                          .intero("IN_NUMERO", 1)
                                                          .testo("IN_CODICE", POSIZIONE)
                                                          .dati());
        std::string codice(512, ' ');
        pds::setTesto(codice.data(), pds::codm10::CDM_CODICE, "M202");
        pds::setTesto(codice.data(), pds::codm10::CDM_DESCRIZIONE, "CONTRIBUTO");
        testing::aggiungiRecord("/usr/pag/base/codm10", codice);
        testing::aggiungiRecord("/usr/pag/0001/dip", testing::CostruttoreRecord("dip")
                                                         .testo("DIP_TIPO", "A")
                                                         .intero("DIP_NUMERO", 3)
                                                         .intero("DIP_ANNO", 2024)
                                                         .testo("DIP_COGNOME", "ROSSI")
                                                         .testo("DIP_NOME", "MARIO")
                                                         .dati());
        std::string at = testing::CostruttoreRecord("atele")
                             .testo("AT_TIPO", "A")
                             .intero("AT_ANNO", 2024)
                             .intero("AT_MESE", 3)
                             .intero("AT_DITTA", 1)
                             .testo("AT_POSIZIONE", POSIZIONE)
                             .testo("AT_CATEGORIA", "P")
                             .testo("AT_EMENS", "S")
                             .dati();
        pds::setDec(at.data(), pds::atele::ATDADATQUADEB, testing::dec("4211.47"));
        pds::setDec(at.data(), pds::atele::ATDADATQUACRE, testing::dec("1000.00"));
        testing::aggiungiRecord("/usr/lav/base/atele", at);
        std::string ril = testing::CostruttoreRecord("tele_ril")
                              .testo("RIL_TIPO", "A")
                              .intero("RIL_ANNO", 2024)
                              .intero("RIL_MESE", 3)
                              .intero("RIL_NUMERO_POSIZIONE", 1)
                              .intero("RIL_DIPENDENTE", 3)
                              .dati();
        pds::setTesto(ril.data(), pds::tele_ril::RIL_CODICE_DEBITO, "M202", 0);
        pds::setDec(ril.data(), pds::tele_ril::RIL_IMPORTO_DEBITO, testing::dec("912.30"), 0);
        testing::aggiungiRecord("/usr/lav/0001/tele_ril", ril);
        std::ofstream(radice.dati() + "/opk_stampanti.ini")
            << "[UNI_QUA]\nDEVICENAME=File PDF\nVIDEO=N\nCOPIES=1\n";
    }
    ~StampaQuadraturaAziendale() override {
        impostaRoutineStampa(nullptr);
        base::impostaGiornoCorrente(0);
    }

    // The options a caller hands over: March 2024 of company 1, every code's workers.
    std::string opzioni(const char* riportoCodici) {
        toolbox::AISRecord r(pds::lavmente_stampa::tracciato);
        r.Campo("TMPANNO")->ImpostaIntero(2024);
        r.Campo("TMPMESE")->ImpostaIntero(3);
        r.Campo("TMPCODAZ")->ImpostaIntero(1);
        r.Campo("TMPSESS")->ImpostaValore(riportoCodici);
        r.Campo("TMPLICEN")->ImpostaValore("N");
        return r.Buffer();
    }
    // The payroll renames company 1 ALFA SPA.
    static void rinominaNellePaghe() {
        testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        testing::aggiungiRecord("/usr/pag/base/ditte", testing::CostruttoreRecord("ditte")
                                                           .testo("DT_TIPO", "A")
                                                           .intero("DT_DITTA", 1)
                                                           .testo("DT_RAGIONE_SOCIALE", "ALFA SPA")
                                                           .dati());
    }
    // Company 1's name in the declaration area's company card; empty when it cannot be read.
    static std::string nomeNelLavoro() {
        toolbox::AISArchivio lavoro;
        if (!lavoro.OpenTable("/usr/lav/base/lavditte", 1, 1, 0)) return {};
        toolbox::AISRecord ditta(pds::lavditte::tracciato);
        ditta.ImpostaNumeroArchivio(lavoro.NumeroArchivio());
        ditta.Campo("LD_TIPO")->ImpostaValore("A");
        ditta.Campo("LD_DITTA")->ImpostaIntero(1);
        if (ditta.Refresh() != 0) return {};
        return ditta.Campo("LD_RAGIONE_SOCIALE")->Valore();
    }
    // The texts of the areas placed, as "name: text|text".
    std::vector<std::string> aree(const cJobStampa& job) const {
        std::vector<std::string> esito;
        for (const std::string& riga : job.Motore()->Trascrizione())
            if (riga.rfind("area ", 0) == 0) {
                const auto duePunti = riga.find(": ");
                esito.push_back(riga.substr(5, 3) + ": " + riga.substr(duePunti + 2));
            }
        return esito;
    }

    testing::RadiceTemporanea radice;
    testing::PromptScriptato prompt;
    ConsegnaRegistrata consegna;
    RoutineStampa routine;
};

TEST_F(StampaQuadraturaAziendale, NonPresidiataStampaLaPosizioneConITotaliEIlLavoratore) {
    const shell::ClsClientApplication contesto;
    ASSERT_TRUE(fnScriviListaDitte(contesto.CartellaWizard() + "/scelte.lst", {1}));
    cQuaAziSt job;
    job.setBuffer(opzioni("1"));
    // Only the list's file name counts: it is read from the wizard folder.
    job.Show(0, {int32_t{0}, false, std::string("opk"), int32_t{1}, int32_t{1},
                 std::string("/altrove/scelte.lst")});
    ASSERT_NE(job.Motore(), nullptr);
    const std::vector<std::string> righe = aree(job);
    ASSERT_GE(righe.size(), 5u);
    EXPECT_EQ(righe[0],
              "DEA: Quadratura aziendale UniEmens|Data stampa|15/04/2024|ALFA SRL||Periodo|Marzo|"
              "2024|Posizione INPS|Totale a debito|Totale a credito|Differenza");
    EXPECT_EQ(righe[1], "PPB: 1111111111|4.211,47|1.000,00|3.211,00");
    // The engine asks for the position's part again before its lines: it shows once.
    EXPECT_EQ(std::count_if(righe.begin(), righe.end(),
                            [](const std::string& r) { return r.rfind("PPB", 0) == 0; }),
              1);
    EXPECT_EQ(righe[2], "DEC: M202|CONTRIBUTO|912,30|");
    EXPECT_NE(std::find(righe.begin(), righe.end(), "DED: ROSSI MARIO|M202||912,30|"), righe.end());
    EXPECT_EQ(righe.back(), "PIE: Pagina|1");
    ASSERT_EQ(consegna.destinazioni.size(), 1u);
    EXPECT_EQ(consegna.destinazioni[0].stampante, ui::STAMPANTE_PDF);
    EXPECT_EQ(consegna.documenti[0].pagine.size(), 1u);
}

TEST_F(StampaQuadraturaAziendale, IlRecordDiStampaPortaOpzioniDataEListaDelleAziende) {
    cQuaAziSt job;
    job.ImpostaDialogo(std::make_unique<DialogoPdf>());
    std::string buffer = opzioni("3");
    job.setBuffer(buffer);
    // A previous print of workers left its list and count in the process's record: this print
    // must not carry them.
    pds::setTesto(StampaParametri().data(), sp::SP_LISTA_DIPENDENTI, "/vecchia/lista");
    pds::setIntero(StampaParametri().data(), sp::SP_NUMERO_DIPENDENTI, 7);
    job.Show(0, {int32_t{0}, false, std::string("bylink")});
    const char* stampa = StampaParametri().data();
    const shell::ClsClientApplication contesto;
    const std::string lista = contesto.CartellaWizard() + "/QuaAziSt_A";
    EXPECT_EQ(fnLeggiListaDitte(lista, 5), std::vector<int32_t>{1}) << "exactly TMPCODAZ";
    const std::string campoLista(pds::posto(stampa, sp::SP_LISTA_DITTE), 256);
    EXPECT_EQ(campoLista.substr(0, lista.size()), lista);
    EXPECT_EQ(campoLista[lista.size()], '\0');
    EXPECT_EQ(campoLista.find_first_not_of(' ', lista.size() + 1), std::string::npos);
    EXPECT_EQ(pds::intero(stampa, sp::SP_NUMERO_DITTE), 1);
    // The callbacks from offset 0, in the engine's slot order.
    const filing::CallbackStampa attese[] = {&fnStampaAreePendenti, &fnStampaSezionePerTipo,
                                             &fnStampaPartePagina,  &fnAvanzaStampa,
                                             nullptr,               &fnTerminaStampaCallback,
                                             &fnInizializzaStampante};
    for (int slot = 0; slot < 7; ++slot) {
        const auto handle = static_cast<uint32_t>(pds::intero(stampa, sp::SP_CALLBACK, slot));
        if (slot == 4) {
            const auto* r = core::risolviHandle<filing::CallbackRecordStampa>(handle);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(*r, &fnImpostaRecordStampa);
            continue;
        }
        const auto* c = core::risolviHandle<filing::CallbackStampa>(handle);
        ASSERT_NE(c, nullptr) << slot;
        EXPECT_EQ(*c, attese[slot]) << slot;
    }
    EXPECT_EQ(core::caricaInt32(pds::posto(stampa, sp::SP_CODICE_LAVORO)),
              core::numeroGiorno(2024, 4, 15));
    EXPECT_EQ(pds::intero(stampa, sp::SP_NUMERO_DIPENDENTI), 0);
    EXPECT_EQ(std::string(pds::posto(stampa, sp::SP_LISTA_DIPENDENTI), 4), std::string(4, '\0'));
    // A by-link run always carries the totals, and gives the options back as they were.
    EXPECT_EQ(pds::testo(pds::posto(stampa, sp::SP_OPZIONI), pds::lavmente_stampa::TMPLICEN), "S");
    buffer.replace(pds::lavmente_stampa::TMPLICEN.offset, 1, "S");
    EXPECT_EQ(job.RecordOpzioni()->Buffer().substr(0, 512), buffer.substr(0, 512));
}

TEST_F(StampaQuadraturaAziendale, UnSecondoJobVedeIlPrimoAttivoFinoAllaSuaFine) {
    cQuaAziSt secondo;
    {
        cQuaAziSt primo;
        primo.ImpostaDialogo(std::make_unique<DialogoPdf>());
        primo.setBuffer(opzioni("3"));
        primo.Show(0, {int32_t{0}, false, std::string("BYLINK")});
        EXPECT_TRUE(secondo.IsActive());
        EXPECT_TRUE(primo.Buffer().empty());
    }
    EXPECT_FALSE(secondo.IsActive());
    prompt.atteso(base::GenereMessaggio::Errore, "Inizializzazione wizard fallita");
    secondo.setBuffer(opzioni("3"));
    secondo.Show(0, {int32_t{0}, false, std::string("OPK")});
    EXPECT_FALSE(secondo.IsActive()) << "a failed Show leaves no registration";
}

TEST_F(StampaQuadraturaAziendale, UnDescrittoreCheNonSiApreFinisceIlJobSenzaRegistrarlo) {
    const testing::FonteSenzaDescrittori vuota;
    toolbox::impostaFonteDescrittori(&vuota);
    prompt.atteso(base::GenereMessaggio::Errore, "Errore in apertura descrittore lavmente");
    cQuaAziSt job;
    job.ImpostaDialogo(std::make_unique<DialogoPdf>());
    job.setBuffer(opzioni("3"));
    job.Show(0, {int32_t{0}, false, std::string("BYLINK")});
    toolbox::impostaFonteDescrittori(nullptr);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_FALSE(job.IsActive());
    EXPECT_EQ(job.Motore(), nullptr);
    EXPECT_TRUE(consegna.documenti.empty());
    const shell::ClsClientApplication contesto;
    EXPECT_FALSE(
        std::filesystem::exists(env::percorsoReale(contesto.CartellaWizard() + "/QuaAziSt_A")));
}

// A job whose company archives fail to come up to date with an error of their own.
class QuadraturaConArchiviGuasti : public cQuaAziSt {
  protected:
    bool fnPreparaArchivi() override { throw std::runtime_error("archivio ditte danneggiato"); }
};

// An error inside the run is told and ends the job: nothing stays registered as running and
// nothing is printed.
TEST_F(StampaQuadraturaAziendale, UnErroreNelGiroSiDiceEFinisceIlJob) {
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Errore nella procedura Stampa quadratura: archivio ditte danneggiato");
    QuadraturaConArchiviGuasti job;
    job.ImpostaDialogo(std::make_unique<DialogoPdf>());
    job.setBuffer(opzioni("3"));
    EXPECT_NO_THROW(job.Show(0, {int32_t{0}, false, std::string("BYLINK")}));
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_FALSE(job.IsActive());
    EXPECT_EQ(job.Wizard(), nullptr);
    EXPECT_EQ(job.Motore(), nullptr);
    EXPECT_TRUE(consegna.documenti.empty());
}

// A by-link run prints the company as the declaration area holds it: the payroll's new name
// waits for an interactive run.
TEST_F(StampaQuadraturaAziendale, PerCollegamentoLaDittaNonSiRicostruisce) {
    rinominaNellePaghe();
    cQuaAziSt job;
    job.ImpostaDialogo(std::make_unique<DialogoPdf>());
    job.setBuffer(opzioni("1"));
    job.Show(0, {int32_t{0}, false, std::string("bylink")});
    ASSERT_NE(job.Motore(), nullptr);
    const std::vector<std::string> righe = aree(job);
    ASSERT_FALSE(righe.empty());
    EXPECT_NE(righe[0].find("|ALFA SRL|"), std::string::npos) << righe[0];
    EXPECT_EQ(nomeNelLavoro(), "ALFA SRL");
}

// An unattended run for no company hands the engine a count of 0: nothing is printed, the report
// is closed and no message stops the caller.
TEST_F(StampaQuadraturaAziendale, NonPresidiataSenzaAziendeNonStampaNulla) {
    const shell::ClsClientApplication contesto;
    ASSERT_TRUE(fnScriviListaDitte(contesto.CartellaWizard() + "/scelte.lst", {}));
    cQuaAziSt job;
    job.setBuffer(opzioni("1"));
    job.Show(0, {int32_t{0}, false, std::string("opk"), int32_t{0}, int32_t{1},
                 std::string("scelte.lst")});
    EXPECT_EQ(pds::intero(StampaParametri().data(), sp::SP_NUMERO_DITTE), 0);
    EXPECT_TRUE(prompt.mostrati().empty());
    EXPECT_TRUE(consegna.documenti.empty());
    ASSERT_NE(job.Motore(), nullptr);
    EXPECT_TRUE(aree(job).empty());
    EXPECT_FALSE(job.Motore()->Aperto()) << "the report is closed";
}

TEST_F(StampaQuadraturaAziendale, SenzaLaStampaDelMotoreLaStampaSiRifiuta) {
    routine.sbStampaQuadraturaAziW32 = nullptr;
    prompt.atteso(base::GenereMessaggio::Errore, "Stampa non disponibile");
    cQuaAziSt job;
    job.ImpostaDialogo(std::make_unique<DialogoPdf>());
    job.setBuffer(opzioni("3"));
    job.Show(0, {int32_t{0}, false, std::string("BYLINK")});
    EXPECT_TRUE(consegna.documenti.empty());
}

// The reconciliation page shown by the step's host.
ucQuaAziSt* paginaQuadratura(QWidget& finestra) {
    for (auto* pagina : finestra.findChildren<ui::PaginaWizard*>())
        if (auto* uc = dynamic_cast<ucQuaAziSt*>(pagina)) return uc;
    return nullptr;
}

TEST_F(StampaQuadraturaAziendale, ConIlWizardStampaEPoiLoMostraDiNuovo) {
    cQuaAziSt job;
    job.ImpostaDialogo(std::make_unique<DialogoPdf>());
    GuidaWizard guida(job, [&](ui::DialogoWizard& finestra, int turno) {
        if (turno > 0) {
            finestra.Annulla();
            return;
        }
        finestra.selezioneDitte().scegli(1);
        finestra.Avanti();
        ASSERT_NE(paginaQuadratura(finestra), nullptr) << "the options page at step 4";
        job.RecordOpzioni()->Campo("TMPANNO")->ImpostaIntero(2024);
        job.RecordOpzioni()->Campo("TMPMESE")->ImpostaIntero(3);
        finestra.Avanti();
        finestra.Avanti();
    });
    job.Show(0, {int32_t{0}, false});
    EXPECT_EQ(guida.turni(), 2) << "after the print the wizard comes back";
    ASSERT_EQ(consegna.documenti.size(), 1u);
    EXPECT_EQ(job.Wizard(), nullptr) << "cancelling the wizard ends the job";
    EXPECT_FALSE(job.IsActive());
}

// Before an interactive run the declaration area's company card is brought up to date from the
// payroll's: ALFA SRL, renamed ALFA SPA in the payroll, is ALFA SPA as soon as the wizard opens.
TEST_F(StampaQuadraturaAziendale, IlWizardSiApreConLAziendaAggiornataDallePaghe) {
    rinominaNellePaghe();
    std::string nome;
    cQuaAziSt job;
    GuidaWizard guida(job, [&](ui::DialogoWizard& finestra, int) {
        nome = nomeNelLavoro();
        finestra.Annulla();
    });
    job.Show(0, {int32_t{0}, false});
    EXPECT_EQ(guida.turni(), 1);
    EXPECT_EQ(nome, "ALFA SPA");
}

// "..." on the options page offers the causals of the chosen companies' month: ROSSI MARIO's
// M202 of March 2024, under the list's header line; the work file goes with the window's load.
TEST_F(StampaQuadraturaAziendale, LaSceltaDeiCodiciOffreLeCausaliDelleDitteScelte) {
    editor::RoutineEditor lavoro;
    lavoro.fnSezioneUniEmens_FileQuadraturaLavCreaW32 = &fnSezioneUniEmens_FileQuadraturaLavCreaW32;
    lavoro.fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32 =
        &fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32;
    lavoro.sbSezioneUniEmens_FileQuadraturaLavCancellaW32 =
        &sbSezioneUniEmens_FileQuadraturaLavCancellaW32;
    editor::impostaRoutineEditor(&lavoro);
    std::vector<ui::RigaVistaStatica> offerte;
    bool aperta = false;
    cQuaAziSt job;
    job.ImpostaDialogo(std::make_unique<DialogoPdf>());
    GuidaWizard guida(job, [&](ui::DialogoWizard& finestra, int) {
        finestra.selezioneDitte().scegli(1);
        finestra.Avanti();
        ucQuaAziSt* pagina = paginaQuadratura(finestra);
        ASSERT_NE(pagina, nullptr);
        job.RecordOpzioni()->Campo("TMPANNO")->ImpostaIntero(2024);
        job.RecordOpzioni()->Campo("TMPMESE")->ImpostaIntero(3);
        QTimer::singleShot(0, [&] {
            if (auto* selezione = dynamic_cast<frmCodm10*>(QApplication::activeModalWidget())) {
                aperta = true;
                if (selezione->ListaCausali() != nullptr)
                    offerte = selezione->ListaCausali()->righe();
                selezione->sbAnnulla();
            }
        });
        pagina->sbSelezioneCodiciDM10();
        finestra.Annulla();
    });
    job.Show(0, {int32_t{0}, false});
    editor::impostaRoutineEditor(nullptr);
    ASSERT_TRUE(aperta);
    ASSERT_EQ(offerte.size(), 2u);
    EXPECT_EQ(offerte[0].genere, 0);
    EXPECT_EQ(offerte[0].codice, "Codice");
    EXPECT_EQ(offerte[1].codice, "M202");
    EXPECT_EQ(offerte[1].descrizione, "CONTRIBUTO");
    EXPECT_FALSE(std::filesystem::exists(
        env::percorsoReale(shell::ClsClientApplication().CartellaLavoro() + "/unieme_qua.dat")));
}

TEST_F(StampaQuadraturaAziendale, PerCausaleLaPaginaDelWizardELaStampaDellaPosizione) {
    // The causes are the month's worker declarations: there are none, so no cause line.
    testing::creaArchivio("mtele", "/usr/lav/0001/mtele");
    cQuaAziCauSt job;
    job.ImpostaDialogo(std::make_unique<DialogoPdf>());
    GuidaWizard guida(job, [&](ui::DialogoWizard& finestra, int turno) {
        if (turno > 0) {
            finestra.Annulla();
            return;
        }
        finestra.selezioneDitte().scegli(1);
        finestra.Avanti();
        ASSERT_NE(paginaQuadratura(finestra), nullptr)
            << "the step's page \"ucQuaAziCauSt\" is served by the reconciliation page";
        job.RecordOpzioni()->Campo("TMPANNO")->ImpostaIntero(2024);
        job.RecordOpzioni()->Campo("TMPMESE")->ImpostaIntero(3);
        job.RecordOpzioni()->Campo("TMPSESS")->ImpostaValore("3");
        job.RecordOpzioni()->Campo("TMPLICEN")->ImpostaValore("S");
        finestra.Avanti();
        finestra.Avanti();
    });
    job.Show(0, {int32_t{0}, false});
    ASSERT_EQ(consegna.documenti.size(), 1u);
    ASSERT_FALSE(consegna.documenti[0].pagine.empty());
    std::string testi;
    for (const auto& e : consegna.documenti[0].pagine[0].elementi)
        testi += e.testo + "|";
    EXPECT_NE(testi.find("Quadratura aziendale UniEmens per causale|"), std::string::npos) << testi;
    EXPECT_NE(testi.find("1111111111|4.211,47|1.000,00|3.211,00|"), std::string::npos) << testi;
}

TEST_F(StampaQuadraturaAziendale, IlJobSiCreaPerProgId) {
    for (const char* progId : {PROGID_QUA_AZI_ST, PROGID_QUA_AZI_CAU_ST}) {
        auto job = shell::CreaOggetto(progId);
        ASSERT_NE(job, nullptr) << progId;
        EXPECT_FALSE(job->RequireSelection());
    }
}

class PaginaQuadratura : public ::testing::Test {
  protected:
    PaginaQuadratura() : record(pds::lavmente_stampa::tracciato) {
        prova::assicuraApplicazioneQt();
        pagina_ = std::make_unique<ucQuaAziSt>();
        sbAggiungiCampiCodici(record);
        pagina_->Anno(2024);
        pagina_->Record(&record);
        pagina_->NumeroDitte(1);
        pagina_->CodiceAzienda(1);
        pagina_->Load();
    }
    void codice(const char* c) {
        record.Campo("TMPCODM10_1")->ImpostaValore(c);
        record.Campo("TMPDESC1")->ImpostaValore("CONTRIBUTO");
    }
    testing::PromptScriptato prompt;
    prova::LogRegistrato log;
    toolbox::AISRecord record;
    std::unique_ptr<ucQuaAziSt> pagina_;
};

TEST_F(PaginaQuadratura, CaricandoPrendeAnnoMeseECodiciTutti) {
    EXPECT_EQ(record.Campo("TMPANNO")->Intero(), 2024);
    EXPECT_GE(record.Campo("TMPMESE")->Intero(), 1);
    EXPECT_EQ(record.Campo("TMPSESS")->Valore(), "1");
}

TEST_F(PaginaQuadratura, ControlliDelPasso) {
    const struct {
        int anno;
        const char* riporto;
        const char* codice;
        bool valido;
        const char* messaggio;
    } casi[] = {
        {2024, "1", "", true, ""},
        {2024, "3", "", true, ""},
        {2024, "2", "M202", true, ""},
        {2024, "2", "", false, "Riporto codici: inserire i codici da stampare"},
        {0, "1", "", false, "Anno: campo obbligatorio"},
    };
    for (const auto& c : casi) {
        log.mostrati.clear();
        record.Campo("TMPANNO")->ImpostaIntero(c.anno);
        record.Campo("TMPSESS")->ImpostaValore(c.riporto);
        codice(c.codice);
        EXPECT_EQ(pagina_->Validate(), c.valido) << c.anno << " " << c.riporto << " " << c.codice;
        if (!c.valido) {
            ASSERT_EQ(log.mostrati.size(), 1u);
            ASSERT_EQ(log.mostrati[0].size(), 1u);
            EXPECT_EQ(log.mostrati[0][0].testo, c.messaggio);
            EXPECT_EQ(log.mostrati[0][0].livello, 2);
        }
    }
}

TEST_F(PaginaQuadratura, ICodiciScelteSiAzzeranoSoloSeCambiaLaSelezione) {
    codice("M202");
    pagina_->OnStep();
    EXPECT_EQ(record.Campo("TMPCODM10_1")->Valore(), "M202") << "same single company";
    pagina_->CodiceAzienda(2);
    pagina_->OnStep();
    EXPECT_EQ(record.Campo("TMPCODM10_1")->Valore(), "") << "another single company";
    pagina_->NumeroDitte(3);
    pagina_->OnStep();
    codice("M202");
    pagina_->OnStep();
    EXPECT_EQ(record.Campo("TMPCODM10_1")->Valore(), "M202") << "the same count of companies";
    EXPECT_EQ(record.Campo("TMPDESC1")->Valore().substr(0, 10), "CONTRIBUTO");
}

TEST_F(PaginaQuadratura, LaSceltaDeiCodiciSoloConSoloSelezionati) {
    EXPECT_FALSE(pagina_->PulsanteCodici()->isEnabled()) << "\"1 - Tutti\" after loading";
    for (const char* riporto : {"2", "3", "1"}) {
        record.Campo("TMPSESS")->ImpostaValore(riporto);
        pagina_->OnStep();
        EXPECT_EQ(pagina_->PulsanteCodici()->isEnabled(), std::string(riporto) == "2") << riporto;
    }
}

}  // namespace
}  // namespace kal::desk
