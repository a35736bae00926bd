#include "platform/os/apertura_pagine.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <thread>

extern char** environ;

namespace kal::os {

namespace {

// The desktop's opener program, found on the search path.
class ApritoreDesktop : public ApritorePagine {
  public:
    bool apri(const std::string& url) override {
        std::string programma = "xdg-open";
        std::string argomento = url;
        char* argv[] = {programma.data(), argomento.data(), nullptr};
        pid_t pid = 0;
        if (posix_spawnp(&pid, programma.c_str(), nullptr, nullptr, argv, environ) != 0)
            return false;
        // The browser is not waited for; the opener's exit is collected aside.
        std::thread([pid] {
            int stato = 0;
            waitpid(pid, &stato, 0);
        }).detach();
        return true;
    }
};

ApritorePagine* installato = nullptr;

}  // namespace

void impostaApritorePagine(ApritorePagine* apritore) {
    installato = apritore;
}

ApritorePagine& apritorePagine() {
    static ApritoreDesktop desktop;
    return installato != nullptr ? *installato : desktop;
}

std::string urlFile(const std::string& percorso) {
    std::string url = "file://";
    for (const unsigned char c : percorso) {
        const bool libero = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '_' ||
                            c == '.' || c == '~';
        if (libero) {
            url += static_cast<char>(c);
        } else {
            char codice[4];
            std::snprintf(codice, sizeof codice, "%%%02X", c);
            url += codice;
        }
    }
    return url;
}

}  // namespace kal::os
