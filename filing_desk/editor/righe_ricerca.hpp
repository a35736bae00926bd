#pragma once
// The lines of the section search's files. The index file of a record kind (program root, "wlav",
// "lavmente_<kind>.srch") and the editor's work file hold "@STRINGS" header lines, blank lines and
// entry lines "path~key|text|occurrence": the node's path of captions, its key, a text the section
// shows and which occurrence of that text it is. Reading them needs no window, so that any bytes
// of a damaged or hand-edited file can be tried on them alone.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kal::desk::editor {

struct VoceRicerca {
    std::string percorso, chiave, testo;
    int occorrenza = 1;
};

// The node key of an entry line of the index file: the piece after the first "~" of the text
// before the first "|", up to the next "~". None when that text holds no "~".
std::optional<std::string> fnChiaveRigaIndice(std::string_view riga);

// Copies into the work file the lines of the index file that the tree can reach: the "@STRINGS"
// lines and the entry lines whose node key `chiaveNelAlbero` accepts, each ended by CR LF; blank
// lines and lines without a key are left out. False when the index file is missing or cannot be
// read, or the work file cannot be written.
bool fnFiltraIndiceRicerca(const std::string& fileIndice, const std::string& fileLavoro,
                           const std::function<bool(std::string_view)>& chiaveNelAlbero);

// The entry of a line of the work file; none for a header, a blank line, or a line without a "~"
// followed by a "|". An occurrence that is missing, not a number or below 1 is the first.
std::optional<VoceRicerca> fnVoceRicerca(std::string_view riga);

// The entries of the work file in their order; none when it cannot be read.
std::optional<std::vector<VoceRicerca>> fnLeggiFileRicerca(const std::string& percorso);

}  // namespace kal::desk::editor
