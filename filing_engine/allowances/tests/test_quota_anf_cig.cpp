// The CIG days of the attendance sheet that carry a share of the family allowance: Saturdays of
// a run count at once, Sundays and Monday holidays only with the next CIG day.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/allowances/quota_anf_cig.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using namespace prova;
namespace bu = pds::buste;
namespace vv = pds::tele_rv_voce;

// The first test gives its cases the employees 8 to 11, counting up from this one; the second test
// uses 7 itself, with items 801 and 802.
constexpr int DIPENDENTE = 7;
constexpr int EVENTO_CIG = 50;
constexpr int VOCE_CIG = 801;

// A day of the sheet: 'C' CIG hours, 'L' worked, 'F' public holiday, '-' a record without hours.
struct Giorno {
    int giorno;
    // Three-letter weekday, written into the record as given and not derived from the date, so a
    // new case has to match the June 2024 calendar by hand: the 7th is a Friday, the 10th a
    // Monday.
    const char* nome;
    char tipo;
};

// Links an attendance day to the class being counted through three records: a CIG day carries
// event 50, the event's record names item 801, and the item's record has the class "CIGOR ".
// Breaking one link changes what every case here is built on.
class GiorniCigPresenze : public ::testing::Test {
  protected:
    // Folders come before the archives created in them. A failed ASSERT here makes gtest skip the
    // test body, so no test runs on half a setup.
    void SetUp() override {
        for (const char* c : {"/usr/pag/0001", "/usr/pag/base"})
            radice.cartellaDati(c);
        kal::testing::creaArchivio("pres", "/usr/pag/0001/pres");
        for (const char* a : {"eventi", "causa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        std::string c(2048, ' ');
        pds::setIntero(c.data(), pds::causa::CA_CODICE, VOCE_CIG);
        pds::setTesto(c.data(), pds::causa::CA_CLASSE, "CIGOR ");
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
        // Year and month are fixed to June 2024, the same month conta uses for its range; a case
        // in another month needs both changed.
        std::string d = testing::CostruttoreRecord("pres")
                            .testo("PR_TIPO", "A")
                            .intero("PR_ANNO", 2024)
                            .intero("PR_MESE", 6)
                            .intero("PR_GIORNO", g.giorno)
                            .intero("PR_DIPENDENTE", dipendente)
                            .testo("PR_GIORNO_SETTIMANA", g.nome)
                            .dati();
        namespace pr = pds::pres;
        // Worked hours and event hours go to different fields. A '-' day passes both conditions by
        // and is stored with neither, which is how the weekends of the cases are written.
        if (g.tipo == 'L') std::memcpy(pds::posto(d.data(), pr::PR_ORE), dec7("8").data(), 7);
        if (g.tipo == 'C' || g.tipo == 'F') {
            std::memcpy(pds::posto(d.data(), pr::PR_ORE_EVENTO), dec7("8").data(), 7);
            // A holiday has the same eight event hours as a CIG day; event 0 and the mark "FES"
            // are what set it apart.
            pds::setIntero(d.data(), pr::PR_EVENTO, g.tipo == 'C' ? EVENTO_CIG : 0);
            pds::setTesto(d.data(), pr::PR_MARCA_EVENTO, g.tipo == 'C' ? "CIG" : "FES");
        }
        // ASSERT_EQ returns from the function it stands in, so this helper has to stay void; a
        // failure ends the helper, not the calling loop.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/pres", d), 0);
    }
    // Both bounds are counted: 7 to 10 gives 4 in the first case. The employee is taken from
    // busta, so the test sets it there before calling.
    int conta(int dal, int al) {
        char primo[4], ultimo[4];
        core::salvaInt32(primo, core::numeroGiorno(2024, 6, dal));
        core::salvaInt32(ultimo, core::numeroGiorno(2024, 6, al));
        // Starts at -1 so that a call leaving the count unwritten can't pass for the case that
        // expects 0.
        int giorni = -1;
        fnContaGiorniCigPresenze(AZIENDA, busta.data(), primo, ultimo, &giorni, "CIGOR");
        return giorni;
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    // gtest builds a new fixture for each test, so the payslip starts as zero bytes and fields a
    // test doesn't set stay zero.
    std::string busta = std::string(2048, '\0');
};

TEST_F(GiorniCigPresenze, FineSettimanaEFestiviNellaSerie) {
    struct Caso {
        std::vector<Giorno> giorni;
        int dal, al, atteso;
    };
    // In the last case both CIG days fall outside 8 to 9 and the weekend has no records at all,
    // hence 0.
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
        // Traced before n is raised, so the number shown is the zero-based case: case 0 runs on
        // employee 8.
        SCOPED_TRACE(n);
        // Each case on an employee of its own.
        const int dipendente = DIPENDENTE + ++n;
        pds::setIntero(busta.data(), bu::BU_DIPENDENTE, dipendente);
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
    // Both codes the expected items carry are entered here; the "FOND" passed to the call below
    // has no record and appears in no expected item.
    for (const char* codice : {"L021", "L022"}) {
        std::string r(512, ' ');
        pds::setTesto(r, pds::codm10::CDM_CODICE, codice);
        pds::setIntero(r.data(), pds::codm10::CDM_SEZIONE, 12);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
    }
    // SetUp enters only item 801; the second pay item, 802, needs its own record of the same
    // class.
    std::string c(2048, ' ');
    pds::setIntero(c.data(), pds::causa::CA_CODICE, VOCE_CIG + 1);
    pds::setTesto(c.data(), pds::causa::CA_CLASSE, "CIGOR ");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
    // A payslip of 3 to 6 June 2024 with two CIG items, each of CIG from the 4th to the 6th.
    pds::setLettera(busta, bu::BU_TIPO, 'B');
    pds::setIntero(busta.data(), bu::BU_ANNO, 2024);
    pds::setIntero(busta.data(), bu::BU_DIPENDENTE, DIPENDENTE);
    pds::setIntero(busta.data(), bu::BU_MESE, 6);
    pds::setLettera(busta, bu::BU_GENERE, 'B');
    pds::setIntero(busta.data(), bu::BU_POSIZIONE_INPS, 1);
    // The period gives the divisor: the 3rd to the 6th is 4 days, of which the sheet below has CIG
    // on 3.
    pds::setData(busta.data(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 6, 3));
    pds::setData(busta.data(), bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 6, 6));
    for (const Giorno& g : {Giorno{4, "MAR", 'C'}, Giorno{5, "MER", 'C'}, Giorno{6, "GIO", 'C'}})
        giorno(DIPENDENTE, g);
    std::string causali(2048, '\0');
    for (int i = 0; i < 2; ++i) {
        const int voce = VOCE_CIG + i, evento = 3 + i;
        // The last argument is the position in the payslip's item list: 801 goes to place 0 and
        // 802 to place 1, which decides who draws on the amount first.
        pds::setIntero(causali.data(), pds::cbuste::CB_CODICE, voce, i);
        std::string e(2048, '\0');
        namespace eb = pds::evcigbs;
        pds::setLettera(e, eb::EB_TIPO, 'A');
        // The base event repeats the payslip's own key fields, so busta must be filled before this
        // loop. BU_NUMERO was never set and is zero on both sides.
        pds::setIntero(e, eb::EB_ANNO, pds::intero(busta, bu::BU_ANNO));
        pds::setIntero(e, eb::EB_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
        pds::setIntero(e, eb::EB_MESE, pds::intero(busta, bu::BU_MESE));
        pds::setLettera(e, eb::EB_GENERE, pds::lettera(busta, bu::BU_GENERE));
        pds::setIntero(e, eb::EB_NUMERO, pds::intero(busta, bu::BU_NUMERO));
        pds::setIntero(e.data(), eb::EB_TIPO_CIG, 9);
        pds::setIntero(e.data(), eb::EB_PROGRESSIVO, i + 1);
        pds::setIntero(e.data(), eb::EB_EVENTO, evento);
        pds::setIntero(e.data(), eb::EB_CAUSALE, voce);
        // Both events cover the same three days, so each item by itself would claim 30.00; only
        // the order and the amount left make their shares differ.
        pds::setData(e.data(), eb::EB_DATA_INIZIO, core::numeroGiorno(2024, 6, 4));
        pds::setData(e.data(), eb::EB_DATA_FINE, core::numeroGiorno(2024, 6, 6));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcigbs", e), 0);
        std::string a(2048, ' ');
        namespace ec = pds::evcig;
        pds::setIntero(a.data(), ec::EC_ANNO, 2024);
        pds::setIntero(a.data(), ec::EC_MESE, 6);
        // Position 1 matches the payslip's INPS position, and the event number matches the base
        // event's, 3 or 4, tying each authorisation to one item.
        pds::setIntero(a.data(), ec::EC_POSIZIONE, 1);
        pds::setIntero(a.data(), ec::EC_EVENTO, evento);
        // The contribution type selects the code: 89 lies in 88 to 91 and gives L021, 84 gives
        // L022.
        pds::setTesto(a.data(), ec::EC_TIPO_CONTRIBUZIONE, i == 0 ? "89" : "84");
        pds::setTesto(a.data(), ec::EC_AUTORIZZAZIONE,
                      i == 0 ? "TICKETPRIMO00001" : "TICKETSECONDO002");
        // With 'N' the spread over CIG events in the sibling test files nothing; here the items
        // are expected all the same.
        pds::setLettera(a, ec::EC_MASSIMALE_2022, 'N');
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcig", a), 0);
    }
    const std::string par = parametri(2024, 6);
    const std::string mtele = recordTele("mtele", "DC", 2024, 6, "1234567890", "RSSMRA80A01H501U");
    // A writable buffer, since the call reduces the amount in place and the test reads the
    // remainder from it.
    std::string importo = dec7("40.00");
    fnQuotaANFCigOrdinaria(par.data(), busta.data(), causali.data(), mtele.data(), 0, 0, "FOND",
                           importo.data());
    std::string voci;
    // The items are joined in the order the archive returns them, so the comparison also fixes
    // that order. Tickets are exactly 16 characters, the length cut from the text field.
    for (const std::string& r : tutti("/usr/lav/0001/tele_rv"))
        voci += std::string(pds::testo(r.data(), vv::RVV_CODICE)) + " " +
                std::to_string(pds::intero(r.data(), vv::RVV_MESE_RIFERIMENTO)) + "/" +
                std::to_string(pds::intero(r.data(), vv::RVV_ANNO_RIFERIMENTO)) + " " +
                pds::dec(r.data(), vv::RVV_IMPORTO).testo(2) + " " +
                std::string(pds::testo(r.data(), vv::RVV_TESTO).substr(0, 16)) + ";";
    // 3 CIG days of 4: 75 % of 40.00 is 30.00; the second item gets the 10.00 left.
    EXPECT_EQ(voci, "L021 6/2024 30.00 TICKETPRIMO00001;L022 6/2024 10.00 TICKETSECONDO002;");
    // 40.00 less 30.00 less 10.00 leaves nothing: the second share was cut to the remainder and
    // the amount didn't go below zero.
    EXPECT_TRUE(core::Dec::carica(importo.data(), 7).zero());
}

}  // namespace
}  // namespace kal::filing
