#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/xml/documento_xml.hpp"

namespace kal::xml {
namespace {

struct Scrittore : pugi::xml_writer {
    std::string testo;
    void write(const void* dati, size_t n) override {
        testo.append(static_cast<const char*>(dati), n);
    }
};

// The tree as it stands, every node and text included.
std::string grezzo(pugi::xml_node nodo) {
    Scrittore w;
    nodo.print(w, "", pugi::format_raw, pugi::encoding_utf8);
    return w.testo;
}

void testo(pugi::xml_node nodo, const char* valore) {
    nodo.append_child(pugi::node_pcdata).set_value(valore);
}

// Trees in the shapes the file run writes and a few it never does: attributes, an element with
// text alone, an empty one, an empty text, blank data, layout left from an earlier pass, text
// beside elements, nodes without a name, every byte in a text and in an attribute, levels beyond
// the kept indents, and other kinds of node.
const std::vector<std::unique_ptr<pugi::xml_document>>& casi() {
    static const std::vector<std::unique_ptr<pugi::xml_document>> documenti = [] {
        std::vector<std::unique_ptr<pugi::xml_document>> d;
        const auto nuovo = [&d]() -> pugi::xml_node {
            d.push_back(std::make_unique<pugi::xml_document>());
            return d.back()->append_child("Azienda");
        };
        {
            pugi::xml_node a = nuovo();
            a.append_attribute("AnnoMese") = "2024-03";
            pugi::xml_node pos = a.append_child("PosContributiva");
            testo(pos.append_child("Matricola"), "1111111111");
            pos.append_child("Vuoto");
            pos.append_child("TestoVuoto").append_child(pugi::node_pcdata);
            testo(pos.append_child("Blank"), "   ");
            pugi::xml_node den = pos.append_child("DenunciaIndividuale");
            testo(den, "\r\n      ");
            testo(den.append_child("CFLavoratore"), "RSSMRA80A01H501U");
            testo(den, "\r\n    ");
            testo(den.append_child("Solo"), "\r\n  ");
            pugi::xml_node misto = den.append_child("Misto");
            testo(misto, "prima");
            misto.append_child("Dentro").append_attribute("x") = "1";
            testo(misto, "dopo");
            pugi::xml_node anonimo = pos.append_child(pugi::node_element);
            anonimo.append_attribute("");
        }
        for (const bool attributo : {false, true}) {
            pugi::xml_node a = nuovo();
            for (int c = 1; c < 256; ++c) {
                const char valore[] = {static_cast<char>(c), 'x', static_cast<char>(c), '\0'};
                pugi::xml_node e = a.append_child("C");
                if (attributo)
                    e.append_attribute("v") = valore;
                else
                    testo(e, valore);
            }
        }
        {
            pugi::xml_node n = nuovo();
            for (int i = 0; i < 40; ++i)
                n = n.append_child("L");
            testo(n, "fondo");
        }
        {
            pugi::xml_node a = nuovo();
            a.append_child("Prima");
            a.append_child(pugi::node_comment).set_value("nota");
            a.append_child("Dopo").append_child(pugi::node_cdata).set_value("<dato>");
        }
        return d;
    }();
    return documenti;
}

// The text written straight from the tree is the text of the layout applied to it, and the tree
// is left as it was unless it holds other kinds of node (then it is laid out as before).
TEST(TestoNodoXml, ScrittoDalLAlberoComeDopoLaImpaginazione) {
    for (std::size_t i = 0; i < casi().size(); ++i) {
        for (const int livello : {0, 1, 3}) {
            pugi::xml_document atteso;
            pugi::xml_document scritto;
            atteso.append_copy(casi()[i]->document_element());
            scritto.append_copy(casi()[i]->document_element());
            const std::string prima = grezzo(scritto.document_element());
            const std::string testoAtteso = TestoNodoXml(atteso.document_element(), livello);
            std::string testo = "<Altro/>";
            AccodaTestoNodoXml(scritto.document_element(), livello, testo);
            EXPECT_EQ(testo, "<Altro/>" + testoAtteso) << "caso " << i << " livello " << livello;
            if (i + 1 < casi().size())
                EXPECT_EQ(grezzo(scritto.document_element()), prima) << "caso " << i;
            else
                EXPECT_EQ(grezzo(scritto.document_element()), grezzo(atteso.document_element()));
        }
    }
}

}  // namespace
}  // namespace kal::xml
