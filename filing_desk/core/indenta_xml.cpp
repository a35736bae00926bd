#include "filing_desk/core/indenta_xml.hpp"

#include "platform/xml/documento_xml.hpp"

namespace kal::desk {

void sbIndentaDocumentoXML(pugi::xml_document& documento) {
    xml::IndentaDocumentoXml(documento);
}

void sbIndentaNodoXML(pugi::xml_node nodo, int indentazione) {
    if (nodo.type() != pugi::node_element) return;
    xml::IndentaNodoXml(nodo, indentazione > 0 ? indentazione / 2 : 0);
}

}  // namespace kal::desk
