#include "testing/radice_temporanea.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/descriptors/modelli.hpp"
#include "platform/env/ambiente.hpp"

namespace fs = std::filesystem;

namespace kal::testing {

RadiceTemporanea::RadiceTemporanea(bool modelli) {
    std::string modello = (fs::temp_directory_path() / "kal_test_XXXXXX").string();
    if (mkdtemp(modello.data()) == nullptr) {
        ADD_FAILURE() << "cannot create a temporary folder";
        return;
    }
    cartella_ = modello;
    programmi_ = cartella_ + "/programmi";
    dati_ = cartella_ + "/dati";
    home_ = cartella_ + "/home";
    for (const auto& c : {programmi_ + "/etc", dati_, home_}) fs::create_directories(c);
    std::ofstream(programmi_ + "/etc/kal.ini") << "PathARC=" << dati_ << "\nHOME=" << home_ << "\n";
    // A test's settings never come from the machine's environment.
    unsetenv("KAL_RADICE_PROGRAMMI");
    unsetenv("KAL_PathARC");
    unsetenv("KAL_PATHARC");
    unsetenv("KAL_HOME");
    env::impostaRadiceProgrammi(programmi_);
    env::ricaricaImpostazioni();
    env::impostaCartellaCorrente("");
    if (modelli) {
        EXPECT_EQ(pds::generaModelli(dati_), 0) << "empty-archive templates not generated";
    }
    // The data files the product ships (the UniEmens map) are in place, as in an installation.
    if (const char* sorgenti = std::getenv("KAL_ORIGINE_SORGENTI")) {
        std::error_code e;
        fs::copy(fs::path(sorgenti) / "data", dati_,
                 fs::copy_options::recursive | fs::copy_options::skip_existing, e);
    }
}

RadiceTemporanea::~RadiceTemporanea() {
    env::impostaCartellaCorrente("");
    env::impostaRadiceProgrammi("");
    env::ricaricaImpostazioni();
    if (!cartella_.empty()) {
        std::error_code e;
        fs::remove_all(cartella_, e);
    }
}

std::string RadiceTemporanea::cartellaDati(const std::string& logica) const {
    std::string reale = env::percorsoReale(logica);
    fs::create_directories(reale);
    return reale;
}

}  // namespace kal::testing
