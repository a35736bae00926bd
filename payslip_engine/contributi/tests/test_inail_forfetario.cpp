// The flat INAIL item: its two amounts on the main base payslip, nothing without the switch or on
// another payslip, nothing past the last row.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/inail_forfetario.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace f = prova::rcb;
namespace bu = pds::buste;
namespace df = pds::dipf;
using testing::dec;

class InailForfetario : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(1, "PAGBAS", '+', 'M'),
                                  prova::definizione(900, "INAILG", '+', 'M')});
        char* m = ctx_->anagraficaDipendente;
        pds::recordVuoto(pds::dip::tracciato, m);
        pds::setIntero(m, pds::dip::DIP_NUMERO, 12);
        pds::setIntero(m, pds::dip::DIP_ANNO, 2024);
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    void datiF(char attiva, char ridotto) {
        testing::creaArchivio("dipf", "/usr/pag/0001/dipf");
        pds::Record d(df::tracciato);
        d.setTesto(df::DF_TIPO, "A");
        d.setIntero(df::DF_NUMERO, 12);
        d.setIntero(df::DF_ANNO, 2024);
        pds::setLettera(d.dati(), df::DF_INAILG, attiva);
        pds::setLettera(d.dati(), df::DF_INAILG_RIDOTTO, ridotto);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipf", d.immagine()), 0);
    }
    testing::RadiceTemporanea radice_;
    testing::PromptScriptato prompt_;
    prova::Contesto ctx_;
};

TEST_F(InailForfetario, ImportoSecondoIDatiF) {
    struct Caso {
        char attiva, ridotto, genere;
        int numero;
        const char* atteso;  // "" no row
    } casi[] = {{'S', 'S', 'B', 0, "6.00"},
                {'S', 'N', 'B', 0, "11.88"},
                {'N', 'S', 'B', 0, ""},
                {'S', 'S', 'A', 0, ""},
                {'S', 'S', 'B', 1, ""}};
    for (const Caso& c : casi) {
        datiF(c.attiva, c.ridotto);
        for (int n = 0; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
        pds::setLettera(ctx_.busta(), bu::BU_GENERE, c.genere);
        pds::setIntero(ctx_.busta(), bu::BU_NUMERO, c.numero);
        sbImpostaCausaleINAILG(ctx_.get(), ctx_.busta(), ctx_->anagraficaDipendente, nullptr);
        const std::string voce = std::string(1, c.attiva) + c.ridotto + c.genere;
        if (*c.atteso == '\0') {
            EXPECT_EQ(codiceRiga(ctx_.get(), 1), 0) << voce;
        } else {
            ASSERT_EQ(codiceRiga(ctx_.get(), 1), 900) << voce;
            EXPECT_EQ(pds::dec(ctx_->righeCausali[1], f::RCB_IMPORTO_UNITARIO), dec(c.atteso))
                << voce;
            EXPECT_EQ(pds::lettera(ctx_->righeCausali[1], f::RCB_BLOCCATA), 1) << voce;
        }
    }
}

TEST_F(InailForfetario, GrigliaPienaNienteInserito) {
    datiF('S', 'S');
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
        prova::riga(ctx_.get(), n, 'T', 1, "PAGBAS");
    const std::string prima(&ctx_->righeCausali[0][0], sizeof ctx_->righeCausali);
    sbImpostaCausaleINAILG(ctx_.get(), ctx_.busta(), ctx_->anagraficaDipendente, nullptr);
    EXPECT_EQ(std::string(&ctx_->righeCausali[0][0], sizeof ctx_->righeCausali), prima);
}

}  // namespace
}  // namespace kal::payslip
