// The direct transfer of a worker from another company of the data root: the payslip of the
// transfer month in the company he came from, and what it already carries.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/testata/passaggio_diretto.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {


class PassaggioDiretto : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        radice_.cartellaDati("/usr/pag/0002");
        // Employee 12 of company 0001 came on 1 March 2024 from company 0002, where he was 30.
        // His March payslip there withheld the municipal surcharge and advance, not the regional
        // one, and carries the second of the other-data amounts.
        std::string altri(pds::abuste::tracciato.lunghezza, '\0');
        pds::setDec(altri.data(), pds::abuste::AB_IMPORTI_CONTATI, testing::dec("12.50"), 1);
        prova::passaggioDaAltraAzienda(altri, {420, 422});
        if (::testing::Test::HasFatalFailure()) return;
        prova::scriviDefinizioni({prova::definizione(420, "COMUN ", '-', 'M'),
                                  prova::definizione(421, "REGION", '-', 'M'),
                                  prova::definizione(422, "COMACC", '-', 'M')});
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    testing::RadiceTemporanea radice_;
};

TEST_F(PassaggioDiretto, CosaPortaLaBustaDellAltraAzienda) {
    testing::PromptScriptato prompt;  // nothing is told
    PassaggioDirettoEsito esito{};
    esito.cosaRaccogliere = RACCOGLI_ADDIZIONALI;
    EXPECT_EQ(fnBustaRapportoPassaggioDiretto(1, 2024, 12, 3, &esito), 0);
    EXPECT_EQ(esito.bustaTrovata, 1);
    EXPECT_EQ(esito.altraAzienda, 2);
    EXPECT_EQ(esito.conComunale, 1);
    EXPECT_EQ(esito.conRegionale, 0);
    EXPECT_EQ(esito.conAccontoComunale, 1);

    PassaggioDirettoEsito altri{};
    altri.cosaRaccogliere = RACCOGLI_ALTRI_DATI;
    fnBustaRapportoPassaggioDiretto(1, 2024, 12, 3, &altri);
    EXPECT_EQ(altri.altriDati[0], 0);
    EXPECT_EQ(altri.altriDati[1], 1);
    EXPECT_EQ(altri.conComunale, 0);

    // Another month, or a company without earlier employments, finds nothing; the words the
    // search owns are cleared.
    PassaggioDirettoEsito nulla{RACCOGLI_ADDIZIONALI, 7, 7, 7, 7, 7, {7, 7, 7, 7}, {7, 7, 7}};
    fnBustaRapportoPassaggioDiretto(1, 2024, 12, 4, &nulla);
    const PassaggioDirettoEsito vuoto{RACCOGLI_ADDIZIONALI, 0, 0, 0, 0, 0, {}, {}};
    EXPECT_EQ(std::memcmp(&nulla, &vuoto, sizeof nulla), 0);
    fnBustaRapportoPassaggioDiretto(3, 2024, 12, 3, &nulla);
    EXPECT_EQ(nulla.bustaTrovata, 0);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
