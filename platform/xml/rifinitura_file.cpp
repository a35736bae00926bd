#include "platform/xml/rifinitura_file.hpp"

#include <vector>

#include <pugixml.hpp>

#include "platform/xml/documento_xml.hpp"

namespace kal::xml {

EsitoRifinitura RifinisciFileSalvato(const std::string& percorso) {
    EsitoRifinitura esito;
    pugi::xml_document doc;
    ErroreCaricamento errore;
    if (!CaricaFileXml(percorso, doc, errore)) {
        esito.errore = errore.messaggio;
        esito.linea = errore.linea;
        esito.colonna = errore.colonna;
        return esito;
    }
    esito.caricato = true;

    // Only the pay data of the individual declarations of a position: elsewhere an empty
    // DatiRetributivi, and any container left empty, is the export's to answer for.
    std::vector<pugi::xml_node> vuoti;
    const pugi::xml_node radice = doc.document_element();
    for (pugi::xml_node azienda : radice.children("Azienda"))
        for (pugi::xml_node pos : azienda.children("PosContributiva"))
            for (pugi::xml_node den : pos.children("DenunciaIndividuale"))
                for (pugi::xml_node dati : den.children("DatiRetributivi"))
                    if (!dati.first_child()) vuoti.push_back(dati);
    if (vuoti.empty()) return esito;

    for (pugi::xml_node n : vuoti)
        n.parent().remove_child(n);
    esito.rimossi = static_cast<int>(vuoti.size());
    IndentaDocumentoXml(doc);
    esito.salvato = SalvaDocumentoXml(doc, percorso, esito.errore);
    return esito;
}

}  // namespace kal::xml
