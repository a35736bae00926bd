// The path of a payslip's work archive in a company's folder of its area, cut where it does not
// fit and refused without an area or a name.

#include <gtest/gtest.h>

#include <string>

#include "platform/labor/archivi_lavoro_busta.hpp"

namespace kal::labor {
namespace {

TEST(ArchiviLavoroBusta, IlPercorsoDiUnaDittaDellAreaONessuno) {
    const std::string lungo(300, 'a');
    const struct Caso {
        const char* area;
        int azienda;
        const char* nome;
        std::string atteso;
    } casi[] = {
        {"/usr/pag", 1, "buscausa", "/usr/pag/0001/buscausa"},
        {"/usr/sub", 12345, "busres30", "/usr/sub/12345/busres30"},
        {"/usr/pag", 7, lungo.c_str(), ""},  // does not fit
        {nullptr, 1, "buscausa", ""},
        {"/usr/pag", 1, nullptr, ""},
    };
    for (const Caso& c : casi) {
        char percorso[260];
        const int n = fnPathArchivioLavoroArea(c.area, c.azienda, c.nome, percorso);
        EXPECT_EQ(n, static_cast<int>(c.atteso.size())) << c.atteso;
        EXPECT_EQ(std::string(percorso, static_cast<std::size_t>(n)), c.atteso);
        EXPECT_EQ(percorso[n], '\0');
    }
}

}  // namespace
}  // namespace kal::labor
