#pragma once
// Loading of an XML file of the desk (a saved UniEmens file, a validator's answer): a file that
// does not parse is told with its line, position and reason, in a box or in the caller's log.

#include <memory>
#include <string>

#include <pugixml.hpp>

namespace kal::ui {
class ScrittoreReport;
}

namespace kal::desk {

// The document of the file; null when it cannot be loaded. A parse failure gives the text
// "Errore caricamento file XML: linea L, pos. P - reason", written as one line of `log` when one
// is given and otherwise shown in a warning box titled "Attenzione!!"; a file nesting elements
// deeper than the suite's files may is refused so, at its first element too deep, and a file
// carrying a document type declaration at that declaration, with the file named. A file that
// cannot be reached gives null without a message.
std::unique_ptr<pugi::xml_document> fnCaricaFileXML(const std::string& percorso,
                                                    ui::ScrittoreReport* log);

}  // namespace kal::desk
