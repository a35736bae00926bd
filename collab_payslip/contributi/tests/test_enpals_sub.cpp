// The entertainment and sports fund's contributions of a collaborator's payslip on the fund's
// 2024 figures: pension IVS at 33 % (9.19 % the collaborator's, 23.81 % the company's) within the
// annual ceiling of 119,650.00; the additional IVS of 1 % above the first pension band of
// 55,008.00 a year (4,584.00 a month, 176.31 a day); the collaborator's solidarity contribution of
// 0.50 % above the ceiling.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contributi/enpals_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ageali.hpp"
#include "platform/descriptors/pag/enpals.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace sa = pds::sub_abuste;
namespace en = pds::enpals;
namespace tb = pds::tabae;
namespace ag = pds::ageali;
using testing::dec;

constexpr int COLLABORATORE = 7;
constexpr int SETTORE_ANNUO = 1;
constexpr int SETTORE_GIORNALIERO = 2;

class ContributiEnpals : public ::testing::Test {
  protected:
    void SetUp() override {
        prompt_.tolleraDiagnostiche();
        ctx_ = std::make_unique<CalcoloBustaSubContext>();
        busta_.assign(pds::sub_buste_lavoro::LUNGHEZZA_SLOT, '\0');
        altriDati_.assign(LUNGHEZZA_RECORD, '\0');
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/sub/0001"));
        std::memcpy(ctx_->dittaTesto, "0001", 4);
        settori();
        fondo();
        testing::creaArchivio("ageali", "/usr/sub/base/ageali");
        testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
        testing::creaArchivio("sub_abuste", "/usr/sub/0001/abuste");
        testing::creaArchivio("dip", "/usr/sub/0001/dip");
        ctx_->busta = busta_.data();
        ctx_->altriDati = altriDati_.data();
        char* a = ctx_->anagrafica;
        pds::setIntero(a, sd::SD_CODICE, COLLABORATORE);
        pds::setIntero(a, sd::SD_ANNO, 2024);
        pds::setTesto(a, sd::SD_SPETTACOLO, "S");
        pds::setTesto(a, sd::SD_GENERE_SPETTACOLO, "1");
        pds::setTesto(a, sd::SD_CATEGORIA_SPETTACOLO, "C3");
        pds::setIntero(a, sd::SD_SETTORE, SETTORE_ANNUO);
        pds::setIntero(a, sd::SD_QUALIFICA_ENPALS, 31);
        bustaDelMese(ctx_->busta, 3, 0);
        pds::setIntero(ctx_->busta, sb::SB_MESI_EROGAZIONE, 1);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The sector with the fund's 2024 rates, on the annual ceilings ('0') or the daily ones.
    void settori() {
        testing::creaArchivio("tabae", "/usr/sub/base/tabae");
        for (int codice : {SETTORE_ANNUO, SETTORE_GIORNALIERO}) {
            pds::Record r(tb::tracciato);
            r.setTesto(tb::TB_TIPO, "E");
            r.setIntero(tb::TB_SETTORE, codice);
            r.setDec(tb::TB_ALIQUOTA_ENTE, dec("33"));
            r.setDec(tb::TB_ALIQUOTA_LAVORATORE, dec("9.19"));
            r.setTesto(tb::TB_CARATTERE_931, codice == SETTORE_ANNUO ? "0" : "1");
            ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/tabae", r.immagine()), 0);
        }
    }

    // The fund's table of 2024. The daily amounts are the test's own: two pay bands (50.00 to
    // 100.00 a day giving 60.00, 100.01 to 200.00 giving 180.00); the sportsmen's pensionable
    // ceiling of 300.00 a day, their additional contribution from 176.31 to 300.00 a day and their
    // solidarity contribution from 300.00 to 1,000.00 a day at 0.50 %.
    void fondo() {
        pds::Record r(en::tracciato);
        r.setTesto(en::EN_TIPO, "M");
        r.setIntero(en::EN_ANNO, 2024);
        r.setDec(en::EN_ALIQUOTA_AGGIUNTIVO, dec("1"));
        r.setDec(en::EN_ALIQUOTA_SOLIDARIETA_DIPENDENTE, dec("0.50"));
        r.setDec(en::EN_MASSIMALE_ANNUO_IVS, dec("119650"));
        r.setDec(en::EN_SOGLIA_ANNUA_AGGIUNTIVO, dec("55008"));
        r.setDec(en::EN_LIMITE_ANNUO_AGGIUNTIVO, dec("119650"));
        r.setDec(en::EN_SOGLIA_GIORNALIERA_AGGIUNTIVO, dec("176.31"));
        r.setDec(en::EN_FASCIA_GIORNALIERA_DA, dec("50"), 0);
        r.setDec(en::EN_FASCIA_GIORNALIERA_A, dec("100"), 0);
        r.setDec(en::EN_FASCIA_GIORNALIERA_CONVENZIONALE, dec("60"), 0);
        r.setDec(en::EN_FASCIA_GIORNALIERA_DA, dec("100.01"), 1);
        r.setDec(en::EN_FASCIA_GIORNALIERA_A, dec("200"), 1);
        r.setDec(en::EN_FASCIA_GIORNALIERA_CONVENZIONALE, dec("180"), 1);
        r.setDec(en::EN_SPORT_MASSIMALE_GIORNALIERO_IVS, dec("300"));
        r.setDec(en::EN_SPORT_AGGIUNTIVO_GIORNALIERO_DA, dec("176.31"));
        r.setDec(en::EN_SPORT_AGGIUNTIVO_GIORNALIERO_A, dec("300"));
        r.setDec(en::EN_SPORT_SOLIDARIETA_GIORNALIERA_DA, dec("300"));
        r.setDec(en::EN_SPORT_SOLIDARIETA_GIORNALIERA_A, dec("1000"));
        r.setDec(en::EN_SPORT_ALIQUOTA_SOLIDARIETA_DIPENDENTE, dec("0.50"));
        r.setDec(en::EN_MINIMALE_GIORNALIERO, dec("12"));
        testing::creaArchivio("enpals", "/usr/sub/base/enpals");
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/enpals", r.immagine()), 0);
    }

    void bustaDelMese(char* b, int mese, int numero) {
        pds::setTesto(b, sb::SB_TIPO, "B");
        pds::setIntero(b, sb::SB_ANNO, 2024);
        pds::setIntero(b, sb::SB_COLLABORATORE, COLLABORATORE);
        pds::setIntero(b, sb::SB_MESE, mese);
        pds::setTesto(b, sb::SB_GENERE, "B");
        pds::setIntero(b, sb::SB_NUMERO, numero);
    }

    // An earlier payslip of the year in the archive with its fund taxable and its additional
    // contribution's base and withholding.
    void bustaPrecedente(int mese, int numero, const char* imponibile, const char* aggiuntivo = "0",
                         const char* ritenutaAggiuntiva = "0", const char* agevolazione = "0") {
        std::string b(static_cast<std::size_t>(sb::tracciato.lunghezza), '\0');
        bustaDelMese(b.data(), mese, numero);
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/buste", b), 0);
        std::string d(static_cast<std::size_t>(sa::tracciato.lunghezza), '\0');
        bustaDelMese(d.data(), mese, numero);
        pds::setTesto(d.data(), sa::SA_TIPO, "D");
        pds::setDec(d.data(), sa::SA_IMPONIBILE_ENPALS, dec(imponibile));
        pds::setDec(d.data(), sa::SA_BASE_FASCIA, dec(aggiuntivo), sa::PARTE_ENPALS_AGGIUNTIVO);
        pds::setDec(d.data(), sa::SA_PRIMO_IMPORTO_FASCIA, dec(ritenutaAggiuntiva),
                    sa::PARTE_ENPALS_AGGIUNTIVO);
        pds::setDec(d.data(), sa::SA_AGEVOLAZIONE_AZIENDA, dec(agevolazione));
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/abuste", d), 0);
    }

    void numerica(const char* aggiuntivoTrattenuto) {
        pds::Record n(pds::sub_numerica::tracciato);
        n.setTesto(pds::sub_numerica::NS_TIPO, "N");
        n.setIntero(pds::sub_numerica::NS_CODICE, COLLABORATORE);
        n.setIntero(pds::sub_numerica::NS_ANNO, 2024);
        n.setDec(pds::sub_numerica::NS_CONTRIBUTO_AGGIUNTIVO_IVS, dec(aggiuntivoTrattenuto));
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dip", n.immagine()), 0);
    }

    void calcola(const char* imponibile) {
        pds::setDec(ctx_->busta, sb::SB_IMPONIBILE_ARROTONDATO, dec(imponibile));
        sbCalcolaContributiEnpalsSub(ctx_.get(), ctx_->altriDati);
    }
    Dec parte(int p, const pds::Campo& c) { return pds::dec(ctx_->altriDati, c, p); }
    Dec ritenuta() { return pds::dec(ctx_->altriDati, sa::SA_RITENUTE_ALTRI_ENTI); }
    Dec azienda() { return pds::dec(ctx_->altriDati, sa::SA_CONTRIBUTI_AZIENDA_ENPALS); }

    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
    std::unique_ptr<CalcoloBustaSubContext> ctx_ = std::make_unique<CalcoloBustaSubContext>();
    std::string busta_ = std::string(pds::sub_buste_lavoro::LUNGHEZZA_SLOT, '\0');
    std::string altriDati_ = std::string(LUNGHEZZA_RECORD, '\0');
};

constexpr int IVS = sa::PARTE_ENPALS_IVS;
constexpr int AGG = sa::PARTE_ENPALS_AGGIUNTIVO;
constexpr int SOL = sa::PARTE_ENPALS_SOLIDARIETA;

// An actor's March fee of 6,000.00, the first of the year:
//   pension IVS 6,000.00 x 9.19 % = 551.40, the company 6,000.00 x 23.81 % = 1,428.60;
//   additional IVS above 55,008.00 / 12 x 1 month = 4,584.00: (6,000.00 - 4,584.00) = 1,416.00
//   x 1 % = 14.16; no solidarity (the year is far below the ceiling);
//   withheld 551.40 + 14.16 = 565.56, handed back to the payslip's total of other bodies.
TEST_F(ContributiEnpals, MassimaleAnnuoPrimaBustaDellAnno) {
    calcola("6000");
    EXPECT_EQ(parte(IVS, sa::SA_BASE_FASCIA), dec("6000"));
    EXPECT_EQ(parte(IVS, sa::SA_PRIMO_IMPORTO_FASCIA), dec("551.40"));
    EXPECT_EQ(parte(IVS, sa::SA_SECONDO_IMPORTO_FASCIA), dec("1428.60"));
    EXPECT_EQ(parte(AGG, sa::SA_BASE_FASCIA), dec("1416"));
    EXPECT_EQ(parte(AGG, sa::SA_PRIMO_IMPORTO_FASCIA), dec("14.16"));
    EXPECT_EQ(parte(SOL, sa::SA_BASE_FASCIA), Dec{});
    EXPECT_EQ(ritenuta(), dec("565.56"));
    EXPECT_EQ(azienda(), dec("1428.60"));
    EXPECT_EQ(pds::dec(ctx_->busta, pds::sub_buste_lavoro::SBL_RITENUTE_ALTRI_ENTI),
              dec("565.56"));
    EXPECT_EQ(pds::intero(ctx_->altriDati, sa::SA_QUALIFICA_ENPALS), 31);
}

// 115,000.00 already paid in February (not carried onto the numeric sheet), 8,000.00 in March:
//   pension IVS on 119,650.00 - 115,000.00 = 4,650.00: 427.335 -> 427.34, company 1,107.165 ->
//   1,107.17; additional IVS (8,000.00 - 4,584.00) = 3,416.00 x 1 % = 34.16; solidarity on
//   123,000.00 - 119,650.00 = 3,350.00 x 0.50 % = 16.75, the company nothing;
//   withheld 427.34 + 34.16 + 16.75 = 478.25.
// Already above the ceiling (120,000.00 before): no pension IVS, solidarity on the whole 8,000.00
//   = 40.00; withheld 34.16 + 40.00 = 74.16.
TEST_F(ContributiEnpals, MassimaleAnnuoSuperatoNellAnno) {
    struct Caso {
        const char* prima;
        const char* baseIvs;
        const char* ivs;
        const char* aziendaIvs;
        const char* baseSolidarieta;
        const char* solidarieta;
        const char* trattenuto;
    };
    for (const Caso& c : {Caso{"115000", "4650", "427.34", "1107.17", "3350", "16.75", "478.25"},
                          Caso{"120000", "0", "0", "0", "8000", "40", "74.16"}}) {
        SCOPED_TRACE(c.prima);
        TearDown();
        SetUp();
        bustaPrecedente(2, 0, c.prima);
        calcola("8000");
        EXPECT_EQ(parte(IVS, sa::SA_BASE_FASCIA), dec(c.baseIvs));
        EXPECT_EQ(parte(IVS, sa::SA_PRIMO_IMPORTO_FASCIA), dec(c.ivs));
        EXPECT_EQ(parte(IVS, sa::SA_SECONDO_IMPORTO_FASCIA), dec(c.aziendaIvs));
        EXPECT_EQ(parte(AGG, sa::SA_PRIMO_IMPORTO_FASCIA), dec("34.16"));
        EXPECT_EQ(parte(SOL, sa::SA_BASE_FASCIA), dec(c.baseSolidarieta));
        EXPECT_EQ(parte(SOL, sa::SA_PRIMO_IMPORTO_FASCIA), dec(c.solidarieta));
        EXPECT_EQ(ritenuta(), dec(c.trattenuto));
    }
}

// The month's threshold of 4,584.00 shared by the payslips of the month: an earlier payslip of
// 3,000.00 and this one of 2,000.00 give an additional base of 5,000.00 - 4,584.00 = 416.00 (4.16);
// after 5,000.00 already paid in the month this payslip's 500.00 is all additional (5.00); a
// single 3,500.00 owes none.
TEST_F(ContributiEnpals, SogliaMensileDelleBusteDelMese) {
    struct Caso {
        const char* prima;
        const char* imponibile;
        const char* base;
    };
    for (const Caso& c : {Caso{"3000", "2000", "416"}, Caso{"5000", "500", "500"},
                          Caso{nullptr, "3500", "0"}}) {
        SCOPED_TRACE(c.imponibile);
        TearDown();
        SetUp();
        if (c.prima != nullptr) {
            bustaPrecedente(3, 0, c.prima);
            pds::setIntero(ctx_->busta, sb::SB_NUMERO, 1);
        }
        calcola(c.imponibile);
        EXPECT_EQ(parte(AGG, sa::SA_BASE_FASCIA), dec(c.base));
        EXPECT_EQ(parte(AGG, sa::SA_PRIMO_IMPORTO_FASCIA),
                  Dec::dividi(dec(c.base), Dec::daIntero(100)));
    }
}

// December: the additional contribution over the year. 60,000.00 paid to November, whose
// payslips withheld 10.00 on a base of 1,000.00, and 20.00 carried on the numeric sheet;
// December's 5,000.00: year 65,000.00 - 55,008.00 = 9,992.00 x 1 % = 99.92, less 30.00 withheld:
// 69.92. Below the threshold for the year (30,000.00 to November) the base is 0 and the 30.00
// withheld come back to the collaborator (-30.00).
TEST_F(ContributiEnpals, ContributoAggiuntivoRicalcolatoAFineAnno) {
    struct Caso {
        const char* prima;
        const char* base;
        const char* contributo;
    };
    for (const Caso& c : {Caso{"60000", "9992", "69.92"}, Caso{"30000", "0", "-30"}}) {
        SCOPED_TRACE(c.prima);
        TearDown();
        SetUp();
        numerica("20");
        bustaPrecedente(11, 0, c.prima, "1000", "10");
        bustaDelMese(ctx_->busta, 12, 0);
        calcola("5000");
        EXPECT_EQ(parte(AGG, sa::SA_BASE_FASCIA), dec(c.base));
        EXPECT_EQ(parte(AGG, sa::SA_PRIMO_IMPORTO_FASCIA), dec(c.contributo));
        // 5,000.00 x 9.19 % = 459.50 of pension IVS beside it.
        EXPECT_EQ(ritenuta(), dec("459.50") + dec(c.contributo));
    }
}

// Daily ceilings, 10 paid days, the entertainment workers' pay bands:
//   700.00 lies in band 1 (500.00 to 1,000.00): pension IVS on 60.00 x 10 = 600.00 (55.14,
//   company 142.86), no additional (600.00 is below 176.31 x 10 = 1,763.10), solidarity on
//   700.00 - 600.00 = 100.00 x 0.50 % = 0.50;
//   1,900.00 lies in band 2: IVS on 1,800.00 (165.42, company 428.58), additional 1,800.00 -
//   1,763.10 = 36.90 x 1 % = 0.369, solidarity on 100.00 = 0.50; withheld 166.289 -> 166.29;
//   400.00 lies below band 1: IVS on the taxable itself (36.76, company 95.24), nothing else;
//   3,000.00 lies above every band: nothing at all.
TEST_F(ContributiEnpals, MassimaliGiornalieriPerFasce) {
    struct Caso {
        const char* imponibile;
        const char* baseIvs;
        const char* ivs;
        const char* aziendaIvs;
        const char* aggiuntivo;
        const char* solidarieta;
        const char* trattenuto;
    };
    for (const Caso& c :
         {Caso{"700", "600", "55.14", "142.86", "0", "0.50", "55.64"},
          Caso{"1900", "1800", "165.42", "428.58", "0.369", "0.50", "166.29"},
          Caso{"400", "400", "36.76", "95.24", "0", "0", "36.76"},
          Caso{"3000", "0", "0", "0", "0", "0", "0"}}) {
        SCOPED_TRACE(c.imponibile);
        TearDown();
        SetUp();
        pds::setIntero(ctx_->anagrafica, sd::SD_SETTORE, SETTORE_GIORNALIERO);
        pds::setIntero(ctx_->busta, sb::SB_GIORNI, 10);
        calcola(c.imponibile);
        EXPECT_EQ(parte(IVS, sa::SA_BASE_FASCIA), dec(c.baseIvs));
        EXPECT_EQ(parte(IVS, sa::SA_PRIMO_IMPORTO_FASCIA), dec(c.ivs));
        EXPECT_EQ(parte(IVS, sa::SA_SECONDO_IMPORTO_FASCIA), dec(c.aziendaIvs));
        EXPECT_EQ(parte(AGG, sa::SA_PRIMO_IMPORTO_FASCIA), dec(c.aggiuntivo));
        EXPECT_EQ(parte(SOL, sa::SA_PRIMO_IMPORTO_FASCIA), dec(c.solidarieta));
        EXPECT_EQ(ritenuta(), dec(c.trattenuto));
    }
}

// A sportsman on the daily ceilings, 10 days, 5,000.00: pension IVS on 300.00 x 10 = 3,000.00
// (275.70, company 714.30); additional on 3,000.00 - 1,763.10 = 1,236.90 x 1 % = 12.369;
// solidarity on 5,000.00 - 3,000.00 = 2,000.00 x 0.50 % = 10.00; withheld 298.069 -> 298.07.
// At 10,000.00, the solidarity's upper limit itself, its base is the whole band, 7,000.00 (35.00).
TEST_F(ContributiEnpals, SportiviAMassimaliGiornalieri) {
    pds::setIntero(ctx_->anagrafica, sd::SD_SETTORE, SETTORE_GIORNALIERO);
    pds::setTesto(ctx_->anagrafica, sd::SD_GENERE_SPETTACOLO, "2");
    pds::setIntero(ctx_->busta, sb::SB_GIORNI, 10);
    calcola("5000");
    EXPECT_EQ(parte(IVS, sa::SA_BASE_FASCIA), dec("3000"));
    EXPECT_EQ(parte(IVS, sa::SA_PRIMO_IMPORTO_FASCIA), dec("275.70"));
    EXPECT_EQ(parte(IVS, sa::SA_SECONDO_IMPORTO_FASCIA), dec("714.30"));
    EXPECT_EQ(parte(AGG, sa::SA_BASE_FASCIA), dec("1236.90"));
    EXPECT_EQ(parte(SOL, sa::SA_BASE_FASCIA), dec("2000"));
    EXPECT_EQ(parte(SOL, sa::SA_PRIMO_IMPORTO_FASCIA), dec("10"));
    EXPECT_EQ(ritenuta(), dec("298.07"));
    calcola("10000");
    EXPECT_EQ(parte(SOL, sa::SA_BASE_FASCIA), dec("7000"));
    EXPECT_EQ(parte(SOL, sa::SA_PRIMO_IMPORTO_FASCIA), dec("35"));
}

// The relief: half of the collaborator's 565.56 (282.78) comes off his withholding; the company
// relief is the monthly cap of 1,000.00 (smaller than its 1,428.60), on a second payslip of the
// month the cap less the 400.00 the first one took (600.00). The company's contributions stay.
TEST_F(ContributiEnpals, AgevolazioneDelCollaboratoreEDellAzienda) {
    pds::Record r(ag::tracciato);
    r.setTesto(ag::AG_TIPO, "A");
    r.setTesto(ag::AG_CODICE, "R01");
    r.setDec(ag::AG_ALIQUOTA_2, dec("50"));
    r.setDec(ag::AG_MASSIMALE_AZIENDA, dec("1000"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/ageali", r.immagine()), 0);
    pds::setTesto(ctx_->anagrafica, sd::SD_CODICE_AGEVOLAZIONE, "R01");
    calcola("6000");
    EXPECT_EQ(pds::dec(ctx_->altriDati, sa::SA_AGEVOLAZIONE_COLLABORATORE), dec("282.78"));
    EXPECT_EQ(ritenuta(), dec("282.78"));
    EXPECT_EQ(azienda(), dec("1428.60"));
    EXPECT_EQ(pds::dec(ctx_->altriDati, sa::SA_AGEVOLAZIONE_AZIENDA), dec("1000"));

    bustaPrecedente(3, 0, "0", "0", "0", "400");
    pds::setIntero(ctx_->busta, sb::SB_NUMERO, 1);
    calcola("6000");
    EXPECT_EQ(pds::dec(ctx_->altriDati, sa::SA_AGEVOLAZIONE_AZIENDA), dec("600"));
}

// No computation at all: a sector without rates, a year without the fund's table (the taxable
// is copied, the contributions stay 0). The daily minimum raises 100.00 over 10 days to 120.00.
TEST_F(ContributiEnpals, TabelleMancantiEMinimaleGiornaliero) {
    pds::Record vuoto(tb::tracciato);
    vuoto.setTesto(tb::TB_TIPO, "E");
    vuoto.setIntero(tb::TB_SETTORE, 9);
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/tabae", vuoto.immagine()), 0);
    pds::setIntero(ctx_->anagrafica, sd::SD_SETTORE, 9);
    pds::setDec(ctx_->altriDati, sa::SA_IMPONIBILE_ENPALS, dec("1"));
    calcola("6000");
    EXPECT_EQ(pds::dec(ctx_->altriDati, sa::SA_IMPONIBILE_ENPALS), dec("1"));

    pds::setIntero(ctx_->anagrafica, sd::SD_SETTORE, SETTORE_ANNUO);
    pds::setIntero(ctx_->busta, sb::SB_ANNO, 2023);
    calcola("6000");
    EXPECT_EQ(pds::dec(ctx_->altriDati, sa::SA_IMPONIBILE_ENPALS), dec("6000"));
    EXPECT_EQ(ritenuta(), Dec{});

    pds::setIntero(ctx_->busta, sb::SB_ANNO, 2024);
    pds::setTesto(ctx_->anagrafica, sd::SD_MINIMALE_GIORNALIERO, "S");
    pds::setIntero(ctx_->busta, sb::SB_GIORNI, 10);
    calcola("100");
    EXPECT_EQ(pds::dec(ctx_->altriDati, sa::SA_IMPONIBILE_ENPALS), dec("120"));
    EXPECT_EQ(parte(IVS, sa::SA_PRIMO_IMPORTO_FASCIA), dec("11.03"));  // 120.00 x 9.19 % = 11.028
}

}  // namespace
}  // namespace kal::collab
