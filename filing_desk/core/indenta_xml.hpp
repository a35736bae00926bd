#pragma once
// Re-indentation of an XML document before it is saved: every element on a line of its own,
// indented by two blanks per level below the root, elements holding only text kept on one line,
// lines ended by CR LF. Only text nodes are inserted.

#include <pugixml.hpp>

namespace kal::desk {

void sbIndentaDocumentoXML(pugi::xml_document& documento);
// One node and, recursively, its children; `indentazione` in blanks (0 for the root element,
// which gets nothing around it).
void sbIndentaNodoXML(pugi::xml_node nodo, int indentazione);

}  // namespace kal::desk
