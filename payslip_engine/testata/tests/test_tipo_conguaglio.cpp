// The kind of year-end tax adjustment of a payslip: decided from the numeric sheet in modes 0 and
// 5, from the year's earlier adjustment payslips otherwise, kept once decided.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/testata/tipo_conguaglio.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;

// Checks how the adjustment kind is chosen and when it is blanked or kept. The fixture creates the
// employee archive under a temporary root, scheda stores a numeric sheet for a given year, and the
// tests set mode, tax year and previous kind in the context before calling the function and
// reading the kind back. Sheets must be stored before the call, because a missing one is an error
// in mode 0.
class TipoConguaglio : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_NUMERO, 12);
        pds::setIntero(a, dip::DIP_ANNO, 2024);
    }
    // The working folder is a setting outside the fixture, so it is cleared to keep later tests
    // from using this test's root.
    void TearDown() override { env::impostaCartellaCorrente(""); }
    // The employee's numeric sheet of `anno` with the given mark.
    void scheda(int anno, char segno) {
        std::vector<char> s(2048, '\0');
        pds::recordVuoto(pds::numerica::tracciato, s.data());
        *pds::posto(s.data(), pds::numerica::NU_CONGUAGLIO_SENZA_GIORNI) = segno;
        // Employee 12 has to match the number set in the master by SetUp, or the sheet would not
        // be found.
        ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(s.data(), anno, 12, 3, 0), 0);
    }
    char tipo() { return *pds::posto(ctx_.busta(), bu::BU_TIPO_CONGUAGLIO_FISCALE); }

    testing::RadiceTemporanea radice_{true};
    prova::Contesto ctx_;
};

TEST_F(TipoConguaglio, DecisoUnaVolta) {
    scheda(2024, 'S');
    scheda(2023, 'N');
    struct Caso {
        const char* nome;
        char conguaglio;
        int annoFiscale;
        int modo;
        char prima;
        char atteso;
    };
    // The sheet's mark is turned round. Mode 0 reads the tax year's own sheet, where 'S' gives
    // 'N'; mode 5 reads the year before, where 'N' gives 'S'. A kind already set stays, even where
    // the sheet would say otherwise, but it is blanked without an adjustment, in mode 2 and for
    // 2002.
    const Caso casi[] = {
        {"scheda dell'anno con S", 'C', 2024, 0, ' ', 'N'},
        {"scheda dell'anno prima", 'C', 2024, 5, ' ', 'S'},
        {"gia' deciso", 'C', 2024, 0, 'S', 'S'},
        {"senza conguaglio", ' ', 2024, 0, 'S', ' '},
        {"modo 2", 'C', 2024, 2, 'N', ' '},
        {"prima del 2003", 'C', 2002, 0, 'N', ' '},
        {"nessuna busta di conguaglio prima", 'C', 2024, 4, ' ', ' '},
    };
    // One payslip serves all the cases, so the four inputs are written again on each turn, above
    // all the previous kind.
    for (const Caso& c : casi) {
        ctx_->modoCalcolo = c.modo;
        *pds::posto(ctx_.busta(), bu::BU_CONGUAGLIO_FISCALE) = c.conguaglio;
        pds::setIntero(ctx_.busta(), bu::BU_ANNO_FISCALE, c.annoFiscale);
        *pds::posto(ctx_.busta(), bu::BU_TIPO_CONGUAGLIO_FISCALE) = c.prima;
        EXPECT_EQ(fnDeterminaFlagTipoConguaglio(ctx_.get(), ctx_.busta()), 0) << c.nome;
        EXPECT_EQ(tipo(), c.atteso) << c.nome;
    }
}

TEST_F(TipoConguaglio, SchedaMancante) {
    ctx_->modoCalcolo = 0;
    *pds::posto(ctx_.busta(), bu::BU_CONGUAGLIO_FISCALE) = 'C';
    pds::setIntero(ctx_.busta(), bu::BU_ANNO_FISCALE, 2024);
    // No sheet was stored: the call reports an error and the kind stays blank, so the caller
    // cannot take it as decided.
    EXPECT_NE(fnDeterminaFlagTipoConguaglio(ctx_.get(), ctx_.busta()), 0);
    EXPECT_EQ(tipo(), ' ');
}

}  // namespace
}  // namespace kal::payslip
