#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/env/ambiente.hpp"
#include "platform/labor/release_programma.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using kal::labor::svc5::fnReleaseMew_GetW32;

struct Letta {
    int esito, principale, secondaria, revisione;
};

Letta leggi(const char* nome) {
    // Values no reading leaves behind, to see that a failed reading clears them.
    Letta l{-1, -1, -1, -1};
    l.esito = fnReleaseMew_GetW32(nome, &l.principale, &l.secondaria, &l.revisione);
    return l;
}

// The release file of the program root as it stands, and what the reader makes of it.
TEST(ReleaseProgramma, LetturaDelFileDiRelease) {
    kal::testing::RadiceTemporanea radice;
    const std::string file = radice.programmi() + "/pag.mew";
    struct Caso {
        const char* contenuto;
        Letta atteso;
    } casi[] = {
        {"14.31.0\n", {1, 14, 31, 0}},
        {"14.30.2", {1, 14, 30, 2}},
        {"  14.30.4 \r\n", {1, 14, 30, 4}},
        {"0.0.0\n", {1, 0, 0, 0}},
        {"32767.0.9\n", {1, 32767, 0, 9}},
        {"", {0, 0, 0, 0}},
        {"14.31\n", {0, 0, 0, 0}},
        {"14.31.0.1\n", {0, 0, 0, 0}},
        {"14..0\n", {0, 0, 0, 0}},
        {"14.-1.0\n", {0, 0, 0, 0}},
        {"+14.31.0\n", {0, 0, 0, 0}},
        {"14 31 0\n", {0, 0, 0, 0}},
        {"14.31.0a\n", {0, 0, 0, 0}},
        {"14.32768.0\n", {0, 0, 0, 0}},
        {"14.31.0\n14.32.0\n", {0, 0, 0, 0}},
        {"14.31.0\n\n", {0, 0, 0, 0}},
        {"1.0.0                                                                  \n", {0, 0, 0, 0}},
    };
    for (const Caso& c : casi) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.contenuto;
        const Letta l = leggi("pag.mew");
        SCOPED_TRACE(std::string("\"") + c.contenuto + "\"");
        EXPECT_EQ(l.esito, c.atteso.esito);
        EXPECT_EQ(l.principale, c.atteso.principale);
        EXPECT_EQ(l.secondaria, c.atteso.secondaria);
        EXPECT_EQ(l.revisione, c.atteso.revisione);
    }
}

// The file is the installed program's: it is looked for in the program root only, by its name as
// written or in lower case; without it, or without a program root, no release is read.
TEST(ReleaseProgramma, IlFileStaNellaRadiceDeiProgrammi) {
    kal::testing::RadiceTemporanea radice;
    std::ofstream(radice.dati() + "/pag.mew") << "14.31.0\n";
    std::ofstream(radice.home() + "/pag.mew") << "14.31.0\n";
    Letta l = leggi("pag.mew");
    EXPECT_EQ(l.esito, 0) << "a release file outside the program root";
    EXPECT_EQ(l.principale, 0);

    std::ofstream(radice.programmi() + "/pag.mew") << "14.31.0\n";
    l = leggi("PAG.MEW");
    EXPECT_EQ(l.esito, 1);
    EXPECT_EQ(l.secondaria, 31);
    EXPECT_EQ(leggi("sub.mew").esito, 0) << "another area's file is not the payroll's";
    EXPECT_EQ(leggi("").esito, 0);
    EXPECT_EQ(fnReleaseMew_GetW32(nullptr, nullptr, nullptr, nullptr), 0);

    std::filesystem::remove(radice.programmi() + "/pag.mew");
    std::filesystem::create_directory(radice.programmi() + "/pag.mew");
    EXPECT_EQ(leggi("pag.mew").esito, 0) << "a folder by the file's name";

    // Without a program root the file is not looked for where the process happens to stand.
    std::filesystem::remove(radice.programmi() + "/pag.mew");
    std::ofstream(radice.programmi() + "/pag.mew") << "14.31.0\n";
    const auto cartellaPrima = std::filesystem::current_path();
    std::filesystem::current_path(radice.programmi());
    kal::env::impostaRadiceProgrammi("");
    EXPECT_EQ(leggi("pag.mew").esito, 0) << "no program root";
    std::filesystem::current_path(cartellaPrima);
}

// The release file is asked for at every payslip: a file left alone long enough to be told apart
// from its next write is read once, and whatever is done to it afterwards (rewritten with a text
// of the same length, replaced, removed) is what the next reading sees.
TEST(ReleaseProgramma, UnFileCambiatoSiRilegge) {
    kal::testing::RadiceTemporanea radice;
    const std::string file = radice.programmi() + "/pag.mew";
    std::ofstream(file, std::ios::binary) << "14.31.0\n";
    EXPECT_EQ(leggi("pag.mew").secondaria, 31);
    // Past the grain of the file system's stamps, the text read is the one kept.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(leggi("pag.mew").secondaria, 31);
    EXPECT_EQ(leggi("pag.mew").secondaria, 31);

    std::ofstream(file, std::ios::binary | std::ios::trunc) << "14.32.0\n";
    EXPECT_EQ(leggi("pag.mew").secondaria, 32) << "rewritten in place, same length";

    const std::string nuovo = radice.programmi() + "/pag.nuovo";
    std::ofstream(nuovo, std::ios::binary) << "14.33.0\n";
    std::filesystem::rename(nuovo, file);
    EXPECT_EQ(leggi("pag.mew").secondaria, 33) << "replaced by another file";

    std::filesystem::remove(file);
    const Letta l = leggi("pag.mew");
    EXPECT_EQ(l.esito, 0) << "removed";
    EXPECT_EQ(l.secondaria, 0);
    std::ofstream(file, std::ios::binary) << "14.34.0\n";
    EXPECT_EQ(leggi("pag.mew").secondaria, 34) << "put back";
}

}  // namespace

namespace {

// The release as text for the UniEmens file's procedure version: "14.31.0" padded with blanks in
// a 16-byte buffer; a buffer too short for it, or a file that cannot be read, is left as it was.
TEST(ReleaseProgramma, ReleaseComeTesto) {
    kal::testing::RadiceTemporanea radice;
    char testo[17] = "xxxxxxxxxxxxxxxx";
    EXPECT_EQ(kal::labor::svc5::fnLetturaMenReleaseW32("EMENS.MEW", testo, 16), 0);
    EXPECT_STREQ(testo, "xxxxxxxxxxxxxxxx");
    std::ofstream(radice.programmi() + "/emens.mew") << "14.31.0\n";
    EXPECT_EQ(kal::labor::svc5::fnLetturaMenReleaseW32("EMENS.MEW", testo, 16), 1);
    EXPECT_STREQ(testo, "14.31.0         ");
    char corto[5] = "yyyy";
    EXPECT_EQ(kal::labor::svc5::fnLetturaMenReleaseW32("EMENS.MEW", corto, 4), 0);
    EXPECT_STREQ(corto, "yyyy");
}

}  // namespace
