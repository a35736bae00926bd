#pragma once
// The agent's small file services: folder trees, temporary folders that vanish with their
// owner, GUID texts, the one-shot file copy of the publishing steps and the folder listing.
// Folder creation and deletion never report failures: callers find out when they use the folder.

#include <cstdint>
#include <string>
#include <vector>

namespace kal::update {

void CreateFolderTree(const std::string& percorso);
// A new, uniquely named folder (owner-only) under the system's temporary folder.
std::string CreateTempFolder();
void DeleteFolder(const std::string& percorso);
// 36 characters: groups of 8, 4, 4, 4 and 12 upper-case hexadecimal digits joined by "-";
// empty when no random source answers.
std::string NewGuidString();

// Owns one temporary folder for its lifetime; `Path` is empty when it could not be created.
class cTempFolder {
  public:
    cTempFolder();
    ~cTempFolder();
    cTempFolder(const cTempFolder&) = delete;
    cTempFolder& operator=(const cTempFolder&) = delete;
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// Copies a regular file. With an existing destination and `sovrascrivi` false, false. The copy
// is written beside the destination and renamed over it, so a failed copy never leaves half a
// file where the whole one was expected. A failure is retried every 200 ms for `limiteMs`.
bool FsoFileCopy(const std::string& sorgente, const std::string& destinazione, bool sovrascrivi,
                 std::int32_t limiteMs);
// The names of the folder's files (with `conData`, each followed by ";" and its modification
// date "dd/mm/yyyy hh:mm:ss"), sorted by name; empty for an empty path or a path that is no
// folder.
std::vector<std::string> GetFolderFiles(const std::string& cartella, bool conData);
bool FsoFileExists(const std::string& percorso);
bool IsFolder(const std::string& percorso);
// The entry of `cartella` whose name equals `nome` without regard to case (the name as written
// when several match, else the first in name order); empty when none does.
std::string TrovaIgnorandoMaiuscole(const std::string& cartella, const std::string& nome);
bool UgualiIgnorandoMaiuscole(const std::string& a, const std::string& b);

}  // namespace kal::update
