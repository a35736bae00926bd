// The built library's dynamic symbol table holds exactly the names of the export table: a C++
// symbol that leaks (a template instance, a standard-library helper) would let a caller bind to
// the engine's internals.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "filing_engine/driver/tabella_esportazioni.hpp"

namespace kal::filing {
namespace {

// The defined dynamic symbols of a shared library, as the binary tools list them.
std::set<std::string> simboliDinamici(const std::string& libreria) {
    const std::string comando = "nm -D --defined-only '" + libreria + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> uscita(popen(comando.c_str(), "r"), pclose);
    std::set<std::string> simboli;
    if (!uscita) return simboli;
    char riga[4096];
    while (std::fgets(riga, sizeof riga, uscita.get()) != nullptr) {
        std::istringstream campi(riga);
        std::string indirizzo, tipo, nome;
        // Absolute symbols are the version nodes of the linker, not code or data.
        if (campi >> indirizzo >> tipo >> nome && tipo != "A") simboli.insert(nome);
    }
    return simboli;
}

TEST(SimboliDinamici, SoloINomiDellaTabellaDiEsportazione) {
    std::set<std::string> attesi;
    for (const Esportazione& e : esportazioniCostruite())
        attesi.emplace(e.nome);
    const std::set<std::string> trovati = simboliDinamici(KAL_LIBRERIA_FILING_ENGINE);
    ASSERT_FALSE(trovati.empty()) << "nm could not read " << KAL_LIBRERIA_FILING_ENGINE;
    for (const std::string& s : trovati)
        EXPECT_TRUE(attesi.count(s)) << "exported without being in the table: " << s;
    for (const std::string& s : attesi)
        EXPECT_TRUE(trovati.count(s)) << "not exported: " << s;
}

}  // namespace
}  // namespace kal::filing
