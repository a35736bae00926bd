// The employment-incentive item of a construction worker's payslip: the company amount of the
// fund's employment-incentive row goes on the payslip as the "FONOCC" item, 12.46 for a March 2024
// month of 1,558.00 at the fund's 0.80%.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/fondi/incentivo_occupazione_cassa_edile.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace be = pds::bustece;
namespace f = prova::rcb;

// Runs sbCausaleIncentivoOccupazione on a hand-filled block of fund rows and checks the FONOCC row
// it leaves among the context's pay items. The constructor writes the item definitions, puts
// PAGBAS in row 0 and hooks the fund block into the context; rigaFondo then fills one fund row,
// and the tests call the function and look the item up. Pay-item rows last for the whole test: the
// table of cases clears them between cases, while the recalculation test depends on them staying.
class IncentivoOccupazione : public ::testing::Test {
  protected:
    IncentivoOccupazione() {
        prova::scriviDefinizioni(
            {prova::definizione(1, "PAGBAS"), prova::definizione(4410, "FONOCC", '+', 'M')});
        prova::riga(ctx.get(), 0, 'T', 1, "PAGBAS");
        std::memset(bustece.data(), ' ', bustece.size());
        // The context keeps a bare pointer into the vector, so the vector must keep its size: a
        // reallocation would leave the context reading freed memory.
        ctx->datiBusteCE = bustece.data();
        valoriModulo().flagValuta = 1;  // euro
    }
    // The currency flag is module-wide, so it goes back to 0 or the next test would inherit euro.
    ~IncentivoOccupazione() override { valoriModulo().flagValuta = 0; }
    void rigaFondo(int r, char tipo, const char* etichetta, const char* azienda) {
        std::string e(etichetta);
        // Brings the label to exactly 25 characters: "Incentivo occupazione" has 21 and gains four
        // spaces, and a label over 25 would be cut.
        e.resize(25, ' ');
        pds::setTesto(bustece.data(), be::BE_ETICHETTA_RIGA, e, r);
        pds::setLettera(bustece.data(), be::BE_VOCE_TIPO, tipo, r);
        pds::setDec(bustece.data(), be::BE_COLONNA_2, testing::dec(azienda), r);
    }
    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    std::vector<char> bustece = std::vector<char>(4096, ' ');
};

TEST_F(IncentivoOccupazione, RigaDelFondoSullaBusta) {
    const struct {
        const char* nome;
        char tipo;
        const char* etichetta;
        int risultato;
        const char* importo;  // the FONOCC row's amount, "" none
    } casi[] = {
        {"riga dell'incentivo", 'O', "Incentivo occupazione", 1, "12.46"},
        {"maiuscole e minuscole", 'O', "incentivo Occupazionale", 1, "12.46"},
        {"riga di altro tipo", 'P', "Incentivo occupazione", 0, ""},
        {"altra etichetta", 'O', "Fondo occupazionale", 0, ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Starts at 1 to keep PAGBAS in row 0. Without the clearing, the FONOCC row of the first
        // two cases would still be found in the third, which expects none.
        for (int n = 1; n < riga_causale::NUMERO_RIGHE; ++n)
            std::memset(ctx->righeCausali[n], 0, sizeof ctx->righeCausali[n]);
        std::memset(bustece.data(), ' ', bustece.size());
        // A row that must not match comes first, so an amount of 29.21 on the item would show that
        // the wrong fund row was taken.
        rigaFondo(0, 'P', "Contributo Cassa Edile", "29.21");
        rigaFondo(3, c.tipo, c.etichetta, "12.46");
        EXPECT_EQ(sbCausaleIncentivoOccupazione(ctx.get(), ctx.busta(), ctx->anagraficaDipendente,
                                                ctx->recordDitta, bustece.data()),
                  c.risultato);
        const int n = fnTrovaRigaPersonalizzazione(ctx.get(), "FONOCC");
        // Cases without an amount stop here, because a negative index gives no row to read.
        if (c.importo[0] == '\0') {
            EXPECT_LT(n, 0);
            continue;
        }
        ASSERT_GE(n, 0);
        EXPECT_EQ(codiceRiga(ctx.get(), n), 4410);
        EXPECT_EQ(testing::importo(riga(ctx.get(), n), f::RCB_IMPORTO), c.importo);
        EXPECT_EQ(testing::importo(riga(ctx.get(), n), f::RCB_IMPORTO_UNITARIO), c.importo);
    }
}

// A new calculation replaces the item's amount in its own row.
TEST_F(IncentivoOccupazione, RicalcoloSostituisceLaRiga) {
    rigaFondo(3, 'O', "Incentivo occupazione", "12.46");
    ASSERT_EQ(sbCausaleIncentivoOccupazione(ctx.get(), ctx.busta(), ctx->anagraficaDipendente,
                                            ctx->recordDitta, bustece.data()),
              1);
    // Only the fund row changes; the pay-item row of the first call is still there when the second
    // call runs.
    rigaFondo(3, 'O', "Incentivo occupazione", "10.12");
    ASSERT_EQ(sbCausaleIncentivoOccupazione(ctx.get(), ctx.busta(), ctx->anagraficaDipendente,
                                            ctx->recordDitta, bustece.data()),
              1);
    int righe = 0;
    // Counts by code over all the rows, since a lookup by name returns a single index and would
    // not show a second 4410 row.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
        if (codiceRiga(ctx.get(), n) == 4410) {
            ++righe;
            EXPECT_EQ(testing::importo(riga(ctx.get(), n), f::RCB_IMPORTO), "10.12");
        }
    EXPECT_EQ(righe, 1);
}

}  // namespace
}  // namespace kal::payslip
