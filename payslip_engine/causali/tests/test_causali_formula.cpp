// Pay items valued by a formula: the order of the operators, the items the formula names by their
// place in the reference list, the fields named by their code, the texts refused, and the COVEL
// and TRSIN effects of the value.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "payslip_engine/causali/causali_formula.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/formule.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace fo = pds::formule;
namespace rcb = pds::riga_causale_busta;
using testing::dec;
using testing::importo;

constexpr int RIGA_FORMULA = 6;
constexpr int VOCE_FORMULA = 9200;

// The number of a payslip field in its layout, as the field-code table stores it.
int numeroCampo(const pds::Campo& campo) {
    for (std::size_t i = 0; i < bu::tracciato.campi.size(); ++i)
        if (bu::tracciato.campi[i].nome == campo.nome) return static_cast<int>(i) + 1;
    return 0;
}

class CausaliFormula : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        radice_.cartellaDati("/usr/pag/base");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("formule", "/usr/pag/base/formule");
        campo("B677", numeroCampo(bu::BU_IMPONIBILE_PREVIDENZIALE), "013");
        campo("OLTR", static_cast<int>(bu::tracciato.campi.size()) + 1, "013");
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE, dec("1000.00"));
        pds::setLettera(ctx_.busta(), bu::BU_FLAG_CALCOLO, 'S');
        // The items the reference list names: 9101 twice (10 and 50), 9102 200, 9103 2, 9104 3,
        // 9105 4.
        const struct {
            int codice;
            const char* importo;
        } righe[] = {{9101, "10"}, {9102, "200"}, {9101, "50"},
                     {9103, "2"},  {9104, "3"},   {9105, "4"}};
        int n = 0;
        for (const auto& r : righe) {
            prova::riga(ctx_.get(), n, 'C', r.codice);
            pds::setDec(ctx_->righeCausali[n], rcb::RCB_IMPORTO, dec(r.importo));
            ++n;
        }
    }
    void campo(const char* codice, int numero, const char* archivio) {
        pds::Record r(fo::tracciato);
        pds::setTesto(r.dati(), fo::FO_CODICE, codice);
        pds::setIntero(r.dati(), fo::FO_NUMERO_CAMPO, numero);
        pds::setTesto(r.dati(), fo::FO_ARCHIVIO, archivio);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/formule", r.immagine()), 0);
    }
    // The formula row (personalisation given) and its definition with `formula`.
    void voce(const std::string& personalizzazione, const std::string& formula, int sindacato = 0) {
        pds::Record d = prova::definizione(VOCE_FORMULA, personalizzazione);
        pds::setTesto(d.dati(), ca::CA_FORMULA, formula);
        const int lista[] = {9101, 9102, 9101, 9103, 9104, 9105};
        for (int i = 0; i < 6; ++i)
            pds::setIntero(d.dati(), ca::CA_CAUSALI_RIFERIMENTO, lista[i], i);
        pds::setIntero(d.dati(), ca::CA_SINDACATO, sindacato);
        prova::scriviDefinizioni({d});
        prova::riga(ctx_.get(), RIGA_FORMULA, 'C', VOCE_FORMULA, personalizzazione);
        pds::setLettera(ctx_->righeCausali[RIGA_FORMULA], rcb::RCB_TIPO_CALCOLO, 'P');
    }
    std::string valuta() {
        sbValorizzaCausaliCovelTrsin(ctx_.get(), ctx_->altriDatiBusta, RIGA_FORMULA);
        return importo(ctx_->righeCausali[RIGA_FORMULA], rcb::RCB_IMPORTO_UNITARIO);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(CausaliFormula, OrdineDegliOperatoriERiferimenti) {
    const struct {
        const char* formula;
        const char* valore;
    } casi[] = {
        {"C1%C2", "20.00"},        // 10 % of 200
        {"C4*C5+C6", "10.00"},     // 2 * 3 + 4
        {"C4*C1%C3", "10.00"},     // 50 x 10 % first, then 2 x 5; C3 is 9101's second row
        {"(C4+C5)*C6", "20.00"},   // parentheses first
        {"C2-C1+C4", "192.00"},    // 200 - 10 + 2
        {"C2/(C6-C4)", "100.00"},  // 200 / 2
        {"B677 - C1", "990.00"},   // a payslip field by its code
        {"NOTA+C1", "10.00"},      // a code the table does not know is 0
        {"C9+C1", "10.00"},        // an empty place of the list is 0
        {"-C1+C2", "190.00"},      // a missing operand is 0
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.formula);
        voce("VOCE  ", c.formula);
        EXPECT_EQ(valuta(), c.valore);
    }
}

TEST_F(CausaliFormula, TestiRifiutatiValgonoZero) {
    const struct {
        const char* formula;
        const char* messaggio;
    } casi[] = {
        {"C2/(C4-C4)", "divisione per zero"}, {"C1^C2", "non e' un operatore"},
        {"(C1+C2", "non e' chiusa"},          {"C1+C2)", "non ha la sua aperta"},
        {"OLTR*C1", "non e' nel tracciato"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.formula);
        voce("VOCE  ", c.formula);
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Errore, c.messaggio);
        EXPECT_EQ(valuta(), "0.00");
        EXPECT_TRUE(prompt.esaurito());
    }
}

// Without formula calculation the row keeps its unit amount; COVEL stores the value, positive and
// rounded, in the payslip.
TEST_F(CausaliFormula, CovelESenzaCalcoloFormule) {
    voce("COVEL ", "C2-C1*C4-C4*C2");  // 200 - 20 - 400 = -220
    EXPECT_EQ(valuta(), "-220.00");
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_IMPORTO_COVEL), "220.00");
    pds::setLettera(ctx_.busta(), bu::BU_FLAG_CALCOLO, 'N');
    pds::setDec(ctx_->righeCausali[RIGA_FORMULA], rcb::RCB_IMPORTO_UNITARIO, dec("35.50"));
    EXPECT_EQ(valuta(), "35.50");
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_IMPORTO_COVEL), "35.50");
}

// A TRSIN row valued twice fills two union-dues slots: the amount (times the quantity), the base
// of the percentage and the union's code (the employee's own before the item's).
TEST_F(CausaliFormula, TrsinRiempieDueCaselle) {
    voce("TRSIN ", "C1%C2", 7);
    char* altri = ctx_->altriDatiBusta;
    EXPECT_EQ(valuta(), "20.00");
    pds::setDec(ctx_->righeCausali[RIGA_FORMULA], rcb::RCB_ORE, dec("2"));
    pds::setIntero(ctx_->datiSupplementariDipendente, pds::dipa::DA_SINDACATO, 12);
    EXPECT_EQ(valuta(), "20.00");
    EXPECT_EQ(importo(altri, ab::AB_QUOTE_SINDACALI, 0), "20.00");
    EXPECT_EQ(importo(altri, ab::AB_QUOTE_SINDACALI, 1), "40.00");
    EXPECT_EQ(importo(altri, ab::AB_SINDACALI_SECONDI, 0), "200.00");
    EXPECT_EQ(importo(altri, ab::AB_SINDACALI_SECONDI, 1), "200.00");
    EXPECT_EQ(pds::intero(altri, ab::AB_SINDACATI, 0), 7);
    EXPECT_EQ(pds::intero(altri, ab::AB_SINDACATI, 1), 12);
    EXPECT_EQ(importo(altri, ab::AB_QUOTE_SINDACALI, 2), "0.00");
}

}  // namespace
}  // namespace kal::payslip
