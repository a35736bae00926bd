// The name of the next reclaim item of a CIG event type, by the reclaim items already on the
// payslip's rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/cig/recupero_eventi_cig.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"

namespace kal::payslip {
namespace {

TEST(NomeCausaleRecuperoCig, ContatoreDaiRigheGiaPresenti) {
    // The counter is the highest final character among the rows of the type's own prefix, read as
    // a hexadecimal digit, not the number of rows: "CIGOSC" and "CIGOS4" give 12, so the next is
    // 'D'. A blank final character counts as 0. After 'F' (15) no digit is left and the bare
    // prefix comes back; type 6 gets an empty name.
    const struct {
        int tipo;
        std::vector<std::string> righe;
        const char* nome;
        int contatore;
    } casi[] = {
        {1, {}, "CIGOR1", 0},
        {1, {"CIGOR1", "CIGOR2", "CIGST5"}, "CIGOR3", 2},
        {2, {"CIGOR1", "CIGST9"}, "CIGSTA", 9},
        {3, {"CIGOSC", "CIGOS4"}, "CIGOSD", 12},
        {5, {"CIGDE "}, "CIGDE1", 0},
        {1,
         {"CIGOR1", "CIGOR2", "CIGOR3", "CIGOR4", "CIGOR5", "CIGOR6", "CIGOR7", "CIGOR8", "CIGOR9",
          "CIGORA", "CIGORB", "CIGORC", "CIGORD", "CIGORE", "CIGORF"},
         "CIGOR",
         15},
        {6, {"CIGOR1"}, "", 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::Contesto ctx;
        int n = 0;
        for (const std::string& p : c.righe) {
            prova::riga(ctx.get(), n, 'C', 501 + n, p);
            ++n;
        }
        // Six characters and the terminator.
        char nome[7];
        // Starting from -1 proves that an expected 0 was written by the call.
        int contatore = -1;
        sbNomeCausaleRecuperoCig(ctx.get(), c.tipo, nome, &contatore);
        EXPECT_EQ(std::string(nome), c.nome);
        EXPECT_EQ(contatore, c.contatore);
    }
}

}  // namespace
}  // namespace kal::payslip
