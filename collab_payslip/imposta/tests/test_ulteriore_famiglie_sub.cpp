// The large families' further deduction carried in the new-adjustment data, offset against the
// month's net tax: what the tax covers is taken off it, the rest paid back through "UDATT".

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "collab_payslip/causali/riga_udatt_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/imposta/ulteriore_famiglie_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace sc = pds::sub_dati_conguaglio;
namespace rcb = pds::riga_causale_busta;
namespace ca = pds::causa;
using testing::dec;

class UlterioreFamiglie : public ::testing::Test {
  protected:
    void SetUp() override {
        prompt_.tolleraDiagnostiche();
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/sub/0001"));
        testing::creaArchivio("causa", "/usr/sub/base/causa");
        pds::Record d(ca::tracciato);
        d.setTesto(ca::CA_TIPO, " ");
        d.setIntero(ca::CA_CODICE, 930);
        d.setTesto(ca::CA_DESCRIZIONE, "RIMBORSO ULT.DETR.FAM.NUMEROSE");
        d.setTesto(ca::CA_SEGNO, "+");
        d.setTesto(ca::CA_CODICE_FISCALE, "N");
        d.setTesto(ca::CA_ASSOGGETTAMENTO, "N");
        d.setTesto(ca::CA_CATEGORIA, "0");
        d.setTesto(ca::CA_TIPO_VALORIZZAZIONE, "0");
        d.setTesto(ca::CA_TIPO_CALCOLO, "S");
        d.setTesto(ca::CA_CLASSE, "UDATT");
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/causa", d.immagine()), 0);
        ctx_->busta = busta_.data();
        ctx_->datiConguaglio = conguaglio_.data();
        pds::setTesto(busta_.data(), sb::SB_TIPO, "B");
        pds::setIntero(busta_.data(), sb::SB_ANNO, 2024);
        pds::setIntero(busta_.data(), sb::SB_MESE, 3);
        pds::setTesto(busta_.data(), sb::SB_GENERE, "B");
        valoriModuloSub().annoBusta = 2024;
        valoriModuloSub().flagValuta = 1;
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The "UDATT" row's amount, or none.
    const char* rigaUdatt() {
        for (int k = 0; k < fnRigheInUsoSub(ctx_.get()); ++k)
            if (personalizzazioneE(ctx_->righe[k], "UDATT")) return ctx_->righe[k];
        return nullptr;
    }

    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
    std::unique_ptr<CalcoloBustaSubContext> ctx_ = std::make_unique<CalcoloBustaSubContext>();
    std::string busta_ = std::string(pds::sub_buste_lavoro::LUNGHEZZA_SLOT, '\0');
    std::string conguaglio_ = std::string(LUNGHEZZA_RECORD, '\0');
};

// 100.00 carried (the yearly 1,200.00 a month) against a net tax of 250.00, 100.00 or 40.00, or
// none: 150.00 tax left; 0 and nothing paid back; 0 and 60.00 paid back; 100.00 paid back. A
// second computation of the same payslip counts the part paid back again, not twice.
TEST_F(UlterioreFamiglie, CompensazioneConLImpostaDelMese) {
    struct Caso {
        const char *imposta, *impostaDopo, *assorbita, *rimborsata;
    } casi[] = {
        {"250", "150", "100", "0"},
        {"100", "0", "100", "0"},
        {"40", "0", "40", "60"},
        {"0", "0", "0", "100"},
    };
    for (const Caso& c : casi) {
        for (int giro = 0; giro < 2; ++giro) {
            if (giro == 0) {
                pds::setDec(conguaglio_.data(), sc::SC_ULTERIORE_DETRAZIONE, dec("100"), 0);
                pds::setDec(conguaglio_.data(), sc::SC_ULTERIORE_DETRAZIONE, Dec{}, 1);
            }
            pds::setDec(busta_.data(), sb::SB_IRPEF_NETTA, dec(c.imposta));
            sbConguagliaUDATTSub(ctx_.get(), busta_.data(), conguaglio_.data());
            ASSERT_STREQ(ctx_->motivoRifiuto, "") << c.imposta;
            EXPECT_EQ(pds::dec(busta_.data(), sb::SB_IRPEF_NETTA), dec(c.impostaDopo)) << c.imposta;
            EXPECT_EQ(pds::dec(conguaglio_.data(), sc::SC_ULTERIORE_DETRAZIONE, 0),
                      dec(c.assorbita))
                << c.imposta;
            EXPECT_EQ(pds::dec(conguaglio_.data(), sc::SC_ULTERIORE_DETRAZIONE, 1),
                      dec(c.rimborsata))
                << c.imposta;
            const char* riga = rigaUdatt();
            if (dec(c.rimborsata).zero()) {
                EXPECT_EQ(riga, nullptr) << c.imposta;
            } else {
                ASSERT_NE(riga, nullptr) << c.imposta;
                EXPECT_EQ(pds::dec(riga, rcb::RCB_IMPORTO), dec(c.rimborsata));
            }
        }
    }
}

// On an adjustment payslip the carried figures are cleared; while the adjustment holds its own
// excess of the deduction, the row stays as it is.
TEST_F(UlterioreFamiglie, ConguaglioAzzeraIlRiporto) {
    pds::setTesto(busta_.data(), sb::SB_CONGUAGLIO, "C");
    pds::setDec(busta_.data(), sb::SB_IRPEF_NETTA, dec("0"));
    pds::setDec(conguaglio_.data(), sc::SC_ULTERIORE_DETRAZIONE, dec("100"), 0);
    sbImpostaRigaUDATTSub(ctx_.get(), busta_.data(), dec("80"));
    pds::setDec(conguaglio_.data(), sc::SC_ULTERIORE_FAMIGLIE_ECCEDENZA, dec("80"));
    sbConguagliaUDATTSub(ctx_.get(), busta_.data(), conguaglio_.data());
    EXPECT_TRUE(pds::dec(conguaglio_.data(), sc::SC_ULTERIORE_DETRAZIONE, 0).zero());
    ASSERT_NE(rigaUdatt(), nullptr);
    EXPECT_EQ(pds::dec(rigaUdatt(), rcb::RCB_IMPORTO), dec("80"));
    pds::setDec(conguaglio_.data(), sc::SC_ULTERIORE_FAMIGLIE_ECCEDENZA, Dec{});
    sbConguagliaUDATTSub(ctx_.get(), busta_.data(), conguaglio_.data());
    EXPECT_EQ(rigaUdatt(), nullptr);
}

// The "RIMDTL" row of the credit left after the tax: set, changed to a new amount (one row, not
// two), removed for zero; untouched on a payslip not calculated automatically; without its item
// the payslip stops rather than leave the credit unpaid.
TEST_F(UlterioreFamiglie, RigaRimborsoCredito) {
    auto righe = [&] {
        int n = 0;
        const char* trovata = nullptr;
        for (int k = 0; k < fnRigheInUsoSub(ctx_.get()); ++k)
            if (personalizzazioneE(ctx_->righe[k], "RIMDTL")) {
                ++n;
                trovata = ctx_->righe[k];
            }
        return std::make_pair(n, trovata);
    };
    prompt_.atteso(base::GenereMessaggio::Errore, "perca");
    prompt_.atteso(base::GenereMessaggio::Errore, "Manca la causale RIMDTL");
    sbImpostaRigaRIMDTLSub(ctx_.get(), busta_.data(), dec("120"));
    EXPECT_NE(std::string(ctx_->motivoRifiuto).find("RIMDTL"), std::string::npos);
    EXPECT_TRUE(prompt_.esaurito());
    ctx_->motivoRifiuto[0] = '\0';
    pds::Record d(ca::tracciato);
    d.setTesto(ca::CA_TIPO, " ");
    d.setIntero(ca::CA_CODICE, 931);
    d.setTesto(ca::CA_DESCRIZIONE, "RIMBORSO CREDITO NON UTILIZZATO");
    d.setTesto(ca::CA_SEGNO, "+");
    d.setTesto(ca::CA_CATEGORIA, "1");
    d.setTesto(ca::CA_CLASSE, "RIMDTL");
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/causa", d.immagine()), 0);
    for (const char* importo : {"120", "45.50"}) {
        sbImpostaRigaRIMDTLSub(ctx_.get(), busta_.data(), dec(importo));
        ASSERT_STREQ(ctx_->motivoRifiuto, "");
        const auto [n, riga] = righe();
        ASSERT_EQ(n, 1) << importo;
        EXPECT_EQ(pds::dec(riga, rcb::RCB_IMPORTO), dec(importo));
        EXPECT_EQ(pds::dec(riga, rcb::RCB_IMPORTO_UNITARIO), dec(importo));
    }
    pds::setTesto(busta_.data(), sb::SB_RICALCOLABILE, "N");
    sbImpostaRigaRIMDTLSub(ctx_.get(), busta_.data(), Dec{});
    EXPECT_EQ(righe().first, 1);
    pds::setTesto(busta_.data(), sb::SB_RICALCOLABILE, "S");
    sbImpostaRigaRIMDTLSub(ctx_.get(), busta_.data(), Dec{});
    EXPECT_EQ(righe().first, 0);
}

}  // namespace
}  // namespace kal::collab
