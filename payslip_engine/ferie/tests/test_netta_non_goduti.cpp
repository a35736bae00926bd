// The holidays and leave not taken paid out on a 2010 payslip, before the holiday ledger: the
// last paid-out rows pay their residue less what the payslip's other rows take, in their own
// unit (an employee of 8 hours a day, 40 a week).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/ferie/ferie_non_godute.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::payslip {
namespace {

namespace rcb = pds::riga_causale_busta;
using testing::dec;

struct Riga {
    const char* personalizzazione;
    char classe;
    char unita;
    const char* quantita;
    const char* residuo;  // of a paid-out row
};

class NettaNonGoduti : public ::testing::Test {
  protected:
    NettaNonGoduti() {
        pds::setIntero(ctx.busta(), pds::buste::BU_ANNO, 2010);
        pds::setDec(ctx->anagraficaDipendente, pds::dip::DIP_ORE_GIORNALIERE, dec("8"));
    }
    void righe(const std::vector<Riga>& v) {
        for (std::size_t i = 0; i < v.size(); ++i) {
            const int n = static_cast<int>(i);
            prova::riga(ctx.get(), n, 'C', 100 + n, v[i].personalizzazione);
            char* r = ctx->righeCausali[n];
            pds::setLettera(r, rcb::RCB_CLASSE_ASSENZA, v[i].classe);
            pds::setLettera(r, rcb::RCB_UNITA, v[i].unita);
            pds::setDec(r, rcb::RCB_ORE, dec(v[i].quantita));
            pds::setDec(r, rcb::RCB_LAVORO, dec(v[i].residuo), 0);
        }
    }
    std::string quantita(int n) { return pds::dec(ctx->righeCausali[n], rcb::RCB_ORE).testo(); }

    prova::Contesto ctx;
};

// NGOFEG, 10 days of residue: holidays of 16 hours (2 days) and of 1 day leave 7 days; NGOPER,
// 24 hours: a leave of 8 hours leaves 16. An earlier paid-out holiday row is not the one paid.
TEST_F(NettaNonGoduti, ResiduoMenoGoduti) {
    righe({{"NGOFEG", '6', 'G', "4", "6"},
           {"FERIE ", '6', 'H', "16", "0"},
           {"NGOFEG", '6', 'G', "10", "10"},
           {"FERPRE", '5', 'G', "1", "0"},
           {"PERMES", '8', 'H', "8", "0"},
           {"NGOPER", '8', 'H', "24", "24"},
           {"ORDIN ", '0', 'H', "168", "0"}});
    sbNettaCausaliGiorniNonGoduti(ctx.get());
    EXPECT_EQ(quantita(2), dec("7").testo());
    EXPECT_EQ(quantita(5), dec("16").testo());
    EXPECT_EQ(quantita(0), dec("4").testo());
    EXPECT_EQ(quantita(1), dec("16").testo());
    EXPECT_EQ(quantita(6), dec("168").testo());
}

// Holidays taken beyond the residue pay nothing out (never a negative row); with the ledger in
// force (2024) the rows are left as they are.
TEST_F(NettaNonGoduti, OltreIlResiduoEConLibro) {
    const struct {
        int anno;
        const char* pagati;
    } casi[] = {{2010, "0"}, {2024, "3"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.anno);
        pds::setIntero(ctx.busta(), pds::buste::BU_ANNO, c.anno);
        righe({{"NGOFEG", '6', 'G', "3", "3"}, {"FERIE ", '6', 'H', "40", "0"}});
        sbNettaCausaliGiorniNonGoduti(ctx.get());
        EXPECT_EQ(quantita(0), dec(c.pagati).testo());
    }
}

}  // namespace
}  // namespace kal::payslip
