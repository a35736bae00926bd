#include "platform/os/esecuzione_processo.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace kal::os {

std::optional<int> EseguiEAttendi(const std::string& programma,
                                  const std::vector<std::string>& argomenti,
                                  const std::string& cartellaLavoro) {
    std::vector<std::string> parti{programma};
    parti.insert(parti.end(), argomenti.begin(), argomenti.end());
    std::vector<char*> argv;
    for (std::string& p : parti)
        argv.push_back(p.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    if (!cartellaLavoro.empty())
        posix_spawn_file_actions_addchdir_np(&azioni, cartellaLavoro.c_str());
    pid_t pid = 0;
    const int esito =
        ::posix_spawn(&pid, programma.c_str(), &azioni, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&azioni);
    if (esito != 0) return std::nullopt;
    int stato = 0;
    while (::waitpid(pid, &stato, 0) < 0) {
        if (errno != EINTR) return std::nullopt;
    }
    // A program that could not be executed after the start ends with 127 from the child.
    if (WIFEXITED(stato)) return WEXITSTATUS(stato);
    if (WIFSIGNALED(stato)) return 128 + WTERMSIG(stato);
    return std::nullopt;
}

}  // namespace kal::os
