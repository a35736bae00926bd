#include "tools/dati_esempio/riepilogo.hpp"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace fs = std::filesystem;

namespace kal::strumenti {

int stampaRiepilogo(const std::string& radice, std::FILE* out) {
    apriInstallazione(radice);
    const std::string dati = env::radiceDati();
    std::vector<std::string> archivi;
    std::error_code e;
    for (fs::recursive_directory_iterator it(dati, e), fine; !e && it != fine; it.increment(e)) {
        if (it->is_regular_file() && it->path().extension() == ".dat") {
            archivi.push_back(it->path().parent_path() / it->path().stem());
        }
    }
    std::sort(archivi.begin(), archivi.end());
    std::fprintf(out, "Archivi in %s\n", dati.c_str());
    std::fprintf(out, "%-40s %8s %6s %8s\n", "archivio", "record", "chiavi", "numero");
    int esito = 0;
    for (const std::string& a : archivi) {
        std::string nome = a.substr(dati.size() + 1);
        int fd = isam::isamoo(a.c_str(), 'r', 'm');
        if (fd < 0) {
            std::fprintf(out, "%-40s errore %d in apertura\n", nome.c_str(), isam::get_iserrno());
            esito = 1;
            continue;
        }
        int16_t chiavi = 0;
        char info[isam::LUNGHEZZA_DESCRIZIONE_CHIAVE] = {};
        if (isam::ais_indexinfo(fd, info, 0) == 0) std::memcpy(&chiavi, info, sizeof chiavi);
        std::fprintf(out, "%-40s %8d %6d %8ld\n", nome.c_str(), isam::GetRecSize(fd), chiavi,
                     isam::get_numrecords(fd));
        isam::isamcl(fd);
    }
    std::fprintf(out, "%zu archivi\n", archivi.size());
    return esito;
}

}  // namespace kal::strumenti
