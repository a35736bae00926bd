#pragma once
// Context help of the desk's windows: the help file of a window, opened in the desktop's viewer.

#include <cstdint>
#include <functional>
#include <string>

namespace kal::desk {

// The help file: a name that holds a path (a backslash or a slash) is taken as that path, with
// separators and drive letter mapped as for every path of the suite; a bare name is the file of
// that name in the folder "Manuali" under the program root; an empty name (or blanks) names none
// and gives an empty text.
std::string fnFileGuida(const std::string& nomeFile);

// Opens the help file in the desktop's viewer for help files. The viewer shows the file from its
// start: the topic number is kept for the windows' calls but no viewer on this system takes it.
// A file that cannot be opened shows nothing.
void sbMostraGuidaContestuale(const std::string& nomeFile, int32_t argomento);

// Who shows the help instead of the desktop's viewer (a test); empty puts the viewer back.
using PresentatoreGuida = std::function<void(const std::string& nomeFile, int32_t argomento)>;
void impostaPresentatoreGuida(PresentatoreGuida presentatore);

}  // namespace kal::desk
