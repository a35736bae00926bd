// The separate management's contributions of a collaborator payslip when the contribution table
// splits the year's base in two bands under the yearly ceiling of 2024 (119,650.00): here at the
// first pension band of 2024, 55,008.00, with the 1 % more above it borne by the collaborator:
// band 1 at 33.72 % (11.24 % his, 22.48 % the company's), band 2 at 34.72 % (12.24 % his, 22.48 %
// the company's). The base reached before the payslip (A) and the payslip's own (X) decide which
// band takes what; every base is rounded to the cent and every contribution too.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contributi/contributi_inps_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/contrib.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace cb = pds::sub_contrib;
using core::Dec;
using testing::dec;

constexpr int CODICE_CONTRIBUTO = 1;

class FasceGestioneSeparata : public ::testing::Test {
  protected:
    void SetUp() override {
        prompt_.tolleraDiagnostiche();
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/sub/0001"));
        pds::Record c(cb::tracciato);
        c.setTesto(cb::CB_TIPO, "A");
        c.setIntero(cb::CB_CODICE, CODICE_CONTRIBUTO);
        c.setDec(cb::CB_ALIQUOTA_TOTALE_1, dec("33.72"));
        c.setDec(cb::CB_ALIQUOTA_COLLABORATORE_1, dec("11.24"));
        c.setDec(cb::CB_ALIQUOTA_TOTALE_2, dec("34.72"));
        c.setDec(cb::CB_ALIQUOTA_COLLABORATORE_2, dec("12.24"));
        c.setDec(cb::CB_SOGLIA_FASCIA_1, dec("55008"));
        testing::creaArchivio("sub_contrib", "/usr/sub/base/contrib");
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/contrib", c.immagine()), 0);
        valoriModuloSub().flagValuta = 1;
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The contributions of a payslip of `compenso` (its whole contribution taxable) with `prima`
    // reached in the year before it.
    void calcola(const char* prima, const char* compenso, const char* numerica = nullptr) {
        ctx_ = std::make_unique<CalcoloBustaSubContext>();
        busta_.assign(pds::sub_buste_lavoro::LUNGHEZZA_SLOT, '\0');
        ctx_->busta = busta_.data();
        std::memcpy(ctx_->dittaTesto, "   1", 4);
        ctx_->massimaleINPS = dec("119650");
        ctx_->imponibileINPSPrecedente = dec(prima);
        char* b = ctx_->busta;
        pds::setIntero(b, sb::SB_ANNO, 2024);
        pds::setIntero(b, sb::SB_MESE, 3);
        pds::setIntero(b, sb::SB_CODICE_CONTRIBUTO, CODICE_CONTRIBUTO);
        pds::setTesto(b, sb::SB_GESTIONE_SEPARATA, "S");
        pds::setDec(b, sb::SB_IMPORTO_517, dec(compenso));
        pds::setDec(b, sb::SB_IMPONIBILE_INPS, dec(compenso));
        pds::setData(b, sb::SB_DATA_INIZIO, core::numeroGiorno(2024, 3, 1));
        pds::setData(b, sb::SB_DATA_FINE, core::numeroGiorno(2024, 3, 31));
        sbCalcolaContributiINPSSub(Dec{}, numerica, ctx_.get());
    }
    Dec campo(const pds::Campo& c, int k = 0) const { return pds::dec(ctx_->busta, c, k); }

    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
    std::unique_ptr<CalcoloBustaSubContext> ctx_;
    std::string busta_;
};

// Worked by hand (company share = base x 22.48 %, the collaborator's = base x 11.24 % in band 1,
// x 12.24 % in band 2):
// - A 50,000.00, X 3,000.00: A + X = 53,000.00 stays below 55,008.00, band 1 only: 674.40 and
//   337.20; the rates shown are band 1's.
// - A 53,000.00, X 3,000.00: band 1 takes 55,008.00 - 53,000.00 = 2,008.00 (451.3984 -> 451.40,
//   225.6992 -> 225.70), band 2 the other 56,000.00 - 55,008.00 = 992.00 (223.0016 -> 223.00,
//   121.4208 -> 121.42): withheld 347.12, the company 674.40; with both bands no single rate.
// - A 60,000.00, X 3,000.00: already past the band, band 2 only: 674.40 and 367.20.
// - A 118,000.00, X 3,000.00: band 2 up to the ceiling, 119,650.00 - 118,000.00 = 1,650.00:
//   370.92 and 201.96.
// - A 50,000.00, X 75,000.00: A + X = 125,000.00 passes both: band 1 55,008.00 - 50,000.00 =
//   5,008.00 (1,125.7984 -> 1,125.80, 562.8992 -> 562.90), band 2 the whole band 119,650.00 -
//   55,008.00 = 64,642.00 (14,531.5216 -> 14,531.52, 7,912.1808 -> 7,912.18): withheld 8,475.08,
//   the company 15,657.32.
// - A 119,650.00: the ceiling already reached, nothing bears contributions.
TEST_F(FasceGestioneSeparata, BasiEContributiPerFascia) {
    struct Caso {
        const char *prima, *compenso;
        const char *base1, *azienda1, *collaboratore1, *base2, *azienda2, *collaboratore2;
        const char *imponibile, *ritenute, *contributiAzienda, *aliquota, *aliquotaCollaboratore;
    } casi[] = {
        {"50000", "3000", "3000", "674.40", "337.20", "0", "0", "0", "3000", "337.20", "674.40",
         "33.72", "11.24"},
        {"53000", "3000", "2008", "451.40", "225.70", "992", "223", "121.42", "3000", "347.12",
         "674.40", "0", "0"},
        {"60000", "3000", "0", "0", "0", "3000", "674.40", "367.20", "3000", "367.20", "674.40",
         "34.72", "12.24"},
        {"118000", "3000", "0", "0", "0", "1650", "370.92", "201.96", "1650", "201.96", "370.92",
         "34.72", "12.24"},
        {"50000", "75000", "5008", "1125.80", "562.90", "64642", "14531.52", "7912.18", "69650",
         "8475.08", "15657.32", "0", "0"},
        {"119650", "3000", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.prima) + " + " + c.compenso);
        calcola(c.prima, c.compenso);
        EXPECT_STREQ(ctx_->motivoRifiuto, "");
        EXPECT_EQ(campo(sb::SB_IMPONIBILE), dec(c.base1));
        EXPECT_EQ(campo(sb::SB_IMPORTO_A, 0), dec(c.azienda1));
        EXPECT_EQ(campo(sb::SB_IMPORTO_B, 0), dec(c.collaboratore1));
        EXPECT_EQ(campo(sb::SB_IMPONIBILE_SECONDO), dec(c.base2));
        EXPECT_EQ(campo(sb::SB_IMPORTO_A, 1), dec(c.azienda2));
        EXPECT_EQ(campo(sb::SB_IMPORTO_B, 1), dec(c.collaboratore2));
        EXPECT_EQ(campo(sb::SB_IMPONIBILE_INPS), dec(c.imponibile));
        EXPECT_EQ(campo(sb::SB_RITENUTE_INPS), dec(c.ritenute));
        EXPECT_EQ(campo(sb::SB_CONTRIBUTI_AZIENDA), dec(c.contributiAzienda));
        EXPECT_EQ(campo(sb::SB_ALIQUOTA_TOTALE), dec(c.aliquota));
        EXPECT_EQ(campo(sb::SB_ALIQUOTA_COLLABORATORE), dec(c.aliquotaCollaboratore));
        // The payslip's own base is recorded whatever the bands took of it.
        EXPECT_EQ(campo(sb::SB_SECONDA_BASE_CONTRIBUTIVA), dec(c.compenso));
    }
}

// Other collaborations of the year count against the bands: one of January and February 2024
// (6,000.00 over its 2 months) and one of January to March (4,500.00 over 3 months, 1,500.00 a
// month). Before March they reached 3,000.00 x 2 + 1,500.00 x 2 = 9,000.00 (P); in March the
// second takes 1,500.00 (W). With 45,000.00 reached here before the payslip and a March payslip
// of 3,000.00 (X): A = 45,000.00 + 9,000.00 = 54,000.00, B = A + X + W = 58,500.00, past the
// first band (55,008.00) and below the ceiling. The payslip takes X x 100 / (X + W) = 66.6667 %
// of each band's room: band 1 (55,008.00 - 54,000.00) x 66.6667 % = 672.00 (company 22.48 %
// 151.0656 -> 151.07, his 11.24 % 75.5328 -> 75.53), band 2 (58,500.00 - 55,008.00) x 66.6667 %
// = 2,328.00 (523.3344 -> 523.33, his 12.24 % 284.9472 -> 284.95): withheld 360.48, the company
// 674.40; the month's other taxable 1,500.00 is kept beside the payslip's 3,000.00.
TEST_F(FasceGestioneSeparata, AltriRapportiDellAnnoNelleFasce) {
    namespace dp = pds::dipprec;
    testing::creaArchivio("dipprec", "/usr/sub/0001/dipprec");
    const struct {
        int progressivo;
        const char* mesi;
        int numeroMesi;
        const char* imponibile;
    } rapporti[] = {{1, "XX", 2, "6000"}, {2, "XXX", 3, "4500"}};
    for (const auto& r : rapporti) {
        pds::Record d(dp::tracciato);
        d.setTesto(dp::DPR_TIPO, "N");
        d.setIntero(dp::DPR_ANNO, 2024);
        d.setIntero(dp::DPR_DIPENDENTE, 7);
        d.setIntero(dp::DPR_PROGRESSIVO, r.progressivo);
        for (int k = 0; r.mesi[k] != '\0'; ++k)
            pds::setLettera(d.dati(), dp::DPR_MESI_RAPPORTO, r.mesi[k], k);
        d.setIntero(dp::DPR_NUMERO_MESI_IMPONIBILE, r.numeroMesi);
        d.setDec(dp::DPR_IMPONIBILE_INPS, dec(r.imponibile));
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dipprec", d.immagine()), 0);
    }
    std::string numerica(2048, '\0');
    pds::setLettera(numerica.data(), pds::dip::DIP_TIPO, 'N');
    pds::setIntero(numerica.data(), pds::dip::DIP_ANNO, 2024);
    pds::setIntero(numerica.data(), pds::dip::DIP_NUMERO, 7);

    Dec prima, corrente;
    fnImponibileAltriRapportiSub(numerica.data(), 3, 3, &prima, &corrente, 1);
    EXPECT_EQ(prima, dec("9000"));
    EXPECT_EQ(corrente, dec("1500"));

    calcola("45000", "3000", numerica.data());
    EXPECT_STREQ(ctx_->motivoRifiuto, "");
    EXPECT_EQ(campo(sb::SB_IMPONIBILE), dec("672"));
    EXPECT_EQ(campo(sb::SB_IMPORTO_A, 0), dec("151.07"));
    EXPECT_EQ(campo(sb::SB_IMPORTO_B, 0), dec("75.53"));
    EXPECT_EQ(campo(sb::SB_IMPONIBILE_SECONDO), dec("2328"));
    EXPECT_EQ(campo(sb::SB_IMPORTO_A, 1), dec("523.33"));
    EXPECT_EQ(campo(sb::SB_IMPORTO_B, 1), dec("284.95"));
    EXPECT_EQ(campo(sb::SB_RITENUTE_INPS), dec("360.48"));
    EXPECT_EQ(campo(sb::SB_CONTRIBUTI_AZIENDA), dec("674.40"));
    EXPECT_EQ(campo(sb::SB_SECONDA_BASE_CONTRIBUTIVA), dec("3000"));
    EXPECT_EQ(campo(sb::SB_IMPONIBILE_ALTRI_RAPPORTI), dec("1500"));
}

}  // namespace
}  // namespace kal::collab
