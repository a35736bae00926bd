// The tax tables of the period: the income bands of the year (monthly for more than twelve
// monthly pays), the fall-back to an earlier deduction table, and the municipal-surcharge check.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/testata/fiscali_periodo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace dz = pds::detraz;
namespace dt = pds::ditte;
namespace dip = pds::dip;
using testing::dec;

// The 2024 IRPEF brackets: 23 % up to 28,000, 35 % up to 50,000, 43 % above.
pds::Record fasce2024() {
    pds::Record r(dz::tracciato);
    pds::setLettera(r.dati(), dz::DZ_TIPO, 'I');
    pds::setIntero(r.dati(), dz::DZ_ANNO, 2024);
    const char* inferiori[] = {"0", "28000.01", "50000.01"};
    const char* superiori[] = {"28000", "50000", "999999999.99"};
    const char* aliquote[] = {"23", "35", "43"};
    for (int k = 0; k < 3; ++k) {
        pds::setDec(r.dati(), dz::DZ_LIMITE_INFERIORE, dec(inferiori[k]), k);
        pds::setDec(r.dati(), dz::DZ_LIMITE_ANNUO, dec(superiori[k]), k);
        pds::setDec(r.dati(), dz::DZ_LIMITE_MENSILE, dec(superiori[k]), k);
        pds::setDec(r.dati(), dz::DZ_AMPIEZZA, dec(superiori[k]) - dec(inferiori[k]), k);
        pds::setDec(r.dati(), dz::DZ_ALIQUOTA, dec(aliquote[k]), k);
    }
    return r;
}

pds::Record detrazioni(char tipo, int anno) {
    pds::Record r(dz::tracciato);
    pds::setLettera(r.dati(), dz::DZ_TIPO, tipo);
    pds::setIntero(r.dati(), dz::DZ_ANNO, anno);
    return r;
}

class FiscaliPeriodo : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        scriviDetraz({detrazioni('E', 2024), detrazioni('D', 2024), fasce2024()});
        testing::creaArchivio("dinps", "/usr/pag/base/dinps");
        testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        testing::creaArchivio("taddcom", "/usr/base/taddcom");
        pds::recordVuoto(pds::abuste::tracciato, altri_.data());
    }
    void TearDown() override { valoriModulo().flagValuta = 0; }
    void scriviDetraz(const std::vector<pds::Record>& record) {
        testing::creaArchivio("detraz", "/usr/base/detraz");
        for (const pds::Record& r : record)
            ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", r.immagine()), 0);
    }
    std::string ampiezza(int k) {
        return core::Dec::carica(ctx_->fiscali.ampiezzaFasce[k], 7).testo(2);
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> altri_ = std::vector<char>(3000, 0);
};

TEST_F(FiscaliPeriodo, LeFasceDiRedditoAnnualiOMensiliPerQuattordiciMensilita) {
    ASSERT_EQ(sbCaricaTabelleFiscaliPeriodo(ctx_.get(), altri_.data()), 0);
    EXPECT_EQ(ampiezza(0), "28000.00");
    EXPECT_EQ(ampiezza(1), "21999.99");
    EXPECT_EQ(core::Dec::carica(ctx_->fiscali.aliquotaFasce[2], 7), dec("43"));

    // 13th and 14th month pays for company and employee: the annual limits over 14 months, the
    // last band in use never divided.
    pds::setLettera(ctx_->recordDitta, dt::DT_FASCE_MENSILI, 'S');
    pds::setLettera(ctx_->recordDitta, dt::DT_TREDICESIMA, 'S');
    pds::setLettera(ctx_->recordDitta, dt::DT_QUATTORDICESIMA, 'S');
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_TREDICESIMA, 'S');
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_QUATTORDICESIMA, 'S');
    ASSERT_EQ(sbCaricaTabelleFiscaliPeriodo(ctx_.get(), altri_.data()), 0);
    EXPECT_EQ(ampiezza(0), "2000.00");       // 28,000 / 14
    EXPECT_EQ(ampiezza(1), "1571.42");       // 3,571.43 - 2,000.01
    EXPECT_EQ(ampiezza(2), "999996428.55");  // 999,999,999.99 - 3,571.44
    EXPECT_EQ(ampiezza(3), "0.00");
}

TEST_F(FiscaliPeriodo, SenzaTabellaDellAnnoSiUsaLUltimaPrecedente) {
    scriviDetraz({detrazioni('E', 2021), detrazioni('E', 2023), detrazioni('I', 2023)});
    {
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Avviso, "relativa all'anno : 2023");
        EXPECT_EQ(fnVerificaAnnoTabellaDetrazioni(ctx_.get()), 0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(pds::intero(ctx_.busta(), pds::buste::BU_ANNO_FISCALE), 2023);
    }
    scriviDetraz({detrazioni('E', 2025)});
    pds::setIntero(ctx_.busta(), pds::buste::BU_ANNO_FISCALE, 0);
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso, "In archivio non \xe8 presente alcuna Tabella");
    EXPECT_EQ(fnVerificaAnnoTabellaDetrazioni(ctx_.get()), 1);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(FiscaliPeriodo, IlControlloDellAddizionaleComunale) {
    char record[DIMENSIONE_RECORD];
    pds::setIntero(altri_.data(), pds::abuste::AB_ANNO_ADDIZIONALE_COMUNALE, 2024);
    pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_COMUNE, "    ");
    pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_COMUNE_2, "    ");
    // A blank municipality fails without a message.
    EXPECT_EQ(fnLeggiDetrazioniEAddizionaleComunale(ctx_.get(), record, altri_.data(), 0), 1);
    // A January payslip in the company's adjustment month skips the check.
    pds::setIntero(ctx_.busta(), pds::buste::BU_MESE, 1);
    pds::setIntero(ctx_->recordDitta, dt::DT_MESE_CONGUAGLIO, 1);
    EXPECT_EQ(fnLeggiDetrazioniEAddizionaleComunale(ctx_.get(), record, altri_.data(), 0), 0);
    // A municipality without its table for the accounting year.
    pds::setIntero(ctx_.busta(), pds::buste::BU_MESE, 3);
    pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_COMUNE_2, "H501");
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Tabella Addiz. Comunale non presente per l'anno contabile <2024>");
    EXPECT_EQ(fnLeggiDetrazioniEAddizionaleComunale(ctx_.get(), record, altri_.data(), 0), 1);
    EXPECT_TRUE(prompt.esaurito());
}

// A master whose first municipality code was never written (its bytes zero, as the termination
// field it lies over leaves them) takes the second one, as the surcharge's calculation does: the
// check looks for that municipality's table instead of failing without a word.
TEST_F(FiscaliPeriodo, IlComuneMaiScrittoPassaAlSecondo) {
    char record[DIMENSIONE_RECORD];
    pds::setIntero(altri_.data(), pds::abuste::AB_ANNO_ADDIZIONALE_COMUNALE, 2024);
    std::memset(pds::posto(ctx_->anagraficaDipendente, dip::DIP_COMUNE), 0,
                dip::DIP_COMUNE.lunghezza);
    pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_COMUNE_2, "H501");
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Tabella Addiz. Comunale non presente per l'anno contabile <2024>");
    EXPECT_EQ(fnLeggiDetrazioniEAddizionaleComunale(ctx_.get(), record, altri_.data(), 0), 1);
    EXPECT_TRUE(prompt.esaurito());
    // Neither code written: blank, without a message.
    std::memset(pds::posto(ctx_->anagraficaDipendente, dip::DIP_COMUNE_2), 0,
                dip::DIP_COMUNE_2.lunghezza);
    EXPECT_EQ(fnLeggiDetrazioniEAddizionaleComunale(ctx_.get(), record, altri_.data(), 0), 1);
}

}  // namespace
}  // namespace kal::payslip
