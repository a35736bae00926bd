// The window of an ordinary (kind 1) or solidarity (kind 6) wage-supplement item of a March 2024
// payslip takes from the attendance sheet the allowance its event's period carries: "Ao" gives
// 'S', "Ar" gives 'T', a later day overriding an earlier one; the other kinds, and a period
// without either, leave the mark cleared with the event's other fields.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/cig/finestra_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/finestra_cig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/presenze_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace eb = pds::evcigbs;
namespace ev = pds::eventi;
namespace fc = pds::finestra_cig;
namespace pr = pds::pres;

constexpr int DIPENDENTE = 12;
constexpr int CIGOR = 602;
// The attendance sheet stores just these event codes; the "Ao" or "Ar" that decides the mark sits
// in the event record with the same code, so both archives have to be filled.
constexpr int ASSEGNO_ORDINARIO = 31, ASSEGNO_ALTRO = 32;

TEST(PreparaFinestraCig, AssegnoDalFoglioPresenzeDelPeriodo) {
    testing::RadiceTemporanea radice(true);
    radice.cartellaDati("/usr/pag/base");
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    prova::Contesto ctx;
    // Row 0 holds the item whose code the link record repeats in EB_CAUSALE, and row 0 is also the
    // one the call is asked to prepare.
    prova::riga(ctx.get(), 0, 'C', CIGOR, "CIGOR ");
    testing::creaArchivio("eventi", "/usr/pag/base/eventi");
    for (const auto& [codice, genere] :
         {std::pair{ASSEGNO_ORDINARIO, "Ao"}, std::pair{ASSEGNO_ALTRO, "Ar"}}) {
        std::string e(static_cast<std::size_t>(ev::tracciato.lunghezza), '\0');
        pds::setLettera(e, ev::EV_TIPO, 'A');
        pds::setIntero(e, ev::EV_CODICE, codice);
        pds::setTesto(e, ev::EV_47, genere);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
    }
    // Tuesday 12 March under "Ao", Thursday 14 March under "Ar".
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    for (const auto& [giorno, evento] :
         {std::pair{12, ASSEGNO_ORDINARIO}, std::pair{14, ASSEGNO_ALTRO}}) {
        std::string r = testing::giornoPresenze(2024, 3, giorno, DIPENDENTE);
        // The event goes in the first slot (index 0) of the day's record.
        pds::setIntero(r, pr::PR_EVENTO, evento, 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    }
    char percorso[260] = {};
    ASSERT_GT(fnPathArchivioEvCigBs(0, percorso), 0);
    // Each case writes its own link for row 0's item, from day `dal` to day `al` of March 2024.
    // The archive is created anew first, so that the period read is this case's and not an earlier
    // one's.
    auto legame = [&](int dal, int al) {
        testing::creaArchivio("evcigbs", percorso);
        std::string e(2048, '\0');
        // The link takes its key from the payslip in the context; the item code, event number and
        // dates complete it.
        prova::copiaChiave(e.data(), ctx.busta(), 'A');
        pds::setIntero(e.data(), eb::EB_CAUSALE, CIGOR);
        pds::setIntero(e.data(), eb::EB_EVENTO, 7);
        pds::setData(e.data(), eb::EB_DATA_INIZIO, core::numeroGiorno(2024, 3, dal));
        pds::setData(e.data(), eb::EB_DATA_FINE, core::numeroGiorno(2024, 3, al));
        ASSERT_EQ(testing::aggiungiRecord(percorso, e), 0);
    };
    // The sheet is the same for all cases, with events on the 12th and 14th only, so the period
    // and the kind decide the result: 11 to 15 spans both days, 11 to 13 stops before the 14th, 18
    // to 22 meets neither. The last case repeats the dates of the first with kind 2, so the
    // cleared mark there comes from the kind alone.
    const struct Caso {
        int tipo, dal, al;
        char atteso;
        const char* perche;
    } casi[] = {
        {1, 11, 15, 'T', "the 14th's \"Ar\" overrides the 12th's \"Ao\""},
        {6, 11, 13, 'S', "only the 12th's \"Ao\" in the period"},
        {1, 18, 22, '\0', "no allowance in the period"},
        {2, 11, 15, '\0', "another kind of supplement is not looked at"},
    };
    for (const Caso& k : casi) {
        legame(k.dal, k.al);
        std::string finestra(static_cast<std::size_t>(fc::tracciato.lunghezza), '\0');
        // 'X' is none of the expected values, so a call that left the mark untouched would fail
        // every case, including those that expect it cleared.
        pds::setLettera(finestra.data(), fc::FC_ASSEGNO_ORDINARIO, 'X');  // a previous window's
        sbPreparaFinestraCig(ctx.get(), 0, finestra.data(), ctx->altriDatiBusta, k.tipo,
                             fc::tracciato.lunghezza, nullptr);
        // Event 7 is expected even where the mark is '\0', which shows that the link was found and
        // the window filled.
        EXPECT_EQ(pds::intero(finestra.data(), fc::FC_EVENTO), 7) << k.perche;
        EXPECT_EQ(pds::lettera(finestra.data(), fc::FC_ASSEGNO_ORDINARIO), k.atteso) << k.perche;
    }
    // The current folder outlives the test body, so it is reset before the temporary root goes
    // away.
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
