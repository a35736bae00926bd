#pragma once
// The file-system object of the archive environment: existence of files and folders, folder
// creation, copy and deletion of a file. Paths are those the classes build from the roots of the
// application context; they resolve as the record manager's paths do (letter case below the data
// root, backslashes).

#include <string>
#include <string_view>

namespace kal::archivi {

class FileSystemObject {
  public:
    bool FileExists(std::string_view percorso) const;
    bool FolderExists(std::string_view percorso) const;
    // Creates the folder and the folders above it; true when it is there afterwards.
    bool CreateFolder(std::string_view percorso) const;
    // Copies a file; without `sovrascrivi` the copy fails when the destination exists. A missing
    // source fails. True when copied.
    bool CopyFile(std::string_view origine, std::string_view destinazione, bool sovrascrivi) const;
    // Deletes a file (`forza` also a read-only one); true when it is gone.
    bool DeleteFile(std::string_view percorso, bool forza) const;
};

// A name a row or a caller gives for a file inside a folder of the classes: only a plain file
// name (no folder separator, no "..") is ever used, never a path that leads elsewhere.
bool nomeFileSemplice(std::string_view nome);

}  // namespace kal::archivi
