#include "platform/os/cartella_privata.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace kal::os {

std::string fnCartellaTemporaneaPrivata() {
    const char* tmp = std::getenv("TMPDIR");
    return fnCartellaPrivataIn((tmp != nullptr && tmp[0] == '/') ? std::string(tmp)
                                                                  : std::string("/tmp"));
}

std::string fnCartellaPrivataIn(std::string base) {
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    const std::string cartella = base + "/kal-" + std::to_string(getuid());
    if (mkdir(cartella.c_str(), 0700) != 0 && errno != EEXIST) return {};
    struct stat st {};
    // A link or a folder of another user in its place is refused, not followed.
    if (lstat(cartella.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
        return {};
    if ((st.st_mode & 0777) != 0700 && chmod(cartella.c_str(), 0700) != 0) return {};
    return cartella;
}

std::string fnCreaCartellaUnica(const std::string& prefisso) {
    const std::string base = fnCartellaTemporaneaPrivata();
    if (base.empty() || prefisso.find('/') != std::string::npos) return {};
    std::string modello = base + "/" + prefisso + "XXXXXX";
    std::vector<char> buffer(modello.begin(), modello.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) return {};
    return std::string(buffer.data());
}

}  // namespace kal::os
