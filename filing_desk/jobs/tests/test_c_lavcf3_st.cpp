// The CF03 payment-detail print job: its wizard run with the worker selection of one company, the
// worker's twelve months from a scripted engine on the recording sink, a worker's heading kept
// with his months, and its options page.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "filing_desk/jobs/c_lavcf3_st.hpp"
#include "filing_desk/jobs/modulo_stampa.hpp"
#include "filing_desk/jobs/routine_stampa.hpp"
#include "filing_desk/jobs/tests/guida_wizard.hpp"
#include "filing_desk/jobs/tests/stampa_registrata.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/lavmente_stampa.hpp"
#include "platform/descriptors/pag/stampa_cf03.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/ui/dialogo_wizard.hpp"
#include "platform/ui/motore_stampa.hpp"
#include "platform/ui/passo_selezione_dipendenti.hpp"
#include "platform/ui/passo_selezione_ditte.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

namespace rc = pds::stampa_cf03;
namespace sp = pds::stampa_parametri;

using prova::ConsegnaRegistrata;
using prova::DialogoPdf;

int lavoratori = 1;
std::string listaVista;
int32_t numeroVisto = 0;

// The engine's print as it drives the callbacks: the pending heading before the first worker,
// then per worker his heading, his year and the close. ROSSI MARIO's January to March 2023:
// 2,000.00 of items of kind A and 150.00 of others, 2,150.00 at the average rate of 6.91 %:
// 148.57 a month, 445.71 in the year.
void stampaScriptata(char* stampa) {
    listaVista = std::string(pds::posto(stampa, sp::SP_LISTA_DIPENDENTI));
    numeroVisto = static_cast<int32_t>(pds::intero(stampa, sp::SP_NUMERO_DIPENDENTI));
    std::string r(static_cast<std::size_t>(rc::tracciato.lunghezza), '\0');
    char* a = r.data();
    core::salvaInt32(pds::posto(a, rc::R_DATA_STAMPA), core::numeroGiorno(2024, 5, 10));
    pds::setIntero(a, rc::R_AZIENDA, 1);
    pds::setTesto(a, rc::R_NOME_AZIENDA, "ALFA SRL");
    const auto consegna = [&] { fnImpostaRecordStampa(nullptr, a, 99, rc::tracciato.lunghezza); };
    for (int i = 0; i < lavoratori; ++i) {
        pds::setIntero(a, rc::R_DIPENDENTE, 3);
        pds::setTesto(a, rc::R_NOME, "ROSSI MARIO");
        pds::setTesto(a, rc::R_CODICE_FISCALE, "RSSMRA80A01H501U");
        consegna();
        if (i == 0) fnStampaAreePendenti(nullptr, 0);
        fnStampaSezionePerTipo(nullptr, 1);
        pds::setIntero(a, rc::R_ANNO, 2023);
        for (int m = 0; m < 3; ++m) {
            pds::setDec(a, rc::R_IMPORTI_TIPO_A, testing::dec("2000.00"), m);
            pds::setDec(a, rc::R_IMPORTI_ALTRI, testing::dec("150.00"), m);
            pds::setDec(a, rc::R_IMPORTI_TOTALI, testing::dec("2150.00"), m);
            pds::setDec(a, rc::R_ALIQUOTE_MEDIE, testing::dec("6.91"), m);
            pds::setDec(a, rc::R_IMPONIBILI, testing::dec("2150.00"), m);
            pds::setDec(a, rc::R_CONTRIBUTI, testing::dec("148.57"), m);
        }
        pds::setDec(a, rc::R_TOTALE_CONTRIBUTI, testing::dec("445.71"));
        consegna();
        fnStampaSezionePerTipo(nullptr, 2);
    }
    fnStampaPartePagina(nullptr, 1);
    fnAvanzaStampa(nullptr, 0);
}

class StampaCF03 : public ::testing::Test {
  protected:
    StampaCF03() {
        prova::assicuraApplicazioneQt();
        lavoratori = 1;
        routine.sbStampaDettaglioVersamentoCF03W32 = &stampaScriptata;
        impostaRoutineStampa(&routine);
        radice.cartellaDati("/usr/pag/0001");
        testing::creaArchivio("lavditte", "/usr/lav/base/lavditte");
        testing::aggiungiRecord("/usr/lav/base/lavditte",
                                testing::CostruttoreRecord("lavditte")
                                    .testo("LD_TIPO", "A")
                                    .intero("LD_DITTA", 1)
                                    .testo("LD_RAGIONE_SOCIALE", "ALFA SRL")
                                    .dati());
        prova::creaArchiviPagheDalLavoro();
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        for (const auto& [codice, cognome, nome] :
             {std::tuple{3, "ROSSI", "MARIO"}, std::tuple{5, "BIANCHI", "ANNA"}})
            testing::aggiungiRecord("/usr/pag/0001/dip", testing::CostruttoreRecord("dip")
                                                             .testo("DIP_TIPO", "A")
                                                             .intero("DIP_NUMERO", codice)
                                                             .intero("DIP_ANNO", 2023)
                                                             .testo("DIP_COGNOME", cognome)
                                                             .testo("DIP_NOME", nome)
                                                             .dati());
    }
    ~StampaCF03() override { impostaRoutineStampa(nullptr); }

    // Company 1 and its worker 3 through the wizard, whatever mode the caller gives.
    void stampa(std::string modo = "") {
        cLavcf3St job;
        job.ImpostaDialogo(std::make_unique<DialogoPdf>());
        GuidaWizard guida(job, [&](ui::DialogoWizard& finestra, int turno) {
            if (turno > 0) {
                finestra.Annulla();
                return;
            }
            finestra.selezioneDitte().scegli(1);
            finestra.Avanti();
            finestra.selezioneDipendenti().scegli(5, false);
            finestra.Avanti();
            finestra.Avanti();
            finestra.Avanti();
        });
        job.setBuffer(std::string(512, 'X'));
        if (modo.empty())
            job.Show(0, {int32_t{0}, false});
        else
            job.Show(0, {int32_t{0}, false, modo});
        turni = guida.turni();
    }
    std::vector<std::string> testi(std::size_t pagina) const {
        std::vector<std::string> esito;
        for (const auto& e : consegna.documenti.at(0).pagine.at(pagina).elementi)
            if (e.tipo == ui::TipoVoce::Testo) esito.push_back(e.testo);
        return esito;
    }

    testing::RadiceTemporanea radice;
    testing::PromptScriptato prompt;
    ConsegnaRegistrata consegna;
    RoutineStampa routine;
    int turni = 0;
};

std::string unisci(const std::vector<std::string>& testi) {
    std::string s = "|";
    for (const std::string& t : testi)
        s += t + "|";
    return s;
}

TEST_F(StampaCF03, ConIlWizardStampaILavoratoriSceltiDellAzienda) {
    stampa("BYLINK");
    EXPECT_EQ(turni, 2) << "a caller's mode still shows the wizard, which comes back";
    EXPECT_NE(listaVista.find("Lavcf3St_D"), std::string::npos) << listaVista;
    EXPECT_EQ(numeroVisto, 1);
    ASSERT_EQ(consegna.documenti.size(), 1u);
    const std::string t = unisci(testi(0));
    for (const char* atteso : {"|Dettaglio versamenti CF03|Data stampa|10/05/2024|1|ALFA SRL|",
                               "|3|ROSSI MARIO|RSSMRA80A01H501U|", "|Anno|2023|",
                               "|Gennaio|2.000,00|150,00|2.150,00|6,91|2.150,00|148,57|",
                               "|Marzo|2.000,00|150,00|2.150,00|6,91|2.150,00|148,57|",
                               "|Aprile|Maggio|", "|Totale contributo|445,71|"})
        EXPECT_NE(t.find(atteso), std::string::npos) << atteso << "\n" << t;
}

// Each worker takes 360 + 3,360 twips under the 720 of the heading: after three workers the page
// holds 11,880 and the fourth (11,880 + 360 + 3,360 + 120 = 15,720) does not fit above the foot
// (15,704 - 240): his heading begins the next page, with his months.
TEST_F(StampaCF03, LaTestataDelLavoratoreVaConISuoiMesi) {
    lavoratori = 4;
    stampa();
    ASSERT_EQ(consegna.documenti.size(), 1u);
    ASSERT_EQ(consegna.documenti[0].pagine.size(), 2u);
    const std::vector<std::string> prima = testi(0);
    const std::string seconda = unisci(testi(1));
    EXPECT_EQ(std::count(prima.begin(), prima.end(), "RSSMRA80A01H501U"), 3) << unisci(prima);
    EXPECT_NE(seconda.find("|Dettaglio versamenti CF03|"), std::string::npos) << "heading again";
    EXPECT_NE(seconda.find("|3|ROSSI MARIO|RSSMRA80A01H501U|Anno|2023|"), std::string::npos)
        << seconda;
}

TEST_F(StampaCF03, IlJobSiCreaPerProgId) {
    EXPECT_NE(shell::CreaOggetto(PROGID_LAVCF3_ST), nullptr);
}

TEST(PaginaCF03, LAnnoPropostoEQuelloPrimaEDuePrimaNel2016) {
    prova::assicuraApplicazioneQt();
    testing::PromptScriptato prompt;
    prova::LogRegistrato log;
    const struct {
        int anno;
        int proposto;
    } casi[] = {{2016, 2014}, {2017, 2016}, {2024, 2023}, {0, -1}};
    for (const auto& c : casi) {
        toolbox::AISRecord record(pds::lavmente_stampa::tracciato);
        ucLavcf3St pagina;
        pagina.Anno(c.anno);
        pagina.Record(&record);
        pagina.Load();
        EXPECT_EQ(record.Campo("TMPANNO")->Intero(), c.proposto) << c.anno;
        EXPECT_EQ(pagina.Validate(), c.proposto > 0) << c.anno;
        pagina.Record(nullptr);
    }
    ASSERT_EQ(log.mostrati.size(), 1u);
    EXPECT_EQ(log.mostrati[0].at(0).testo, "Anno: campo obbligatorio");
}

}  // namespace
}  // namespace kal::desk
