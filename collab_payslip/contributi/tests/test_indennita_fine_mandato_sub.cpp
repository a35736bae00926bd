// A director's end-of-mandate indemnity of 10,000.00 paid with his March 2024 fee of 3,000.00,
// taxed separately at 23 %, beside the separate management's 33.72 % (11.24 % his).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contributi/indennita_fine_mandato_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/tabe.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace rcb = pds::riga_causale_busta;
namespace st = pds::sub_tabe;
using pds::host_busta::scriviParola;
using testing::dec;

constexpr int CODICE_INDENNITA = 300;

class IndennitaFineMandato : public ::testing::Test {
  protected:
    void SetUp() override {
        pds::Record t(st::tracciato);
        t.setTesto(st::ST_TIPO, "1");
        t.setIntero(st::ST_CODICE, 1);
        t.setDec(st::ST_ALIQUOTA_TASSAZIONE_SEPARATA, dec("23"));
        testing::creaArchivio("sub_tabe", "/usr/sub/base/tabe");
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/tabe", t.immagine()), 0);
        ctx_->busta = busta_.data();
        char* b = ctx_->busta;
        pds::setIntero(b, sb::SB_ANNO, 2024);
        pds::setData(b, sb::SB_DATA_INIZIO, core::numeroGiorno(2024, 3, 1));
        pds::setData(b, sb::SB_DATA_FINE, core::numeroGiorno(2024, 3, 31));
        pds::setDec(b, sb::SB_IMPORTO_517, dec("3000"));
        ctx_->massimaleINPS = dec("119650");
        ctx_->imponibileINPSProgressivo = dec("6000");
        // The separate management's figures of the payslip: 13,000.00 at 11.24 % = 1,461.20.
        contributi("13000");
        riga("+", '1');
    }
    void contributi(const char* imponibile) {
        char* b = ctx_->busta;
        pds::setDec(b, sb::SB_IMPONIBILE_INPS, dec(imponibile));
        pds::setDec(b, sb::SB_ALIQUOTA_COLLABORATORE, dec("11.24"));
        pds::setDec(b, sb::SB_RITENUTE_INPS,
                    Dec::dividi(dec(imponibile) * dec("11.24"), Dec::daIntero(100)));
    }
    void riga(const char* segno, char previdenziale) {
        char* r = ctx_->righe[0];
        scriviParola(r, rcb::RCB_CODICE, CODICE_INDENNITA);
        pds::setTesto(r, rcb::RCB_PERSONALIZZAZIONE, "INDFIN");
        pds::setTesto(r, rcb::RCB_SEGNO, segno);
        pds::setLettera(r, rcb::RCB_CODICE_PREVIDENZIALE, previdenziale);
        pds::setDec(r, rcb::RCB_IMPORTO, dec("10000"));
    }
    Dec figura(int quale) { return pds::dec(ctx_->busta, sb::SB_IMPORTI_600, quale); }

    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
    std::unique_ptr<CalcoloBustaSubContext> ctx_ = std::make_unique<CalcoloBustaSubContext>();
    std::string busta_ = std::string(pds::sub_buste_lavoro::LUNGHEZZA_SLOT, '\0');
};

// Within the ceiling (6,000.00 + 13,000.00): INPS on the whole 10,000.00 x 11.24 % = 1,124.00;
// no INAIL (the payslip has no INAIL taxable); separate base 10,000.00 - 1,124.00 = 8,876.00,
// tax 8,876.00 x 23 % = 2,041.48, net 6,834.52.
// At the ceiling (115,000.00 before, the INPS taxable cut to 4,650.00): the indemnity's INPS base
// is 4,650.00 - the fee's 3,000.00 = 1,650.00, 185.46; separate base 9,814.54, tax 2,257.3442 ->
// 2,257.34, net 7,557.20.
// An item outside the contribution bases: no INPS share, tax on 10,000.00 = 2,300.00, net
// 7,700.00.
TEST_F(IndennitaFineMandato, ContributiETassazioneSeparata) {
    struct Caso {
        const char* progressivo;
        const char* imponibileInps;
        char previdenziale;
        const char* baseInps;
        const char* inps;
        const char* base;
        const char* imposta;
        const char* netto;
    };
    for (const Caso& c :
         {Caso{"6000", "13000", '1', "10000", "1124", "8876", "2041.48", "6834.52"},
          Caso{"115000", "4650", '1', "1650", "185.46", "9814.54", "2257.34", "7557.20"},
          Caso{"6000", "13000", '0', "0", "0", "10000", "2300", "7700"}}) {
        SCOPED_TRACE(c.progressivo);
        ctx_->imponibileINPSProgressivo = dec(c.progressivo);
        contributi(c.imponibileInps);
        riga("+", c.previdenziale);
        sbCalcolaIndennitaFineMandatoSub(ctx_.get());
        EXPECT_EQ(pds::dec(ctx_->busta, sb::SB_TOTALE_INDENNITA_FINE_MANDATO), dec("10000"));
        EXPECT_EQ(figura(sb::INDENNITA_BASE_INPS), dec(c.baseInps));
        EXPECT_EQ(figura(sb::INDENNITA_CONTRIBUTI_INPS), dec(c.inps));
        EXPECT_EQ(figura(sb::INDENNITA_PREMIO_INAIL), Dec{});
        EXPECT_EQ(figura(sb::INDENNITA_BASE_TASSAZIONE), dec(c.base));
        EXPECT_EQ(figura(sb::INDENNITA_ALIQUOTA), dec("23"));
        EXPECT_EQ(figura(sb::INDENNITA_IMPOSTA), dec(c.imposta));
        EXPECT_EQ(figura(sb::INDENNITA_NETTO), dec(c.netto));
    }
    // A '-' item is no indemnity paid.
    riga("-", '1');
    sbCalcolaIndennitaFineMandatoSub(ctx_.get());
    EXPECT_EQ(pds::dec(ctx_->busta, sb::SB_TOTALE_INDENNITA_FINE_MANDATO), Dec{});
    EXPECT_EQ(figura(sb::INDENNITA_IMPOSTA), Dec{});
}

// The INAIL share of an indemnity spread over three months at 4 per thousand: each month's INAIL
// base of 4,500.00 less the fee's 1,000.00 a month leaves 3,500.00, more than the indemnity's
// 10,000.00 / 3 = 3,333.33333, taken at 100 %: 9,999.99999 in all, / 1,000 = 10.00000 (five
// decimals) x 4 = 40.00, + 1 % = 40.40, / 3 = 13.46667 -> 13.47.
TEST_F(IndennitaFineMandato, PremioInailSuiMesi) {
    char* b = ctx_->busta;
    pds::setData(b, sb::SB_DATA_FINE, core::numeroGiorno(2024, 5, 31));
    pds::setIntero(b, sb::SB_MESI_EROGAZIONE, 3);
    pds::setDec(b, sb::SB_ALIQUOTA_INAIL, dec("4"));
    for (int m = 2; m < 5; ++m) {
        pds::setDec(b, sb::SB_IMPONIBILE_INAIL_MESE, dec("4500"), m);
        pds::setDec(b, sb::SB_PERCENTUALE_INAIL_MESE, dec("100"), m);
    }
    char premio[7];
    sbQuotaINAILIndennitaFineMandatoSub(ctx_.get(), 0, premio);
    EXPECT_EQ(Dec::carica(premio, 7), dec("13.47"));
}

// A second separately taxed indemnity item of another code is refused at entry; the same item
// code, or any other item, is accepted.
TEST_F(IndennitaFineMandato, SecondaCausaleRifiutata) {
    pds::Record d(pds::causa::tracciato);
    d.setTesto(pds::causa::CA_CLASSE, "INDFIA");
    d.setIntero(pds::causa::CA_CODICE, CODICE_INDENNITA + 1);
    prompt_.atteso(base::GenereMessaggio::Avviso, "causale di T.F.M. a Tassazione Separata");
    EXPECT_EQ(fnControllaCausaleIndennitaFineMandatoSub(ctx_.get(), d.immagine().data()), -1);
    EXPECT_TRUE(prompt_.esaurito());
    d.setIntero(pds::causa::CA_CODICE, CODICE_INDENNITA);
    EXPECT_EQ(fnControllaCausaleIndennitaFineMandatoSub(ctx_.get(), d.immagine().data()), 0);
    d.setTesto(pds::causa::CA_CLASSE, "RIMBOR");
    d.setIntero(pds::causa::CA_CODICE, CODICE_INDENNITA + 2);
    EXPECT_EQ(fnControllaCausaleIndennitaFineMandatoSub(ctx_.get(), d.immagine().data()), 0);
}

}  // namespace
}  // namespace kal::collab
