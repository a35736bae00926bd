// The computation lock of a company and its run marker.

#include "platform/isam/blocco_azienda.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/env/ambiente.hpp"

namespace kal::isam {
namespace {

namespace fs = std::filesystem;
using Esito = BloccoAzienda::Esito;

class BloccoAziendaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char modello[] = "/tmp/kal_blocco_XXXXXX";
        dati_ = mkdtemp(modello);
        fs::create_directories(dati_ + "/lav/0001");
        env::impostaImpostazione("PathARC", dati_);
    }
    void TearDown() override {
        env::ricaricaImpostazioni();
        fs::remove_all(dati_);
    }
    std::string dati_;
};

TEST_F(BloccoAziendaTest, UnCalcoloAllaVoltaELettoriInsieme) {
    {
        const BloccoAzienda calcolo(1, true);
        ASSERT_EQ(calcolo.esito(), Esito::Preso);
        EXPECT_EQ(BloccoAzienda(1, true).esito(), Esito::Occupato);
        EXPECT_EQ(BloccoAzienda(1, false).esito(), Esito::Occupato);
    }
    {
        const BloccoAzienda lettore(1, false);
        ASSERT_EQ(lettore.esito(), Esito::Preso);
        EXPECT_EQ(BloccoAzienda(1, false).esito(), Esito::Preso);
        EXPECT_EQ(BloccoAzienda(1, true).esito(), Esito::Occupato);
    }
    EXPECT_EQ(BloccoAzienda(1, true).esito(), Esito::Preso) << "the lock ends with its holder";
    EXPECT_EQ(BloccoAzienda(2, true).esito(), Esito::SenzaCartella);
}

TEST_F(BloccoAziendaTest, LaMarcaRestaFinoAlCalcoloCompleto) {
    EXPECT_FALSE(calcoloIncompleto(1));
    EXPECT_EQ(marcaCalcoloIncompleto(1), "");
    ASSERT_TRUE(scriviMarcaCalcoloIncompleto(1, 2024, 3));
    EXPECT_TRUE(calcoloIncompleto(1));
    EXPECT_EQ(marcaCalcoloIncompleto(1), "2024/03");
    EXPECT_TRUE(cancellaMarcaCalcoloIncompleto(1));
    EXPECT_FALSE(calcoloIncompleto(1));
    EXPECT_TRUE(cancellaMarcaCalcoloIncompleto(1)) << "no marker is not a failure";
    EXPECT_FALSE(scriviMarcaCalcoloIncompleto(2, 2024, 3)) << "no folder, no marker";
}

}  // namespace
}  // namespace kal::isam
