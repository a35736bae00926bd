// The current code of a sector's body and the contribution type of the payslip's period.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/labor/svc5.hpp"

namespace {

using namespace kal;
namespace svc5 = labor::svc5;

TEST(Svc5Enti, CodiceEnteCorrente) {
    struct Caso {
        const char* codice;
        const char* atteso;
    };
    const Caso casi[] = {{"0001", "0001"}, {"1   ", "0001"}, {"  1 ", "0001"}, {"0003", "0003"},
                         {"    ", "    "}, {"A1  ", "A1  "}, {"12 3", "12 3"}};
    for (const Caso& c : casi) {
        char uscita[4];
        EXPECT_EQ(svc5::fnRimappaCodiceEnteW32(c.codice, uscita), 0);
        EXPECT_EQ(std::string(uscita, 4), c.atteso) << c.codice;
    }
    char stesso[4] = {'7', ' ', ' ', ' '};
    svc5::fnRimappaCodiceEnteW32(stesso, stesso);
    EXPECT_EQ(std::string(stesso, 4), "0007");
    EXPECT_EQ(svc5::fnRimappaCodiceEnteW32(nullptr, stesso), -1);
}

TEST(Svc5Enti, TipoContribuzioneDelPeriodo) {
    struct Caso {
        const char* tipo;
        int anno;
        char segno1797;
        int esito;
        const char* atteso;
    };
    const Caso casi[] = {
        {"L1", 2015, ' ', 1, "  "}, {"L1", 2014, ' ', 0, "L1"}, {"  ", 2024, 'S', 1, "55"},
        {"  ", 2024, ' ', 0, "  "}, {"00", 2024, 'S', 0, "00"}, {"94", 2024, ' ', 0, "94"},
    };
    for (const Caso& c : casi) {
        std::string busta(pds::buste::tracciato.lunghezza, '\0');
        pds::setIntero(busta.data(), pds::buste::BU_ANNO, c.anno);
        pds::setLettera(busta.data(), pds::buste::BU_MEZZO_SGRAVIO, c.segno1797);
        char tipo[2];
        std::memcpy(tipo, c.tipo, 2);
        EXPECT_EQ(svc5::fnDeterminaTipoContribuzioneW32(nullptr, nullptr, tipo, busta.data()),
                  c.esito)
            << c.tipo << c.anno;
        EXPECT_EQ(std::string(tipo, 2), c.atteso) << c.tipo << c.anno;
    }
}

}  // namespace
