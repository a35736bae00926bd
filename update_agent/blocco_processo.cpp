#include "update_agent/blocco_processo.hpp"

#include "update_agent/registro.hpp"
#include "update_agent/servizio_aggiornamenti.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace kal::update {

LockProcess::~LockProcess() {
    UnlockProcess();
}

bool LockProcess::Lock(std::int16_t eLockType, const std::string& sLockName) {
    tipo_ = eLockType;
    nome_ = sLockName;
    if (tipo_ == 1) return InnerLockFile();
    if (tipo_ == 2) return InnerLockZoshare();
    return false;
}

void LockProcess::UnlockProcess() {
    if (tipo_ == 1) InnerUnlockFile();
    if (tipo_ == 2) InnerUnlockZoshare();
}

bool LockProcess::InnerLockFile() {
    for (int prova = 0; prova < 3; ++prova) {
        const int fd = ::open(nome_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0) {
            LogMessage("Apertura del file di blocco " + nome_ + " fallita: " + std::strerror(errno),
                       "LockProcess", 2);
            return false;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int e = errno;
            ::close(fd);
            if (e != EWOULDBLOCK)
                LogMessage("Blocco del file " + nome_ + " fallito: " + std::strerror(e),
                           "LockProcess", 2);
            return false;
        }
        // The holder before us may have removed the file between our open and our lock: the
        // lock then guards a file nobody else sees, so take the path's file again.
        struct stat aperto {};
        struct stat sulDisco {};
        if (::fstat(fd, &aperto) == 0 && ::stat(nome_.c_str(), &sulDisco) == 0 &&
            aperto.st_ino == sulDisco.st_ino && aperto.st_dev == sulDisco.st_dev) {
            descrittore_ = fd;
            return true;
        }
        ::close(fd);
    }
    return false;
}

void LockProcess::InnerUnlockFile() {
    if (descrittore_ < 0) return;
    // Removed while still held, so that no other run can lock the file we are about to drop.
    ::unlink(nome_.c_str());
    ::close(descrittore_);
    descrittore_ = -1;
}

bool LockProcess::InnerLockZoshare() {
    LogMessage("InnerLockZoshare start", "LockProcess", 3);
    if (console_ == nullptr) throw std::runtime_error("Console del servizio non disponibile");
    bool concesso = false;
    for (int prova = 1; prova <= 4 && !concesso; ++prova) {
        if (prova > 1) std::this_thread::sleep_for(std::chrono::seconds(1));
        LogMessage("InnerLockZoshare try lock VOK num " + std::to_string(prova), "Main", 3);
        concesso = console_->Lock(nome_) == 0;
    }
    LogMessage(std::string("InnerLockZoshare result=") + (concesso ? "True" : "False"), "Main", 3);
    prodottoBloccato_ = concesso;
    return concesso;
}

void LockProcess::InnerUnlockZoshare() {
    LogMessage("InnerUnlockZoshare start", "LockProcess", 3);
    if (!prodottoBloccato_ || console_ == nullptr) return;
    LogMessage("InnerUnlockZoshare before call unlock", "LockProcess", 3);
    try {
        console_->UnLock(nome_);
    } catch (...) {
    }
    prodottoBloccato_ = false;
    LogMessage("InnerUnlockZoshare after call unlock", "LockProcess", 3);
}

}  // namespace kal::update
