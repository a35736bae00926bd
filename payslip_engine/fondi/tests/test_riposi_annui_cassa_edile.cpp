// The annual-rest item of a construction worker's March 2024 payslip: 4.95% of the fund's taxable
// amount (1,558.00 for 152 hours at 10.25, gratuity base 1,722.00), on the hours or days worked
// plus the holiday hours.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/fondi/riposi_annui_cassa_edile.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace tce = pds::tabcae;
namespace f = prova::rcb;
using testing::dec;

// Builds a month's rows and payslip figures, runs the annual-rest calculation and checks the row
// it writes and the INPS base it raises. Each case calls prepara first, which puts back the rows
// and the payslip amounts, then tabella for the fund's percentage and options. The currency flag
// is global to the module, so the constructor sets it and the destructor puts it back to 0 for the
// tests that follow.
class RiposiAnnui : public ::testing::Test {
  protected:
    RiposiAnnui() { valoriModulo().flagValuta = 1; }  // euro
    ~RiposiAnnui() override { valoriModulo().flagValuta = 0; }
    // The rows of the month: pay, and a holiday row and a waiting-period day when asked.
    void prepara(char unitaRiposi, bool festivita, bool carenza) {
        prova::scriviDefinizioni({prova::definizione(1, "PAGBAS"),
                                  prova::definizione(4120, "RIPOSI", '+', unitaRiposi)});
        // The cases share one context, so the rest row written by the previous case has to go
        // before the new rows are set.
        std::memset(&ctx->righeCausali[0][0], 0, riga_causale::DIMENSIONE_TABELLA);
        prova::riga(ctx.get(), 0, 'T', 1, "PAGBAS");
        // n is the next free row: the holiday takes row 1 if asked, and the waiting day takes row
        // 1 or 2 depending on it.
        int n = 1;
        if (festivita) {
            prova::riga(ctx.get(), n, 'C', 60, "FERSOH");
            pds::setLettera(riga(ctx.get(), n), f::RCB_UNITA, 'H');
            pds::setLettera(riga(ctx.get(), n), f::RCB_CODICE_CASSA_EDILE, '1');
            pds::setDec(riga(ctx.get(), n), f::RCB_ORE, dec("8"));
            // The increment stands in the last write to the row, so that the writes above still
            // reach the same row.
            pds::setDec(riga(ctx.get(), n++), f::RCB_IMPORTO, dec("82.00"));
        }
        if (carenza) {
            prova::riga(ctx.get(), n, 'C', 70, "MCAREN");
            pds::setLettera(riga(ctx.get(), n), f::RCB_UNITA, 'G');
            // The row has a quantity of one day and no amount. The calculation values it itself: 1
            // day x 8 hours x 10.25 = 82.00.
            pds::setDec(riga(ctx.get(), n++), f::RCB_ORE, dec("1"));
        }
        char* b = ctx.busta();
        pds::setDec(b, bu::BU_IMPONIBILE_CASSA_EDILE, dec("1558.00"));
        pds::setDec(b, bu::BU_IMPONIBILE_GRATIFICA_CE, dec("1722.00"));
        // The calculation adds the rest amount to this base, so it must start from 1,860.17 in
        // each case: 1,860.17 + 77.12 = 1,937.29.
        pds::setDec(b, bu::BU_IMPONIBILE_INPS_NETTO_CE, dec("1860.17"));
        pds::setDec(b, bu::BU_ORE_LAVORATE, dec("152"));
        // 19 days of 8 hours are the 152 hours above, so the cases by the hour and by the day
        // describe the same month.
        pds::setIntero(b, bu::BU_GIORNI, 19);
        pds::setDec(b, bu::BU_ORE_GIORNALIERE, dec("8"));
        pds::setDec(b, bu::BU_PAGA_ORARIA, dec("10.25"));
        pds::setDec(ctx->anagraficaDipendente, pds::dip::DIP_ORE_GIORNALIERE, dec("8"));
    }
    std::string tabella(const char* percentuale, const char* opzioni) {
        std::string t(2048, '\0');
        pds::setDec(t, tce::TCE_PERC_AGGIUNTIVA, dec(percentuale));
        // The first character of the options selects the base: with 1 the percentage applies to
        // 1,558.00, with 2 to the gratuity base of 1,722.00.
        pds::setTesto(t, tce::TCE_1996, opzioni);
        return t;
    }
    testing::RadiceTemporanea radice;
    prova::Contesto ctx;
    std::string sbuste = std::string(4096, '\0');
};

TEST_F(RiposiAnnui, ImportoEQuantitaDellaRiga) {
    // The unit of the item changes only the quantity. By the hour the holiday gives 152 + 8 = 160;
    // by the day its 8 hours count as one day, 19 + 1 = 20, and the amount is still 77.12.
    const struct {
        const char* nome;
        const char* opzioni;
        char unita;
        bool festivita, carenza;
        const char *quantita, *importo, *inpsNetto;
    } casi[] = {
        // 1,558.00 x 4.95% = 77.121.
        {"ore lavorate", "1N", 'H', false, false, "152.00", "77.12", "1937.29"},
        {"con le ore di festivita'", "1N", 'H', true, false, "160.00", "77.12", "1937.29"},
        // The waiting day without amount: 8 hours more, and 82.00 more on the base: 81.18.
        {"con la carenza non pagata", "1N", 'H', false, true, "160.00", "81.18", "1941.35"},
        // On the gratuity base the waiting day does not count: 1,722.00 x 4.95% = 85.239.
        {"sull'imponibile gratifica", "2N", 'H', false, true, "152.00", "85.24", "1945.41"},
        {"a giorni", "1N", 'G', true, false, "20.00", "77.12", "1937.29"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        prepara(c.unita, c.festivita, c.carenza);
        // The table is a temporary string that lives until the end of this call, so the
        // calculation may read it but must not keep the pointer.
        sbCausaleRiposiAnnuiCassaEdile(ctx.get(), tabella("4.95", c.opzioni).data(),
                                       ctx->altriDatiBusta, sbuste.data());
        // The row is looked up by its label because its position depends on how many rows prepara
        // wrote. The check below stops the test before a negative index could be used.
        const int n = fnTrovaRigaPersonalizzazione(ctx.get(), "RIPOSI");
        ASSERT_GE(n, 0);
        const char* r = riga(ctx.get(), n);
        EXPECT_EQ(codiceRiga(ctx.get(), n), 4120);
        EXPECT_EQ(testing::importo(r, f::RCB_ORE), c.quantita);
        EXPECT_EQ(testing::importo(r, f::RCB_PERCENTUALE), "4.95");
        EXPECT_EQ(testing::importo(r, f::RCB_IMPORTO), c.importo);
        EXPECT_EQ(testing::importo(ctx.busta(), bu::BU_IMPONIBILE_INPS_NETTO_CE), c.inpsNetto);
    }
}

// No percentage, or no base: an annual-rest row already there stays as it was.
TEST_F(RiposiAnnui, SenzaPercentualeOBaseLaRigaResta) {
    // The first round has a percentage of 0 on a base of 1,558.00, the second 4.95 % on a base set
    // to 0, so each condition is tried alone.
    for (const char* percentuale : {"0", "4.95"}) {
        SCOPED_TRACE(percentuale);
        prepara('H', false, false);
        if (percentuale[0] == '4')
            pds::setDec(ctx.busta(), bu::BU_IMPONIBILE_CASSA_EDILE, dec("0"));
        // prepara without holiday or waiting day fills only row 0, which leaves row 1 for the
        // existing rest row.
        prova::riga(ctx.get(), 1, 'C', 4120, "RIPOSI");
        pds::setDec(riga(ctx.get(), 1), f::RCB_IMPORTO, dec("50.00"));
        sbCausaleRiposiAnnuiCassaEdile(ctx.get(), tabella(percentuale, "1N").data(),
                                       ctx->altriDatiBusta, sbuste.data());
        EXPECT_EQ(testing::importo(riga(ctx.get(), 1), f::RCB_IMPORTO), "50.00");
    }
}

}  // namespace
}  // namespace kal::payslip
