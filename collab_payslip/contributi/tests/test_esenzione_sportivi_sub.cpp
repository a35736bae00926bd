// The contribution exemption of an amateur sports collaborator paid in 2024 under the sports work
// reform: his compensation is free of separate-management contributions up to 5,000.00 a year
// (the contribution table's threshold), less what his earlier payslips of the year exempted
// ("ESECSP" items) and what he received exempt elsewhere (his master).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contributi/imponibili_sub.hpp"
#include "collab_payslip/imposta/esenzione_fiscale_sportivi_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/cbuste.hpp"
#include "platform/descriptors/sub/contrib.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/tabe.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace scb = pds::sub_cbuste;
namespace cb = pds::sub_contrib;
namespace rcb = pds::riga_causale_busta;
using testing::dec;

constexpr int COLLABORATORE = 2;
constexpr int CODICE_CONTRIBUTO = 3;
constexpr int CODICE_ESECSP = 310;
constexpr int CODICE_ESENSP = 311;

class EsenzioneContributiSportivi : public ::testing::Test {
  protected:
    void SetUp() override {
        prompt_.tolleraDiagnostiche();
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/sub/0001"));
        testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
        testing::creaArchivio("sub_cbuste", "/usr/sub/0001/cbuste");
        pds::Record t(cb::tracciato);
        t.setTesto(cb::CB_TIPO, "A");
        t.setIntero(cb::CB_CODICE, CODICE_CONTRIBUTO);
        t.setDec(cb::CB_SOGLIA_ESENZIONE_SPORTIVI, dec("5000"));
        testing::creaArchivio("sub_contrib", "/usr/sub/base/contrib");
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/contrib", t.immagine()), 0);
        pds::Record d(pds::causa::tracciato);
        d.setTesto(pds::causa::CA_TIPO, " ");
        d.setIntero(pds::causa::CA_CODICE, CODICE_ESECSP);
        d.setTesto(pds::causa::CA_CLASSE, "ESECSP");
        d.setTesto(pds::causa::CA_SEGNO, "-");
        testing::creaArchivio("causa", "/usr/sub/base/causa");
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/causa", d.immagine()), 0);
        // The tax-exempt item's definition follows in the personalisation order, so that taking
        // the first one's row also shows the definition read is the one asked for.
        d.setIntero(pds::causa::CA_CODICE, CODICE_ESENSP);
        d.setTesto(pds::causa::CA_CLASSE, "ESENSP");
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/causa", d.immagine()), 0);
        // The collaborators' year table: the sports workers' income-tax allowance of 2024.
        pds::Record y(pds::sub_tabe::tracciato);
        y.setTesto(pds::sub_tabe::ST_TIPO, "1");
        y.setIntero(pds::sub_tabe::ST_CODICE, 1);
        y.setDec(pds::sub_tabe::ST_FRANCHIGIA_FISCALE_SPORTIVI, dec("15000"));
        testing::creaArchivio("sub_tabe", "/usr/sub/base/tabe");
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/tabe", y.immagine()), 0);
        ctx_->busta = busta_.data();
        char* b = ctx_->busta;
        pds::setTesto(b, sb::SB_TIPO, "B");
        pds::setIntero(b, sb::SB_ANNO, 2024);
        pds::setIntero(b, sb::SB_COLLABORATORE, COLLABORATORE);
        pds::setIntero(b, sb::SB_MESE, 3);
        pds::setTesto(b, sb::SB_GENERE, "B");
        pds::setIntero(b, sb::SB_CODICE_CONTRIBUTO, CODICE_CONTRIBUTO);
        pds::setData(b, sb::SB_DATA_PAGAMENTO, core::numeroGiorno(2024, 3, 31));
        valoriModuloSub().flagValuta = 1;
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // An earlier payslip of the year with its "ESECSP" item (stored negative, a '-' item); without
    // its pay-item record when `importo` is null.
    void precedente(int mese, const char* importo, int codice = CODICE_ESECSP) {
        pds::Record p(sb::tracciato);
        p.setTesto(sb::SB_TIPO, "B");
        p.setIntero(sb::SB_ANNO, 2024);
        p.setIntero(sb::SB_COLLABORATORE, COLLABORATORE);
        p.setIntero(sb::SB_MESE, mese);
        p.setTesto(sb::SB_GENERE, "B");
        p.setData(sb::SB_DATA_PAGAMENTO, core::numeroGiorno(2024, mese, 28));
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/buste", p.immagine()), 0);
        if (importo == nullptr) return;
        pds::Record c(scb::tracciato);
        c.setTesto(scb::SCB_TIPO, "C");
        c.setIntero(scb::SCB_ANNO, 2024);
        c.setIntero(scb::SCB_COLLABORATORE, COLLABORATORE);
        c.setIntero(scb::SCB_MESE, mese);
        c.setTesto(scb::SCB_GENERE, "B");
        c.setIntero(scb::SCB_CODICE, codice, 0);
        c.setTesto(scb::SCB_TIPO_RIGA, "C", 0);
        c.setDec(scb::SCB_IMPORTO, -dec(importo), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/cbuste", c.immagine()), 0);
    }

    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
    std::unique_ptr<CalcoloBustaSubContext> ctx_ = std::make_unique<CalcoloBustaSubContext>();
    std::string busta_ = std::string(pds::sub_buste_lavoro::LUNGHEZZA_SLOT, '\0');
};

// Paolo Neri's March payslip of 800.00, with 1,000.00 received exempt elsewhere:
// - no earlier payslip: 5,000.00 - 1,000.00 = 4,000.00 left, the whole 800.00 exempt, nothing
//   left to contributions;
// - January and February exempted 1,800.00 and 1,700.00: 5,000.00 - 1,000.00 - 3,500.00 = 500.00
//   left: 500.00 exempt, 300.00 to contributions;
// - 4,000.00 exempted before: nothing left, the whole 800.00 to contributions, no item.
TEST_F(EsenzioneContributiSportivi, SogliaAnnuaDelleBustePrecedenti) {
    struct Caso {
        const char *gennaio, *febbraio, *residuo, *esente, *imponibile;
    } casi[] = {
        {nullptr, nullptr, "4000", "800", "0"},
        {"1800", "1700", "500", "500", "300"},
        {"2000", "2000", "0", "0", "800"},
    };
    for (const Caso& c : casi) {
        testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
        testing::creaArchivio("sub_cbuste", "/usr/sub/0001/cbuste");
        if (c.gennaio != nullptr) {
            precedente(1, c.gennaio);
            precedente(2, c.febbraio);
        }
        pds::setDec(ctx_->anagrafica, pds::sub_dip::SD_ESENTE_SPORTIVI_ALTROVE, dec("1000"));
        pds::setDec(ctx_->busta, sb::SB_IMPONIBILE_NON_ARROTONDATO, dec("800"));
        Dec residuo;
        const int esito = fnResiduoEsenzioneSportiviSub(ctx_.get(), residuo);
        EXPECT_EQ(esito, residuo.zero() ? 0 : 1);
        EXPECT_EQ(residuo, dec(c.residuo)) << c.residuo;
        Dec esente;
        sbEsenzioneSportiviSub(ctx_.get(), esente);
        ASSERT_STREQ(ctx_->motivoRifiuto, "");
        EXPECT_EQ(esente, dec(c.esente)) << c.residuo;
        EXPECT_EQ(pds::dec(ctx_->busta, sb::SB_IMPONIBILE_NON_ARROTONDATO), dec(c.imponibile));
        const char* riga = ctx_->righe[0];
        if (esente.zero()) {
            EXPECT_EQ(pds::dec(riga, rcb::RCB_IMPORTO), Dec{});
        } else {
            EXPECT_EQ(pds::dec(riga, rcb::RCB_IMPORTO_UNITARIO), dec(c.esente));
            EXPECT_EQ(pds::dec(riga, rcb::RCB_IMPORTO), -dec(c.esente));
            EXPECT_EQ(*pds::posto(riga, rcb::RCB_BLOCCATA), 1);
            EXPECT_EQ(pds::testo(riga, rcb::RCB_PERSONALIZZAZIONE), "ESECSP");
        }
    }
}

// An earlier payslip whose pay items cannot be read would hide exemption already used: the
// payslip is refused instead of exempting it again.
TEST_F(EsenzioneContributiSportivi, BustaPrecedenteIlleggibileRifiutata) {
    precedente(1, "1800");
    precedente(2, nullptr);
    pds::setDec(ctx_->busta, sb::SB_IMPONIBILE_NON_ARROTONDATO, dec("800"));
    prompt_.atteso(base::GenereMessaggio::Errore, "ESECSP");
    Dec esente;
    sbEsenzioneSportiviSub(ctx_.get(), esente);
    EXPECT_NE(std::string(ctx_->motivoRifiuto).find("non sono leggibili"), std::string::npos)
        << ctx_->motivoRifiuto;
    EXPECT_EQ(esente, Dec{});
    EXPECT_EQ(pds::dec(ctx_->busta, sb::SB_IMPONIBILE_NON_ARROTONDATO), dec("800"));
    EXPECT_TRUE(prompt_.esaurito());
}

// The income-tax allowance of 2024 (15,000.00 a year), with 1,000.00 received exempt elsewhere,
// on March's taxable income of 800.00:
// - no earlier payslip: 14,000.00 left, the whole 800.00 exempt ("ESENSP" 800.00), taxable 0;
// - January's and February's "ESENSP" of 7,000.00 and 6,500.00: 15,000.00 - 1,000.00 -
//   13,500.00 = 500.00 left: 500.00 exempt, taxable 300.00;
// - on an adjustment payslip the same 500.00 is kept for the year-end step (which takes it off
//   the year's taxable income), the payslip's taxable and items left as they are.
TEST_F(EsenzioneContributiSportivi, FranchigiaFiscaleAnnua) {
    struct Caso {
        const char *gennaio, *febbraio, *esente, *imponibile;
    } casi[] = {{nullptr, nullptr, "800", "0"}, {"7000", "6500", "500", "300"}};
    for (const Caso& c : casi) {
        testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
        testing::creaArchivio("sub_cbuste", "/usr/sub/0001/cbuste");
        if (c.gennaio != nullptr) {
            precedente(1, c.gennaio, CODICE_ESENSP);
            precedente(2, c.febbraio, CODICE_ESENSP);
        }
        pds::setDec(ctx_->anagrafica, pds::sub_dip::SD_ESENTE_SPORTIVI_ALTROVE, dec("1000"));
        pds::setDec(ctx_->busta, sb::SB_IMPONIBILE_FISCALE, dec("800"));
        ASSERT_EQ(sbEsenzioneFiscaleSportiviSub(ctx_.get()), 0);
        ASSERT_STREQ(ctx_->motivoRifiuto, "");
        EXPECT_EQ(pds::dec(ctx_->busta, sb::SB_IMPONIBILE_FISCALE), dec(c.imponibile));
        EXPECT_EQ(pds::dec(ctx_->righe[0], rcb::RCB_IMPORTO_UNITARIO), dec(c.esente));
        EXPECT_EQ(pds::dec(ctx_->righe[0], rcb::RCB_IMPORTO), -dec(c.esente));
    }
    pds::setTesto(ctx_->busta, sb::SB_CONGUAGLIO_RICHIESTO, "S");
    pds::setDec(ctx_->busta, sb::SB_IMPONIBILE_FISCALE, dec("800"));
    ASSERT_EQ(sbEsenzioneFiscaleSportiviSub(ctx_.get()), 0);
    ASSERT_STREQ(ctx_->motivoRifiuto, "");
    EXPECT_EQ(ctx_->residuoFranchigiaNetta, dec("500"));
    EXPECT_EQ(ctx_->imponibileRedditiDiversi, Dec{});
    EXPECT_EQ(pds::dec(ctx_->busta, sb::SB_IMPONIBILE_FISCALE), dec("800"));
    EXPECT_EQ(pds::dec(ctx_->righe[0], rcb::RCB_IMPORTO), Dec{});
}

// The adjustment of December 2023 after payslips of the old franchise, paid up to 30 June 2023
// (their taxable and tax set apart for the year-end step; their exempt part counted against the
// allowance up to 10,000.00, the surplus paid back once with "ECCRED"), the 2023 allowance
// 15,000.00 (the collaborators' table), the withholding on the surplus 20 % (master's own rate,
// switched on by the table):
//   January to June exempted 12,000.00 (gross 15,000.00 less taxable 3,000.00; tax 690.00):
//   10,000.00 counts, 2,000.00 surplus; 15,000.00 - 1,000.00 elsewhere - 10,000.00 = 4,000.00
//   left; "ECCRED" 2,000.00, "RITECC" 2,000.00 x 20 % = 400.00.
TEST_F(EsenzioneContributiSportivi, ConguaglioConLaFranchigiaPrecedente) {
    pds::Record d(pds::causa::tracciato);
    d.setTesto(pds::causa::CA_TIPO, " ");
    d.setTesto(pds::causa::CA_SEGNO, "+");
    d.setIntero(pds::causa::CA_CODICE, 312);
    d.setTesto(pds::causa::CA_CLASSE, "ECCRED");
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/causa", d.immagine()), 0);
    d.setIntero(pds::causa::CA_CODICE, 313);
    d.setTesto(pds::causa::CA_CLASSE, "RITECC");
    d.setTesto(pds::causa::CA_SEGNO, "-");
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/causa", d.immagine()), 0);
    pds::Record y(pds::sub_tabe::tracciato);
    y.setTesto(pds::sub_tabe::ST_TIPO, "1");
    y.setIntero(pds::sub_tabe::ST_CODICE, 1);
    y.setDec(pds::sub_tabe::ST_FRANCHIGIA_FISCALE_SPORTIVI, dec("15000"));
    y.setDec(pds::sub_tabe::ST_RITENUTA_ECCEDENZA_SPORTIVI, dec("1"));
    testing::creaArchivio("sub_tabe", "/usr/sub/base/tabe");
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/tabe", y.immagine()), 0);
    testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
    testing::creaArchivio("sub_cbuste", "/usr/sub/0001/cbuste");
    pds::Record p(sb::tracciato);
    p.setTesto(sb::SB_TIPO, "B");
    p.setIntero(sb::SB_ANNO, 2023);
    p.setIntero(sb::SB_COLLABORATORE, COLLABORATORE);
    p.setIntero(sb::SB_MESE, 6);
    p.setTesto(sb::SB_GENERE, "B");
    p.setData(sb::SB_DATA_PAGAMENTO, core::numeroGiorno(2023, 6, 30));
    p.setDec(sb::SB_TOTALE_LORDO, dec("15000"));
    p.setDec(sb::SB_IMPONIBILE_FISCALE, dec("3000"));
    p.setDec(sb::SB_IRPEF_NETTA, dec("690"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/buste", p.immagine()), 0);
    pds::Record c(scb::tracciato);  // its pay items: none of the allowance's
    c.setTesto(scb::SCB_TIPO, "C");
    c.setIntero(scb::SCB_ANNO, 2023);
    c.setIntero(scb::SCB_COLLABORATORE, COLLABORATORE);
    c.setIntero(scb::SCB_MESE, 6);
    c.setTesto(scb::SCB_GENERE, "B");
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/cbuste", c.immagine()), 0);
    pds::setIntero(ctx_->busta, sb::SB_ANNO, 2023);
    pds::setIntero(ctx_->busta, sb::SB_MESE, 12);
    pds::setData(ctx_->busta, sb::SB_DATA_PAGAMENTO, core::numeroGiorno(2023, 12, 20));
    pds::setTesto(ctx_->busta, sb::SB_CONGUAGLIO_RICHIESTO, "S");
    pds::setTesto(ctx_->anagrafica, pds::sub_dip::SD_FRANCHIGIA_LORDA, "S");
    pds::setDec(ctx_->anagrafica, pds::sub_dip::SD_ESENTE_SPORTIVI_ALTROVE, dec("1000"));
    pds::setDec(ctx_->anagrafica, pds::sub_dip::SD_ALIQUOTA_PROPRIA, dec("20"));
    ASSERT_EQ(sbEsenzioneFiscaleSportiviSub(ctx_.get()), 0);
    ASSERT_STREQ(ctx_->motivoRifiuto, "");
    EXPECT_EQ(ctx_->imponibileRedditiDiversi, dec("3000"));
    EXPECT_EQ(ctx_->ritenuteRedditiDiversi, dec("690"));
    EXPECT_EQ(ctx_->residuoFranchigiaNetta, dec("4000"));
    EXPECT_TRUE(pds::inizia(ctx_->righe[0], rcb::RCB_PERSONALIZZAZIONE, "ECCRED"));
    EXPECT_EQ(pds::dec(ctx_->righe[0], rcb::RCB_IMPORTO_UNITARIO), dec("2000"));
    EXPECT_TRUE(pds::inizia(ctx_->righe[1], rcb::RCB_PERSONALIZZAZIONE, "RITECC"));
    EXPECT_EQ(pds::dec(ctx_->righe[1], rcb::RCB_IMPORTO_UNITARIO), dec("400"));
}

}  // namespace
}  // namespace kal::collab
