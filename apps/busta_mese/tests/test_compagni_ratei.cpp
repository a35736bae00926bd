// The companions of the sample clerk's stored March 2024 payslip brought in line after its
// accrual moved: the recomputation of the companion amounts is not built yet, so the refresh
// stops by its name and nothing is written.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "apps/busta_mese/tests/supporto_front.hpp"
#include "payslip_engine/contesto/compagni_ratei.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/griglia_host.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace {

using namespace kal;
namespace lf = labor::files;

class CompagniRatei : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice_.cartella() + "/campione"), 0);
        env::impostaCartellaCorrente(env::percorsoReale("/usr/pag/0001"));
        busta_ = app::prova::bustaMemorizzata(1, 3);
        ASSERT_FALSE(busta_.empty());
        contesto_ = payslip::fnNuovoContestoBusta();
        ASSERT_TRUE(contesto_);
        std::memset(contesto_.get(), 0, sizeof(payslip::CalcoloBustaContext));
        std::strcpy(contesto_->codiceDittaTesto, "   1");
    }
    std::vector<char> leggi(int (*accesso)(const char*, char*, int, int), int modo) {
        std::vector<char> r(4096, '\0');
        EXPECT_EQ(accesso(busta_.data(), r.data(), modo, 1), 0);
        return r;
    }

    kal::testing::RadiceTemporanea radice_;
    std::string busta_;
    payslip::ContestoBustaPosseduto contesto_;
};

TEST_F(CompagniRatei, SenzaRicalcoloNienteScritto) {
    const std::vector<char> prima = leggi(lf::fnLAVAccessoDatiArchivioSBusteW32, 5);
    std::vector<char> altri(2048, '\0');
    const app::prova::Esecuzione e = app::prova::eseguiCatturando([&] {
        return payslip::fnAggiornaCompagniBustaDopoRatei(contesto_.get(), busta_.data(),
                                                         altri.data());
    });
    EXPECT_EQ(e.esito, 1);
    EXPECT_NE(e.testo.find("sbRicalcolaImportiCompagniBusta"), std::string::npos) << e.testo;
    EXPECT_EQ(leggi(lf::fnLAVAccessoDatiArchivioSBusteW32, 5), prima);
}

}  // namespace
