// The collaborator payslip's INAIL taxable spread over the months it covers, on the
// collaborators' bounds of 2024 up to June: a month's total of the year held between
// 19,221.30 / 12 = 1,601.775 and 35,696.70 / 12 = 2,974.725; the company's INAIL taxable of a
// month that total times the payslip's share of it.

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contributi/inail_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace ns = pds::sub_numerica;
using testing::dec;

const pds::Campo* const marcheMese[] = {&sb::SB_DETRAZIONE_GENNAIO, &sb::SB_DETRAZIONE_FEBBRAIO,
                                        &sb::SB_DETRAZIONE_MARZO};

class ImponibileInailMese : public ::testing::Test {
  protected:
    void SetUp() override {
        ctx_ = std::make_unique<CalcoloBustaSubContext>();
        busta_.assign(pds::sub_buste_lavoro::LUNGHEZZA_SLOT, '\0');
        numerica_.assign(LUNGHEZZA_RECORD, '\0');
        ctx_->busta = busta_.data();
        auto& t = ctx_->datiTabellaINAIL;
        t.massimale1 = dec("35696.70");
        t.minimale1 = dec("19221.30");
        t.massimale2 = dec("37623.30");
        t.minimale2 = dec("20258.70");
        t.meseCambio = 6;
        pds::setIntero(busta(), sb::SB_ANNO, 2024);
        pds::setTesto(busta(), sb::SB_PREVIDENZE_PRECEDENTI, "S");
    }
    char* busta() { return busta_.data(); }
    // The payslip's taxable over the months given (1 January).
    void mesi(const char* imponibile, std::initializer_list<int> lista) {
        for (int m : lista)
            pds::setTesto(busta(), *marcheMese[m - 1], "X");
        pds::setDec(busta(), sb::SB_IMPONIBILE_INAIL, dec(imponibile));
    }
    Dec campo(const pds::Campo& c, int k = 0) { return pds::dec(busta(), c, k); }
    bool calcola() {
        return sbImponibileINAILAziendaMeseSub(ctx_.get(), numerica_.data(), precedenti_);
    }

    std::unique_ptr<CalcoloBustaSubContext> ctx_;
    std::string busta_, numerica_;
    std::array<Dec, 12> precedenti_{};
};

// 6,000.00 over January to March: 2,000.00 a month, within the bounds, 6,000.00 in all.
TEST_F(ImponibileInailMese, QuoteSuTreMesi) {
    mesi("6000", {1, 2, 3});
    ASSERT_TRUE(calcola());
    EXPECT_EQ(pds::intero(busta(), sb::SB_MESI_INAIL), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(campo(sb::SB_QUOTA_INAIL_GENNAIO_AGOSTO, k), dec("2000")) << k;
        EXPECT_EQ(campo(sb::SB_TOTALE_INAIL_MESE_LIMITATO, k), dec("2000")) << k;
        EXPECT_EQ(campo(sb::SB_IMPONIBILE_INAIL_MESE, k), dec("2000")) << k;
    }
    EXPECT_EQ(campo(sb::SB_IMPONIBILE_INAIL_MESE, 3), Dec{});
    EXPECT_EQ(campo(sb::SB_TOTALE_MESI_INAIL), dec("6000"));
    EXPECT_EQ(campo(sb::SB_IMPONIBILE_INAIL), dec("6000"));
}

// A second payslip of March, 3,000.00, after one whose March share was 1,500.00: the month's
// total 4,500.00 is held at 2,974.725, of which this payslip's 3,000.00 / 4,500.00 = 66.66 %
// (cut to hundredths) is the company's: 2,974.725 x 66.66 % = 1,982.95169 -> 1,983.00.
TEST_F(ImponibileInailMese, BustaPrecedenteDelMese) {
    mesi("3000", {3});
    precedenti_[2] = dec("1500");
    ASSERT_TRUE(calcola());
    EXPECT_EQ(campo(sb::SB_TOTALE_INAIL_MESE, 2), dec("4500"));
    EXPECT_EQ(campo(sb::SB_TOTALE_INAIL_MESE_LIMITATO, 2), dec("2974.725"));
    EXPECT_EQ(campo(sb::SB_PERCENTUALE_INAIL_MESE, 2), dec("66.66"));
    EXPECT_EQ(campo(sb::SB_IMPONIBILE_INAIL_MESE, 2), dec("1982.95169"));
    EXPECT_EQ(campo(sb::SB_TOTALE_MESI_INAIL), dec("4500"));
    EXPECT_EQ(campo(sb::SB_IMPONIBILE_INAIL), dec("1983"));
}

// The pay items' 500.00 of contribution taxable kept for the last month: 2,000.00 over February
// and March gives 1,000.00 and 1,500.00, each raised to the minimum 1,601.775: 3,203.55 ->
// 3,204.00.
TEST_F(ImponibileInailMese, CausaliAllUltimoMeseEMinimale) {
    mesi("2000", {2, 3});
    pds::setTesto(busta(), sb::SB_CAUSALI_INAIL_ULTIMO_MESE, "S");
    ctx_->totaleCausaliImponibilePrev = dec("500");
    ASSERT_TRUE(calcola());
    EXPECT_EQ(campo(sb::SB_QUOTA_INAIL_GENNAIO_AGOSTO, 1), dec("1000"));
    EXPECT_EQ(campo(sb::SB_QUOTA_INAIL_GENNAIO_AGOSTO, 2), dec("1500"));
    EXPECT_EQ(campo(sb::SB_TOTALE_INAIL_MESE_LIMITATO, 1), dec("1601.775"));
    EXPECT_EQ(campo(sb::SB_TOTALE_INAIL_MESE_LIMITATO, 2), dec("1601.775"));
    EXPECT_EQ(campo(sb::SB_IMPONIBILE_INAIL), dec("3204"));
}

// A contract whose earlier employments do not count: the numeric sheet's 4,000.00 over its two
// months (January and February) adds 2,000.00 to February, which this payslip also covers
// (3,000.00 over February and March): February 1,500.00 + 2,000.00 = 3,500.00 held at 2,974.725,
// March 1,500.00 raised to 1,601.775: 4,576.50 -> 4,577.00. With the premium asked on this
// payslip every month of the sheet counts: January's 2,000.00 too, 6,577.00.
TEST_F(ImponibileInailMese, SchedaNumericaSenzaRapportiPrecedenti) {
    struct Caso {
        const char* conPremio;
        const char *gennaio, *imponibile;
    } casi[] = {{"N", "0", "4577"}, {"S", "2000", "6577"}};
    for (const Caso& c : casi) {
        SetUp();
        pds::setTesto(busta(), sb::SB_PREVIDENZE_PRECEDENTI, "N");
        pds::setTesto(busta(), sb::SB_PRESENZA_219, c.conPremio);
        pds::setDec(numerica_.data(), ns::NS_IMPONIBILE_INAIL, dec("4000"));
        pds::setIntero(numerica_.data(), ns::NS_MESI_INAIL, 2);
        pds::setTesto(numerica_.data(), ns::NS_MESE_INAIL, "X", 0);
        pds::setTesto(numerica_.data(), ns::NS_MESE_INAIL, "X", 1);
        mesi("3000", {2, 3});
        ASSERT_TRUE(calcola()) << c.conPremio;
        EXPECT_EQ(campo(sb::SB_IMPONIBILE_INAIL_MESE, 0), dec(c.gennaio)) << c.conPremio;
        EXPECT_EQ(campo(sb::SB_TOTALE_INAIL_MESE, 1), dec("3500")) << c.conPremio;
        EXPECT_EQ(campo(sb::SB_IMPONIBILE_INAIL_MESE, 1), dec("2974.725")) << c.conPremio;
        EXPECT_EQ(campo(sb::SB_IMPONIBILE_INAIL_MESE, 2), dec("1601.775")) << c.conPremio;
        EXPECT_EQ(campo(sb::SB_IMPONIBILE_INAIL), dec(c.imponibile)) << c.conPremio;
    }
}

// A payslip that covers no month has no share anywhere and no INAIL taxable.
TEST_F(ImponibileInailMese, NessunMese) {
    mesi("3000", {});
    ASSERT_TRUE(calcola());
    EXPECT_EQ(pds::intero(busta(), sb::SB_MESI_INAIL), 0);
    EXPECT_EQ(campo(sb::SB_IMPONIBILE_INAIL), Dec{});
}

}  // namespace
}  // namespace kal::collab
