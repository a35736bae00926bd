// The second advances of the tax assistance of 2013, raised with the advance from 99 % to 100 %
// of the tax (D.L. 133/2013). Worked by hand: the declarant's first advance 600.00 and second
// 400.00: (600.00 + 400.00) x 100 / 99 = 1,010.10101 - 600.00 = 410.10101 -> 410.10, less the
// 10.00 October's payslip already withheld of it: 400.10; the spouse's 300.00 and 200.00:
// 500.00 x 100 / 99 = 505.05051 - 300.00 = 205.05, nothing withheld. In 2014 the advances stay
// as declared; a further payslip of the month takes none.

#include <gtest/gtest.h>

#include <string>

#include "collab_payslip/causali/tests/preparazione_prova.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/tests/tabelle_prova_sub.hpp"
#include "collab_payslip/testata/assistenza_fiscale_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/assistenza_730.hpp"
#include "platform/descriptors/sub/assistenza_730_sub.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace a7 = pds::assistenza_730;
namespace s7 = pds::sub_assistenza_730;
using testing::dec;

constexpr int COLLABORATORE = 5;

class Acconti2013 : public prova::PreparazioneVoci {};

TEST_F(Acconti2013, SecondiAccontiAlCentoPerCento) {
    prova::definizioneVoceNetto(801, "SECONDO ACCONTO IRPEF", "IRPAC2", "-");
    prova::bustaRegistrata(2013, COLLABORATORE, 10, 0, false, 801, "-10");
    std::string altri(LUNGHEZZA_RECORD, '\0'), scheda(LUNGHEZZA_RECORD, '\0');
    pds::setDec(altri.data(), a7::A7_IRPAC1_DOVUTO, dec("600"));
    pds::setDec(altri.data(), a7::A7_IRPAC2_DOVUTO, dec("400"));
    pds::setDec(altri.data(), s7::S7_IRPAC3_DOVUTO, dec("300"));
    pds::setDec(altri.data(), s7::S7_IRPAC4_DOVUTO, dec("200"));
    struct Caso {
        int anno, numero;
        const char *dichiarante, *coniuge;
    } casi[] = {{2013, 0, "400.10", "205.05"}, {2014, 0, "400", "200"}, {2013, 1, "0", "0"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.anno) + " " + std::to_string(c.numero));
        char* b = ctx_->busta;
        pds::setTesto(b, sb::SB_TIPO, "B");
        pds::setIntero(b, sb::SB_ANNO, c.anno);
        pds::setIntero(b, sb::SB_COLLABORATORE, COLLABORATORE);
        pds::setIntero(b, sb::SB_MESE, 11);
        pds::setTesto(b, sb::SB_GENERE, "B");
        pds::setIntero(b, sb::SB_NUMERO, c.numero);
        sbCaricaDati730Sub(ctx_.get(), altri.data(), scheda.data());
        EXPECT_EQ(ctx_->residui730[IRPAC2], dec(c.dichiarante));
        EXPECT_EQ(ctx_->residui730[IRPAC4], dec(c.coniuge));
    }
}

}  // namespace
}  // namespace kal::collab
