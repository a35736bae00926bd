// Loading of an XML file: the document, or the parse failure told in a box or in the log.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "filing_desk/core/carica_xml.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/ui/scrittore_report.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

using base::GenereMessaggio;

class CaricaXml : public ::testing::Test {
  protected:
    std::string file(const char* nome, const char* testo) {
        const std::string percorso = radice.home() + "/" + nome;
        std::ofstream(env::percorsoReale(percorso), std::ios::binary) << testo;
        return percorso;
    }
    testing::RadiceTemporanea radice;
};

TEST_F(CaricaXml, DocumentoOErrore) {
    testing::PromptScriptato prompt;
    const auto documento = fnCaricaFileXML(file("buono.xml", "<a><b>x</b></a>"), nullptr);
    ASSERT_NE(documento, nullptr);
    EXPECT_STREQ(documento->child("a").child_value("b"), "x");

    const std::string guasto = file("guasto.xml", "<a>\r\n  <b>x</c>\r\n</a>");
    prompt.atteso(GenereMessaggio::Avviso, "Errore caricamento file XML: linea 2, pos. ");
    EXPECT_EQ(fnCaricaFileXML(guasto, nullptr), nullptr);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(prompt.mostrati().back().titolo, "Attenzione!!");

    ui::ScrittoreReport log;
    ASSERT_EQ(log.Apri("controllo.log"), 0);
    EXPECT_EQ(fnCaricaFileXML(guasto, &log), nullptr);
    EXPECT_EQ(log.righe(), 1) << "written to the log, with no box";
    EXPECT_EQ(fnCaricaFileXML(radice.home() + "/assente.xml", nullptr), nullptr);
    EXPECT_EQ(prompt.mostrati().size(), 1u);
}

// A document nested deeper than any file of the suite is refused at its first element too deep.
TEST_F(CaricaXml, DocumentoTroppoAnnidatoRifiutato) {
    testing::PromptScriptato prompt;
    std::string testo = "<a>\n";
    for (int i = 0; i < 300; ++i)
        testo += "<b>";
    for (int i = 0; i < 300; ++i)
        testo += "</b>";
    testo += "</a>";
    // <a> and 255 <b> are the 256 levels allowed: the 256th <b> is at position 1 + 255 * 3.
    prompt.atteso(GenereMessaggio::Avviso,
                  "Errore caricamento file XML: linea 2, pos. 766 - elementi annidati oltre 256 "
                  "livelli");
    EXPECT_EQ(fnCaricaFileXML(file("profondo.xml", testo.c_str()), nullptr), nullptr);
    EXPECT_TRUE(prompt.esaurito());
}

// A document type is refused, with the file named: the entities it declares are never copied
// into what is read.
TEST_F(CaricaXml, DocumentoConTipoRifiutato) {
    testing::PromptScriptato prompt;
    const std::string percorso =
        file("tipo.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY l9 \"x\">]>\n<a>&l9;</a>");
    prompt.atteso(GenereMessaggio::Avviso,
                  "Errore caricamento file XML: linea 2, pos. 1 - il file " + percorso +
                      " contiene una dichiarazione DOCTYPE, non ammessa");
    EXPECT_EQ(fnCaricaFileXML(percorso, nullptr), nullptr);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::desk
