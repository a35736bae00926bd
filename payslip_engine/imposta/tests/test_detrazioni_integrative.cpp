// The 2019 supplementary deductions: March pays them, April and May only when no earlier base
// payslip of the spring carried them, and only the main base payslip takes their rows.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/detrazioni_integrative.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace da = pds::dipa;
namespace f = prova::rcb;
using testing::dec;

// Both tests start from a 2019 payslip with the contribution reduction set to 'S' and empty
// archives, so at first no stored payslip can block a deduction. One test asks only whether a
// month pays an item; the other runs the step that writes the rows and reads them back.
class DetrazioniIntegrative : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        // Stored payslips hold item codes while the calls use names, so these definitions tie 50
        // to DEINTA and 51 to DEINTC. The codes passed to bustaConVoce must match them.
        prova::scriviDefinizioni({prova::definizione(1, "PAGBAS", '+', 'M'),
                                  prova::definizione(50, "DEINTA", '+', 'M'),
                                  prova::definizione(51, "DEINTC", '+', 'M')});
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2019);
        pds::setLettera(supplementari_, da::DA_RIDUZIONE_CONTRIBUTI, 'S');
        valoriModulo().flagValuta = 1;
    }
    void TearDown() override {
        // The module values and the current folder outlive the fixture object, so both are reset
        // here to keep them from leaking into later tests.
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // A stored base payslip of 2019 carrying the item `codice`.
    void bustaConVoce(int mese, int codice) {
        std::string b(2048, '\0');
        pds::setLettera(b.data(), bu::BU_TIPO, 'B');
        pds::setIntero(b.data(), bu::BU_ANNO, 2019);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, 12);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        pds::setLettera(b.data(), bu::BU_GENERE, 'B');
        // A failed ASSERT leaves only this helper, not the calling test, which would go on without
        // the stored payslip.
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        // The items record repeats the year, employee, month and kind of the payslip record above.
        std::string v(2048, '\0');
        pds::setLettera(v.data(), cb::CB_TIPO, 'C');
        pds::setIntero(v.data(), cb::CB_ANNO, 2019);
        pds::setIntero(v.data(), cb::CB_DIPENDENTE, 12);
        pds::setIntero(v.data(), cb::CB_MESE, mese);
        pds::setLettera(v.data(), cb::CB_GENERE, 'B');
        // Code 1 fills the first slot and the tested code the second, so a lookup that read only
        // the first slot would miss it.
        pds::setIntero(v.data(), cb::CB_CODICE, 1, 0);
        pds::setIntero(v.data(), cb::CB_CODICE, codice, 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", v), 0);
    }
    // Changes only the month of the shared payslip; the year and the reduction flag stay as the
    // test last set them. The answer is 1 when the month pays the item, 0 otherwise.
    int mesePagamento(int mese, const char* voce) {
        pds::setIntero(ctx_.busta(), bu::BU_MESE, mese);
        return fnIsMesePagamentoCausale2019(supplementari_, ctx_.busta(), voce);
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    char supplementari_[2048] = {};
};

// The steps depend on their order, because stored payslips accumulate: April still pays DEINTA
// after March stored code 51, and May stops only once April has stored code 50.
TEST_F(DetrazioniIntegrative, IlMeseDiPagamentoSecondoLeBusteDellaPrimavera) {
    EXPECT_EQ(mesePagamento(3, "DEINTA"), 1);
    EXPECT_EQ(mesePagamento(4, "DEINTA"), 1);
    EXPECT_EQ(mesePagamento(6, "DEINTA"), 0);
    bustaConVoce(3, 51);  // March paid DEINTC only
    EXPECT_EQ(mesePagamento(4, "DEINTA"), 1);
    EXPECT_EQ(mesePagamento(4, "DEINTC"), 0);
    bustaConVoce(4, 50);  // April paid DEINTA: May no longer does
    EXPECT_EQ(mesePagamento(5, "DEINTA"), 0);
    EXPECT_EQ(mesePagamento(4, "DEINTA"), 1);  // April looks at March only
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2020);
    EXPECT_EQ(mesePagamento(3, "DEINTA"), 0);
    // The year goes back to 2019 so that the flag 'N' alone explains the next 0.
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2019);
    pds::setLettera(supplementari_, da::DA_RIDUZIONE_CONTRIBUTI, 'N');
    EXPECT_EQ(mesePagamento(3, "DEINTA"), 0);
}

TEST_F(DetrazioniIntegrative, LeRigheDellaBustaBasePrincipale) {
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 3);
    prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    const char* importi[] = {"10", "20", "30", "0", "0", "5.5"};
    // The six parts add up to 65.50 (10 + 20 + 30 + 0 + 0 + 5.5), deliberately different from the
    // single DEINTA amount of 99, so the result shows which source was used.
    for (int i = 0; i < 6; ++i)
        pds::setDec(supplementari_, da::DA_DETRAZIONI_RIPARTITE, dec(importi[i]), i);
    pds::setDec(supplementari_, da::DA_DEINTA, dec("99"));
    pds::setDec(supplementari_, da::DA_DEINTC, dec("12.34"));
    char* a = ctx_->anagraficaDipendente;

    struct Caso {
        const char* nome;
        int ripartite;
        char genere;
        int numero;
        const char* deinta;  // null: no row
        const char* deintc;
    };
    const Caso casi[] = {
        {"sei importi ripartiti", 1, 'B', 0, "65.50", "12.34"},
        {"importo unico", 0, 'B', 0, "99.00", "12.34"},
        {"busta aggiuntiva", 0, 'A', 0, nullptr, nullptr},
        {"seconda busta del mese", 0, 'B', 1, nullptr, nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Clearing starts at 1 to keep the PAGBAS row. Rows left by an earlier case would
        // otherwise be found by the search and fail the cases that expect none.
        for (int n = 1; n < riga_causale::NUMERO_RIGHE; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        pds::setIntero(a, pds::dip::DIP_DETRAZIONI_RIPARTITE, c.ripartite);
        pds::setLettera(ctx_.busta(), bu::BU_GENERE, c.genere);
        pds::setIntero(ctx_.busta(), bu::BU_NUMERO, c.numero);
        sbValorizzaCausaliDeint(ctx_.get(), a, supplementari_, ctx_.busta());
        const int na = fnTrovaRigaPersonalizzazione(ctx_.get(), "DEINTA");
        const int nc = fnTrovaRigaPersonalizzazione(ctx_.get(), "DEINTC");
        if (c.deinta == nullptr) {
            EXPECT_LT(na, 0);
            EXPECT_LT(nc, 0);
            continue;
        }
        // A negative index means the row was not found, so the test must stop before using it to
        // read a row.
        ASSERT_GE(na, 0);
        ASSERT_GE(nc, 0);
        EXPECT_EQ(testing::importo(riga(ctx_.get(), na), f::RCB_IMPORTO), c.deinta);
        EXPECT_EQ(testing::importo(riga(ctx_.get(), nc), f::RCB_IMPORTO), c.deintc);
        EXPECT_EQ(pds::lettera(riga(ctx_.get(), na), f::RCB_TIPO), 'C');
    }
}

}  // namespace
}  // namespace kal::payslip
