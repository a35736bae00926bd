// The July 2022 intermittent worker's reminder at registration: shown unless his attendance sheet
// shows hours worked in the period (the other workers' days, kept between his, do not count) or
// he has the availability allowance.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/interfaccia/avvisi_registrazione.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace rcb = pds::riga_causale_busta;
namespace pr = pds::pres;
using base::GenereMessaggio;

void rigaConImporto(CalcoloBustaContext* ctx, int n, int codice, const char* personalizzazione,
                    const char* importo) {
    prova::riga(ctx, n, 'C', codice, personalizzazione);
    pds::setDec(ctx->righeCausali[n], rcb::RCB_IMPORTO, *core::Dec::daTesto(importo));
}

TEST(AvvisoIntermittente, SenzaLavoroNelLuglio2022) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    isam::rilasciaArchivio("/usr/pag/0001/pres");
    testing::creaArchivio("pres", "/usr/pag/0001/pres");
    // A day of July 2022: hours for `dipendente` on the day.
    auto giorno = [](int dipendente, int g, const char* ore) {
        pds::Record r(pr::tracciato);
        r.setTesto(pr::PR_TIPO, "A");
        r.setIntero(pr::PR_ANNO, 2022);
        r.setIntero(pr::PR_MESE, 7);
        r.setIntero(pr::PR_GIORNO, g);
        r.setIntero(pr::PR_DIPENDENTE, dipendente);
        r.setDec(pr::PR_ORE, *core::Dec::daTesto(ore));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r.immagine()), 0);
    };
    // Another worker works every day; the intermittent worker (12) is on the sheet with no hours.
    for (int g = 1; g <= 31; ++g)
        giorno(11, g, "8.00");
    giorno(12, 4, "0.00");

    auto contesto = [](prova::Contesto& ctx, const char* personalizzazione) {
        pds::setIntero(ctx.busta(), bu::BU_ANNO, 2022);
        pds::setIntero(ctx.busta(), bu::BU_MESE, 7);
        pds::setData(ctx.busta(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2022, 7, 1));
        pds::setData(ctx.busta(), bu::BU_PERIODO_FINE, core::numeroGiorno(2022, 7, 31));
        ctx->annoRiferimento = 2022;
        ctx->meseRiferimento = 7;
        pds::setLettera(ctx->anagraficaDipendente, pds::dip::DIP_ORE_DICHIARATE, 'S');
        rigaConImporto(ctx.get(), 0, 1310, "INDENN", "200.00");
        if (personalizzazione != nullptr)
            rigaConImporto(ctx.get(), 1, 1320, personalizzazione, "45.00");
    };
    {
        prova::Contesto ctx;
        contesto(ctx, nullptr);
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Avviso, "Il lavoratore intermittente non risulta");
        sbAvvisoIntermittenteSenzaLavoro(ctx.get());
        EXPECT_TRUE(prompt.esaurito());
    }
    {
        // With the availability allowance, nothing to say.
        prova::Contesto ctx;
        contesto(ctx, "DISINT");
        testing::PromptScriptato prompt;
        sbAvvisoIntermittenteSenzaLavoro(ctx.get());
    }
    {
        // Four hours on 18 July are found past the other worker's days.
        giorno(12, 18, "4.00");
        prova::Contesto ctx;
        contesto(ctx, nullptr);
        testing::PromptScriptato prompt;
        sbAvvisoIntermittenteSenzaLavoro(ctx.get());
        // August is outside the reminder.
        pds::setIntero(ctx.busta(), bu::BU_MESE, 8);
        sbAvvisoIntermittenteSenzaLavoro(ctx.get());
    }
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
