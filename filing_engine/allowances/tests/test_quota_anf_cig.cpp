// The CIG days of the attendance sheet that carry a share of the family allowance: Saturdays of
// a run count at once, Sundays and Monday holidays only with the next CIG day.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/allowances/quota_anf_cig.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using namespace prova;

constexpr int DIPENDENTE = 7;
constexpr int EVENTO_CIG = 50;
constexpr int VOCE_CIG = 801;

// A day of the sheet: 'C' CIG hours, 'L' worked, 'F' public holiday, '-' a record without hours.
struct Giorno {
    int giorno;
    const char* nome;
    char tipo;
};

class GiorniCigPresenze : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/pag/0001", "/usr/pag/base"})
            radice.cartellaDati(c);
        kal::testing::creaArchivio("pres", "/usr/pag/0001/pres");
        for (const char* a : {"eventi", "causa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        std::string c(2048, ' ');
        core::salvaInt16(c.data() + 1, VOCE_CIG);
        c.replace(133, 6, "CIGOR ");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/eventi",
                                               testing::CostruttoreRecord("eventi")
                                                   .testo("EV_TIPO", "A")
                                                   .intero("EV_CODICE", EVENTO_CIG)
                                                   .intero("EV_CAUSALE", VOCE_CIG)
                                                   .dati()),
                  0);
    }
    // The day's record of employee `dipendente`.
    static void giorno(int dipendente, const Giorno& g) {
        std::string d = testing::CostruttoreRecord("pres")
                            .testo("PR_TIPO", "A")
                            .intero("PR_ANNO", 2024)
                            .intero("PR_MESE", 6)
                            .intero("PR_GIORNO", g.giorno)
                            .intero("PR_DIPENDENTE", dipendente)
                            .testo("PR_GIORNO_SETTIMANA", g.nome)
                            .dati();
        if (g.tipo == 'L') d.replace(20, 7, dec7("8"));
        if (g.tipo == 'C' || g.tipo == 'F') {
            d.replace(27, 7, dec7("8"));
            core::salvaInt16(d.data() + 34, g.tipo == 'C' ? EVENTO_CIG : 0);
            d.replace(36, 3, g.tipo == 'C' ? "CIG" : "FES");
        }
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/pres", d), 0);
    }
    int conta(int dal, int al) {
        char primo[4], ultimo[4];
        core::salvaInt32(primo, core::numeroGiorno(2024, 6, dal));
        core::salvaInt32(ultimo, core::numeroGiorno(2024, 6, al));
        int giorni = -1;
        fnContaGiorniCigPresenze(AZIENDA, busta.data(), primo, ultimo, &giorni, "CIGOR");
        return giorni;
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string busta = std::string(2048, '\0');
};

TEST_F(GiorniCigPresenze, FineSettimanaEFestiviNellaSerie) {
    struct Caso {
        std::vector<Giorno> giorni;
        int dal, al, atteso;
    };
    const Caso casi[] = {
        // CIG Friday and Monday: Saturday at once, Sunday with Monday.
        {{{7, "VEN", 'C'}, {8, "SAB", '-'}, {9, "DOM", '-'}, {10, "LUN", 'C'}}, 7, 10, 4},
        // A worked Monday leaves the Sunday pending.
        {{{7, "VEN", 'C'}, {8, "SAB", '-'}, {9, "DOM", '-'}, {10, "LUN", 'L'}}, 7, 10, 2},
        // A Monday holiday counts with the CIG Tuesday.
        {{{10, "LUN", 'F'}, {11, "MAR", 'C'}}, 10, 11, 2},
        // Only the days of the range.
        {{{7, "VEN", 'C'}, {10, "LUN", 'C'}}, 8, 9, 0},
    };
    int n = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(n);
        // Each case on an employee of its own.
        const int dipendente = DIPENDENTE + ++n;
        core::salvaInt16(busta.data() + 3, static_cast<int16_t>(dipendente));
        for (const Giorno& g : c.giorni)
            giorno(dipendente, g);
        EXPECT_EQ(conta(c.dal, c.al), c.atteso);
    }
}

// The share of each "CIGOR" item follows its CIG days over the payslip's days, under L021 for
// the types 88 to 91 and L022 for 84, each with the event's ticket; the second item gets at most
// what the first left.
TEST_F(GiorniCigPresenze, QuotaSpostataSulleVociCig) {
    for (const char* c : {"/usr/lav/0001", "/usr/lav/base"})
        radice.cartellaDati(c);
    for (const char* a : {"evcigbs", "evcig"})
        kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    for (const char* a : {"tele_rv", "tele_ril", "tsub_ril"})
        creaDaModello(a);
    kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
    for (const char* codice : {"L021", "L022"}) {
        std::string r(512, ' ');
        r.replace(0, 4, codice);
        core::salvaInt16(r.data() + 191, 12);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
    }
    std::string c(2048, ' ');
    core::salvaInt16(c.data() + 1, VOCE_CIG + 1);
    c.replace(133, 6, "CIGOR ");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
    // A payslip of 3 to 6 June 2024 with two CIG items, each of CIG from the 4th to the 6th.
    busta[0] = 'B';
    core::salvaInt16(busta.data() + 1, 2024);
    core::salvaInt16(busta.data() + 3, DIPENDENTE);
    core::salvaInt16(busta.data() + 5, 6);
    busta[7] = 'B';
    core::salvaInt16(busta.data() + 162, 1);
    core::salvaInt32(busta.data() + 1969, core::numeroGiorno(2024, 6, 3));
    core::salvaInt32(busta.data() + 1973, core::numeroGiorno(2024, 6, 6));
    for (const Giorno& g : {Giorno{4, "MAR", 'C'}, Giorno{5, "MER", 'C'}, Giorno{6, "GIO", 'C'}})
        giorno(DIPENDENTE, g);
    std::string causali(2048, '\0');
    for (int i = 0; i < 2; ++i) {
        const int voce = VOCE_CIG + i, evento = 3 + i;
        core::salvaInt16(causali.data() + 10 + 2 * i, static_cast<int16_t>(voce));
        std::string e(2048, '\0');
        e[0] = 'A';
        e.replace(1, 9, busta.substr(1, 9));
        core::salvaInt16(e.data() + 10, 9);
        core::salvaInt16(e.data() + 12, static_cast<int16_t>(i + 1));
        core::salvaInt16(e.data() + 14, static_cast<int16_t>(evento));
        core::salvaInt16(e.data() + 16, static_cast<int16_t>(voce));
        core::salvaInt32(e.data() + 38, core::numeroGiorno(2024, 6, 4));
        core::salvaInt32(e.data() + 42, core::numeroGiorno(2024, 6, 6));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcigbs", e), 0);
        std::string a(2048, ' ');
        for (auto [o, v] : {std::pair{0, 2024}, {2, 6}, {4, 1}, {6, evento}})
            core::salvaInt16(a.data() + o, static_cast<int16_t>(v));
        a.replace(659, 2, i == 0 ? "89" : "84");
        a.replace(321, 16, i == 0 ? "TICKETPRIMO00001" : "TICKETSECONDO002");
        a[857] = 'N';
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcig", a), 0);
    }
    const std::string par = parametri(2024, 6);
    const std::string mtele = recordTele("mtele", "DC", 2024, 6, "1234567890", "RSSMRA80A01H501U");
    std::string importo = dec7("40.00");
    fnQuotaANFCigOrdinaria(par.data(), busta.data(), causali.data(), mtele.data(), 0, 0, "FOND",
                           importo.data());
    std::string voci;
    for (const std::string& r : tutti("/usr/lav/0001/tele_rv"))
        voci += r.substr(454, 4) + " " + std::to_string(core::caricaInt16(r.data() + 231)) + "/" +
                std::to_string(core::caricaInt16(r.data() + 270)) + " " +
                core::Dec::carica(r.data() + 147, 7).testo(2) + " " + r.substr(458, 16) + ";";
    // 3 CIG days of 4: 75 % of 40.00 is 30.00; the second item gets the 10.00 left.
    EXPECT_EQ(voci, "L021 6/2024 30.00 TICKETPRIMO00001;L022 6/2024 10.00 TICKETSECONDO002;");
    EXPECT_TRUE(core::Dec::carica(importo.data(), 7).zero());
}

}  // namespace
}  // namespace kal::filing
