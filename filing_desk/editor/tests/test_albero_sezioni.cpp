// The tree of sections by kind of declaration: nodes, flag positions, previous-month caption.

#include <gtest/gtest.h>

#include <set>

#include "filing_desk/editor/albero_sezioni.hpp"
#include "filing_desk/editor/controllo_sezione.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/tests/supporto_qt.hpp"

namespace kal::desk::editor {
namespace {

TEST(AlberoSezioni, NodiEPosizioniPerTipo) {
    struct Caso {
        char tipo;
        bool selezione;
        std::size_t nodi;
        const char* terzo;  // key of node 3, or empty
        int posizioneTerzo;
        const char* ultimo;
    };
    const Caso casi[] = {
        {'D', true, 2, "", 0, "DatiAzienda"},
        {'A', false, 3, "DenunciaAziendale", 4, "DenunciaAziendale"},
        {'C', false, 3, "AnagCollaboratori", 3, "AnagCollaboratori"},
        {'P', false, 3, "AnagCollaboratori", 3, "AnagCollaboratori"},
        {'D', false, 60, "DenunciaAziendale", 4, "DatiPart_Bonus284_P"},
        {'I', false, 23, "DmaDenunce", 3, "DmaAltriImpCong"},
        {'E', false, 5, "EnpDenunce", 3, "EnpCausaleExtra"},
        {'M', false, 6, "ExDmagDenAzi", 3, "ExDmagDatRet"},
        {'X', false, 2, "", 0, "DatiAzienda"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.tipo) + (c.selezione ? " selezione" : ""));
        const std::vector<NodoSezione> nodi = fnNodiSezioni(c.tipo, c.selezione);
        ASSERT_EQ(nodi.size(), c.nodi);
        EXPECT_EQ(nodi.front().chiave, "DatiMittente");
        EXPECT_EQ(nodi.back().chiave, c.ultimo);
        if (*c.terzo != '\0') {
            EXPECT_EQ(nodi[2].chiave, c.terzo);
            EXPECT_EQ(nodi[2].posizione, c.posizioneTerzo);
        }
        // Keys and positions are unique within a tree; parents come before their children.
        std::set<std::string> chiavi;
        std::set<int> posizioni;
        for (const NodoSezione& n : nodi) {
            EXPECT_TRUE(chiavi.insert(n.chiave).second) << n.chiave;
            EXPECT_TRUE(posizioni.insert(n.posizione).second) << n.chiave;
            if (!n.genitore.empty()) {
                EXPECT_TRUE(chiavi.count(n.genitore)) << n.chiave;
            }
        }
    }
    // The company node of the kinds with their own company section keeps position 2.
    EXPECT_EQ(fnNodiSezioni('I', false)[1].chiave, "DmaDatiAzienda");
    EXPECT_EQ(fnNodiSezioni('I', false)[1].posizione, 2);
    // Kind "I": the last two nodes under the previous period take positions 56 and 55.
    const auto dma = fnNodiSezioni('I', false);
    EXPECT_EQ(dma[19].chiave, "DmaCongImp_P");
    EXPECT_EQ(dma[19].posizione, 56);
    EXPECT_EQ(dma[20].posizione, 55);
    // Kind "D": the flag positions the tests of the editor rely on.
    const auto d = fnNodiSezioni('D', false);
    EXPECT_EQ(d[3].chiave, "AnagDipendenti");
    EXPECT_EQ(d[3].posizione, 3);
    EXPECT_EQ(d[4].posizione, 44);
    EXPECT_EQ(d[5].posizione, 82);
    EXPECT_EQ(d[41].chiave, "DatiPart_SportSpet");
    EXPECT_EQ(d[46].chiave, "DatiRetributivi_P");
    EXPECT_EQ(d[46].posizione, 63);
    EXPECT_EQ(fnNodiSezioni('C', false)[2].didascalia, "Denunce collaboratori");
    EXPECT_EQ(fnNodiSezioni('P', false)[2].didascalia, "Denunce percipienti");
}

TEST(AlberoSezioni, DidascaliaDelMesePrecedente) {
    EXPECT_EQ(fnDescrizioneMesePrecedente(11, 2019), "Mese prec. (11/2019)");
    EXPECT_EQ(fnDescrizioneMesePrecedente(3, 2020), "Mese prec. (3/2020)");
    EXPECT_EQ(fnDescrizioneMesePrecedente(0, 2019), "Mese precedente");
    EXPECT_EQ(fnDescrizioneMesePrecedente(11, 0), "Mese precedente");
}

}  // namespace
}  // namespace kal::desk::editor

namespace kal::desk::editor {
namespace {

// Every node of every kind's tree names a class the editor can host: no node opens an empty area.
TEST(AlberoSezioni, OgniNodoHaLaSuaSezione) {
    desk::prova::assicuraApplicazioneQt();
    for (char tipo : std::string("ADCPIEM")) {
        for (const NodoSezione& n : fnNodiSezioni(tipo, false)) {
            SCOPED_TRACE(std::string(1, tipo) + " " + n.chiave);
            EXPECT_NE(creaSezione(fnClasseSezione(n.chiave)), nullptr);
        }
    }
}

}  // namespace
}  // namespace kal::desk::editor
