#include "platform/os/semaforo_azienda.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/env/ambiente.hpp"

namespace kal::os {

SemaforoAzienda::SemaforoAzienda(int azienda) {
    char cartella[32];
    std::snprintf(cartella, sizeof cartella, "/usr/pag/%04d", azienda);
    const std::string percorso = env::percorsoReale(cartella) + "/semaforo.lck";
    const int fd = ::open(percorso.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    struct flock blocco {};
    blocco.l_type = F_WRLCK;
    blocco.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &blocco) != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

SemaforoAzienda::~SemaforoAzienda() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace kal::os
