#include "archive_objects/base/file_system.hpp"

#include <filesystem>
#include <system_error>

#include "platform/env/ambiente.hpp"

namespace kal::archivi {

namespace fs = std::filesystem;

namespace {

fs::path reale(std::string_view percorso) {
    return fs::path(env::percorsoReale(percorso));
}

}  // namespace

bool FileSystemObject::FileExists(std::string_view percorso) const {
    std::error_code e;
    return fs::is_regular_file(reale(percorso), e);
}

bool FileSystemObject::FolderExists(std::string_view percorso) const {
    std::error_code e;
    return fs::is_directory(reale(percorso), e);
}

bool FileSystemObject::CreateFolder(std::string_view percorso) const {
    std::error_code e;
    const fs::path p = reale(percorso);
    fs::create_directories(p, e);
    return fs::is_directory(p, e);
}

bool FileSystemObject::CopyFile(std::string_view origine, std::string_view destinazione,
                                bool sovrascrivi) const {
    std::error_code e;
    const fs::path da = reale(origine), a = reale(destinazione);
    if (!fs::is_regular_file(da, e)) return false;
    const auto opzioni =
        sovrascrivi ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    return fs::copy_file(da, a, opzioni, e) && !e;
}

bool FileSystemObject::DeleteFile(std::string_view percorso, bool forza) const {
    std::error_code e;
    const fs::path p = reale(percorso);
    if (!fs::is_regular_file(p, e)) return false;
    if (!forza) {
        const auto permessi = fs::status(p, e).permissions();
        if ((permessi & fs::perms::owner_write) == fs::perms::none) return false;
    }
    return fs::remove(p, e) && !e;
}

bool nomeFileSemplice(std::string_view nome) {
    return !nome.empty() && nome != "." && nome != ".." &&
           nome.find_first_of("/\\") == std::string_view::npos &&
           nome.find("..") == std::string_view::npos;
}

}  // namespace kal::archivi
