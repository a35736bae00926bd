#include "filing_desk/core/indenta_xml.hpp"

#include <string>

namespace kal::desk {

namespace {

constexpr const char* A_CAPO = "\r\n";

bool testo(pugi::xml_node nodo) {
    return nodo.type() == pugi::node_pcdata;
}

bool soloTesto(pugi::xml_node nodo) {
    for (pugi::xml_node figlio : nodo.children())
        if (!testo(figlio)) return false;
    return true;
}

void impostaTesto(pugi::xml_node nodo, const char* valore) {
    nodo.set_value(valore);
}

}  // namespace

void sbIndentaDocumentoXML(pugi::xml_document& documento) {
    pugi::xml_node radice = documento.document_element();
    if (radice) sbIndentaNodoXML(radice, 0);
}

void sbIndentaNodoXML(pugi::xml_node nodo, int indentazione) {
    if (testo(nodo)) return;
    const bool soloTesti = soloTesto(nodo);
    if (pugi::xml_node primo = nodo.first_child()) {
        if (!soloTesti && (!testo(primo) || *primo.value() == '\0'))
            impostaTesto(nodo.insert_child_before(pugi::node_pcdata, primo), A_CAPO);
        // Children inserted meanwhile are visited too: they are text and return at once.
        for (pugi::xml_node figlio = nodo.first_child(); figlio;) {
            sbIndentaNodoXML(figlio, indentazione + 2);
            figlio = figlio.next_sibling();
        }
    }
    if (indentazione <= 0) return;

    pugi::xml_node genitore = nodo.parent();
    const std::string rientro(static_cast<std::size_t>(indentazione), ' ');
    impostaTesto(genitore.insert_child_before(pugi::node_pcdata, nodo), rientro.c_str());
    if (!soloTesti) impostaTesto(nodo.append_child(pugi::node_pcdata), rientro.c_str());
    pugi::xml_node successivo = nodo.next_sibling();
    if (!successivo)
        impostaTesto(genitore.append_child(pugi::node_pcdata), A_CAPO);
    else if (!testo(successivo))
        impostaTesto(genitore.insert_child_before(pugi::node_pcdata, successivo), A_CAPO);
}

}  // namespace kal::desk
