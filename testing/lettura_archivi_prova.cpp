#include "testing/lettura_archivi_prova.hpp"

#include <cstdint>

#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::testing {

int contaRecord(const std::string& percorso) {
    isam::ArchivioAperto a(percorso, 'r', 'm');
    std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    int n = 0;
    for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
        ++n;
    return n;
}

int contaChiavi(const std::string& percorso) {
    isam::ArchivioAperto a(percorso, 'r', 'm');
    if (!a) return -1;
    int16_t numero = 0;
    if (isam::ais_indexinfo(a.handle(), &numero, -1) != 0) return -1;
    return numero;
}

std::vector<std::string> recordArchivio(const std::string& percorso) {
    std::vector<std::string> letti;
    isam::ArchivioAperto a(percorso, 'r', 'm');
    if (!a) return letti;
    std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
        letti.push_back(r);
    return letti;
}

}  // namespace kal::testing
