#pragma once
// Re-indentation of an XML document before it is saved: every element on a line of its own,
// indented by two blanks per level below the root, elements holding only text kept on one line,
// lines ended by CR LF. The layout is the one of the UniEmens files, shared with the export
// engine and the finishing of saved files: blank text between elements left by an earlier layout
// is replaced, so indenting twice gives the same document.

#include <pugixml.hpp>

namespace kal::desk {

void sbIndentaDocumentoXML(pugi::xml_document& documento);
// The content of one element laid out as at `indentazione` blanks (two per level; 0 for the
// root element, which gets nothing around it).
void sbIndentaNodoXML(pugi::xml_node nodo, int indentazione);

}  // namespace kal::desk
