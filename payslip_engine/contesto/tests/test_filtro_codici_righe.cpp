// A new preparation of the rows keeps the wage-supplement work records of the items still on the
// payslip and deletes the others.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/filtro_codici_righe.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/descriptors/record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace cs = pds::cigsol;

TEST(FiltroCodiciRighe, ConservaIRecordDelleVociAncoraInBusta) {
    testing::RadiceTemporanea radice(true);
    prova::Contesto ctx;
    char temp[LUNGHEZZA_PERCORSO];
    ASSERT_GT(fnNuovaCig_SetPathArc(0, temp), 0);
    ASSERT_EQ(fnCreaArchivioCigsol(temp), 1);
    // The ordinary CIG item 101 stays on the rows; 103 was removed; a row after the first free
    // row does not count.
    prova::riga(ctx.get(), 0, 'T', 50, "PAGBAS");
    prova::riga(ctx.get(), 1, 'C', 101, "CIGOR ");
    prova::riga(ctx.get(), 3, 'C', 104, "CIGST ");
    for (const int causale : {101, 103, 104}) {
        pds::Record r(cs::tracciato);
        sbChiaveBusta(ctx.busta(), r.dati());
        r.setIntero(cs::CS_CAUSALE, causale);
        ASSERT_EQ(testing::aggiungiRecord(temp, r.immagine()), 0);
    }
    EXPECT_EQ(fnCancellaRecordCigsolBusta(ctx.get(), temp, 0, ctx.busta(), ctx->datiNuovoConguaglio,
                                          fnFiltroConservaCodiciRighe, ctx.get()),
              0);
    const auto esiste = [&](int causale) {
        return fnLeggiRecordCigsol(temp, causale, 0, ctx.busta(), nullptr) == 1;
    };
    EXPECT_TRUE(esiste(101));
    EXPECT_FALSE(esiste(103));
    EXPECT_FALSE(esiste(104));
}

}  // namespace
}  // namespace kal::payslip
