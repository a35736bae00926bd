// The signed total of the items of one class on a pay-item record, and the lire of the years
// before the euro converted into euro.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/file.hpp"
#include "platform/core/decimale.hpp"
#include "platform/labor/conversione_euro.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
using core::Dec;
using kal::testing::CostruttoreRecord;
namespace lf = labor::files;

using kal::testing::dec;

// Gives each test a data folder with the item definitions table copied from the idx folder, plus
// three definitions of its own. The sign and class of an item are looked up there and are not part
// of the pay-item record.
class ImportoConSegno : public ::testing::Test {
  protected:
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/base");
        // The copy has to bring at least one file, because the definitions below are appended to
        // an existing archive.
        ASSERT_GT(base::MCopy("/usr/pag/base/idx/causa.*", "/usr/pag/base"), 0);
        struct {
            int codice;
            const char* classe;
            // Items 4001 and 4002 share the class and differ in sign, while 4001 and 4003 share
            // the sign and differ in class. A total that ignored either criterion would therefore
            // come out wrong.
            const char* segno;
        } definizioni[] = {{4001, "IRPAC2", "-"}, {4002, "IRPAC2", "+"}, {4003, "IRPAC4", "-"}};
        for (const auto& d : definizioni)
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa",
                                                   CostruttoreRecord("causa")
                                                       .testo("CA_TIPO", " ")
                                                       .intero("CA_CODICE", d.codice)
                                                       .testo("CA_CLASSE", d.classe)
                                                       .testo("CA_SEGNO", d.segno)
                                                       .dati()),
                      0);
    }

    kal::testing::RadiceTemporanea radice_{true};
};

TEST_F(ImportoConSegno, SoloLeVociDelSegnoChiestoConIlSegnoRegistrato) {
    // Two withholdings of the advance, one refund of it, an item without definition and one
    // past the end of the list.
    auto causali = CostruttoreRecord("cbuste")
                       .intero("CB_CODICE", 4001, 0)
                       .decimale("CB_IMPORTO", "-40.00", 0)
                       .intero("CB_CODICE", 4002, 1)
                       .decimale("CB_IMPORTO", "12.50", 1)
                       .intero("CB_CODICE", 9999, 2)
                       .decimale("CB_IMPORTO", "-3", 2)
                       .intero("CB_CODICE", 4001, 3)
                       .decimale("CB_IMPORTO", "-2.25", 3)
                       .intero("CB_CODICE", 4003, 4)
                       .decimale("CB_IMPORTO", "-7", 4)
                       .intero("CB_CODICE", 4001, 6)
                       .decimale("CB_IMPORTO", "-1000", 6)
                       .dati();
    // For IRPAC2 with minus the total is -40.00 + -2.25 = -42.25: the sign asked for selects the
    // items by their definition, and the amounts keep the sign they were recorded with. Position 5
    // has no code and ends the list, otherwise the -1000 at position 6 would make it -1042.25. A
    // class without items gives zero and still answers 0.
    struct Caso {
        const char* classe;
        char segno;
        const char* atteso;
    } casi[] = {
        {"IRPAC2", '-', "-42.25"}, {"IRPAC2", '+', "12.50"}, {"IRPAC4", '-', "-7"},
        {"IRPAC4", '+', "0"},      {"NESSUN", '-', "0"},
    };
    for (const Caso& c : casi) {
        // The field starts with non-zero bytes, so a total of zero can only come from the call
        // writing it.
        char importo[7] = {1, 2, 3, 4, 5, 6, 7};
        ASSERT_EQ(lf::fnLAVLeggiImpCausaleSegnoW32(causali.data(), importo, c.classe, c.segno, 1),
                  0)
            << c.classe << c.segno;
        EXPECT_EQ(Dec::carica(importo, 7), dec(c.atteso)) << c.classe << c.segno;
    }
}

TEST_F(ImportoConSegno, ArgomentiNonValidiOTabellaMancanteDannoZeroEMenoUno) {
    auto causali = CostruttoreRecord("cbuste")
                       .intero("CB_CODICE", 4001, 0)
                       .decimale("CB_IMPORTO", "-40", 0)
                       .dati();
    char importo[7] = {1, 2, 3, 4, 5, 6, 7};
    // A blank is neither of the two signs, so the call is refused, yet the total is still set to
    // zero and a caller never finds the old bytes there.
    EXPECT_EQ(lf::fnLAVLeggiImpCausaleSegnoW32(causali.data(), importo, "IRPAC2", ' ', 0), -1);
    EXPECT_TRUE(Dec::carica(importo, 7).zero());
    // Each call leaves out one pointer and keeps the others valid, so each null is refused on its
    // own account.
    EXPECT_EQ(lf::fnLAVLeggiImpCausaleSegnoW32(nullptr, importo, "IRPAC2", '-', 0), -1);
    EXPECT_EQ(lf::fnLAVLeggiImpCausaleSegnoW32(causali.data(), nullptr, "IRPAC2", '-', 0), -1);
    EXPECT_EQ(lf::fnLAVLeggiImpCausaleSegnoW32(causali.data(), importo, nullptr, '-', 0), -1);
}

// The definitions table is never copied into the data folder here, which is why this test stays
// outside the fixture. The item list itself is valid, so the -1 comes from the table alone.
TEST(ImportoConSegnoSenzaTabella, MenoUnoETotaleZero) {
    kal::testing::RadiceTemporanea radice{true};
    auto causali = CostruttoreRecord("cbuste")
                       .intero("CB_CODICE", 4001, 0)
                       .decimale("CB_IMPORTO", "-40", 0)
                       .dati();
    char importo[7] = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(lf::fnLAVLeggiImpCausaleSegnoW32(causali.data(), importo, "IRPAC2", '-', 0), -1);
    EXPECT_TRUE(Dec::carica(importo, 7).zero());
}

TEST(LireInEuro, ConversioneAlCambioFissoArrotondata) {
    // The rate is 1936.27 lire for one euro: 1000 lire are 0.516456..., hence 0.52 with two
    // decimals and 0.51646 with five. The amount 9.68134 gives 0.00499999..., which rounds to 0.00
    // directly but would become 0.00500 and then 0.01 if it were first rounded to five decimals.
    // Rounding has to happen once, on the full quotient.
    struct Caso {
        const char* lire;
        int decimali;
        const char* euro;
    } casi[] = {
        {"19362.70", 2, "10.00"}, {"1000", 2, "0.52"},    {"1000", 5, "0.51646"},
        {"-1000", 2, "-0.52"},    {"9.68135", 2, "0.01"},  // exactly half a cent: away from zero
        {"9.68134", 2, "0.00"},  // just below half a cent, whatever the fifth decimal says
        {"1936270", 0, "1000"},   {"0", 2, "0"},
    };
    for (const Caso& c : casi) {
        char campo[7];
        // The conversion works in place: the same seven bytes hold the lire before the call and
        // the euro after it.
        dec(c.lire).salva(campo, 7);
        ASSERT_EQ(labor::svc4::ConvertiCampoinEURO(campo, c.decimali), 0) << c.lire;
        EXPECT_EQ(Dec::carica(campo, 7), dec(c.euro)) << c.lire << " " << c.decimali;
    }
    char campo[7];
    dec("1000").salva(campo, 7);
    // The cases above use from 0 to 5 decimals; 6 and -1 fall just outside and are refused before
    // the field is touched.
    EXPECT_EQ(labor::svc4::ConvertiCampoinEURO(campo, 6), -1);
    EXPECT_EQ(labor::svc4::ConvertiCampoinEURO(campo, -1), -1);
    EXPECT_EQ(Dec::carica(campo, 7), dec("1000")) << "left unchanged";
    EXPECT_EQ(labor::svc4::ConvertiCampoinEURO(nullptr, 2), -1);
}

}  // namespace
