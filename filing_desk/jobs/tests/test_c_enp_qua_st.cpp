// The former-ENPALS reconciliation print on the recording sink, driven by a scripted engine that
// hands over the position heading and the workers' lines as the engine does: by link it prints
// the archive the caller names, and "OPK" is no unattended run for it.

#include <gtest/gtest.h>

#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "filing_desk/jobs/c_enp_qua_st.hpp"
#include "filing_desk/jobs/modulo_stampa.hpp"
#include "filing_desk/jobs/routine_stampa.hpp"
#include "filing_desk/jobs/tests/stampa_registrata.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/home/testata_quadratura.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/exenpdet.hpp"
#include "platform/descriptors/lav/lavmente_stampa.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/dialogo_stampante.hpp"
#include "platform/ui/dialogo_wizard.hpp"
#include "platform/ui/motore_stampa.hpp"
#include "platform/ui/wizard_procedura.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

namespace sp = pds::stampa_parametri;
namespace ex = pds::exenpdet;
constexpr const char* POSIZIONE = "7000428596";
constexpr const char* ARCHIVIO = "/home/utente/exenpst";

// What the engine was handed.
int soloStampa = -1;
int chiamate = 0;
std::string archivioOpzioni;

char* area(char* stampa) {
    return pds::posto(stampa, sp::SP_AREA_TESTO);
}

// Company 1 "ALFA SRL", March 2024, position 7000428596: two entertainment workers paid 2,500.00
// and 1,800.00, whose base contribution at 33% is 825.00 and 594.00.
void quadraturaProva(char* stampa, int32_t solo) {
    ++chiamate;
    soloStampa = solo;
    const char* opzioni = pds::posto(stampa, sp::SP_OPZIONI);
    archivioOpzioni = std::string(opzioni + 512);
    fnInizializzaStampante(&stampa, 0);
    char* a = area(stampa);
    std::fill(a, a + 1024, '\0');
    pds::setIntero(a, pds::atele::ATANNO, 2024);
    pds::setTesto(a, pds::atele::ATMATRINPS, POSIZIONE);
    pds::setTesto(a, pds::testata_quadratura::T3_RAGIONE_SOCIALE, "ALFA SRL");
    pds::setTesto(a, pds::testata_quadratura::T3_MESE, "Marzo");
    fnImpostaRecordStampa(&stampa, a, 3, 1024);
    fnStampaAreePendenti(&stampa, 0);
    const struct {
        const char* codiceFiscale;
        const char* nominativo;
        const char* imponibile;
        const char* contributo;
    } righe[] = {{"RSSMRA80A01H501U", "ROSSI MARIO", "2500.00", "825.00"},
                 {"VRDLGU75C12F205G", "VERDI LUIGI", "1800.00", "594.00"}};
    for (const auto& r : righe) {
        std::fill(a, a + 4096, '\0');
        pds::setTesto(a, ex::EXE_LAVORATORE, r.codiceFiscale);
        pds::setTesto(a, ex::EXE_NOMINATIVO, r.nominativo);
        pds::setTesto(a, ex::EXE_CODICE, "RN");
        pds::setIntero(a, ex::EXE_GIORNI, 26);
        pds::setDec(a, ex::EXE_IMPONIBILE, testing::dec(r.imponibile));
        pds::setDec(a, ex::EXE_CONBASE, testing::dec(r.contributo));
        fnImpostaRecordStampa(&stampa, a, 24, 4096);
        fnStampaSezionePerTipo(&stampa, 1);
    }
    fnStampaSezionePerTipo(&stampa, 2);
    fnStampaPartePagina(&stampa, 1);
    fnAvanzaStampa(&stampa, 0);
}

using prova::ConsegnaRegistrata;
using prova::DialogoPdf;

class StampaQuadraturaEnpals : public ::testing::Test {
  protected:
    StampaQuadraturaEnpals() {
        prova::assicuraApplicazioneQt();
        routine.ExEnpals_sbStampaQuadraturaW32 = &quadraturaProva;
        impostaRoutineStampa(&routine);
        prova::creaArchiviPagheDalLavoro();
        soloStampa = -1;
        chiamate = 0;
    }
    ~StampaQuadraturaEnpals() override { impostaRoutineStampa(nullptr); }

    // The options of the reconciliation window: company 1, March 2024, its position and the
    // archive it shows, ended by a NUL.
    std::string opzioni() const {
        toolbox::AISRecord r(pds::lavmente_stampa::tracciato);
        r.Campo("TMPANNO")->ImpostaIntero(2024);
        r.Campo("TMPMESE")->ImpostaIntero(3);
        r.Campo("TMPCODAZ")->ImpostaIntero(1);
        r.Campo("TMPINPS")->ImpostaValore(POSIZIONE);
        std::string b = r.Buffer();
        b.resize(1024, ' ');
        b.replace(512, std::string(ARCHIVIO).size() + 1, std::string(ARCHIVIO) + '\0');
        return b;
    }

    testing::RadiceTemporanea radice;
    testing::PromptScriptato prompt;
    ConsegnaRegistrata consegna;
    RoutineStampa routine;
};

TEST_F(StampaQuadraturaEnpals, PerCollegamentoStampaLArchivioDellaFinestra) {
    cEnpQuaSt job;
    auto dialogo = std::make_unique<DialogoPdf>();
    DialogoPdf* d = dialogo.get();
    job.ImpostaDialogo(std::move(dialogo));
    job.setBuffer(opzioni());
    job.Show(0, {int32_t{0}, false, std::string("bylink")});
    EXPECT_EQ(chiamate, 1);
    EXPECT_EQ(soloStampa, 1) << "the archive the window shows";
    EXPECT_EQ(archivioOpzioni, ARCHIVIO);
    EXPECT_EQ(d->volte, 1) << "the printer is asked also by link";
    ASSERT_NE(job.Motore(), nullptr);
    std::vector<std::string> aree;
    for (const std::string& r : job.Motore()->Trascrizione())
        if (r.rfind("area ", 0) == 0)
            aree.push_back(r.substr(5, 3) + ": " + r.substr(r.find(": ") + 2));
    ASSERT_GE(aree.size(), 4u);
    EXPECT_EQ(aree[0].substr(0, 34), "TES: Quadratura ex ENPALS UniEmens");
    EXPECT_NE(aree[0].find("|ALFA SRL||Periodo|Marzo|2024|Matricola INPS|7000428596|"),
              std::string::npos)
        << aree[0];
    EXPECT_EQ(aree[1], "DEA: RSSMRA80A01H501U|ROSSI MARIO|RN|26|2.500,00|825,00||");
    EXPECT_EQ(aree[2], "DEA: VRDLGU75C12F205G|VERDI LUIGI|RN|26|1.800,00|594,00||");
    EXPECT_EQ(aree[3], "DEB: ");
    EXPECT_EQ(consegna.documenti.size(), 1u);
}

TEST_F(StampaQuadraturaEnpals, OpkEUnGiroColWizard) {
    cEnpQuaSt job;
    job.ImpostaDialogo(std::make_unique<DialogoPdf>());
    job.setBuffer(opzioni());
    bool wizard = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ui::WizardProcedura* w = job.Wizard();
        if (w == nullptr || w->finestra() == nullptr || !w->finestra()->isVisible()) return;
        wizard = true;
        w->finestra()->Annulla();
    });
    timer.start(0);
    job.Show(0,
             {int32_t{0}, false, std::string("OPK"), int32_t{1}, int32_t{1}, std::string("lista")});
    EXPECT_TRUE(wizard) << "the wizard is shown";
    EXPECT_EQ(chiamate, 0) << "nothing printed when the wizard is left";
}

TEST_F(StampaQuadraturaEnpals, LaPaginaVuoleLAnno) {
    prova::LogRegistrato log;
    toolbox::AISRecord record(pds::lavmente_stampa::tracciato);
    ucEnpQuaSt pagina;
    pagina.Anno(2024);
    pagina.Record(&record);
    pagina.Load();
    EXPECT_EQ(record.Campo("TMPANNO")->Intero(), 2024);
    EXPECT_TRUE(pagina.Validate());
    record.Campo("TMPANNO")->ImpostaIntero(0);
    EXPECT_FALSE(pagina.Validate());
    ASSERT_EQ(log.mostrati.size(), 1u);
    ASSERT_EQ(log.mostrati[0].size(), 1u);
    EXPECT_EQ(log.mostrati[0][0].testo, "Anno: campo obbligatorio");
    pagina.Record(nullptr);
}

}  // namespace
}  // namespace kal::desk
