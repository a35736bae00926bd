// The recovery of the flat-rate taxes of 2019 in the monthly instalments of the numeric sheet's
// plan: the row of the item set from the plan in the payslip's month, its last month taking what
// remains after what was collected and what the year's earlier payslips hold.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collab_payslip/causali/recuperi_sospesi_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/cbuste.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace scb = pds::sub_cbuste;
namespace ns = pds::sub_numerica;
namespace rcb = pds::riga_causale_busta;
using pds::host_busta::leggiParola;
using pds::host_busta::scriviParola;
using testing::dec;

constexpr int COLLABORATORE = 4;
constexpr int CODICE_IRPFOR = 320;

class RecuperoImposteForfetarie : public ::testing::Test {
  protected:
    void SetUp() override {
        prompt_.tolleraDiagnostiche();
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/sub/0001"));
        testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
        testing::creaArchivio("sub_cbuste", "/usr/sub/0001/cbuste");
        testing::creaArchivio("dip", "/usr/sub/0001/dip");
        pds::Record d(pds::causa::tracciato);
        d.setIntero(pds::causa::CA_CODICE, CODICE_IRPFOR);
        d.setTesto(pds::causa::CA_DESCRIZIONE, "RECUPERO IRPEF FORFETARIA");
        d.setTesto(pds::causa::CA_CLASSE, "IRPFOR");
        d.setTesto(pds::causa::CA_SEGNO, "-");
        testing::creaArchivio("causa", "/usr/sub/base/causa");
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/causa", d.immagine()), 0);
        ctx_->busta = busta_.data();
        valoriModuloSub().flagValuta = 1;
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The plan of 2019: from September, four instalments of 100.00 on a total of 400.00.
    void scheda(const char* recuperato) {
        std::string s(LUNGHEZZA_RECORD, '\0');
        pds::setIntero(s.data(), ns::NS_FORFETARIE_MESE_INIZIO, 9);
        pds::setIntero(s.data(), ns::NS_FORFETARIE_RATE, 4);
        pds::setDec(s.data(), ns::NS_IRPEF_FORFETARIA_RATA, dec("100"));
        pds::setDec(s.data(), ns::NS_IRPEF_FORFETARIA_TOTALE, dec("400"));
        pds::setDec(s.data(), ns::NS_IRPEF_FORFETARIA_RECUPERATA, dec(recuperato));
        ASSERT_EQ(
            labor::files::fnLAVAccessoNumericaDipendentiW32(s.data(), 2019, COLLABORATORE, 3, 1),
            0);
    }
    // November's base payslip, not yet carried onto the numeric sheet, with 90.00 of "IRPFOR"
    // (stored negative, a '-' item).
    void novembre() {
        pds::Record p(sb::tracciato);
        p.setTesto(sb::SB_TIPO, "B");
        p.setIntero(sb::SB_ANNO, 2019);
        p.setIntero(sb::SB_COLLABORATORE, COLLABORATORE);
        p.setIntero(sb::SB_MESE, 11);
        p.setTesto(sb::SB_GENERE, "B");
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/buste", p.immagine()), 0);
        pds::Record c(scb::tracciato);
        c.setTesto(scb::SCB_TIPO, "C");
        c.setIntero(scb::SCB_ANNO, 2019);
        c.setIntero(scb::SCB_COLLABORATORE, COLLABORATORE);
        c.setIntero(scb::SCB_MESE, 11);
        c.setTesto(scb::SCB_GENERE, "B");
        c.setIntero(scb::SCB_CODICE, CODICE_IRPFOR, 0);
        c.setTesto(scb::SCB_TIPO_RIGA, "C", 0);
        c.setDec(scb::SCB_IMPORTO, dec("-90"), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/cbuste", c.immagine()), 0);
    }
    // The base payslip of the month, its table holding an "IRPFOR" row of 55.00 from before.
    void busta(int mese, bool differita) {
        char* b = ctx_->busta;
        std::fill(busta_.begin(), busta_.end(), '\0');
        pds::setTesto(b, sb::SB_TIPO, "B");
        pds::setIntero(b, sb::SB_ANNO, 2019);
        pds::setIntero(b, sb::SB_COLLABORATORE, COLLABORATORE);
        pds::setIntero(b, sb::SB_MESE, mese);
        pds::setTesto(b, sb::SB_GENERE, "B");
        pds::setTesto(b, sb::SB_FINE_COLLABORAZIONE, differita ? "S" : "N");
        for (auto& r : ctx_->righe) std::fill(std::begin(r), std::end(r), '\0');
        char* r = ctx_->righe[0];
        scriviParola(r, rcb::RCB_CODICE, CODICE_IRPFOR);
        pds::setLettera(r, rcb::RCB_TIPO, 'C');
        pds::setLettera(r, rcb::RCB_SEGNO, '-');
        pds::setTesto(r, rcb::RCB_PERSONALIZZAZIONE, "IRPFOR");
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, dec("55"));
    }

    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
    std::unique_ptr<CalcoloBustaSubContext> ctx_ = std::make_unique<CalcoloBustaSubContext>();
    std::string busta_ = std::string(pds::sub_buste_lavoro::LUNGHEZZA_SLOT, '\0');
};

// The row of the payslip's month ("" when the row is cleared): October inside the plan, the
// instalment; December, the plan's last month: 400.00 - 200.00 collected - November's 90.00 =
// 110.00; August, before the plan: cleared; everything collected: the row kept (55.00); a
// deferred adjustment in October: all that remains at once, 400.00 - 100.00 = 300.00.
TEST_F(RecuperoImposteForfetarie, RataDelMeseDalPianoDellaScheda) {
    novembre();
    struct Caso {
        int mese;
        bool differita;
        const char *recuperato, *atteso;
    } casi[] = {
        {10, false, "100", "100"}, {12, false, "200", "110"}, {8, false, "0", ""},
        {10, false, "400", "55"},  {10, true, "100", "300"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.mese);
        scheda(c.recuperato);
        busta(c.mese, c.differita);
        sbRecuperoImposteForfetarieSub(ctx_.get(), ctx_->busta);
        const char* r = ctx_->righe[0];
        if (std::string(c.atteso).empty()) {
            EXPECT_EQ(leggiParola(r, rcb::RCB_CODICE), 0);
            continue;
        }
        EXPECT_EQ(leggiParola(r, rcb::RCB_CODICE), CODICE_IRPFOR);
        EXPECT_EQ(pds::dec(r, rcb::RCB_IMPORTO_UNITARIO), dec(c.atteso));
        EXPECT_EQ(leggiParola(ctx_->righe[1], rcb::RCB_CODICE), 0);
    }
}

}  // namespace
}  // namespace kal::collab
