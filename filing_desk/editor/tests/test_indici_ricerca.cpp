// The section-search index files written from the sections: one per record kind, a block per
// section of the kind's tree, every entry under its node's path and key.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "filing_desk/editor/albero_sezioni.hpp"
#include "filing_desk/editor/indici_ricerca.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk::editor {
namespace {

std::vector<std::string> righe(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    std::vector<std::string> elenco;
    for (std::string r; std::getline(f, r);) {
        EXPECT_TRUE(!r.empty() && r.back() == '\r') << r;
        if (!r.empty() && r.back() == '\r') r.pop_back();
        elenco.push_back(r);
    }
    return elenco;
}

TEST(IndiciRicerca, UnFilePerTipoConLeVociDelleSueSezioni) {
    prova::assicuraApplicazioneQt();
    testing::RadiceTemporanea radice;
    const std::string cartella = radice.dati() + "/wlav";
    ASSERT_TRUE(fnScriviIndiciRicerca(cartella));
    for (const char tipo : std::string_view("ADCPIEM")) {
        const std::string percorso = cartella + "/lavmente_" + tipo + ".srch";
        ASSERT_TRUE(std::filesystem::exists(percorso)) << percorso;
        std::set<std::string> chiavi;
        for (const auto& n : fnNodiSezioni(tipo, false))
            chiavi.insert(n.chiave);
        for (const std::string& r : righe(percorso)) {
            if (r == "@STRINGS") continue;
            // "path~key|text|n": the key is a node of the kind's tree.
            const auto tilde = r.find('~');
            const auto barra = r.find('|');
            ASSERT_NE(tilde, std::string::npos) << r;
            ASSERT_NE(barra, std::string::npos) << r;
            EXPECT_TRUE(chiavi.count(r.substr(tilde + 1, barra - tilde - 1)) == 1) << tipo << r;
            EXPECT_NE(r.find_last_of('|'), barra) << r;
        }
    }
    // The employees' worker section under its root, its other debits and credits under the pay
    // data, each block opened by its header.
    const auto d = righe(cartella + "/lavmente_D.srch");
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.front(), "@STRINGS");
    const auto conta = [&](std::string_view prefisso) {
        std::size_t n = 0;
        for (const auto& r : d)
            if (r.rfind(prefisso, 0) == 0) ++n;
        return n;
    };
    EXPECT_GT(conta("Denunce individuali~AnagDipendenti|"), 0u);
    EXPECT_GT(conta("Denunce individuali\\Dati retributivi\\Altre debito/credito~AltreDebCred|"),
              0u);
    EXPECT_GE(conta("@STRINGS"), 2u);
}

}  // namespace
}  // namespace kal::desk::editor
