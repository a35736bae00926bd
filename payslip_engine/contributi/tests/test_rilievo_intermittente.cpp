// An intermittent worker's accruals of the month as the wage-cost survey of an open payslip sees
// them: taken for his hours of availability (DISINT items) over the contract's monthly hours.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/rilievo_ricalcolo_finale.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using core::Dec;
namespace di = pds::dip;
namespace tc = pds::tabco;

// A 40-hour contract: 52 x 40 / 12 = 173.33333 hours a month. With 20 hours of availability the
// month's 13.333 hours of holidays, 8.667 of permits and 2.667 of other leave become
// 13.333 x 20 / 173.33333 = 1.538, 1.000 and 0.308.
TEST(RilievoIntermittente, RateiProporzionatiAlleOreDiDisponibilita) {
    kal::testing::RadiceTemporanea radice;
    const int valuta = valoriModulo().flagValuta;
    valoriModulo().flagValuta = 1;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    kal::testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    pds::Record contratto(tc::tracciato);
    contratto.setTesto(tc::TC_TIPO, "1");
    contratto.setIntero(tc::TC_CONTRATTO_NUMERO, 7);
    contratto.setTesto(tc::TC_LIVELLO, "4");
    contratto.setDec(tc::TC_ORE_SETTIMANALI, *Dec::daTesto("40"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabco", contratto.immagine()), 0);

    struct Caso {
        const char* nome;
        char intermittente;
        char senzaMaturazione;
        const char* attesi[3];
    } casi[] = {{"intermittente", 'S', 'N', {"1.53800", "1.00000", "0.30800"}},
                {"senza maturazione", 'S', 'S', {"0.00000", "0.00000", "0.00000"}},
                {"lavoratore ordinario", 'N', 'N', {"13.33300", "8.66700", "2.66700"}}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::Contesto ctx;
        char* a = ctx->anagraficaDipendente;
        std::memcpy(pds::posto(a, di::DIP_CONTRATTO),
                    pds::posto(contratto.dati(), tc::TC_CONTRATTO), tc::TC_CONTRATTO.lunghezza);
        pds::setLettera(a, di::DIP_LIVELLO, '4');
        pds::setLettera(a, di::DIP_ORE_DICHIARATE, c.intermittente);
        pds::setLettera(a, di::DIP_MAGFPA, c.senzaMaturazione);
        prova::riga(ctx.get(), 0, 'C', 510, "DISINT");
        pds::setDec(ctx->righeCausali[0], pds::riga_causale_busta::RCB_ORE, *Dec::daTesto("20"));
        char ratei[3][7];
        const char* mese[3] = {"13.333", "8.667", "2.667"};
        for (int k = 0; k < 3; ++k)
            Dec::daTesto(mese[k])->salva(ratei[k], 7);
        sbProporzionaRateiIntermittente(ctx.get(), a, ctx.busta(), nullptr, ratei[0], ratei[1],
                                        ratei[2]);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Dec::carica(ratei[k], 7).testo(5), c.attesi[k]) << k;
    }
    valoriModulo().flagValuta = valuta;
}

}  // namespace
}  // namespace kal::payslip
