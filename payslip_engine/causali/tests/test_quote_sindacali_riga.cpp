// The union dues of the valued rows: a TRSIN or TRSFIS row is posted, with the sign changed and
// rounded, into the first free slot of the other data's union-dues table, under the employee's
// own union code or, without one, the code of the item's definition.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace rcb = pds::riga_causale_busta;
using testing::dec;

TEST(QuoteSindacaliRiga, RigheDelleQuoteNellaTabellaSindacale) {
    valoriModulo().flagValuta = 1;
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    pds::Record trsin = prova::definizione(510, "TRSIN ", '-', 'M');
    pds::setIntero(trsin.dati(), ca::CA_SINDACATO, 3);
    pds::Record trsfis = prova::definizione(511, "TRSFIS", '-', 'M');
    pds::setIntero(trsfis.dati(), ca::CA_SINDACATO, 4);
    prova::scriviDefinizioni({trsin, trsfis, prova::definizione(20, "STRAOR", '+', 'H')});
    struct Caso {
        const char* perche;
        char tipo218;
        int sindacatoDipendente;
        std::vector<std::string> attese;  // "amount/code" of the used slots
    };
    const Caso casi[] = {
        {"codici delle definizioni", ' ', 0, {"21.50/3", "8.00/4"}},
        {"codice del dipendente", ' ', 7, {"21.50/7", "8.00/7"}},
        {"busta senza quote", '2', 0, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        prova::Contesto ctx;
        pds::setIntero(ctx->datiSupplementariDipendente, pds::dipa::DA_SINDACATO,
                       c.sindacatoDipendente);
        pds::setLettera(ctx.busta(), bu::BU_STATO_RAPPORTO, c.tipo218);
        // 1 % of 2,150.00 withheld as dues, a fixed 8.00, and an item that is not dues.
        prova::riga(ctx.get(), 0, 'C', 510, "TRSIN ");
        pds::setDec(ctx->righeCausali[0], rcb::RCB_IMPORTO, dec("-21.50"));
        prova::riga(ctx.get(), 1, 'C', 20, "STRAOR");
        pds::setDec(ctx->righeCausali[1], rcb::RCB_IMPORTO, dec("120.00"));
        prova::riga(ctx.get(), 2, 'C', 511, "TRSFIS");
        pds::setDec(ctx->righeCausali[2], rcb::RCB_IMPORTO, dec("-8.00"));
        for (int n = 0; n < 3; ++n)
            sbTotaliSindacaliCausale(ctx.get(), n);
        std::vector<std::string> slot;
        for (int k = 0; k < 6; ++k) {
            const auto importo = pds::dec(ctx->altriDatiBusta, ab::AB_QUOTE_SINDACALI, k);
            if (importo.zero()) continue;
            slot.push_back(importo.testo(2) + "/" +
                           std::to_string(pds::intero(ctx->altriDatiBusta, ab::AB_SINDACATI, k)));
        }
        EXPECT_EQ(slot, c.attese);
    }
    env::impostaCartellaCorrente("");
    valoriModulo().flagValuta = 0;
}

}  // namespace
}  // namespace kal::payslip
