// The configured folder paths: the next progressive number over paths alone, over paths followed
// by other records, with a record type between them, and the archive left as found.

#include <gtest/gtest.h>

#include <filesystem>

#include "archive_objects/tabelle_generali/percorsi_cartelle.hpp"
#include "platform/descriptors/uniarc01/tabelle_generali.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

void archivio(const std::string& percorso,
              std::initializer_list<std::pair<const char*, int32_t>> righe) {
    std::filesystem::create_directories(
        std::filesystem::path(env::percorsoReale(percorso)).parent_path());
    std::filesystem::remove(env::percorsoReale(percorso) + ".dat");
    std::filesystem::remove(env::percorsoReale(percorso) + ".idx");
    const auto& t = pds::uniarc01::percorsi_cartelle::tracciato;
    const auto chiavi = pds::descrizioniChiavi(t);
    ASSERT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                              static_cast<int>(chiavi.size()), 0),
              0);
    cUniBusXMLCFG c;
    ASSERT_GE(c.OpenArchivio(3, 1, 0), 0);
    for (const auto& [tipo, numero] : righe) {
        c.SetDefault(true);
        c.SetKey0(tipo, numero);
        c.ImpostaFldPercorso("/srv/fatture/xml");
        ASSERT_EQ(c.Save(2), 0);
    }
}

TEST(PercorsiCartelle, ProssimoProgressivo) {
    testing::RadiceTemporanea radice;
    const std::string percorso = radice.dati() + "/Base/XmlCfg";
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, int32_t>> righe;
        int32_t atteso;
    };
    const Caso casi[] = {
        {"vuoto", {}, 1},
        {"1 2 5", {{"A", 1}, {"A", 2}, {"A", 5}}, 6},
        {"fino a 9, poi B e C", {{"A", 1}, {"A", 9}, {"B", 1}, {"C", 4}}, 10},
        {"tipo tra A e B", {{"A", 1}, {"A", 3}, {"AA", 1}, {"B", 1}}, 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        archivio(percorso, {});
        {
            cUniBusXMLCFG s;
            ASSERT_GE(s.OpenArchivio(3, 1, 0), 0);
            for (const auto& [tipo, numero] : c.righe) {
                s.SetDefault(true);
                s.SetKey0(tipo, numero);
                ASSERT_EQ(s.Save(2), 0);
            }
        }
        cUniBusXMLCFG x;
        EXPECT_EQ(x.GetNextProgressivo(), c.atteso);
        EXPECT_TRUE(x.IsArchivioClosed());
        EXPECT_EQ(x.Error()->ErrorCount(), 0);
    }
    cUniBusXMLCFG x;
    x.ImpostaOttimizzaCicli(true);
    EXPECT_EQ(x.GetNextProgressivo(), 1);
    EXPECT_FALSE(x.IsArchivioClosed());
    x.SetDefault(false);
    EXPECT_EQ(x.FldTipoRecord(), "A");
    EXPECT_EQ(x.GetItemKey("A", 7), "K|A|7");
}

}  // namespace
}  // namespace kal::archivi
