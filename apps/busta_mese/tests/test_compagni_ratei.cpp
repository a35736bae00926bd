// The companions of the sample clerk's stored March 2024 payslip brought in line after its
// accrual moved: the employer contributions of its cost record go to the recomputation, whose
// records are written back; without the recomputation nothing is written.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "apps/busta_mese/tests/supporto_front.hpp"
#include "payslip_engine/contesto/compagni_ratei.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/griglia_host.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace {

using namespace kal;
namespace rb = pds::rbuste;
namespace sb = pds::sbuste;
namespace lf = labor::files;
using core::Dec;

// What the recomputation was handed, and the amount it leaves in the SBuste data.
std::string totaleRicevuto;
int trentaRicevuto = 0;
void ricalcolaDiProva(const char*, int, const char*, char*, char*, char*, char* sbuste,
                      const char* totale, int trenta, int, payslip::CalcoloBustaContext*) {
    totaleRicevuto = Dec::carica(totale, 7).testo(2);
    trentaRicevuto = trenta;
    pds::setDec(sbuste, sb::SB_ALIQUOTA_TAGLIO_CUNEO, Dec::daIntero(7));
}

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
        salvata_ = serviziCompagniRatei().sbRicalcolaImportiCompagniBusta;
        totaleRicevuto.clear();
    }
    void TearDown() override {
        payslip::serviziCompagniRatei().sbRicalcolaImportiCompagniBusta = salvata_;
    }
    static payslip::ServiziCompagniRatei& serviziCompagniRatei() {
        return payslip::serviziCompagniRatei();
    }
    std::vector<char> leggi(int (*accesso)(const char*, char*, int, int), int modo) {
        std::vector<char> r(4096, '\0');
        EXPECT_EQ(accesso(busta_.data(), r.data(), modo, 1), 0);
        return r;
    }

    kal::testing::RadiceTemporanea radice_;
    std::string busta_;
    payslip::ContestoBustaPosseduto contesto_;
    decltype(payslip::ServiziCompagniRatei::sbRicalcolaImportiCompagniBusta) salvata_ = nullptr;
};

TEST_F(CompagniRatei, ContributiDatoreAllaRicalcoloERecordRiscritti) {
    // The cost record with the employer's INPS contributions of the month in two slots of
    // element 2 (each with its paired amount) and another element beside them.
    std::vector<char> rbuste = leggi(lf::fnLAVAccessoDatiArchivioRBusteW32, 1);
    // In place of the elements the survey of the final recalculation stored.
    for (int i = 0; i < rb::RB_CODICE_ELEMENTO.ripetizioni; ++i)
        pds::setIntero(rbuste.data(), rb::RB_CODICE_ELEMENTO, 0, i);
    const struct {
        int slot, elemento;
        const char *importo, *abbinato;
    } slot[] = {{3, 2, "482.50", "12.30"}, {4, 7, "99.00", "1.00"}, {9, 2, "30.11", "0"}};
    for (const auto& c : slot) {
        pds::setIntero(rbuste.data(), rb::RB_CODICE_ELEMENTO, c.elemento, c.slot);
        pds::setDec(rbuste.data(), rb::RB_IMPORTO_ELEMENTO, *Dec::daTesto(c.importo), c.slot);
        // The paired amount lies 154 bytes after the slot's: the third amount of the slot before.
        pds::setDec(rbuste.data(), rb::RB_IMPORTO_A3, *Dec::daTesto(c.abbinato), c.slot - 1);
    }
    ASSERT_EQ(lf::fnLAVAccessoDatiArchivioRBusteW32(busta_.data(), rbuste.data(), 3, 1), 0);
    // 482.50 + 12.30 + 30.11.
    const Dec atteso = *Dec::daTesto("524.91");

    serviziCompagniRatei().sbRicalcolaImportiCompagniBusta = ricalcolaDiProva;
    std::vector<char> altri(2048, '\0');
    EXPECT_EQ(
        payslip::fnAggiornaCompagniBustaDopoRatei(contesto_.get(), busta_.data(), altri.data()), 0);
    EXPECT_EQ(totaleRicevuto, atteso.testo(2));
    EXPECT_EQ(trentaRicevuto, 30);
    const std::vector<char> sbuste = leggi(lf::fnLAVAccessoDatiArchivioSBusteW32, 5);
    EXPECT_EQ(pds::dec(sbuste.data(), sb::SB_ALIQUOTA_TAGLIO_CUNEO).testo(2), "7.00");
}

TEST_F(CompagniRatei, SenzaRicalcoloNienteScritto) {
    const std::vector<char> prima = leggi(lf::fnLAVAccessoDatiArchivioSBusteW32, 5);
    serviziCompagniRatei().sbRicalcolaImportiCompagniBusta = nullptr;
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
