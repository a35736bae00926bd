#pragma once
// The section-search index files of the declaration editor, one per record kind
// ("lavmente_" + kind + ".srch" in the program root's "wlav" folder): the texts every section of
// the kind's tree shows, each under its node's path of captions and key, as the editor's search
// reads them. The installation writes them from the sections themselves, so that a section
// added or changed is found by its texts as it stands.

#include <string>

namespace kal::desk::editor {

// Writes into `cartella` the index file of each record kind ("A", "D", "C", "P", "I", "E", "M"):
// for each node of the kind's tree whose section is registered, "@STRINGS" then the section's
// texts ("path~key|text|n"); a kind without sections gets a file with no entries. Needs the
// application object of the user interface. False when a file cannot be written.
bool fnScriviIndiciRicerca(const std::string& cartella);

}  // namespace kal::desk::editor
