#include "platform/os/processo_esterno.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace kal::os {

namespace {

// The spawn's file actions, released on every path.
struct AzioniFile {
    posix_spawn_file_actions_t azioni;
    bool pronte = false;
    AzioniFile() { pronte = posix_spawn_file_actions_init(&azioni) == 0; }
    ~AzioniFile() {
        if (pronte) posix_spawn_file_actions_destroy(&azioni);
    }
    AzioniFile(const AzioniFile&) = delete;
    AzioniFile& operator=(const AzioniFile&) = delete;
};

constexpr auto PASSO_ATTESA = std::chrono::milliseconds(10);

}  // namespace

ProcessoEsterno::~ProcessoEsterno() {
    if (pid_ > 0 && !finito_) Interrompi(std::chrono::milliseconds(500));
}

bool ProcessoEsterno::Avvia(const std::vector<std::string>& argomenti,
                            const std::string& fileUscita) {
    if (argomenti.empty() || argomenti.front().empty()) return false;
    if (pid_ > 0 && !finito_) return false;
    AzioniFile fa;
    if (!fa.pronte) return false;
    const std::string destinazione = fileUscita.empty() ? std::string("/dev/null") : fileUscita;
    if (posix_spawn_file_actions_addopen(&fa.azioni, 0, "/dev/null", O_RDONLY, 0) != 0 ||
        posix_spawn_file_actions_addopen(&fa.azioni, 1, destinazione.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600) != 0 ||
        posix_spawn_file_actions_adddup2(&fa.azioni, 1, 2) != 0)
        return false;
    std::vector<char*> argv;
    argv.reserve(argomenti.size() + 1);
    for (const auto& a : argomenti)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &fa.azioni, nullptr, argv.data(), environ) != 0) return false;
    pid_ = pid;
    finito_ = false;
    codice_ = 0;
    segnale_ = 0;
    return true;
}

bool ProcessoEsterno::InEsecuzione() {
    if (pid_ <= 0 || finito_) return false;
    int stato = 0;
    const pid_t r = waitpid(pid_, &stato, WNOHANG);
    if (r == 0) return true;
    finito_ = true;
    if (r == pid_) {
        if (WIFEXITED(stato)) codice_ = WEXITSTATUS(stato);
        if (WIFSIGNALED(stato)) segnale_ = WTERMSIG(stato);
    } else {
        // Reaped elsewhere or not our child: its status is unknown.
        segnale_ = -1;
    }
    return false;
}

bool ProcessoEsterno::AttendiFine(std::chrono::milliseconds limite) {
    const auto fine = std::chrono::steady_clock::now() + limite;
    while (InEsecuzione()) {
        if (std::chrono::steady_clock::now() >= fine) return false;
        std::this_thread::sleep_for(PASSO_ATTESA);
    }
    return true;
}

std::optional<int> ProcessoEsterno::CodiceUscita() const {
    if (pid_ <= 0 || !finito_ || segnale_ != 0) return std::nullopt;
    return codice_;
}

bool ProcessoEsterno::Interrompi(std::chrono::milliseconds attesa) {
    if (!InEsecuzione()) return true;
    kill(pid_, SIGTERM);
    if (AttendiFine(attesa)) return true;
    kill(pid_, SIGKILL);
    return AttendiFine(attesa);
}

}  // namespace kal::os
