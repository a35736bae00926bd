// The relief check before the INPS contribution: a relief whose rate comes from the sector table
// warns, once per context, when the qualification's sector and band have no element in force at
// the pay date; reliefs with a rate of their own, or of the employee, never warn.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contributi/verifica_sgravio.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

constexpr const char* ARCHIVIO_SGRAVI = "/usr/pag/base/sgravi";
constexpr const char* ARCHIVIO_IDSETT = "/usr/pag/base/idsett";

class VerificaSgravio : public ::testing::Test {
  protected:
    VerificaSgravio() {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("sgravi", ARCHIVIO_SGRAVI);
        testing::creaArchivio("idsett", ARCHIVIO_IDSETT);
        // Relief 7 takes its rate from the sector table, relief 8 has a fixed 25 %.
        for (const auto& [chiave, fissa, tabella] :
             {std::tuple{7, "0", "1"}, std::tuple{8, "25", "0"}})
            EXPECT_EQ(testing::aggiungiRecord(ARCHIVIO_SGRAVI,
                                              testing::CostruttoreRecord("sgravi")
                                                  .testo("SG_TIPO", "A")
                                                  .intero("SG_CHIAVE", chiave)
                                                  .testo("SG_DESCRIZIONE", " APPRENDISTI ")
                                                  .decimale("SG_ALIQUOTA", fissa)
                                                  .decimale("SG_ALIQUOTA_CALCOLATA", tabella)
                                                  .dati()),
                      0);
        // Sector 40 band 2 is in force from 1 January 2016, band 3 only from 2025.
        for (const auto& [fascia, anno] : {std::pair{2, 2016}, std::pair{3, 2025}})
            EXPECT_EQ(
                testing::aggiungiRecord(ARCHIVIO_IDSETT, testing::CostruttoreRecord("idsett")
                                                             .testo("IS_TIPO", "D")
                                                             .intero("IS_SETTORE", 40)
                                                             .intero("IS_FASCIA", fascia)
                                                             .intero("IS_ELEMENTO", 1)
                                                             .data("IS_DECORRENZA", anno, 1, 1)
                                                             .dati()),
                0);
        pds::setData(ctx_.busta(), pds::buste::BU_DATA, core::numeroGiorno(2024, 3, 31));
    }
    void dipendente(int sgravio, int settore, int fascia, const char* aliquotaPropria = "0") {
        pds::setIntero(ctx_->anagraficaDipendente, pds::dip::DIP_CODICE_SGRAVIO, sgravio);
        pds::setDec(ctx_->anagraficaDipendente, pds::dip::DIP_ALIQUOTA_SGRAVIO,
                    testing::dec(aliquotaPropria));
        pds::setIntero(ctx_->datiNuovoConguaglio, pds::abuste::AB_SETTORE, settore);
        pds::setIntero(ctx_->datiNuovoConguaglio, pds::abuste::AB_FASCIA, fascia);
        ctx_->contributiInps.avvisoSgravio = 0;
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(VerificaSgravio, AvvisaQuandoLaTabellaDiSettoreNonHaDecorrenza) {
    struct Caso {
        int sgravio, settore, fascia;
        const char* aliquotaPropria;
        bool avviso;
    } casi[] = {
        {7, 40, 2, "0", false},   // element in force since 2016
        {7, 40, 3, "0", true},    // the band's only element starts in 2025
        {7, 0, 0, "0", true},     // no sector table on the qualification
        {7, 40, 3, "10", false},  // the employee's own rate
        {8, 40, 3, "0", false},   // the relief's fixed rate
        {9, 40, 3, "0", false},   // no such relief
        {0, 40, 3, "0", false},   // no relief
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.sgravio) + "/" + std::to_string(c.fascia));
        dipendente(c.sgravio, c.settore, c.fascia, c.aliquotaPropria);
        testing::PromptScriptato prompt;
        if (c.avviso)
            prompt.atteso(base::GenereMessaggio::Avviso,
                          "Non \xe8 stato calcolato lo sgravio APPRENDISTI agganciato");
        sbVerificaSgravioDipendente(ctx_.get());
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(prompt.mostrati().size(), c.avviso ? 1u : 0u);
        EXPECT_EQ(ctx_->contributiInps.avvisoSgravio, c.avviso ? 1 : 0);
    }
}

// However often the payslip is computed in one context, the warning appears once.
TEST_F(VerificaSgravio, UnaVoltaPerContesto) {
    dipendente(7, 40, 3);
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso, "sgravio APPRENDISTI");
    for (int volta = 0; volta < 3; ++volta)
        sbVerificaSgravioDipendente(ctx_.get());
    EXPECT_EQ(prompt.mostrati().size(), 1u);
}

}  // namespace
}  // namespace kal::payslip
