#include "filing_desk/tests/schema_uniemens.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/xml/controlli_uniemens.hpp"
#include "platform/xml/validazione_schema.hpp"

namespace kal::desk::prova {

void filePassaLoSchemaUniemens(const std::string& percorso) {
    const auto esito = xml::ValidaFileConSchema(
        percorso, (origineSorgenti() / "schemas/uniemens/UniEMENSind.xsd").string());
    ASSERT_TRUE(esito.schemaCaricato);
    std::string errori;
    for (const auto& e : esito.errori)
        errori += fmt::format("{}: {}\n", e.linea, e.messaggio);
    EXPECT_TRUE(esito.valido) << errori << contenutoFile(percorso);
}

void fileSuperaIControlliInps(const std::string& percorso) {
    std::string rilievi;
    for (const auto& r : xml::ControllaFileUniemens(percorso))
        rilievi += xml::TestoRilievoUniemens(r) + "\n";
    EXPECT_TRUE(rilievi.empty()) << percorso << ":\n" << rilievi;
}

void elementoPassaLoSchemaUniemens(pugi::xml_node nodo, const std::string& percorso) {
    ASSERT_TRUE(nodo);
    pugi::xml_document frammento;
    frammento.append_copy(nodo);
    ASSERT_TRUE(frammento.save_file(percorso.c_str()));
    filePassaLoSchemaUniemens(percorso);
}

}  // namespace kal::desk::prova
