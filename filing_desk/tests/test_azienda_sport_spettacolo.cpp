// The entertainment company's codes in the digits INPS declares them.

#include <gtest/gtest.h>

#include <string>

#include "filing_desk/core/azienda_sport_spettacolo.hpp"

namespace kal::desk {
namespace {

TEST(AziendaSportSpettacolo, CodiciNelleCifreDichiarate) {
    struct Caso {
        const char* valore;
        std::size_t cifre;
        const char* atteso;
    };
    const Caso casi[] = {
        {"", CIFRE_CODICE_GRUPPO, ""},
        {"    ", CIFRE_CODICE_GRUPPO, ""},
        {"1234", CIFRE_CODICE_GRUPPO, "001234"},
        {"123456", CIFRE_CODICE_GRUPPO, "123456"},
        {"7  ", CIFRE_NUMERO_ATTIVITA, "007"},
        {"0007", CIFRE_NUMERO_ATTIVITA, "007"},
        {"0000", CIFRE_NUMERO_ATTIVITA, "000"},
        // Not a code of those digits: as it is, for INPS's schema to tell.
        {"1234", CIFRE_NUMERO_ATTIVITA, "1234"},
        {"12A", CIFRE_NUMERO_ATTIVITA, "12A"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(fnCodiceInCifre(c.valore, c.cifre), c.atteso) << '"' << c.valore << '"';
}

}  // namespace
}  // namespace kal::desk
