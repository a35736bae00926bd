// The check digits of bank accounts: the CIN and the IBAN of Italian accounts, worked on texts,
// and the mod-97 check, compared with a chunked 128-bit remainder computed independently.

#include <gtest/gtest.h>

#include <string>

#include "archive_objects/pagamenti_banche/iban.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::archivi {
namespace {

using base::GenereMessaggio;
using testing::PromptScriptato;

// Remainder modulo 97 of the rearranged IBAN (first four characters moved to the end, letters as
// 10 to 35), taking the digit string nine digits at a time into a 128-bit accumulator: a
// computation that shares nothing with the long division under test.
int restoMod97Oracolo(const std::string& iban) {
    const std::string riordinato = iban.substr(4) + iban.substr(0, 4);
    std::string cifre;
    for (char c : riordinato) {
        if (c >= 'A' && c <= 'Z')
            cifre += std::to_string(c - 'A' + 10);
        else
            cifre.push_back(c);
    }
    unsigned __int128 resto = 0;
    for (std::size_t i = 0; i < cifre.size(); i += 9) {
        const std::string pezzo = cifre.substr(i, 9);
        unsigned __int128 scala = 1;
        for (std::size_t k = 0; k < pezzo.size(); ++k)
            scala *= 10;
        resto = (resto * scala + std::stoull(pezzo)) % 97;
    }
    return static_cast<int>(resto);
}

TEST(ZeriSinistra, PadsTrimsAndCutsFromTheLeft) {
    EXPECT_EQ(fnRiempiZeriSinistra("  123 ", 5), "00123");
    EXPECT_EQ(fnRiempiZeriSinistra("1234567", 5), "34567");
    EXPECT_EQ(fnRiempiZeriSinistra("", 5), "00000");
    EXPECT_EQ(fnNumeroContoBBAN("12 34"), "000000001234");
}

TEST(DivisioneLunga, GivesQuotientAndRemainder) {
    struct Caso {
        const char* dividendo;
        const char* quoziente;
        const char* resto;
    };
    const Caso casi[] = {{"0000123", "1", "26"}, {"5", "0", "5"}, {"970", "10", "0"}};
    for (const auto& c : casi) {
        const auto r = fnDivisioneLunga(c.dividendo, "97");
        EXPECT_EQ(r[0], c.quoziente) << c.dividendo;
        EXPECT_EQ(r[1], c.resto) << c.dividendo;
    }
    // A divisor of zero would never end the subtraction.
    EXPECT_EQ(fnDivisioneLunga("123", "0")[1], "0");
}

// IBANs computed from ABI, CAB and account: padding, upper case, inner blanks dropped.
TEST(CalcolaIBAN, ComposesTheItalianIban) {
    struct Caso {
        const char* abi;
        const char* cab;
        const char* conto;
        const char* iban;
    };
    const Caso casi[] = {
        {"1234", "5678", "abc 12", "IT52T01234056780000000ABC12"},
        {"1", "1", "1", "IT56M0000100001000000000001"},
        {"05428", "11101", "123456", "IT60X0542811101000000123456"},
    };
    for (const auto& c : casi) {
        const std::string iban = fnCalcolaIBAN(c.abi, c.cab, c.conto);
        EXPECT_EQ(iban, c.iban) << c.abi << "/" << c.cab << "/" << c.conto;
        EXPECT_EQ(restoMod97Oracolo(iban), 1) << iban;
        EXPECT_EQ(fnControllaIBAN(iban, "", "", "", "", "", false), 1) << iban;
    }
}

// An account whose characters do not all reach the BBAN gives no IBAN at all, never a short one.
TEST(CalcolaIBAN, AccountThatLosesCharactersHasNoIban) {
    // The full stop counts in the CIN (V) but would be dropped from the BBAN.
    EXPECT_EQ(fnCalcolaIBAN("123", "45", "12.34"), "");
    EXPECT_EQ(fnCalcolaCIN(), "V");
    EXPECT_EQ(fnComponiBBAN(), "V0012300045000000012.34");
    // A slash is not admitted in the CIN at all.
    EXPECT_EQ(fnCalcolaIBAN("123", "45", "12/34"), "");
    EXPECT_EQ(fnCalcolaCIN(), "");
    EXPECT_EQ(fnComponiBBAN(), "0012300045000000012/34");
}

TEST(ControllaIBAN, ChecksTheIbanAsWrittenByTheUser) {
    PromptScriptato prompt;
    EXPECT_EQ(fnControllaIBAN("it52 t012 3405 6780 0000 00ab c12", "", "", "", "", "", true), 1);
    prompt.atteso(GenereMessaggio::Avviso,
                  "Il Campo Codice IBAN deve avere lunghezza 27 caratteri");
    EXPECT_EQ(fnControllaIBAN("IT52T01234056780000000ABC1", "", "", "", "", "", true), -1);
    EXPECT_TRUE(prompt.esaurito());
    // Without the flag nothing is shown.
    EXPECT_EQ(fnControllaIBAN("IT52T01234056780000000ABC1", "", "", "", "", "", false), -1);
    // A wrong check digit gives the remainder, not 1.
    EXPECT_NE(fnControllaIBAN("IT53T01234056780000000ABC12", "", "", "", "", "", false), 1);
}

TEST(ControllaIBAN, BuildsTheIbanFromItsPartsWhenEmpty) {
    EXPECT_EQ(fnControllaIBAN("", "52", "T", "1234", "5678", "abc12", false), 1);
    // The account's inner blank goes before the zeros are added, as when the IBAN is computed.
    EXPECT_EQ(fnControllaIBAN("", "52", "T", "1234", "5678", "abc 12", false), 1);
    EXPECT_EQ(fnControllaIBAN("", "52", "U", "1234", "5678", "abc12", false),
              restoMod97Oracolo("IT52U01234056780000000ABC12"));
}

// IBANs of several countries: the long division agrees with the oracle on every length, and
// the check of Italian-length IBANs accepts the right ones and gives the remainder of the wrong.
TEST(ControllaIBAN, IbansOfSeveralCountries) {
    struct Caso {
        const char* iban;
        bool valido;
    };
    const Caso casi[] = {
        {"IT60X0542811101000000123456", true},
        {"SM86U0322509800000000270100", true},
        {"FR1420041010050500013M02606", true},
        {"MC5811222000010123456789030", true},
        {"DE89370400440532013000", true},
        {"GB29NWBK60161331926819", true},
        {"NL91ABNA0417164300", true},
        {"BE68539007547034", true},
        {"ES9121000418450200051332", true},
        {"CH9300762011623852957", true},
        {"NO9386011117947", true},
        {"MT84MALT011000012345MTLCAST001S", true},
        {"LC55HEMM000100010012001200023015", true},
        {"IT60X0542811101000000123465", false},
        {"SM86U0322509800000000270101", false},
        {"FR1420041010050500013M02607", false},
        {"MC5811222000010123456789031", false},
        {"DE89370400440532013001", false},
        {"GB29NWBK60161331926818", false},
        {"MT84MALT011000012345MTLCAST001T", false},
    };
    for (const auto& c : casi) {
        const std::string iban = c.iban;
        const std::string riordinato = iban.substr(4) + iban.substr(0, 4);
        const int oracolo = restoMod97Oracolo(iban);
        EXPECT_EQ(oracolo == 1, c.valido) << iban;
        EXPECT_EQ(fnDivisioneLunga(fnLettereInNumeri(riordinato), "97")[1], std::to_string(oracolo))
            << iban;
        const int atteso = iban.size() == 27 ? oracolo : -1;
        EXPECT_EQ(fnControllaIBAN(iban, "", "", "", "", "", false), atteso) << iban;
    }
}

TEST(TestiIBAN, CleansAndTurnsLettersToNumbers) {
    EXPECT_EQ(fnSoloAlfanumerici("it-52 t.0/1"), "IT52T01");
    EXPECT_EQ(fnLettereInNumeri("A9Z"), "10935");
    EXPECT_TRUE(fnLunghezzaIBANCorretta("IT52T01234056780000000ABC12"));
    EXPECT_FALSE(fnLunghezzaIBANCorretta("IT52T01234056780000000ABC1"));
}

}  // namespace
}  // namespace kal::archivi
