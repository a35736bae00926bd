// The solidarity fund's settlement item 10452 in the pay-item computation: the settled totals and
// the item's rows of an earlier calculation go; only a payslip of the fund's item period goes on
// to settle the months, and the settlement payslip of codes 10018 and 10019 is left to the
// contribution step.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/archivi_lavoro.hpp"
#include "payslip_engine/bus_confs.hpp"
#include "payslip_engine/busta_alias.hpp"
#include "payslip_engine/fondo_solidarieta_voce.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace dt = pds::ditte;
namespace fs = pds::fonsol;
using base::GenereMessaggio;
using testing::dec;

constexpr int VOCE_10452 = 10452;

class VoceFondoSolidarieta : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(VOCE_10452, "      ", '-', 'M')});
        std::strcpy(ctx_->codiceDittaTesto, "   1");
        pds::setIntero(ctx_->recordDitta, dt::DT_DITTA, 1);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The company's fund `codice` with its item period and its settlement period.
    void fondo(int codice, int meseVoce, int meseRegolarizzazione) {
        isam::rilasciaArchivio(env::percorsoReale("/usr/pag/base/fonsol").c_str());
        testing::creaArchivio("fonsol", "/usr/pag/base/fonsol");
        pds::setIntero(ctx_->recordDitta, dt::DT_FONDO_SOLIDARIETA, codice);
        if (codice == 0) return;
        pds::Record f(fs::tracciato);
        f.setTesto(fs::FS_TIPO, "F");
        f.setIntero(fs::FS_CODICE, codice);
        f.setIntero(fs::FS_ANNO_VOCE, 2024);
        f.setIntero(fs::FS_MESE_VOCE, meseVoce);
        f.setIntero(fs::FS_ANNO_REGOLARIZZAZIONE, 2024);
        f.setIntero(fs::FS_MESE_REGOLARIZZAZIONE, meseRegolarizzazione);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/fonsol", f.immagine()), 0);
    }

    testing::RadiceTemporanea radice_{true};
    prova::Contesto ctx_;
};

// A March 2024 payslip with a 10452 row of an earlier calculation and settled totals.
TEST_F(VoceFondoSolidarieta, RigheETotaliDellaVoce) {
    struct Caso {
        const char* nome;
        int codice, meseVoce, meseRegolarizzazione;
        int test;    // the fund test: 0 lets the item be computed
        bool ferma;  // the payslip settles the months: stops with a message
    } casi[] = {
        {"nessun fondo", 0, 0, 0, 0, false},
        {"fondo 10020 di febbraio", 10020, 2, 2, 0, false},
        {"fondo 10020 di marzo", 10020, 3, 3, 0, true},
        {"fondo 10018 nel mese di regolarizzazione", 10018, 3, 3, 1, false},
        {"fondo 10018, regolarizzazione in aprile", 10018, 3, 4, 0, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        fondo(c.codice, c.meseVoce, c.meseRegolarizzazione);
        prova::riga(ctx_.get(), 0, 'C', VOCE_10452, "      ");
        pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO, dec("48.60"));
        pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO_DIPENDENTE, dec("16.20"));
        ASSERT_EQ(fnTestFondoSolidarietaBusta(ctx_->recordDitta, ctx_.busta()), c.test);
        if (c.test != 0) continue;
        testing::PromptScriptato prompt;
        if (c.ferma) prompt.atteso(GenereMessaggio::Errore, "sbScorriBusteCausale10452");
        sbCalcolaFondoSolidarietaBusta(ctx_.get(), ctx_->altriDatiBusta);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(codiceRiga(ctx_.get(), 0), 0);
        EXPECT_TRUE(pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO).zero());
        EXPECT_TRUE(pds::dec(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO_DIPENDENTE).zero());
    }
}

// Only the payslip's 'C' detail records go; its 'A' records of the months' bases stay.
TEST_F(VoceFondoSolidarieta, CancellaSoloIDettagliDellaVoce) {
    char percorso[LUNGHEZZA_PERCORSO] = {};
    ASSERT_GT(fnPathArchivioBusConfs(1, percorso), 0);
    testing::creaArchivio("busconfs", percorso);
    for (const char lettera : {'A', 'C', 'C'}) {
        std::vector<char> r(bus_confs::LUNGHEZZA, '\0');
        sbChiaveBusConfs(ctx_.busta(), lettera, r.data());
        pds::setIntero(r.data(), pds::busconfs::BF_PROGRESSIVO,
                       fnScorriRecordBusConfs(percorso, ctx_.busta(), lettera));
        ASSERT_EQ(fnScriviRecordBusConfs(percorso, r.data()), 0);
    }
    sbCancellaDettaglioCausale10452(1, nullptr, ctx_.busta());
    EXPECT_EQ(fnScorriRecordBusConfs(percorso, ctx_.busta(), 'C'), 1);
    EXPECT_EQ(fnScorriRecordBusConfs(percorso, ctx_.busta(), 'A'), 2);
}

}  // namespace
}  // namespace kal::payslip
