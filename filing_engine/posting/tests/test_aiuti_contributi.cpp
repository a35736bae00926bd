// The helpers of the contribution items: group codes, payment periods, the exclusion of a code
// through the general table, the days and hours of a posting from the payslip.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "platform/core/decimale.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;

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
        char d[3] = {'x', 'x', 'x'}, h[3] = {'x', 'x', 'x'};
        sbCodiceGruppoD(c.codice, d);
        sbCodiceGruppoH(c.codice, h);
        EXPECT_EQ(std::string(d, 3), c.d) << c.codice;
        EXPECT_EQ(std::string(h, 3), c.h) << c.codice;
    }
}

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
        tcosol[72] = c.periodicita;
        for (int k = 0; k < 4; ++k)
            core::salvaInt16(tcosol.data() + 73 + 2 * k, static_cast<int16_t>(c.mesi[k]));
        int primo = 0;
        EXPECT_EQ(fnPeriodoContributo(tcosol.data(), c.mese, &primo), c.esito) << c.periodicita;
        if (c.esito) {
            EXPECT_EQ(primo, c.primo) << c.periodicita << " " << c.mese;
        }
    }
    std::string altro(2048, ' ');
    altro[72] = '9';
    EXPECT_EQ(fnMesiPeriodicitaVersamento(altro.data()), 0);
}

class EsclusioneTabe : public ::testing::Test {
  protected:
    EsclusioneTabe() {
        radice.cartellaDati("/usr/pag/base");
        kal::testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        std::string r(2048, ' ');
        r[0] = 'N';
        core::salvaInt16(r.data() + 1, 1);
        // "E001" stands twice: its first place is not excluded.
        const char* codici[] = {"E001", "E002", "E001"};
        for (int i = 0; i < 3; ++i)
            r.replace(static_cast<std::size_t>(3 + 4 * i), 4, codici[i]);
        r[243 + 1] = 'X';
        r[243 + 2] = 'X';
        kal::testing::aggiungiRecord("/usr/pag/base/tabe", r);
    }
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
};

TEST_F(EsclusioneTabe, CodiceEsclusoDallaTabellaGenerale) {
    std::string qualifica(2048, ' ');
    std::string tutti = qualifica;
    tutti[539] = 'S';
    struct Caso {
        const char* tabqu;
        int anno;
        const char* codice;
        int atteso;
    };
    const Caso casi[] = {
        {qualifica.data(), 2024, "E002", 1}, {qualifica.data(), 2024, "E001", 0},
        {qualifica.data(), 2005, "E002", 0}, {nullptr, 2024, "E002", 0},
        {tutti.data(), 2024, "E001", 1},     {tutti.data(), 2024, "E999", 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(fnCodiceEsclusoTabellaTabe(c.tabqu, c.anno, c.codice), c.atteso)
            << c.codice << " " << c.anno;
}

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
        busta[7] = c.genere;
        busta[12] = c.baseN;
        busta[187] = c.partTime;
        core::salvaInt16(busta.data() + 46, static_cast<int16_t>(c.settimane));
        Dec::daTesto(c.giorni48)->salva(busta.data() + 48, 7);
        Dec::daTesto(c.fattore)->salva(busta.data() + 1230, 7);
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
        busta[7] = genere;
        busta[12] = baseN;
        core::salvaInt16(busta.data() + 46, 3);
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
    for (const auto& [codice, classe] :
         {std::pair{5, "AUTOTR"}, std::pair{6, "ALTRA "}, std::pair{7, "AUTOTR"}}) {
        std::string r(static_cast<std::size_t>(t->lunghezza), ' ');
        core::salvaInt16(r.data() + 1, static_cast<int16_t>(codice));
        r.replace(133, 6, classe);
        kal::testing::aggiungiRecord("/usr/pag/base/causa", r);
    }
    std::string busta(2048, ' ');
    busta[7] = 'C';
    const int codici[] = {5, 6, 5, 0, 7};
    const char* importi[] = {"-12.40", "50.00", "3.60", "0", "99.00"};
    for (int i = 0; i < 5; ++i) {
        core::salvaInt16(busta.data() + 186 + 2 * i, static_cast<int16_t>(codici[i]));
        Dec::daTesto(importi[i])->salva(busta.data() + 970 + 7 * i, 7);
    }
    char totale[7];
    EXPECT_EQ(fnTotaleCausaliAUTOTR(busta.data(), totale), 1);
    EXPECT_EQ(Dec::carica(totale, 7), *Dec::daTesto("16.00"));
}

}  // namespace
}  // namespace kal::filing
