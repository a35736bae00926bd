// The virtual agricultural declaration print job: its run by link on one company with the
// printer asked, a scripted engine's worker on the recording sink (his heading again on the page
// that takes his lines over), and its options page.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "filing_desk/core/lista_ditte.hpp"
#include "filing_desk/jobs/c_dmag_virt_st.hpp"
#include "filing_desk/jobs/modulo_stampa.hpp"
#include "filing_desk/jobs/routine_stampa.hpp"
#include "filing_desk/jobs/tests/stampa_registrata.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/stampa_dmag.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/lavmente_esecuzione.hpp"
#include "platform/descriptors/lav/lavmente_stampa.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/motore_stampa.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

namespace sd = pds::stampa_dmag;
namespace sp = pds::stampa_parametri;

using prova::ConsegnaRegistrata;
using prova::DialogoPdf;

int mesi = 3;
std::vector<int32_t> ditteViste;

// The engine's print of company 1: VERDI GIUSEPPE, a fixed-term farm worker, in its months from
// January; each month 13 days for 1,014.00 (78.00 a day).
int32_t stampaScriptata(char* stampa) {
    ditteViste = fnLeggiListaDitte(std::string(pds::posto(stampa, sp::SP_LISTA_DITTE)),
                                   static_cast<int32_t>(pds::intero(stampa, sp::SP_NUMERO_DITTE)));
    std::string r(1024, '\0');
    char* a = r.data();
    pds::setIntero(a, sd::SD_ANNO, 2024);
    pds::setIntero(a, sd::SD_MESE, 1);
    pds::setIntero(a, sd::SD_ULTIMO_MESE, mesi);
    pds::setTesto(a, sd::SD_NOME_AZIENDA, "AZIENDA AGRICOLA GAMMA");
    pds::setTesto(a, sd::SD_POSIZIONE, "1234567890");
    pds::setTesto(a, sd::SD_LAVORATORE, "VRDGPP75C15D969U");
    pds::setTesto(a, sd::SD_COGNOME, "VERDI");
    pds::setTesto(a, sd::SD_NOME, "GIUSEPPE");
    pds::setTesto(a, sd::SD_TESTO_MANODOPERA, "- OTD (Operaio tempo determinato)");
    const auto consegna = [&] { fnImpostaRecordStampa(nullptr, a, 30, 1024); };
    fnStampaAreePendenti(nullptr, 0);
    for (int m = 1; m <= mesi; ++m) {
        pds::setIntero(a, sd::SD_MESE_ELEMENTO, m);
        pds::setDec(a, sd::SD_GIORNI, testing::dec("13"));
        pds::setDec(a, sd::SD_RETRIBUZIONE, testing::dec("1014.00"));
        consegna();
        if (m == 1) fnStampaSezionePerTipo(nullptr, 1);
        fnStampaSezionePerTipo(nullptr, 2);
    }
    fnAvanzaStampa(nullptr, 0);
    return 0;
}

class StampaDmag : public ::testing::Test {
  protected:
    StampaDmag() {
        prova::assicuraApplicazioneQt();
        mesi = 3;
        routine.sbStampaDmagVirtualeW32 = &stampaScriptata;
        impostaRoutineStampa(&routine);
    }
    ~StampaDmag() override { impostaRoutineStampa(nullptr); }
    void stampa() {
        cDMagVirtSt job;
        auto dialogo = std::make_unique<DialogoPdf>();
        DialogoPdf* d = dialogo.get();
        job.ImpostaDialogo(std::move(dialogo));
        toolbox::AISRecord r(pds::lavmente_stampa::tracciato);
        r.Campo("TMPCODAZ")->ImpostaIntero(1);
        r.Campo("TMPANNO")->ImpostaIntero(2024);
        r.Campo("TMPMESE")->ImpostaIntero(1);
        r.Campo("TMPALMES")->ImpostaIntero(mesi);
        job.setBuffer(r.Buffer());
        job.Show(0, {int32_t{0}, false, std::string("bylink")});
        dialoghi = d->volte;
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
    int dialoghi = 0;
};

std::string unisci(const std::vector<std::string>& testi) {
    std::string s = "|";
    for (const std::string& t : testi)
        s += t + "|";
    return s;
}

TEST_F(StampaDmag, PerCollegamentoLaDittaDelChiamanteConLaStampanteChiesta) {
    stampa();
    EXPECT_EQ(dialoghi, 1) << "the printer is asked also by link";
    EXPECT_EQ(ditteViste, std::vector<int32_t>{1});
    ASSERT_EQ(consegna.documenti.size(), 1u);
    const std::string t = unisci(testi(0));
    for (const char* atteso :
         {"|Periodo|1|-|3|2024|", "|AZIENDA AGRICOLA GAMMA|CIDA|1234567890|",
          "|VRDGPP75C15D969U|VERDI|GIUSEPPE|", "|- OTD (Operaio tempo determinato)|",
          "|1|13,00|1.014,00|", "|3|13,00|1.014,00|"})
        EXPECT_NE(t.find(atteso), std::string::npos) << atteso << "\n" << t;
}

// Sixty months of lines of 240 twips under the heading of 1,800 (16,200 twips) run over the
// 16,838 - 1,134 of the page: the page that takes them over begins with the worker's heading.
TEST_F(StampaDmag, IlLavoratoreTornaInTestaAllaPaginaNuova) {
    mesi = 60;
    stampa();
    ASSERT_EQ(consegna.documenti.size(), 1u);
    ASSERT_GE(consegna.documenti[0].pagine.size(), 2u);
    const std::vector<std::string> seconda = testi(1);
    ASSERT_FALSE(seconda.empty());
    EXPECT_EQ(seconda.front(), "DMAG virtuale");
    EXPECT_NE(unisci(seconda).find("|VRDGPP75C15D969U|VERDI|GIUSEPPE|"), std::string::npos);
}

TEST_F(StampaDmag, IlJobSiCreaPerProgId) {
    EXPECT_NE(shell::CreaOggetto(PROGID_DMAG_VIRT_ST), nullptr);
}

class PaginaDmag : public ::testing::Test {
  protected:
    PaginaDmag() : record(pds::lavmente_stampa::tracciato) {
        namespace le = pds::lavmente_esecuzione;
        record.AggiungiCampo(le::NUMERODITTEVALIDE.nome, 1, le::NUMERODITTEVALIDE.offset, 2, 4, 0);
        record.AggiungiCampo(le::PATHGENERICOWIZ.nome, 0, le::PATHGENERICOWIZ.offset, 260, 260, 0);
        pagina.Anno(2024);
        pagina.NumeroDitte(1);
        pagina.CodiceAzienda(1);
        pagina.Record(&record);
        pagina.Load();
    }
    ~PaginaDmag() override { pagina.Record(nullptr); }
    bool qt = (prova::assicuraApplicazioneQt(), true);
    testing::PromptScriptato prompt;
    prova::LogRegistrato log;
    toolbox::AISRecord record;
    ucDMagVirtSt pagina;
};

TEST_F(PaginaDmag, CidaObbligatoriaPerUnaDittaEMesiInOrdine) {
    EXPECT_TRUE(pagina.InputCida()->isEnabled());
    EXPECT_EQ(record.Campo("TMPSESS")->Valore(), "T");
    record.Campo("TMPMESE")->ImpostaIntero(5);
    record.Campo("TMPALMES")->ImpostaIntero(3);
    EXPECT_FALSE(pagina.Validate());
    ASSERT_EQ(log.mostrati.size(), 1u);
    ASSERT_EQ(log.mostrati[0].size(), 2u);
    EXPECT_EQ(log.mostrati[0][0].testo,
              "Al mese: il mese inserito \xE8 inferiore al campo \"Dal mese\"");
    EXPECT_EQ(log.mostrati[0][1].testo, "CIDA: campo obbligatorio");
}

TEST_F(PaginaDmag, LaCidaRestaPerLaStessaDittaECadeAltrimenti) {
    record.Campo("TMPINPS")->ImpostaValore("1234567890");
    pagina.OnStep();
    EXPECT_EQ(record.Campo("TMPINPS")->Valore(), "1234567890");
    pagina.CodiceAzienda(2);
    pagina.OnStep();
    EXPECT_EQ(record.Campo("TMPINPS")->Valore().find_first_not_of(' '), std::string::npos);
    record.Campo("TMPINPS")->ImpostaValore("1234567890");
    pagina.NumeroDitte(2);
    pagina.OnStep();
    EXPECT_FALSE(pagina.InputCida()->isEnabled());
    EXPECT_EQ(record.Campo("TMPINPS")->Valore().find_first_not_of(' '), std::string::npos);
}

}  // namespace
}  // namespace kal::desk
