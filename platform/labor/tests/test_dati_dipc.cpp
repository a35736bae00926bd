#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/file.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
namespace lf = labor::files;
namespace dc = pds::dipc;

// The employee's C data run past the first 2,048 bytes: the fund code at 2132 must survive the
// readers and writers of the short form.
class DatiDipc : public ::testing::Test {
  protected:
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/0001");
        ASSERT_GT(base::MCopy("/usr/pag/idx/dipc.*", "/usr/pag/0001"), 0);
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
    }

    kal::testing::RadiceTemporanea radice_{true};
};

TEST_F(DatiDipc, RecordInteroConModiEstesi) {
    std::vector<char> dati(lf::LUNGHEZZA_RECORD_DIPC, ' ');
    pds::setTesto(dati.data(), dc::DC_CODICE_FONDO, "18");
    pds::setTesto(dati.data(), dc::DC_SELETTORE_FSTA, "2");
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(dati.data(), 2022, 5,
                                                                 lf::MODO_SCRIVI_ESTESO, 0),
              0);
    std::vector<char> letto(lf::LUNGHEZZA_RECORD_DIPC, 'x');
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiExW32(
                  "/usr/pag/0001/dipc", letto.data(), 2022, 5, lf::MODO_LEGGI_ESTESO, 0),
              0);
    EXPECT_EQ(pds::testo(letto.data(), dc::DC_CODICE_FONDO), "18");
    EXPECT_EQ(pds::testo(letto.data(), dc::DC_SELETTORE_FSTA), "2");
    EXPECT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(letto.data(), 2021, 5,
                                                                 lf::MODO_LEGGI_ESTESO, 0),
              isam::ENOREC);
    EXPECT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiExW32(nullptr, letto.data(), 2022, 5,
                                                                   lf::MODO_LEGGI, 0),
              -1);
}

// A write of the first 2,048 bytes changes them and keeps what the record holds beyond.
TEST_F(DatiDipc, ScritturaCortaConservaLaCoda) {
    std::vector<char> dati(lf::LUNGHEZZA_RECORD_DIPC, ' ');
    pds::setTesto(dati.data(), dc::DC_CODICE_FONDO, "11");
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(dati.data(), 2022, 5,
                                                                 lf::MODO_SCRIVI_ESTESO, 0),
              0);
    std::vector<char> corto(lf::LUNGHEZZA_RECORD_DIPENDENTE, 0);
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(corto.data(), 2022, 5,
                                                                 lf::MODO_LEGGI, 0),
              0);
    pds::setTesto(corto.data(), dc::DC_SELETTORE_FSTA, "k");
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(corto.data(), 2022, 5,
                                                                 lf::MODO_SCRIVI, 0),
              0);
    std::vector<char> letto(lf::LUNGHEZZA_RECORD_DIPC, 0);
    ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(letto.data(), 2022, 5,
                                                                 lf::MODO_LEGGI_ESTESO, 0),
              0);
    EXPECT_EQ(pds::testo(letto.data(), dc::DC_SELETTORE_FSTA), "k");
    EXPECT_EQ(pds::testo(letto.data(), dc::DC_CODICE_FONDO), "11");
}

}  // namespace
