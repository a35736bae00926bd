// The CON151 leave of March 2024 from the summary's periodic events: Friday the 8th and Monday
// 11 to Tuesday 12, the weekend between not worked, for an eight-hour clerk.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/eventi/causali_con151.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace pr = pds::pres;
namespace rp = pds::ripres;
namespace f = prova::rcb;
using testing::dec;
using testing::importo;

constexpr int DIPENDENTE = 12;
// VOCE_CONGEDO is written as the event's EV_CAUSALE and also as the code of the CON151 definition.
// That link is why both rows are expected to carry 370.
constexpr int CONGEDO = 7, VOCE_CONGEDO = 370;

// A March day: the leave's eight hours, or `ore` worked (a weekend day is a rest day).
std::string giorno(int g, bool congedo, const char* ore = "0") {
    // The weekday number runs up to 6 for Saturday and 7 for Sunday: the 9th gives 6 and "SAB",
    // the 10th gives 7 and "DOM". The other days share the label "LUN", Friday the 8th included.
    const int settimana = core::giornoSettimana(core::numeroGiorno(2024, 3, g));
    std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
    pds::setLettera(r, pr::PR_TIPO, 'A');
    pds::setIntero(r, pr::PR_ANNO, 2024);
    pds::setIntero(r, pr::PR_MESE, 3);
    pds::setIntero(r, pr::PR_GIORNO, g);
    pds::setIntero(r, pr::PR_DIPENDENTE, DIPENDENTE);
    pds::setTesto(r, pr::PR_GIORNO_SETTIMANA,
                  settimana == 6   ? "SAB"
                  : settimana == 7 ? "DOM"
                                   : "LUN");
    // The rest-day flag follows the date and not the hours. A Saturday with four hours worked
    // still has 'S', so the two cases of the test differ in PR_ORE alone.
    pds::setLettera(r, pr::PR_FESTIVO, settimana >= 6 ? 'S' : 'N');
    pds::setDec(r, pr::PR_ORE, dec(ore));
    if (congedo) {
        // A leave day keeps its eight hours in event slot 0, while PR_ORE stays at the default
        // "0". Putting them in PR_ORE would make it look like a day worked.
        pds::setIntero(r, pr::PR_EVENTO, CONGEDO, 0);
        pds::setDec(r, pr::PR_ORE_EVENTO, dec("8"), 0);
        pds::setTesto(r, pr::PR_MARCA_EVENTO, "C51", 0);
    }
    return r;
}

TEST(CausaliCon151, IlFineSettimanaTraDueCongediEDelCongedo) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    prova::scriviDefinizioni({prova::definizione(VOCE_CONGEDO, "CON151", '+', 'G')});
    testing::creaArchivio("eventi", "/usr/pag/base/eventi");
    std::string e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    pds::setLettera(e, ev::EV_TIPO, 'A');
    pds::setIntero(e, ev::EV_CODICE, CONGEDO);
    pds::setTesto(e, ev::EV_MARCA, "C51");
    pds::setLettera(e, ev::EV_GENERE, 'A');
    pds::setIntero(e, ev::EV_CAUSALE, VOCE_CONGEDO);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
    struct Caso {
        const char* nome;
        const char* oreSabato;
        // With the weekend at rest the first row counts Friday 8, Saturday 9 and Sunday 10, hence
        // 3.00. With four hours on Saturday it keeps Friday alone, hence 1.00.
        const char* primo;  // days of the first leave's row
    };
    // Worked on Saturday, the weekend no longer joins the two leaves.
    for (const Caso c :
         {Caso{"fine settimana di riposo", "0", "3.00"}, Caso{"sabato lavorato", "4", "1.00"}}) {
        SCOPED_TRACE(c.nome);
        for (const char* a : {"pres", "ripres"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        std::string s(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
        pds::setLettera(s, rp::RP_TIPO, 'R');
        pds::setIntero(s, rp::RP_ANNO, 2024);
        pds::setIntero(s, rp::RP_MESE, 3);
        pds::setIntero(s, rp::RP_DIPENDENTE, DIPENDENTE);
        // The arrays are read in pairs: slot 0 runs from 8 to 8, slot 1 from 11 to 12. Both
        // periods sit in one summary record, and the weekend belongs to neither, so the days added
        // to the first row don't come from the summary.
        const int inizi[] = {8, 11}, fini[] = {8, 12};
        for (int k = 0; k < 2; ++k) {
            pds::setIntero(s, rp::RP_EVP_INIZIO, inizi[k], k);
            pds::setData(s, rp::RP_EVP_FINE, core::numeroGiorno(2024, 3, fini[k]), k);
            pds::setIntero(s, rp::RP_EVP_CODICE, CONGEDO, k);
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/ripres", s), 0);
        // The weekend has its own sheet rows, without a leave event. They carry what decides the
        // case: the Saturday row takes its hours from the case, the Sunday row has none.
        for (const std::string& g : {giorno(8, true), giorno(9, false, c.oreSabato),
                                     giorno(10, false), giorno(11, true), giorno(12, true)})
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", g), 0);

        prova::Contesto ctx;
        pds::recordVuoto(dip::tracciato, ctx->anagraficaDipendente);
        pds::setIntero(ctx->anagraficaDipendente, dip::DIP_NUMERO, DIPENDENTE);
        pds::setDec(ctx->anagraficaDipendente, dip::DIP_ORE_GIORNALIERE, dec("8"));
        testing::PromptScriptato prompt;
        char massimo[7] = {};
        int righe = 0;
        EXPECT_EQ(sbCausaliCon151(ctx.get(), CONGEDO, massimo, 0, &righe), 0);
        // The count is two in both cases: a joined weekend lengthens the first row but doesn't
        // merge the leaves into one. The assertion stops the test here on another count, because
        // rows 0 and 1 are read next.
        ASSERT_EQ(righe, 2);
        EXPECT_EQ(codiceRiga(ctx.get(), 0), VOCE_CONGEDO);
        EXPECT_EQ(importo(ctx->righeCausali[0], f::RCB_ORE), c.primo);
        EXPECT_EQ(codiceRiga(ctx.get(), 1), VOCE_CONGEDO);
        // The second leave stays at 2.00, Monday and Tuesday, whether or not Saturday was worked.
        // This shows that the weekend is added to the leave before it and isn't counted twice.
        EXPECT_EQ(importo(ctx->righeCausali[1], f::RCB_ORE), "2.00");
        EXPECT_TRUE(prompt.esaurito());
    }
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
