// Shared desk functions: layout builders at running offsets, CNEL code tests, text and character
// codes, file existence.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "filing_desk/core/campi_record.hpp"
#include "filing_desk/core/codici_cnel.hpp"
#include "filing_desk/core/codici_testo.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

TEST(FunzioniCondivise, CampiAppesiInSequenza) {
    toolbox::AISRecord record(0);
    int32_t offset = fnAggiungiCampoFlag(record, "DATR", 1);
    offset = fnAggiungiCampoIntero(record, "DACOD", offset, 4);
    offset = fnAggiungiCampoTesto(record, "DACOGN", offset + 2, 25, 0);
    offset = fnAggiungiCampoTesto(record, "DANOME", offset, 25, 10);
    EXPECT_EQ(offset, 56);
    struct Atteso {
        const char* nome;
        int tipo, offset, lunghezza, cifre;
    };
    const Atteso attesi[] = {{"DATR", 0, 1, 1, 1},
                             {"DACOD", 1, 2, 2, 4},
                             {"DACOGN", 0, 6, 25, 25},
                             {"DANOME", 0, 31, 25, 10}};
    for (const Atteso& a : attesi) {
        ASSERT_TRUE(fnEsisteCampoRecord(a.nome, record)) << a.nome;
        const toolbox::RecordField* f = record.Campo(a.nome);
        EXPECT_EQ(f->Tipo(), a.tipo) << a.nome;
        EXPECT_EQ(f->Offset(), a.offset) << a.nome;
        EXPECT_EQ(f->Lunghezza(), a.lunghezza) << a.nome;
        EXPECT_EQ(f->Cifre(), a.cifre) << a.nome;
    }
    EXPECT_FALSE(fnEsisteCampoRecord("DAANCON", record));
}

TEST(FunzioniCondivise, CodiciCnel) {
    struct Caso {
        const char* codice;
        bool m7xx, m7cifra;
    };
    const Caso casi[] = {
        {"M7XX", true, false}, {"m7xx", false, false}, {"", false, false},
        {"M71", false, true},  {"M709", false, true},  {"M710", false, false},
        {"M70", false, false}, {"M7", false, false},   {"M79A", false, false},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(fnIsCodiceCnelM7XX(c.codice), c.m7xx) << c.codice;
        EXPECT_EQ(fnIsCodiceCnelM7Cifra(c.codice), c.m7cifra) << c.codice;
    }
}

TEST(FunzioniCondivise, TestoECodici) {
    std::vector<int16_t> codici;
    sbTestoInCodici(codici, "\x41\xE8", 0);
    EXPECT_EQ(codici, (std::vector<int16_t>{65, 232})) << "a CP1252 letter is one code";
    EXPECT_EQ(fnCodiciInTesto(codici, 0), "\x41\xE8");
    sbTestoInCodici(codici, "AB", 4);
    EXPECT_EQ(codici, (std::vector<int16_t>{65, 66, 0, 0}));
    EXPECT_EQ(fnCodiciInTesto(codici, 1), "A");
}

TEST(FunzioniCondivise, EsistenzaFile) {
    testing::RadiceTemporanea radice;
    const std::string file = radice.home() + "/presente.txt";
    std::ofstream(env::percorsoReale(file)) << "x";
    EXPECT_TRUE(fnEsisteFile(file));
    EXPECT_FALSE(fnEsisteFile(radice.home() + "/assente.txt"));
    EXPECT_FALSE(fnEsisteFile(""));
}

}  // namespace
}  // namespace kal::desk
