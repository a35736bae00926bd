// A storage failure armed by a test in its own process: from the armed point on every write
// fails as an input/output error counted among the process's storage failures, and once disarmed
// the archive takes writes again.

#include <gtest/gtest.h>

#include "archivio_prova.hpp"
#include "platform/isam/guasti_prova.hpp"
#include "platform/isam/isam.hpp"

namespace kal::isam {
namespace {

using prova::record;

TEST(GuastiInProcesso, DalPuntoArmatoOgniScritturaFallisceFinoAlDisarmo) {
    prova::CartellaProva cartella;
    const std::string a = cartella.percorso("armato");
    prova::costruisci(a);
    const int fd = isamoo(a.c_str(), 'u', 'm');
    ASSERT_GE(fd, 0) << get_iserrno();
    ASSERT_EQ(isamwa(fd, record("A").b), 0);
    if (!armaGuastiProva(1)) {
        isamcl(fd);
        GTEST_SKIP() << "build without injected storage faults";
    }
    const long prima = guastiArchivi();
    EXPECT_EQ(isamwa(fd, record("B").b), -1);
    EXPECT_EQ(isamwa(fd, record("C").b), -1);
    EXPECT_EQ(guastiArchivi() - prima, 2);
    disarmaGuastiProva();
    EXPECT_EQ(isamwa(fd, record("D").b), 0);
    EXPECT_EQ(guastiArchivi() - prima, 2);
    prova::Record r = record("");
    int n = 0;
    for (int rc = isamrf(fd, r.b, 0); rc == 0; rc = isamrn(fd, r.b, 0))
        ++n;
    EXPECT_EQ(n, 2);
    EXPECT_EQ(isamcl(fd), 0);
}

}  // namespace
}  // namespace kal::isam
