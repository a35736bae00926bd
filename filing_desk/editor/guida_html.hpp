#pragma once
// The help of the editor's window: the help file of the descriptor and the topic of the field
// that has the focus, which the help pane beside the sections shows.

#include <string>

namespace kal::desk::editor {

struct GuidaHtml {
    std::string file;   // help file name of the descriptor
    int argomento = 0;  // topic of the focused field; 0 none
};

}  // namespace kal::desk::editor
