// The helpers of the contribution items: group codes, payment periods, the exclusion of a code
// through the general table, the days and hours of a posting from the payslip.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/pag/tcosol.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace bu = pds::buste;
namespace ts = pds::tcosol;

// Each code goes through both helpers, which shows that a D code leaves the H group blank and the
// reverse. D150 and D450 both lose their hundreds digit and give D50, while D500 belongs to no
// group. H431 and H451 fall thirty lower, on H01 and H21, the same groups as H401 and H421; their
// neighbours H422, H430 and H452 give blanks.
TEST(AiutiContributi, CodiciDiGruppo) {
    struct Caso {
        const char* codice;
        const char* d;
        const char* h;
    };
    const Caso casi[] = {
        {"D150", "D50", "   "}, {"D450", "D50", "   "}, {"D260", "D60", "   "},
        {"D275", "D75", "   "}, {"D400", "D00", "   "}, {"D500", "   ", "   "},
        {"H401", "   ", "H01"}, {"H421", "   ", "H21"}, {"H422", "   ", "   "},
        {"H431", "   ", "H01"}, {"H451", "   ", "H21"}, {"H400", "   ", "   "},
        {"H430", "   ", "   "}, {"H452", "   ", "   "}, {"X401", "   ", "   "},
    };
    for (const Caso& c : casi) {
        // Filled with 'x' so that a helper that leaves the buffer alone for an unknown code fails
        // the test: blanks must be written. The results are three characters without a terminator,
        // hence the explicit length below.
        char d[3] = {'x', 'x', 'x'}, h[3] = {'x', 'x', 'x'};
        sbCodiceGruppoD(c.codice, d);
        sbCodiceGruppoH(c.codice, h);
        EXPECT_EQ(std::string(d, 3), c.d) << c.codice;
        EXPECT_EQ(std::string(h, 3), c.h) << c.codice;
    }
}

// The period ends in the month asked and goes back by the months of the periodicity: '2' in June
// gives 6 - 3 + 1 = 4, '3' in August gives 8 - 4 + 1 = 5. A month missing from the payment months,
// such as May in the second case, gives 0. For '4' in March the sum would be -2, and the first
// month is held at 1.
TEST(AiutiContributi, PeriodoDelContributo) {
    struct Caso {
        char periodicita;
        int mesi[4];
        int mese;
        int esito;
        int primo;
    };
    const Caso casi[] = {
        {'2', {3, 6, 9, 12}, 6, 1, 4}, {'2', {3, 6, 9, 12}, 5, 0, 0},
        {'1', {1, 0, 0, 0}, 1, 1, 1},  {'5', {12, 0, 0, 0}, 12, 1, 1},
        {'4', {6, 12, 0, 0}, 6, 1, 1}, {'3', {4, 8, 12, 0}, 8, 1, 5},
        {'4', {3, 9, 0, 0}, 3, 1, 1},  // six months back would start before January
    };
    for (const Caso& c : casi) {
        std::string tcosol(2048, ' ');
        pds::setLettera(tcosol, ts::TS_PERIODICITA, c.periodicita);
        for (int k = 0; k < 4; ++k)
            pds::setIntero(tcosol.data(), ts::TS_MESE_VERSAMENTO, c.mesi[k], k);
        int primo = 0;
        EXPECT_EQ(fnPeriodoContributo(tcosol.data(), c.mese, &primo), c.esito) << c.periodicita;
        // The first month has a meaning only when the month is a payment month, so it is not
        // checked after a 0.
        if (c.esito) {
            EXPECT_EQ(primo, c.primo) << c.periodicita << " " << c.mese;
        }
    }
    // A periodicity outside the known letters must give zero months and not some default length.
    std::string altro(2048, ' ');
    pds::setLettera(altro, ts::TS_PERIODICITA, '9');
    EXPECT_EQ(fnMesiPeriodicitaVersamento(altro.data()), 0);
}

// Provides one general-table record of type 'N' in which code and flag are paired by position: the
// flag at place i belongs to the code at place i.
class EsclusioneTabe : public ::testing::Test {
  protected:
    EsclusioneTabe() {
        radice.cartellaDati("/usr/pag/base");
        kal::testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        std::string r(2048, ' ');
        pds::setTesto(r.data(), pds::tabe::TE_TIPO, "N");
        pds::setIntero(r.data(), pds::tabe::TE_NUMERO, 1);
        // "E001" stands twice: its first place is not excluded.
        const char* codici[] = {"E001", "E002", "E001"};
        for (int i = 0; i < 3; ++i)
            pds::setTesto(r.data(), pds::tabe::TE_CODICE_ESCLUSO, codici[i], i);
        pds::setTesto(r.data(), pds::tabe::TE_FLAG_ESCLUSO, "X", 1);
        // Flags the second E001, so a search that went on past the first place of the code would
        // give a different answer.
        pds::setTesto(r.data(), pds::tabe::TE_FLAG_ESCLUSO, "X", 2);
        kal::testing::aggiungiRecord("/usr/pag/base/tabe", r);
    }
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
};

TEST_F(EsclusioneTabe, CodiceEsclusoDallaTabellaGenerale) {
    // E002 is excluded in 2024 but not in 2005, so the same table depends on the year. E001 gives
    // 0 because its first place has no flag, yet gives 1 when the qualification carries 'S' in
    // TQ_ESCLUSI_TUTTI. Even then E999 gives 0, since it is not in the table. Without a
    // qualification record nothing is excluded.
    std::string qualifica(2048, ' ');
    std::string tutti = qualifica;
    pds::setTesto(tutti.data(), pds::tabqu::TQ_ESCLUSI_TUTTI, "S");
    struct Caso {
        const char* tabqu;
        int anno;
        const char* codice;
        int atteso;
    };
    // The cases keep bare pointers into the two strings, which must therefore not be changed or
    // resized while the loop runs.
    const Caso casi[] = {
        {qualifica.data(), 2024, "E002", 1}, {qualifica.data(), 2024, "E001", 0},
        {qualifica.data(), 2005, "E002", 0}, {nullptr, 2024, "E002", 0},
        {tutti.data(), 2024, "E001", 1},     {tutti.data(), 2024, "E999", 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(fnCodiceEsclusoTabellaTabe(c.tabqu, c.anno, c.codice), c.atteso)
            << c.codice << " " << c.anno;
}

// BU_GG_ORE_RETRIBUITE holds days or hours depending on the payslip. Full time, 26 days x 8 give
// 208 hours. Part time with weeks, the 80 are already hours, and 80 / 4 gives 20 days. In the
// fourth case 10.50 days are rounded to 11, but the hours come from the unrounded value: 10.50 x 8
// = 84. With zero hours per day the division is avoided and the days are 0.
TEST(AiutiContributi, GiorniEOreDallaBusta) {
    struct Caso {
        char genere;
        char baseN;
        char partTime;
        int settimane;
        const char* giorni48;
        const char* fattore;
        int giorni;
        const char* ore;
    };
    const Caso casi[] = {
        {'B', ' ', 'F', 4, "26.00", "8.00", 26, "208.00"},
        {'B', ' ', 'P', 4, "80.00", "4.00", 20, "80.00"},
        {'B', ' ', 'P', 0, "26.00", "4.00", 26, "104.00"},  // no weeks: the full-time branch
        {'A', 'N', 'F', 2, "10.50", "8.00", 11, "84.00"},
        {'B', ' ', 'P', 4, "80.00", "0", 0, "80.00"},  // no hours per day: no days
    };
    for (const Caso& c : casi) {
        std::string busta(2048, ' ');
        pds::setLettera(busta, bu::BU_GENERE, c.genere);
        pds::setLettera(busta, bu::BU_BASE_N, c.baseN);
        pds::setLettera(busta, bu::BU_PART_TIME, c.partTime);
        pds::setIntero(busta.data(), bu::BU_SETTIMANE, c.settimane);
        pds::setDec(busta.data(), bu::BU_GG_ORE_RETRIBUITE, testing::dec(c.giorni48));
        pds::setDec(busta.data(), bu::BU_ORE_GIORNALIERE, testing::dec(c.fattore));
        VoceDM10 v;
        sbInizializzaVoceDM10(&v, nullptr, nullptr);
        sbImpostaGiorniImportoVoce(&v, busta.data());
        EXPECT_EQ(v.Giorni, c.giorni) << c.genere << c.partTime << c.giorni48;
        EXPECT_EQ(Dec::carica(v.Ore, 7), *Dec::daTesto(c.ore)) << c.genere << c.partTime;
        EXPECT_EQ(v.Settimane, c.settimane);
    }
    // Other payslips leave the posting as it is.
    for (const auto& [genere, baseN] : {std::pair{'A', ' '}, std::pair{'C', 'N'}}) {
        std::string busta(2048, ' ');
        pds::setLettera(busta, bu::BU_GENERE, genere);
        pds::setLettera(busta, bu::BU_BASE_N, baseN);
        pds::setIntero(busta.data(), bu::BU_SETTIMANE, 3);
        VoceDM10 v;
        sbInizializzaVoceDM10(&v, nullptr, nullptr);
        v.Giorni = 9;
        sbImpostaGiorniImportoVoce(&v, busta.data());
        EXPECT_EQ(v.Giorni, 9);
        EXPECT_EQ(v.Settimane, 0);
    }
}

// A kind-'C' payslip keeps its items in the payslip record; the scan stops at the first empty
// code, and a negative amount counts as positive after the rounding to the whole unit.
TEST(AiutiContributi, TotaleDelleVociAutotr) {
    testing::RadiceTemporanea radice(true);
    testing::PromptScriptato prompt;
    radice.cartellaDati("/usr/pag/base");
    kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
    const pds::Tracciato* t = pds::trovaTracciato("causa");
    // Codes 5 and 7 are of the class that counts and 6 is not, so the payslip below can test both
    // the choice by class and the stop at an empty code.
    for (const auto& [codice, classe] :
         {std::pair{5, "AUTOTR"}, std::pair{6, "ALTRA "}, std::pair{7, "AUTOTR"}}) {
        std::string r(static_cast<std::size_t>(t->lunghezza), ' ');
        pds::setIntero(r.data(), pds::causa::CA_CODICE, codice);
        pds::setTesto(r.data(), pds::causa::CA_CLASSE, classe);
        kal::testing::aggiungiRecord("/usr/pag/base/causa", r);
    }
    std::string busta(2048, ' ');
    pds::setLettera(busta, bu::BU_GENERE, 'C');
    const int codici[] = {5, 6, 5, 0, 7};
    const char* importi[] = {"-12.40", "50.00", "3.60", "0", "99.00"};
    for (int i = 0; i < 5; ++i) {
        pds::setIntero(busta.data(), bu::BU_VOCE_CODICE_CIL, codici[i], i);
        pds::setDec(busta.data(), bu::BU_VOCE_IMPORTO_CIL, testing::dec(importi[i]), i);
    }
    char totale[7];
    EXPECT_EQ(fnTotaleCausaliAUTOTR(busta.data(), totale), 1);
    // Two items count, both of code 5: 12.40 taken as positive and 3.60 make 16.00, where keeping
    // the sign would give -8.80. The 50.00 belongs to another class, and the 99.00 stands after
    // the empty code and is not reached.
    EXPECT_EQ(Dec::carica(totale, 7), *Dec::daTesto("16.00"));
}

}  // namespace
}  // namespace kal::filing
