#include "filing_desk/core/carica_xml.hpp"

#include <fmt/format.h>

#include <fstream>
#include <iterator>

#include "platform/base/messaggi.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/ui/scrittore_report.hpp"
#include "platform/xml/documento_xml.hpp"

namespace kal::desk {

std::unique_ptr<pugi::xml_document> fnCaricaFileXML(const std::string& percorso,
                                                    ui::ScrittoreReport* log) {
    std::ifstream file(env::percorsoReale(percorso), std::ios::binary);
    if (!file) return nullptr;
    const std::string testo((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    auto documento = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result esito =
        documento->load_buffer(testo.data(), testo.size(), pugi::parse_default | pugi::parse_doctype);
    // A document nested deeper than any file of the suite is refused at its first element too
    // deep, as a parse error is at its byte. A document type is refused too: the suite's files
    // have none, and the entities it declares would otherwise be copied as written.
    std::ptrdiff_t offset = esito.offset;
    std::string motivo = esito.description();
    if (esito) {
        pugi::xml_node tipo;
        for (pugi::xml_node n = documento->first_child(); n && !tipo; n = n.next_sibling())
            if (n.type() == pugi::node_doctype) tipo = n;
        const pugi::xml_node profondo =
            tipo ? pugi::xml_node() : xml::ElementoOltreLivelli(*documento, xml::LivelliMassimiXml);
        if (!tipo && !profondo) return documento;
        if (tipo) {
            const std::size_t inizio = testo.find("<!DOCTYPE");
            offset = inizio == std::string::npos ? 0 : static_cast<std::ptrdiff_t>(inizio);
            motivo = fmt::format("il file {} contiene una dichiarazione DOCTYPE, non ammessa",
                                 percorso);
        } else {
            offset = profondo.offset_debug() - 1;  // its "<", just before its name
            motivo = fmt::format("elementi annidati oltre {} livelli", xml::LivelliMassimiXml);
        }
    }

    // Line and position (from 1) of the byte where the parse stopped.
    int linea = 1, posizione = 1;
    xml::PosizioneNelTesto(testo, offset, linea, posizione);
    const std::string messaggio = fmt::format("Errore caricamento file XML: linea {}, pos. {} - {}",
                                              linea, posizione, motivo);
    if (log != nullptr) {
        log->ScriviRiga(messaggio);
    } else {
        base::Messaggio avviso;
        avviso.genere = base::GenereMessaggio::Avviso;
        avviso.testo = messaggio;
        avviso.titolo = "Attenzione!!";
        base::servizioMessaggi().mostra(avviso);
    }
    return nullptr;
}

}  // namespace kal::desk
