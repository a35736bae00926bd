// The recalculations the desk asks for after a change to the sample clerk's stored March 2024
// payslip (gross 2,150.00, net 1,792.12): computed again in full over unchanged figures they give
// the same payslip back; a complete recalculation that stops half-way leaves the host's payslip
// and grid as they came, with no final recalculation.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "apps/busta_mese/busta_mese.hpp"
#include "apps/busta_mese/tests/supporto_front.hpp"
#include "payslip_engine/KalPayslipEngine.hpp"
#include "payslip_engine/contesto_busta.hpp"
#include "payslip_engine/ricalcoli_dopo_modifica.hpp"
#include "payslip_engine/tracciato_host_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/ambiente_host.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/svc5.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace {

using namespace kal;
namespace bh = pds::busta_host;
namespace bu = pds::buste;
namespace host = payslip::host;

// What the recalculations did, in order.
std::vector<std::string> passi;

// A complete recalculation that zeroes the net and the first row's amount, then stops.
int completoFermo(payslip::CalcoloBustaContext* ctx, char*, char*, char*, int) {
    passi.emplace_back("completo");
    pds::setDec(ctx->recordBusta, bu::BU_NETTO_EURO, core::Dec{});
    pds::setDec(ctx->righeCausali[0], pds::riga_causale_busta::RCB_IMPORTO, core::Dec{});
    return 1;
}
int finale(payslip::CalcoloBustaContext*, char*, int) {
    passi.emplace_back("finale");
    return 0;
}

class RicalcoliDopoModificaHost : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice_.cartella() + "/campione"), 0);
        env::impostaCartellaCorrente(env::percorsoReale("/usr/pag/0001"));
        salvati_ = payslip::serviziRicalcoliDopoModifica();
        std::memset(righe_.get(), 0, sizeof(payslip::TabellaRigheCausali));
        handle_ = core::registraHandle(righe_.get());
        payslip::scriviParola(ambiente_.data(), pds::ambiente_host::AH_TABELLA_RIGHE,
                              static_cast<int32_t>(handle_));
        ASSERT_TRUE(
            app::caricaBustaMemorizzataMese(app::RichiestaBusta{1, 1, 2024, 3}, record_.data()));
        passi.clear();
    }
    void TearDown() override {
        payslip::serviziRicalcoliDopoModifica() = salvati_;
        core::rilasciaHandle(handle_);
        env::impostaCartellaCorrente("");
    }
    // Runs the exported operation as the desk calls it; the engine's lines are captured.
    app::prova::Esecuzione esegui(const char* nome) {
        auto* operazione =
            reinterpret_cast<void (*)(void**, char*)>(payslip::trovaEsportazione(nome));
        EXPECT_NE(operazione, nullptr) << nome;
        return app::prova::eseguiCatturando([&] {
            // In web mode the engine takes the pointer as the grid itself.
            void* puntatore = env::KalGetEnv32("KALWEBMODE") == "KALWEBMODE"
                                  ? static_cast<void*>(righe_.get())
                                  : static_cast<void*>(ambiente_.data());
            if (operazione != nullptr) operazione(&puntatore, record_.data());
            return 0;
        });
    }
    std::string netto() const {
        return pds::dec(pds::posto(record_.data(), bh::BH_SLOT_BUSTA), bu::BU_NETTO_EURO).testo(2);
    }

    kal::testing::RadiceTemporanea radice_;
    payslip::ServiziRicalcoliDopoModifica salvati_;
    std::unique_ptr<payslip::TabellaRigheCausali> righe_ =
        std::make_unique<payslip::TabellaRigheCausali>();
    uint32_t handle_ = 0;
    std::vector<char> ambiente_ =
        std::vector<char>(payslip::ambiente_host::DIMENSIONE_MINIMA, '\0');
    std::vector<char> record_ = std::vector<char>(host::DIMENSIONE, '\0');
};

TEST_F(RicalcoliDopoModificaHost, SenzaCambiamentiLaBustaRicalcolataResta) {
    ASSERT_EQ(netto(), "1792.12");
    const app::prova::Esecuzione e = esegui("sbCalcolaImportiCalcMan");
    EXPECT_EQ(netto(), "1792.12") << e.testo;
    const char* busta = pds::posto(record_.data(), bh::BH_SLOT_BUSTA);
    EXPECT_EQ(pds::dec(busta, bu::BU_TOTALE_LORDO).testo(2), "2150.00") << e.testo;
    EXPECT_EQ(pds::dec(busta, bu::BU_IMPONIBILE_IRPEF).testo(2), "2081.41") << e.testo;
}

// The clerk has no family allowance of earlier months: recomputed after their change, the payslip
// comes back as it was, with no arrears among its totals.
TEST_F(RicalcoliDopoModificaHost, SenzaArretratiAnfLaBustaResta) {
    const app::prova::Esecuzione e = esegui("_sbRicalcolaDopoModificaANFPeriodiPrecW32@8");
    EXPECT_EQ(e.testo.find("interrotto"), std::string::npos) << e.testo;
    EXPECT_EQ(netto(), "1792.12") << e.testo;
    const char* sbuste =
        pds::posto(host::archivi(record_.data()), pds::busta_host_archivi::BHA_SBUSTE);
    EXPECT_EQ(pds::dec(sbuste, pds::sbuste::SB_TOTALE_TIPO_2).testo(2), "0.00");
    EXPECT_EQ(pds::dec(sbuste, pds::sbuste::SB_TOTALE_TIPO_1).testo(2), "0.00");
}

// The payslip computed again in full carries the release of the program that computed it: an
// update of the program since the payslip was made stamps the update's release.
TEST_F(RicalcoliDopoModificaHost, IlRicalcoloCompletoPortaLaReleaseInstallata) {
    const char* busta = pds::posto(record_.data(), bh::BH_SLOT_BUSTA);
    ASSERT_EQ(labor::svc5::PAG_fnReleaseBusta_ToLongW32(busta), 14310);
    std::ofstream(env::radiceProgrammi() + "/pag.mew") << "14.32.1\n";
    const app::prova::Esecuzione e = esegui("sbCalcolaImportiCalcMan");
    EXPECT_EQ(e.testo.find("interrotto"), std::string::npos) << e.testo;
    EXPECT_EQ(labor::svc5::PAG_fnReleaseBusta_ToLongW32(busta), 14321) << e.testo;
    EXPECT_EQ(netto(), "1792.12");
}

TEST_F(RicalcoliDopoModificaHost, UnRicalcoloFermatoLasciaBustaEGrigliaComeErano) {
    payslip::serviziRicalcoliDopoModifica().sbRicalcoloCompletoBusta = completoFermo;
    payslip::serviziRicalcoliDopoModifica().sbRicalcoloFinaleBusta = finale;
    for (const char* nome : {"sbCalcolaImportiCalcMan", "sbRicalcolaDopoModificaOreQuotaTFRcINPS",
                             "_sbRicalcolaDopoModificaDetrazioniW32@8",
                             "_sbRicalcolaDopoModificaRestituzCongedoParentaleW32@8",
                             "_sbRicalcolaDopoModificaANFPeriodiPrecW32@8"}) {
        SCOPED_TRACE(nome);
        // The grid as the desk shows it: the payslip's rows.
        std::memset(righe_.get(), 0x41, sizeof(payslip::TabellaRigheCausali));
        const std::vector<char> prima = record_;
        const std::string grigliaPrima(reinterpret_cast<const char*>(righe_.get()),
                                       sizeof(payslip::TabellaRigheCausali));
        passi.clear();
        const app::prova::Esecuzione e = esegui(nome);
        EXPECT_EQ(passi, std::vector<std::string>{"completo"}) << e.testo;
        EXPECT_TRUE(record_ == prima) << e.testo;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(righe_.get()),
                              sizeof(payslip::TabellaRigheCausali)),
                  grigliaPrima);
        EXPECT_EQ(netto(), "1792.12");
    }
}

}  // namespace
