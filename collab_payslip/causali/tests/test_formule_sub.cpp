// Pay items valued by a formula in the collaborators' payroll: the arithmetic of the text, the
// items the formula names by their place in the definition's list (from the payslip's rows or
// from the reference month's stored payslip), and the field codes of each source the table
// names.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "collab_payslip/causali/formule_sub.hpp"
#include "collab_payslip/causali/tests/preparazione_prova.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/costo.hpp"
#include "platform/descriptors/pag/formule.hpp"
#include "platform/descriptors/pag/inail.hpp"
#include "platform/descriptors/pag/istat.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/cbuste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/labor/formula_voce.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::collab {
namespace {

namespace ca = pds::causa;
namespace fo = pds::formule;
namespace sb = pds::sub_buste;
namespace scb = pds::sub_cbuste;
namespace rcb = pds::riga_causale_busta;
using base::GenereMessaggio;
using pds::host_busta::leggiParola;
using pds::host_busta::scriviParola;
using testing::dec;

constexpr int AZIENDA = 1;
constexpr int COLLABORATORE = 3;
constexpr int RIGA_FORMULA = 3;
constexpr int VOCE_FORMULA = 9200;

// The number of a field in its layout, as the field-code table stores it.
int numeroCampo(const pds::Tracciato& t, const pds::Campo& campo) {
    for (std::size_t i = 0; i < t.campi.size(); ++i)
        if (t.campi[i].nome == campo.nome) return static_cast<int>(i) + 1;
    return 0;
}

// The director's March 2024 payslip in work (3,000.00 of fee) with three rows before the
// formula row: 9101 1,000.00, 9102 250.50, 9101 again 40.00; the formula item links 9101, 9104
// (no row in the payslip) and 9102.
class FormuleSub : public prova::PreparazioneVoci {
  protected:
    void SetUp() override {
        PreparazioneVoci::SetUp();
        pds::setIntero(ctx_->ditta, pds::sub_ditte::DS_DITTA, AZIENDA);
        char* b = ctx_->busta;
        pds::setLettera(b, sb::SB_TIPO, 'B');
        pds::setIntero(b, sb::SB_ANNO, 2024);
        pds::setIntero(b, sb::SB_COLLABORATORE, COLLABORATORE);
        pds::setIntero(b, sb::SB_MESE, 3);
        pds::setLettera(b, sb::SB_GENERE, 'B');
        pds::setDec(b, sb::SB_IMPORTO_517, dec("3000"));
        testing::creaArchivio("formule", "/usr/sub/base/formule");
        const struct {
            int codice;
            const char* importo;
        } righe[] = {{9101, "1000"}, {9102, "250.50"}, {9101, "40"}};
        int n = 0;
        for (const auto& r : righe) {
            riga(n, r.codice);
            pds::setDec(ctx_->righe[n], rcb::RCB_IMPORTO, dec(r.importo));
            ++n;
        }
        riga(RIGA_FORMULA, VOCE_FORMULA);
        pds::setLettera(ctx_->righe[RIGA_FORMULA], rcb::RCB_TIPO_CALCOLO, 'P');
    }
    void riga(int n, int codice) {
        scriviParola(ctx_->righe[n], rcb::RCB_CODICE, codice);
        pds::setLettera(ctx_->righe[n], rcb::RCB_TIPO, 'C');
    }
    // The formula item's definition with `formula` and its list of linked items.
    void voce(const std::string& formula) {
        pds::Record d(ca::tracciato);
        d.setTesto(ca::CA_TIPO, " ");
        d.setIntero(ca::CA_CODICE, VOCE_FORMULA);
        d.setTesto(ca::CA_DESCRIZIONE, "PREMIO DA FORMULA");
        d.setTesto(ca::CA_TIPO_CALCOLO, "P");
        d.setTesto(ca::CA_FORMULA, formula);
        const int lista[] = {9101, 9104, 9102};
        for (int i = 0; i < 3; ++i)
            d.setIntero(ca::CA_CAUSALI_RIFERIMENTO, lista[i], i);
        std::error_code e;
        for (const char* f : {"/causa.dat", "/causa.idx"})
            std::filesystem::remove(radice_.cartellaDati("/usr/sub/base") + f, e);
        testing::creaArchivio("causa", "/usr/sub/base/causa");
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/causa", d.immagine()), 0);
    }
    void campo(const char* codice, int numero, const char* fonte) {
        pds::Record r(fo::tracciato);
        r.setTesto(fo::FO_CODICE, codice);
        r.setIntero(fo::FO_NUMERO_CAMPO, numero);
        r.setTesto(fo::FO_ARCHIVIO, fonte);
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/formule", r.immagine()), 0);
    }
    // The row's unit amount valued by `formula`.
    Dec valuta(const std::string& formula) {
        voce(formula);
        sbValorizzaFormulaRigaSub(ctx_.get(), RIGA_FORMULA);
        return pds::dec(ctx_->righe[RIGA_FORMULA], rcb::RCB_IMPORTO_UNITARIO);
    }
    void riferimento(int mese, int anno) {
        scriviParola(ctx_->righe[RIGA_FORMULA], rcb::RCB_MESE_RIFERIMENTO, mese);
        scriviParola(ctx_->righe[RIGA_FORMULA], rcb::RCB_ANNO_RIFERIMENTO, anno);
    }
};

// The arithmetic: "%" is right x left / 100; the passes run "%", "/", "*", "-", "+", each from
// the left; parentheses group as in arithmetic; numbers take ',' as the decimal separator and
// blanks are passed over. A leading minus is a minus ("-5" is -5, where the operator once took
// the next cleared slot and gave 5), and an inner group is one operand ("(2*(3+4)-1)" is 13,
// where the inner group once took in the "-1" and gave 12). Texts that are not sound formulas
// are worth 0 with a message naming the item; a division by zero is 0 with its message.
TEST_F(FormuleSub, AritmeticaDelTesto) {
    const struct {
        const char *formula, *valore, *messaggio;  // messaggio: null for none
    } casi[] = {
        {"10+2*3", "16", nullptr},
        {"(10+2)*3", "36", nullptr},
        {"100/4*2", "50", nullptr},
        // 2 / 3 first (0.66667), then x 7; left to right it would be 14 / 3 = 4.66667.
        {"7*2/3", "4.66669", nullptr},
        {"10-3-2", "5", nullptr},
        {"50%200", "100", nullptr},
        {"-5", "-5", nullptr},
        {"(2*(3+4)-1)", "13", nullptr},
        {"2,5*4", "10", nullptr},
        {"1 0 + 5", "15", nullptr},
        {"10/0+5", "5", "divisione per zero"},
        {"7)+1", "0", "non ha la sua aperta"},
        {"(1+2", "0", "non e' chiusa"},
        {"2^3", "0", "non e' un operatore"},
        {"1,2,3+1", "0", "non e' un numero"},
        {"123456789012345678901234567890123+1", "0", "non e' un numero"},
        {"ABCDE+1", "0", "non e' un codice di campo"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.formula);
        if (c.messaggio != nullptr)
            prompt_.atteso(GenereMessaggio::Errore, c.messaggio);
        EXPECT_EQ(valuta(c.formula), dec(c.valore));
        EXPECT_TRUE(prompt_.esaurito());
    }
    // The refusal names the item.
    prompt_.atteso(GenereMessaggio::Errore,
                   "La formula della causale 9200 non e' valida: il carattere '^' non e' un "
                   "operatore. La causale e' valorizzata a zero.");
    EXPECT_EQ(valuta("2^3"), Dec{});
    EXPECT_TRUE(prompt_.esaurito());
}

// "Cn" is the first row of the n-th linked item: C1 is 9101's 1,000.00 (not its second row of
// 40.00), C3 9102's 250.50; C2 names 9104, which has no row: the operand stays "C2" and is
// worth 0, as is a place past the list.
TEST_F(FormuleSub, VociCollegateDellaBusta) {
    EXPECT_EQ(valuta("C1+C3"), dec("1250.50"));
    EXPECT_EQ(valuta("C3%C1*2"), dec("5010"));  // 1,000.00 x 250.50 % = 2,505.00, x 2
    EXPECT_EQ(valuta("C2+C1"), dec("1000"));
    EXPECT_EQ(valuta("C9+C1"), dec("1000"));
    voce("C2");
    std::string testo = "C2";
    fnImportoCausaleFormulaSub(ctx_.get(), testo, RIGA_FORMULA);
    EXPECT_EQ(testo, "C2");
    testo = "C3";
    fnImportoCausaleFormulaSub(ctx_.get(), testo, RIGA_FORMULA);
    EXPECT_EQ(testo, "    250.50");
}

// A row naming February 2024 as its reference month takes the items from February's stored
// pay-item record (9101 of 800.00 there); one naming January, with no payslip, tells the user
// once, loses its reference and reads the current payslip for every operand after.
TEST_F(FormuleSub, MeseDiRiferimento) {
    prova::bustaRegistrata(2024, COLLABORATORE, 2, 0, false, 9101, "800");
    riferimento(2, 2024);
    EXPECT_EQ(valuta("C1*2"), dec("1600"));
    // 9102 is not in February's record: the operand is worth 0.
    EXPECT_EQ(valuta("C3+C1"), dec("800"));
    riferimento(1, 2024);
    prompt_.atteso(GenereMessaggio::Avviso,
                   "Nel mese ed anno di riferimento specificati nella causale, non sono state "
                   "trovate buste paga.");
    EXPECT_EQ(valuta("C1+C1"), dec("2000"));
    EXPECT_TRUE(prompt_.esaurito());
    EXPECT_EQ(leggiParola(ctx_->righe[RIGA_FORMULA], rcb::RCB_MESE_RIFERIMENTO), 0);
    EXPECT_EQ(leggiParola(ctx_->righe[RIGA_FORMULA], rcb::RCB_ANNO_RIFERIMENTO), 0);
}

// A field code per source the table names, each read from its record in our catalogue's layout
// by the field's number there: the ISTAT table of the year (1), the cost centre (3), the INAIL
// position (4), the payslip and the reference month's payslip (5), the payslip's pay items as
// their stored record (6), the master (7), the numeric sheet (8), the company (9). A source
// number that names no source (2) gives 0, as does a code the table does not have; a field
// number past its layout refuses the formula.
TEST_F(FormuleSub, CodiciDiCampoPerFonte) {
    char* b = ctx_->busta;
    pds::setIntero(b, sb::SB_CODICE_RIFERIMENTO_1, 12);
    pds::setIntero(b, sb::SB_CODICE_RIFERIMENTO_2, 4);
    pds::setIntero(b, sb::SB_CODICE_INAIL, 2);

    testing::creaArchivio("istat", "/usr/sub/base/istat");
    pds::Record is(pds::istat::tracciato);
    is.setTesto(pds::istat::IS_TIPO, "5");
    is.setIntero(pds::istat::IS_ANNO, 2024);
    is.setDec(pds::istat::IS_ALIQUOTA, dec("1.5"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/istat", is.immagine()), 0);
    testing::creaArchivio("costo", "/usr/sub/base/costo");
    pds::Record co(pds::costo::tracciato);
    co.setIntero(pds::costo::CO_DITTA, AZIENDA);
    co.setIntero(pds::costo::CO_CENTRO, 12);
    co.setIntero(pds::costo::CO_SOTTOCENTRO, 4);
    co.setTesto(pds::costo::CO_CARATTERE, "7");
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/costo", co.immagine()), 0);
    testing::creaArchivio("inail", "/usr/sub/base/inail");
    pds::Record in(pds::inail::tracciato);
    in.setTesto(pds::inail::IN_TIPO, "E");
    in.setIntero(pds::inail::IN_DITTA, AZIENDA);
    in.setIntero(pds::inail::IN_TABELLA, 2);
    in.setTesto(pds::inail::IN_POSIZIONE, "12345678");
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/inail", in.immagine()), 0);
    testing::creaArchivio("sub_ditte", "/usr/sub/base/ditte");
    pds::Record di(pds::sub_ditte::tracciato);
    di.setTesto(pds::sub_ditte::DS_TIPO, "A");
    di.setIntero(pds::sub_ditte::DS_DITTA, AZIENDA);
    di.setIntero(pds::sub_ditte::DS_MESE_RECUPERO_2022, 10);
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/ditte", di.immagine()), 0);
    pds::Record an(pds::sub_dip::tracciato);
    an.setTesto(pds::sub_dip::SD_TIPO, "A");
    an.setIntero(pds::sub_dip::SD_CODICE, COLLABORATORE);
    an.setIntero(pds::sub_dip::SD_ANNO, 2024);
    an.setDec(pds::sub_dip::SD_REDDITO_DETRAZIONI, dec("36000"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dip", an.immagine()), 0);
    pds::Record nu(pds::sub_numerica::tracciato);
    nu.setTesto(pds::sub_numerica::NS_TIPO, "N");
    nu.setIntero(pds::sub_numerica::NS_CODICE, COLLABORATORE);
    nu.setIntero(pds::sub_numerica::NS_ANNO, 2024);
    nu.setDec(pds::sub_numerica::NS_IMPONIBILE_INPS, dec("6000"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dip", nu.immagine()), 0);

    campo("ISTA", numeroCampo(pds::istat::tracciato, pds::istat::IS_ALIQUOTA), "001");
    campo("CCAR", numeroCampo(pds::costo::tracciato, pds::costo::CO_CARATTERE), "003");
    campo("INPO", numeroCampo(pds::inail::tracciato, pds::inail::IN_POSIZIONE), "004");
    campo("B517", numeroCampo(sb::tracciato, sb::SB_IMPORTO_517), "005");
    campo("VIMP", numeroCampo(scb::tracciato, scb::SCB_IMPORTO), "006");
    campo("REDD", numeroCampo(pds::sub_dip::tracciato, pds::sub_dip::SD_REDDITO_DETRAZIONI),
          "007");
    campo("NINP",
          numeroCampo(pds::sub_numerica::tracciato, pds::sub_numerica::NS_IMPONIBILE_INPS),
          "008");
    campo("DREC",
          numeroCampo(pds::sub_ditte::tracciato, pds::sub_ditte::DS_MESE_RECUPERO_2022), "009");
    campo("NESS", 1, "002");
    campo("OLTR", static_cast<int>(sb::tracciato.campi.size()) + 1, "005");

    const struct {
        const char *formula, *valore;
    } casi[] = {
        {"ISTA", "1.5"},        {"CCAR*2", "14"},         {"INPO", "12345678"},
        {"10%B517", "300"},     {"VIMP", "1000"},         {"REDD/12", "3000"},
        {"NINP+B517", "9000"},  {"DREC", "10"},           {"NESS+1", "1"},
        {"NOTA+1", "1"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(valuta(c.formula), dec(c.valore));
    }
    prompt_.atteso(GenereMessaggio::Errore, "non e' nel tracciato del suo archivio");
    EXPECT_EQ(valuta("OLTR+1"), Dec{});
    EXPECT_TRUE(prompt_.esaurito());

    // The reference month's payslip, February with 2,800.00 of fee, in place of the current one.
    pds::Record feb(sb::tracciato);
    feb.setTesto(sb::SB_TIPO, "B");
    feb.setIntero(sb::SB_ANNO, 2024);
    feb.setIntero(sb::SB_COLLABORATORE, COLLABORATORE);
    feb.setIntero(sb::SB_MESE, 2);
    feb.setTesto(sb::SB_GENERE, "B");
    feb.setDec(sb::SB_IMPORTO_517, dec("2800"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/buste", feb.immagine()), 0);
    riferimento(2, 2024);
    EXPECT_EQ(valuta("B517"), dec("2800"));

    // In euro a field with fewer than two decimals is written with two.
    constexpr pds::Campo intero{"INTERO", 0, 7, pds::TipoCampo::Decimale, 0};
    char valore[7];
    dec("12").salva(valore, 7);
    EXPECT_EQ(labor::fnTestoCampoFormulaVoce(valore, intero, true), "12.00");
    EXPECT_EQ(labor::fnTestoCampoFormulaVoce(valore, intero, false), "12");
}

// Without the field-code table the user is told and the code is worth 0.
TEST_F(FormuleSub, TabellaDeiCodiciAssente) {
    std::error_code e;
    for (const char* f : {"/formule.dat", "/formule.idx"})
        std::filesystem::remove(radice_.cartellaDati("/usr/sub/base") + f, e);
    prompt_.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/sub/base/formule");
    EXPECT_EQ(valuta("B517+2"), dec("2"));
    EXPECT_TRUE(prompt_.esaurito());
}

}  // namespace
}  // namespace kal::collab
