// The last steps of the calculation sequence: the formula row and the wage-supplement accrual
// after the absences, and whether a payslip of the employee's year carries a gross pay.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/ferie/maturazione_ferie_busta.hpp"
#include "payslip_engine/interfaccia/aggiorna_assenze.hpp"
#include "payslip_engine/interfaccia/sequenza_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/formule.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace rcb = pds::riga_causale_busta;

// The carried-in holiday reduction (4.00 hours) the accrual of the CIG periods starts from.
void riduzioneRiportata(CalcoloBustaContext* ctx) {
    ctx->feriePermessi.caricati = 1;
    testing::dec("4").salva(ctx->feriePermessi.riportati[0][saldo_ferie::RIDUZIONE], 7);
}

class AggiornaAssenze : public ::testing::Test {
  protected:
    void SetUp() override {
        // The formula rows take the payslip's 200.00 at 677 as their unit amount.
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        radice_.cartellaDati("/usr/pag/base");
        testing::creaArchivio("formule", "/usr/pag/base/formule");
        pds::Record campo(pds::formule::tracciato);
        pds::setTesto(campo.dati(), pds::formule::FO_CODICE, "B677");
        for (std::size_t i = 0; i < bu::tracciato.campi.size(); ++i)
            if (bu::tracciato.campi[i].nome == bu::BU_IMPONIBILE_PREVIDENZIALE.nome)
                pds::setIntero(campo.dati(), pds::formule::FO_NUMERO_CAMPO,
                               static_cast<long>(i) + 1);
        pds::setTesto(campo.dati(), pds::formule::FO_ARCHIVIO, "013");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/formule", campo.immagine()), 0);
        pds::Record covel = prova::definizione(6, "COVEL ");
        pds::setTesto(covel.dati(), pds::causa::CA_FORMULA, "B677");
        pds::Record trsin = prova::definizione(7, "TRSIN ");
        pds::setTesto(trsin.dati(), pds::causa::CA_FORMULA, "B677");
        prova::scriviDefinizioni({prova::definizione(5, ""), covel, trsin});
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE, testing::dec("200"));
        pds::setLettera(ctx_.busta(), bu::BU_FLAG_CALCOLO, 'S');
        prova::riga(ctx_.get(), 0, 'C', 5);
        prova::riga(ctx_.get(), 1, 'C', 6, "COVEL ");
        pds::setLettera(ctx_->righeCausali[1], rcb::RCB_TIPO_CALCOLO, 'P');
        pds::setDec(ctx_->righeCausali[1], rcb::RCB_PERCENTUALE, testing::dec("50"));
        prova::riga(ctx_.get(), 2, 'C', 7, "TRSIN ");
        pds::setLettera(ctx_->righeCausali[2], rcb::RCB_TIPO_CALCOLO, 'P');
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    int aggiorna(int righe, int modo) {
        return sbAggiornaAssenzeERicalcola(ctx_.get(), altri_.data(), nullptr, nullptr, righe, modo,
                                           0);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> altri_ = std::vector<char>(2048, '\0');
};

// Only the first formula row is valued, its total by its rate; the accrual of the CIG periods
// follows: with a CIG row and no contract table, the carried-in reduction is stored on the payslip.
TEST_F(AggiornaAssenze, PrimaRigaAFormulaEMaturazioneCig) {
    prova::riga(ctx_.get(), 3, 'C', 8, "CIGOR ");
    riduzioneRiportata(ctx_.get());
    ASSERT_EQ(aggiorna(40, 0), 0);
    EXPECT_EQ(testing::importo(ctx_->righeCausali[1], rcb::RCB_IMPORTO_UNITARIO), "200.00");
    EXPECT_EQ(testing::importo(ctx_->righeCausali[1], rcb::RCB_IMPORTO), "100.00");
    EXPECT_EQ(testing::importo(ctx_->righeCausali[2], rcb::RCB_IMPORTO_UNITARIO), "0.00");
    EXPECT_EQ(testing::importo(ctx_.busta(), bu::BU_RIDUZIONE_MATURAZIONE_FERIE), "4.00");
    // In mode 1 the walk stops a row earlier: with two rows the formula row is not reached.
    pds::setDec(ctx_->righeCausali[1], rcb::RCB_IMPORTO_UNITARIO, core::Dec{});
    ASSERT_EQ(aggiorna(2, 1), 0);
    EXPECT_EQ(testing::importo(ctx_->righeCausali[1], rcb::RCB_IMPORTO_UNITARIO), "0.00");
}

// A month without CIG rows has nothing to reduce: the payslip's reduction stays as it was and the
// calculation goes on.
TEST_F(AggiornaAssenze, SenzaRigheCigNessunaRiduzione) {
    riduzioneRiportata(ctx_.get());
    testing::PromptScriptato prompt;
    EXPECT_EQ(aggiorna(40, 0), 0);
    EXPECT_EQ(testing::importo(ctx_.busta(), bu::BU_RIDUZIONE_MATURAZIONE_FERIE), "0.00");
    EXPECT_TRUE(prompt.esaurito());
}

// A gross pay on any of the employee's payslips of the year; other employees and years do not
// count.
TEST(BustaConImponibile, LordoNellAnnoDelDipendente) {
    testing::RadiceTemporanea radice(true);
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    auto busta = [](int anno, int dipendente, int mese, const char* lordo) {
        pds::Record r(bu::tracciato);
        r.setTesto(bu::BU_TIPO, "B");
        r.setIntero(bu::BU_ANNO, anno);
        r.setIntero(bu::BU_DIPENDENTE, dipendente);
        r.setIntero(bu::BU_MESE, mese);
        r.setTesto(bu::BU_GENERE, "B");
        r.setDec(bu::BU_TOTALE_LORDO, testing::dec(lordo));
        return r;
    };
    for (const pds::Record& r :
         {busta(2024, 12, 1, "0"), busta(2024, 13, 2, "1500"), busta(2023, 12, 12, "1500")})
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", r.immagine()), 0);
    const pds::Record corrente = busta(2024, 12, 3, "0");
    EXPECT_EQ(fnEsisteBustaConCampo(corrente.dati(), bu::BU_TOTALE_LORDO), 0);
    ASSERT_EQ(
        testing::aggiungiRecord("/usr/pag/0001/buste", busta(2024, 12, 2, "980.5").immagine()), 0);
    EXPECT_EQ(fnEsisteBustaConCampo(corrente.dati(), bu::BU_TOTALE_LORDO), 1);
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
