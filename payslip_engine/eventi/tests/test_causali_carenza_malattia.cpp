// The waiting-day rows of a COP episode of March 2024 for a clerk on calendar 5 (Saturdays 'S',
// Sundays 'D'), eight hours a day, paid 80.00 a day: an episode of ten days from Monday the 4th,
// and one that goes on from the 21st of February.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/causali_carenza_malattia.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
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

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace pr = pds::pres;
namespace rp = pds::ripres;
namespace f = prova::rcb;
using testing::dec;
using testing::importo;

constexpr int DIPENDENTE = 12, CALENDARIO = 5;
// EVENTO is the key that holds the data together: the same 9 goes into the event record, the sheet
// rows, the summary's periodic events and the call under test, so changing it in one place alone
// would break the match.
constexpr int EVENTO = 9, VOCE_CMCIN = 410, VOCE_CMCDT = 411;

// A weekday of March with the episode's eight hours.
std::string giornoCop(int g) {
    // The buffer has the full length of the layout and starts as zero bytes, so the fields not set
    // below stay zero. Event, hours and mark are all written at index 0 and so describe one and
    // the same event slot.
    std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
    pds::setLettera(r, pr::PR_TIPO, 'A');
    pds::setIntero(r, pr::PR_ANNO, 2024);
    pds::setIntero(r, pr::PR_MESE, 3);
    pds::setIntero(r, pr::PR_GIORNO, g);
    pds::setIntero(r, pr::PR_DIPENDENTE, DIPENDENTE);
    // The label is "LUN" whatever the day, Friday the 8th included. This holds as long as callers
    // pass weekdays, as both cases do; a Saturday or Sunday passed here would be labelled as a
    // weekday.
    pds::setTesto(r, pr::PR_GIORNO_SETTIMANA, "LUN");
    pds::setLettera(r, pr::PR_FESTIVO, 'N');
    pds::setIntero(r, pr::PR_EVENTO, EVENTO, 0);
    pds::setDec(r, pr::PR_ORE_EVENTO, dec("8"), 0);
    pds::setTesto(r, pr::PR_MARCA_EVENTO, "COP", 0);
    return r;
}

// The two ends of the period have different forms: `inizio` is a day of `mese`, while `fine` is a
// full day number written as a date. The February summary thus takes 21 and the number of 29
// February 2024.
std::string riepilogo(int mese, int inizio, int32_t fine) {
    std::string s(static_cast<std::size_t>(rp::tracciato.lunghezza), '\0');
    pds::setLettera(s, rp::RP_TIPO, 'R');
    pds::setIntero(s, rp::RP_ANNO, 2024);
    pds::setIntero(s, rp::RP_MESE, mese);
    pds::setIntero(s, rp::RP_DIPENDENTE, DIPENDENTE);
    pds::setIntero(s, rp::RP_EVP_INIZIO, inizio, 0);
    pds::setData(s, rp::RP_EVP_FINE, fine, 0);
    pds::setIntero(s, rp::RP_EVP_CODICE, EVENTO, 0);
    return s;
}

TEST(CausaliCarenzaMalattia, GiorniDiCarenzaEDellEpisodio) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    // valoriModulo() is reached without the context, so this flag would outlast the test; it goes
    // back to 0 at the end, like the current folder.
    valoriModulo().flagValuta = 1;
    prova::scriviDefinizioni({prova::definizione(VOCE_CMCIN, "CMCINM", '+', 'G'),
                              prova::definizione(VOCE_CMCDT, "CMCDTM", '+', 'G')});
    testing::creaArchivio("eventi", "/usr/pag/base/eventi");
    std::string e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
    pds::setLettera(e, ev::EV_TIPO, 'A');
    pds::setIntero(e, ev::EV_CODICE, EVENTO);
    pds::setTesto(e, ev::EV_MARCA, "COP");
    pds::setLettera(e, ev::EV_GENERE, 'A');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
    testing::creaArchivio("calenda", "/usr/pag/base/calenda");
    char calendario[768];
    ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, calendario), 0);
    // The code is written after the standard calendar has been built and before it is stored. It
    // has to equal the clerk's DIP_CODICE_ORARIO, since that number is what ties him to this
    // calendar.
    pds::setIntero(calendario, pds::calenda::CA_CODICE, CALENDARIO);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(calendario, 768)), 0);
    testing::creaArchivio("buste", "/usr/pag/0001/buste");

    struct Caso {
        const char* nome;
        std::vector<std::string> riepiloghi;
        // Saturday the 9th is missing here and yet counts in the expected days. In the first case
        // eight sheet rows give nine episode days, so the expected figure can't be reached by
        // counting rows.
        std::vector<int> giorni;  // March weekdays of the episode in the sheet
        const char* carenza;      // CMCIN days, "-" for no row
        const char* episodio;     // CMCDT days
    };
    const Caso casi[] = {
        // 4 to 13 March: the first eight days hold six weekdays and Saturday the 9th; the whole
        // episode eight weekdays and the Saturday.
        {"dieci giorni dal 4",
         {riepilogo(3, 4, core::numeroGiorno(2024, 3, 13))},
         {4, 5, 6, 7, 8, 11, 12, 13},
         "7.00",
         "9.00"},
        // Nine days already in February: no waiting days; 1 to 5 March, Friday, Saturday,
        // Monday and Tuesday.
        {"dal 21 febbraio",
         {riepilogo(2, 21, core::numeroGiorno(2024, 2, 29)),
          riepilogo(3, 1, core::numeroGiorno(2024, 3, 5))},
         {1, 4, 5},
         "-",
         "4.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Sheet and summary are created anew for each case, while definitions, event and calendar
        // are written once and shared. Both cases hold 4 and 5 March for the same employee, so
        // rows left from the first would mix with the second.
        for (const char* a : {"pres", "ripres"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const std::string& s : c.riepiloghi)
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/ripres", s), 0);
        for (int g : c.giorni)
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", giornoCop(g)), 0);
        prova::Contesto ctx;
        pds::recordVuoto(dip::tracciato, ctx->anagraficaDipendente);
        pds::setIntero(ctx->anagraficaDipendente, dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(ctx->anagraficaDipendente, dip::DIP_CODICE_ORARIO, CALENDARIO);
        pds::setDec(ctx->anagraficaDipendente, dip::DIP_ORE_GIORNALIERE, dec("8"));
        pds::setDec(ctx.busta(), bu::BU_PAGA_GIORNALIERA, dec("80"));
        testing::PromptScriptato prompt;
        int righe = 0;
        EXPECT_EQ(sbCausaliCarenzaMalattia(ctx.get(), EVENTO, 1, &righe), 0);
        // "-" stays in place when no row has the item's code, which keeps a missing row apart from
        // a row of zero days, "0.00".
        std::string carenza = "-", episodio = "-", unitario;
        for (int n = 0; n < righe; ++n) {
            // Rows are found by code and not by position, so the test leaves their order open.
            // Were a code to come twice, the last row would win.
            if (codiceRiga(ctx.get(), n) == VOCE_CMCIN) {
                carenza = importo(ctx->righeCausali[n], f::RCB_ORE);
                unitario = importo(ctx->righeCausali[n], f::RCB_IMPORTO_UNITARIO);
            }
            if (codiceRiga(ctx.get(), n) == VOCE_CMCDT)
                episodio = importo(ctx->righeCausali[n], f::RCB_ORE);
        }
        EXPECT_EQ(carenza, c.carenza);
        EXPECT_EQ(episodio, c.episodio);
        // In the February case there is no waiting row and `unitario` stays empty, so the daily
        // pay of 80 is compared just where a row was found.
        if (carenza != "-") {
            EXPECT_EQ(unitario, "80.00");
        }
        EXPECT_TRUE(prompt.esaurito());
    }
    valoriModulo().flagValuta = 0;
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
