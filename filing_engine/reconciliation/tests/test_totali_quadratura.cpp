// The reconciliation totals of a company declaration, source by source: the worker's pay-data
// and tele_p records, the company items of the period, and the worker's items with the
// additional-information items from July 2020.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/reconciliation/totali_quadratura.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_cig.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

// Holds the two running totals, dare and avere, as 7-byte amounts that the calculation adds to. A
// test that calculates more than once must set them back to zero in between.
class TotaliQuadratura : public ::testing::Test {
  protected:
    // The test framework runs this before each test, and the July 2020 test of the worker's items
    // calls it again for each case, so it has to be able to run more than once in one fixture.
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_rv", "tele_s", "tele_da", "tele_cig"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // The type D of L570 puts the KC item of the July 2020 test on the debit side.
        std::string codice(512, ' ');
        pds::setTesto(codice.data(), pds::codm10::CDM_CODICE, "L570");
        pds::setTesto(codice.data(), pds::codm10::CDM_TIPO, "D");
        kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice);
        dare = prova::dec7("0");
        avere = prova::dec7("0");
    }

    // Appends one record for POSIZIONE with a single amount in campo. A failed append ends only
    // this helper, not the test that called it, because ASSERT_EQ returns from the function it
    // stands in. codice is written only when given, for items that carry a code of their own.
    static void voce(const char* archivio, const char* tipo, int anno, int mese,
                     const pds::Campo& campo, const char* importo,
                     const char* lavoratore = LAVORATORE, const char* codice = nullptr) {
        std::string r = prova::recordTele(archivio, tipo, anno, mese, POSIZIONE, lavoratore);
        pds::setDec(r.data(), campo, kal::testing::dec(importo));
        if (codice != nullptr) pds::setTesto(r.data(), pds::tele_rv_voce::RVV_CODICE, codice);
        ASSERT_EQ(kal::testing::aggiungiRecord(std::string("/usr/lav/0001/") + archivio, r), 0);
    }

    // Passes -1 for the progressive and the second integer, which means no restriction on either.
    // A null record leaves its source out, and azienda and lavoratore switch on the items read
    // from the archives.
    int calcola(int anno, int mese, const char* teleR, const char* teleP, int azienda,
                int lavoratore) {
        return fnCalcolaTotaliQuadratura(prova::AZIENDA, anno, mese, POSIZIONE, LAVORATORE, -1, -1,
                                         teleR, teleP, azienda, lavoratore, dare.data(),
                                         avere.data(), 1);
    }

    std::string totale(const std::string& t) const {
        return core::Dec::carica(t.data(), 7).testo(2);
    }

    testing::RadiceTemporanea radice{false};
    std::string dare, avere;
};

TEST_F(TotaliQuadratura, NessunaFonteNessunaSomma) {
    // Starts from 5.00 to show that the function adds to the totals it receives and does not clear
    // them.
    dare = prova::dec7("5");
    EXPECT_EQ(calcola(2024, 3, nullptr, nullptr, 0, 0), 0);
    EXPECT_EQ(totale(dare), "5.00");
    EXPECT_EQ(totale(avere), "0.00");
}

TEST_F(TotaliQuadratura, AssegniFamiliariDelRecordRetributivoFinoAGiugno2020) {
    // Debit is 100 + 1.5 = 101.50 in both months. Credit is 10 + 30 = 40.00 in June, but in July
    // TR_IMPORTO_131 no longer counts and 30.00 is left.
    for (auto [mese, attesa] : {std::pair{6, "40.00"}, {7, "30.00"}}) {
        std::string r = prova::recordTele("tele_r", "RC", 2020, mese, POSIZIONE, LAVORATORE);
        pds::setDec(r.data(), pds::tele_r::TR_CONTRIBUTO, kal::testing::dec("100"));
        pds::setDec(r.data(), pds::tele_r::TR_IMPORTO_131, kal::testing::dec("10"));
        pds::setDec(r.data(), pds::tele_r::TR_IMPORTO_138, kal::testing::dec("30"));
        std::string p(2048, '\0');
        pds::setDec(p.data(), pds::tele_p::TP_968, kal::testing::dec("1.5"));
        dare = prova::dec7("0");
        avere = prova::dec7("0");
        EXPECT_EQ(calcola(2020, mese, r.data(), p.data(), 0, 0), 0);
        EXPECT_EQ(totale(dare), "101.50") << mese;
        EXPECT_EQ(totale(avere), attesa) << mese;
    }
}

TEST_F(TotaliQuadratura, VociDellAzienda) {
    // One debit item, and credit items in two archives that must be added: 20 + 5 = 25.00. The 999
    // of April would show in the debit total if the month were ignored.
    voce("tele_da", "AD", 2024, 3, pds::tele_da::DA_IMPORTO_AD, "70", "");
    voce("tele_da", "AC", 2024, 3, pds::tele_da::DA_IMPORTO_AC, "20", "");
    voce("tele_cig", "AC", 2024, 3, pds::tele_cig::CIG_IMPORTO_AC, "5", "");
    voce("tele_da", "AD", 2024, 4, pds::tele_da::DA_IMPORTO_AD, "999", "");  // another month
    EXPECT_EQ(calcola(2024, 3, nullptr, nullptr, 1, 0), 0);
    EXPECT_EQ(totale(dare), "70.00");
    EXPECT_EQ(totale(avere), "25.00");
}

TEST_F(TotaliQuadratura, VociDelLavoratorePrimaEDopoLuglio2020) {
    struct Caso {
        int anno, mese;
        const char *dare, *avere;
    };
    for (const Caso& c : {Caso{2020, 6, "18.00", "10.00"}, Caso{2020, 7, "20.00", "3.00"}}) {
        SetUp();
        voce("tele_rv", "DC", c.anno, c.mese, pds::tele_rv::RV_IMPORTO_D, "10");
        voce("tele_rv", "HC", c.anno, c.mese, pds::tele_rv::RV_IMPORTO_H,
             "2");  // debit only before July 2020
        voce("tele_rv", "IC", c.anno, c.mese, pds::tele_rv::RV_IMPORTO_I,
             "7");  // credit only before July 2020
        voce("tele_s", "FC", c.anno, c.mese, pds::tele_s::TS_IMPORTO_F, "6");
        voce("tele_s", "GC", c.anno, c.mese, pds::tele_s::TS_IMPORTO_G, "3");
        // An additional-information item of a debit code, from July 2020 only.
        voce("tele_rv", "KC", c.anno, c.mese, pds::tele_rv_voce::RVV_IMPORTO, "4", LAVORATORE,
             "L570");
        EXPECT_EQ(calcola(c.anno, c.mese, nullptr, nullptr, 0, 1), 0);
        EXPECT_EQ(totale(dare), c.dare) << c.mese;
        EXPECT_EQ(totale(avere), c.avere) << c.mese;
    }
}

// The worker's items of his record only: his progressive and second integer when given, his
// letter C items, of his month; each item amount into its side, the 'A' items by their class.
TEST_F(TotaliQuadratura, VociDelLavoratoreDelSuoRecord) {
    // The three defaults come last, so a plain row ends at the amount; a row that sets classe must
    // also repeat lavoratore and mese before it.
    struct Voce {
        const char* archivio;
        const char* tipo;
        int progressivo, secondo, terzo;
        const pds::Campo* campo;
        const char* importo;
        const char* lavoratore = LAVORATORE;
        int mese = 3;
        const char* classe = nullptr;
    };
    namespace rv = pds::tele_rv;
    namespace ts = pds::tele_s;
    // The amounts are powers of two and multiples of 10000, so a total shows which items went into
    // it. The third integer does not filter: the items with 0 and 5 both count. AUMMAS puts an A
    // item on debit and FERIE on credit, while the 1024 of ALTRO enters neither side.
    const Voce voci[] = {
        {"tele_rv", "DC", 2, 1, 0, &rv::RV_IMPORTO_D, "1"},
        {"tele_rv", "DC", 2, 1, 5, &rv::RV_IMPORTO_D, "2"},
        {"tele_rv", "DC", 2, 2, 0, &rv::RV_IMPORTO_D, "4"},
        {"tele_rv", "DC", 1, 1, 0, &rv::RV_IMPORTO_D, "8"},
        {"tele_rv", "DC", 3, 1, 0, &rv::RV_IMPORTO_D, "16"},
        {"tele_rv", "EC", 2, 1, 0, &rv::RV_IMPORTO_E, "32"},
        {"tele_rv", "AC", 2, 1, 0, &rv::RV_285, "256", LAVORATORE, 3, "AUMMAS"},
        {"tele_rv", "AC", 2, 1, 1, &rv::RV_285, "512", LAVORATORE, 3, "FERIE "},
        {"tele_rv", "AC", 2, 1, 2, &rv::RV_285, "1024", LAVORATORE, 3, "ALTRO "},
        {"tele_rv", "DB", 2, 1, 0, &rv::RV_IMPORTO_D, "2048"},  // a collaborator's letter
        {"tele_rv", "DC", 2, 1, 0, &rv::RV_IMPORTO_D, "4096", "VRDLGU75B02F205A"},
        {"tele_rv", "DC", 2, 1, 0, &rv::RV_IMPORTO_D, "8192", LAVORATORE, 4},
        {"tele_s", "FC", 2, 1, 0, &ts::TS_IMPORTO_F, "10000"},
        {"tele_s", "GC", 2, 1, 0, &ts::TS_IMPORTO_G, "20000"},
        {"tele_s", "GC", 1, 1, 0, &ts::TS_IMPORTO_G, "40000"},
    };
    for (const Voce& v : voci) {
        std::string r = prova::recordTele(v.archivio, v.tipo, 2024, v.mese, POSIZIONE,
                                          v.lavoratore, v.progressivo, v.secondo, v.terzo);
        pds::setDec(r.data(), *v.campo, kal::testing::dec(v.importo));
        if (v.classe != nullptr) pds::setTesto(r.data(), rv::RV_DENOMINAZIONE, v.classe);
        ASSERT_EQ(kal::testing::aggiungiRecord(std::string("/usr/lav/0001/") + v.archivio, r), 0);
    }
    // A V item carries two credit amounts.
    std::string v = prova::recordTele("tele_rv", "VC", 2024, 3, POSIZIONE, LAVORATORE, 2, 1, 0);
    // Both amounts of the V item go to credit, 64 + 128 = 192.
    pds::setDec(v.data(), rv::RV_IMPORTO_V, kal::testing::dec("64"));
    pds::setDec(v.data(), rv::RV_IMPORTO_V_2, kal::testing::dec("128"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_rv", v), 0);
    struct Caso {
        int progressivo, secondo;
        const char *dare, *avere;
    };
    // For 2 and 1, debit is 1 + 2 + 256 + 10000 = 10259 and credit is 32 + 512 + 64 + 128 + 20000
    // = 20736. A second value of -1 lets in the 4; a first value of -1 lets in progressives 1 and
    // 3, which add 8 + 16 to debit and 40000 to credit. The 2048, 4096 and 8192 appear in no
    // total.
    for (const Caso& c : {Caso{2, 1, "10259.00", "20736.00"}, Caso{2, -1, "10263.00", "20736.00"},
                          Caso{1, 1, "8.00", "40000.00"}, Caso{-1, 1, "10283.00", "60736.00"},
                          Caso{-1, -1, "10287.00", "60736.00"}, Caso{4, 1, "0.00", "0.00"}}) {
        dare = prova::dec7("0");
        avere = prova::dec7("0");
        // Called directly, because calcola() fixes both filters at -1.
        EXPECT_EQ(fnCalcolaTotaliQuadratura(prova::AZIENDA, 2024, 3, POSIZIONE, LAVORATORE,
                                            c.progressivo, c.secondo, nullptr, nullptr, 0, 1,
                                            dare.data(), avere.data(), 0),
                  0);
        EXPECT_EQ(totale(dare), c.dare) << c.progressivo << ' ' << c.secondo;
        EXPECT_EQ(totale(avere), c.avere) << c.progressivo << ' ' << c.secondo;
    }
}

}  // namespace
}  // namespace kal::filing
