// The R668 arrears print on the recording sink, driven by a scripted engine that hands over the
// company heading, each worker's plan and catch-up months and his total as the engine does: the
// rate printed only when the plan has one, a worker's block never split over two pages, and the
// options page's INPS position offered only for one company.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "filing_desk/core/lista_ditte.hpp"
#include "filing_desk/jobs/c_lav668_st.hpp"
#include "filing_desk/jobs/modulo_stampa.hpp"
#include "filing_desk/jobs/routine_stampa.hpp"
#include "filing_desk/jobs/tests/stampa_registrata.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_r668.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/lavmente_stampa.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/motore_stampa.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

namespace rg = pds::riga_r668;
namespace sp = pds::stampa_parametri;

constexpr int TIPO_RIGA_R668 = 97;
constexpr int LUNGHEZZA_RIGA_R668 = 2048;

// One worker's arrears: his plan's rate (0: none) and the amounts recovered month by month.
struct Arretrati {
    const char* nominativo;
    const char* codiceFiscale;
    const char* aliquota;
    std::vector<const char*> recuperi;
};
std::vector<Arretrati> lavoratori;

using prova::ConsegnaRegistrata;

char* riga(char* stampa) {
    return pds::posto(stampa, sp::SP_AREA_TESTO);
}
void consegna(char* stampa) {
    fnImpostaRecordStampa(&stampa, riga(stampa), TIPO_RIGA_R668, LUNGHEZZA_RIGA_R668);
}

// The engine's walk of company 1 "ALFA SRL" through the print callbacks: heading, then per
// worker the plan (sections 1 and 2), the months (3) and the total (4), then the company's close.
void arretratiProva(char* stampa) {
    fnInizializzaStampante(&stampa, 0);
    char* a = riga(stampa);
    pds::setIntero(a, rg::RR_AZIENDA, 1);
    pds::setTesto(a, rg::RR_NOME_AZIENDA, "ALFA SRL");
    consegna(stampa);
    fnStampaAreePendenti(&stampa, 0);
    int dipendente = 0;
    for (const Arretrati& l : lavoratori) {
        pds::setIntero(a, rg::RR_DIPENDENTE, ++dipendente);
        pds::setTesto(a, rg::RR_NOMINATIVO, l.nominativo);
        pds::setTesto(a, rg::RR_CODICE_FISCALE, l.codiceFiscale);
        pds::setDec(a, rg::RR_MASSIMO, testing::dec("1500.00"));
        pds::setDec(a, rg::RR_PERCENTUALE, testing::dec(l.aliquota));
        consegna(stampa);
        fnStampaSezionePerTipo(&stampa, 1);
        fnStampaSezionePerTipo(&stampa, 2);
        core::Dec totale;
        int mese = 0;
        for (const char* recupero : l.recuperi) {
            const char* nomi[] = {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno"};
            pds::setTesto(a, rg::RR_MESE, nomi[mese++ % 6]);
            pds::setIntero(a, rg::RR_ANNO, 2017);
            pds::setDec(a, rg::RR_IMPORTI, testing::dec(recupero), 5);
            totale = totale + testing::dec(recupero);
            consegna(stampa);
            fnStampaSezionePerTipo(&stampa, 3);
        }
        pds::setTesto(a, rg::RR_MESE, "TOTALE");
        pds::setIntero(a, rg::RR_ANNO, 0);
        pds::setDec(a, rg::RR_TOTALE, totale);
        consegna(stampa);
        fnStampaSezionePerTipo(&stampa, 4);
    }
    fnStampaPartePagina(&stampa, 1);
    fnAvanzaStampa(&stampa, 0);
}

class StampaArretratiR668 : public ::testing::Test {
  protected:
    StampaArretratiR668() {
        prova::assicuraApplicazioneQt();
        routine.sbStampaArretratiR668W32 = &arretratiProva;
        impostaRoutineStampa(&routine);
        std::ofstream(radice.dati() + "/opk_stampanti.ini")
            << "[UNI_190]\nDEVICENAME=File PDF\nVIDEO=N\nCOPIES=1\n";
        lavoratori.clear();
    }
    ~StampaArretratiR668() override { impostaRoutineStampa(nullptr); }

    // Prints unattended for company 1 and gives the areas placed, as "name: text|text", with
    // "pagina n" where a page begins.
    std::vector<std::string> stampa() {
        const shell::ClsClientApplication contesto;
        EXPECT_TRUE(fnScriviListaDitte(contesto.CartellaWizard() + "/r668.lst", {1}));
        toolbox::AISRecord opzioni(pds::lavmente_stampa::tracciato);
        job = std::make_unique<cLav668St>();
        job->setBuffer(opzioni.Buffer());
        job->Show(0, {int32_t{0}, false, std::string("OPK"), int32_t{1}, int32_t{1},
                      std::string("r668.lst")});
        std::vector<std::string> esito;
        if (job->Motore() == nullptr) return esito;
        for (const std::string& r : job->Motore()->Trascrizione())
            if (r.rfind("area ", 0) == 0)
                esito.push_back(r.substr(5, 3) + ": " + r.substr(r.find(": ") + 2));
            else if (r.rfind("pagina ", 0) == 0)
                esito.push_back(r);
        return esito;
    }

    testing::RadiceTemporanea radice;
    testing::PromptScriptato prompt;
    ConsegnaRegistrata consegna;
    RoutineStampa routine;
    std::unique_ptr<cLav668St> job;
};

TEST_F(StampaArretratiR668, LAliquotaSoloQuandoIlPianoNeHaUna) {
    // Two catch-up months of 45.00 and 38.50: the worker's total recovered is 83.50.
    lavoratori = {{"ROSSI MARIO", "RSSMRA80A01H501U", "9.19", {"45.00", "38.50"}},
                  {"VERDI LUIGI", "VRDLGU75C12F205G", "0", {"20.00"}}};
    const std::vector<std::string> aree = stampa();
    ASSERT_GE(aree.size(), 10u);
    EXPECT_EQ(aree[0], "pagina 1");
    EXPECT_EQ(aree[1].substr(0, 30), "TES: Arretrati R668|1|ALFA SRL");
    EXPECT_EQ(aree[2], "DEA: 1|ROSSI MARIO|RSSMRA80A01H501U");
    EXPECT_EQ(aree[3], "DEB: Massimale|1.500,00|Aliquota  9,19");
    EXPECT_EQ(aree[4], "DEC: Gennaio|2017||||||45,00|");
    EXPECT_EQ(aree[5], "DEC: Febbraio|2017||||||38,50|");
    EXPECT_EQ(aree[6], "DED: TOTALE|83,50");
    EXPECT_EQ(aree[8], "DEB: Massimale|1.500,00|") << "a plan without a rate";
    EXPECT_EQ(aree[10], "DED: TOTALE|20,00");
    EXPECT_EQ(aree[11], "PPA: ");
}

TEST_F(StampaArretratiR668, IlBloccoDelLavoratoreNonSiSpezza) {
    // Twelve workers of six months each: a block of 300 + 260 + 6 x 240 + 300 = 2,300 twips, six
    // of them to a page of 15,704 usable twips less the heading and the foot.
    for (int i = 0; i < 12; ++i)
        lavoratori.push_back({"BIANCHI LAURA",
                              "BNCLRA90D45L219Q",
                              "9.19",
                              {"10.00", "10.00", "10.00", "10.00", "10.00", "10.00"}});
    const std::vector<std::string> aree = stampa();
    int pagine = 0;
    bool inBlocco = false;
    for (const std::string& a : aree) {
        if (a.rfind("pagina ", 0) == 0) {
            ++pagine;
            EXPECT_FALSE(inBlocco) << "a page began inside a worker's block";
        } else if (a.rfind("DEA", 0) == 0) {
            inBlocco = true;
        } else if (a.rfind("DED", 0) == 0) {
            inBlocco = false;
        }
    }
    EXPECT_GE(pagine, 2);
    EXPECT_EQ(std::count_if(aree.begin(), aree.end(),
                            [](const std::string& a) { return a == "DED: TOTALE|60,00"; }),
              12);
    // A heading moved to the next page is printed there, not lost.
    EXPECT_EQ(std::count_if(aree.begin(), aree.end(),
                            [](const std::string& a) { return a.rfind("DEA", 0) == 0; }),
              12);
}

// Thirteen workers of one month: blocks of 300 + 260 + 240 + 300 = 1,100 twips under the heading
// of 1,140. The thirteenth heading would begin at 1,140 + 12 x 1,100 = 14,340: its heading, its
// first line, its total and the close (1,220) end at 15,560, inside the 15,704 of the page but
// past the 15,104 + 120 left above what the print keeps for the other closing parts and the foot,
// so its line would not fit under it. The heading begins the next page with its line.
TEST_F(StampaArretratiR668, LaTestataNonRestaSolaInFondoAllaPagina) {
    for (int i = 0; i < 13; ++i)
        lavoratori.push_back({"BIANCHI LAURA", "BNCLRA90D45L219Q", "9.19", {"10.00"}});
    const std::vector<std::string> aree = stampa();
    std::string ultima;
    for (const std::string& a : aree) {
        if (a.rfind("pagina ", 0) == 0) {
            EXPECT_NE(ultima, "DEA") << "a worker's heading was left alone before " << a;
        }
        if (a.rfind("DEA", 0) == 0 || a.rfind("DEC", 0) == 0) ultima = a.substr(0, 3);
    }
    EXPECT_EQ(std::count_if(aree.begin(), aree.end(),
                            [](const std::string& a) { return a.rfind("DEA", 0) == 0; }),
              13);
}

TEST_F(StampaArretratiR668, UnBloccoPiuAltoDellaPaginaSiStampaComunque) {
    // Seventy catch-up months of 1.00: a block of 300 + 260 + 70 x 240 + 300 = 17,660 twips,
    // taller than any page. Its heading stays on the fresh page and the months run over the
    // following pages; the total recovered is 70.00.
    lavoratori.push_back(
        {"ROSSI MARIO", "RSSMRA80A01H501U", "9.19", std::vector<const char*>(70, "1.00")});
    const std::vector<std::string> aree = stampa();
    EXPECT_EQ(std::count_if(aree.begin(), aree.end(),
                            [](const std::string& a) { return a.rfind("DEC", 0) == 0; }),
              70);
    EXPECT_EQ(std::count(aree.begin(), aree.end(), "DED: TOTALE|70,00"), 1);
    ASSERT_GE(aree.size(), 3u);
    EXPECT_EQ(aree[2], "DEA: 1|ROSSI MARIO|RSSMRA80A01H501U") << "not moved off the first page";
}

TEST_F(StampaArretratiR668, LaMatricolaSoloPerUnaDitta) {
    toolbox::AISRecord record(pds::lavmente_stampa::tracciato);
    ucLav668St pagina;
    pagina.DataStampa({0, 0, 0, 0});
    pagina.NumeroDitte(1);
    pagina.CodiceAzienda(1);
    pagina.Record(&record);
    pagina.Load();
    EXPECT_TRUE(pagina.InputMatricola()->isEnabled());
    record.Campo("TMPINPS")->ImpostaValore("1111111111");
    pagina.OnStep();
    EXPECT_EQ(record.Campo("TMPINPS")->Valore(), "1111111111") << "the same company keeps it";
    pagina.CodiceAzienda(2);
    pagina.OnStep();
    EXPECT_EQ(record.Campo("TMPINPS")->Valore(), "") << "another company drops it";
    record.Campo("TMPINPS")->ImpostaValore("1111111111");
    pagina.NumeroDitte(3);
    pagina.OnStep();
    EXPECT_EQ(record.Campo("TMPINPS")->Valore(), "");
    EXPECT_FALSE(pagina.InputMatricola()->isEnabled());
    EXPECT_TRUE(pagina.Validate());
    pagina.Record(nullptr);
}

}  // namespace
}  // namespace kal::desk
