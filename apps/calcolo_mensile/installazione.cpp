#include "apps/calcolo_mensile/installazione.hpp"

#include <filesystem>
#include <fstream>

#include "platform/env/ambiente.hpp"

namespace fs = std::filesystem;

namespace kal::app {

bool apriInstallazione(const std::string& radiceData) {
    const std::string radice = fs::absolute(radiceData).lexically_normal();
    std::error_code e;
    for (const char* cartella : {"/dati", "/home", "/etc"})
        fs::create_directories(radice + cartella, e);
    if (e) return false;
    const std::string impostazioni = radice + "/etc/kal.ini";
    if (!fs::exists(impostazioni)) {
        std::ofstream(impostazioni) << "# Impostazioni della suite\n"
                                    << "PathARC=" << radice << "/dati\n"
                                    << "HOME=" << radice << "/home\n";
    }
    env::impostaRadiceProgrammi(radice);
    env::ricaricaImpostazioni();
    return true;
}

}  // namespace kal::app
