#include "platform/isam/archivio_aperto.hpp"

#include "platform/isam/apertura.hpp"
#include "platform/isam/errori.hpp"

namespace kal::isam {

ArchivioAperto::ArchivioAperto(const std::string& percorso, int accesso, int blocco) {
    fd_ = apriArchivio(percorso.c_str(), accesso, blocco, lunghezza_);
    if (fd_ < 0) errore_ = get_iserrno();
}

ArchivioAperto::~ArchivioAperto() {
    if (fd_ >= 0) isamcl(fd_);
}

int ArchivioAperto::esito(int rc) {
    if (rc >= 0) return 0;
    errore_ = get_iserrno();
    return errore_;
}

int ArchivioAperto::selezionaChiave(int n) {
    if (fd_ < 0) return errore_ = EHANDLE;
    return esito(isamkey(fd_, n));
}

int ArchivioAperto::leggi(int (*lettura)(int, char*, int), std::span<char> record) {
    if (fd_ < 0) return errore_ = EHANDLE;
    if (static_cast<int>(record.size()) != lunghezza_) return errore_ = ELUNGHEZZA;
    return esito(lettura(fd_, record.data(), 0));
}

int ArchivioAperto::scrivi(int (*scrittura)(int, const char*), std::span<const char> record) {
    if (fd_ < 0) return errore_ = EHANDLE;
    if (static_cast<int>(record.size()) != lunghezza_) return errore_ = ELUNGHEZZA;
    return esito(scrittura(fd_, record.data()));
}

int ArchivioAperto::riscriviSeRegistrato(std::span<const char> record, bool cercaChiave) {
    if (fd_ < 0) return errore_ = EHANDLE;
    if (static_cast<int>(record.size()) != lunghezza_) return errore_ = ELUNGHEZZA;
    const int rc = isam::riscriviSeRegistrato(fd_, record.data(), cercaChiave);
    return rc > 0 ? 1 : esito(rc);
}

}  // namespace kal::isam
