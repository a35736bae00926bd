#include <gtest/gtest.h>

#include <filesystem>

#include "platform/descriptors/modelli.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::pds {
namespace {

TEST(Modelli, CartellaDellArea) {
    EXPECT_EQ(cartellaModelli("/d", "lav"), "/d/lav/idx");
    EXPECT_EQ(cartellaModelli("/d/", "pag/base"), "/d/pag/base/idx");
}

TEST(Modelli, GeneraArchiviCheSiAprono) {
    testing::RadiceTemporanea radice;
    ASSERT_EQ(generaModelli(radice.dati()), 0);
    int archivi = 0;
    for (const Tracciato* t : tracciati()) {
        if (t->area.empty() || t->area == "home") continue;
        const std::string percorso =
            cartellaModelli(radice.dati(), t->area) + "/" + std::string(t->nome);
        const int fd = isam::isamoo(percorso.c_str(), 'r', 'm');
        ASSERT_GE(fd, 0) << percorso;
        EXPECT_EQ(isam::GetRecSize(fd), t->lunghezza) << percorso;
        EXPECT_EQ(isam::get_numrecords(fd), 0) << percorso;
        isam::isamcl(fd);
        ++archivi;
    }
    EXPECT_GT(archivi, 20);
    // The pay items' work archive also in the collaborators' area, as long as the payroll's.
    const std::string collaboratori = cartellaModelli(radice.dati(), "sub") + "/buscausa";
    const int fd = isam::isamoo(collaboratori.c_str(), 'r', 'm');
    ASSERT_GE(fd, 0) << collaboratori;
    EXPECT_EQ(isam::GetRecSize(fd), trovaTracciato("buscausa")->lunghezza);
    isam::isamcl(fd);
    // Generating again replaces the templates.
    EXPECT_EQ(generaModelli(radice.dati()), 0);
}

TEST(Modelli, LayoutSenzaAreaNonHaModello) {
    testing::RadiceTemporanea radice;
    EXPECT_EQ(generaModello(radice.dati(), *trovaTracciato("tele_rv_voce")), -1);
    EXPECT_EQ(generaModello(radice.dati(), *trovaTracciato("lav_tmp")), -1);
}

}  // namespace
}  // namespace kal::pds
