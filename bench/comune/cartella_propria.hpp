#pragma once
// A bench's temporary folders (the data roots it builds, the copies beside them, the files it
// writes) all lie below one folder of its own: the program goes on in a child process, and the
// parent removes that folder when the child has ended, however it ended (done, failed, crashed,
// interrupted), so that no run leaves its copies in the memory-backed folder.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace kal::bench {

namespace dettaglio {
inline pid_t figlio = 0;
inline void inoltra(int segnale) {
    if (figlio > 0) ::kill(figlio, segnale);
}
}  // namespace dettaglio

// In the child: -1, with KAL_CARTELLA_PROVE and TMPDIR naming the folder. In the parent: the
// status to end with, once the folder is removed. `suDisco`: the folder lies in the system's
// temporary folder rather than the memory-backed one.
inline int cartellaPropria(const char* nome, bool suDisco = false) {
    namespace fs = std::filesystem;
    std::error_code e;
    const fs::path base =
        !suDisco && fs::is_directory("/dev/shm", e) && ::access("/dev/shm", W_OK | X_OK) == 0
            ? fs::path("/dev/shm")
            : fs::temp_directory_path(e);
    std::string modello = (base / (std::string(nome) + "_XXXXXX")).string();
    if (::mkdtemp(modello.data()) == nullptr) {
        std::perror("cartella del bench");
        return 1;
    }
    std::fflush(nullptr);
    const pid_t figlio = ::fork();
    if (figlio < 0) {
        std::perror("fork");
        fs::remove_all(modello, e);
        return 1;
    }
    if (figlio == 0) {
        ::setenv("KAL_CARTELLA_PROVE", modello.c_str(), 1);
        ::setenv("TMPDIR", modello.c_str(), 1);
        return -1;
    }
    // An interrupt from the terminal reaches the child too; a request to end is passed on to it.
    dettaglio::figlio = figlio;
    ::signal(SIGINT, SIG_IGN);
    ::signal(SIGQUIT, SIG_IGN);
    ::signal(SIGTERM, dettaglio::inoltra);
    ::signal(SIGHUP, dettaglio::inoltra);
    int stato = 0;
    while (::waitpid(figlio, &stato, 0) < 0 && errno == EINTR) {
    }
    fs::remove_all(modello, e);
    if (WIFEXITED(stato)) return WEXITSTATUS(stato);
    if (WIFSIGNALED(stato)) {
        std::fprintf(stderr, "%s: finito dal segnale %d\n", nome, WTERMSIG(stato));
        return 128 + WTERMSIG(stato);
    }
    return 1;
}

}  // namespace kal::bench
