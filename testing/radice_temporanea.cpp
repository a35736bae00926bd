#include "testing/radice_temporanea.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/descriptors/modelli.hpp"
#include "platform/env/ambiente.hpp"

namespace fs = std::filesystem;

namespace kal::testing {

namespace {

// The folder below which the roots are made: KAL_CARTELLA_PROVE when set, the memory-backed folder
// for a root in memory when the machine has one, the system's temporary folder otherwise.
fs::path cartellaBase(RadiceTemporanea::Supporto supporto) {
    if (const char* scelta = std::getenv("KAL_CARTELLA_PROVE"); scelta != nullptr && *scelta)
        return scelta;
    std::error_code e;
    if (supporto == RadiceTemporanea::Supporto::Memoria && fs::is_directory("/dev/shm", e) &&
        access("/dev/shm", W_OK | X_OK) == 0)
        return "/dev/shm";
    return fs::temp_directory_path();
}

}  // namespace

RadiceTemporanea::RadiceTemporanea(bool modelli, Supporto supporto) {
    std::string modello = (cartellaBase(supporto) / "kal_test_XXXXXX").string();
    if (mkdtemp(modello.data()) == nullptr) {
        ADD_FAILURE() << "cannot create a temporary folder";
        return;
    }
    cartella_ = modello;
    programmi_ = cartella_ + "/programmi";
    dati_ = cartella_ + "/dati";
    home_ = cartella_ + "/home";
    const std::string temporanea = cartella_ + "/tmp";
    for (const auto& c : {programmi_ + "/etc", dati_, home_, temporanea}) fs::create_directories(c);
    if (const char* t = std::getenv("TMPDIR")) tmpdirPrecedente_ = t, tmpdirImpostato_ = true;
    setenv("TMPDIR", temporanea.c_str(), 1);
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
    if (tmpdirImpostato_)
        setenv("TMPDIR", tmpdirPrecedente_.c_str(), 1);
    else
        unsetenv("TMPDIR");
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
