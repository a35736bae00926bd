// The building-sector reduction (L207) arrears print job: its wizard run, which no caller mode
// skips, the lines of a scripted engine on the recording sink (an employee's code and name once
// per page and position, the totals of each position), a position heading kept with its first
// line and totals, and its options page.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "filing_desk/jobs/c_lav_l207.hpp"
#include "filing_desk/jobs/modulo_stampa.hpp"
#include "filing_desk/jobs/routine_stampa.hpp"
#include "filing_desk/jobs/tests/guida_wizard.hpp"
#include "filing_desk/jobs/tests/stampa_registrata.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/record_l207.hpp"
#include "platform/descriptors/home/riga_l207.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/lavmente_stampa.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/ui/dialogo_wizard.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/motore_stampa.hpp"
#include "platform/ui/passo_selezione_ditte.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

namespace rl = pds::record_l207;
namespace rg = pds::riga_l207;

using prova::ConsegnaRegistrata;
using prova::DialogoPdf;

// A payslip's line of the arrears: employee, INPS position, period, base and reduction at the
// 2024 rate of 11.50 %.
struct Riga {
    int dipendente;
    const char* nominativo;
    int posizione;
    const char* matricola;
    const char* periodo;
    const char* imponibile;
    const char* riduzione;
};
std::vector<Riga> righe;

// The engine's print of one company as it drives the callbacks: the company heading and the first
// position's heading, a line per payslip, and at each change of position and at the end the
// position's totals and its close.
void stampaScriptata(char*) {
    std::string r(static_cast<std::size_t>(rg::tracciato.lunghezza), '\0');
    char* a = r.data();
    pds::setIntero(a, rg::RG_AZIENDA, 1);
    pds::setTesto(a, rg::RG_NOME_AZIENDA, "EDILE BETA SRL");
    core::salvaInt32(pds::posto(a, rg::RG_DATA_STAMPA), core::numeroGiorno(2024, 5, 10));
    const auto consegna = [&] { fnImpostaRecordStampa(nullptr, a, 96, rg::tracciato.lunghezza); };
    core::Dec imponibile, riduzione;
    int precedente = 0;
    const auto chiudi = [&] {
        pds::setDec(a, rg::RG_TOTALE_IMPONIBILE, imponibile);
        pds::setDec(a, rg::RG_TOTALE_RIDUZIONE, riduzione);
        consegna();
        fnStampaSezionePerTipo(nullptr, 4);
        fnStampaPartePagina(nullptr, 3);
    };
    for (const Riga& riga : righe) {
        if (precedente != 0 && riga.posizione != precedente) {
            chiudi();
            imponibile = riduzione = core::Dec{};
        }
        pds::setIntero(a, rl::RL_DIPENDENTE, riga.dipendente);
        pds::setIntero(a, rl::RL_POSIZIONE, riga.posizione);
        pds::setTesto(a, rg::RG_MATRICOLA, riga.matricola);
        pds::setTesto(a, rg::RG_NOMINATIVO, riga.nominativo);
        pds::setTesto(a, rg::RG_PERIODO, riga.periodo);
        pds::setDec(a, rl::RL_IMPONIBILE, testing::dec(riga.imponibile));
        pds::setDec(a, rl::RL_ALIQUOTA, testing::dec("11.50"));
        pds::setDec(a, rl::RL_RIDUZIONE, testing::dec(riga.riduzione));
        consegna();
        if (precedente == 0) fnStampaSezionePerTipo(nullptr, 1);
        if (riga.posizione != precedente) fnStampaSezionePerTipo(nullptr, 2);
        fnStampaSezionePerTipo(nullptr, 3);
        imponibile += testing::dec(riga.imponibile);
        riduzione += testing::dec(riga.riduzione);
        precedente = riga.posizione;
    }
    if (precedente != 0) {
        chiudi();
        fnAvanzaStampa(nullptr, 0);
    }
}

class StampaArretratiL207 : public ::testing::Test {
  protected:
    StampaArretratiL207() {
        prova::assicuraApplicazioneQt();
        righe.clear();
        routine.sbStampaArretratiRiduzioneEdiliziaL207W32 = &stampaScriptata;
        impostaRoutineStampa(&routine);
        testing::creaArchivio("lavditte", "/usr/lav/base/lavditte");
        testing::aggiungiRecord("/usr/lav/base/lavditte",
                                testing::CostruttoreRecord("lavditte")
                                    .testo("LD_TIPO", "A")
                                    .intero("LD_DITTA", 1)
                                    .testo("LD_RAGIONE_SOCIALE", "EDILE BETA SRL")
                                    .dati());
    }
    ~StampaArretratiL207() override { impostaRoutineStampa(nullptr); }

    // Runs the job through its wizard once: company 1, year 2024.
    void stampa(std::string modo = "") {
        cLavL207 job;
        auto dialogo = std::make_unique<DialogoPdf>();
        DialogoPdf* d = dialogo.get();
        job.ImpostaDialogo(std::move(dialogo));
        GuidaWizard guida(job, [&](ui::DialogoWizard& finestra, int turno) {
            if (turno > 0) {
                finestra.Annulla();
                return;
            }
            finestra.selezioneDitte().scegli(1);
            finestra.Avanti();
            job.RecordOpzioni()->Campo("TMPANNO")->ImpostaIntero(2024);
            finestra.Avanti();
            finestra.Avanti();
        });
        if (modo.empty())
            job.Show(0, {int32_t{0}, false});
        else
            job.Show(0, {int32_t{0}, false, modo, int32_t{1}, std::string("lavL207_A")});
        turni = guida.turni();
        dialoghi = d->volte;
    }

    testing::RadiceTemporanea radice;
    testing::PromptScriptato prompt;
    ConsegnaRegistrata consegna;
    RoutineStampa routine;
    int turni = 0, dialoghi = 0;
};

// The areas placed, as "name: text|text", and where pages begin.
std::vector<std::string> aree(const ui::DocumentoStampa& documento) {
    std::vector<std::string> esito;
    for (std::size_t p = 0; p < documento.pagine.size(); ++p) {
        esito.push_back("pagina " + std::to_string(p + 1));
        for (const auto& e : documento.pagine[p].elementi)
            if (e.tipo == ui::TipoVoce::Testo) esito.push_back(e.testo);
    }
    return esito;
}

// Position 1111111111: ROSSI MARIO (7) in March and April, 2,000.00 each at 11.50 % = 230.00,
// BIANCHI ANNA (8) in March, 1,500.00 -> 172.50: totals 5,500.00 and 632.50. Position 2222222222:
// ROSSI MARIO again, 1,000.00 -> 115.00.
TEST_F(StampaArretratiL207, CodiceENomeUnaVoltaPerPosizioneEPaginaEITotali) {
    righe = {{7, "ROSSI MARIO", 1, "1111111111", "Marzo A2", "2000.00", "230.00"},
             {7, "ROSSI MARIO", 1, "1111111111", "Aprile A2", "2000.00", "230.00"},
             {8, "BIANCHI ANNA", 1, "1111111111", "Marzo A2", "1500.00", "172.50"},
             {7, "ROSSI MARIO", 2, "2222222222", "Marzo A2", "1000.00", "115.00"}};
    stampa();
    EXPECT_EQ(turni, 2) << "after the print the wizard comes back";
    EXPECT_EQ(dialoghi, 1) << "the printer is always asked";
    ASSERT_EQ(consegna.documenti.size(), 1u);
    const std::vector<std::string> t = aree(consegna.documenti[0]);
    std::string testi;
    for (const std::string& s : t)
        testi += s + "|";
    for (const char* atteso :
         {"|10/05/2024|1|EDILE BETA SRL|", "|Posizione INPS|1111111111|",
          "|7|ROSSI MARIO|Marzo A2|2.000,00|11,50|230,00|", "|Aprile A2|2.000,00|11,50|230,00|",
          "|8|BIANCHI ANNA|Marzo A2|1.500,00|11,50|172,50|", "|Totale posizione|5.500,00|632,50|",
          "|Posizione INPS|2222222222|", "|7|ROSSI MARIO|Marzo A2|1.000,00|11,50|115,00|",
          "|Totale posizione|1.000,00|115,00|"})
        EXPECT_NE(testi.find(atteso), std::string::npos) << atteso << "\n" << testi;
    EXPECT_EQ(testi.find("|ROSSI MARIO|Aprile"), std::string::npos)
        << "the second line of one employee in one position shows no name";
}

// 53 lines of position 1 fill the page to 660 + 620 + 53 x 240 + 300 + 160 = 14,460 twips: the
// next heading (620) would fit in the 15,704 less the 400 kept for the foot, but not with its
// first line, the totals and the close (620 + 240 + 300 + 160 = 1,320): it begins the next page,
// under the company heading.
TEST_F(StampaArretratiL207, LaTestataDellaPosizioneVaConLaSuaPrimaRiga) {
    for (int i = 0; i < 53; ++i)
        righe.push_back({10 + i, "VERDI LUCA", 1, "1111111111", "Marzo A2", "100.00", "11.50"});
    righe.push_back({7, "ROSSI MARIO", 2, "2222222222", "Marzo A2", "1000.00", "115.00"});
    stampa();
    ASSERT_EQ(consegna.documenti.size(), 1u);
    const std::vector<std::string> t = aree(consegna.documenti[0]);
    const auto pagina2 = std::find(t.begin(), t.end(), "pagina 2");
    ASSERT_NE(pagina2, t.end());
    EXPECT_EQ(std::find(t.begin(), pagina2, "2222222222"), pagina2)
        << "no heading of position 2 on page 1";
    ASSERT_GT(t.end() - pagina2, 3);
    EXPECT_EQ(*(pagina2 + 1), "Arretrati riduzione contributiva edilizia L207");
    EXPECT_NE(std::find(pagina2, t.end(), "2222222222"), t.end());
}

TEST_F(StampaArretratiL207, ConOpkIlWizardSiApreLoStesso) {
    righe = {{7, "ROSSI MARIO", 1, "1111111111", "Marzo A2", "2000.00", "230.00"}};
    stampa("OPK");
    EXPECT_EQ(turni, 2);
    EXPECT_EQ(consegna.documenti.size(), 1u);
}

TEST_F(StampaArretratiL207, IlJobSiCreaPerProgId) {
    EXPECT_NE(shell::CreaOggetto(PROGID_LAV_L207), nullptr);
}

TEST(PaginaArretratiL207, AnnoObbligatorioEMatricolaSoloPerUnaDitta) {
    prova::assicuraApplicazioneQt();
    testing::PromptScriptato prompt;
    prova::LogRegistrato log;
    toolbox::AISRecord record(pds::lavmente_stampa::tracciato);
    ucLavL207 pagina;
    pagina.Anno(2024);
    pagina.NumeroDitte(1);
    pagina.CodiceAzienda(1);
    pagina.Record(&record);
    pagina.Load();
    EXPECT_EQ(record.Campo("TMPANNO")->Intero(), 2024);
    EXPECT_TRUE(pagina.InputMatricola()->isEnabled());
    record.Campo("TMPINPS")->ImpostaValore("1111111111");
    pagina.OnStep();
    EXPECT_EQ(record.Campo("TMPINPS")->Valore(), "1111111111") << "same company: kept";
    pagina.NumeroDitte(3);
    pagina.OnStep();
    EXPECT_FALSE(pagina.InputMatricola()->isEnabled());
    EXPECT_EQ(record.Campo("TMPINPS")->Valore().find_first_not_of(' '), std::string::npos);
    EXPECT_TRUE(pagina.Validate());
    record.Campo("TMPANNO")->ImpostaIntero(0);
    EXPECT_FALSE(pagina.Validate());
    ASSERT_EQ(log.mostrati.size(), 1u);
    EXPECT_EQ(log.mostrati[0].at(0).testo, "Anno: campo obbligatorio");
    pagina.Record(nullptr);
}

}  // namespace
}  // namespace kal::desk
