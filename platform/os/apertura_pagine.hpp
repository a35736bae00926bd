#pragma once
// Opening a page in the user's web browser: the file's URL goes to the desktop's opener program
// as one argument of its argument vector, never through a shell, and the call does not wait
// for the browser. Tests install an opener of their own.

#include <string>

namespace kal::os {

class ApritorePagine {
  public:
    virtual ~ApritorePagine() = default;
    // Shows the page at `url`; false when the program cannot be started.
    virtual bool apri(const std::string& url) = 0;
};

// Installs the opener (null: the desktop's opener program). The caller keeps ownership.
void impostaApritorePagine(ApritorePagine* apritore);
ApritorePagine& apritorePagine();

// The file URL of an absolute path, its reserved bytes percent-encoded.
std::string urlFile(const std::string& percorso);

}  // namespace kal::os
