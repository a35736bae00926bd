#pragma once
// INPS's schema of the UniEmens individual declarations, as the file tests check what the
// builder wrote against it.

#include <pugixml.hpp>

#include <filesystem>
#include <string>

#include "testing/sorgenti_prova.hpp"

namespace kal::desk::prova {

// The folder of the sources the test run names (the product's map and INPS's schemas).
using testing::origineSorgenti;

// The file checked against the schema; a failure shows the schema's errors, one a line, and the
// file's text.
void filePassaLoSchemaUniemens(const std::string& percorso);

// The file passes INPS's content controls of the UniEmens file (the rules INPS's control
// program applies after the schema); a failure lists the findings, one a line.
void fileSuperaIControlliInps(const std::string& percorso);

// The element saved at `percorso` as a document of its own and checked as above (the element is
// one of the schema's own elements).
void elementoPassaLoSchemaUniemens(pugi::xml_node nodo, const std::string& percorso);

}  // namespace kal::desk::prova
