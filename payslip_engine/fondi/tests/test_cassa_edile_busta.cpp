// The Cassa Edile set-up of a new payslip: the worker's fund data copied into the payslip, the
// host's table window only for a construction contract, the window refused, and the calls of the
// calculation programme that never ask.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "payslip_engine/fondi/cassa_edile_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace tc = pds::tabco;

constexpr int CONTRATTO_EDILE = 7;
constexpr int CONTRATTO_COMMERCIO = 8;

pds::Record contratto(int codice, char tipoPaga) {
    pds::Record r(tc::tracciato);
    pds::setLettera(r.dati(), tc::TC_TIPO, '1');
    pds::setIntero(r.dati(), tc::TC_CONTRATTO_NUMERO, codice);
    pds::setLettera(r.dati(), tc::TC_LIVELLO, ' ');
    pds::setLettera(r.dati(), tc::TC_TIPO_MINIMALE, tipoPaga);
    return r;
}

class CassaEdileBusta : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco",
                                          contratto(CONTRATTO_EDILE, '3').immagine()),
                  0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco",
                                          contratto(CONTRATTO_COMMERCIO, '1').immagine()),
                  0);
        pds::recordVuoto(pds::abuste::tracciato, altri_.data());
        ctx_->recordRBuste = rbuste_.data();
        ctx_->datiBusteCE = bustece_.data();
        std::memcpy(ctx_->codiceDittaTesto, "   1", 5);
        std::memcpy(ctx_->codiceProgramma, "pagbus02", 9);
        char* a = ctx_->anagraficaDipendente;
        pds::setIntero(a, dip::DIP_TABELLA_CASSA_EDILE, 21);  // the worker's own fund table
        pds::setIntero(a, dip::DIP_POSIZIONE_INPS, 3);
        pds::setIntero(a, dip::DIP_REGIONE_RESIDENZA, 4);
        pds::setLettera(a, dip::DIP_LIVELLO, ' ');
        std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, "O2", 2);
    }
    void contrattoDipendente(int codice) {
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_CONTRATTO, codice);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> altri_ = std::vector<char>(3000, 0);
    std::vector<char> rbuste_ = std::vector<char>(3000, 0);
    std::vector<char> bustece_ = std::vector<char>(3000, 0);
};

TEST_F(CassaEdileBusta, FuoriDalContrattoEdileNessunaFinestra) {
    contrattoDipendente(CONTRATTO_COMMERCIO);
    // No host is bound: a call would answer -1 and the set-up would refuse the payslip.
    EXPECT_EQ(fnImpostaCassaEdileBusta(ctx_.get(), altri_.data()), 0);
    const char* b = ctx_.busta();
    EXPECT_EQ(pds::intero(b, bu::BU_CODICE_CASSA_EDILE), 21);
    EXPECT_EQ(pds::intero(b, bu::BU_POSIZIONE_INPS), 3);
    EXPECT_EQ(pds::intero(b, bu::BU_REGIONE), 4);
    EXPECT_EQ(pds::lettera(b, bu::BU_MODO_CASSA_EDILE), '3');
    EXPECT_EQ(pds::lettera(b, bu::BU_DOMANDA_CASSA_EDILE), ' ');
}

TEST_F(CassaEdileBusta, ContrattoEdileChiedeLaFinestraOSiFermaSenzaRisposta) {
    const struct {
        int contratto;
        const char* qualifica;
        const char* programma;
        int esito;
    } casi[] = {
        {CONTRATTO_EDILE, "O2", "pagbus02", 1},  // the window is asked; no answer refuses
        {CONTRATTO_EDILE, "I2", "pagbus02", 0},  // clerks are out of the fund
        {CONTRATTO_EDILE, "D2", "pagbus02", 0},  // and managers too
        {CONTRATTO_EDILE, "O2", "pagcalbu", 0},  // the calculation programme never asks
    };
    for (const auto& c : casi) {
        contrattoDipendente(c.contratto);
        std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, c.qualifica, 2);
        std::memcpy(ctx_->codiceProgramma, c.programma, 9);
        EXPECT_EQ(fnImpostaCassaEdileBusta(ctx_.get(), altri_.data()), c.esito)
            << c.qualifica << " " << c.programma;
    }
}

// A company that shows the window to workers without a table of their own: outside the
// construction contract the payslip still goes to the window, with no table chosen.
TEST_F(CassaEdileBusta, DittaCheMostraLaFinestraAChiNonHaTabella) {
    contrattoDipendente(CONTRATTO_COMMERCIO);
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_TABELLA_CASSA_EDILE, 0);
    EXPECT_EQ(fnCassaEdileDittaSenzaTabellaDipendente(ctx_.get(), 0, ctx_->anagraficaDipendente,
                                                      ctx_->recordDitta),
              0);
    pds::setIntero(ctx_->recordDitta, dt::DT_CENTRI_DI_COSTO, 1);
    pds::setLettera(ctx_->recordDitta, dt::DT_CASSA_EDILE_SENZA_TABELLA, 'X');
    EXPECT_EQ(fnCassaEdileDittaSenzaTabellaDipendente(ctx_.get(), 0, ctx_->anagraficaDipendente,
                                                      ctx_->recordDitta),
              1);
    EXPECT_EQ(fnCassaEdileDittaSenzaTabellaDipendente(ctx_.get(), 1, ctx_->anagraficaDipendente,
                                                      ctx_->recordDitta),
              0);
    // The window is asked (no host: refused), and the table the host left at "to be chosen" is
    // none again.
    EXPECT_EQ(fnImpostaCassaEdileBusta(ctx_.get(), altri_.data()), 1);
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_CODICE_CASSA_EDILE), 0);
    EXPECT_EQ(pds::intero(ctx_->anagraficaDipendente, dip::DIP_TABELLA_CASSA_EDILE), 0);
}

}  // namespace
}  // namespace kal::payslip
