#include "filing_desk/core/carica_xml.hpp"

#include <fmt/format.h>

#include <fstream>
#include <iterator>

#include "platform/base/messaggi.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/ui/scrittore_report.hpp"

namespace kal::desk {

std::unique_ptr<pugi::xml_document> fnCaricaFileXML(const std::string& percorso,
                                                    ui::ScrittoreReport* log) {
    std::ifstream file(env::percorsoReale(percorso), std::ios::binary);
    if (!file) return nullptr;
    const std::string testo((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    auto documento = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result esito = documento->load_buffer(testo.data(), testo.size());
    if (esito) return documento;

    // Line and position (from 1) of the byte where the parse stopped.
    const std::size_t fine =
        std::min(static_cast<std::size_t>(std::max<ptrdiff_t>(esito.offset, 0)), testo.size());
    int linea = 1, posizione = 1;
    for (std::size_t i = 0; i < fine; ++i) {
        if (testo[i] == '\n') {
            ++linea;
            posizione = 1;
        } else {
            ++posizione;
        }
    }
    const std::string messaggio = fmt::format("Errore caricamento file XML: linea {}, pos. {} - {}",
                                              linea, posizione, esito.description());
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
