// The selection file of the batch over selected employees is read only when it is a regular file
// within a selection's size: a pipe, a device, a folder or a file far larger than every code of a
// company selects nobody, is never waited on, and the batch front names it and stops.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/busta_mese/lotto_busta.hpp"
#include "payslip_engine/interfaccia/selezione_dipendenti.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

namespace app = kal::app;
namespace payslip = kal::payslip;

// The 4-byte code, low byte first.
std::string codice(int c) {
    return {static_cast<char>(c), static_cast<char>(c >> 8), static_cast<char>(c >> 16),
            static_cast<char>(c >> 24)};
}

void scrivi(const std::string& percorso, const std::string& byte) {
    std::FILE* f = std::fopen(percorso.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(byte.data(), 1, byte.size(), f);
    std::fclose(f);
}

TEST(SelezioneDipendenti, SoloUnFileRegolareDiUnaSelezioneSeleziona) {
    kal::testing::RadiceTemporanea radice;
    const std::string cartella = radice.cartella();

    // A pipe that a writer holds open with employee 7's code in it: read, it would select him.
    const std::string tubo = cartella + "/tubo";
    ASSERT_EQ(::mkfifo(tubo.c_str(), 0600), 0);
    const int scrittore = ::open(tubo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(scrittore, 0);
    const std::string sette = codice(7);
    ASSERT_EQ(::write(scrittore, sette.data(), sette.size()), 4);

    // A link to the endless device of zeros: every code read from it is employee 0.
    const std::string zeri = cartella + "/zeri";
    std::filesystem::create_symlink("/dev/zero", zeri);
    const std::string sottocartella = cartella + "/cartella";
    std::filesystem::create_directory(sottocartella);
    // Employee 5 first, then more bytes than a selection holds.
    const std::string grande = cartella + "/grande";
    ASSERT_NO_FATAL_FAILURE(
        scrivi(grande, codice(5) + std::string(payslip::DIMENSIONE_MASSIMA_SELEZIONE, '\0')));
    const std::string buona = cartella + "/buona";
    ASSERT_NO_FATAL_FAILURE(scrivi(buona, codice(3) + codice(9)));

    struct Caso {
        std::string percorso;
        int dipendente;
        bool valida;
    };
    for (const Caso& c : std::vector<Caso>{{tubo, 7, false},
                                           {zeri, 0, false},
                                           {sottocartella, 0, false},
                                           {grande, 5, false},
                                           {buona, 9, true},
                                           {cartella + "/assente", 1, true}}) {
        SCOPED_TRACE(c.percorso);
        const bool presente = std::filesystem::exists(c.percorso);
        EXPECT_EQ(payslip::fnDipendenteInSelezione(c.dipendente, c.percorso.c_str()),
                  c.valida && presente ? 1 : 0);
        const std::string errore = app::erroreSelezioneDipendenti(c.percorso);
        if (c.valida) {
            EXPECT_EQ(errore, "");
        } else {
            EXPECT_NE(errore.find("Il file di selezione dei dipendenti " + c.percorso),
                      std::string::npos)
                << errore;
        }
    }
    ::close(scrittore);
}

}  // namespace
