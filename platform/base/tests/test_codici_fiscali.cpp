#include "platform/base/codici_fiscali.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace kal::base;

namespace {

// ZAMPIERONI ORESTE, born in Milan (F205) on 14 September 1972: ZMP RST 72 P 14 F205. Odd places
// Z 23, P 3, S 12, 7 17, P 3, 4 9, 2 5, 5 13 give 85; even places M 12, R 17, T 19, 2, 1, F 5, 0
// give 56; 141 mod 26 = 11, the letter L.
// PENZO FIORDALISA, born in Turin (L219) on 29 February 1988: PNZ FDL 88 B 69 (29 + 40) L219, Y.
TEST(CodiciFiscali, CarattereDiControlloDaiPrimiQuindici) {
    const struct {
        const char* primi;
        char atteso;
    } casi[] = {
        {"ZMPRST72P14F205", 'L'},
        {"PNZFDL88B69L219", 'Y'},
        // Homonyms: digits replaced from the right, the check letter follows the changed code.
        {"ZMPRST72P14F20R", 'G'},
        {"ZMPRST72P14F2LR", 'R'},
        {"ZMPRSTTNPMQFNLR", 'W'},
        {"PNZFDL88B69L21V", 'N'},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(carattereControlloCodiceFiscale(c.primi), c.atteso) << c.primi;
        EXPECT_EQ(completaCodiceFiscale(c.primi), std::string(c.primi) + c.atteso) << c.primi;
    }
}

TEST(CodiciFiscali, CodiciDellaPersonaValidiENon) {
    const struct {
        const char* codice;
        bool valido;
    } casi[] = {
        {"ZMPRST72P14F205L", true},
        {"PNZFDL88B69L219Y", true},
        {"ZMPRST72P14F20RG", true},
        {"ZMPRSTTNPMQFNLRW", true},
        // Wrong check letter, and a homonym code checked with the letter of the plain one.
        {"ZMPRST72P14F205M", false},
        {"ZMPRST72P14F20RL", false},
        // Length.
        {"", false},
        {"ZMPRST72P14F205", false},
        {"ZMPRST72P14F205LL", false},
        {" ZMPRST72P14F205", false},
        // Characters out of place: lower case, a digit for a letter, a letter that stands for no
        // digit, a blank, a check digit.
        {"zmprst72p14f205l", false},
        {"ZMPRS172P14F205L", false},
        {"ZMPRST7AP14F205L", false},
        {"ZMPRST72P14F2 5L", false},
        {"ZMPRST72P14F2050", false},
        {"ZMPRST72P14020DL", false},
        // No such month letter, no such day.
        {"ZMPRST72F14F205L", false},
        {"ZMPRST72P00F205L", false},
        {"ZMPRST72P32F205L", false},
        {"ZMPRST72P72F205L", false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(codiceFiscaleValido(c.codice), c.valido) << '"' << c.codice << '"';
    for (const char* primi : {"ZMPRST72F14F205", "ZMPRST72P32F205", "ZMPRST7AP14F205", "ZMPRST"}) {
        EXPECT_FALSE(carattereControlloCodiceFiscale(primi)) << primi;
        EXPECT_EQ(completaCodiceFiscale(primi), "") << primi;
    }
}

// 0123456789: odd places 0 2 4 6 8 give 20; even places 1 3 5 7 9 doubled give 2 6 10 14 18,
// counted 2 6 1 5 9, that is 23; 43, and 10 - 3 = 7.
TEST(CodiciFiscali, PartitaIvaECodiceNumericoDellaSocieta) {
    const struct {
        const char* prime;
        char atteso;
    } cifre[] = {{"0123456789", '7'},
                 {"1234567890", '3'},
                 {"0000000001", '8'},
                 {"0735012048", '6'},
                 {"0000000000", '0'}};
    for (const auto& c : cifre) {
        EXPECT_EQ(cifraControlloPartitaIva(c.prime), c.atteso) << c.prime;
        EXPECT_EQ(completaPartitaIva(c.prime), std::string(c.prime) + c.atteso) << c.prime;
    }
    for (const char* prime : {"", "012345678", "01234567890", "012345678A", "01234 6789"}) {
        EXPECT_FALSE(cifraControlloPartitaIva(prime)) << prime;
        EXPECT_EQ(completaPartitaIva(prime), "") << prime;
    }

    const struct {
        const char* codice;
        bool valido;
    } casi[] = {
        {"01234567897", true},  {"07350120486", true},  {"01234567890", false},
        {"07350120487", false}, {"0123456789", false},  {"012345678970", false},
        {"0123456789A", false}, {"O1234567897", false}, {"01234567897 ", false},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(partitaIvaValida(c.codice), c.valido) << '"' << c.codice << '"';
        // A company's numeric tax code follows the same rule.
        EXPECT_EQ(codiceFiscaleValido(c.codice), c.valido) << '"' << c.codice << '"';
    }
    // A person's code is no VAT number.
    EXPECT_FALSE(partitaIvaValida("ZMPRST72P14F205L"));
}

// What the messages say is wrong with a code, form by form; the 11-digit provisional code of a
// person is checked as a VAT number.
TEST(CodiciFiscali, DifettoDetto) {
    const struct {
        const char* codice;
        const char* difetto;  // empty: the code is right
    } casi[] = {
        {"ZMPRST72P14F205L", ""},
        {"PNZFDL88B69L219Y", ""},
        // Homonyms: a code whose digits became letters, and one checked with the plain code's
        // letter.
        {"ZMPRST72P14F20RG", ""},
        {"ZMPRSTTNPMQFNLRW", ""},
        {"ZMPRST72P14F20RL", "carattere di controllo errato: atteso G"},
        {"ZMPRST72P14F205M", "carattere di controllo errato: atteso L"},
        {"ZMPRST72P14F2O5L", "carattere 14 'O': attesa una cifra"},
        {"ZMPRS172P14F205L", "carattere 6 '1': attesa una lettera"},
        {"ZMPRST72F14F205L", "mese di nascita 'F' inesistente"},
        // A woman's day runs from 41 to 71; 32 to 40 and above 71 no date has.
        {"PNZFDL88B41L219B", ""},
        {"PNZFDL88B71L219E", ""},
        {"PNZFDL88B40L219M",
         "giorno di nascita 40 inesistente (da 1 a 31, da 41 a 71 per una donna)"},
        {"PNZFDL88B72L219G",
         "giorno di nascita 72 inesistente (da 1 a 31, da 41 a 71 per una donna)"},
        {"ZMPRST72P00F205L",
         "giorno di nascita 0 inesistente (da 1 a 31, da 41 a 71 per una donna)"},
        // The provisional numeric code, right and with a wrong check digit.
        {"01234567897", ""},
        {"01234567890", "cifra di controllo errata: attesa 7"},
        {"0123456789A", "di 11 caratteri ma non di sole cifre"},
        // As written: lower case, blanks around or inside, other characters, lengths.
        {"zmprst72p14f205l", "contiene lettere minuscole"},
        {"ZMPRST72P14F205l", "contiene lettere minuscole"},
        {" ZMPRST72P14F205L", "contiene spazi"},
        {"ZMPRST72P14F205L ", "contiene spazi"},
        {"ZMPRST72 14F205L", "contiene spazi"},
        {"ZMPRST72P14F205-", "contiene caratteri che nessun codice ha"},
        {"ZMPRST72P14F205", "di 15 caratteri: un codice ne ha 16, o 11 cifre"},
        {"ZMPRST72P14F205LL", "di 17 caratteri: un codice ne ha 16, o 11 cifre"},
        {"", "codice mancante"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(difettoCodiceFiscale(c.codice), c.difetto) << '"' << c.codice << '"';
        EXPECT_EQ(codiceFiscaleValido(c.codice), std::string(c.difetto).empty())
            << '"' << c.codice << '"';
    }
    EXPECT_TRUE(codiceFiscaleProvvisorioValido("01234567897"));
    EXPECT_FALSE(codiceFiscaleProvvisorioValido("01234567890"));
    EXPECT_FALSE(codiceFiscaleProvvisorioValido("ZMPRST72P14F205L"));

    EXPECT_EQ(messaggioCodiceFiscaleErrato("Codice fiscale", "ZMPRST72P14F205L"), "");
    EXPECT_EQ(messaggioCodiceFiscaleErrato("Codice fiscale", "ZMPRST72P14F205M"),
              "Codice fiscale: valore non valido \"ZMPRST72P14F205M\" (carattere di controllo "
              "errato: atteso L)");
}

}  // namespace
