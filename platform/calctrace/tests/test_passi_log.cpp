/*
 * Checks that the logged arithmetic steps compute what the plain routines compute and that the
 * lines they record read as expected. The first test runs a table of pairs, a plain call and its
 * logged twin, on two equal images and compares return codes and bytes. The later ones fix the
 * argument order and the exact Italian text of sums, percentages and currency roundings, with
 * labels passed as text or found from a record offset. The last one shows that a step still
 * computes when the binding has no log area.
 */
#include "platform/calctrace/passi_log.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "banco_log.hpp"
#include "platform/base/aritmetica.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/base/campi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/labor/svc4.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"

using namespace kal::calclog;
using namespace kal::calclog::prova;

namespace {

// The four 7-byte fields end at byte 28; the other 36 bytes stay zero in a correct run, so the
// comparison of whole images also shows a write that strays past the fields.
constexpr int DIMENSIONE = 64;
// Fields of the test image: a at 0, b at 7, c at 14, d at 21.
constexpr int A = 0, B = 7, C = 14, D = 21;

struct Immagine {
    char b[DIMENSIONE] = {};
    Immagine(const char* a, const char* bb, const char* c, const char* d) {
        // The parsed decimal is used without a check, so the texts in the case table must be valid
        // decimals.
        kal::core::Dec::daTesto(a)->salva(this->b + A, 7);
        kal::core::Dec::daTesto(bb)->salva(this->b + B, 7);
        kal::core::Dec::daTesto(c)->salva(this->b + C, 7);
        kal::core::Dec::daTesto(d)->salva(this->b + D, 7);
    }
    std::string campo(int o) const { return kal::core::Dec::carica(b + o, 7).testo(5); }
};

// Each logged step against its plain namesake on the same image: the image and the result code
// must come out the same, whatever the log records.
TEST(PassiLog, SameResultAsThePlainRoutine) {
    kal::testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    BancoLog banco;
    const LogCalcoliBinding& bl = banco.binding();
    const LogCalcoliArg t = testo("");
    using Semplice = std::function<int(char*)>;
    using Registrato = std::function<int(char*)>;
    // One step in two forms. Both callables get the start of an image and reach the operands
    // through A to D; a and b are the texts stored in the first two fields, while C and D hold the
    // same values in each case. Cases that write the result over an operand are there on purpose:
    // the logged form has to read its operands for the line without disturbing the computation.
    struct Caso {
        const char* nome;
        const char* a;
        const char* b;
        Semplice semplice;
        Registrato registrato;
    } casi[] = {
        {"sum", "1234.56", "0.44", [](char* r) { return kal::base::piu_dec(r + A, r + B, r + C); },
         [&](char* r) { return piu_dec_log(bl, 1, "", r + A, t, r + B, t, r + C, t); }},
        {"sum over the first operand", "10", "2.5",
         [](char* r) { return kal::base::piu_dec(r + A, r + B, r + A); },
         [&](char* r) { return piu_dec_log(bl, 1, "&", r + A, t, r + B, t, r + A, t); }},
        {"difference over the second operand", "10", "10.00001",
         [](char* r) { return kal::base::meno_dec(r + A, r + B, r + B); },
         [&](char* r) { return meno_dec_log(bl, 1, "@", r + A, t, r + B, t, r + B, t); }},
        {"product", "1234.56", "0.3",
         [](char* r) { return kal::base::mul_buf(r + A, r + B, r + C); },
         [&](char* r) { return mul_buf_log(bl, 1, "", r + A, t, r + B, t, r + C, t); }},
        {"quotient", "100", "3", [](char* r) { return kal::base::div_buf(r + A, r + B, r + C); },
         [&](char* r) { return div_buf_log(bl, 1, "", r + A, t, r + B, t, r + C, t); }},
        {"quotient by zero", "100", "0",
         [](char* r) { return kal::base::div_buf(r + A, r + B, r + C); },
         [&](char* r) { return div_buf_log(bl, 1, "", r + A, t, r + B, t, r + C, t); }},
        {"percentage", "1234.56", "9.19",
         [](char* r) { return kal::base::perc_dec(r + A, r + B, r + C); },
         [&](char* r) { return perc_dec_log(bl, 1, "", r + A, t, r + B, t, r + C, t); }},
        {"fields named by offset in the record", "700", "9.19",
         [](char* r) { return kal::base::perc_dec(r + A, r + B, r + C); },
         [&](char* r) {
             // Names the same fields as r + A, r + B and r + C, but as the record's start plus an
             // offset. The result must land in C just as with direct addresses: 9.19% of 700 is
             // 64.33.
             return perc_dec_log(bl, 1, "", r, numero(A), r, numero(B), r, numero(C));
         }},
        {"whole multiplier", "12.5", "0",
         [](char* r) {
             // The plain routine takes decimal fields, so the whole number is first stored as a
             // 7-byte decimal; the logged form takes the int itself. Here 12.5 x 26 = 325.
             char n[7];
             kal::core::Dec::daIntero(26).salva(n, 7);
             return kal::base::mul_buf(r + A, n, r + C);
         },
         [&](char* r) { return mul_intdec_log(bl, 1, "", 26, "Giorni", r + A, t, r + C, t); }},
        {"whole divisor over the operand", "100", "0",
         [](char* r) {
             // The quotient goes back over the dividend, so the logged form must have read the 100
             // before A is overwritten.
             char n[7];
             kal::core::Dec::daIntero(26).salva(n, 7);
             return kal::base::div_buf(r + A, n, r + A);
         },
         [&](char* r) {
             return div_intdec_log(bl, 1, "", 26, "Giorni retribuiti", r + A, t, r + A, t);
         }},
        {"amount / divisor x multiplier", "1000", "26",
         [](char* r) {
             // Division comes first and its quotient is stored in A before the multiplication.
             // 1000 / 26 = 38.461538... does not fit five decimals, so multiplying the stored
             // value by the 30 in D differs in the last digits from 1000 x 30 / 26. The logged
             // form has to keep this order. The division's return code is dropped and the
             // multiplication's is the one compared.
             kal::base::div_buf(r + A, r + B, r + A);
             return kal::base::mul_buf(r + A, r + D, r + A);
         },
         [&](char* r) { return div_per_log(bl, 1, "&", r + A, t, r + B, t, r + D, t); }},
        {"amount / divisor x whole multiplier", "1000", "26",
         [](char* r) {
             // Same two steps as above, with the multiplier 22 turned into a decimal field because
             // mul_buf has no int operand.
             char n[7];
             kal::core::Dec::daIntero(22).salva(n, 7);
             kal::base::div_buf(r + A, r + B, r + A);
             return kal::base::mul_buf(r + A, n, r + A);
         },
         [&](char* r) { return div_perint_log(bl, 1, "&", r + A, t, r + B, t, 22, "Giorni"); }},
        {"copy", "-3.5", "0",
         [](char* r) {
             // The plain copy's return value is not used; the 0 below is the code the logged copy
             // has to give.
             kal::base::movebyte(r + C, r + A, 7);
             return 0;
         },
         [&](char* r) { return movebyte_log(bl, 1, "", r + C, t, r + A, t, 7); }},
        {"clear by offset", "-3.5", "0",
         [](char* r) { return kal::base::cfinit(r, A, 7, kal::base::TIPO_DECIMALE); },
         [&](char* r) { return cfinit_log(bl, 1, "", r, numero(A), 7, 5); }},
        {"rounding", "2.345", "0",
         [](char* r) { return kal::base::KalArrot(r + A, 0, 2, 7, 3, '*'); },
         [&](char* r) { return KalArrot_log(bl, 1, "", r + A, t, 0, 2, 7, 3, '*'); }},
        {"currency rounding: euro cents", "-2.345", "0",
         [](char* r) { return kal::labor::svc4::fnArrotondLire_EuroW32(r + A, 0, 1); },
         [&](char* r) { return ArrotondLire_Euro_log(bl, 1, "&", r + A, t, 0, 1); }},
        {"currency rounding: whole euro", "12.50", "0",
         [](char* r) { return kal::labor::svc4::fnArrotondLire_EuroW32(r + A, 1, 1); },
         [&](char* r) { return ArrotondLire_Euro_log(bl, 1, "&", r + A, t, 1, 1); }},
        {"currency rounding: lire", "1936.5", "0",
         [](char* r) { return kal::labor::svc4::fnArrotondLire_EuroW32(r + A, 0, 0); },
         [&](char* r) { return ArrotondLire_Euro_log(bl, 1, "&", r, numero(A), 0, 0); }},
        {"currency rounding: refused mode", "2.345", "0",
         [](char* r) { return kal::labor::svc4::fnArrotondLire_EuroW32(r + A, 9, 1); },
         [&](char* r) { return ArrotondLire_Euro_log(bl, 1, "&", r + A, t, 9, 1); }},
    };
    for (const auto& c : casi) {
        // Each form gets an image of its own, because several cases overwrite an operand and a
        // shared image would feed the second run the first one's result. C starts at 7 and not 0,
        // so a result written as zero can be told from a result field left alone. D's 30 is the
        // multiplier of the division and multiplication case.
        Immagine semplice(c.a, c.b, "7", "30"), registrata(c.a, c.b, "7", "30");
        // The codes are compared with each other and not with fixed values, so the zero divisor
        // and the refused rounding mode just have to fail, or not, in the same way.
        const int atteso = c.semplice(semplice.b);
        const int ottenuto = c.registrato(registrata.b);
        EXPECT_EQ(atteso, ottenuto) << c.nome;
        EXPECT_EQ(0, std::memcmp(semplice.b, registrata.b, DIMENSIONE))
            << c.nome << ": a " << semplice.campo(A) << "/" << registrata.campo(A) << ", c "
            << semplice.campo(C) << "/" << registrata.campo(C);
    }
    // All the cases log under field 1. Steps that divide and then multiply count once, and the
    // zero divisor and the refused mode leave a line too.
    EXPECT_EQ(std::size(casi), banco.righe(1).size()) << "one line per step";
}

// The operands come first and the result last, as the call sites pass them.
TEST(PassiLog, OperandsFirstResultLast) {
    BancoLog banco;
    Importo a("10"), b("3"), r("0");
    // A subtraction shows the order where a sum would not: with the operands swapped the result
    // would be -7.
    meno_dec_log(banco.binding(), 0, "", a.b, testo(""), b.b, testo(""), r.b, testo(""));
    EXPECT_EQ("7.00000", r.valore());
    EXPECT_EQ("10.00000", a.valore());
    EXPECT_EQ("3.00000", b.valore());
}

TEST(PassiLog, MarkersAndDescriptionsLandInTheLine) {
    BancoLog banco;
    // The record must be registered in recordNoto before the steps run, so that an operand given
    // as record plus offset can be shown under the field's label.
    char record[1024] = {};
    recordNoto = record;
    namespace bu = kal::pds::buste;
    kal::pds::setDec(record, bu::BU_IMPONIBILE_CONTRIBUTI, kal::testing::dec("1500"));
    kal::pds::setDec(record, bu::BU_RITENUTE_INPS, kal::testing::dec("5"));
    Importo aliquota("9.19"), ritenuta("0");
    // No text is passed for the taxable amount: "Imponibile INPS" in the expected line comes from
    // the offset. The result's label opens the line, before the colon, and 9.19% of 1500 gives
    // 137.85.
    perc_dec_log(banco.binding(), 20, "@", record, numero(bu::BU_IMPONIBILE_CONTRIBUTI.offset),
                 aliquota.b, testo("Aliquota INPS"), ritenuta.b, testo("Ritenute INPS"));
    Importo x("2"), y("1");
    piu_dec_log(banco.binding(), 20, "&&", x.b, testo(""), record,
                numero(bu::BU_RITENUTE_INPS.offset), x.b, testo(""));
    const auto righe = banco.righe(20);
    ASSERT_EQ(2u, righe.size());
    EXPECT_EQ("@ Ritenute INPS: Imponibile INPS x Aliquota INPS = 9,19% di 1.500,00 = 137,85",
              righe[0]);
    // An operand of a field the engine has no label for; the first operand shows its value from
    // before the step that overwrote it.
    EXPECT_EQ("&& 2,00 + campo +705 5,00 = 7,00", righe[1]);
    // recordNoto outlives this test while record is a local array, so the pointer is cleared
    // before the array goes.
    recordNoto = nullptr;
}

// A percentage line holds " = <rate>% di <amount>", the rate as the Italian text of its decimal
// (two decimals at least), so that the rate and the amount it is taken of are read back from the
// log: the IVS reduction's 6 and 7 points, the 2022 0,80, a payslip's own 6,50, a fund's 0,50.
TEST(PassiLog, PercentualeConLImportoSuCuiSiApplica) {
    // The labels decide the left part of the line: two are joined by " x ", one stands alone, and
    // with none the marker is followed by two spaces before the equals sign. Amounts show at least
    // two decimals and more when they have them: 0.8% of 1234.56 is 9.87648, while 129 becomes
    // 129,00.
    struct Caso {
        const char* base;
        const char* aliquota;
        const char* etichettaBase;
        const char* etichettaAliquota;
        const char* riga;
    } casi[] = {
        {"2150", "6", "imponibile INPS", "% riduzione aliquota IVS",
         "& imponibile INPS x % riduzione aliquota IVS = 6,00% di 2.150,00 = 129,00"},
        {"1025", "7", "imponibile INPS", "% riduzione aliquota IVS",
         "& imponibile INPS x % riduzione aliquota IVS = 7,00% di 1.025,00 = 71,75"},
        {"1234.56", "0.8", "", "", "&  = 0,80% di 1.234,56 = 9,87648"},
        {"1000", "6.5", "", "% taglio", "& % taglio = 6,50% di 1.000,00 = 65,00"},
        {"2150", "0.5", "Imponibile INPS", "", "& Imponibile INPS = 0,50% di 2.150,00 = 10,75"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.riga);
        // A new bench per case, so field 373 holds just this case's line.
        BancoLog banco;
        Importo base(c.base), aliquota(c.aliquota), risultato("0");
        perc_dec_log(banco.binding(), 373, "&", base.b, testo(c.etichettaBase), aliquota.b,
                     testo(c.etichettaAliquota), risultato.b, testo(""));
        const auto righe = banco.righe(373);
        ASSERT_EQ(righe.size(), 1u);
        EXPECT_EQ(righe[0], c.riga);
    }
}

// The currency rounding names the unit it rounds to and shows the amount before and after.
TEST(PassiLog, CurrencyRoundingLine) {
    BancoLog banco;
    // modo and flagEuro together pick the unit: 0 and 1 give cents, 1 and 1 whole euros, 0 and 0
    // whole lire. Each amount lies exactly halfway between two units, so the cases also fix that a
    // positive half goes up, as 137.855 to 137.86.
    struct Caso {
        const char* importo;
        int modo, flagEuro;
        const char* riga;
    } casi[] = {
        {"137.855", 0, 1, "& arrotondamento di Contributo 137,855 al centesimo = 137,86"},
        {"137.5", 1, 1, "& arrotondamento di Contributo 137,50 all'euro = 138,00"},
        {"1936.5", 0, 0, "& arrotondamento di Contributo 1.936,50 alla lira = 1.937,00"},
    };
    for (const Caso& c : casi) {
        // The rounding overwrites x, so the amount before it can appear in the line only if it is
        // read before the step runs.
        Importo x(c.importo);
        ArrotondLire_Euro_log(banco.binding(), 30, "&", x.b, testo("Contributo"), c.modo,
                              c.flagEuro);
    }
    const auto righe = banco.righe(30);
    // Stops here on a wrong count, because the loop below uses the line's position as the index of
    // its case.
    ASSERT_EQ(std::size(casi), righe.size());
    for (std::size_t i = 0; i < righe.size(); ++i)
        EXPECT_EQ(casi[i].riga, righe[i]);
}

TEST(PassiLog, WithoutScratchAreaTheStepIsComputedAndNotRecorded) {
    // An empty binding costs the line but not the computation: the step still returns 0 and stores
    // 3. The payroll result therefore does not depend on logging.
    LogCalcoliBinding vuoto{};
    Importo a("1"), b("2"), r("0");
    EXPECT_EQ(0, piu_dec_log(vuoto, 1, "", a.b, testo(""), b.b, testo(""), r.b, testo("")));
    EXPECT_EQ("3.00000", r.valore());
}

}  // namespace
